// The structure assistant of the post-processing dock: eleven structure types, each with
// up to four image classes (a value slider, a groove colour and a class colour), a
// smoothing slider and a show switch. Every change goes to the presets' tiles.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/HDRSlider.h"
#include "gui/GUI_Hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// One image class of a structure type: the translatable label of its value slider, the end colour
// of that slider's groove as six hex digits (empty keeps the current groove), and a packed colour
// copied into m_auiStructureColors for the tiles.
struct SStructureClass
{
    const char* name;
    const char* groove;
    unsigned colour;
};
// A structure type: its button icon, its tool tip key and exactly four classes, one per value
// slider.
struct SStructureType
{
    GUI::IconName icon;
    const char* toolTip;
    SStructureClass classes[4];
};
// Indexed by type number 0..10, the same index as m_apStructureTypButtons. Entry 0 is the
// no-structure type; its classes have empty grooves, so switching to it leaves the slider grooves
// as they were.
const SStructureType kStructureTypes[11] = {
    {GUI::IconName(),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "", 0xFFFFFF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "", 0xFFFFFF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "", 0xFFFFFF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "", 0xFFFFFF}}},
    {"StrukturTyp_01_Wiese",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_02_Altstadt",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_03_Strand",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "dfbf7f", 0xDFBF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_04_Blume",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_05_Wald",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "df9f7f", 0xDF5F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_06_Wuste",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "dfaf7f", 0xDF8F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_07_Schneeberg",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "dfdfdf", 0xDFDFDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}}},
    {"StrukturTyp_08_Sharpness",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_09_Luminanz",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "dfdf7f", 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "bfbfbf", 0xBFBFBF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "7f7fdf", 0x1F1F7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}}},
    {"StrukturTyp_10_Saturation",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "df7f7f", 0xDF1F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "afaf5f", 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "afafaf", 0xAFAFAF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}}}};

