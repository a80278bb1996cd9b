/*
 * Lets the user set points on a picture: one position, a line, three points, a colour on a wheel
 * or a curve of six knots; a geometry mode stores points without any picture. All modes share one
 * flat array, m_afValues, of x, y pairs from 0 to 1. Input from mouse, spin boxes or preview
 * mostly runs through constrainPoint and setPoint, then updateView redraws and valueUpdated tells
 * the owner. Storing a point neither redraws nor emits, so callers do both. While picking from the
 * preview, CGlobalState works with the picker through its start, end and filter methods.
 */
#include "postprocessing/HDRPositionPicker.h"

#include "postprocessing/PostProcessingDockHost.h"

#include "display/PreviewLabel.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_PositionPicker.h"
#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Each row holds six knots as x, y pairs with x ascending. Row 0 of a category is the empty custom
// entry: choosing it leaves the curve alone. The row number is also the combo index, so this table
// and the names below must keep the same order. syncPresetCombo accepts differences up to 0.05, so
// two rows that close could not be told apart.
const float g_afSplinePresets[SPLINE_CATEGORIES][SPLINE_PRESETS][2 * SPLINE_POINTS] = {
    {
        {},
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},
        {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},
        {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},
        {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},
    },
    {
        {},
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},
        {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},
        {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},
        {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},
        {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},
    },
};

// Translation keys, looked up with tr when the combo is filled. The first index is the curve
// category and the second the combo index.
const char* const g_apszSplinePresetNames[SPLINE_CATEGORIES][SPLINE_PRESETS] = {
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
    },
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
    },
};

namespace
{
constexpr int kPictureSize = 233;
const char* const kHideArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// std::clamp lets NaN through, as every comparison with it is false, so non-finite values are
// caught first. Infinity becomes 0 too, not 1.
float clamp01(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Puts the six knots of a curve in order: first x 0, last x 1, x ascending at least gap apart.
void orderSplinePoints(float* values, float gap)
{
    // The pointers reach only the x values; y is clamped but otherwise left alone. Clamping comes
    // before the ordering because a NaN would slip through the comparisons below.
    float* x[SPLINE_POINTS];
    for (int i = 0; i < SPLINE_POINTS; ++i)
    {
        x[i] = &values[2 * i];
        *x[i] = clamp01(*x[i]);
        values[2 * i + 1] = clamp01(values[2 * i + 1]);
    }
    *x[0] = 0.0f;
    *x[SPLINE_POINTS - 1] = 1.0f;
    // The first pass pushes knots right, the second pushes them back left from the fixed end. With
    // a gap of 0.1, inner values of 0.95 each become 0.95, 1.05, 1.15, 1.25 and then 0.6, 0.7,
    // 0.8, 0.9. This works out as long as five gaps fit into 1.
    for (int i = 1; i < SPLINE_POINTS - 1; ++i)
        *x[i] = std::max(*x[i], *x[i - 1] + gap);
    for (int i = SPLINE_POINTS - 2; i > 0; --i)
        *x[i] = std::min(*x[i], *x[i + 1] - gap);
}
} // namespace

// ---- Picture label ------------------------------------------------------------------------

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the hover test that
    // chooses the point to drag would never run.
    setMouseTracking(true);
    setScaledContents(false);
}

// During a drag Qt keeps sending events from outside the label, so the fraction is clamped: x =
// 300 on a width of 233 gives 1. The lower limit of 1 on the size prevents a division by zero.
QPointF HDRPositionPickerLabel::fraction(const QMouseEvent* e) const
{
    const QPoint p = e->position().toPoint();
    const float w = float(std::max(1, width())), h = float(std::max(1, height()));
    return {clamp01(float(p.x()) / w), clamp01(float(p.y()) / h)};
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    const QPointF f = fraction(e);
    emit mousePress(float(f.x()), float(f.y()));
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    const QPointF f = fraction(e);
    emit mouseRelease(float(f.x()), float(f.y()));
}

// Splitting moves by the left button keeps the hovered point fixed during a drag: only mouseMove
// searches for a point, and it is not emitted while the button is down.
void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    const QPointF f = fraction(e);
    if (e->buttons() & Qt::LeftButton)
        emit mouseDrag(float(f.x()), float(f.y()));
    else
        emit mouseMove(float(f.x()), float(f.y()));
}

