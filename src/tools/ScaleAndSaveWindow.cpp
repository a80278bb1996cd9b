/*
 * Lets the user pick the pixel size of the saved crop result through a preset combo box or three
 * spin boxes for percent, width and height. Every edit goes to a ScalePresets function that
 * changes the SCropData given to the constructor directly. UpdateControls then writes the new
 * values back into the widgets with their signals blocked, and FocusToSave moves the focus to the
 * save button. SetSourceSize rebuilds the preset list only when the source size really changed.
 * Save only accepts and back only rejects the dialog; the caller acts on the result and reads the
 * chosen size from the same SCropData.
 */
#include "tools/ScaleAndSaveWindow.h"

#include "tools/CropWindowHost.h"
#include "tools/ScalePresets.h"

#include "display/DisplayHelpers.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// Applied to both headlines, the preset headline and the user-values headline.
const char* const kHeadlineStyle = "font-size: 12px; font-weight: bold";
// The #STYLE_BORDERCOLOR code is passed through GUI::ApplyStyleCodes in showEvent before it
// reaches the separator.
const char* const kSeparatorStyle = "background-color: #STYLE_BORDERCOLOR;";

// The bottom buttons' texts belong to the section frame's context first.
QString FrameText(const char* source)
{
    // QCoreApplication::translate returns its source unchanged when it finds no entry, so the
    // frame's translation, or else the raw key, becomes the lookup key in the window's own
    // context, where a second entry can still replace it.
    const QString frame = QCoreApplication::translate("GUI::CGlobalSectionFrame", source);
    return QCoreApplication::translate("CScaleAndSaveWindow", frame.toUtf8().constData());
}
} // namespace

CScaleAndSaveWindow::CNestedBottomControls::CNestedBottomControls(QWidget* parent)
    : GUI::CGlobalSectionFrame(parent)
{
    // The save button sits on the left and the back button on the right of one row, with the frame
    // no larger than its maximum size.
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shared button factory: each button is 152 x 34, both its text and tooltip go through
    // FrameText, and autoDefault is off so the focus that FocusToSave gives to save does not also
    // make it the dialog's default button.
    const auto makeButton = [this](const char* text, const char* tip)
    {
        auto* button = new QPushButton(FrameText(text), this);
        button->setFixedSize(152, 34);
        button->setAutoDefault(false);
        button->setToolTip(WrapToolTip(FrameText(tip)));
        return button;
    };
    // QT_TRANSLATE_NOOP only marks the texts for extraction in the frame context; FrameText
    // translates them when the button is made.
    m_pSaveButton =
        makeButton(QT_TRANSLATE_NOOP("GUI::CGlobalSectionFrame", "Speichern"),
                   QT_TRANSLATE_NOOP("GUI::CGlobalSectionFrame", "tooltip Crop Window Scale Speichern"));
    m_pBackButton =
        makeButton(QT_TRANSLATE_NOOP("GUI::CGlobalSectionFrame", "Zurück"),
                   QT_TRANSLATE_NOOP("GUI::CGlobalSectionFrame", "tooltip Crop Window Scale Abbrechen"));
    CropWindowHost().setGreenButtonStyleSheet(m_pSaveButton);
    CropWindowHost().setRedButtonStyleSheet(m_pBackButton);
    layout->addWidget(m_pSaveButton, 0, Qt::AlignLeft);
    layout->addWidget(m_pBackButton, 0, Qt::AlignRight);
}

// Clears any hover state left from when the frame was last shown, so neither button appears
// hovered when the dialog opens again.
void CScaleAndSaveWindow::CNestedBottomControls::showEvent(QShowEvent* e)
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::CNestedBottomControls::showEvent()"));
    m_pSaveButton->setAttribute(Qt::WA_UnderMouse, false);
    m_pBackButton->setAttribute(Qt::WA_UnderMouse, false);
    GUI::CGlobalSectionFrame::showEvent(e);
}

