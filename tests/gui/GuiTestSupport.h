#pragma once
// Shared pieces of the widget tests: fake shell hooks, a fake clock, input events.

#include "gui/GUI_Hooks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace GuiTest
{

// A main window whose style codes are a fixed table, with an information action.
class FakeMainWindow : public GUI::IMainWindowHooks
{
public:
    QString ApplyStyleCodes(const QString& text, int) override
    {
        QString out = text;
        out.replace("STYLE_BACKGROUND+2", "5a5a5a");
        out.replace("STYLE_BACKGROUND+1", "4a4a4a");
        out.replace("STYLE_BACKGROUND", "3a3a3a");
        out.replace("STYLE_BORDERCOLOR", "112233");
        out.replace("STYLE_SELECTCOLOR", "ff8800");
        out.replace("STYLE_FONTSIZEHEADLINE", "12px");
        out.replace("STYLE_TEXTCOLOR-4", "aaaaaa");
        out.replace("STYLE_TEXTCOLOR-1", "dddddd");
        return out;
    }
    QRect Geometry() const override { return geometry; }
    bool IsInfoActionChecked() const override { return infoChecked; }
    void SyncInfoDialogAction(bool checked) override
    {
        infoChecked = checked;
        syncCalls.append(checked);
    }
    void SetSliderInfoText(const QString& text) override { sliderInfoText = text; }

    QRect geometry{100, 100, 800, 600};
    bool infoChecked = false;
    QList<bool> syncCalls;
    QString sliderInfoText;
};

class FakeInfoDock : public GUI::IInfoDockHooks
{
public:
    QString Html() const override { return html; }
    void SetHtml(const QString& text) override { html = text; }
    void Hide() override { hidden = true; }
    QString html;
    bool hidden = false;
};

class FakeOptions : public GUI::IOptionsHooks
{
public:
    bool IsSafetyQueryEnabled() const override { return enabled; }
    bool enabled = true;
};

// Installs the fakes for the life of a test and removes them afterwards.
class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::SetMainWindowHooks(&mainWindow);
        GUI::SetInfoDockHooks(&infoDock);
        GUI::SetOptionsHooks(&options);
        s_now = 1000.0;
        GUI::SetClock([] { return s_now; });
    }
    void TearDown() override
    {
        GUI::SetMainWindowHooks(nullptr);
        GUI::SetInfoDockHooks(nullptr);
        GUI::SetOptionsHooks(nullptr);
        GUI::SetClock(nullptr);
    }
    static void Advance(double ms) { s_now += ms; }

    FakeMainWindow mainWindow;
    FakeInfoDock infoDock;
    FakeOptions options;
    static inline double s_now = 0.0;
};

inline void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    Mouse(w, QEvent::MouseButtonPress, pos, button);
    Mouse(w, QEvent::MouseButtonRelease, pos, button);
}

inline void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
}

// One wheel notch; returns whether the widget (or one it passed it to) accepted it.
inline bool Wheel(QWidget* w, int delta = 120)
{
    const QPointF pos(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// A top-level window that is shown and has the keyboard focus on the given widget.
inline void ShowAndFocus(QWidget* top, QWidget* focus)
{
    top->show();
    QApplication::setActiveWindow(top);
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

} // namespace GuiTest
