/*
 * Builds the exposure dock: a weight-preset list, one panel per image slot of the exposure series,
 * and buttons that analyse the series or remove images the fusion hardly uses. setExposureSeries
 * binds each panel to the series image at the same index and empties the others. Each panel turns
 * its checkbox, thumbnail clicks, delete button and slider moves into signals that carry its
 * CExposure. Series-wide work such as fusion recalculation, clearing label marks, analysis and
 * removal goes through the replaceable IExposureDockHost. Panels read the global g_pExposureSeries
 * to refuse deactivating or deleting the last active image, and values loaded into panels are set
 * under signal blockers so they are not sent back as edits.
 */
#include "tools/HDRExposureDockWidget.h"

#include "display/DisplayHelpers.h"
#include "engine/MP_State.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRExposureLabel.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// Host used when none is set; SetExposureDockHost(nullptr) returns to it, so ExposureDockHost
// never yields null.
IExposureDockHost s_defaultExposureDockHost;
IExposureDockHost* s_pExposureDockHost = &s_defaultExposureDockHost;

// The weight presets, in the order of their index.
const char* const kWeightPresetKeys[HDRExposureDockWidget::kPresets] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

const char* const kTransparentStyle = "QWidget { background: transparent; }";

// The sliders carry an image's value as a relative value; they are set without a signal.
void setSliderQuietly(HDRSlider* slider, float relative)
{
    // Blocking the slider keeps the loaded value from reaching the panel's valueUpdated handlers
    // as if the user had moved it.
    const QSignalBlocker blocker(slider);
    slider->setRelativeValue(relative);
}

void printStep(double start, const char* step)
{
    // Prints the elapsed whole milliseconds before the step text, e.g. " 12 ms - HDRGroupBoxes".
    std::printf(" %d%s\n", int(MP_TimerElapsedMs(start)), step);
}
} // namespace

IExposureDockHost& ExposureDockHost()
{
    return *s_pExposureDockHost;
}

void SetExposureDockHost(IExposureDockHost* host)
{
    s_pExposureDockHost = host != nullptr ? host : &s_defaultExposureDockHost;
}

