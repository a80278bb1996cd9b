// The composite-image and texture pages of the mask panel: the composite mask's picture
// with its placement and tone, and the texture mask's texture slot with its fifteen
// values. Both keep their values as relative positions in the selected mask's type record.
#include "tools/painter/SePaMaskControls.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Sliders.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

namespace
{
// Side length in pixels of the composite page's four square buttons.
constexpr int kPageButtonSize = 26;
// The gradient stop strings below are passed unchanged to SetGrooveGradient; kPlainGroove is used
// by sliders on both pages.
const char* const kPlainGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// The long grooves of the texture page.
const char* const kGrooveA =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 "
    "#3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, "
    "stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char* const kGrooveB =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 "
    "#7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, "
    "stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kGrooveC =
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 "
    "#8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 "
    "#4f4f4f, "
    "stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, "
    "stop:0.881 "
    "#bfbfbf, stop:1.0 #bfbfbf";

using TypeField = float SSePa_TypeParam::*;
using PageSlot = void (CSePa_MaskControls::*)();

// One row of a page table: the record field the slider edits, its texts marked for translation,
// its groove gradient, the slot connected to SigValueChanged, and the extra layout space in pixels
// after the slider, where 0 means none.
struct SPageSlider
{
    TypeField field;
    const char* title;
    const char* low;
    const char* high;
    const char* groove;
    const char* toolTip;
    PageSlot slot;
    int spacingAfter;
};

// The composite page from the top.
const SPageSlider kCompositeSliders[CSePa_MaskControls::kCompositeSliders] = {
    {&SSePa_TypeParam::fCOM_AspectRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), kPlainGroove,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"),
     &CSePa_MaskControls::COM_OnAspect, 0},
    {&SSePa_TypeParam::fCOM_ZoomRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), kPlainGroove,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"),
     &CSePa_MaskControls::COM_OnZoom, 0},
    {&SSePa_TypeParam::fCOM_ScrollHRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), kPlainGroove,
     QT_TRANSLATE_NOOP("CSePa_MaskControls",
                       "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     &CSePa_MaskControls::COM_OnScrollH, 0},
    {&SSePa_TypeParam::fCOM_ScrollVRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), kPlainGroove,
     QT_TRANSLATE_NOOP("CSePa_MaskControls",
                       "tooltip Selective Painter Window Composite Image Scroll Vertical"),
     &CSePa_MaskControls::COM_OnScrollV, 20},
    {&SSePa_TypeParam::fCOM_LuminanceRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"),
     "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
     &CSePa_MaskControls::COM_OnLuminance, 0},
    {&SSePa_TypeParam::fCOM_ContrastRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 "
     "#8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Contrast"),
     &CSePa_MaskControls::COM_OnContrast, 0},
    {&SSePa_TypeParam::fCOM_SaturationRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Saturation"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "grau"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "bunt"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Saturation"),
     &CSePa_MaskControls::COM_OnSaturation, 0},
};

