/*
 * Builds the painter window around painter data it does not own and runs one editing session at a
 * time. Show prepares the data and controls through Init, runs the dialog, then calls Finish,
 * which releases the editing buffers. The controls don't refresh each other: their update signals
 * meet in OnUpdate, and UpdateDisplay then brings the whole window up to date. The centre is a
 * stack of pages whose current index is the shared state that tells the other parts whether a
 * pop-up is open. While the window lives, the data talks to the program through a host wrapper
 * that adds the window's overlay colour.
 */
#include "tools/painter/SePaWindow.h"

#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRCollapsible.h"
#include "model/HelperExceptions.h"
#include "model/HelperRect.h"
#include "tools/painter/SePaColorWheel.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaMaskControls.h"
#include "tools/painter/SePaPaintControls.h"
#include "tools/painter/SePaPainterData.h"
#include "tools/painter/SePaRadar.h"
#include "tools/painter/SePaSections.h"
#include "tools/painter/SePaSelector.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMetaType>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// Init reads and Finish writes the radar section's state under this one key, so a changed key
// loses the state users have stored.
const char* const kRadarSectionKey = "SelectivePainter/Radar";

// The static local is initialised on the first call only, so opening further windows registers
// nothing again. The given names become the ones under which Qt's meta-type system finds these
// types.
void registerPainterWindowTypes()
{
    static const bool registered = []
    {
        qRegisterMetaType<Helper::CRectF>("CRectF");
        qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
        qRegisterMetaType<TSePa_MaskBuffer::SPixel>("TSePa_MaskBuffer_Pixel");
        return true;
    }();
    (void)registered;
}
} // namespace