// ---- one panel -----------------------------------------------------------------------------

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    // The group box's title checkbox switches whether the image takes part in the fusion.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbnails = new QHBoxLayout();
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pWeightMapLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(WrapToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightMapLabel->setToolTip(WrapToolTip(tr("tooltip Gewichtungsbild")));
    for (HDRExposureLabel* label : {m_pColourLabel, m_pWeightMapLabel})
    {
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
        thumbnails->addWidget(label);
    }
    layout->addLayout(thumbnails);

    auto* marks = new QHBoxLayout();
    marks->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->setVisible(false);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(WrapToolTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(GUI::ThemeIcon("ExposureDelete"));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(WrapToolTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    marks->addWidget(m_pMasterLabel);
    marks->addWidget(m_pSyntheticCheckBox);
    marks->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(marks);

    // Global weight runs from 0 to 100 with 50 as default; setExposure loads the image's
    // m_fGlobalWeight as a relative value.
    m_pWeightSlider =
        new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100,
                      5, 5, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pWeightSlider->setDefaultValue(50);
    m_pWeightSlider->setValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    m_pWeightSlider->setToolTip(WrapToolTip(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    layout->addWidget(m_pWeightSlider);

    // Exposure value runs from -100 to 100 with 0 as default.
    m_pExposureValueSlider =
        new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100,
                      10, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), true);
    // Value step 1: the slider's value rounding only serves ranges that start at 0.
    m_pExposureValueSlider->setDefaultValue(0);
    m_pExposureValueSlider->setValue(0);
    m_pExposureValueSlider->setToolTip(WrapToolTip(tr("tooltip EV slider")));
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pExposureValueSlider);

    m_pSpacerWidget = new QWidget(this);
    m_pSpacerWidget->setFixedHeight(80);
    layout->addWidget(m_pSpacerWidget);

    // A new panel is an empty, uncheckable, disabled slot until setExposure binds an image.
    m_pSyntheticCheckBox->setVisible(false);
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::enableControls(bool enabled)
{
    m_pDeleteButton->setEnabled(enabled);
    for (HDRSlider* slider : {m_pWeightSlider, m_pExposureValueSlider})
    {
        // Enabling under a blocker keeps a state change of the slider from emitting its signals.
        const QSignalBlocker blocker(slider);
        slider->setEnabled(enabled);
    }
}

void HDRExposureGroupBox::setExposure(CExposure* exposure, bool refreshOnly)
{
    // A refresh only redraws both thumbnails at the labels' current sizes and keeps every other
    // state; a null exposure does nothing here.
    if (refreshOnly)
    {
        if (exposure == nullptr) return;
        m_pColourLabel->setPixmap(
            exposure->GetPreviewPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightMapLabel->setPixmap(
            exposure->GetMapPixmap(m_pWeightMapLabel->width(), m_pWeightMapLabel->height()));
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pColourLabel->setVisible(true);
    m_pWeightMapLabel->setVisible(true);
    if (exposure != nullptr)
    {
        setVisible(true);
        // Made checkable before the check state is loaded from m_bActive; the blocker keeps that
        // load from emitting.
        setCheckable(true);
        {
            const QSignalBlocker blocker(this);
            setChecked(exposure->m_bActive);
        }
        setEnabled(true);
        setTitle(exposure->GetFileName());
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        // The image's active state decides whether deletion, thumbnails and sliders are enabled.
        const bool active = isChecked();
        m_pDeleteButton->setEnabled(active);
        m_pColourLabel->setEnabled(active);
        m_pColourLabel->setPixmap(
            exposure->GetPreviewPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightMapLabel->setEnabled(active);
        m_pWeightMapLabel->setPixmap(
            exposure->GetMapPixmap(m_pWeightMapLabel->width(), m_pWeightMapLabel->height()));
        enableControls(active);
        m_pDeleteButton->setEnabled(active);
        setSliderQuietly(m_pWeightSlider, exposure->m_fGlobalWeight);
        setSliderQuietly(m_pExposureValueSlider, exposure->m_fExposureValue);
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pSyntheticCheckBox->setVisible(false);
        // The master image gets no delete button, so it cannot be removed from its panel.
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
    }
    else
    {
        // An unused slot is hidden, unchecked and disabled, with empty thumbnails and title.
        setVisible(false);
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightMapLabel->clear();
        m_pMasterLabel->setVisible(false);
        m_pSyntheticCheckBox->setVisible(true);
        m_pDeleteButton->setVisible(false);
    }
    m_pWeightSlider->setVisible(true);
    m_pExposureValueSlider->setVisible(true);
    m_pSpacerWidget->setVisible(false);
    // Stored last; handlers that test m_pExposure for null do nothing for an empty slot.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::setLabelHighlights(bool colour, bool weightMap)
{
    m_pColourLabel->setHighlighted(colour);
    m_pWeightMapLabel->setHighlighted(weightMap);
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The last image that takes part in the fusion stays in it.
    if (!checked && g_pExposureSeries != nullptr && g_pExposureSeries->CountActiveExposures() == 1)
    {
        // Re-checked silently, so the last active image stays checked and no activateExposure is
        // emitted.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    // Controls follow the new state, so a deactivated image's sliders and delete button are
    // disabled.
    emit activateExposure(m_pExposure, checked);
    enableControls(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    // Refused only when this image is the one image that takes part in the fusion.
    const bool onlyActive = m_pExposure != nullptr && m_pExposure->m_bActive &&
                            g_pExposureSeries != nullptr && g_pExposureSeries->CountActiveExposures() <= 1;
    // Label marks are cleared through the host before the owner receives deleteExposure.
    if (!onlyActive)
    {
        ExposureDockHost().clearExposureLabelMarks();
        emit deleteExposure(m_pExposure);
        return;
    }
    // With one active image left and this one active, a modal notice is shown instead of deleting.
    HDRMessageBox box(
        this, QMessageBox::Information, tr("Löschen nicht möglich"),
        tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."), QString(),
        tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

void HDRExposureGroupBox::labelClicked()
{
    if (m_pExposure == nullptr) return;
    // The sender tells which of the two thumbnails was clicked.
    auto* label = qobject_cast<HDRExposureLabel*>(sender());
    if (label == m_pColourLabel)
    {
        ExposureDockHost().clearExposureLabelMarks();
        // The display state is the inverse of the clicked label's highlight as it stands after the
        // host has cleared the marks.
        m_bDisplayState = !m_pColourLabel->m_bHighlighted;
        emit displayExposureColour(m_pExposure);
    }
    else if (label == m_pWeightMapLabel)
    {
        ExposureDockHost().clearExposureLabelMarks();
        m_bDisplayState = !m_pWeightMapLabel->m_bHighlighted;
        emit displayExposureWeightmap(m_pExposure);
    }
}

void HDRExposureGroupBox::swapWith(int offset)
{
    CExposureSeries* series = g_pExposureSeries;
    if (series == nullptr) return;
    int index = -1;
    // Panels sit inside the dock's content, so the parents are walked up to the dock to find this
    // panel's index.
    for (QWidget* w = parentWidget(); w != nullptr && index < 0; w = w->parentWidget())
        if (auto* d = qobject_cast<HDRExposureDockWidget*>(w)) index = d->indexOfGroupBox(this);
    const int other = index + offset;
    // Out-of-range swaps are ignored: the first panel moving up gives other -1, the last image
    // moving down gives other equal to the count.
    if (index < 0 || other < 0 || other >= series->GetExposureCount()) return;
    // The series order changes and the fusion is recalculated; the panels are not rebound here.
    series->SwapExposures(index, other);
    ExposureDockHost().recalcFusion(true);
}

void HDRExposureGroupBox::upButtonClicked()
{
    swapWith(-1);
}

void HDRExposureGroupBox::downButtonClicked()
{
    swapWith(1);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure != nullptr) emit globalWeightChanged(m_pExposure, m_pWeightSlider->relativeValue());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Only a signal from the exposure value slider is forwarded.
    if (m_pExposure != nullptr && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->relativeValue());
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // Styles are applied on the first show only, then the panel is resized to fit them.
    if (!m_bStyled)
    {
        m_pMasterLabel->setStyleSheet(
            GUI::ApplyStyleCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;"), 0));
        m_pSpacerWidget->setStyleSheet(QLatin1String(kTransparentStyle));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

// ---- the dock --------------------------------------------------------------------------------

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), IProject(true)
{
    // Registering the pointer type lets CExposure* be carried by queued signal connections.
    qRegisterMetaType<CExposure*>("CExposure*");
    // The content widget takes the fixed size of its layout's size hint.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    double start = MP_TimerStart();
    m_pWeightPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), m_pContent);
    m_pWeightPresetGroupBox->setToolTip(WrapToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(m_pWeightPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pWeightPresetComboBox = new GUI::CComboBox(m_pWeightPresetGroupBox, false);
    for (const char* key : kWeightPresetKeys)
        m_pWeightPresetComboBox->addItem(tr(key));
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    presetLayout->addWidget(m_pWeightPresetComboBox);
    // The start preset is set before the signal is connected, so building the dock does not
    // recompute any weights.
    m_pWeightPresetComboBox->SetCurrentIndex(kStartPreset, true);
    connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDRExposureDockWidget::comboBoxIndexChanged);
    m_pContentLayout->addWidget(m_pWeightPresetGroupBox);
    // The preset list is created but kept hidden.
    m_pWeightPresetGroupBox->setVisible(false);
    printStep(start, " ms - HDRWeightPresets");

    start = MP_TimerStart();
    // All kPanels panels are created up front and reused for whichever series is loaded.
    for (HDRExposureGroupBox*& panel : m_pExposureGroupBoxes)
    {
        panel = new HDRExposureGroupBox(m_pContent);
        panel->setToolTip(WrapToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
        // Clicking either thumbnail of any panel first clears the highlights in all panels.
        connect(panel, &HDRExposureGroupBox::displayExposureColour, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(panel, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        m_pContentLayout->addWidget(panel);
    }
    printStep(start, " ms - HDRGroupBoxes");

    // The series tools: analyse the images and remove those the fusion hardly uses.
    start = MP_TimerStart();
    auto* tools = new QHBoxLayout();
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    m_pAnalyseButton = new QPushButton(m_pContent);
    m_pAnalyseButton->setObjectName(QStringLiteral("analyseExposureSeriesButton"));
    m_pAnalyseButton->setIcon(GUI::ThemeIcon("ExposureSeriesAnalyse"));
    m_pAnalyseButton->setFixedSize(26, 26);
    m_pAnalyseButton->setToolTip(WrapToolTip(tr("tooltip Belichtungsreihe analysieren")));
    connect(m_pAnalyseButton, &QPushButton::clicked, this, &HDRExposureDockWidget::analyseExposureSeries);
    m_pRemoveUnusedButton = new QPushButton(m_pContent);
    m_pRemoveUnusedButton->setObjectName(QStringLiteral("removeUnusedExposuresButton"));
    m_pRemoveUnusedButton->setIcon(GUI::ThemeIcon("ExposureRemoveUnused"));
    m_pRemoveUnusedButton->setFixedSize(26, 26);
    m_pRemoveUnusedButton->setToolTip(WrapToolTip(tr("tooltip Ungenutzte Bilder entfernen")));
    connect(m_pRemoveUnusedButton, &QPushButton::clicked, this, &HDRExposureDockWidget::removeUnused);
    tools->addWidget(m_pAnalyseButton);
    tools->addWidget(m_pRemoveUnusedButton);
    tools->addStretch(1);
    m_pContentLayout->addLayout(tools);

    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QLatin1String(kTransparentStyle));
    m_pContentLayout->addWidget(spacer);
    printStep(start, " ms - spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_TimerStart();
    // Panels are deleted in reverse order and their entries set to null.
    for (int i = kPanels - 1; i >= 0; --i)
    {
        delete m_pExposureGroupBoxes[i];
        m_pExposureGroupBoxes[i] = nullptr;
    }
    std::printf("~HDRExposureDockWidget: %d ms\n", int(MP_TimerElapsedMs(start)));
}

void HDRExposureDockWidget::infoText(QString& text)
{
    text = tr("HDRExposureDockWidget nivorel");
}

void HDRExposureDockWidget::setExposureSeries(CExposureSeries* series, bool refreshOnly)
{
    // A null series counts as an empty one.
    const int count = series != nullptr ? series->GetExposureCount() : 0;
    if (refreshOnly)
    {
        // Only panels that have an image are refreshed; images beyond kPanels have no panel.
        for (int i = 0; i < std::min(kPanels, count); ++i)
            m_pExposureGroupBoxes[i]->setExposure(series->GetExposure(i), true);
        return;
    }
    // An empty series clears every panel and resets the title to the plain series name.
    if (count == 0)
    {
        for (HDRExposureGroupBox* panel : m_pExposureGroupBoxes)
            panel->setExposure(nullptr, false);
        m_strTitle = tr("Belichtungsreihe");
        setWindowTitle(m_strTitle);
        return;
    }
    // Panel 0's height is read before rebinding and used for all used panels.
    const int h = m_pExposureGroupBoxes[0]->height();
    m_iUsedGroupBoxes = 0;
    for (int i = 0; i < kPanels; ++i)
    {
        if (i < count)
        {
            m_pExposureGroupBoxes[i]->setExposure(series->GetExposure(i), false);
            ++m_iUsedGroupBoxes;
        }
        else
            m_pExposureGroupBoxes[i]->setExposure(nullptr, false);
    }
    // The %n form picks singular or plural from the image count.
    m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count);
    setWindowTitle(m_strTitle);
    // With a panel height of 300 and 3 images, the content is (300+20)*3 = 960 px high.
    m_pContent->setFixedHeight((h + 20) * m_iUsedGroupBoxes);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    // One panel more than there are images is reset, e.g. 3 images reset panels 0 to 3; without a
    // series all panels are reset.
    const int panels =
        g_pExposureSeries == nullptr ? kPanels : std::min(kPanels, g_pExposureSeries->GetExposureCount() + 1);
    for (int i = 0; i < panels; ++i)
        m_pExposureGroupBoxes[i]->setLabelHighlights(false, false);
}

void HDRExposureDockWidget::resetDisplayStates(CExposureSeries* series)
{
    // Only panels bound to images are reset, never more than kPanels.
    const int count = series != nullptr ? std::min(kPanels, series->GetExposureCount()) : 0;
    for (int i = 0; i < count; ++i)
        m_pExposureGroupBoxes[i]->m_bDisplayState = false;
}

void HDRExposureDockWidget::scrollToTop()
{
    m_pScrollArea->verticalScrollBar()->setValue(0);
}

int HDRExposureDockWidget::indexOfGroupBox(const HDRExposureGroupBox* panel) const
{
    // Linear search; -1 when the panel does not belong to this dock.
    for (int i = 0; i < kPanels; ++i)
        if (m_pExposureGroupBoxes[i] == panel) return i;
    return -1;
}

int HDRExposureDockWidget::weightPreset() const
{
    // The current list position is the preset number, 0 being custom.
    return m_pWeightPresetComboBox->currentIndex();
}

void HDRExposureDockWidget::ResetPresetToIndex(int idx)
{
    m_pWeightPresetComboBox->SetCurrentIndex(idx, true);
}

void HDRExposureDockWidget::GetAnalyseExposureValues(float* sharpness, float* shadow, float* light)
{
    // Fixed analysis values; any output pointer may be null and is then skipped.
    if (sharpness != nullptr) *sharpness = 0.25f;
    if (shadow != nullptr) *shadow = 0.02f;
    if (light != nullptr) *light = 0.9f;
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pExposureSeries;
    // Without images there is nothing to weight.
    if (series == nullptr || series->GetExposureCount() == 0) return;
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->GetExposure(0);
    HDRExposureGroupBox* panel = m_pExposureGroupBoxes[0];
    // Panel 0's slider shows the first image's recomputed weight without signals.
    setSliderQuietly(panel->m_pWeightSlider, first->m_fGlobalWeight);
    // The marker keeps the main window from switching the list to the custom preset.
    first->m_fGlobalWeight = -1.0f;
    // Called directly, this emits globalWeightChanged for the first image with the slider's value.
    panel->sliderWeightValueChanged();
    // All panels are rebound so every slider shows its image's recomputed weight.
    setExposureSeries(series, false);
}

void HDRExposureDockWidget::invertOrder()
{
    CExposureSeries* series = g_pExposureSeries;
    if (series == nullptr) return;
    // Swaps i with count-1-i for the first half: 5 images swap (0,4) and (1,3), and image 2 stays
    // in place.
    for (int i = 0; i < series->GetExposureCount() / 2; ++i)
    {
        const int j = series->GetExposureCount() - 1 - i;
        if (i != j) series->SwapExposures(i, j);
    }
    ExposureDockHost().recalcFusion(true);
}

void HDRExposureDockWidget::removeUnused()
{
    ExposureDockHost().removeUnusedExposures();
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    CExposureSeries* series = g_pExposureSeries;
    if (series == nullptr) return;
    // Every image is made active again before the fusion is recalculated.
    for (int i = 0; i < series->GetExposureCount(); ++i)
        series->GetExposure(i)->m_bActive = true;
    ExposureDockHost().recalcFusion(true);
}

void HDRExposureDockWidget::analyseExposureSeries()
{
    // The analysis run is counted through the host before the host runs it.
    ExposureDockHost().count("m_iAnalyseExposureSeries");
    ExposureDockHost().calcExposureSeriesAnalysis();
}

void HDRExposureDockWidget::SaveProject(QSettings* settings, const QString& /*dataFolder*/)
{
    // The preset is stored as its list position under ExposureDock/Preset.
    settings->setValue(QStringLiteral("ExposureDock/Preset"), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings* settings, const QString& /*dataFolder*/)
{
    bool ok = false;
    // A missing key reads as 0, the custom preset.
    int index = settings->value(QStringLiteral("ExposureDock/Preset"), 0).toInt(&ok);
    // A value from a file outside the list's range counts as the custom preset.
    if (!ok || index < 0 || index >= kPresets) index = 0;
    m_pWeightPresetComboBox->SetCurrentIndex(index, true);
}