// Title and tool tip are marked where the macro is used, so that the catalogue tools see them.
#define SEPA_TXT_SLIDER(field, title, groove, tip, slot, spacing)                                            \
    {                                                                                                        \
        &SSePa_TypeParam::field, title, QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"),                        \
            QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), groove, tip, &CSePa_MaskControls::slot, spacing    \
    }

// The texture page from the top.
const SPageSlider kTextureSliders[CSePa_MaskControls::kTextureSliders] = {
    SEPA_TXT_SLIDER(fTXT_ScaleRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), kPlainGroove,
                    QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"),
                    TXT_OnScale, 0),
    SEPA_TXT_SLIDER(
        fTXT_ScaleHRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"), kGrooveA,
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH"),
        TXT_OnScaleH, 0),
    SEPA_TXT_SLIDER(
        fTXT_ScaleVRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"), kGrooveA,
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV"),
        TXT_OnScaleV, 20),
    SEPA_TXT_SLIDER(
        fTXT_OffsetHRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"),
        "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH"),
        TXT_OnOffsetH, 0),
    SEPA_TXT_SLIDER(
        fTXT_OffsetVRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"),
        "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV"),
        TXT_OnOffsetV, 20),
    SEPA_TXT_SLIDER(
        fTXT_LuminanceRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
        "stop:0 #2f2f2f, stop:1 #dfdfdf",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"),
        TXT_OnLuminance, 0),
    SEPA_TXT_SLIDER(
        fTXT_ContrastRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"),
        "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast"),
        TXT_OnContrast, 0),
    SEPA_TXT_SLIDER(
        fTXT_GammaRRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"), "stop:0 #5fafaf, stop:1 #af5f5f",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR"),
        TXT_OnGammaR, 0),
    SEPA_TXT_SLIDER(
        fTXT_GammaGRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"), "stop:0 #af5faf, stop:1 #5faf5f",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG"),
        TXT_OnGammaG, 0),
    SEPA_TXT_SLIDER(
        fTXT_GammaBRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"), "stop:0 #afaf5f, stop:1 #5f5faf",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB"),
        TXT_OnGammaB, 0),
    SEPA_TXT_SLIDER(
        fTXT_ColorSourceRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), kGrooveB,
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"),
        TXT_OnColorSource, 20),
    SEPA_TXT_SLIDER(
        fTXT_SpecularityRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"),
        "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef",
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"),
        TXT_OnSpecularity, 0),
    SEPA_TXT_SLIDER(
        fTXT_ImageStructureRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), kGrooveC,
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
        TXT_OnImageStructure, 0),
    SEPA_TXT_SLIDER(fTXT_DistortHRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"),
                    kPlainGroove,
                    QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                      "tooltip Selective Painter Window Texture Distortion Horizontal"),
                    TXT_OnDistortH, 0),
    SEPA_TXT_SLIDER(fTXT_DistortVRel, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"),
                    kPlainGroove,
                    QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                      "tooltip Selective Painter Window Texture Distortion Vertical"),
                    TXT_OnDistortV, 0),
};
#undef SEPA_TXT_SLIDER

// The key of a type record value: its working range and default.
const SSePa_TypeKey* typeKeyOf(TypeField field)
{
    // Composite keys are searched before texture keys and the first matching member pointer wins.
    // A null result makes MakeTypeSlider leave the slider's default value unset.
    for (const SSePa_TypeKey& k : kSePa_CompositeKeys)
        if (k.field == field) return &k;
    for (const SSePa_TypeKey& k : kSePa_TextureKeys)
        if (k.field == field) return &k;
    return nullptr;
}

// A field's position in the table is also its index into m_comSliders or m_txtSliders. The slots
// find their slider this way, so the tables can be reordered as long as each field appears in them
// once.
int sliderOrderOf(const SPageSlider* table, int count, TypeField field)
{
    for (int i = 0; i < count; ++i)
        if (table[i].field == field) return i;
    return -1;
}

QSpacerItem* pageRowSpacer()
{
    // An expanding spacer placed at both ends of a button row, so the buttons stay centred.
    return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
}
} // namespace

// ---- Building ---------------------------------------------------------------------------------------

GUI::CSlider* CSePa_MaskControls::MakeTypeSlider(QBoxLayout* layout, TypeField field, const char* title,
                                                 const char* low, const char* high, const char* groove,
                                                 const char* toolTip, void (CSePa_MaskControls::*slot)())
{
    // The texts are translated here in the CSePa_MaskControls context, which matches the context
    // used by the QT_TRANSLATE_NOOP marks in the tables.
    auto* slider = new GUI::CSlider(m_pBox, tr(title), tr(low), tr(high));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetGrooveGradient(QLatin1String(groove));
    slider->setToolTip(DockToolTip(tr(toolTip)));
    // The slider's default is the key's stored default as a relative value, so resetting the
    // slider restores the record's default.
    if (const SSePa_TypeKey* key = typeKeyOf(field)) slider->SetRelativeDefaultValue(key->StoredDefault());
    layout->addWidget(slider);
    // Each slider is connected to its own slot, which writes back only the field that slider
    // edits.
    connect(slider, &GUI::CSlider::SigValueChanged, this, slot);
    return slider;
}

