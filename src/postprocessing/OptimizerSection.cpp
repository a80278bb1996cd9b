// The optimizer assistant of the post-processing dock: five optimisation switches with
// their trend sliders, the opacity, the optimisation type with its variants browser and
// the reset of the learned trends. The section keeps state and asks for recomputation;
// the pipeline reads none of it.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// When this option is checked, the trend reset asks before it deletes anything.
const char* const kOptimizerSafetyOption = "automatics/m_pAutoSafeBoxCheckBox";
// Plain groove of a channel slider until setOptimizeAutomatic draws its band.
const char* const kChannelGroove = "stop:0 #5f5f5f, stop:1 #5f5f5f";

// Texts of one optimisation channel: button icon, label and tool tip, the slider's two end labels
// and its tool tip.
struct SOptimizeChannel
{
    GUI::IconName icon;
    const char* text;
    const char* toolTip;
    const char* low;
    const char* high;
    const char* sliderTip;
};
// QT_TRANSLATE_NOOP only marks the strings for translation; tr() translates them when the widgets
// are built. Entry c fills button and slider c.
const SOptimizeChannel kChannels[HDRPostProcessingDockWidget::eOptChannels] = {
    {"OptimizerEntrauschen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {"OptimizerTonwert", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {"OptimizerKlarheity", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {"OptimizerColor", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {"OptimizerScharf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")}};
// Entry order is the order of the type combo, so a type's combo index is its position here.
const char* const kOptimizeTypes[8] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),  QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key")};
} // namespace

void HDRPostProcessingDockWidget::SetupOptimizerTrends()
{
    // Zero trends put each slider on its automatic value the next time setOptimizeAutomatic runs.
    std::fill(std::begin(m_afOptimizeTrends), std::end(m_afOptimizeTrends), 0.0f);
}

// a is the automatic value and c the slider's value, both relative; the groove is dark apart from
// a band from one to the other, light when c lies above a and dimmer when below. Example: a 0.3, c
// 0.6 gives stops 0.299 dark, 0.3 and 0.6 light, 0.601 dark; equal values give a thin light line
// at a.
QString HDRPostProcessingDockWidget::optimizerGrooveGradient(float a, float c)
{
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    auto stop = [&stops](float at, const char* colour) { stops += QString::asprintf(", stop:%f #%s", at, colour); };
    if (c == a)
    {
        stop(a - 0.001f, "5f5f5f");
        stop(a, "bfbfbf");
        stop(c + 0.001f, "5f5f5f");
    }
    else if (c > a)
    {
        stop(a - 0.001f, "5f5f5f");
        stop(a, "bfbfbf");
        stop(c, "bfbfbf");
        stop(c + 0.001f, "5f5f5f");
    }
    else
    {
        stop(c - 0.001f, "5f5f5f");
        stop(c, "9f9f9f");
        stop(a, "9f9f9f");
        stop(a + 0.001f, "5f5f5f");
    }
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    m_pOptimizerGroupBox = addSectionGroup(tr("Optimierungs-Assistent"), tr("tooltip Optimierungs-Assistent"));
    // The cast relies on the group box from addSectionGroup having a vertical layout.
    auto* layout = static_cast<QVBoxLayout*>(m_pOptimizerGroupBox->layout());

    auto* typeRow = new QHBoxLayout();
    layout->addLayout(typeRow);
    m_pOptimizeTypBrowserButton = MakeDockButton(content(), "HDRBrowser",
                                                 tr("Tooltip OptimizerVarianten Browser Button"), false, false, 32, 26);
    // The browser button, type combo and opacity slider start hidden, and the reset button starts
    // disabled.
    m_pOptimizeTypBrowserButton->hide();
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    m_pOptimizeTypComboBox = new GUI::CComboBox(content(), false);
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    m_pOptimizeTypComboBox->setToolTip(DockToolTip(tr("Tooltip OptimizeType Combobox")));
    for (const char* type : kOptimizeTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    m_pOptimizeTypComboBox->hide();
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    typeRow->addWidget(m_pOptimizeTypBrowserButton);
    typeRow->addWidget(m_pOptimizeTypComboBox);

    auto* allRow = new QHBoxLayout();
    layout->addLayout(allRow);
    m_pOptimizeResetButton =
        MakeDockButton(content(), "ResetOptimizer", tr("Tooltip Optimizer Reset"), true, false, 18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    m_pOptimizeAllActiveButton =
        MakeDockButton(content(), GUI::IconName(), tr("tooltip Optimize Alle aktivieren"), true, true, 0, 20);
    m_pOptimizeAllActiveButton->setText(tr("Alle aktivieren"));
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    m_pOptimizeAllInActiveButton =
        MakeDockButton(content(), GUI::IconName(), tr("tooltip Optimize Alles abschalten"), true, true, 0, 20);
    m_pOptimizeAllInActiveButton->setText(tr("Alle abschalten"));
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    allRow->addWidget(m_pOptimizeResetButton);
    allRow->addWidget(m_pOptimizeAllActiveButton);
    allRow->addWidget(m_pOptimizeAllInActiveButton);

    m_pOptimizeOpacitySlider =
        MakeDockSlider(content(), tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                       100, "stop:0 #3f3f3f, stop:1 #bfbfbf", tr("tooltip OptimizerOpacity Slider"));
    // Opacity defaults to full, 1.0 relative.
    m_pOptimizeOpacitySlider->setRelativeDefaultValue(1.0f);
    m_pOptimizeOpacitySlider->resetToDefault();
    m_pOptimizeOpacitySlider->hide();
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    layout->addWidget(m_pOptimizeOpacitySlider);
    layout->addSpacing(10);

    // Each channel gets a button and a hidden slider defaulting to 0.5, both stored under the
    // channel index; the click and slider handlers find the channel by comparing the sender with
    // these arrays.
    for (int c = 0; c < eOptChannels; ++c)
    {
        const SOptimizeChannel& channel = kChannels[c];
        QPushButton* button = MakeDockButton(content(), channel.icon, tr(channel.toolTip), false, true, 0, 32);
        button->setText(tr(channel.text));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::optimizeChannelButtonClicked);
        auto* slider = new HDRSlider(content(), tr(channel.low), tr(channel.high));
        slider->setGrooveGradient(QString::fromLatin1(kChannelGroove));
        slider->setToolTip(DockToolTip(tr(channel.sliderTip)));
        slider->setRelativeDefaultValue(0.5f);
        slider->resetToDefault();
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::optimizeChannelSliderChanged);
        layout->addWidget(button);
        layout->addWidget(slider);
        m_apOptimizeButtons[c] = button;
        m_apOptimizeSliders[c] = slider;
    }
    m_pOptimizerGroupBox->hide();
}