// ---- Construction -------------------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(int iMode, const QString& strName, QWidget* pParent, int iSplineCategory)
    : QWidget(pParent), m_iSplineCategory(iSplineCategory)
{
    // Only the widgets that iMode needs are created, and setMode relies on them. A picker
    // therefore keeps its kind for life; a line picker, for instance, has no spin boxes that
    // position mode could use.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout();
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSizeConstraint(QLayout::SetFixedSize);
    if (iMode != eGeometry)
    {
        m_pNameLabel = new QLabel(strName, this);
        m_pNameLabel->setStyleSheet(QStringLiteral("font-size: 11px;"));
        top->addWidget(m_pNameLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Page 0 holds buttons and spin boxes, page 1 the preset combo of a curve. setMode selects
    // them by these numbers, so the order of the addWidget calls matters.
    m_pControls = new QStackedWidget(this);
    m_pControls->setMaximumWidth(120);
    top->addWidget(m_pControls, 2);

    m_pPage = new QWidget(m_pControls);
    auto* row = new QHBoxLayout(m_pPage);
    row->setSpacing(0);
    row->setContentsMargins(2, 2, 2, 2);
    row->setAlignment(Qt::AlignRight);
    // Both buttons start hidden, and setMode shows the one that suits the mode: the pipette for a
    // colour, the cross for a position.
    if (iMode != eSpline && iMode != eGeometry)
    {
        m_pPipetteButton = new QPushButton(GUI::ThemeIcon("Pipette"), QString(), m_pPage);
        m_pPipetteButton->setToolTip(tr("Pipette"));
        m_pPositionButton = new QPushButton(GUI::ThemeIcon("PositionPicker"), QString(), m_pPage);
        m_pPositionButton->setToolTip(tr("tooltip Position Picker Position Pick Button"));
        for (QPushButton* button : {m_pPipetteButton, m_pPositionButton})
        {
            button->setCheckable(true);
            button->setFixedSize(22, 22);
            button->hide();
            row->addWidget(button);
        }
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    if (iMode == ePosition || iMode == eColour)
    {
        for (int i = 0; i < 3; ++i)
        {
            m_apRowLabels[i] = new QLabel(QStringLiteral("#:"), m_pPage);
            m_apRowLabels[i]->setFixedWidth(20);
            m_apRowLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_apSpinBoxes[i] = new QSpinBox(m_pPage);
            m_apSpinBoxes[i]->setFixedWidth(40);
            m_apSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_apSpinBoxes[i]->setRange(0, 255);
            m_apSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // With keyboard tracking off, valueChanged comes when typing is finished, not after
            // each digit, so typing 120 does not pass through 1 and 12.
            m_apSpinBoxes[i]->setKeyboardTracking(false);
            row->addWidget(m_apRowLabels[i]);
            row->addWidget(m_apSpinBoxes[i]);
            connect(m_apSpinBoxes[i], &QSpinBox::valueChanged, this,
                    &HDRPositionPicker::spinboxEditingFinished);
        }
    }
    m_pControls->addWidget(m_pPage);
    // The combo is filled before it is connected. Adding the first item changes the current index,
    // which would otherwise run comboBoxIndexChanged during construction.
    if (iMode == eSpline && iSplineCategory >= 0 && iSplineCategory < SPLINE_CATEGORIES)
    {
        auto* combo = new GUI::CComboBox(m_pControls, false);
        for (const char* name : g_apszSplinePresetNames[iSplineCategory])
            combo->addItem(tr(name));
        combo->setMaxVisibleItems(SPLINE_PRESETS);
        m_apPresetCombos[iSplineCategory] = combo;
        m_pControls->addWidget(combo);
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    }
    layout->addLayout(top);

    if (iMode != eGeometry)
    {
        m_pPicture = new HDRPositionPickerLabel(this);
        m_pPicture->setFixedSize(kPictureSize, kPictureSize);
        layout->addWidget(m_pPicture);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPicture, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPicture, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    if (iMode == eSpline)
    {
        struct SButton
        {
            GUI::IconName icon;
            const char* tip;
            void (HDRPositionPicker::*slot)();
        };
        // The table order is the order on screen, in three pairs placed left, centre and right.
        // Entry 2 * g + k belongs to pair g, so g = 1, k = 1 is entry 3, the vertical mirror.
        const SButton buttons[6] = {
            {"Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"),
             &HDRPositionPicker::toClipboardButtonClicked},
            {"Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"),
             &HDRPositionPicker::fromClipboardButtonClicked},
            {"Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"),
             &HDRPositionPicker::horMirrorButtonClicked},
            {"Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"),
             &HDRPositionPicker::verMirrorButtonClicked},
            {"Spline_save", QT_TR_NOOP("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
            {"Spline_load", QT_TR_NOOP("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked},
        };
        auto* groups = new QHBoxLayout();
        groups->setContentsMargins(0, 0, 0, 0);
        const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int g = 0; g < 3; ++g)
        {
            auto* group = new QHBoxLayout();
            group->setSpacing(2);
            for (int k = 0; k < 2; ++k)
            {
                const SButton& b = buttons[2 * g + k];
                auto* button = new QPushButton(GUI::ThemeIcon(b.icon), QString(), this);
                button->setToolTip(tr(b.tip));
                button->setFixedSize(30, 24);
                button->setCheckable(false);
                connect(button, &QPushButton::clicked, this, b.slot);
                m_apSplineButtons[2 * g + k] = button;
                group->addWidget(button);
            }
            groups->addLayout(group);
            groups->setAlignment(group, alignments[g]);
        }
        layout->addLayout(groups);
    }
    setMode(iMode);
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A capture must not outlive its receiver.
    CGlobalState* state = CGlobalState::instance();
    // A checked button shows that the running capture is this picker's own. Without this test,
    // destroying one picker would end a pick started by another.
    const bool picking = (m_pPipetteButton != nullptr && m_pPipetteButton->isChecked()) ||
                         (m_pPositionButton != nullptr && m_pPositionButton->isChecked());
    if (state != nullptr && state->isCapturing() && picking)
    {
        // The pick mode and the override cursor are application-wide, so they are put back here
        // too; otherwise the picking cursor would stay after the picker is gone.
        CGlobalState::stop();
        g_iPreviewPickMode = -1;
        QApplication::restoreOverrideCursor();
    }
}

// Adjusts the controls to the mode. Line, three points and geometry end in the default branch,
// which hides the whole control stack because they are set without buttons or numbers.
void HDRPositionPicker::setMode(int mode)
{
    switch (mode)
    {
    case ePosition:
        for (int i = 0; i < 3; ++i)
        {
            m_apSpinBoxes[i]->setStyleSheet(QString::fromLatin1(kHideArrows));
            m_apRowLabels[i]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        }
        m_pControls->setCurrentIndex(0);
        m_apRowLabels[0]->setText(QStringLiteral(" X:"));
        m_apRowLabels[1]->setText(QStringLiteral(" Y:"));
        m_apRowLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eSpline:
        m_pControls->setCurrentIndex(1);
        // As wide as the longest curve name in the user's language.
        if (auto* combo = qobject_cast<QComboBox*>(m_pControls->widget(1)))
            m_pControls->setMaximumWidth(std::max(120, combo->sizeHint().width()));
        break;
    case eColour:
    {
        m_pControls->setCurrentIndex(0);
        m_pControls->setMinimumWidth(180);
        m_pControls->setMaximumWidth(180);
        m_pPipetteButton->show();
        m_apRowLabels[0]->setText(QStringLiteral(" "));
        m_apRowLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_apRowLabels[1]->hide();
        m_apRowLabels[2]->hide();
        const char* const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i])) +
                QString::fromLatin1(kHideArrows));
        break;
    }
    default:
        m_pControls->hide();
        break;
    }
    m_iMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* e)
{
    m_pPage->setStyleSheet(
        GUI::ApplyStyleCodes(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"), 0));
    // The size is adjusted only at the first showing, while the style sheet above is applied anew
    // each time.
    if (!m_bShown)
    {
        m_bShown = true;
        adjustSize();
    }
    QWidget::showEvent(e);
}

// The table is indexed by the mode, so its order must follow the mode constants. A colour counts
// as one point although its RGB occupies values 2 to 4. An unknown mode gives 0, which makes loops
// over the points do nothing.
int HDRPositionPicker::pointCount() const
{
    static const int counts[] = {1, 2, 3, SPLINE_POINTS, 1, PICKER_VALUES / 2};
    return m_iMode >= 0 && m_iMode <= eGeometry ? counts[m_iMode] : 0;
}

GUI::CComboBox* HDRPositionPicker::presetCombo() const
{
    return m_iSplineCategory >= 0 && m_iSplineCategory < SPLINE_CATEGORIES
               ? m_apPresetCombos[m_iSplineCategory]
               : nullptr;
}

// ---- Setup --------------------------------------------------------------------------------

void HDRPositionPicker::setDefaultPoint(float x, float y, int i)
{
    // Only the default changes; the current point follows when applyPointValues runs. An index out
    // of range is ignored.
    if (i < 0 || i >= PICKER_VALUES / 2) return;
    m_afDefaults[2 * i] = x;
    m_afDefaults[2 * i + 1] = y;
}

// Loads a preset by way of the combo: setCurrentIndex runs comboBoxIndexChanged before it returns,
// and that slot writes the knots, redraws and emits valueUpdated. If the combo already shows
// iPreset, no signal comes and the curve stays as it is.
void HDRPositionPicker::setSplinePreset(int iCategory, int iPreset)
{
    if (m_iMode == eSpline && iCategory >= 0 && iCategory < SPLINE_CATEGORIES && m_apPresetCombos[iCategory])
    {
        for (int c = 0; c < SPLINE_CATEGORIES; ++c)
            if (c != iCategory && m_apPresetCombos[c])
            {
                m_apPresetCombos[c]->hide();
                m_apPresetCombos[c]->setEnabled(false);
            }
        m_apPresetCombos[iCategory]->setCurrentIndex(iPreset);
        m_pControls->setCurrentWidget(m_apPresetCombos[iCategory]);
    }
    m_iSplineCategory = iCategory;
    m_iDefaultPreset = iPreset;
    // Must follow the combo change, since only then does m_afValues hold the knots of the preset
    // that are to become the defaults.
    std::copy(std::begin(m_afValues), std::end(m_afValues), m_afDefaults);
}

void HDRPositionPicker::setDefaultColour(float r, float g, float b)
{
    setDefaultColourRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

// Fills the same layout as a current colour: the wheel point in values 0 and 1, the RGB fractions
// in 2 to 4. In other modes these places hold ordinary points, hence the early return.
void HDRPositionPicker::setDefaultColourRGB(int r, int g, int b)
{
    if (m_iMode != eColour) return;
    MP_UI_ColorWheelRGBToPos(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &m_afDefaults[0],
                             &m_afDefaults[1]);
    m_afDefaults[2] = float(r) / 255.0f;
    m_afDefaults[3] = float(g) / 255.0f;
    m_afDefaults[4] = float(b) / 255.0f;
}

void HDRPositionPicker::applyPointValues(bool bRedraw)
{
    switch (m_iMode)
    {
    // A curve goes back through its preset, and the combo's slot does the redrawing, so bRedraw
    // has no influence here.
    case eSpline:
        setSplinePreset(m_iSplineCategory, m_iDefaultPreset);
        return;
    // lround is needed because a stored k / 255, multiplied by 255 again, can land just under k.
    // Truncation would then darken a channel by one step.
    case eColour:
        // The default colour, not the wheel point: the wheel point is derived from it.
        setColourRGB(int(std::lround(m_afDefaults[2] * 255.0f)), int(std::lround(m_afDefaults[3] * 255.0f)),
                     int(std::lround(m_afDefaults[4] * 255.0f)));
        break;
    default:
        for (int i = 0; i < pointCount(); ++i)
            setPoint(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    }
    if (bRedraw) updateView();
}

// ---- Values -------------------------------------------------------------------------------

void HDRPositionPicker::copyValuesTo(float* pfDst) const
{
    // The whole array is copied whatever the mode, so pfDst needs room for all its values, not
    // just for pointCount points.
    std::copy(std::begin(m_afValues), std::end(m_afValues), pfDst);
}

void HDRPositionPicker::copyDefaultsTo(float* pfDst) const
{
    std::copy(std::begin(m_afDefaults), std::end(m_afDefaults), pfDst);
}

void HDRPositionPicker::wheelPosToRGB(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0, fg = 0, fb = 0;
    MP_UI_ColorWheelPosToRGB(x, y, &fr, &fg, &fb);
    r = int(fr * 255.0f);
    g = int(fg * 255.0f);
    b = int(fb * 255.0f);
}

// Stores a point without constraining, drawing or emitting. In colour mode i is ignored and the
// RGB is derived from the wheel point, then stored in steps of 1/255 so that it equals what the
// spin boxes show.
void HDRPositionPicker::setPoint(float x, float y, int i)
{
    if (m_iMode == eColour)
    {
        int r = 0, g = 0, b = 0;
        wheelPosToRGB(x, y, r, g, b);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = float(r) / 255.0f;
        m_afValues[3] = float(g) / 255.0f;
        m_afValues[4] = float(b) / 255.0f;
        const int rgb[3] = {r, g, b};
        for (int k = 0; k < 3; ++k)
        {
            // An unblocked setValue would run spinboxEditingFinished, which computes the wheel
            // point anew from the RGB and emits valueUpdated in the middle of this update.
            const QSignalBlocker block(m_apSpinBoxes[k]);
            m_apSpinBoxes[k]->setValue(rgb[k]);
        }
        return;
    }
    if (i < 0 || i >= PICKER_VALUES / 2) return;
    m_afValues[2 * i] = x;
    m_afValues[2 * i + 1] = y;
    if (m_iMode == ePosition && i == 0)
    {
        const float xy[2] = {x, y};
        for (int k = 0; k < 2; ++k)
        {
            const QSignalBlocker block(m_apSpinBoxes[k]);
            // The + 1 offsets the truncation. A typed v comes in as v / max, and v / max * (max +
            // 1) = v + v / max, which truncates to v again: 64 of 255 gives 64.25 and shows 64. At
            // x = 1 the product is max + 1, which the spin box limits to its maximum.
            m_apSpinBoxes[k]->setValue(int(float(m_apSpinBoxes[k]->maximum() + 1) * xy[k]));
        }
    }
}

void HDRPositionPicker::setColour(float r, float g, float b)
{
    setColourRGB(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

// The reverse of setPoint in colour mode: the RGB is given and the wheel point derived. The RGB is
// stored as given rather than read back from the point, so typed numbers stay exact.
void HDRPositionPicker::setColourRGB(int r, int g, int b)
{
    if (m_iMode != eColour) return;
    MP_UI_ColorWheelRGBToPos(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, &m_afValues[0],
                             &m_afValues[1]);
    const int rgb[3] = {r, g, b};
    for (int k = 0; k < 3; ++k)
    {
        m_afValues[2 + k] = float(rgb[k]) / 255.0f;
        const QSignalBlocker block(m_apSpinBoxes[k]);
        m_apSpinBoxes[k]->setValue(rgb[k]);
    }
}

// Returns where point i may go, without moving it. i must be a valid point of the mode, because
// the neighbours' values are read without a check.
QPointF HDRPositionPicker::constrainPoint(float x, float y, int i) const
{
    const auto point = [this](int k) { return QPointF(m_afValues[2 * k], m_afValues[2 * k + 1]); };
    const auto near = [&](int k)
    { return std::hypot(x - m_afValues[2 * k], y - m_afValues[2 * k + 1]) <= LINE_GAP; };
    switch (m_iMode)
    {
    case eColour:
    {
        // The wheel is a circle of radius 0.5 around the centre, and a point outside is pulled
        // straight back to its rim. The corner (1, 1) lies 0.707 away and becomes about (0.854,
        // 0.854).
        const float dx = x - 0.5f, dy = y - 0.5f, d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f) return {0.5f + 0.5f * dx / d, 0.5f + 0.5f * dy / d};
        return {x, y};
    }
    // When the move would bring the two ends within LINE_GAP of each other, it is refused as a
    // whole and the point keeps its old place. Three points are treated the same way against both
    // others.
    case eLine:
        return near(1 - i) ? point(i) : QPointF(x, y);
    case eThreePoints:
        for (int k = 0; k < 3; ++k)
            if (k != i && near(k)) return point(i);
        return {x, y};
    case eSpline:
    {
        float nx = x;
        // Too close to a neighbour, a knot keeps its old x while y still follows the mouse, so it
        // can slide up and down there. The end knots stay at x = 0 and x = 1. Together this keeps
        // x ascending.
        if (i > 0 && nx < m_afValues[2 * (i - 1)] + SPLINE_GAP) nx = m_afValues[2 * i];
        if (i < SPLINE_POINTS - 1 && nx > m_afValues[2 * (i + 1)] - SPLINE_GAP) nx = m_afValues[2 * i];
        if (i == 0) nx = 0.0f;
        if (i == SPLINE_POINTS - 1) nx = 1.0f;
        return {nx, y};
    }
    default:
        return {x, y};
    }
}

// Constrains, stores and redraws, but leaves valueUpdated to the caller, so that a drag can move
// the point many times and report once.
void HDRPositionPicker::movePoint(float x, float y, int i)
{
    const QPointF p = constrainPoint(x, y, i);
    setPoint(float(p.x()), float(p.y()), i);
    updateView();
}

void HDRPositionPicker::updateView()
{
    if (m_pPicture == nullptr) return;
    const int w = m_pPicture->width(), h = m_pPicture->height();
    if (w <= 0 || h <= 0) return;
    QImage image(w, h, QImage::Format_ARGB32);
    const uint16_t* source = nullptr;
    int sw = 0, sh = 0;
    // The photo's preview serves as backdrop in the modes up to the curve. Without a loaded
    // preview, source stays null and the drawing call is told so by its flag.
    if (m_iMode <= eSpline && g_pExposureSeries != nullptr && g_pExposureSeries->m_pPreviewBuffer != nullptr)
    {
        source = g_pExposureSeries->m_pPreviewBuffer;
        sw = g_pExposureSeries->m_iPreviewWidth;
        sh = g_pExposureSeries->m_iPreviewHeight;
    }
    // The image can be passed as a plain uint32_t array because ARGB32 uses four bytes per pixel,
    // which leaves no padding at the end of a row.
    const int result = MP_UI_CalcPositionPickerView(
        sw, sh, source, w, h, reinterpret_cast<uint32_t*>(image.bits()), m_afValues, 0x2E00, 0x2E00, 0x2E00,
        1, source != nullptr ? 1 : 0, m_iMode == ePosition, m_iMode == eLine, m_iMode == eThreePoints,
        m_iMode == eSpline, m_iMode == eColour, m_iPositionType, m_iSplineColour, m_iSplineCategory == 0);
    // Without a drawing the picture shows the plain background.
    if (result < 0) image.fill(QColor(0x2E, 0x2E, 0x2E));
    m_pPicture->setPixmap(QPixmap::fromImage(image));
}

void HDRPositionPicker::syncPresetCombo()
{
    GUI::CComboBox* combo = presetCombo();
    if (m_iMode != eSpline || combo == nullptr) return;
    int match = 0;
    for (int p = 1; p < SPLINE_PRESETS && match == 0; ++p)
    {
        bool same = true;
        for (int k = 0; k < PICKER_VALUES && same; ++k)
        {
            // Values beyond the six knots are compared with 0, so leftovers there would prevent
            // any match. comboBoxIndexChanged clears them for this reason as well.
            const float preset = k < 2 * SPLINE_POINTS ? g_afSplinePresets[m_iSplineCategory][p][k] : 0.0f;
            same = std::fabs(m_afValues[k] - preset) <= 0.05f;
        }
        if (same) match = p;
    }
    // Blocked because the slot would otherwise load the matched preset over a curve that is only
    // close to it.
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(match);
}

void HDRPositionPicker::updateImageRanges()
{
    if ((m_iMode == ePosition || m_iMode == eColour) && g_pExposureSeries != nullptr &&
        g_pExposureSeries->m_iWidth > 0 && g_pExposureSeries->m_iHeight > 0)
    {
        // From here on the position boxes count in image pixels instead of 0 to 255. Lowering a
        // maximum below the shown number makes the box emit valueChanged, which runs
        // spinboxEditingFinished.
        m_apSpinBoxes[0]->setMaximum(g_pExposureSeries->m_iWidth);
        m_apSpinBoxes[1]->setMaximum(g_pExposureSeries->m_iHeight);
    }
    if (m_pPicture != nullptr) m_pPicture->setFixedHeight(349);
}

// Set n occupies the eight floats from 8 * n, so for n = 2 the value pY1 is float 19. Null
// pointers are skipped, and for an n out of range the outputs are left untouched.
void HDRPositionPicker::getGeometryPoints(float* pX0, float* pY0, float* pX1, float* pY1, float* pX2,
                                          float* pY2, float* pX3, float* pY3, int n) const
{
    if (n < 0 || n >= PICKER_VALUES / 8) return;
    float* outputs[8] = {pX0, pY0, pX1, pY1, pX2, pY2, pX3, pY3};
    for (int k = 0; k < 8; ++k)
        if (outputs[k] != nullptr) *outputs[k] = m_afValues[8 * n + k];
}

void HDRPositionPicker::setGeometryPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                          float x3, float y3, int n)
{
    // Point 4 * n starts at float 8 * n, so these four points are exactly the set that
    // getGeometryPoints reads for the same n.
    if (n < 0 || n >= PICKER_VALUES / 8) return;
    setPoint(x0, y0, 4 * n);
    setPoint(x1, y1, 4 * n + 1);
    setPoint(x2, y2, 4 * n + 2);
    setPoint(x3, y3, 4 * n + 3);
}

// ---- Mouse and spin boxes -----------------------------------------------------------------

void HDRPositionPicker::mouseMove(float fx, float fy)
{
    m_iHoverIndex = -1;
    if (m_pPicture == nullptr) return;
    // The catch area is given in pixels and turned into fractions of the picture: size class 2
    // gives 4 pixels, about 0.017 of a width of 233, to each side.
    const float h = 2.0f * float(MP_UI_GetScreenSizeClass());
    const float hx = h / float(std::max(1, m_pPicture->width())),
                hy = h / float(std::max(1, m_pPicture->height()));
    const int n = m_iMode == eColour ? 1 : pointCount();
    for (int i = 0; i < n; ++i)
    {
        const float px = m_afValues[2 * i];
        // Curve values grow upwards but mouse positions grow downwards, so y is flipped before the
        // comparison. Where points overlap, the one with the lowest index is taken.
        const float py = m_iMode == eSpline ? 1.0f - m_afValues[2 * i + 1] : m_afValues[2 * i + 1];
        if (px - hx < fx && fx < px + hx && py - hy < fy && fy < py + hy)
        {
            m_iHoverIndex = i;
            return;
        }
    }
}

void HDRPositionPicker::mousePress(float fx, float fy)
{
    // Only a position or a colour jumps to the click. Points of a line, a triple or a curve must
    // be hovered first and then dragged.
    if (m_iMode != ePosition && m_iMode != eColour) return;
    const QPointF p = constrainPoint(fx, fy, 0);
    setPoint(float(p.x()), float(p.y()), 0);
    updateView();
    mouseMove(fx, fy);
    // A click outside the wheel puts the point on the rim, perhaps far from the mouse, and the
    // hover test finds nothing. Setting the index by hand lets the drag go on and the release
    // report the change.
    if (m_iMode == eColour) m_iHoverIndex = 0;
}

void HDRPositionPicker::mouseDrag(float fx, float fy)
{
    // The index was set by the last hover or press and stays for the whole drag, so the grabbed
    // point does not change when the mouse passes over another.
    if (m_iHoverIndex < 0) return;
    const int i = m_iHoverIndex;
    if (m_iMode == eSpline) fy = 1.0f - fy;
    const float oldX = m_afValues[2 * i], oldY = m_afValues[2 * i + 1];
    movePoint(fx, fy, i);
    // A dragged curve is no longer the preset it came from, so the combo goes to custom. The
    // wanted place is compared, not the constrained one, so a refused move counts as well.
    if (m_iMode == eSpline && (fx != oldX || fy != oldY)) clearPresetCombos();
}

void HDRPositionPicker::mouseRelease(float, float)
{
    // Reported once, when the button is released, so the owner need not react to each step of a
    // drag. Without a grabbed point nothing has changed and nothing is sent.
    if (m_iHoverIndex >= 0) emit valueUpdated();
}

void HDRPositionPicker::clearPresetCombos()
{
    for (GUI::CComboBox* combo : m_apPresetCombos)
        if (combo != nullptr)
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(0);
        }
}

void HDRPositionPicker::spinboxEditingFinished()
{
    QObject* s = sender();
    if (m_iMode == ePosition)
    {
        // Only the edited coordinate is read from its box. The other comes from m_afValues, since
        // its box shows a truncated number and reading it would shift the point slightly.
        if (s == m_apSpinBoxes[0])
            movePoint(float(m_apSpinBoxes[0]->value()) / float(std::max(1, m_apSpinBoxes[0]->maximum())),
                      m_afValues[1], 0);
        else if (s == m_apSpinBoxes[1])
            movePoint(m_afValues[0],
                      float(m_apSpinBoxes[1]->value()) / float(std::max(1, m_apSpinBoxes[1]->maximum())), 0);
        emit valueUpdated();
    }
    else if (m_iMode == eColour)
    {
        if (s == m_apSpinBoxes[0] || s == m_apSpinBoxes[1] || s == m_apSpinBoxes[2])
        {
            setColourRGB(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
            updateView();
        }
        emit valueUpdated();
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iMode != eSpline) return;
    QObject* s = sender();
    for (int c = 0; c < SPLINE_CATEGORIES; ++c)
    {
        if (s != m_apPresetCombos[c] || m_apPresetCombos[c] == nullptr) continue;
        // The custom entry at index 0, and an index of -1 for no selection, leave the curve as it
        // is, without a redraw or a signal.
        if (index <= 0 || index >= SPLINE_PRESETS) return;
        for (int i = 0; i < SPLINE_POINTS; ++i)
            setPoint(g_afSplinePresets[c][index][2 * i], g_afSplinePresets[c][index][2 * i + 1], i);
        // The unused points are zeroed so that syncPresetCombo, which checks the whole array,
        // recognises the preset later.
        for (int i = SPLINE_POINTS; i < PICKER_VALUES / 2; ++i)
            setPoint(0.0f, 0.0f, i);
    }
    updateView();
    emit valueUpdated();
}

// ---- Curve tools --------------------------------------------------------------------------

void HDRPositionPicker::horMirrorButtonClicked()
{
    // The knots are read in reverse so that x still ascends after x becomes 1 - x: knot 1 at (0.2,
    // 0.27) turns into knot 4 at (0.8, 0.27). The separate array is needed because writing in
    // place would overwrite knots that are still to be read.
    float mirrored[2 * SPLINE_POINTS];
    for (int i = 0; i < SPLINE_POINTS; ++i)
    {
        mirrored[2 * i] = 1.0f - m_afValues[2 * (SPLINE_POINTS - 1 - i)];
        mirrored[2 * i + 1] = m_afValues[2 * (SPLINE_POINTS - 1 - i) + 1];
    }
    for (int i = 0; i < SPLINE_POINTS; ++i)
        setPoint(mirrored[2 * i], mirrored[2 * i + 1], i);
    clearPresetCombos();
    updateView();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    // Each knot depends only on itself and x does not change, so this can be done in place. The
    // linear curve turns into the values of the inverted preset, but the combo still goes to
    // custom.
    for (int i = 0; i < SPLINE_POINTS; ++i)
        setPoint(m_afValues[2 * i], 1.0f - m_afValues[2 * i + 1], i);
    clearPresetCombos();
    updateView();
    emit valueUpdated();
}

QString HDRPositionPicker::clipboardFile()
{
    // One fixed file serves as clipboard, so a curve can pass from one picker to another. The name
    // is appended directly, so the folder text has to end with a separator.
    return PostProcessingDockHost().userFolder() + QStringLiteral("spline.ini");
}

bool HDRPositionPicker::writeCurveFile(const QString& path) const
{
    // Writes the keys x1, y1 to x6, y6 that readCurveFile looks for. The knots are printed to the
    // console whether or not the file could be written; the return value tells which.
    const SafeFile::SOutcome outcome = SafeFile::updateIni(
        path,
        [this](QSettings& ini)
        {
            for (int i = 0; i < SPLINE_POINTS; ++i)
            {
                ini.setValue(QStringLiteral("x%1").arg(i + 1), QVariant(m_afValues[2 * i]));
                ini.setValue(QStringLiteral("y%1").arg(i + 1), QVariant(m_afValues[2 * i + 1]));
            }
        });
    for (int i = 0; i < SPLINE_POINTS; ++i)
        std::printf("x%d: %g - y%d: %g\n", i + 1, double(m_afValues[2 * i]), i + 1,
                    double(m_afValues[2 * i + 1]));
    std::fflush(stdout);
    return outcome.ok();
}

void HDRPositionPicker::readCurveFile(const QString& path)
{
    const QSettings ini(path, QSettings::IniFormat);
    float points[2 * SPLINE_POINTS];
    // Starting from the current curve means that a knot without both of its keys keeps its place,
    // and a file without any keys changes nothing here. Text that is no number reads as 0.
    std::copy(m_afValues, m_afValues + 2 * SPLINE_POINTS, points);
    for (int i = 0; i < SPLINE_POINTS; ++i)
    {
        const QString kx = QStringLiteral("x%1").arg(i + 1), ky = QStringLiteral("y%1").arg(i + 1);
        if (!ini.contains(kx) || !ini.contains(ky)) continue;
        points[2 * i] = ini.value(kx).toFloat();
        points[2 * i + 1] = ini.value(ky).toFloat();
    }
    // A file is outside input: equal or falling x would break the curve.
    if (m_iMode == eSpline) orderSplinePoints(points, SPLINE_GAP);
    for (int i = 0; i < SPLINE_POINTS; ++i)
        setPoint(points[2 * i], points[2 * i + 1], i);
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    // With no user folder, the clipboard name would be relative and the file would land in the
    // current working directory.
    if (PostProcessingDockHost().userFolder().isEmpty()) return;
    writeCurveFile(clipboardFile());
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    if (PostProcessingDockHost().userFolder().isEmpty()) return;
    readCurveFile(clipboardFile());
    updateView();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = PostProcessingDockHost().saveCurveFileName();
    if (!path.isEmpty()) writeCurveFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = PostProcessingDockHost().openCurveFileName();
    // An empty path means no file was chosen, and the curve, the picture and the owner are left
    // undisturbed.
    if (path.isEmpty()) return;
    readCurveFile(path);
    updateView();
    emit valueUpdated();
}

// ---- Picking from the preview -------------------------------------------------------------

void HDRPositionPicker::startPick(QPushButton* button, bool& underMouseAtEnd)
{
    // Clicking the button during a pick ends the pick, where endGlobalState unchecks the button
    // and notes that the mouse is over it. The same click then checks the button again and arrives
    // here, so the check is taken back and the note cleared.
    if (underMouseAtEnd)
    {
        // The click that ended a running pick does not start another.
        underMouseAtEnd = false;
        button->setChecked(false);
        return;
    }
    if (button->isChecked()) CGlobalState::start(this);
}

void HDRPositionPicker::pipetteButtonClicked()
{
    startPick(m_pPipetteButton, m_bPipetteUnderMouse);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    startPick(m_pPositionButton, m_bPositionUnderMouse);
}

void HDRPositionPicker::startGlobalState()
{
    // Clears a press left over from an earlier pick, so that an unrelated release is not taken for
    // the end of a new one.
    m_bPressedOnPreview = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked())
    {
        // Qt keeps override cursors on a stack, so this one needs exactly one restore, made by
        // endGlobalState or, if the picker dies first, by the destructor.
        QApplication::setOverrideCursor(g_cursorPipette);
        g_iPreviewPickMode = 4;
    }
    else if (m_pPositionButton && m_pPositionButton->isChecked())
    {
        QApplication::setOverrideCursor(g_cursorCross);
        g_iPreviewPickMode = 0;
    }
}

void HDRPositionPicker::endGlobalState()
{
    // Noted for startPick, which needs to know whether the pick ended over its own button.
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    for (QPushButton* button : {m_pPipetteButton, m_pPositionButton})
        if (button) button->setChecked(false);
    g_iPreviewPickMode = -1;
    QApplication::restoreOverrideCursor();
}

bool HDRPositionPicker::filterGlobalEvent(QObject* watched, QEvent* event)
{
    // Returns false for a left press on the preview and for the release that follows it, true for
    // everything else. The flag is set before any early return, so the release is matched even
    // when the press yielded no colour.
    if (event->type() == QEvent::MouseButtonPress && watched != nullptr && watched == g_pPreviewLabel &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        m_bPressedOnPreview = true;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QLabel* label = g_pPreviewLabel;
        if (m_iMode == eColour)
        {
            const QPixmap pixmap = label->pixmap();
            if (pixmap.isNull() || label->width() <= 0) return false;
            // The pixmap can have more or fewer pixels than the label. With 1600 pixels on a label
            // 800 wide, s is 2 and a click at x = 100 reads pixel 200. The same factor is used for
            // y.
            const float s = float(pixmap.width()) / float(label->width());
            const QPoint pos = mouse->position().toPoint();
            const int px = int(float(pos.x()) * s), py = int(float(pos.y()) * s);
            const QImage image = pixmap.toImage();
            int sum[3] = {0, 0, 0};
            // Averages a block of 5 x 5 pixels, so a single noisy pixel does not decide the
            // colour. Clamping repeats border pixels instead of leaving them out, so there are
            // always 25 samples and the divisor below holds.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                {
                    // Pixels beyond the border read as the nearest border pixel.
                    const int x = std::clamp(px + dx, 0, image.width() - 1);
                    const int y = std::clamp(py + dy, 0, image.height() - 1);
                    const QRgb rgb = image.pixel(x, y);
                    sum[0] += qRed(rgb);
                    sum[1] += qGreen(rgb);
                    sum[2] += qBlue(rgb);
                }
            setColourRGB(sum[0] / 25, sum[1] / 25, sum[2] / 25);
            updateView();
            emit valueUpdated();
            return false;
        }
        if (m_iMode == ePosition)
        {
            const int w = label->width(), h = label->height();
            if (w <= 0 || h <= 0) return false;
            // A position needs only the fraction of the label, so the pixmap's own size plays no
            // part here.
            const QPointF pos = mouse->position();
            movePoint(clamp01(float(pos.x()) / float(w)), clamp01(float(pos.y()) / float(h)), 0);
            emit valueUpdated();
        }
        return false;
    }
    // The watched object is not checked: the release belongs to the earlier press even if the
    // mouse has left the preview by then.
    if (event->type() == QEvent::MouseButtonRelease && m_bPressedOnPreview)
    {
        m_bPressedOnPreview = false;
        return false;
    }
    return true;
}