// ---- Central controls ------------------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(CSePa_PainterData* data, QWidget* parent)
    : GUI::CLocalSectionFrame(parent)
{
    // The order of the addWidget calls fixes the page numbers: 0 is the image, 1 the selector, 2
    // the colour wheel. IsPopupOpen, OnOpenSelector, OnOpenColorWheel and ShowImagePage use these
    // numbers directly, so a new page belongs at the end.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pPages = new QStackedWidget(this);
    layout->addWidget(m_pPages);
    auto* imagePage = new QWidget(m_pPages);
    auto* imageLayout = new QVBoxLayout(imagePage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new CSePa_Image(data, imagePage);
    imageLayout->addWidget(m_pView);
    m_pPages->addWidget(imagePage);
    AddSelectorPage();
    m_pColorWheel = new CSePa_ColorWheel(this);
    m_pPages->addWidget(m_pColorWheel);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    // Escape closes a pop-up page from wherever the focus is in the window. The shortcut starts
    // disabled and is enabled only with a pop-up; left on over the image page, it would take the
    // key from the dialog.
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WindowShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

CSePa_CentralControls::~CSePa_CentralControls() = default;

bool CSePa_CentralControls::IsPopupOpen() const
{
    return m_pPages->currentIndex() != 0;
}

void CSePa_CentralControls::AddSelectorPage()
{
    // The selector starts without a host because the window's wrapper does not exist yet; the
    // window's constructor hands it over with SetHost.
    m_pSelector = new CSePa_Selector(nullptr, this);
    m_pPages->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

// The slot is stored before the thumbnails are updated, so that the update already sees the new
// selection.
void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    m_pSelector->SetSelectedSlot(iSelectedTextureIdx);
    m_pSelector->UpdateThumbnails();
    OpenPopupPage(1);
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    m_pColorWheel->SetColorId(iColorId);
    m_pColorWheel->SetCurrentColor(colCurrent);
    OpenPopupPage(2);
}

// Index 0 is refused because the image page is no pop-up; with three pages, 1 and 2 pass. The page
// changes before the signals go out, since their receivers ask IsPopupOpen and must get the new
// answer.
void CSePa_CentralControls::OpenPopupPage(int index)
{
    if (index <= 0 || index >= m_pPages->count()) return;
    m_pEscape->setEnabled(true);
    m_pPages->setCurrentIndex(index);
    emit SigStopPainting();
    emit SigUpdate(0);
}

// Emits nothing, so Init can use it before the window is shown. OnCloseCentralControls adds the
// update that a visible window needs.
void CSePa_CentralControls::ShowImagePage()
{
    m_pEscape->setEnabled(false);
    m_pPages->setCurrentIndex(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    std::printf("CSePa_CentralControls::OnResetSelector()\n");
    m_pSelector->HideThumbnailButtons();
}

// The page is switched first, so the update finds no pop-up and can enable the close button again.
void CSePa_CentralControls::OnCloseCentralControls()
{
    ShowImagePage();
    emit SigUpdate(0);
}

// ---- Window ------------------------------------------------------------------------------------------

// The program's host with the overlay colour of the window's mask display in front. The
// texture sets are reached only once the preview's worker, which reads the texture slots,
// has ended.
class CSelectivePainter::CWindowHost : public ISePa_PainterHost
{
public:
    // All three pointers are borrowed. The outer host may be null: each forwarding method then
    // returns an empty result or uses the base class's behaviour.
    CWindowHost(ISePa_PainterHost* outer, const CSePa_MaskDisplayControls* display, CSePa_Painter* painter)
        : m_pOuter(outer), m_pDisplay(display), m_pPainter(painter)
    {
    }
    QColor overlayColor() const override { return m_pDisplay->GetMaskColor(); }
    Helper::SImageView seriesImage() const override
    {
        return m_pOuter != nullptr ? m_pOuter->seriesImage() : Helper::SImageView();
    }
    Helper::SImageView postProcessingImage() const override
    {
        return m_pOuter != nullptr ? m_pOuter->postProcessingImage() : Helper::SImageView();
    }
    QString imageFileToLoad() override
    {
        return m_pOuter != nullptr ? m_pOuter->imageFileToLoad() : QString();
    }
    int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask) override
    {
        // The qualified call bypasses virtual dispatch and runs the base class's own version,
        // which serves as the fallback without an outer host.
        return m_pOuter != nullptr ? m_pOuter->loadImageIntoMask(path, width, height, mask)
                                   : ISePa_PainterHost::loadImageIntoMask(path, width, height, mask);
    }
    int saveMaskImage(const std::uint16_t* mask, int width, int height) override
    {
        return m_pOuter != nullptr ? m_pOuter->saveMaskImage(mask, width, height)
                                   : ISePa_PainterHost::saveMaskImage(mask, width, height);
    }
    int loadImageIntoImage(const QString& path, int width, int height, std::uint16_t* rgb, int* imageWidth,
                           int* imageHeight, bool showProgress) override
    {
        return m_pOuter != nullptr ? m_pOuter->loadImageIntoImage(path, width, height, rgb, imageWidth,
                                                                  imageHeight, showProgress)
                                   : ISePa_PainterHost::loadImageIntoImage(
                                         path, width, height, rgb, imageWidth, imageHeight, showProgress);
    }
    ISePa_TextureSets* textureSets() override
    {
        // The wait comes before the null check and on each call, so the caller blocks here while a
        // calculation runs. Handing out the sets earlier would let them change slots the worker is
        // still reading.
        if (m_pPainter != nullptr) m_pPainter->WaitForCalculation();
        return m_pOuter != nullptr ? m_pOuter->textureSets() : nullptr;
    }
    bool sectionExpanded(const QString& key) const override
    {
        // Without an outer host nothing is stored, and sections count as expanded.
        return m_pOuter != nullptr ? m_pOuter->sectionExpanded(key) : true;
    }
    void saveSectionExpanded(const QString& key, bool expanded) override
    {
        if (m_pOuter != nullptr) m_pOuter->saveSectionExpanded(key, expanded);
    }

private:
    ISePa_PainterHost* m_pOuter;
    const CSePa_MaskDisplayControls* m_pDisplay;
    CSePa_Painter* m_pPainter;
};

QSize CSelectivePainter::WindowSizeFor(QSize screen)
{
    // The float 0.9 is slightly below 0.9 and int() cuts off the fraction, so a screen of 1600 x
    // 1000 gives 1439 x 899, not 1440 x 900.
    const double factor = double(0.9f);
    return QSize(int(screen.width() * factor), int(screen.height() * factor));
}

// The data must not be null here, as its painter and masks are used while the controls are built
// and connected.
CSelectivePainter::CSelectivePainter(CSePa_PainterData* data, ISePa_PainterHost* host, QWidget* parent)
    : GUI::CDialog(parent), m_pData(data), m_pOuterHost(host)
{
    const QSize size = WindowSizeFor(GUI::PrimaryScreenSize(QSize(1600, 1000)));
    GUI::MakeFixedToolDialog(this, size);
    setWindowTitle(tr("Selective Painter Window"));
    registerPainterWindowTypes();

    m_pPaintControls = new CSePa_PaintControls(data, size.width(), this);
    m_pCentralControls = new CSePa_CentralControls(data, this);
    CSePa_Image* view = m_pCentralControls->View();
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    // The creation order matters: the wrapper needs the mask display controls for its colour, and
    // the main controls below need the wrapper.
    m_pHost = std::make_unique<CWindowHost>(host, m_pMaskDisplayControls, &data->Painter());
    data->SetHost(m_pHost.get());
    m_pCentralControls->Selector()->SetHost(m_pHost.get());
    m_pMainControls = new CSePa_MainControls(view, m_pHost.get(), this);
    m_pMaskControls = new CSePa_MaskControls(data, this);
    m_pPageControls = new CSePa_PageControls(this);

    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls, 1);
    auto* right = new QVBoxLayout();
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls, 1);
    right->addWidget(m_pPageControls);
    columns->addLayout(left, 1);
    columns->addLayout(right);

    // The controls get a query instead of a copied flag, so they read the page stack's state at
    // the moment they ask.
    const auto popupOpen = [this] { return IsPopupOpen(); };
    m_pPaintControls->SetPopupQuery(popupOpen);
    m_pMaskControls->SetPopupQuery(popupOpen);
    // The overlays take their colour from the host, which asks the mask display, so a new colour
    // shows only after they are redrawn.
    m_pMaskDisplayControls->SetColorChanged(
        [this]
        {
            if (m_pData != nullptr) m_pData->Masks().UpdateOverlayAll();
        });

    CSePa_Radar* radar = m_pMainControls->Radar();
    connect(&data->Masks(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&data->Painter(), &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&data->Painter(), &CSePa_Painter::SigRestoreEditFocus, m_pPaintControls,
            &CSePa_PaintControls::OnRestoreEditFocus);
    connect(&data->Painter(), &CSePa_Painter::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    // View and radar drive each other: the view reports its visible part for the radar's frame,
    // and the radar sends centre and wheel steps back to the view.
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pCentralControls, &CSePa_CentralControls::SigZoomMin, view, &CSePa_Image::OnZoomMin);
    connect(this, &CSelectivePainter::SigResetSelector, m_pCentralControls,
            &CSePa_CentralControls::OnResetSelector);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this,
            &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, &data->Masks(),
            &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls->TypeStack(), &CSePa_TypeControlStack::SigEnter, view,
            &CSePa_Image::OnShowOnMaskControls);
    connect(m_pMaskControls->TypeStack(), &CSePa_TypeControlStack::SigLeave, view,
            &CSePa_Image::OnHideOnMaskControls);
    connect(m_pPageControls, &CSePa_PageControls::SigClose, this, &CSelectivePainter::OnClose);
    // A texture choice makes a round trip: the mask controls open the selector with their current
    // slot, and the picked slot returns through SigTextureSelect. Closing the page is a separate
    // signal.
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);

    // Building a window empties the data, so a project has to be loaded after this point.
    Clear();
}

