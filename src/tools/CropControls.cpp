/*
 * Builds and drives the crop window's three control rows: the aspect and help-line row, the
 * caption row and the button row at the bottom. Each control's slot writes its value straight into
 * the window's SCropData (or asks the window to set an aspect), then emits SigUpdate so the window
 * redraws. The LoadFromData methods go the other way, filling the controls from a saved SCropData
 * while blocking signals, so loading does not write back. The aspect combo must be filled by
 * SetUpAspectRatios before LoadFromData can select a preset row, because the row lookup reads the
 * vectors that call fills.
 */
#include "tools/CropControls.h"

#include "tools/RatioPresets.h"
#include "tools/CropLabel.h"
#include "tools/CropWindow.h"
#include "tools/CropWindowHost.h"

#include "display/DisplayHelpers.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstdio>

namespace
{
// Preset indices that get a separator line inserted just above their combo row; indices 0 to 2
// come before the first separator.
const int kSeparatorPresets[] = {3, 19, 26, 32, 38, 46, 48, 56};
// Shrinks both arrow buttons of the aspect spin boxes to zero size, so values can only be typed.
const char* const kSpinStyle = "QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                               "QDoubleSpinBox::down-button { width: 0px; height: 0px; }";

// Builds a button of the given class with a fixed size, a theme icon and a wrapped tooltip; the
// parent owns it.
template <class Button>
Button* MakeIconButton(QWidget* parent, QSize size, GUI::IconName icon, const QString& tip)
{
    auto* button = new Button(parent);
    button->setFixedSize(size);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(WrapToolTip(tip));
    return button;
}

// Writes a trace line for the slots below through GUI::WriteLine.
void Print(const QString& line)
{
    GUI::WriteLine(line);
}
} // namespace

// ---- top row --------------------------------------------------------------------------------