// Groove gradient of the smoothing slider, passed to MakeDockSlider as it stands.
const char* const kSmoothGroove = "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                                  "stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, "
                                  "stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
} // namespace

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    // The group box comes with a vertical layout, which every row and slider below is added to.
    m_pStructureGroupBox = addSectionGroup(tr("Struktur-Assistent"), tr("tooltip Struktur-Assistent"));
    auto* layout = static_cast<QVBoxLayout*>(m_pStructureGroupBox->layout());

    for (int t = 0; t < 11; ++t)
    {
        const SStructureType& type = kStructureTypes[t];
        // Type 0 gets no icon and a narrower button, labelled with a dash and checked, so the
        // section starts with no structure type.
        QPushButton* button = t == 0 ? MakeDockButton(content(), GUI::IconName(), tr(type.toolTip), false, true, 20, 22)
                                     : MakeDockButton(content(), type.icon, tr(type.toolTip), false, true, 32, 22);
        if (t == 0)
        {
            button->setText(QStringLiteral("-"));
            button->setChecked(true);
        }
        // All type buttons and the show button share one slot, which tells them apart by sender().
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_apStructureTypButtons[t] = button;
    }
    m_pStructureShowButton =
        MakeDockButton(content(), "StructureShowDetection", tr("tooltip Struktur anzeigen"), false, true, 20, 22);
    // The show, zero and full buttons stay disabled until setStructureDetectionType picks a type
    // above 0.
    m_pStructureShowButton->setEnabled(false);
    connect(m_pStructureShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureTypToZeroButton =
        MakeDockButton(content(), "StrukturSetValue", tr("tooltip Struktur Typ Zero"), false, false, 20, 18);
    m_pStructureTypToZeroButton->setEnabled(false);
    connect(m_pStructureTypToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    m_pStructureTypToFullButton =
        MakeDockButton(content(), "StrukturSetValue", tr("tooltip Struktur Typ Full"), false, false, 20, 18);
    m_pStructureTypToFullButton->setEnabled(false);
    connect(m_pStructureTypToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    // Row one holds types 0 to 5 and the show button; row two the zero button, types 6 to 10 and
    // the full button.
    auto* firstRow = new QHBoxLayout();
    firstRow->setSpacing(5);
    for (int t = 0; t <= 5; ++t)
        firstRow->addWidget(m_apStructureTypButtons[t]);
    firstRow->addWidget(m_pStructureShowButton);
    auto* secondRow = new QHBoxLayout();
    secondRow->setSpacing(5);
    secondRow->addWidget(m_pStructureTypToZeroButton);
    for (int t = 6; t <= 10; ++t)
        secondRow->addWidget(m_apStructureTypButtons[t]);
    secondRow->addWidget(m_pStructureTypToFullButton);
    layout->addLayout(firstRow);
    layout->addLayout(secondRow);

    // Separators are hidden two-pixel lines around the value sliders, shown together with the
    // smoothing slider once a type above 0 is chosen.
    auto separator = [this]()
    {
        auto* line = new QWidget(content());
        line->setFixedHeight(2);
        line->setStyleSheet(GUI::ApplyStyleCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"), 0));
        line->hide();
        return line;
    };
    m_pStructureSeparatorTop = separator();
    layout->addWidget(m_pStructureSeparatorTop);
    // One value slider per class; setStructureDetectionType gives them labels, grooves and
    // visibility.
    for (HDRSlider*& slider : m_apStructureValueSliders)
    {
        slider = MakeDockSlider(content(), QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"),
                                QStringLiteral("%"), 100, "stop:0 #3f3f3f, stop:1 #bfbfbf",
                                tr("tooltip Struktur Slider"));
        slider->setDefaultValue(50);
        // Each value starts at full, while 50 is set as its default.
        slider->setRelativeValue(1.0f);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
        layout->addWidget(slider);
    }
    m_pStructureSeparatorBottom = separator();
    layout->addWidget(m_pStructureSeparatorBottom);
    m_pStructureSmoothSlider =
        MakeDockSlider(content(), tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"),
                       100, kSmoothGroove, tr("tooltip Struktur Glättung Slider"));
    // Smoothing starts at and defaults to a quarter.
    m_pStructureSmoothSlider->setRelativeDefaultValue(0.25f);
    m_pStructureSmoothSlider->setRelativeValue(0.25f);
    m_pStructureSmoothSlider->hide();
    connect(m_pStructureSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);
    layout->addWidget(m_pStructureSmoothSlider);
    m_pStructureGroupBox->hide();
}

int HDRPostProcessingDockWidget::structureDetectionType() const
{
    // While a click is handled the old and the new type button can both be checked; scanning from
    // 10 down returns the higher one. With none checked the type is 0.
    for (int t = 10; t >= 0; --t)
        if (m_apStructureTypButtons[t]->isChecked()) return t;
    return 0;
}

void HDRPostProcessingDockWidget::setStructureDetectionType(int type)
{
    // All type buttons are unchecked first, so a type outside 0..10 leaves none checked and
    // changes nothing else.
    for (QPushButton* button : m_apStructureTypButtons)
        button->setChecked(false);
    if (type < 0 || type > 10) return;
    const bool any = type > 0;
    // Leaving the structure types also switches the show button off.
    if (!any) m_pStructureShowButton->setChecked(false);
    for (QPushButton* button : {m_pStructureShowButton, m_pStructureTypToZeroButton, m_pStructureTypToFullButton})
        button->setEnabled(any);
    m_apStructureTypButtons[type]->setChecked(true);
    for (QWidget* w : {m_pStructureSeparatorTop, m_pStructureSeparatorBottom,
                       static_cast<QWidget*>(m_pStructureSmoothSlider)})
        w->setVisible(any);
    const SStructureType& entry = kStructureTypes[type];
    for (int i = 0; i < 4; ++i)
    {
        HDRSlider* slider = m_apStructureValueSliders[i];
        // Types 8 to 10 use only three classes, so their fourth slider stays hidden; type 0 hides
        // all four.
        slider->setVisible(any && !(i == 3 && type >= 8));
        slider->setText(tr(entry.classes[i].name));
        // An empty groove keeps the slider's current gradient; otherwise it runs from dark grey to
        // the class's groove colour.
        if (entry.classes[i].groove[0] != '\0')
            slider->setGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") +
                                      QString::fromLatin1(entry.classes[i].groove));
        // These colours are what handOnStructure sends with the values, so they follow the type
        // last set here.
        m_auiStructureColors[i] = entry.classes[i].colour;
    }
}

void HDRPostProcessingDockWidget::setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4)
{
    // The smoothing slider's signals are blocked while it is set; the four value sliders are set
    // with no blocker.
    const QSignalBlocker block(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->setRelativeValue(smooth);
    const float values[4] = {v1, v2, v3, v4};
    for (int i = 0; i < 4; ++i)
        m_apStructureValueSliders[i]->setRelativeValue(values[i]);
}

void HDRPostProcessingDockWidget::handOnStructure(int type)
{
    // Order matters for setTilesStructure: smoothing first, then the four class values in slider
    // order.
    const float values[5] = {m_pStructureSmoothSlider->relativeValue(), m_apStructureValueSliders[0]->relativeValue(),
                             m_apStructureValueSliders[1]->relativeValue(), m_apStructureValueSliders[2]->relativeValue(),
                             m_apStructureValueSliders[3]->relativeValue()};
    PostProcessingDockHost().setTilesStructure(type, values, m_pStructureShowButton->isChecked(), m_auiStructureColors);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    QObject* s = sender();
    // Before the loop below this is the highest checked type; firstScan keeps that value.
    int previous = structureDetectionType();
    const int firstScan = previous;
    // The checked button that is not the sender is the type being left: with type 2 checked and
    // type 7 clicked, buttons 2 and 7 are both checked, firstScan is 7 and previous becomes 2.
    for (int t = 0; t <= 10; ++t)
        if (m_apStructureTypButtons[t]->isChecked() && m_apStructureTypButtons[t] != s) previous = t;
    int current = firstScan;
    // A click on the show button only re-sends the current type with the new show state; the
    // slider values are not swapped.
    if (s != m_pStructureShowButton)
    {
        // m_afStructureValues keeps four relative values per type starting at type * 4: in the
        // example the sliders of type 2 go to entries 8..11 and type 7's are read back from
        // 28..31.
        for (int i = 0; i < 4; ++i)
            m_afStructureValues[previous * 4 + i] = m_apStructureValueSliders[i]->relativeValue();
        int chosen = 0;
        for (int t = 0; t <= 10; ++t)
            if (m_apStructureTypButtons[t] == s) chosen = t;
        for (int i = 0; i < 4; ++i)
            m_apStructureValueSliders[i]->setRelativeValue(m_afStructureValues[chosen * 4 + i]);
        // This unchecks every other type button, so only the chosen one stays checked, and brings
        // labels, grooves, colours and visibility in line with it.
        setStructureDetectionType(chosen);
        current = chosen;
    }
    handOnStructure(current);
    IPostProcessingDockHost& host = PostProcessingDockHost();
    const bool showing = m_pStructureShowButton->isChecked();
    // While the detection is not shown, preset previews are stopped before the recalculation and
    // the current preset's preview is refreshed after it; while it is shown neither is touched.
    if (!showing) host.stopPresetPreviews();
    requestRecalculation();
    if (!showing) host.updateCurrentPresetPreview();
}

void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = structureDetectionType();
    // Only the four class values are stored per type; the smoothing value, whose slider also lands
    // here, is shared by every type.
    for (int i = 0; i < 4; ++i)
        m_afStructureValues[type * 4 + i] = m_apStructureValueSliders[i]->relativeValue();
    handOnStructure(type);
    requestSectionRecompute();
}

void HDRPostProcessingDockWidget::setStructureValuesQuiet(float value)
{
    // Sets all four sliders, then sends the new values once and requests one recompute.
    for (HDRSlider* slider : m_apStructureValueSliders)
        slider->setRelativeValue(value);
    handOnStructure(structureDetectionType());
    requestSectionRecompute();
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    bool allZero = true;
    for (const HDRSlider* slider : m_apStructureValueSliders)
        allZero = allZero && slider->relativeValue() == 0.0f;
    // Exact comparison: only when every slider already sits at 0 is the click ignored, so no
    // needless recompute is requested.
    if (!allZero) setStructureValuesQuiet(0.0f);
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    bool allFull = true;
    for (const HDRSlider* slider : m_apStructureValueSliders)
        allFull = allFull && slider->relativeValue() >= 1.0f;
    // Any value at or above 1 counts as full.
    if (!allFull) setStructureValuesQuiet(1.0f);
}