// This body runs before the members are destroyed, so the data lets go of the wrapper while it
// still exists; otherwise it would keep a dangling host.
CSelectivePainter::~CSelectivePainter()
{
    // The data outlives the window when its owner keeps it: it goes back to the outer host.
    if (m_pData != nullptr) m_pData->SetHost(m_pOuterHost);
}

CSePa_PainterData* CSelectivePainter::Data() const
{
    return m_pData;
}

CSePa_Image* CSelectivePainter::View() const
{
    return m_pCentralControls->View();
}

bool CSelectivePainter::IsPopupOpen() const
{
    return m_pCentralControls->IsPopupOpen();
}

// UpdateDisplay uses the answer to disable the main controls and the close button.
bool CSelectivePainter::IsToolBlocking() const
{
    return (m_pData != nullptr && m_pData->Painter().GetMode() == 7) || IsPopupOpen();
}

void CSelectivePainter::Clear()
{
    m_pMaskDisplayControls->Reset();
    if (m_pData != nullptr) m_pData->Clear();
}

// Returns null without data, so callers have to check.
SSePa_PaintData* CSelectivePainter::GetParamBlock()
{
    return m_pData != nullptr ? m_pData->GetParamBlock() : nullptr;
}

Helper::SImageView CSelectivePainter::GetSourceImageView() const
{
    return m_pHost->postProcessingImage();
}