CCropTopControls::CCropTopControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    // This expanding spacer and the one at the end of the constructor share the free width, which
    // keeps the controls centred in the row.
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    m_pAspectResetButton = MakeIconButton<QPushButton>(this, QSize(22, 22), "CropFormatReset",
                                                       tr("tooltip Crop Window Reset Aspect Ratio"));
    connect(m_pAspectResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    layout->addWidget(m_pAspectResetButton);

    m_pAspectCombo = new GUI::CComboBox(this, false);
    m_pAspectCombo->setToolTip(WrapToolTip(tr("tooltip Crop Window Aspect Ratio")));
    m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectCombo->setMaxVisibleItems(30);
    connect(m_pAspectCombo, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
    layout->addWidget(m_pAspectCombo);

    const QString valueTips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"),
                                  tr("tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i)
    {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedHeight(22);
        box->setDecimals(2);
        box->setRange(CAspectRatio::MIN_VALUE, CAspectRatio::MAX_VALUE);
        // Keyboard tracking makes valueChanged fire on each typed digit, not only when editing
        // finishes, so the other box is clamped as the user types.
        box->setKeyboardTracking(true);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setStyleSheet(QLatin1String(kSpinStyle));
        box->setToolTip(WrapToolTip(valueTips[i]));
        // Each box passes its own index, so the slot knows which value was edited and which one it
        // must clamp.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, i] { OnAspectValueChanged(i); });
        m_apAspectValue[i] = box;
        layout->addWidget(box);
        if (i == 0)
        {
            // The colon sits between the two boxes; UpdateControls enables and disables it
            // together with them.
            m_pColonLabel = new QLabel(QStringLiteral(":"), this);
            layout->addWidget(m_pColonLabel);
        }
    }
    layout->addSpacing(20);

    m_pCenterCropButton = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), "CropMode_Center",
                                                           tr("tooltip Crop Window Center Crop"));
    m_pCenterCropButton->setCheckable(true);
    connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
    layout->addWidget(m_pCenterCropButton);
    layout->addSpacing(75);

    const GUI::IconName helperIcons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                          "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    const QString helperTips[4] = {
        tr("tooltip Crop Window Helplines None"), tr("tooltip Crop Window Helplines GoldenerSchnitt"),
        tr("tooltip Crop Window Helplines Drittel"), tr("tooltip Crop Window Helplines GoldenSpiral")};
    // The group is exclusive, so only one help-line mode can be checked at a time; the button ids
    // 0 to 3 are the values that OnHelperChanged switches on.
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i)
    {
        m_apHelperButton[i] = MakeIconButton<QPushButton>(this, QSize(35, 26), helperIcons[i], helperTips[i]);
        m_apHelperButton[i]->setCheckable(true);
        m_pHelperGroup->addButton(m_apHelperButton[i], i);
        layout->addWidget(m_apHelperButton[i], 0, Qt::AlignCenter);
    }
    // idPressed fires when the mouse goes down, so the help lines change before the button is
    // released.
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    layout->addSpacing(20);

    m_pCenterMarkButton = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), "CropHelpLines_Center",
                                                           tr("tooltip Crop Window Center Marking"));
    m_pFlipXButton = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), "CropHelplines_flipX",
                                                      tr("tooltip Crop Window Helplines GoldenSpiral FlipX"));
    m_pFlipYButton = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), "CropHelplines_flipY",
                                                      tr("tooltip Crop Window Helplines GoldenSpiral FlipY"));
    // The centre mark and both flip buttons toggle on their own and are not in the exclusive
    // group.
    for (GUI::CPushButton* b : {m_pCenterMarkButton, m_pFlipXButton, m_pFlipYButton})
    {
        b->setCheckable(true);
        layout->addWidget(b);
    }
    connect(m_pCenterMarkButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CCropTopControls::ResetControls()
{
    // Clearing the flag makes the next SetUpAspectRatios rebuild the combo list.
    m_bAspectsSetUp = false;
    GUI::SetChecked(m_apHelperButton[0], true, true);
    for (GUI::CPushButton* b : {m_pCenterMarkButton, m_pCenterCropButton, m_pFlipXButton, m_pFlipYButton})
        GUI::SetChecked(b, false, true);
}

// Linear search through the two parallel vectors that SetUpAspectRatios fills; separators take
// combo rows too, so a preset's row can differ from its index.
int CCropTopControls::RowOfPreset(int preset) const
{
    for (size_t i = 0; i < m_vecRowRatio.size(); ++i)
        if (m_vecRowRatio[i] == preset) return m_vecRowIndex[i];
    return -1;
}

void CCropTopControls::SetUpAspectRatios()
{
    // Runs once per setup; the flag stays false after a free-only list, so the full list is built
    // as soon as cropping becomes possible.
    if (m_bAspectsSetUp) return;
    const bool onlyFree = !m_pCropWindow->CropLabel()->Frame().m_bCropPossible;
    {
        // Blocking the combo's signals keeps clear() and addItem() from calling OnAspectSelected
        // while the list is half built.
        const QSignalBlocker blocker(m_pAspectCombo);
        m_pAspectCombo->clear();
        m_vecRowRatio.clear();
        m_vecRowIndex.clear();
        for (int e = 0; e < CAspectRatio::eCOUNT; ++e)
        {
            // When the frame does not allow a crop, only the free preset is listed.
            if (onlyFree && e != CAspectRatio::eFREE) continue;
            if (std::find(std::begin(kSeparatorPresets), std::end(kSeparatorPresets), e) !=
                std::end(kSeparatorPresets))
                m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
            const QString label = GUI::TranslateSplitList(
                QStringLiteral("CCropTopControls"), QLatin1String(RatioPresets::Preset(e)->label),
                QLatin1String(RatioPresets::LABEL_SEPARATOR), QStringLiteral(" "));
            m_vecRowRatio.push_back(e);
            // The row is read after any separator was inserted, so it is the index the item really
            // gets; for example preset 3 follows a separator and goes to row 4.
            m_vecRowIndex.push_back(m_pAspectCombo->count());
            m_pAspectCombo->addItem(QIcon(), label, QVariant::fromValue(CAspectRatio::ERatios(e)));
        }
    }
    Print(QStringLiteral("CCropTopControls::SetUpAspectRatios(): %1 Item(s) available.")
              .arg(m_pAspectCombo->count()));
    // Moving to -1 first means the following setCurrentIndex is always a change, so
    // currentIndexChanged fires and OnAspectSelected applies the chosen preset.
    m_pAspectCombo->SetCurrentIndex(-1, true);
    // Row 0 is the free preset in the free-only list; in the full list no separator comes before
    // preset 3, so row 1 is preset 1.
    m_pAspectCombo->setCurrentIndex(onlyFree ? 0 : 1);
    m_bAspectsSetUp = !onlyFree;
}

void CCropTopControls::OnAspectSelected(int iIdx)
{
    Print(QStringLiteral("CCropTopControls::OnAspectSelected(): %1").arg(iIdx));
    // Separator rows carry no item data, so the isValid check that follows skips them as well as
    // indices out of range.
    if (!GUI::IsValidIndex(iIdx, m_pAspectCombo->count())) return;
    const QVariant data = m_pAspectCombo->itemData(iIdx);
    if (!data.isValid()) return;
    // The preset range is checked again before the int is turned back into the enum for SetAspect.
    const int preset = int(data.value<CAspectRatio::ERatios>());
    if (preset >= 0 && preset < CAspectRatio::eCOUNT) m_pCropWindow->SetAspect(CAspectRatio::ERatios(preset));
}

void CCropTopControls::OnAspectValueChanged(int iIdx)
{
    Print(QStringLiteral("CCropTopControls::OnAspectValueChanged(): %1").arg(iIdx));
    const CCropFrame& frame = m_pCropWindow->CropLabel()->Frame();
    // Without positive aspect limits from the frame there is nothing to clamp against, so the edit
    // is ignored.
    if (frame.m_fMinAspect <= 0.0f || frame.m_fMaxAspect <= 0.0f) return;
    float a = float(m_apAspectValue[0]->value());
    float b = float(m_apAspectValue[1]->value());
    // The edited value is kept and the other one is clamped so that a/b stays within the frame's
    // limits: with a = 16, a minimum aspect of 0.5 and a maximum of 2, b is held between 8 and 32,
    // then rounded to two decimals.
    if (iIdx == 0)
    {
        b = GUI::RoundToDecimals(GUI::Clamp(b, a / frame.m_fMaxAspect, a / frame.m_fMinAspect), 2);
        // The other box's signals are blocked so setting it does not re-enter this slot with the
        // other index.
        const QSignalBlocker blocker(m_apAspectValue[1]);
        m_apAspectValue[1]->setValue(b);
    }
    else
    {
        a = GUI::RoundToDecimals(GUI::Clamp(a, b * frame.m_fMinAspect, b * frame.m_fMaxAspect), 2);
        const QSignalBlocker blocker(m_apAspectValue[0]);
        m_apAspectValue[0]->setValue(a);
    }
    // A typed ratio moves the combo to the free a:b preset; when that preset is not listed
    // RowOfPreset gives -1.
    if (m_pAspectCombo->currentIndex() != RowOfPreset(CAspectRatio::eFREE_AB))
        m_pAspectCombo->SetCurrentIndex(RowOfPreset(CAspectRatio::eFREE_AB), true);
    m_pCropWindow->SetAspect(a, b);
}

void CCropTopControls::OnAspectReset()
{
    Print(QStringLiteral("CCropTopControls::OnAspectReset()"));
    // Clears the crop label's image area, then asks for a redraw.
    m_pCropWindow->CropLabel()->ClearImageArea();
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperChanged(int iButtonId)
{
    // Maps the help-line button id to a help-line count and ratio in the window's data;
    // LoadFromData maps these pairs back to a button, and any other id turns the help lines off
    // with ratio -1.
    SCropData& d = m_pCropWindow->CropData();
    switch (iButtonId)
    {
    case 1:
        d.iHelpLines = 1, d.fHelpLineRatio = 0.381966f;
        break;
    case 2:
        d.iHelpLines = 1, d.fHelpLineRatio = 0.333333f;
        break;
    case 3:
        d.iHelpLines = 2, d.fHelpLineRatio = 0.381966f;
        break;
    default:
        d.iHelpLines = 0, d.fHelpLineRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool bState)
{
    m_pCropWindow->CropData().bCenterMark = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool bState)
{
    m_pCropWindow->CropData().bCenterCrop = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool bState)
{
    m_pCropWindow->CropData().bFlipX = bState;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool bState)
{
    m_pCropWindow->CropData().bFlipY = bState;
    emit SigUpdate(3);
}

void CCropTopControls::UpdateControls(bool bFocus)
{
    const CCropFrame& frame = m_pCropWindow->CropLabel()->Frame();
    const SCropData& d = m_pCropWindow->CropData();
    const bool possible = frame.m_bCropPossible;
    m_pAspectCombo->setEnabled(possible);
    m_pAspectResetButton->setEnabled(possible && !frame.IsCropDefault());
    // Only presets other than free and image have values worth showing and editing in the boxes.
    const bool live =
        d.aspectRatio.eRatio != CAspectRatio::eFREE && d.aspectRatio.eRatio != CAspectRatio::eIMAGE;
    for (int i = 0; i < 2; ++i)
    {
        QDoubleSpinBox* box = m_apAspectValue[i];
        // Blocked so that filling the boxes does not run OnAspectValueChanged and change the
        // aspect.
        const QSignalBlocker blocker(box);
        box->setAlignment(live ? Qt::AlignLeft : Qt::AlignCenter);
        box->setSpecialValueText(live ? QString() : QStringLiteral("----"));
        box->setValue(live ? (i == 0 ? d.aspectRatio.fA : d.aspectRatio.fB) : 1.0);
        box->setEnabled(live);
    }
    m_pColonLabel->setEnabled(live);
    // The flip buttons only work with help-line count 2, which only button 3 sets.
    m_pFlipXButton->setEnabled(d.iHelpLines == 2);
    m_pFlipYButton->setEnabled(d.iHelpLines == 2);
    // When a value box holds the focus, it is handed to the combo.
    if (bFocus && possible && (m_apAspectValue[0]->hasFocus() || m_apAspectValue[1]->hasFocus()))
        m_pAspectCombo->setFocus();
}

void CCropTopControls::LoadFromData(const SCropData& d)
{
    // The preset row can only be looked up once SetUpAspectRatios has filled both vectors; before
    // that the combo is left as it is.
    if (m_vecRowRatio.size() == m_vecRowIndex.size() && !m_vecRowRatio.empty())
    {
        const int row = RowOfPreset(d.aspectRatio.eRatio);
        if (row >= 0) m_pAspectCombo->SetCurrentIndex(row, true);
    }
    int helper = 0;
    // The exact float comparisons hold because OnHelperChanged stores these same literals; count 2
    // always maps to button 3, and any other pair falls back to button 0.
    if (d.iHelpLines == 1 && d.fHelpLineRatio == 0.381966f) helper = 1;
    if (d.iHelpLines == 1 && d.fHelpLineRatio == 0.333333f) helper = 2;
    if (d.iHelpLines == 2) helper = 3;
    GUI::SetChecked(m_apHelperButton[helper], true, true);
    GUI::SetChecked(m_pCenterMarkButton, d.bCenterMark, true);
    GUI::SetChecked(m_pCenterCropButton, d.bCenterCrop, true);
    GUI::SetChecked(m_pFlipXButton, d.bFlipX, true);
    GUI::SetChecked(m_pFlipYButton, d.bFlipY, true);
    // Ends with the same path as the reset button: the crop label's image area is cleared and
    // SigUpdate is emitted.
    OnAspectReset();
}

// ---- caption row ----------------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pCropWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    auto* label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(90);
    layout->addWidget(label);
    m_pText = new GUI::CLineEdit(0, GUI::IconName(), this);
    // The width is half the window's width when the row is built and does not follow later
    // resizes.
    m_pText->setFixedSize(window->width() / 2, 26);
    m_pText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pText->setMaxLength(1000);
    m_pText->setToolTip(WrapToolTip(tr("tooltip Crop Window SubTitle")));
    connect(m_pText, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    layout->addWidget(m_pText);
    layout->addStretch();

    m_pBackgroundButton = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), "CropTextBackground",
                                                           tr("tooltip Crop Window Background"));
    m_pBackgroundButton->setCheckable(true);
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    layout->addWidget(m_pBackgroundButton);
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    const GUI::IconName sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"),
                                 tr("tooltip Crop Window Font Large")};
    auto* sizeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
    {
        m_apSizeButton[i] = MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), sizeIcons[i], sizeTips[i]);
        m_apSizeButton[i]->setCheckable(true);
        sizeGroup->addButton(m_apSizeButton[i], i);
        layout->addWidget(m_apSizeButton[i]);
    }
    // idClicked fires on release, and the id is the size index 0 to 2 that OnSizeChanged stores.
    connect(sizeGroup, &QButtonGroup::idClicked, this, &CCropSubtitleControls::OnSizeChanged);
    layout->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    const GUI::IconName positionIcons[2] = {"CropTextBottom", "CropTextTop"};
    const QString positionTips[2] = {tr("tooltip Crop Window Position Bottom"),
                                     tr("tooltip Crop Window Position Top")};
    auto* positionGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i)
    {
        m_apPositionButton[i] =
            MakeIconButton<GUI::CPushButton>(this, QSize(26, 26), positionIcons[i], positionTips[i]);
        m_apPositionButton[i]->setCheckable(true);
        positionGroup->addButton(m_apPositionButton[i], i);
        layout->addWidget(m_apPositionButton[i]);
    }
    // Id 0 is the bottom position and id 1 is the top one, matching the order of the icons.
    connect(positionGroup, &QButtonGroup::idClicked, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& strSubTitle)
{
    m_pCropWindow->CropData().strText = strSubTitle;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bState)
{
    m_pCropWindow->CropData().bSubTitleBackground = bState;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int iButtonId)
{
    // Ids outside 0 to 2 leave the stored size as it was, but a redraw is still asked for.
    if (iButtonId >= 0 && iButtonId <= 2) m_pCropWindow->CropData().iSubTitleSize = iButtonId;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int iButtonId)
{
    // Only ids 0 and 1 are stored; id 0 means bottom.
    if (iButtonId == 0 || iButtonId == 1) m_pCropWindow->CropData().bSubTitleBottom = iButtonId == 0;
    emit SigUpdate(3);
}

