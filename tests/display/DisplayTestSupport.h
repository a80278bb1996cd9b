#pragma once
// Fixtures of the display widget tests: a recording main-window host and synthetic
// photographs.

#include "display/DisplayHooks.h"
#include "gui/GUI_Hooks.h"

#include "SyntheticPhotograph.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <vector>

namespace display_test
{

// The style placeholders of the widget kit filled with fixed colours.
class CStyleHooks : public GUI::IMainWindowHooks
{
public:
    QString ApplyStyleCodes(const QString& text, int) override
    {
        QString out = text;
        out.replace(QStringLiteral("STYLE_BORDERCOLOR"), QStringLiteral("5f5f5f"));
        out.replace(QStringLiteral("STYLE_BACKGROUND"), QStringLiteral("2e2e2e"));
        return out;
    }
    QRect Geometry() const override { return QRect(0, 0, 800, 600); }
    bool IsInfoActionChecked() const override { return false; }
    void SyncInfoDialogAction(bool) override {}
    void SetSliderInfoText(const QString&) override {}
};

// Records what the image preview asks of the main window.
class CRecordingHost : public IImagePreviewHost
{
public:
    CRecordingHost()
    {
        SetImagePreviewHost(this);
        GUI::SetMainWindowHooks(&style);
    }
    ~CRecordingHost() override
    {
        SetImagePreviewHost(nullptr);
        GUI::SetMainWindowHooks(nullptr);
    }

    CStyleHooks style;

    int resultChanged() override { return ++changeCount; }
    void resetTimelineHighlights() override { ++highlightResets; }
    void updateWindowTitle() override { ++titleUpdates; }
    QPixmap swapToOriginalImage() override { return original; }
    QPixmap swapToResultImage() override { return result; }
    bool updateRadarLabel(float x, float y) override
    {
        radarX = x;
        radarY = y;
        return true;
    }
    void Mirror() override { ++mirrors; }

    int changeCount = 0;
    int highlightResets = 0;
    int titleUpdates = 0;
    int mirrors = 0;
    float radarX = -1.0f;
    float radarY = -1.0f;
    QPixmap original;
    QPixmap result;
};

using test_support::SyntheticPhotograph;

// The photograph converted for display.
QImage DisplayImage(const std::vector<uint16_t>& rgb, int width, int height);

} // namespace display_test

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace display_test
{

// Sends a mouse event of the given type to a widget at a local position.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

inline void Click(QWidget* widget, Qt::MouseButton button, QPoint pos = QPoint(5, 5))
{
    SendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, pos, button);
}

} // namespace display_test