void CSePa_MaskControls::BuildCompositePage(QBoxLayout* layout)
{
    m_pComThumbnail = new CSePa_Thumbnail(true, m_pBox);
    m_pComThumbnail->SetThumbnailSize(QSize(202, 151));
    m_pComThumbnail->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Composite Image Selector")));
    layout->addWidget(m_pComThumbnail, 0, Qt::AlignHCenter);
    // Clicking the thumbnail opens a file choice through LoadImage.
    connect(m_pComThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    const auto button = [this](GUI::IconName icon, const QString& toolTip, bool checkable)
    {
        auto* b = new GUI::CPushButton(m_pBox, true);
        b->setFixedSize(kPageButtonSize, kPageButtonSize);
        b->setIcon(GUI::ThemeIcon(icon));
        b->setToolTip(DockToolTip(toolTip));
        b->setCheckable(checkable);
        return b;
    };
    // Tiling and auto aspect are checkable, and their checked state is copied into the record.
    // Mirror and flip are one-off actions on the image buffer.
    m_pComTiling = button("SP_Tiling", tr("tooltip Selective Painter Window Composite Image Tiling"), true);
    m_pComAutoAspect =
        button("SP_AspectLock", tr("tooltip Selective Painter Window Composite Image Auto Aspect"), true);
    m_pComMirror = button("SP_ComposingMirror",
                          tr("tooltip Selective Painter Window Composite Image Flip Horizontally"), false);
    m_pComFlip = button("SP_ComposingFlip",
                        tr("tooltip Selective Painter Window Composite Image Flip Vertically"), false);
    row->addSpacerItem(pageRowSpacer());
    row->addWidget(m_pComTiling, 0, Qt::AlignLeft);
    row->addWidget(m_pComAutoAspect, 0, Qt::AlignLeft);
    // The 13-pixel gap separates the two toggles from the two image actions.
    row->addSpacing(13);
    row->addWidget(m_pComMirror, 0, Qt::AlignLeft);
    row->addWidget(m_pComFlip, 0, Qt::AlignLeft);
    row->addSpacerItem(pageRowSpacer());
    connect(m_pComTiling, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pComAutoAspect, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pComMirror, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pComFlip, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);

    // The sliders are built in table order; the table's spacingAfter adds a gap after a slider.
    for (int i = 0; i < kCompositeSliders; ++i)
    {
        const SPageSlider& s = ::kCompositeSliders[i];
        m_comSliders[size_t(i)] =
            MakeTypeSlider(layout, s.field, s.title, s.low, s.high, s.groove, s.toolTip, s.slot);
        if (s.spacingAfter > 0) layout->addSpacing(s.spacingAfter);
    }
    // AddDefaultsButton stores the new button through the pointer it is given.
    AddDefaultsButton(layout, &m_pComDefaults);
}

void CSePa_MaskControls::BuildTexturePage(QBoxLayout* layout)
{
    m_pTxtThumbnail = new CSePa_Thumbnail(true, m_pBox);
    m_pTxtThumbnail->SetThumbnailSize(QSize(151, 151));
    m_pTxtThumbnail->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Texture Selector")));
    layout->addWidget(m_pTxtThumbnail, 0, Qt::AlignHCenter);
    connect(m_pTxtThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    for (int i = 0; i < kTextureSliders; ++i)
    {
        const SPageSlider& s = ::kTextureSliders[i];
        m_txtSliders[size_t(i)] =
            MakeTypeSlider(layout, s.field, s.title, s.low, s.high, s.groove, s.toolTip, s.slot);
        if (s.spacingAfter > 0) layout->addSpacing(s.spacingAfter);
    }
    AddDefaultsButton(layout, &m_pTxtDefaults);
}

// ---- Selection --------------------------------------------------------------------------------------

SSePa_TypeParam* CSePa_MaskControls::SelectedTypeParam(int type)
{
    // A record is returned only when the controls are ready, the selected mask has the requested
    // type, and the record's iDataId is type + 1. In any other case the result is null and callers
    // write nothing.
    if (!IsReady()) return nullptr;
    const CSePa_MaskDescription selection = Selection();
    if (selection.iType != type) return nullptr;
    SSePa_TypeParam& record = m_pData->Masks().GetParam(selection);
    return record.iDataId == 1 + type ? &record : nullptr;
}

TSePa_ImageBuffer* CSePa_MaskControls::SelectedCompositeImage()
{
    if (SelectedTypeParam(SEPA_TYPE_COMPOSITE) == nullptr) return nullptr;
    // The image buffer shares the selection's index and is handed out only while a composite mask
    // is selected.
    return &m_pData->Images().GetImage(Selection().Index());
}

void CSePa_MaskControls::SetTypeValue(TypeField field, const GUI::CSlider* slider)
{
    // The type comes from the page the stack currently shows, so the value is written only when
    // that page matches the selected mask's type.
    SSePa_TypeParam* record = SelectedTypeParam(m_pStack->TypeIndex());
    if (record == nullptr || slider == nullptr) return;
    // The slider's relative value is stored through the member pointer, and Recompute then runs
    // with its default flags.
    record->*field = slider->GetRelativeValue();
    Recompute();
}

// ---- Composite page ---------------------------------------------------------------------------------

#define SEPA_COMPOSITE_SLOT(name, field)                                                                     \
    void CSePa_MaskControls::name()                                                                          \
    {                                                                                                        \
        const int order = sliderOrderOf(::kCompositeSliders, kCompositeSliders, &SSePa_TypeParam::field);    \
        if (SelectedTypeParam(SEPA_TYPE_COMPOSITE) != nullptr)                                               \
            SetTypeValue(&SSePa_TypeParam::field, m_comSliders[size_t(order)]);                              \
    }
// Each generated slot finds its slider through the table, checks for a composite selection, and
// lets SetTypeValue check the stack's page again before writing.
SEPA_COMPOSITE_SLOT(COM_OnZoom, fCOM_ZoomRel)
SEPA_COMPOSITE_SLOT(COM_OnScrollH, fCOM_ScrollHRel)
SEPA_COMPOSITE_SLOT(COM_OnScrollV, fCOM_ScrollVRel)
SEPA_COMPOSITE_SLOT(COM_OnLuminance, fCOM_LuminanceRel)
SEPA_COMPOSITE_SLOT(COM_OnContrast, fCOM_ContrastRel)
SEPA_COMPOSITE_SLOT(COM_OnSaturation, fCOM_SaturationRel)
SEPA_COMPOSITE_SLOT(COM_OnAspect, fCOM_AspectRel)
#undef SEPA_COMPOSITE_SLOT

void CSePa_MaskControls::COM_OnTiling()
{
    SSePa_TypeParam* record = SelectedTypeParam(SEPA_TYPE_COMPOSITE);
    if (record == nullptr) return;
    // The button's checked state has already changed by the time clicked fires, so it is copied
    // into the record as is.
    record->bCOM_Tiling = m_pComTiling->isChecked();
    Recompute();
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    SSePa_TypeParam* record = SelectedTypeParam(SEPA_TYPE_COMPOSITE);
    if (record == nullptr) return;
    record->bCOM_AutoAspect = m_pComAutoAspect->isChecked();
    Recompute();
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // The heavier recompute, with eTypeChanged, runs only after a successful load.
    if (!LoadImage()) return;
    Recompute(eResult | eTypeChanged);
}

bool CSePa_MaskControls::LoadImage()
{
    SSePa_TypeParam* record = SelectedTypeParam(SEPA_TYPE_COMPOSITE);
    if (record == nullptr) return false;
    ISePa_PainterHost* host = m_pData->Host();
    // A null host leaves the path empty and returns below, so host is non-null when the load is
    // called.
    const QString path = host != nullptr ? host->imageFileToLoad() : QString();
    if (path.isEmpty()) return false;
    // The path is the user's choice even when the picture cannot be read.
    record->strCOM_ImagePath = path;
    TSePa_ImageBuffer& image = m_pData->Images().GetImage(Selection().Index());
    // The buffer must already hold samples. The picture is loaded into the buffer's existing width
    // and height, and its original size is written to the record.
    if (!image.HasSamples()) return false;
    // Applied to the buffer before the load overwrites its samples.
    image.HandleClearPolicy();
    const int result =
        host->loadImageIntoImage(path, image.GetWidth(), image.GetHeight(), image.Samples(),
                                 &record->iCOM_OriginalWidth, &record->iCOM_OriginalHeight, true);
    // The buffer is marked occupied only when the load returns 0.
    if (result == 0) image.m_pParam->bOccupied = true;
    QString line;
    // The result code only chooses the logged line: 0 logs the size and file, listed error codes
    // log their label, and any other code logs the unknown label.
    switch (result)
    {
    case 0:
        line = QStringLiteral("Size: %1 / %2   File: %3")
                   .arg(record->iCOM_OriginalWidth)
                   .arg(record->iCOM_OriginalHeight)
                   .arg(path);
        break;
    case -8:
        line = QStringLiteral("MP_NOPATH");
        break;
    case -7:
        line = QStringLiteral("MP_NORESOLUTION");
        break;
    case -2:
        line = QStringLiteral("MP_ZEROPOINTER");
        break;
    case -1:
        line = QStringLiteral("MP_OUTOFMEMORY");
        break;
    default:
        line = QStringLiteral("___UNKNOWN___");
        break;
    }
    std::printf("CSePa_MaskControls::LoadImage() -> %s\n", line.toUtf8().constData());
    // On failure the path stored above stays in the record, so the page still treats the mask as
    // having an image.
    return result == 0;
}

void CSePa_MaskControls::RemoveImage()
{
    TSePa_ImageBuffer* image = SelectedCompositeImage();
    // Nothing happens without a composite selection whose buffer holds samples. The record's path
    // is not touched and no recompute follows.
    if (image == nullptr || !image->HasSamples()) return;
    std::printf("CSePa_MaskControls::RemoveImage()\n");
    image->SetCheckerboard();
}

void CSePa_MaskControls::COM_OnImageFlipX()
{
    std::printf("CSePa_MaskControls::COM_OnImageFlipX()\n");
    TurnCompositeImage(true);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    std::printf("CSePa_MaskControls::COM_OnImageFlipY()\n");
    TurnCompositeImage(false);
}

void CSePa_MaskControls::TurnCompositeImage(bool mirror)
{
    if (SelectedTypeParam(SEPA_TYPE_COMPOSITE) == nullptr) return;
    // An exception from Mirror or Flip is shown to the user, and the recompute is skipped.
    try
    {
        if (mirror)
            m_pData->Images().Mirror(Selection().Index());
        else
            m_pData->Images().Flip(Selection().Index());
    }
    catch (const std::exception& e)
    {
        GUI::ShowSystemError(e);
        return;
    }
    Recompute(eResult | eTypeChanged);
}

void CSePa_MaskControls::UpdateImageParam()
{
    // The content is reset first, so every early return leaves an empty view and the page shows a
    // blank thumbnail.
    m_imageContent.Reset();
    if (!m_pData->Masks().IsCreated()) return;
    const SSePa_TypeParam* record = SelectedTypeParam(SEPA_TYPE_COMPOSITE);
    if (record == nullptr) return;
    std::printf("CSePa_MaskControls::UpdateImageParam()\n");
    if (record->strCOM_ImagePath.isEmpty()) return;
    TSePa_ImageBuffer& image = m_pData->Images().GetImage(Selection().Index());
    image.HandleClearPolicy();
    // The view gets null samples when the buffer has none, so the page then treats the view as
    // invalid.
    m_imageContent.view = Helper::SImageView(image.HasSamples() ? image.Samples() : nullptr,
                                             QSize(image.GetWidth(), image.GetHeight()));
    // Clearing the flag makes the next UpdateCompositePage push the new content to the thumbnail
    // exactly once.
    m_bImageContentShown = false;
}

void CSePa_MaskControls::UpdateCompositePage(bool mainActive)
{
    // A valid view is sent to the thumbnail only once per UpdateImageParam, while empty content is
    // sent on every call.
    if (m_imageContent.view.IsValid())
    {
        if (!m_bImageContentShown)
        {
            UpdateThumbnail(m_pComThumbnail, m_imageContent, false);
            m_bImageContentShown = true;
        }
    }
    else
        UpdateThumbnail(m_pComThumbnail, SSePa_ThumbnailContent(), false);

    const SSePa_TypeParam& record = m_pData->Masks().GetParam(Selection());
    for (int i = 0; i < kCompositeSliders; ++i)
        m_comSliders[size_t(i)]->SetRelativeValue(record.*(::kCompositeSliders[i].field), true);
    {
        // Signals from both buttons are blocked while their checked state is set from the record;
        // the blockers are released at the closing brace.
        const QSignalBlocker tiling(m_pComTiling), aspect(m_pComAutoAspect);
        m_pComTiling->setChecked(record.bCOM_Tiling);
        m_pComAutoAspect->setChecked(record.bCOM_AutoAspect);
    }

    // The sliders and the four buttons need both the main switch and a stored image path. The
    // thumbnail follows only the main switch, so that a first image can still be picked.
    const bool image = mainActive && !record.strCOM_ImagePath.isEmpty();
    m_pComThumbnail->setEnabled(mainActive);
    for (int i = 0; i < kCompositeSliders; ++i)
        m_comSliders[size_t(i)]->SetEnabled(image);
    const int aspect =
        sliderOrderOf(::kCompositeSliders, kCompositeSliders, &SSePa_TypeParam::fCOM_AspectRel);
    // The aspect slider is also disabled while auto aspect is on.
    m_comSliders[size_t(aspect)]->SetEnabled(image && !record.bCOM_AutoAspect);
    for (GUI::CPushButton* b : {m_pComTiling, m_pComAutoAspect, m_pComMirror, m_pComFlip})
        b->setEnabled(image);
    // Defaults is enabled only when the record differs from a default-constructed one.
    m_pComDefaults->setEnabled(image && record != SSePa_TypeParam());
}

// ---- Texture page -----------------------------------------------------------------------------------

#define SEPA_TEXTURE_SLOT(name, field)                                                                       \
    void CSePa_MaskControls::name()                                                                          \
    {                                                                                                        \
        const int order = sliderOrderOf(::kTextureSliders, kTextureSliders, &SSePa_TypeParam::field);        \
        m_pData->Masks().GetParam(Selection()).field = m_txtSliders[size_t(order)]->GetRelativeValue();      \
        Recompute();                                                                                         \
    }
// Unlike the composite slots, these write to the selection's record without checking its type,
// then Recompute with default flags.
SEPA_TEXTURE_SLOT(TXT_OnScale, fTXT_ScaleRel)
SEPA_TEXTURE_SLOT(TXT_OnScaleH, fTXT_ScaleHRel)
SEPA_TEXTURE_SLOT(TXT_OnScaleV, fTXT_ScaleVRel)
SEPA_TEXTURE_SLOT(TXT_OnOffsetH, fTXT_OffsetHRel)
SEPA_TEXTURE_SLOT(TXT_OnOffsetV, fTXT_OffsetVRel)
SEPA_TEXTURE_SLOT(TXT_OnSpecularity, fTXT_SpecularityRel)
SEPA_TEXTURE_SLOT(TXT_OnLuminance, fTXT_LuminanceRel)
SEPA_TEXTURE_SLOT(TXT_OnContrast, fTXT_ContrastRel)
SEPA_TEXTURE_SLOT(TXT_OnGammaR, fTXT_GammaRRel)
SEPA_TEXTURE_SLOT(TXT_OnGammaG, fTXT_GammaGRel)
SEPA_TEXTURE_SLOT(TXT_OnGammaB, fTXT_GammaBRel)
SEPA_TEXTURE_SLOT(TXT_OnImageStructure, fTXT_ImageStructureRel)
SEPA_TEXTURE_SLOT(TXT_OnDistortH, fTXT_DistortHRel)
SEPA_TEXTURE_SLOT(TXT_OnDistortV, fTXT_DistortVRel)
SEPA_TEXTURE_SLOT(TXT_OnColorSource, fTXT_ColorSourceRel)
#undef SEPA_TEXTURE_SLOT

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    // The slot currently stored in the record goes with the request, and may be negative when no
    // texture has been chosen.
    emit SigSelectTexture(m_pData->Masks().GetParam(Selection()).iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    std::printf("CSePa_MaskControls::TXT_OnSelect() -> Index: %d\n", iTextureIdx);
    // The new slot is stored, and the recompute runs with eTypeChanged because the texture itself
    // has changed.
    m_pData->Masks().GetParam(Selection()).iTXT_TextureIdx = iTextureIdx;
    Recompute(eResult | eTypeChanged);
}

void CSePa_MaskControls::UpdateTextureParam()
{
    // The content is reset first, so every early return leaves the thumbnail blank.
    m_textureContent.Reset();
    if (!m_pData->Masks().IsCreated()) return;
    const SSePa_TypeParam* record = SelectedTypeParam(SEPA_TYPE_TEXTURE);
    if (record == nullptr) return;
    std::printf("CSePa_MaskControls::UpdateTextureParam()\n");
    // A negative index means no texture, so the content keeps its empty slot.
    if (record->iTXT_TextureIdx < 0) return;
    m_textureContent.iTextureSlot = record->iTXT_TextureIdx;
    // The next UpdateTexturePage sends the new slot to the thumbnail once.
    m_bTextureContentShown = false;
}

void CSePa_MaskControls::UpdateTexturePage(bool mainActive)
{
    // An empty slot is sent to the thumbnail on every call, while a chosen slot is sent only once
    // per UpdateTextureParam.
    if (m_textureContent.iTextureSlot < 0)
        UpdateThumbnail(m_pTxtThumbnail, SSePa_ThumbnailContent(), true);
    else if (!m_bTextureContentShown)
    {
        UpdateThumbnail(m_pTxtThumbnail, m_textureContent, true);
        m_bTextureContentShown = true;
    }
    const SSePa_TypeParam& record = m_pData->Masks().GetParam(Selection());
    for (int i = 0; i < kTextureSliders; ++i)
        m_txtSliders[size_t(i)]->SetRelativeValue(record.*(::kTextureSliders[i].field), true);
    // The sliders need both the main switch and a chosen texture; the thumbnail follows only the
    // main switch, so that a texture can be picked first.
    const bool texture = mainActive && record.iTXT_TextureIdx >= 0;
    m_pTxtThumbnail->setEnabled(mainActive);
    for (GUI::CSlider* slider : m_txtSliders)
        slider->SetEnabled(texture);
    // Defaults is enabled only when the record differs from a default-constructed one.
    m_pTxtDefaults->setEnabled(texture && record != SSePa_TypeParam());
}
