/*
 * Builds the stencil window and keeps the state behind it: a list of stencils, a few display flags
 * and two pixmaps derived from them. A typical slot changes the list or a flag, marks the pixmaps
 * stale and calls Refresh, which redraws the view and overview and sets the controls to match; the
 * pixmaps themselves are rebuilt later, when GetPixmap is asked for one. Searches either run at
 * once on the list or on a worker thread over a copy, which OnRecalcFinished takes over or drops.
 * The picture belongs to the caller of Show, so the worker has to be joined before Show returns.
 * All widget access stays on the GUI thread, and the worker reports back through atomics and
 * queued calls.
 */
#include "tools/StencilPainter.h"

#include "tools/StencilLabel.h"

#include "display/DisplayHelpers.h"
#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/stencil/MP_Stencil.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QProgressBar>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const char* const kStencilGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// The group boxes take the column width; their contents take the inner width, which leaves 268 -
// 248 = 20 pixels for the margins of the box layout.
constexpr int kColumnWidth = 268;
constexpr int kInnerWidth = 248;

// Sets up an existing button and hands it back, so that creation and setup fit in one expression.
// The return type is the plain QPushButton, so a COpacityPushButton is stored in its member first
// and then passed in. Without a focus policy the button leaves the keyboard focus with the window,
// which showEvent gives it.
QPushButton* StencilIconButton(QPushButton* button, GUI::IconName icon, const QString& tip, int w,
                               bool checkable)
{
    button->setIcon(GUI::ThemeIcon(icon));
    button->setFixedSize(w, 20);
    button->setCheckable(checkable);
    button->setToolTip(WrapToolTip(tip));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

GUI::CSlider* StencilSizeSlider(QWidget* parent, const QString& tip, int width)
{
    auto* slider =
        new GUI::CSlider(parent, CStencilPainter::tr("Größe"), QStringLiteral("-"), QStringLiteral("+"));
    slider->SetGrooveGradient(QLatin1String(kStencilGroove));
    slider->SetTracking(true);
    slider->setFixedWidth(width);
    slider->setToolTip(WrapToolTip(tip));
    return slider;
}
} // namespace

namespace
{
// Read by the worker without a lock, so it is to be set while no search runs.
CStencilPainter::RecalcStepHook g_stencilRecalcStepHook = nullptr;
// Pixel count from which RunSearch uses the worker: 1000 x 1000 reaches it, 999 x 1000 does not.
qint64 g_stencilBackgroundPixels = 1000000;
} // namespace

void CStencilPainter::SetRecalcStepHook(RecalcStepHook hook)
{
    g_stencilRecalcStepHook = hook;
}

// The casts cut off the fraction: a height of 1024 gives 870.4 and so 870.
QSize StencilPainterSizeForScreen(QSize screen)
{
    return QSize(int(0.85 * screen.width()), int(0.85 * screen.height()));
}