// Fixed-size dialog with a title and only a close button; data must stay valid as long as the
// dialog, because every handler writes through it.
CScaleAndSaveWindow::CScaleAndSaveWindow(QWidget* parent, SCropData* data)
    : GUI::CDialog(parent), m_pData(data)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Skalieren und Speichern"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the layout pin the dialog to its size hint, so it grows or shrinks only
    // when the content changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addSpacing(5);
    auto* headline = new QLabel(tr("Crop Window Scale Parameter Headline"), this);
    headline->setStyleSheet(QLatin1String(kHeadlineStyle));
    layout->addWidget(headline);

    m_pPresetCombo = new GUI::CComboBox(this, false);
    m_pPresetCombo->setToolTip(WrapToolTip(tr("tooltip Crop Window Scale Presets")));
    m_pPresetCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pPresetCombo->setSizePolicy(QSizePolicy::Expanding, m_pPresetCombo->sizePolicy().verticalPolicy());
    m_pPresetCombo->setMaxVisibleItems(30);
    // Fires both for user picks and for programmatic index changes, so BuildPresetList blocks the
    // combo's signals while it fills it.
    connect(m_pPresetCombo, &QComboBox::currentIndexChanged, this, &CScaleAndSaveWindow::OnPresetSelected);
    layout->addWidget(m_pPresetCombo);
    layout->addSpacing(15);

    auto* userHeadline = new QLabel(tr("Crop Window Scale User Parameter Headline"), this);
    userHeadline->setStyleSheet(QLatin1String(kHeadlineStyle));
    layout->addWidget(userHeadline);

    auto* row = new QHBoxLayout();
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(2);
    // Percent accepts 1..100 and the sides accept 32..999999; CorrectToNearestValue turns an
    // out-of-range entry into the nearest bound instead of discarding it.
    m_pPercent = new GUI::CSpinBox(this, 1, 100);
    m_pWidth = new GUI::CSpinBox(this, 32, 999999);
    m_pHeight = new GUI::CSpinBox(this, 32, 999999);
    m_pPercent->setToolTip(WrapToolTip(tr("tooltip Crop Window Scale Percent Value")));
    m_pWidth->setToolTip(WrapToolTip(tr("tooltip Crop Window Scale Width Value")));
    m_pHeight->setToolTip(WrapToolTip(tr("tooltip Crop Window Scale Height Value")));
    for (GUI::CSpinBox* box : {m_pPercent, m_pWidth, m_pHeight})
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // editingFinished fires on Enter and on focus loss, so each box is applied once, when the user
    // leaves it.
    connect(m_pPercent, &QAbstractSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnScaleFinished);
    connect(m_pWidth, &QAbstractSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnWidthFinished);
    connect(m_pHeight, &QAbstractSpinBox::editingFinished, this, &CScaleAndSaveWindow::OnHeightFinished);
    row->addWidget(new QLabel(tr("Skalierung:"), this));
    row->addSpacing(15);
    row->addWidget(m_pPercent);
    row->addWidget(new QLabel(QStringLiteral("%"), this));
    row->addSpacing(50);
    row->addWidget(new QLabel(tr("Auflösung:"), this));
    row->addSpacing(10);
    row->addWidget(m_pWidth);
    row->addWidget(new QLabel(QStringLiteral("x"), this));
    row->addWidget(m_pHeight);
    layout->addLayout(row);
    layout->addSpacing(15);

    // A one-pixel line whose colour is set in showEvent.
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pSeparator);
    layout->addSpacing(5);

    m_pBottomControls = new CNestedBottomControls(this);
    connect(m_pBottomControls->m_pSaveButton, &QPushButton::clicked, this, &CScaleAndSaveWindow::OnSave);
    connect(m_pBottomControls->m_pBackButton, &QPushButton::clicked, this, &CScaleAndSaveWindow::OnBack);
    layout->addWidget(m_pBottomControls);
}

// Returns all sizes, the scale and the preset to -1 or 1.0, so the next SetSourceSize always
// counts as a change.
void CScaleAndSaveWindow::Reset()
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::Reset()"));
    ScalePresets::Reset(*m_pData);
}

void CScaleAndSaveWindow::SetSourceSize(int width, int height)
{
    // A source of the same size keeps the list and the user's settings; a new size resets them and
    // needs a new list.
    if (!ScalePresets::SetSourceSize(*m_pData, width, height)) return;
    BuildPresetList();
}