void HDRPostProcessingDockWidget::setOptimizeAutomatic(int channel, float automatic)
{
    HDRSlider* slider = m_apOptimizeSliders[channel];
    if (slider == nullptr) return;
    // The automatic value is kept so later slider moves can be turned into trends.
    m_afOptimizerValues[channel] = automatic;
    // The slider shows automatic plus trend, clamped to 0..1. Example: automatic 0.4 with trend
    // 0.2 shows 0.6; with trend 0.8 it shows 1.0.
    slider->setRelativeValue(std::clamp(automatic + m_afOptimizeTrends[channel], 0.0f, 1.0f));
    slider->setRelativeDefaultValue(automatic);
    // Both ends are clamped to 0.01..0.99 so the stops 0.001 on either side stay within 0..1.
    slider->setGrooveGradient(optimizerGrooveGradient(std::clamp(automatic, 0.01f, 0.99f),
                                                      std::clamp(slider->relativeValue(), 0.01f, 0.99f)));
}

void HDRPostProcessingDockWidget::optimizeChannelButtonClicked()
{
    for (int c = 0; c < eOptChannels; ++c)
        if (sender() == m_apOptimizeButtons[c] && m_apOptimizeButtons[c]->isChecked()) m_afOptimizeTrends[c] = 0.0f;
    requestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeChannelSliderChanged()
{
    for (int c = 0; c < eOptChannels; ++c)
        if (sender() == m_apOptimizeSliders[c])
            m_afOptimizeTrends[c] = m_apOptimizeSliders[c]->relativeValue() - m_afOptimizerValues[c];
    requestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    requestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int /*index*/)
{
    std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    std::fflush(stdout);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    requestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    optimizeAllActiveButtonClicked();
}

void HDRPostProcessingDockWidget::resetOptimizerTrends()
{
    const QString folder = PostProcessingDockHost().userFolder();
    // An empty user folder path skips the file removal; the trends are zeroed either way.
    if (!folder.isEmpty()) QFile::remove(folder + QStringLiteral("optimizer.ini"));
    SetupOptimizerTrends();
    // Reapplying the stored automatic values moves each slider back onto them and redraws its
    // groove.
    for (int c = 0; c < eOptChannels; ++c)
        setOptimizeAutomatic(c, m_afOptimizerValues[c]);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // The question comes only with the safety option checked; a No leaves trends and file as they
    // are.
    if (host.isOptionChecked(QString::fromLatin1(kOptimizerSafetyOption)) &&
        !VariantBrowserHost().askYesNo(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?")))
        return;
    resetOptimizerTrends();
    // Recomputed only while the host shows post-processing.
    if (host.showsPostProcessing()) requestSectionRecompute();
}

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    IVariantBrowserHost& browserHost = VariantBrowserHost();
    QPushButton* gamma = m_apOptimizeButtons[eOptGamma];
    QPushButton* contrast = m_apOptimizeButtons[eOptContrast];
    // When either of the two buttons is unchecked the user is asked first, and a No ends the
    // browser before it starts.
    const bool ask = !gamma->isChecked() || !contrast->isChecked();
    if (ask && !browserHost.askYesNo(this, tr("Optimierungen einschalten?"),
                                     tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten "
                                        "sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie "
                                        "diese Optimierungen aktivieren?")))
        return;
    CVariantBrowserSession session(browserHost);
    session.forcePreviewMode();
    if (ask)
    {
        for (QPushButton* button : {gamma, contrast})
            if (!button->isChecked()) button->click();
        browserHost.stopPresetPreviews();
    }
    GUI::CComboBox* combo = m_pOptimizeTypComboBox;
    // Each rendered row sets the type combo through SetCurrentIndex with true and asks for a
    // recomputation, giving that row's thumbnail.
    const int target = session.run(comboVariantRows(combo,
                                                    [this, combo](int row)
                                                    {
                                                        combo->SetCurrentIndex(row, true);
                                                        requestRecalculation();
                                                    }));
    if (target == kBrowserCancelled) return;
    // The chosen type is set once more after browsing, as the last rendered row may be a different
    // one.
    combo->SetCurrentIndex(target, true);
    if (session.modeChanged())
        session.restoreMode();
    else
        requestRecalculation();
    session.restoreView();
    PostProcessingDockHost().updateCurrentPresetPreview();
}
