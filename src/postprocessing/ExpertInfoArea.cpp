// The expert information area of the post-processing dock: which special functions act
// on the image, with a one-click reset of the two grain generators.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Untranslated texts and icons of one info row: the symbol button, the label and the clear button.
// QT_TRANSLATE_NOOP only marks the strings for extraction in the dock's translation context; tr()
// translates them when the widgets are built.
struct SInfoRowText
{
    GUI::IconName symbolIcon;
    const char* symbolTip;
    const char* text;
    GUI::IconName clearIcon;
    const char* clearTip;
};

// The rows in the order of the section.
constexpr int kInfoRowCount = 7;
// Row order must match the three pointer arrays in InitializeExpertInfoArea and the cases of
// infoAreaRow. Only the optimizer row uses a different clear icon.
const SInfoRowText kInfoRows[kInfoRowCount] = {
    {"InfoArea_Farbfilter",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Clear Button")},
    {"InfoArea_Fotofilm",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_HSLBlend",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "X Color aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Clear Button")},
    {"InfoArea_Farbtonung",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtonung aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button")},
    {"InfoArea_Grain",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
};
// Indices of the two grain rows in kInfoRows. RecalcExpertInfoArea always hides every row below
// kAnalogRow, so the grain rows must stay last.
constexpr int kAnalogRow = 5;
constexpr int kFractalRow = 6;
} // namespace

// Builds a group of fixed width (minimum and maximum both kColumnWidth), one horizontal row per
// kInfoRows entry and then the "nothing active" label, and appends it to the dock's content
// layout. All rows start visible; RecalcExpertInfoArea decides what is shown. It must run before
// RecalcExpertInfoArea, which dereferences m_pInfoAreaNothingLabel.
void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    m_pInfoAreaGroupBox = new QGroupBox(tr("Informations-Assistent"), content());
    m_pInfoAreaGroupBox->setMinimumWidth(kColumnWidth);
    m_pInfoAreaGroupBox->setMaximumWidth(kColumnWidth);
    m_pInfoAreaGroupBox->setToolTip(DockToolTip(tr("tooltip Informations-Assistent")));
    auto* layout = new QVBoxLayout(m_pInfoAreaGroupBox);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    // Addresses of the member fields, so the loop can store each new widget in its named field;
    // index i must mean the same row as kInfoRows[i].
    QPushButton** symbols[kInfoRowCount] = {&m_pInfoAreaColorFilterButton, &m_pInfoAreaFilmTypeButton,
                                            &m_pInfoAreaOptimizerButton,   &m_pInfoAreaHSLBlendButton,
                                            &m_pInfoAreaColorToneButton,   &m_pInfoAreaGrainAnalogButton,
                                            &m_pInfoAreaGrainFraktalButton};
    QLabel** labels[kInfoRowCount] = {&m_pInfoAreaColorFilterLabel, &m_pInfoAreaFilmTypeLabel,
                                      &m_pInfoAreaOptimizerLabel,   &m_pInfoAreaHSLBlendLabel,
                                      &m_pInfoAreaColorToneLabel,   &m_pInfoAreaGrainAnalogLabel,
                                      &m_pInfoAreaGrainFraktalLabel};
    QPushButton** clears[kInfoRowCount] = {
        &m_pInfoAreaColorFilterClearButton, &m_pInfoAreaFilmTypeClearButton,
        &m_pInfoAreaOptimizerClearButton,   &m_pInfoAreaHSLBlendClearButton,
        &m_pInfoAreaColorToneClearButton,   &m_pInfoAreaGrainAnalogClearButton,
        &m_pInfoAreaGrainFraktalClearButton};
    for (int i = 0; i < kInfoRowCount; ++i)
    {
        const SInfoRowText& text = kInfoRows[i];
        auto* row = new QHBoxLayout();
        // Both buttons are flat, not checkable and fixed at 20 x 20.
        QPushButton* symbol =
            MakeDockButton(m_pInfoAreaGroupBox, text.symbolIcon, tr(text.symbolTip), true, false, 20, 20);
        auto* label = new QLabel(tr(text.text), m_pInfoAreaGroupBox);
        QPushButton* clear =
            MakeDockButton(m_pInfoAreaGroupBox, text.clearIcon, tr(text.clearTip), true, false, 20, 20);
        // Every symbol button, whatever its row, goes to the same slot. Every clear button goes to
        // infoAreaClearButtonClicked, which tells them apart by sender().
        connect(symbol, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::finishModeButtonClicked);
        connect(clear, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
        row->addWidget(symbol);
        row->addWidget(label);
        row->addWidget(clear);
        layout->addLayout(row);
        *symbols[i] = symbol;
        *labels[i] = label;
        *clears[i] = clear;
    }
    // Shown by RecalcExpertInfoArea only when neither grain row is.
    m_pInfoAreaNothingLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), m_pInfoAreaGroupBox);
    layout->addWidget(m_pInfoAreaNothingLabel);
    contentLayout()->addWidget(m_pInfoAreaGroupBox);
}

// Returns the three widgets of one row in the order of kInfoRows. An index outside 0..6 gives an
// empty list, which SetWidgetsVisible then leaves alone.
QList<QWidget*> HDRPostProcessingDockWidget::infoAreaRow(int row) const
{
    switch (row)
    {
    case 0:
        return {m_pInfoAreaColorFilterButton, m_pInfoAreaColorFilterLabel, m_pInfoAreaColorFilterClearButton};
    case 1:
        return {m_pInfoAreaFilmTypeButton, m_pInfoAreaFilmTypeLabel, m_pInfoAreaFilmTypeClearButton};
    case 2:
        return {m_pInfoAreaOptimizerButton, m_pInfoAreaOptimizerLabel, m_pInfoAreaOptimizerClearButton};
    case 3:
        return {m_pInfoAreaHSLBlendButton, m_pInfoAreaHSLBlendLabel, m_pInfoAreaHSLBlendClearButton};
    case 4:
        return {m_pInfoAreaColorToneButton, m_pInfoAreaColorToneLabel, m_pInfoAreaColorToneClearButton};
    case kAnalogRow:
        return {m_pInfoAreaGrainAnalogButton, m_pInfoAreaGrainAnalogLabel, m_pInfoAreaGrainAnalogClearButton};
    case kFractalRow:
        return {m_pInfoAreaGrainFraktalButton, m_pInfoAreaGrainFraktalLabel,
                m_pInfoAreaGrainFraktalClearButton};
    default:
        return {};
    }
}

// Rows 0 to 4 are always hidden. Each grain row follows whether its section's reset button is
// enabled, and a reset button that does not exist yet counts as inactive. Example: analog reset
// enabled and fractal reset disabled shows row 5, hides row 6 and hides the nothing label.
void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    for (int row = 0; row < kAnalogRow; ++row)
        SetWidgetsVisible(infoAreaRow(row), false);
    const bool analog = m_pGrainAnalogResetButton != nullptr && m_pGrainAnalogResetButton->isEnabled();
    const bool fractal = m_pGrainFraktalResetButton != nullptr && m_pGrainFraktalResetButton->isEnabled();
    SetWidgetsVisible(infoAreaRow(kAnalogRow), analog);
    SetWidgetsVisible(infoAreaRow(kFractalRow), fractal);
    m_pInfoAreaNothingLabel->setVisible(!analog && !fractal);
}

// Only the two grain clear buttons act: each clicks its section's reset button, so the section's
// own reset slot runs as for a user click. Any other clear button just recalculates. The
// recalculation afterwards reads the reset buttons' new enabled state.
void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    if (sender() == m_pInfoAreaGrainAnalogClearButton)
        m_pGrainAnalogResetButton->click();
    else if (sender() == m_pInfoAreaGrainFraktalClearButton)
        m_pGrainFraktalResetButton->click();
    RecalcExpertInfoArea();
}
