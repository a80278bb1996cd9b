#pragma once
// Small widgets of the painter window: the radar (the whole image with a frame around the
// part the image view shows; clicks and drags move the view's centre, the wheel zooms)
// and the thumbnail button that shows an empty face, a checkerboard, an image or a
// texture slot as its icon.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"
#include "model/HelperRect.h"

#include <QPointF>
#include <QRect>

class ISePa_PainterHost;

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    CSePa_Radar(ISePa_PainterHost* host, QWidget* parent = nullptr);
    ~CSePa_Radar() override;

    // Rebuilds the overview from the post-processing image at the radar's size.
    void UpdateImage();
    void ClearImage();
    // Where the overview lies in the widget; invalid without a picture or room.
    QRect UpdateLayout();
    QPoint MapFromRel(QPointF rel) const;
    QPointF MapToRel(QPoint point) const;
    // The frame of the visible part in widget coordinates.
    QRect GetZoomFrame() const;
    Helper::CRectF GetZoomAera() const { return m_rectZoomAeraRel; }

signals:
    void SigSetZoomCenter(const QPointF& centre);
    void SigWheel(int delta);
    void SigUpdate(quint32 flags);

public slots:
    void OnSetZoomAera(const Helper::CRectF& rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ISePa_PainterHost* m_pHost;
    bool m_bDragging = false;
    QRect m_rectPixmap;
    Helper::CRectF m_rectZoomAeraRel{0.0, 0.0, 1.0, 1.0};
};

// What a thumbnail shows: an image view or a texture slot.
struct SSePa_ThumbnailContent
{
    bool bSelected = false;
    bool bDeletable = false;
    int iTextureSlot = -1;
    Helper::SImageView view;

    void Reset() { *this = SSePa_ThumbnailContent(); }
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    enum EKind
    {
        eTHUMB_EMPTY = 1,
        eTHUMB_CHECKER = 2,
        eTHUMB_IMAGE = 3,
        eTHUMB_TEXTURE = 4,
    };

    explicit CSePa_Thumbnail(bool checkerWhenEmpty, QWidget* parent = nullptr);
    ~CSePa_Thumbnail() override;

    void SetThumbnailSize(QSize size);
    void ShowImageView(const SSePa_ThumbnailContent& content);
    void ShowTextureSlot(const SSePa_ThumbnailContent& content);
    // Renders the wanted kind unless it is the one last rendered.
    void RefreshContent();
    int Kind() const { return m_iKind; }
    int DrawnKind() const { return m_iDrawnKind; }
    // How often an icon was rendered (each kind counts).
    int RenderCount() const { return m_iRenders; }
    const SSePa_ThumbnailContent& Content() const { return m_content; }

private:
    void ShowEmpty();
    void RenderChecker();
    void RenderImage();
    void RenderTexture();

    SSePa_ThumbnailContent m_content;
    bool m_bCheckerWhenEmpty;
    int m_iDrawnKind = 0;
    int m_iKind = 0;
    int m_iRenders = 0;
};