// Creates the widgets, then connects them, then calls Reset. Qt's parent ownership deletes the
// widgets with the window, so the destructor has none to free.
CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    qRegisterMetaType<CStencilPainter::EQualities>("CStencilPainter::EQualities");
    m_Size = StencilPainterSizeForScreen(GUI::PrimaryScreenSize(QSize(1280, 1024)));
    GUI::MakeFixedToolDialog(this, m_Size);
    setWindowTitle(tr("Stencil Painter"));

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pView = new CStencilLabel(this);
    layout->addWidget(m_pView, 1);
    layout->addSpacing(3);
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop);
    layout->addLayout(column);

    // General elements: overview, zoom, variation view, stencils on/off, sources.
    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(kColumnWidth);
    auto* generalLayout = new QVBoxLayout(general);
    m_pOverview = new CStencilPainterRadarLabel(this);
    // The overview gets the aspect ratio of the whole window, not of the picture. A window of 1088
    // x 870 gives 248 * 870 / 1088, about 198 pixels of height.
    m_pOverview->setFixedSize(kInnerWidth, GUI::Round(float(kInnerWidth) * m_Size.height() / m_Size.width()));
    generalLayout->addWidget(m_pOverview);
    m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->SetRelativeValue(0.0f, true);
    m_pZoomSlider->setToolTip(WrapToolTip(tr("tooltip Stencil Window Zoom")));
    generalLayout->addWidget(m_pZoomSlider);
    auto* variationRow = new QHBoxLayout();
    m_pVariationButton = StencilIconButton(new QPushButton(general), "StencilShowVariation",
                                           tr("tooltip Stencil Window Show Variation"), 34, true);
    m_pIntensitySlider = new HDRSlider(general, QStringLiteral("-"), QStringLiteral("+"));
    m_pIntensitySlider->setGrooveGradient(QLatin1String(kStencilGroove));
    m_pIntensitySlider->setSpinBoxVisible(false);
    m_pIntensitySlider->setRelativeDefaultValue(0.5f);
    m_pIntensitySlider->initRelativeValue(0.5f);
    m_pIntensitySlider->setFixedWidth(180);
    m_pIntensitySlider->setToolTip(WrapToolTip(tr("tooltip Stencil Window Variation Intensity")));
    variationRow->addWidget(m_pVariationButton);
    variationRow->addWidget(m_pIntensitySlider);
    generalLayout->addLayout(variationRow);
    auto* switchRow = new QHBoxLayout();
    m_pStencilsButton = StencilIconButton(new QPushButton(general), "StencilActive",
                                          tr("tooltip Stencil Window Stencil Active"), 76, true);
    m_pSourcesButton = StencilIconButton(new QPushButton(general), "StencilShowSources",
                                         tr("tooltip Stencil Window Show Sources"), 76, true);
    switchRow->addWidget(m_pStencilsButton);
    switchRow->addWidget(m_pSourcesButton);
    generalLayout->addLayout(switchRow);
    column->addWidget(general);

    // Stencil parameters: the quality of the search.
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(kColumnWidth);
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroup);
    m_pQualityCombo = new GUI::CComboBox(m_pParameterGroup, false);
    const char* const qualities[] = {QT_TR_NOOP("StencilQualityFast"), QT_TR_NOOP("StencilQualityGood"),
                                     QT_TR_NOOP("StencilQualityExcellent"),
                                     QT_TR_NOOP("StencilQualityWiderange"),
                                     QT_TR_NOOP("StencilQualityUltrawiderange")};
    // The item's position doubles as the quality: OnQualitySelected stores the index in
    // m_iQuality, which goes to the searches as it is. The names, the loop bound and EQualities
    // therefore have to keep the same order and length.
    for (int i = 0; i < 5; ++i)
        m_pQualityCombo->addItem(tr(qualities[i]), QVariant::fromValue(EQualities(i)));
    m_pQualityCombo->setMaxVisibleItems(5);
    m_pQualityCombo->setToolTip(WrapToolTip(tr("tooltip Stencil Window Qualities")));
    parameterLayout->addWidget(m_pQualityCombo);
    column->addWidget(m_pParameterGroup);

    // The stencils: new, new size, recalculate all, delete all.
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setTitle(QStringLiteral("Placeholder"));
    m_pStencilGroup->setFixedWidth(kColumnWidth);
    auto* stencilLayout = new QVBoxLayout(m_pStencilGroup);
    auto* newRow = new QHBoxLayout();
    m_pNewButton = new GUI::COpacityPushButton(m_pStencilGroup);
    StencilIconButton(m_pNewButton, "StencilNew", tr("tooltip Stencil Window New Stencil"), 34, true);
    m_pNewSizeSlider = StencilSizeSlider(m_pStencilGroup, tr("tooltip Stencil Window New Stencil Size"), 180);
    newRow->addWidget(m_pNewButton);
    newRow->addWidget(m_pNewSizeSlider);
    stencilLayout->addLayout(newRow);
    auto* allRow = new QHBoxLayout();
    m_pRecalcAllButton = new GUI::COpacityPushButton(m_pStencilGroup);
    StencilIconButton(m_pRecalcAllButton, "StencilRecalcAll", tr("tooltip Stencil Window Recalc All"), 76,
                      false);
    m_pDeleteAllButton = new GUI::COpacityPushButton(m_pStencilGroup);
    StencilIconButton(m_pDeleteAllButton, "StencilDeleteAll", tr("tooltip Stencil Window Delete All"), 76,
                      false);
    allRow->addWidget(m_pRecalcAllButton);
    allRow->addWidget(m_pDeleteAllButton);
    stencilLayout->addLayout(allRow);
    m_pRecalcProgress = new QProgressBar(m_pStencilGroup);
    m_pRecalcProgress->setFixedHeight(12);
    m_pRecalcProgress->setTextVisible(false);
    m_pRecalcProgress->hide();
    stencilLayout->addWidget(m_pRecalcProgress);
    column->addWidget(m_pStencilGroup);

    // The selected stencil: size, best match, delete.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(kColumnWidth);
    auto* selectedLayout = new QVBoxLayout(m_pSelectedGroup);
    m_pSizeSlider =
        StencilSizeSlider(m_pSelectedGroup, tr("tooltip Stencil Window Stencil Size"), kInnerWidth);
    selectedLayout->addWidget(m_pSizeSlider);
    auto* selectedRow = new QHBoxLayout();
    m_pBestMatchButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    StencilIconButton(m_pBestMatchButton, "StencilBestMatch", tr("tooltip Stencil Window Best Match"), 76,
                      false);
    m_pDeleteButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    StencilIconButton(m_pDeleteButton, "StencilDelete", tr("tooltip Stencil Window Delete"), 76, false);
    selectedRow->addWidget(m_pBestMatchButton);
    selectedRow->addWidget(m_pDeleteButton);
    selectedLayout->addLayout(selectedRow);
    column->addWidget(m_pSelectedGroup);

    column->addSpacerItem(new QSpacerItem(kInnerWidth, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto* finishFrame = new GUI::CGlobalSectionFrame(this);
    finishFrame->setFixedWidth(kColumnWidth);
    auto* finishLayout = new QVBoxLayout(finishFrame);
    m_pFinishButton = new QPushButton(tr("Beenden"), finishFrame);
    m_pFinishButton->setFixedSize(kInnerWidth, 34);
    m_pFinishButton->setToolTip(WrapToolTip(tr("tooltip Stencil Window Finish")));
    finishLayout->addWidget(m_pFinishButton);
    column->addWidget(finishFrame);

    // The overview steers the view directly. The view reports changes to this window, and its
    // Refresh then updates both of them along with the controls.
    connect(m_pOverview, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView,
            &CStencilLabel::OnSetZoomCenter);
    connect(m_pOverview, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this,
            &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pStencilsButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(m_pQualityCombo, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    // One slider, two stages: while the value changes, the radius is applied directly to the list;
    // when the control is released, OnSizeUpdateFinished applies it again through RunSearch, this
    // time with the source search.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);

    // Has to stay last, as it writes to the view, the sliders, the buttons and the combo box
    // created above.
    Reset();
}

// The worker uses this object's list copy, stop flag and counter, so it must have ended before the
// members go. The clean-up also touches child widgets, which still exist while this body runs.
CStencilPainter::~CStencilPainter()
{
    StopRecalculation();
}

QPushButton* CStencilPainter::NewStencilButton() const
{
    return m_pNewButton;
}
QPushButton* CStencilPainter::BestMatchButton() const
{
    return m_pBestMatchButton;
}
QPushButton* CStencilPainter::DeleteButton() const
{
    return m_pDeleteButton;
}
QPushButton* CStencilPainter::RecalcAllButton() const
{
    return m_pRecalcAllButton;
}
QPushButton* CStencilPainter::DeleteAllButton() const
{
    return m_pDeleteAllButton;
}
QGroupBox* CStencilPainter::StencilGroup() const
{
    return m_pStencilGroup;
}
// One button can answer for the editing controls because UpdateControls gives them a common
// opacity. The "recalculate all" button would not do: it goes back to 1 during a search.
float CStencilPainter::EditingOpacity() const
{
    return m_pNewButton->Opacity();
}

CStencilList& CStencilPainter::List()
{
    return m_pView->List();
}

// Holds the picture and the work buffers for the time the window runs and gives them up
// afterwards. The list is left alone, so its stencils are there at the next opening. Without a
// picture nothing is opened and the result is false.
bool CStencilPainter::Show(const std::uint16_t* pImage, int iWidth, int iHeight)
{
    bool result = false;
    if (pImage != nullptr && iWidth > 0 && iHeight > 0)
    {
        // Keeps the caller's pointer without copying the samples; the caller must leave them in
        // place until Show returns.
        m_Image = SStencilImage{pImage, iWidth, iHeight};
        // Widened before multiplying, so that a large picture does not overflow int.
        const std::size_t pixels = std::size_t(iWidth) * std::size_t(iHeight);
        // Three 16-bit samples and one 32-bit value per pixel: a picture of 6000 x 4000 takes 144
        // MB here and 96 MB in the next buffer. Allocated once, they serve every rebuild of the
        // pixmaps.
        m_WorkRGB.assign(pixels * 3, 0);
        m_WorkARGB.assign(pixels, 0u);
        m_Pixmaps = {};
        m_bPixmapsStale = true;
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        // The worker reads the picture, which is the caller's only while the window runs.
        StopRecalculation();
        m_Pixmaps = {};
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity. BuildPixmaps returns at once on empty buffers, so a late repaint does not
        // reach for the picture.
        std::vector<std::uint16_t>().swap(m_WorkRGB);
        std::vector<std::uint32_t>().swap(m_WorkARGB);
        m_Image = SStencilImage();
    }
    GUI::WriteLine(QStringLiteral("CStencilPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

// Empties the list and puts the template and the display flags back to their defaults. The chosen
// quality survives: the combo box is merely set to m_iQuality again. Nothing is redrawn here; the
// stale flag makes the next GetPixmap rebuild.
void CStencilPainter::Reset()
{
    List().Reset();
    m_Template = SStencil();
    m_fVariationIntensity = 0.5f;
    m_bShowVariation = false;
    m_bStencilsEnabled = true;
    m_bShowSources = false;
    GUI::SetChecked(m_pVariationButton, false, true);
    GUI::SetChecked(m_pStencilsButton, true, true);
    GUI::SetChecked(m_pSourcesButton, false, true);
    // With signals on, setting the value could run OnVariationIntensityUpdated and with it a
    // Refresh in the middle of the reset.
    m_pIntensitySlider->blockSignals(true);
    m_pIntensitySlider->setRelativeValue(m_fVariationIntensity);
    m_pIntensitySlider->blockSignals(false);
    m_pView->ResetDisplay();
    m_bPixmapsStale = true;
    m_bNewStencil = false;
    GUI::SetChecked(m_pNewButton, false, true);
    // The sliders work in slider units and the stencils in radii; StencilSliderOfRadius and
    // StencilRadiusOfSlider convert between them. Both sliders start from the template's radius.
    m_pNewSizeSlider->SetRelativeDefaultValue(float(StencilSliderOfRadius(m_Template.fRadius)));
    m_pNewSizeSlider->SetRelativeValue(float(StencilSliderOfRadius(m_Template.fRadius)), true);
    m_pSizeSlider->SetRelativeDefaultValue(float(StencilSliderOfRadius(m_Template.fRadius)));
    m_pSizeSlider->SetRelativeValue(float(StencilSliderOfRadius(m_Template.fRadius)), true);
    m_pQualityCombo->SetCurrentIndex(m_iQuality, true);
}

// Creates the shortcuts with their signals blocked; UpdateShortcutBlocking releases them according
// to the state of the window. A null registry leaves the window without shortcuts, and
// m_bShortcutsCreated stays false.
void CStencilPainter::InitShortcuts(CShortcutRegistry* pRegistry)
{
    if (pRegistry == nullptr) return;
    pRegistry->setSection(QStringLiteral("StencilPainter"));
    // Returns null when the registry makes no shortcut for the action, so users of the result have
    // to test it.
    const auto make = [this, pRegistry](const char* action, int kind, auto slot)
    {
        QShortcut* shortcut = pRegistry->createShortcut(this, QLatin1String(action), kind);
        if (shortcut == nullptr) return shortcut;
        shortcut->blockSignals(true);
        connect(shortcut, &QShortcut::activated, this, slot);
        return shortcut;
    };
    m_pZoomInShortcut = make("zoomIn", CShortcutRegistry::eNONE, [this] { m_pView->OnZoomIn(); });
    m_pZoomOutShortcut = make("zoomOut", CShortcutRegistry::eNONE, [this] { m_pView->OnZoomOut(); });
    // Goes through the button instead of the slot, so that the button's checked state follows. For
    // the same reason the new and delete shortcuts below click theirs: click() does nothing on a
    // disabled button, which makes the keys obey the limits set in UpdateControls.
    m_pEnableShortcut =
        make("enableStencils", CShortcutRegistry::eNONE, [this] { m_pStencilsButton->click(); });
    // Collects the shortcuts that are blocked and released together as one editing group.
    const auto edit = [this, &make](const char* action, int kind, auto slot)
    {
        if (QShortcut* s = make(action, kind, slot)) m_EditShortcuts.push_back(s);
    };
    edit("newStencil", CShortcutRegistry::eNONE, [this] { m_pNewButton->click(); });
    edit("deleteSelected", CShortcutRegistry::eNONE, [this] { m_pDeleteButton->click(); });
    edit("sizePlus", CShortcutRegistry::eNONE, [this] { OnSizePlus(); });
    edit("sizeMinus", CShortcutRegistry::eNONE, [this] { OnSizeMinus(); });
    edit("selectPrevious", CShortcutRegistry::eNONE, [this] { OnSelectOther(0); });
    edit("selectNext", CShortcutRegistry::eNONE, [this] { OnSelectOther(1); });
    // These come ready-made from the registry and do not pass through make, so they are blocked
    // here by hand. The entry number is what OnMoveStencil turns into a step.
    for (QShortcut* s : pRegistry->createMoveShortcuts(this, [this](int entry) { OnMoveStencil(entry); }))
        if (s != nullptr)
        {
            s->blockSignals(true);
            m_EditShortcuts.push_back(s);
        }
    m_bShortcutsCreated = true;
}

int CStencilPainter::getStencilCount() const
{
    return int(m_pView->List().getStencilCount());
}

// The pointer leads to m_Answer, which the next call overwrites: getStencil(0) and getStencil(1)
// return the same address. Copy the record to keep it. Changes go in through setStencil.
const SStencil* CStencilPainter::getStencil(int iIndex)
{
    m_Answer = List().getStencil(iIndex);
    return &m_Answer;
}

// Marks the pixmaps stale without asking for a repaint, so several stencils can be set in a row at
// the cost of one rebuild. A null stencil is ignored.
void CStencilPainter::setStencil(unsigned iIndex, const SStencil* pStencil)
{
    if (pStencil == nullptr) return;
    List().setStencil(iIndex, *pStencil);
    m_bPixmapsStale = true;
}

// The caller does not own the set. The cast merely fits the return type; changes to stencils go
// through setStencil or List.
SStencilSet* CStencilPainter::getStencilList()
{
    return const_cast<SStencilSet*>(&List().BuildSet());
}

// ---- Pixmaps -------------------------------------------------------------------------------

void CStencilPainter::BuildPixmaps(bool both)
{
    // Fills the pixmaps from the picture, both of them or, with `both` false, those still missing.
    // Needs the buffers that Show allocates and does nothing without them.
    if (!m_Image.valid() || m_WorkRGB.empty() || m_WorkARGB.empty()) return;
    const int w = m_Image.iWidth, h = m_Image.iHeight;
    const std::size_t samples = std::size_t(w) * std::size_t(h) * 3;
    for (int index = 0; index < 2; ++index)
    {
        if (!both && !m_Pixmaps[std::size_t(index)].isNull()) continue;
        // Each pass starts from the untouched picture, so the plain pixmap does not inherit the
        // stencils drawn in the pass before.
        std::copy(m_Image.pData, m_Image.pData + samples, m_WorkRGB.begin());
        if (index == 0)
        {
            if (m_bStencilsEnabled)
            {
                const SStencilSet& set = List().BuildSet();
                MP_StencilCopyAll(set.iCount, set.fDstX, set.fDstY, set.fRadius, set.fSrcX, set.fSrcY, w, h,
                                  m_WorkRGB.data(), m_Image.pData);
            }
            // Comes after the stencils, so that the variation view shows the retouched result. It
            // works in place: the buffer is both input and output.
            if (m_bShowVariation)
                MP_StencilShowVariation(m_fVariationIntensity, w, h, m_WorkRGB.data(), m_WorkRGB.data());
        }
        MP_MT_ConvertRGB48ToARGB32(w, h, m_WorkRGB.data(), m_WorkARGB.data());
        // The image only wraps the work buffer, with rows of 4 * w bytes, so the buffer must stay
        // unchanged until fromImage has made the pixmap. After that the next pass may overwrite
        // it.
        const QImage image(reinterpret_cast<const uchar*>(m_WorkARGB.data()), w, h, 4 * w,
                           QImage::Format_ARGB32);
        m_Pixmaps[std::size_t(index)] = QPixmap::fromImage(image);
    }
    m_bPixmapsStale = false;
}

// Builds on demand: slots just set the stale flag, and several changes before a repaint cost one
// rebuild. An index other than 0 or 1 gives a null pixmap. During a search the stored pixmap is
// returned even if it is stale.
QPixmap CStencilPainter::GetPixmap(int index)
{
    if (index < 0 || index > 1) return QPixmap();
    // While the worker searches, the stencils copied would be those of before; the engine's
    // stencil tables serve it alone.
    if (IsRecalculating()) return m_Pixmaps[std::size_t(index)];
    // A stale flag rebuilds both pixmaps. Otherwise an existing one is kept and just a missing one
    // is filled in.
    if (m_bPixmapsStale || m_Pixmaps[std::size_t(index)].isNull()) BuildPixmaps(m_bPixmapsStale);
    return m_Pixmaps[std::size_t(index)];
}

// ---- Refresh -------------------------------------------------------------------------------

void CStencilPainter::Refresh()
{
    // The geometry is updated first, since UpdateControls at the end reads the view's zoom and
    // whether it allows editing. Refresh does not mark the pixmaps stale; a caller that changed
    // what they show has to do so before.
    m_pView->UpdateGeometry();
    // The bounds come from the picture, so without one the stencils keep their positions.
    if (m_Image.valid()) List().ClampAll(m_Image.iWidth, m_Image.iHeight);
    m_pView->update();
    m_pOverview->UpdateGeometry();
    m_pOverview->update();
    UpdateControls();
}

// Carries the state to the widgets in one direction, and is run by every Refresh. The general
// rules are applied first and the limits of a running search afterwards, so the later block wins.
void CStencilPainter::UpdateControls()
{
    const bool editable = m_pView->CanEdit();
    const float opacity = editable && !IsRecalculating() ? 1.0f : 0.25f;
    for (GUI::COpacityGroupBox* group : {m_pParameterGroup, m_pStencilGroup, m_pSelectedGroup})
        if (group->SetOpacityValue(opacity)) group->update();
    for (GUI::COpacityPushButton* button :
         {m_pNewButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton, m_pDeleteAllButton})
        if (button->SetOpacityValue(opacity)) button->update();
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);

    CStencilList& list = List();
    const int count = int(list.getStencilCount());
    const int selected = list.SelectedIndex();
    // A full list takes no more stencils: at 199 of 200 the button is still enabled, at 200 it is
    // not.
    m_pNewButton->setEnabled(editable && count < CStencilList::MAX_STENCILS);
    m_pNewSizeSlider->SetEnabled(editable && m_bNewStencil);
    // Placing a new stencil and editing the selected one exclude each other. The flag also guards
    // the reads of the selected stencil, as NONE is no index to look up.
    const bool hasSelection = editable && !m_bNewStencil && selected != CStencilList::NONE;
    if (hasSelection)
        m_pSizeSlider->SetRelativeValue(float(StencilSliderOfRadius(list.getStencil(selected).fRadius)),
                                        true);
    m_pSizeSlider->SetEnabled(hasSelection);
    m_pDeleteButton->setEnabled(hasSelection);
    // Disabled once the stencil already carries the best-match flag. The && keeps getStencil from
    // being called without a selection.
    m_pBestMatchButton->setEnabled(hasSelection && !list.getStencil(selected).bFindBestMatch);

    m_pZoomSlider->SetRelativeValue(float(m_pView->View().SliderOfZoom()), true);
    // Writing the value with signals on could call OnVariationIntensityUpdated, whose Refresh
    // leads back here.
    m_pIntensitySlider->blockSignals(true);
    m_pIntensitySlider->setEnabled(m_bShowVariation);
    m_pIntensitySlider->setRelativeValue(m_fVariationIntensity);
    m_pIntensitySlider->blockSignals(false);
    m_pNewSizeSlider->SetRelativeValue(float(StencilSliderOfRadius(m_Template.fRadius)), true);

    // Twelve stencils give "( 12/200 )" after the translated name.
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                              QStringLiteral("( %1/%2 )").arg(count).arg(CStencilList::MAX_STENCILS));
    // These two depend on the count alone, so they work at a zoom where single stencils cannot be
    // edited.
    m_pRecalcAllButton->setEnabled(count > 0);
    m_pDeleteAllButton->setEnabled(count > 0);
    // Overrides the states set above and therefore has to follow them. The quality box is left
    // usable: a running search holds its own copy of the quality, so a change counts from the next
    // search on.
    if (IsRecalculating())
    {
        // Only the stop (the same button) is offered while the worker searches.
        m_pNewButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSizeSlider->SetEnabled(false);
        m_pDeleteButton->setEnabled(false);
        m_pBestMatchButton->setEnabled(false);
        m_pDeleteAllButton->setEnabled(false);
        m_pRecalcAllButton->setEnabled(true);
        if (m_pRecalcAllButton->SetOpacityValue(1.0f)) m_pRecalcAllButton->update();
    }
    m_pQualityCombo->SetCurrentIndex(m_iQuality, true);
    UpdateShortcutBlocking();
}

// Shortcuts are switched by blocking their signals. Zooming is released from the first call on,
// switching the stencils needs the mouse over the window, and editing also needs a view that
// allows it and no running search.
void CStencilPainter::UpdateShortcutBlocking()
{
    if (!m_bShortcutsCreated) return;
    for (QShortcut* s : {m_pZoomInShortcut, m_pZoomOutShortcut})
        if (s != nullptr) s->blockSignals(false);
    if (m_pEnableShortcut != nullptr) m_pEnableShortcut->blockSignals(!m_bMouseOver);
    const bool editing = m_bMouseOver && m_pView->CanEdit() && !IsRecalculating();
    for (QShortcut* s : m_EditShortcuts)
        s->blockSignals(!editing);
}

// ---- Slots ---------------------------------------------------------------------------------

void CStencilPainter::OnUpdate()
{
    Refresh();
}

// Called by the view. If the button's state changes, setChecked emits toggled and OnNewStencil
// does the rest, including the Refresh; if the state is the same, nothing more happens.
void CStencilPainter::OnSetNewStencil(bool bState)
{
    m_bNewStencil = bState;
    m_pNewButton->setChecked(bState);
}

void CStencilPainter::OnCreatePixmap()
{
    m_bPixmapsStale = true;
}

// The view owns the zoom. UpdateControls writes the slider back from it, so the slider shows the
// value the view really holds.
void CStencilPainter::OnZoomUpdated()
{
    m_pView->View().zoom = m_pView->View().ZoomOfSlider(m_pZoomSlider->GetRelativeValue());
    Refresh();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bShowVariation = bState;
    m_bPixmapsStale = true;
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pIntensitySlider->relativeValue();
    m_bPixmapsStale = true;
    Refresh();
}

// Switches what pixmap 0 shows; the list keeps its stencils, and switching back on brings them
// back.
void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsEnabled = bState;
    m_bPixmapsStale = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bPixmapsStale = true;
    Refresh();
}

// Start and stop share this slot, as they share the button. A stop merely raises the flag and
// returns, so the window stays responsive; the worker ends after its current stencil and
// OnRecalcFinished then drops the copy.
void CStencilPainter::OnRecalcAll()
{
    if (IsRecalculating())
    {
        m_bRecalcStop.store(true);
        return;
    }
    const int used = int(List().getStencilCount());
    if (used <= 0 || !m_Image.valid())
    {
        Refresh();
        return;
    }
    // Captured by value, since the step runs on another thread: it must not read members that the
    // GUI thread may change.
    const SStencilImage image = m_Image;
    const int quality = m_iQuality;
    // One step per stencil: with three in the list the worker takes slots 0, 1 and 2, and the
    // progress bar counts to 3.
    StartSearch(used,
                [image, quality](CStencilList& list, int slot)
                {
                    list.SearchSource(slot, image, quality);
                    list.ResearchAround(slot, image, quality);
                });
}

// Applies to the whole program, not to one window. With 0, every valid picture is searched on the
// worker.
void CStencilPainter::SetBackgroundSearchPixels(qint64 pixels)
{
    g_stencilBackgroundPixels = pixels;
}

// Ends in one of three ways. With a search already running the request is dropped and `done` is
// not called. For a small picture, or none, the search and `done` run before this returns.
// Otherwise the list is still unchanged on return, and `done` follows from OnRecalcFinished,
// provided the run is not stopped.
void CStencilPainter::RunSearch(const std::function<void(CStencilList&)>& search, std::function<void()> done)
{
    if (IsRecalculating()) return; // editing waits for the running search
    if (!m_Image.valid() || qint64(m_Image.iWidth) * m_Image.iHeight < g_stencilBackgroundPixels)
    {
        search(List());
        if (done) done();
        return;
    }
    m_searchDone = std::move(done);
    // The whole search is a single step, so the slot number is ignored. A stop cannot cut it short
    // once it has begun, but its result is still discarded.
    StartSearch(1, [search](CStencilList& list, int) { search(list); });
}

// Must not be called during a search, since it replaces the copy and the thread pointer; both
// callers test IsRecalculating first. The worker changes only the copy, so the window can go on
// drawing from the list.
void CStencilPainter::StartSearch(int steps, std::function<void(CStencilList&, int)> step)
{
    m_pRecalcList = std::make_unique<CStencilList>(List());
    m_bRecalcStop.store(false);
    m_iRecalcDone.store(0);
    m_pRecalcThread = QThread::create(
        [this, steps, step = std::move(step)]
        {
            // A band-task group of its own: the window's drawing stays on group 0.
            CBandTaskGroup group;
            CStencilList& list = *m_pRecalcList;
            const double start = MP_TimerStart();
            // The stop flag is looked at between steps. A step in progress runs to its end, which
            // is the longest a stop has to wait.
            for (int k = 0; k < steps && !m_bRecalcStop.load(); ++k)
            {
                if (g_stencilRecalcStepHook != nullptr)
                {
                    g_stencilRecalcStepHook(k);
                    // The hook may hold the worker for a while, so a stop raised meanwhile is
                    // honoured before the next search begins.
                    if (m_bRecalcStop.load()) break;
                }
                step(list, k);
                m_iRecalcDone.store(k + 1);
                // Widgets may be touched only on the GUI thread, so the bar is set by a queued
                // call. It reads the counter when it runs and so shows the latest number, even if
                // several calls have piled up.
                QMetaObject::invokeMethod(
                    this, [this] { m_pRecalcProgress->setValue(m_iRecalcDone.load()); },
                    Qt::QueuedConnection);
            }
            GUI::WriteLine(QStringLiteral("CStencilPainter search: %1 ms").arg(MP_TimerElapsedMs(start)));
        });
    // Connected before the start, so that the end of a very short run is not missed. The queued
    // connection brings the slot to the GUI thread.
    connect(m_pRecalcThread, &QThread::finished, this, &CStencilPainter::OnRecalcFinished,
            Qt::QueuedConnection);
    m_pRecalcProgress->setRange(0, steps);
    m_pRecalcProgress->setValue(0);
    m_pRecalcProgress->show();
    m_pRecalcAllButton->setIcon(GUI::ThemeIcon("ProgressStop"));
    m_pRecalcAllButton->setToolTip(WrapToolTip(tr("Neuberechnung anhalten")));
    m_pRecalcThread->start();
    // The thread pointer is set by now, so IsRecalculating is true and this Refresh closes the
    // editing controls.
    Refresh();
}

// Reached from the thread's finished signal or directly from StopRecalculation. After the direct
// way, the queued signal may still arrive; it then finds no thread and returns.
void CStencilPainter::OnRecalcFinished()
{
    if (m_pRecalcThread == nullptr) return;
    // The finished signal comes shortly before the thread has really ended, and a QThread must not
    // be deleted while it runs.
    m_pRecalcThread->wait();
    delete m_pRecalcThread;
    m_pRecalcThread = nullptr;
    // A stopped run leaves the list as it was; a whole one gives the same list as the
    // searches made one after the other on the list itself.
    const bool whole = !m_bRecalcStop.load() && m_pRecalcList;
    // Takes over the complete copy, so a change made to the list during the run would be lost. The
    // worker has been joined, so nothing else writes to the copy.
    if (whole) List() = *m_pRecalcList;
    m_pRecalcList.reset();
    m_bRecalcStop.store(false);
    // Moved to a local first, because `done` may start another search that stores its own
    // follow-up in the member. By then the thread pointer is null, so RunSearch accepts it. The
    // member is cleared explicitly, as a moved-from std::function has no defined content.
    const std::function<void()> done = std::move(m_searchDone);
    m_searchDone = nullptr;
    m_pRecalcProgress->hide();
    m_pRecalcAllButton->setIcon(GUI::ThemeIcon("StencilRecalcAll"));
    m_pRecalcAllButton->setToolTip(WrapToolTip(tr("tooltip Stencil Window Recalc All")));
    m_bPixmapsStale = true;
    if (whole && done) done();
    Refresh();
}

// Blocks until the worker's current step is over. The raised flag makes OnRecalcFinished discard
// the copy even if all steps were already done. Without a search it returns at once.
void CStencilPainter::StopRecalculation()
{
    if (m_pRecalcThread == nullptr) return;
    m_bRecalcStop.store(true);
    OnRecalcFinished();
}

// Unlike Reset, this empties the list and keeps the display flags and the template size.
void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                            tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                            true, false))
        return;
    List().Reset();
    m_bPixmapsStale = true;
    Refresh();
}

