// The denoise panel of the post-processing dock: noise analysis with ISO equivalents,
// the automatic preset choice, the denoise colour space and the channel display.

#include "postprocessing/AutoDenoise.h"
#include "postprocessing/DockWidgets.h"
#include "postprocessing/GrainSection.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/NoiseIsoProfiles.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Widgets.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_Settings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Keys of check boxes in the options window, passed to the host by optionChecked.
const char* const kOptionAutoDenoise = "automatics/m_pAutoDenoiseCheckBox";
const char* const kOptionResetGrain = "automatics/m_pResetGrainEngineCheckBox";
const char* const kOptionAutoInfoBox = "automatics/m_pAutoInfoBoxCheckBox";
// Category indices passed to the host's filter buttons and preset names.
constexpr int kCategoryPercent = 2;
constexpr int kCategorySharpen = 3;

// One colour-space button: its icon, the translation key of its tooltip and the luminance weights
// it sends to the host.
struct SColorSpace
{
    GUI::IconName icon;
    const char* toolTip;
    // Passed in this order to setLuminanceWeights; each row of kColorSpaces adds up to 1.
    float weights[3];
};
// In the order of HDRPostProcessingDockWidget::EColorSpace.
const SColorSpace kColorSpaces[HDRPostProcessingDockWidget::eCSCount] = {
    {"DeNoiseRGB_Auto",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB Mittelwert"),
     {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}},
    {"DeNoiseRGB_Eye",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB Auge"),
     {0.3f, 0.5f, 0.2f}},
    {"DeNoiseRGB_weiss",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB weiss"),
     {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f}},
    {"DeNoiseRGB_rot",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB rot"),
     {0.7f, 0.15f, 0.15f}},
    {"DeNoiseRGB_orange",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB orange"),
     {0.5f, 0.35f, 0.15f}},
    {"DeNoiseRGB_gelb",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB gelb"),
     {0.45f, 0.45f, 0.1f}},
    {"DeNoiseRGB_grun",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB grun"),
     {0.15f, 0.7f, 0.15f}},
    {"DeNoiseRGB_cyan",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB cyan"),
     {0.1f, 0.45f, 0.45f}},
    {"DeNoiseRGB_blau",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB blau"),
     {0.15f, 0.15f, 0.7f}},
    {"DeNoiseRGB_violett",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseRGB violett"),
     {0.45f, 0.1f, 0.45f}},
};