// Sets all the check states from the data; the text is left alone, so the callers handle it
// themselves.
void CCropSubtitleControls::ShowChoices(const SCropData& d)
{
    GUI::SetChecked(m_pBackgroundButton, d.bSubTitleBackground, true);
    GUI::SetChecked(m_apPositionButton[0], d.bSubTitleBottom, true);
    GUI::SetChecked(m_apPositionButton[1], !d.bSubTitleBottom, true);
    for (int i = 0; i < 3; ++i)
        GUI::SetChecked(m_apSizeButton[i], i == d.iSubTitleSize, true);
}

void CCropSubtitleControls::LoadFromData(const SCropData& d)
{
    {
        // Blocked so that setting the text does not run OnSubTitleChanged and write it back into
        // the data.
        const QSignalBlocker blocker(m_pText);
        m_pText->setText(d.strText);
    }
    ShowChoices(d);
}

void CCropSubtitleControls::Reset()
{
    {
        // Blocked so the cleared edit does not write an empty caption into the window's data.
        const QSignalBlocker blocker(m_pText);
        m_pText->clear();
    }
    ShowChoices(m_pCropWindow->CropData());
}

// ---- bottom row -----------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(6);
    const auto makeButton = [this](const QString& text, const QString& tip)
    {
        auto* button = new QPushButton(text, this);
        button->setFixedSize(152, 34);
        button->setToolTip(WrapToolTip(tip));
        button->setAutoDefault(false);
        return button;
    };
    m_pResetButton = makeButton(tr("Reset"), tr("tooltip Crop Window Reset"));
    connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
    // The stretch factor of 1 lets the reset button take the spare width, pushing the other
    // buttons right.
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    m_pScaleAndSaveButton =
        makeButton(tr("Skalieren und Speichern"), tr("tooltip Crop Window Skalieren und Speichern"));
    CropWindowHost().setGreenButtonStyleSheet(m_pScaleAndSaveButton);
    connect(m_pScaleAndSaveButton, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);
    layout->addWidget(m_pScaleAndSaveButton, 0, Qt::AlignRight);
    layout->addSpacing(76);

    // Each capsule shows one page at a time; SelectMode switches both to the same page.
    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    QPushButton* save = makeButton(tr("Speichern"), tr("tooltip Crop Window Speichern"));
    QPushButton* apply = makeButton(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"));
    QPushButton* cancel = makeButton(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
    QPushButton* cancelSeries =
        makeButton(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"));
    for (QPushButton* b : {save, apply})
    {
        CropWindowHost().setGreenButtonStyleSheet(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    }
    for (QPushButton* b : {cancel, cancelSeries})
    {
        CropWindowHost().setRedButtonStyleSheet(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
    }
    // Pages are added to both capsules in the same order, save or cancel first and series second,
    // so the two page indices kept here are valid for the cancel capsule too.
    m_iSavePage = m_pAcceptCapsule->AddWidget(save);
    m_iSeriesPage = m_pAcceptCapsule->AddWidget(apply);
    m_pCancelCapsule->AddWidget(cancel);
    m_pCancelCapsule->AddWidget(cancelSeries);
    layout->addWidget(m_pAcceptCapsule);
    layout->addWidget(m_pCancelCapsule);
    layout->addSpacing(6);
}

QPushButton* CCropBottomControls::AcceptButton(int mode) const
{
    // Any mode other than eSERIES gets the save page.
    return m_pAcceptCapsule->GetObject(mode == CCropWindow::eSERIES ? m_iSeriesPage : m_iSavePage);
}

QPushButton* CCropBottomControls::CancelButton(int mode) const
{
    return m_pCancelCapsule->GetObject(mode == CCropWindow::eSERIES ? m_iSeriesPage : m_iSavePage);
}

void CCropBottomControls::SelectMode(int mode)
{
    const int page = mode == CCropWindow::eSERIES ? m_iSeriesPage : m_iSavePage;
    m_pAcceptCapsule->selectIndex(page);
    m_pCancelCapsule->selectIndex(page);
}

// In save mode accept is always enabled and scale-and-save is shown; in series mode accept is
// enabled only while the crop is used, and scale-and-save is hidden. Other modes leave the buttons
// unchanged.
void CCropBottomControls::UpdateButtons()
{
    const int mode = m_pCropWindow->Mode();
    if (mode == CCropWindow::eSAVE)
    {
        AcceptButton(mode)->setEnabled(true);
        m_pScaleAndSaveButton->setVisible(true);
    }
    else if (mode == CCropWindow::eSERIES)
    {
        const bool used = m_pCropWindow->CropLabel()->Frame().IsCropUsed();
        // setEnabled is only called when the state really changes.
        if (AcceptButton(mode)->isEnabled() != used) AcceptButton(mode)->setEnabled(used);
        m_pScaleAndSaveButton->setVisible(false);
    }
}