void CScaleAndSaveWindow::BuildPresetList()
{
    // Without the blocker, clear and addItem would call OnPresetSelected and change the crop data
    // while the list is only half built.
    const QSignalBlocker blocker(m_pPresetCombo);
    m_pPresetCombo->clear();
    // BuildRows also stores the row of the "none" entry, row 0, as the current preset.
    const std::vector<int> rows = ScalePresets::BuildRows(*m_pData);
    for (int value : rows)
    {
        if (value == ScalePresets::SEPARATOR)
        {
            // Separator rows carry no item data, which OnPresetSelected uses to skip them.
            m_pPresetCombo->insertSeparator(m_pPresetCombo->count());
            continue;
        }
        const char* key = nullptr;
        // Linear search of the preset table for the translation key of this value.
        for (int i = 0; i < ScalePresets::PRESET_COUNT && key == nullptr; ++i)
            if (ScalePresets::PresetAt(i).value == value) key = ScalePresets::PresetAt(i).key;
        // The item data holds the preset value rather than the row, because separators and presets
        // left out make row and value differ.
        m_pPresetCombo->addItem(QIcon(),
                                GUI::TranslateText(QStringLiteral("CScaleAndSaveWindow"), QLatin1String(key)),
                                QVariant::fromValue(EScalePreset(value)));
    }
}

void CScaleAndSaveWindow::showEvent(QShowEvent* e)
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::QShowEvent()"));
    // The style is set only when it differs, so each showing does not restyle the line again.
    const QString style = GUI::ApplyStyleCodes(QLatin1String(kSeparatorStyle), 0);
    if (m_pSeparator->isVisible() && m_pSeparator->styleSheet() != style) m_pSeparator->setStyleSheet(style);
    UpdateControls();
    FocusToSave();
    GUI::CDialog::showEvent(e);
}

// Writes the crop data into the widgets; the blockers stop setValue from emitting signals that
// would call the apply handlers again.
void CScaleAndSaveWindow::UpdateControls()
{
    const SCropData& d = *m_pData;
    const auto set = [](GUI::CSpinBox* box, int v)
    {
        const QSignalBlocker blocker(box);
        box->setValue(v);
    };
    set(m_pPercent, GUI::Round(d.fScale * 100.0f));
    set(m_pWidth, d.iScaleWidth);
    set(m_pHeight, d.iScaleHeight);
    // A preset of -1, as left by choosing "none" or by Reset, leaves the combo's current row
    // unchanged.
    if (d.iScalePreset >= 0) m_pPresetCombo->SetCurrentIndex(d.iScalePreset, true);
}

// Moving the focus off a spin box would emit editingFinished and apply its value a second time;
// blocking all four widgets prevents that.
void CScaleAndSaveWindow::FocusToSave()
{
    const QSignalBlocker b1(m_pPercent), b2(m_pWidth), b3(m_pHeight), b4(m_pPresetCombo);
    m_pBottomControls->m_pSaveButton->setFocus(Qt::OtherFocusReason);
}

void CScaleAndSaveWindow::OnSave()
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnSave()"));
    accept();
}

void CScaleAndSaveWindow::OnBack()
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnBack()"));
    reject();
}

void CScaleAndSaveWindow::OnScaleFinished()
{
    // ApplyPercentage clamps to at least 1 as well.
    const int v = std::max(m_pPercent->value(), 1);
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnScaleFinished(): %1").arg(v));
    ScalePresets::ApplyPercentage(*m_pData, v);
    UpdateControls();
    FocusToSave();
}

void CScaleAndSaveWindow::OnWidthFinished()
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnWidthFinished(): %1").arg(m_pWidth->value()));
    ScalePresets::ApplyWidth(*m_pData, m_pWidth->value());
    UpdateControls();
    FocusToSave();
}

void CScaleAndSaveWindow::OnHeightFinished()
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnHeightFinished(): %1").arg(m_pHeight->value()));
    ScalePresets::ApplyHeight(*m_pData, m_pHeight->value());
    UpdateControls();
    FocusToSave();
}

void CScaleAndSaveWindow::OnPresetSelected(int iIdx)
{
    GUI::WriteLine(QStringLiteral("CScaleAndSaveWindow::OnPresetSelected(): %1").arg(iIdx));
    // Guards against -1, which the combo reports when it is cleared.
    if (!GUI::IsValidIndex(iIdx, m_pPresetCombo->count())) return;
    const QVariant data = m_pPresetCombo->itemData(iIdx);
    if (!data.isValid()) return;
    // Passes both the row, kept as the current preset, and the value, which picks the arithmetic;
    // the focus is not moved here.
    ScalePresets::ApplyPreset(*m_pData, iIdx, int(data.value<EScalePreset>()));
    UpdateControls();
}