// Entering the mode drops the selection, which leaving it does not bring back.
void CStencilPainter::OnNewStencil(bool bState)
{
    if (bState) List().ClearSelection();
    m_bNewStencil = bState;
    Refresh();
}

// Changes the template alone. The template is not part of the pixmaps, so they stay valid.
void CStencilPainter::OnNewSizeUpdated()
{
    m_Template.fRadius = StencilRadiusOfSlider(m_pNewSizeSlider->GetRelativeValue());
    Refresh();
}

// Follows the slider directly on the list, without the worker and with the search argument false,
// so that dragging stays quick.
void CStencilPainter::OnSizeUpdated()
{
    List().ResizeSelected(StencilRadiusOfSlider(m_pSizeSlider->GetRelativeValue()), false, m_Image,
                          m_iQuality);
    m_bPixmapsStale = true;
    Refresh();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    // Read here and captured by value: the search may run on the worker, which must not ask a
    // widget.
    const float radius = StencilRadiusOfSlider(m_pSizeSlider->GetRelativeValue());
    const SStencilImage image = m_Image;
    const int quality = m_iQuality;
    RunSearch([radius, image, quality](CStencilList& list)
              { list.ResizeSelected(radius, true, image, quality); });
    // Serves the case where the search ran at once. If it went to the worker, the list has not
    // changed yet, and OnRecalcFinished marks and refreshes again when it has. The same holds for
    // the other slots that call RunSearch.
    m_bPixmapsStale = true;
    Refresh();
}

