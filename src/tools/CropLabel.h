#pragma once
// The view inside the crop window: the rendered image, the crop frame with its handles
// and help lines, and (when the result is saved) a preview of the caption. The geometry
// lives in the frame (tools/CropFrame.h); the view passes it the mouse and the keys.

#include "tools/CropFrame.h"

#include "gui/GUI_Widgets.h"

#include <memory>

class CCropWindow;
class CShortcutRegistry;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* parent);
    ~CCropLabel() override;

    // Keyboard moves of the frame: section "CropWindow", actions moveLeft/Right/Up/Down
    // with no modifier, Shift and Ctrl (1, 5 and 10 pixels).
    void InitShortcuts(CShortcutRegistry* registry);
    // Where the image lies, as fractions of the view, mapped into label pixels inside the
    // margin of 2 k; the frame takes it as its image area.
    void SetView(const CClampedRectF& placement);
    void SetViewPixmap(const QPixmap& pixmap);
    bool HasViewPixmap() const { return !m_Pixmap.isNull(); }
    // Forgets the image area (the frame restarts at its default on the next placement).
    void ClearImageArea();

    CCropFrame& Frame() { return *m_pFrame; }
    const CClampedRect& ImageRect() const { return m_rectImage; }

    // Paints the caption of data into rect (device pixels); preview adds the grey box
    // behind the text when the data asks for a background.
    static void DrawSubtitle(QPainter& painter, const CClampedRect& rect, const SCropData& data,
                             bool preview);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMoveSelection(int iIdx);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CCropWindow* m_pCropWindow;
    std::unique_ptr<CCropFrame> m_pFrame;
    CClampedRect m_rectImage;
    QPixmap m_Pixmap;
};

// Where and how large a caption is drawn into rect on a device of the given size:
// point size min(w, h) / 40, 30 or 20 by the caption size, margin h / 20, and the text
// box inside the margins, aligned at the bottom or the top. draw is false for an empty
// rectangle or an unknown caption size.
struct SSubtitleLayout
{
    bool draw = false;
    float pointSize = 0.0f;
    int margin = 0;
    QRect box;
    int flags = 0;
};
SSubtitleLayout SubtitleLayout(const CClampedRect& rect, const SCropData& data, QSize device);

// Sizes of the crop window on a screen: the dialog takes 80 % of it; the handles'
// size unit k is max(3, round(width x 3 / 1440)).
QSize CropWindowSizeForScreen(QSize screen);
int CropGripSizeForScreen(int screenWidth);
