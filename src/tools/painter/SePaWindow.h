#pragma once
// The selective painter window: the tool strip and the central controls (the image view,
// and room for the pop-up pages) on the left; radar and zoom, overlay display, mask
// controls and the close button on the right. It paints on the painter's data, which the
// caller keeps between runs (masks, composite images, brush records and the effect block
// the pipeline reads). Show runs it modally: Init prepares the data for editing at the
// post-processing image's size, Finish hands the block back to the pipeline.

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"
#include "tools/painter/SePaHost.h"

#include <QColor>
#include <QPointer>
#include <QSize>

#include <memory>

class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_MainControls;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
class CSePa_PainterData;
class CSePa_Selector;
class CShortcutRegistry;
class QShortcut;
class QStackedWidget;
struct SSePa_PaintData;

// The middle of the window: a stack of pages, page 0 the image view, page 1 the texture
// selector, page 2 the colour wheel; while a pop-up page shows, Escape returns to the image.
class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    CSePa_CentralControls(CSePa_PainterData* data, QWidget* parent = nullptr);
    ~CSePa_CentralControls() override;

    CSePa_Image* View() const { return m_pView; }
    CSePa_Selector* Selector() const { return m_pSelector; }
    CSePa_ColorWheel* ColorWheel() const { return m_pColorWheel; }
    QStackedWidget* Pages() const { return m_pPages; }
    QShortcut* EscapeShortcut() const { return m_pEscape; }
    // A page other than the image is shown.
    bool IsPopupOpen() const;
    // Shows a pop-up page: Escape on, painting stopped, the window refreshed.
    void OpenPopupPage(int index);
    // Back to the image page, Escape off; every opening of the window starts there.
    void ShowImagePage();

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

public slots:
    // The selector at the texture slot of the texture mask (-1: none).
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    // The wheel for the colour of that identifier, with its current value.
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();

private:
    void AddSelectorPage();

    QStackedWidget* m_pPages = nullptr;
    CSePa_Image* m_pView = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    QShortcut* m_pEscape = nullptr;
};

class CSelectivePainter : public GUI::CDialog
{
    Q_OBJECT

public:
    // The host is the program around the painter (images, file dialogs, section memory);
    // the window puts its own overlay colour in front of it.
    CSelectivePainter(CSePa_PainterData* data, ISePa_PainterHost* host, QWidget* parent = nullptr);
    ~CSelectivePainter() override;

    // The window's size on a screen: 90 % of each side (single-precision 0.9), truncated.
    static QSize WindowSizeFor(QSize screen);
    // The types of the mask type bits the window offers: Init, the modal run, Finish; true
    // unless the window could not open or the program closed it.
    bool Show(int typeBits);
    // Prepares a run; any failure clears the painter, shows the error and returns false.
    bool Init(int typeBits);
    // Ends a run: the radar section's state stored, the editing buffers released, the
    // effect block ready for the pipeline. Masks, images and settings stay.
    void Finish();
    // Every mask, image, brush record and the overlay settings back to the start.
    void Clear();
    SSePa_PaintData* GetParamBlock();
    Helper::SImageView GetSourceImageView() const;
    void setupShortcuts(CShortcutRegistry* registry);
    bool IsPopupOpen() const;

    CSePa_PainterData* Data() const;
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_CentralControls* CentralControls() const { return m_pCentralControls; }
    CSePa_Image* View() const;
    CSePa_MainControls* MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* PageControls() const { return m_pPageControls; }

signals:
    void SigResetSelector();

public slots:
    void OnUpdate(quint32 flags);
    void OnClose();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class CWindowHost;
    void UpdateDisplay(quint32 flags);
    bool IsToolBlocking() const;

    QPointer<CSePa_PainterData> m_pData;
    ISePa_PainterHost* m_pOuterHost;
    std::unique_ptr<CWindowHost> m_pHost;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
};