struct SChannelButton
{
    GUI::IconName icon;
    const char* toolTip;
};
// In the order of the display modes.
const SChannelButton kChannelButtons[HDRPostProcessingDockWidget::CHANNEL_MODE_COUNT] = {
    {"DeNoiseRGB_01ShowRGB", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowRGB")},
    {"DeNoiseRGB_02ShowLum", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowLum")},
    {"DeNoiseRGB_03ShowCol", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowColormap")},
    {"DeNoiseRGB_04ShowRed", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowRed")},
    {"DeNoiseRGB_05ShowGreen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowGreen")},
    {"DeNoiseRGB_06ShowBlue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowBlue")},
    {"DeNoiseRGB_07ShowDifference",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip DeNoiseShowDifference")},
};

// The target level buttons, level 0 ... 4.
constexpr GUI::IconName kAutoLevelIcons[HDRPostProcessingDockWidget::AUTO_LEVEL_COUNT] = {
    "DenoiseAutoLevel0", "DenoiseAutoLevel1", "DenoiseAutoLevel2", "DenoiseAutoLevel3", "DenoiseAutoLevel4"};

bool optionChecked(const char* key)
{
    // Options are looked up on the host by their key, converted from Latin-1.
    return PostProcessingDockHost().isOptionChecked(QString::fromLatin1(key));
}

QString tt(const char* key)
{
    // Translates in the same context that QT_TRANSLATE_NOOP marks the keys with, so the marked
    // tooltips are found at run time.
    return HDRPostProcessingDockWidget::tr(key);
}

// A "+" toggle and the bold title of a sub-section.
QPushButton* addSectionHeader(QWidget* parent, QVBoxLayout* layout, const QString& title, const char* toolTip)
{
    auto* row = new QHBoxLayout();
    // The toggle has no icon; updatePlusText gives it its text.
    QPushButton* plus = MakeDockButton(parent, GUI::IconName(), tt(toolTip), true, true, 20, 20);
    auto* label = new QLabel(title, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    row->addWidget(plus);
    row->addWidget(label);
    row->addStretch();
    layout->addLayout(row);
    return plus;
}

void updatePlusText(QPushButton* plus)
{
    // A checked, open section shows -, a closed one +.
    plus->setText(plus->isChecked() ? QStringLiteral("-") : QStringLiteral("+"));
}
} // namespace

// Builds the four sections, each under a toggle whose checked state decides which of its widgets
// are visible. It then runs the resets and section updates to bring every widget in line with that
// state. All widgets must exist before those calls at the end, since they read buttons of other
// sections, such as the show button and the channel buttons.
void HDRPostProcessingDockWidget::InitializeDeNoiseArea()
{
    m_pDeNoiseGroupBox = new QGroupBox(tr("Rauschverhalten"), content());
    m_pDeNoiseGroupBox->setFixedWidth(kColumnWidth);
    m_pDeNoiseGroupBox->setToolTip(DockToolTip(tr("tooltip Rauschverhalten")));
    QWidget* box = m_pDeNoiseGroupBox;
    auto* layout = new QVBoxLayout(box);

    // Analyse.
    m_pDeNoiseAnalyticPlusButton = addSectionHeader(
        box, layout, tr("Analyse"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise Analytic PlusButton"));
    connect(m_pDeNoiseAnalyticPlusButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseAnalyticPlusButtonClicked);
    auto* row = new QHBoxLayout();
    QLabel* shotCaption =
        MakeDockLabel(box, tr("ISO-Wert der Aufnahme") + QStringLiteral(": "), 0, 0, QString());
    m_pShotIsoLabel = MakeDockLabel(box, QString(), 0, 0, QString());
    m_pShotIsoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(shotCaption);
    row->addWidget(m_pShotIsoLabel);
    layout->addLayout(row);
    QLabel* spacer = MakeDockLabel(box, QString(), 0, 10, QString());
    layout->addWidget(spacer);
    // Adds one row of caption, value and ISO icon; value and icon are stored through the
    // references, and the caption is returned.
    auto addNoiseRow = [&](const QString& caption, const char* toolTip, QLabel*& value, QLabel*& icon)
    {
        auto* noiseRow = new QHBoxLayout();
        QLabel* captionLabel = MakeDockLabel(box, caption, 120, 20, tt(toolTip));
        // The value takes what the caption leaves, so a long caption still fits the box.
        value = MakeDockLabel(box, QStringLiteral("---"), 0, 20, tt(toolTip));
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        icon = MakeDockLabel(box, QString(), 0, 0, tt(toolTip));
        icon->setFixedSize(20, 20);
        noiseRow->addWidget(captionLabel);
        noiseRow->addWidget(value);
        noiseRow->addWidget(icon);
        layout->addLayout(noiseRow);
        return captionLabel;
    };
    m_pDeNoiseBeforeCaption =
        addNoiseRow(tr("Quellbild-Rauschen:"),
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DenoiseBefore Label"),
                    m_pDeNoiseBeforeLabel, m_pDeNoiseBeforeIsoLabel);
    QLabel* afterCaption =
        addNoiseRow(tr("Ergebnisbild-Rauschen:"),
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DenoiseAfter Label"),
                    m_pDeNoiseAfterLabel, m_pDeNoiseAfterIsoLabel);
    layout->addSpacing(8);
    // Every widget the Analyse toggle hides; a widget added to this section must be listed here,
    // or it stays visible when the section is closed.
    m_vecAnalyticRows = {shotCaption,
                         m_pShotIsoLabel,
                         spacer,
                         m_pDeNoiseBeforeCaption,
                         m_pDeNoiseBeforeLabel,
                         m_pDeNoiseBeforeIsoLabel,
                         afterCaption,
                         m_pDeNoiseAfterLabel,
                         m_pDeNoiseAfterIsoLabel};

    // Automatik.
    m_pDeNoiseAutomaticPlusButton = addSectionHeader(
        box, layout, tr("Automatik"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise Automatic PlusButton"));
    // The Automatik section is set open here, unlike Analyse and Darstellung.
    m_pDeNoiseAutomaticPlusButton->setChecked(true);
    connect(m_pDeNoiseAutomaticPlusButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseAutomaticPlusButtonClicked);
    row = new QHBoxLayout();
    const char* const primeToolTips[2] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise Prime0 Button"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise Prime1 Button")};
    // Two exclusive strength buttons; deNoisePrimeFactor gives 1.75 while button 1 is checked and
    // 1.0 otherwise.
    for (int level = 0; level < 2; ++level)
    {
        QPushButton* button =
            MakeDockButton(box, GUI::IconName(), tt(primeToolTips[level]), true, true, 0, 24);
        button->setText(level == 0 ? tr("Denoise Prime 0") : tr("Denoise Prime 1"));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::deNoisePrimeButtonClicked);
        row->addWidget(button);
        m_apDeNoisePrimeButtons[level] = button;
    }
    // Button 0 starts checked, as resetDeNoisePrime leaves it.
    m_apDeNoisePrimeButtons[0]->setChecked(true);
    layout->addLayout(row);
    QLabel* spacer2 = MakeDockLabel(box, QString(), 0, 10, QString());
    layout->addWidget(spacer2);
    row = new QHBoxLayout();
    m_pDeNoiseShowButton =
        MakeDockButton(box, "NoiseShowAreas", tr("tooltip Messbereiche anzeigen"), true, true, 34, 34);
    m_pDeNoiseAutoButton = MakeDockButton(box, "NoisePresetSelect_Green",
                                          tr("tooltip optimales Preset auswählen"), true, true, 0, 34);
    m_pDeNoiseSharpenAutoButton = MakeDockButton(box, "NoisePresetSelectSharpen",
                                                 tr("tooltip schärfen Preset auswählen"), true, true, 0, 34);
    m_pDeNoiseOriginalButton =
        MakeDockButton(box, "NoiseCustomSelect", tr("tooltip Customize auswählen"), true, true, 34, 34);
    connect(m_pDeNoiseShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseShowButtonClicked);
    connect(m_pDeNoiseAutoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseAutoButtonClicked);
    connect(m_pDeNoiseSharpenAutoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked);
    connect(m_pDeNoiseOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked);
    for (QPushButton* button :
         {m_pDeNoiseShowButton, m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
    {
        button->setIconSize(QSize(24, 24)); // drawn pictures, sharp at any size
        row->addWidget(button);
    }
    layout->addLayout(row);
    // The level buttons and the colour-noise row are left out because
    // updateDeNoiseAutoLevelVisibility and showColorNoiseRow decide their visibility with further
    // conditions.
    m_vecAutomaticRows = {m_apDeNoisePrimeButtons[0], m_apDeNoisePrimeButtons[1], spacer2,
                          m_pDeNoiseShowButton,       m_pDeNoiseAutoButton,       m_pDeNoiseSharpenAutoButton,
                          m_pDeNoiseOriginalButton};
    row = new QHBoxLayout();
    const char* const levelToolTips[AUTO_LEVEL_COUNT] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel0"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel1"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel2"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel3"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip DeNoise AutoLevel4")};
    // Built from level 4 down to 0, so the row shows the highest level first while the array index
    // still equals the level.
    for (int level = AUTO_LEVEL_COUNT - 1; level >= 0; --level)
    {
        QPushButton* button =
            MakeDockButton(box, kAutoLevelIcons[level], tt(levelToolTips[level]), true, true, 0, 30);
        button->setIconSize(QSize(20, 20));
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked);
        row->addWidget(button);
        m_apDeNoiseAutoLevelButtons[level] = button;
    }
    // Level 2 starts checked, a target of 0.011, as resetDeNoiseAutoLevel sets it.
    m_apDeNoiseAutoLevelButtons[2]->setChecked(true);
    layout->addLayout(row);
    row = new QHBoxLayout();
    QLabel* colorCaption =
        MakeDockLabel(box, tr("Quellbild-Farbrauschen:"), 190, 22, tr("tooltip Quellbid-Farbrauschen"));
    m_pColorNoiseLabel =
        MakeDockLabel(box, QStringLiteral("---"), 34, 22, tr("tooltip Quellbid-Farbrauschen"));
    m_pColorNoiseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(colorCaption);
    row->addWidget(m_pColorNoiseLabel);
    layout->addLayout(row);
    layout->addSpacing(8);
    m_vecColorNoiseRow = {colorCaption, m_pColorNoiseLabel};
    // Hidden until the measurement areas are shown.
    SetWidgetsVisible(m_vecColorNoiseRow, false);

    // Entrauschungs-Farbraum.
    m_pDeNoiseRGBPlusButton = addSectionHeader(
        box, layout, tr("Entrauschungs-Farbraum"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise Colorspace PlusButton"));
    m_pDeNoiseRGBPlusButton->setChecked(true);
    connect(m_pDeNoiseRGBPlusButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseRGBPlusButtonClicked);
    row = new QHBoxLayout();
    row->setSpacing(2);
    // Index i follows EColorSpace, as kColorSpaces does; a gap sets the buttons from eCSWeiss on
    // apart from those before it.
    for (int i = 0; i < eCSCount; ++i)
    {
        QPushButton* button =
            MakeDockButton(box, kColorSpaces[i].icon, tt(kColorSpaces[i].toolTip), true, true, 16, 16);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::denoiseRGBButtonClicked);
        if (i == eCSWeiss) row->addSpacing(6);
        row->addWidget(button);
        m_apDeNoiseRGBButtons[i] = button;
    }
    layout->addLayout(row);
    layout->addSpacing(8);

    // Darstellung.
    m_pDeNoiseShowPlusButton = addSectionHeader(
        box, layout, tr("Darstellung"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Denoise ShowChannels PlusButton"));
    connect(m_pDeNoiseShowPlusButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::deNoiseShowPlusButtonClicked);
    row = new QHBoxLayout();
    for (int mode = 0; mode < CHANNEL_MODE_COUNT; ++mode)
    {
        QPushButton* button = MakeDockButton(box, kChannelButtons[mode].icon,
                                             tt(kChannelButtons[mode].toolTip), true, true, 24, 20);
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked);
        row->addWidget(button);
        // Gaps after modes 0, 2 and 5 group the buttons as 0 | 1 2 | 3 4 5 | 6.
        if (mode == 0 || mode == 2 || mode == 5) row->addSpacing(10);
        m_apDeNoiseChannelButtons[mode] = button;
    }
    m_apDeNoiseChannelButtons[0]->setChecked(true);
    layout->addLayout(row);
    m_pDeNoiseChannelDifferenceSlider = new HDRSlider(
        box, tr("Differenz-Kontrast"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 100,
        200, 1, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1.00 #efefef"), false);
    m_pDeNoiseChannelDifferenceSlider->setToolTip(DockToolTip(tr("tooltip DeNoiseChannelDifference Slider")));
    // A default of 0 followed by a reset puts the slider at its default; it shows only when the
    // difference view, mode 6, is chosen.
    m_pDeNoiseChannelDifferenceSlider->setRelativeDefaultValue(0.0f);
    m_pDeNoiseChannelDifferenceSlider->resetToDefault();
    m_pDeNoiseChannelDifferenceSlider->setVisible(false);
    connect(m_pDeNoiseChannelDifferenceSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged);
    layout->addWidget(m_pDeNoiseChannelDifferenceSlider);
    layout->addSpacing(8);

    contentLayout()->addWidget(m_pDeNoiseGroupBox);
    // Decides whether the first click on the auto button runs a search or only selects the preset
    // of the measured ISO step.
    takeAutoDenoiseOption();
    // Checks eCSAuge and sends its weights to the host.
    resetDeNoiseColorSpace();
    resetDeNoiseAnalysis();
    updateDeNoiseAnalyticSection();
    updateDeNoiseAutomaticSection();
    updateDeNoiseRGBSection();
    updateDeNoiseShowSection();
    setDenoiseButtonColors();
}

// ---- Sections -----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::updateDeNoiseAnalyticSection()
{
    updatePlusText(m_pDeNoiseAnalyticPlusButton);
    SetWidgetsVisible(m_vecAnalyticRows, m_pDeNoiseAnalyticPlusButton->isChecked());
}

void HDRPostProcessingDockWidget::updateDeNoiseAutomaticSection()
{
    updatePlusText(m_pDeNoiseAutomaticPlusButton);
    const bool open = m_pDeNoiseAutomaticPlusButton->isChecked();
    SetWidgetsVisible(m_vecAutomaticRows, open);
    updateDeNoiseAutoLevelVisibility();
    // The colour-noise row needs the section open and the measurement areas shown.
    showColorNoiseRow(open && m_pDeNoiseShowButton->isChecked());
}

void HDRPostProcessingDockWidget::updateDeNoiseRGBSection()
{
    updatePlusText(m_pDeNoiseRGBPlusButton);
    for (QPushButton* button : m_apDeNoiseRGBButtons)
        button->setVisible(m_pDeNoiseRGBPlusButton->isChecked());
}

void HDRPostProcessingDockWidget::updateDeNoiseShowSection()
{
    updatePlusText(m_pDeNoiseShowPlusButton);
    const bool open = m_pDeNoiseShowPlusButton->isChecked();
    for (QPushButton* button : m_apDeNoiseChannelButtons)
        button->setVisible(open);
    // The difference slider needs the section open and the difference view, mode 6, chosen.
    m_pDeNoiseChannelDifferenceSlider->setVisible(open && m_apDeNoiseChannelButtons[6]->isChecked());
}

void HDRPostProcessingDockWidget::updateDeNoiseAutoLevelVisibility()
{
    // The level buttons belong to the automatic search: they show only while its button is checked
    // and the Automatik section is open.
    const bool visible = m_pDeNoiseAutoButton->isChecked() && m_pDeNoiseAutomaticPlusButton->isChecked();
    for (QPushButton* button : m_apDeNoiseAutoLevelButtons)
        button->setVisible(visible);
}

void HDRPostProcessingDockWidget::updateDeNoiseAutoButtonsEnabled()
{
    // The automatic choices work only on the plain image: not while the measurement areas are
    // shown, and only in the full-colour view, mode 0.
    const bool enabled = !m_pDeNoiseShowButton->isChecked() && m_apDeNoiseChannelButtons[0]->isChecked();
    for (QPushButton* button : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
        button->setEnabled(enabled);
    for (QPushButton* button : m_apDeNoiseAutoLevelButtons)
        button->setEnabled(enabled);
}

void HDRPostProcessingDockWidget::deNoiseAnalyticPlusButtonClicked()
{
    updateDeNoiseAnalyticSection();
}

void HDRPostProcessingDockWidget::deNoiseAutomaticPlusButtonClicked()
{
    updateDeNoiseAutomaticSection();
}

void HDRPostProcessingDockWidget::deNoiseRGBPlusButtonClicked()
{
    updateDeNoiseRGBSection();
}

void HDRPostProcessingDockWidget::deNoiseShowPlusButtonClicked()
{
    updateDeNoiseShowSection();
}

// ---- Resets -------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::takeAutoDenoiseOption()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    // Pending means the next run of the auto button searches; without an options window it always
    // starts pending.
    m_bAutoDenoisePending = !host.hasOptionsWindow() || optionChecked(kOptionAutoDenoise);
}

void HDRPostProcessingDockWidget::resetDeNoiseAnalysis()
{
    // The image goes: a search waiting for a tile preview, or running, ends.
    ++m_uAutoDenoiseImage;
    // The measurement areas go off and the choice buttons are unchecked and enabled again, so the
    // next image starts with nothing chosen.
    m_pDeNoiseShowButton->setChecked(false);
    MP_UI_SetShowDeNoiseRectangles(0);
    for (QPushButton* button : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
    {
        button->setEnabled(true);
        button->setChecked(false);
    }
    for (QPushButton* button : m_apDeNoiseAutoLevelButtons)
        button->setEnabled(true);
    SetWidgetsVisible(m_vecColorNoiseRow, false);
    updateDeNoiseAutoLevelVisibility();
}

void HDRPostProcessingDockWidget::resetDeNoiseAutoLevel()
{
    // Exactly one level, 2, stays checked.
    for (int level = 0; level < AUTO_LEVEL_COUNT; ++level)
        m_apDeNoiseAutoLevelButtons[level]->setChecked(level == 2);
}

void HDRPostProcessingDockWidget::resetDeNoiseChannelMode()
{
    for (int mode = 0; mode < CHANNEL_MODE_COUNT; ++mode)
        m_apDeNoiseChannelButtons[mode]->setChecked(mode == 0);
    m_pDeNoiseChannelDifferenceSlider->setVisible(false);
}

void HDRPostProcessingDockWidget::resetDeNoiseColorSpace()
{
    for (int i = 0; i < eCSCount; ++i)
        m_apDeNoiseRGBButtons[i]->setChecked(i == eCSAuge);
    applyDeNoiseColorSpace();
}

void HDRPostProcessingDockWidget::resetDeNoisePrime()
{
    m_apDeNoisePrimeButtons[0]->setChecked(true);
    m_apDeNoisePrimeButtons[1]->setChecked(false);
}

void HDRPostProcessingDockWidget::applyDeNoiseColorSpace()
{
    // Visits every space and sends the weights of each checked one. With several checked, the one
    // latest in this order ends up set, and eCSAuge is last of all. With none checked, nothing is
    // sent.
    static constexpr EColorSpace kOrder[eCSCount] = {eCSMittelwert, eCSWeiss, eCSRot,  eCSOrange,  eCSGelb,
                                                     eCSGruen,      eCSCyan,  eCSBlau, eCSViolett, eCSAuge};
    for (EColorSpace space : kOrder)
    {
        if (!m_apDeNoiseRGBButtons[space]->isChecked()) continue;
        const float* w = kColorSpaces[space].weights;
        PostProcessingDockHost().setLuminanceWeights(w[0], w[1], w[2]);
    }
}

// ---- Queries the pipeline makes -----------------------------------------------------------

float HDRPostProcessingDockWidget::deNoisePrimeFactor() const
{
    return m_apDeNoisePrimeButtons[1]->isChecked() ? 1.75f : 1.0f;
}

bool HDRPostProcessingDockWidget::isDeNoiseColorSpaceAuto() const
{
    return m_apDeNoiseRGBButtons[eCSMittelwert]->isChecked();
}

int HDRPostProcessingDockWidget::deNoiseChannelMode() const
{
    // Scans down from the highest mode and returns the first checked one; it gives 0 when none of
    // modes 1 and up is checked, whatever button 0's state.
    for (int mode = CHANNEL_MODE_COUNT - 1; mode > 0; --mode)
        if (m_apDeNoiseChannelButtons[mode]->isChecked()) return mode;
    return 0;
}

float HDRPostProcessingDockWidget::differenceRelative() const
{
    return m_pDeNoiseChannelDifferenceSlider->relativeValue();
}

// ---- Choices ------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::deNoisePrimeButtonClicked()
{
    // sender() is null or not a button when the slot is called directly; then nothing happens.
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    // Recalculates only when chooseExclusive reports a change.
    if (chooseExclusive(clicked, m_apDeNoisePrimeButtons, 2)) requestRecalculation();
}

void HDRPostProcessingDockWidget::denoiseRGBButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    const bool changed = chooseExclusive(clicked, m_apDeNoiseRGBButtons, eCSCount);
    // The weights are sent even without a change; fusion and result are recomputed only after a
    // change.
    applyDeNoiseColorSpace();
    if (!changed) return;
    PostProcessingDockHost().recalcFusion(false);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::denoiseChannelModeButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    // Qt toggles a checkable button before clicked is emitted, so checked means a newly chosen
    // mode, and unchecked means the active button was clicked again.
    bool changed = clicked->isChecked();
    if (changed)
        chooseExclusive(clicked, m_apDeNoiseChannelButtons, CHANNEL_MODE_COUNT);
    else
    {
        // Clicking the active special view switches back to the full-colour view.
        chooseExclusive(m_apDeNoiseChannelButtons[0], m_apDeNoiseChannelButtons, CHANNEL_MODE_COUNT);
        // Clicking the active mode 0 only re-checks it, which is no change.
        changed = clicked != m_apDeNoiseChannelButtons[0];
    }
    m_pDeNoiseChannelDifferenceSlider->setVisible(m_pDeNoiseShowPlusButton->isChecked() &&
                                                  m_apDeNoiseChannelButtons[6]->isChecked());
    // The auto buttons depend on the full-colour view.
    updateDeNoiseAutoButtonsEnabled();
    if (changed) requestRecalculation();
}

void HDRPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged()
{
    requestRecalculation();
}

void HDRPostProcessingDockWidget::deNoiseShowButtonClicked()
{
    const bool on = m_pDeNoiseShowButton->isChecked();
    MP_UI_SetShowDeNoiseRectangles(on ? 1 : 0);
    if (on) updateDeNoiseAutoLevelVisibility();
    updateDeNoiseAutoButtonsEnabled();
    // Showing or hiding the areas also puts the display back to the full-colour view.
    resetDeNoiseChannelMode();
    // Showing the row runs a colour-noise measurement left by setColorNoiseMeasure, if there is
    // one.
    showColorNoiseRow(on);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::deNoiseOriginalButtonClicked()
{
    // The three choice buttons act as one exclusive group.
    m_pDeNoiseAutoButton->setChecked(false);
    m_pDeNoiseSharpenAutoButton->setChecked(false);
    m_pDeNoiseOriginalButton->setChecked(true);
    updateDeNoiseAutoLevelVisibility();
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // With the category's filter already active, its first visible tile is selected; otherwise
    // clicking the filter button switches to the category.
    if (host.isFilterButtonChecked(kCategoryPercent))
        host.selectFirstVisible();
    else
        host.clickFilterButton(kCategoryPercent);
    host.ensureSelectedVisible();
}

void HDRPostProcessingDockWidget::clickDeNoiseAutoButton()
{
    // click() toggles the checkable button and emits clicked, so the search is queued as for a
    // user click.
    m_pDeNoiseAutoButton->click();
}

// ---- Noise values and ISO equivalents -----------------------------------------------------

void HDRPostProcessingDockWidget::setSourceNoiseText(const QString& text)
{
    m_pDeNoiseBeforeLabel->setText(text);
}

void HDRPostProcessingDockWidget::setResultNoiseText(const QString& text)
{
    m_pDeNoiseAfterLabel->setText(text);
}

void HDRPostProcessingDockWidget::setColorNoiseText(const QString& text)
{
    m_pColorNoiseLabel->setText(text);
}

void HDRPostProcessingDockWidget::setColorNoiseMeasure(std::function<QString()> measure)
{
    // The measurement is kept until the row is shown; with the row already showing, it runs at
    // once.
    m_colorNoiseMeasure = std::move(measure);
    if (!m_pColorNoiseLabel->isHidden()) showColorNoiseRow(true);
}

void HDRPostProcessingDockWidget::showColorNoiseRow(bool on)
{
    if (on && m_colorNoiseMeasure)
    {
        // Moved out and cleared before the call, since a moved-from std::function is left
        // unspecified; each stored measurement runs at most once.
        const std::function<QString()> measure = std::move(m_colorNoiseMeasure);
        m_colorNoiseMeasure = nullptr;
        const QString text = measure();
        // An empty text keeps the value shown before.
        if (!text.isEmpty()) m_pColorNoiseLabel->setText(text);
    }
    SetWidgetsVisible(m_vecColorNoiseRow, on);
}

void HDRPostProcessingDockWidget::showResultNoise(float x)
{
    // Sets the value the automatic search reads through its resultNoise callback.
    m_fResultNoise = x;
    setResultNoiseText(FormatSourceNoise(x));
    showNoiseIsoIcon(false, x);
}

void HDRPostProcessingDockWidget::clearResultNoise()
{
    setResultNoiseText(QStringLiteral("---"));
    clearNoiseIsoIcon(false);
}

void HDRPostProcessingDockWidget::showNoiseIsoIcon(bool source, float noise)
{
    // The icon is drawn only outside batch mode, but the source's ISO step is kept in every mode,
    // since the search starts from it.
    const int row = NoiseIsoRow(noise);
    if (MP_UI_GetBatchMode() == 0)
    {
        QLabel* label = source ? m_pDeNoiseBeforeIsoLabel : m_pDeNoiseAfterIsoLabel;
        label->setPixmap(GUI::ThemeIcon(NoiseIsoIcon(row)).pixmap(64, 20));
    }
    // Stores the step, not the raw noise: the search and clampedIsoStep start from this value.
    if (source) m_fDeNoiseBeforeIso = float(NoiseIsoStep(row));
}

void HDRPostProcessingDockWidget::clearNoiseIsoIcon(bool source)
{
    if (MP_UI_GetBatchMode() != 0) return;
    QLabel* label = source ? m_pDeNoiseBeforeIsoLabel : m_pDeNoiseAfterIsoLabel;
    label->setPixmap(QPixmap());
}

void HDRPostProcessingDockWidget::setShotIsoText(int iso)
{
    QString text;
    // A negative ISO is shown as unknown, and 65535 as above 60000.
    if (iso < 0)
        text = tr("unbekannt");
    else if (iso == 65535)
        text = tr("ISO") + QStringLiteral(" ") + tr("> 60000");
    else
        text = tr("ISO") + QStringLiteral(" ") + QString::asprintf("%d", iso);
    m_pShotIsoLabel->setText(text + QStringLiteral("  "));
}

// ---- Automatic denoise --------------------------------------------------------------------

namespace
{
// The tile of an ISO step's preset in a category, -1 for none.
int isoPresetTile(const IPostProcessingDockHost& host, int category, int isoStep)
{
    // Titles are the category's preset name, a space and ISO with the step, as in "<name> ISO
    // 400".
    return host.findPresetByTitle(host.presetName(category) + QStringLiteral(" ") +
                                  QString::asprintf("ISO %d", isoStep));
}
} // namespace

// Selects a category's preset for an ISO step, scrolls it into view and switches the filter to its
// category. With skipHighlighted, a tile already highlighted is left alone, so selecting the
// current tile again does nothing.
void HDRPostProcessingDockWidget::selectIsoPreset(int category, int isoStep, bool skipHighlighted)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    const int tile = isoPresetTile(host, category, isoStep);
    if (tile < 0) return;
    if (skipHighlighted && host.isPresetHighlighted(tile)) return;
    host.selectPreset(tile);
    host.ensureSelectedVisible();
    host.clickFilterButton(category);
}

namespace
{
int clampedIsoStep(float iso)
{
    // Truncates and limits the step to 10 ... 5000000, so an unmeasured 0 still names the step-10
    // preset.
    return std::clamp(int(iso), 10, 5000000);
}
} // namespace

void HDRPostProcessingDockWidget::deNoiseAutoButtonClicked()
{
    // A tile preview computed further down this call stack holds back every selection
    // until it returns, so a search begun now would decide on results not computed yet:
    // it begins once the preview returned, unless the image was closed meanwhile.
    const unsigned image = m_uAutoDenoiseImage;
    // The QPointer turns null if the widget is deleted before the callback runs.
    QPointer<HDRPostProcessingDockWidget> self(this);
    PostProcessingDockHost().afterPresetPreviews(
        [self, image]
        {
            if (self != nullptr && self->m_uAutoDenoiseImage == image) self->runAutoDenoise();
        });
}

float HDRPostProcessingDockWidget::autoDenoiseTarget() const
{
    bool levels[AUTO_LEVEL_COUNT];
    for (int level = 0; level < AUTO_LEVEL_COUNT; ++level)
        levels[level] = m_apDeNoiseAutoLevelButtons[level]->isChecked();
    // The parameter takes exactly five flags, so an AUTO_LEVEL_COUNT other than 5 does not
    // compile.
    return AutoDenoiseTarget(levels);
}

void HDRPostProcessingDockWidget::runAutoDenoise()
{
    // A click let through by the running search's progress (or its error display) runs
    // after it; a level chosen meanwhile gets a search of its own.
    if (m_bAutoDenoiseRunning)
    {
        m_bAutoDenoiseAgain = true;
        return;
    }
    m_bAutoDenoiseRunning = true;
    const float target = autoDenoiseTarget();
    // The run may process events, so the flag stays set across it.
    runAutoDenoiseOnce();
    m_bAutoDenoiseRunning = false;
    if (m_bAutoDenoiseAgain)
    {
        m_bAutoDenoiseAgain = false;
        // The repeat searches again only when the target changed meanwhile; otherwise it runs with
        // pending as the finished run left it.
        if (autoDenoiseTarget() != target) m_bAutoDenoisePending = true;
        // The recursion lasts only as long as clicks keep arriving during runs.
        runAutoDenoise();
    }
}

void HDRPostProcessingDockWidget::runAutoDenoiseOnce()
{
    // The auto button is made the only checked choice button, whatever state the click left.
    m_pDeNoiseAutoButton->setChecked(true);
    m_pDeNoiseSharpenAutoButton->setChecked(false);
    m_pDeNoiseOriginalButton->setChecked(false);
    updateDeNoiseAutoLevelVisibility();
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    // Grain defaults are reset from the source noise only when the options window asks for it.
    if (host.hasOptionsWindow() && optionChecked(kOptionResetGrain)) SetDeNoiseAutoGrainValues(true);
    const float target = autoDenoiseTarget();
    const bool measured = m_fDeNoiseBeforeIso > 0.0f;
    // An image closed while the search runs (an event let through by a step's progress)
    // ends it: no further step is selected and nothing of it is kept.
    const unsigned image = m_uAutoDenoiseImage;
    auto open = [this, image] { return m_uAutoDenoiseImage == image; };
    // The probe-based search goes first. When it cannot start or fails, it returns false with its
    // state restored, and the full search below runs instead.
    if (m_bAutoDenoisePending && measured && searchOnCutOuts(target))
    {
        if (open()) m_bAutoDenoisePending = false;
    }
    else
    {
        // The start step's preset is selected first, so the search's first reading is its result;
        // the counter starts at 1 only when a search follows.
        MP_UI_SetDeNoiseAutoMode(m_bAutoDenoisePending ? 1 : 0);
        selectIsoPreset(kCategoryPercent, clampedIsoStep(m_fDeNoiseBeforeIso), false);
        if (m_bAutoDenoisePending)
        {
            m_vecAutoDenoiseSteps.clear();
            const int best = RunAutoDenoiseSearch(
                target, m_fDeNoiseBeforeIso, [this]() { return m_fResultNoise; },
                [this, open](int step)
                {
                    if (open()) selectIsoPreset(kCategoryPercent, step, true);
                },
                &m_vecAutoDenoiseSteps);
            // The closest row is applied only when a search ran (best not -1) and it is not the
            // last row; skipHighlighted spares reselecting the current tile.
            if (open() && best >= 0 && best < NOISE_ISO_STEP_COUNT - 1)
            {
                m_fDeNoiseBeforeIso = float(NoiseIsoStep(best));
                selectIsoPreset(kCategoryPercent, NoiseIsoStep(best), true);
            }
            // Without a measured image the search waits for the first measurement.
            if (measured && open()) m_bAutoDenoisePending = false;
        }
    }
    // The steps of the search were computed without being shown: the result it ended
    // with is shown now, before its message.
    PostProcessingDockHost().showPendingResult();
    // The message is shown only for an image still open, outside batch mode, and with the option
    // checked.
    if (open() && MP_UI_GetBatchMode() == 0 && optionChecked(kOptionAutoInfoBox)) showAutoDenoiseMessage();
}

bool HDRPostProcessingDockWidget::searchOnCutOuts(float target)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Returns false when the host cannot probe now; nothing has changed then.
    if (!host.beginPresetProbes()) return false;
    // Kept to put the result noise, its label and the start step back if a probe fails.
    const float savedNoise = m_fResultNoise;
    const QString savedText = m_pDeNoiseAfterLabel->text();
    const float savedIso = m_fDeNoiseBeforeIso;
    // The selections the search makes, as selectIsoPreset would make them: the tile it
    // highlights last (-1: still the one highlighted before) and that tile's step.
    int highlighted = -1;
    int highlightedStep = 0;
    bool computed = false;
    bool failed = false;
    // Mirrors selectIsoPreset with a probe in place of a selection; after the first failure, every
    // further call does nothing.
    auto select = [&](int isoStep, bool skipHighlighted)
    {
        if (failed) return;
        const int tile = isoPresetTile(host, kCategoryPercent, isoStep);
        if (tile < 0) return;
        // Before any probe the host's highlight stands for the current tile; after one, the
        // search's own record does.
        if (skipHighlighted && (highlighted >= 0 ? tile == highlighted : host.isPresetHighlighted(tile)))
            return;
        float noise = 0.0f;
        // A negative value is a failure; 0 means probed without computing, so noise is not used;
        // above 0, noise holds the result.
        const int probe = host.probePreset(tile, &noise);
        if (probe < 0)
        {
            failed = true;
            return;
        }
        highlighted = tile;
        highlightedStep = isoStep;
        if (probe == 0) return;
        computed = true;
        // The shown noise is capped at the source noise and, through showResultNoise, becomes what
        // the search's next resultNoise call reads.
        showResultNoise(std::min(noise, m_fSourceNoise));
    };

    MP_UI_SetDeNoiseAutoMode(1);
    // Probes the start step without skipping, so the search's first reading belongs to it.
    select(clampedIsoStep(m_fDeNoiseBeforeIso), false);
    std::vector<SAutoDenoiseStep> steps;
    // A failed start probe skips the search.
    const int best = failed ? -1
                            : RunAutoDenoiseSearch(
                                  target, m_fDeNoiseBeforeIso, [this]() { return m_fResultNoise; },
                                  [&](int step) { select(step, true); }, &steps);
    // Steps are kept only from a search that did not fail.
    if (!failed) m_vecAutoDenoiseSteps = steps;
    if (!failed && best >= 0 && best < NOISE_ISO_STEP_COUNT - 1)
    {
        m_fDeNoiseBeforeIso = float(NoiseIsoStep(best));
        select(NoiseIsoStep(best), true);
    }
    // Probing ends before the restore or the real selection below, in both outcomes.
    host.endPresetProbes();
    if (failed)
    {
        // Back to where the search started: it runs again, computing every step.
        m_fResultNoise = savedNoise;
        m_pDeNoiseAfterLabel->setText(savedText);
        m_fDeNoiseBeforeIso = savedIso;
        // The counter is reset here too, since a failed start probe never reached the search that
        // resets it.
        MP_UI_SetDeNoiseAutoMode(0);
        return false;
    }
    MP_UI_SetDeNoiseAutoMode(0);
    // The one full computation: the preset the search ended with, as a search that
    // computed every step leaves it. Selections that computed nothing had left the image
    // as it is.
    if (highlighted >= 0)
    {
        // The last tile is computed in full only if some probe computed; selectIsoPreset then
        // selects it for real without skipping.
        if (computed) host.forcePresetComputation(highlighted);
        selectIsoPreset(kCategoryPercent, highlightedStep, false);
    }
    return true;
}

QString HDRPostProcessingDockWidget::autoDenoiseMessageText() const
{
    const int factor = AutoDenoiseNoiseFactor(m_fSourceNoise, m_fResultNoise);
    // The text is rich text with a font tag setting the size, which is why the failure text below
    // is HTML-escaped.
    QString text =
        QStringLiteral("<font size=\"5\">") +
        tr("Ihr Bild ist jetzt fertig entrauscht.<br/><br/>Es enthält jetzt %1-mal weniger Bildrauschen.")
            .arg(factor, 0, 10) +
        QStringLiteral("</font>");
    // A step the result lacks is said here too, not only in the status line.
    if (!m_strRunFailure.isEmpty())
        text +=
            QStringLiteral("<br/><br/>") + tr("Nicht angewendet: %1").arg(m_strRunFailure.toHtmlEscaped());
    return text;
}

void HDRPostProcessingDockWidget::showAutoDenoiseMessage()
{
    HDRMessageBox box(this, QMessageBox::Information, tr("Entrauschen erfolgreich"), autoDenoiseMessageText(),
                      QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setModal(true);
    // exec() runs its own event loop: clicks during it reach runAutoDenoise while the running flag
    // is set and run afterwards.
    box.exec();
}

void HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked()
{
    // Picks the sharpen category's preset for the current start step at once, with no search.
    m_pDeNoiseAutoButton->setChecked(false);
    m_pDeNoiseSharpenAutoButton->setChecked(true);
    m_pDeNoiseOriginalButton->setChecked(false);
    updateDeNoiseAutoLevelVisibility();
    selectIsoPreset(kCategorySharpen, clampedIsoStep(m_fDeNoiseBeforeIso), false);
}

void HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == nullptr) return;
    // Counted after Qt toggled the clicked button. Clicking another level gives two checked and a
    // new search. Clicking the checked one unchecks it, giving 0 and no search unless the options
    // window has auto-denoise off.
    int checked = 0;
    for (QPushButton* button : m_apDeNoiseAutoLevelButtons)
        if (button->isChecked()) ++checked;
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    const bool rerun = checked > 1 || (host.hasOptionsWindow() && !optionChecked(kOptionAutoDenoise));
    chooseExclusive(clicked, m_apDeNoiseAutoLevelButtons, AUTO_LEVEL_COUNT);
    if (!rerun) return;
    // Pending makes the queued run search with the new target.
    m_bAutoDenoisePending = true;
    deNoiseAutoButtonClicked();
}

void HDRPostProcessingDockWidget::SetDeNoiseAutoGrainValues(bool updateControls)
{
    const float n = m_fSourceNoise;
    // Grain defaults follow the measured source noise; the fractal iteration default is a fixed
    // 0.5.
    m_pGrainAnalogIsoSlider->setRelativeDefaultValue(AnalogGrainIsoDefault(n));
    m_pGrainAnalogIsoSlider->resetToDefault();
    m_pGrainFraktalIsoSlider->setRelativeDefaultValue(FractalGrainIsoDefault(n));
    m_pGrainFraktalIsoSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->setRelativeDefaultValue(0.5f);
    m_pGrainFraktalIterationSlider->resetToDefault();
    if (updateControls) enableGrainEngineControls();
    // Logs the analog grain default to standard output, flushed at once.
    std::printf("SetDeNoiseAutoGrainValues - ISO: %g\n", double(m_pGrainAnalogIsoSlider->relativeValue()));
    std::fflush(stdout);
}