void CStencilPainter::OnBestMatch()
{
    const SStencilImage image = m_Image;
    const int quality = m_iQuality;
    RunSearch([image, quality](CStencilList& list) { list.SetBestMatchOfSelected(false, image, quality); });
    m_bPixmapsStale = true;
    Refresh();
}

// The view's counterpart to OnBestMatch: it passes true for the first argument, where the button
// passes false.
void CStencilPainter::OnToggleBestMatch()
{
    const SStencilImage image = m_Image;
    const int quality = m_iQuality;
    RunSearch([image, quality](CStencilList& list) { list.SetBestMatchOfSelected(true, image, quality); });
    m_bPixmapsStale = true;
    Refresh();
}

// The shortcut clicks the delete button, so it passes through the same question.
void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"),
                            tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, false))
        return;
    List().DeleteSelected();
    m_bPixmapsStale = true;
    Refresh();
}

void CStencilPainter::OnFinish()
{
    accept();
}

// 0 goes to the previous stencil and any other value to the next, starting from the current
// selection.
void CStencilPainter::OnSelectOther(int iMode)
{
    List().SelectOther(List().SelectedIndex(), iMode != 0);
    Refresh();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Valid entries are 0 to 11; -1 or 12 is ignored before moveStep is asked.
    if (iIdx < 0 || iIdx >= 12) return;
    const QPoint step = CShortcutRegistry::moveStep(iIdx);
    const SStencilImage image = m_Image;
    const int quality = m_iQuality;
    RunSearch([step, image, quality](CStencilList& list)
              { list.MoveSelected(step.x(), step.y(), image, quality); });
    m_bPixmapsStale = true;
    Refresh();
}