// PrepareEditing comes first because the controls after it work on the masks, images and brush
// ranges it sets up. Missing data is thrown as an exception too, so each failure takes the same
// way out: everything cleared, the error shown, false returned.
bool CSelectivePainter::Init(int typeBits)
{
    QElapsedTimer timer;
    timer.start();
    try
    {
        if (m_pData == nullptr) throw Helper::CExceptionInvalidParameter();
        m_pData->PrepareEditing(typeBits);
        // A pop-up page left from an earlier run must not greet the user.
        m_pCentralControls->ShowImagePage();
        View()->Init();
        View()->ClearImage();
        m_pMainControls->Init(m_pHost->sectionExpanded(QLatin1String(kRadarSectionKey)));
        m_pMaskControls->Init(typeBits);
        m_pPaintControls->Init();
    }
    catch (const std::exception& e)
    {
        Clear();
        GUI::ShowSystemError(e);
        return false;
    }
    std::printf("CSelectivePainter::Init() -> Time: %lld ms\n", static_cast<long long>(timer.elapsed()));
    return true;
}

// Show calls this after a failed Init as well, so it has to cope with a half-prepared window. The
// radar and view drop their pictures before FinishEditing releases the buffers.
void CSelectivePainter::Finish()
{
    m_pHost->saveSectionExpanded(QLatin1String(kRadarSectionKey),
                                 m_pMainControls->RadarSection()->isExpanded());
    m_pMainControls->Radar()->ClearImage();
    View()->Init();
    View()->ClearImage();
    if (m_pData != nullptr) m_pData->FinishEditing();
}

// False means that Init failed or the dialog ended with eCONTROLLED_CLOSED; any other dialog
// result counts as true.
bool CSelectivePainter::Show(int typeBits)
{
    bool result = false;
    if (Init(typeBits)) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    Finish();
    std::printf("CSelectivePainter::Show() -> Return value: %d\n", result ? 1 : 0);
    return result;
}

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // Init leaves the radar without an overview, so the first refresh asks for eRadar besides
    // eRender.
    UpdateDisplay(CSePa_Image::eRender | CSePa_Image::eRadar);
    emit SigResetSelector();
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::OnUpdate(quint32 flags)
{
    UpdateDisplay(flags);
}

// Flags tell the view, main controls and mask controls what to redo; with 0 the enabled states are
// still refreshed. A control that emitted its update signal from within these calls would re-enter
// this method.
void CSelectivePainter::UpdateDisplay(quint32 flags)
{
    const bool blocking = IsToolBlocking();
    CSePa_Image* view = View();
    // The opacity is set before the view updates, so that a render in the same pass uses the new
    // value.
    view->SetMaskOpacity(m_pMaskDisplayControls->GetMaskOpacity());
    view->Update(flags);
    m_pMainControls->Update(flags, blocking);
    m_pMaskDisplayControls->UpdateControls();
    m_pPaintControls->UpdateControls();
    m_pMaskControls->UpdateControls(flags);
    m_pPageControls->setEnabled(!blocking);
}

void CSelectivePainter::OnClose()
{
    accept();
}

// With a pop-up open the request is dropped and the dialog stays, so the pop-up has to be closed
// first. OnClose uses accept and does not pass through here.
void CSelectivePainter::reject()
{
    if (!IsPopupOpen()) GUI::CDialog::reject();
}

void CSelectivePainter::setupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    // The section is set before the parts add their shortcuts. The pop-up's Escape is not among
    // them; the central controls own it.
    registry->setSection(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->SetupShortcuts(registry);
    View()->SetupShortcuts(registry);
    m_pPaintControls->SetupShortcuts(registry);
    m_pMaskControls->SetupShortcuts(registry);
}