// Steps both sliders without asking which one applies. UpdateControls enables at most one of them:
// the new size in new-stencil mode, the other with a selection outside it.
void CStencilPainter::OnSizePlus()
{
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

// Stores the choice for later searches and starts none, so existing stencils keep their sources
// until they are searched again. The index can be -1 when a combo box has no current item; that
// leaves the quality as it was.
void CStencilPainter::OnQualitySelected(int iIdx)
{
    GUI::WriteLine(QStringLiteral("CStencilPainter::OnQualitySelected(): %1").arg(iIdx));
    if (iIdx >= 0 && iIdx < m_pQualityCombo->count()) m_iQuality = iIdx;
}

// ---- Events --------------------------------------------------------------------------------

void CStencilPainter::enterEvent(QEnterEvent* e)
{
    // Set before the Refresh, which releases the shortcuts that need the mouse over the window.
    m_bMouseOver = true;
    GUI::CDialog::enterEvent(e);
    Refresh();
}

void CStencilPainter::leaveEvent(QEvent* e)
{
    GUI::CDialog::leaveEvent(e);
    // Leaving into a child widget (or a question box over the window) keeps the flag.
    if (geometry().contains(QCursor::pos()) && underMouse()) return;
    m_bMouseOver = false;
    Refresh();
}

// Prepares each opening: display and new-stencil mode start afresh, while the list stays. Show has
// set the picture by now, so the geometry is brought up to date first and the initial zoom is
// taken from it.
void CStencilPainter::showEvent(QShowEvent* e)
{
    m_pView->ResetDisplay();
    m_bPixmapsStale = true;
    m_bNewStencil = false;
    GUI::SetChecked(m_pNewButton, false, true);
    m_pView->UpdateGeometry();
    m_pView->View().zoom = m_pView->View().InitialZoom();
    // Returning the slider to its default thus leads back to the zoom of the opening.
    m_pZoomSlider->SetRelativeDefaultValue(float(m_pView->View().SliderOfZoom()));
    Refresh();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(e);
}
