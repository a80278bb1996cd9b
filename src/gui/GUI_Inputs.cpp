/*
 * Implements the kit's input controls on top of Qt widgets, each adding a project signal that
 * fires only on a real change or commit. CCheckBox and CComboBox offer setters whose quiet flag
 * suppresses their own signals. CLineEdit tracks focus to tell Return from focus loss, and lays an
 * icon and a clear button over its text. CColorElement builds three CSpinBoxExt fields and/or a
 * swatch and keeps its colour in step with them. Styling goes through ApplyStyleSheet, StyleColor
 * and ApplyStyleCodes, and diagnostics through WriteLine.
 */
#include "gui/GUI_Inputs.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QToolButton>

#include <climits>

namespace GUI
{

// ---- CCheckBox ----------------------------------------------------------------------------

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // This runs before the toggled connection exists, so construction never emits SigValueChanged;
    // m_bLastState starts false to match.
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyle();
}

void CCheckBox::SetChecked(bool checked, bool quiet)
{
    // Blocking signals keeps the Toggled slot from running, so this method alone decides whether
    // SigValueChanged fires. The earlier block state is put back rather than cleared.
    const bool blocked = blockSignals(true);
    setChecked(checked);
    blockSignals(blocked);
    // m_bLastState follows the new state even when quiet, so a later click compares against it;
    // e.g. SetChecked(true, true) followed by a click to unchecked emits exactly once.
    if (checked != m_bLastState)
    {
        if (!quiet) emit SigValueChanged();
        m_bLastState = checked;
    }
    UpdateStyle();
}

void CCheckBox::Toggled(bool)
{
    UpdateStyle();
    // Only a state different from the last one reported emits, so repeated changes to the same
    // value stay silent.
    if (isChecked() != m_bLastState)
    {
        emit SigValueChanged();
        m_bLastState = isChecked();
    }
}

void CCheckBox::UpdateStyle()
{
    QString style = m_strStyle;
    // With a default set, a box whose state differs from it gets its indicator filled with
    // m_Color, whether checked or unchecked; at the default only m_strStyle applies.
    if (m_bHasDefault && isChecked() != m_bDefaultChecked)
        style += QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                "QCheckBox::indicator:unchecked { background: COLOR_TAG; }")
                     .replace("COLOR_TAG", m_Color.name());
    ApplyStyleSheet(this, style);
}

// ---- CComboBox ----------------------------------------------------------------------------

CComboBox::CComboBox(QWidget* parent, bool markCurrentItem)
    : QComboBox(parent), m_bMarkCurrentItem(markCurrentItem)
{
    // StrongFocus leaves out wheel focus, so the wheel never focuses the box; with wheelEvent this
    // lets an unfocused box pass the wheel to its parent.
    setFocusPolicy(Qt::StrongFocus);
    // Filtering the popup's viewport lets eventFilter see mouse releases on the list items.
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view(), &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    // The marking slot is wired only when asked for; otherwise no item foreground colours are ever
    // set.
    if (m_bMarkCurrentItem)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int index, bool quiet)
{
    // blockSignals returns the earlier state, which is restored afterwards so a caller's outer
    // block survives.
    const bool blocked = quiet ? blockSignals(true) : signalsBlocked();
    setCurrentIndex(index);
    if (quiet) blockSignals(blocked);
}

void CComboBox::SetCurrentData(const QVariant& value, bool quiet)
{
    // Matches UserRole data exactly and case-sensitively. findData gives -1 when nothing matches,
    // and IsValidIndex against count() decides whether the index changes at all.
    const int index = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (IsValidIndex(index, count())) SetCurrentIndex(index, quiet);
}

void CComboBox::SetItemSelectable(int index, bool selectable)
{
    // Selectability is stored on QStandardItem, so with any other model this does nothing;
    // QComboBox's default model is a QStandardItemModel.
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard || !IsValidIndex(index, count())) return;
    QStandardItem* item = standard->item(index);
    // An unchanged state returns early, skipping the font pass and the repaint.
    if (!item || item->isSelectable() == selectable) return;
    item->setSelectable(selectable);
    UpdateItemFonts();
    update();
}

int CComboBox::CountSelectableItems() const
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    // A model that is not a QStandardItemModel counts as having no selectable items; null rows are
    // skipped.
    if (!standard) return 0;
    int n = 0;
    for (int i = 0; i < standard->rowCount(); ++i)
        if (standard->item(i) && standard->item(i)->isSelectable()) ++n;
    return n;
}

void CComboBox::UpdateItemFonts()
{
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard) return;
    QFont italic = font();
    italic.setStyle(QFont::StyleItalic);
    for (int i = 0; i < standard->rowCount(); ++i)
    {
        QStandardItem* item = standard->item(i);
        // Unselectable items get an italic copy of the box font; selectable ones have the font
        // role cleared so they fall back to the default.
        if (item) item->setData(item->isSelectable() ? QVariant() : QVariant(italic), Qt::FontRole);
    }
}

void CComboBox::showPopup()
{
    m_bListOpen = true;
    // Emitting highlighted for the current item on opening tells listeners which item the list
    // starts on, before any hover.
    if (IsValidIndex(currentIndex(), count())) emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup can run when nothing is open; the flag limits SigListClosed to once per opening
    // done through showPopup.
    if (m_bListOpen) emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::OnCurrentIndexChanged(int iIndex)
{
    QColor select;
    // If StyleColor yields no STYLE_SELECTCOLOR, every item's foreground is cleared, so no item
    // stays marked.
    const bool mark = StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), select);
    for (int i = 0; i < count(); ++i)
        setItemData(i, (mark && i == iIndex) ? QVariant(select) : QVariant(), Qt::ForegroundRole);
}

void CComboBox::OnContextMenu(QPoint rPos)
{
    // indexAt returns an invalid index with row -1 outside any item, and then no signal is sent.
    const int row = view()->indexAt(rPos).row();
    if (row >= 0 && row < count())
    {
        WriteLine(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
        emit SigContextMenu(row, view()->mapToGlobal(rPos));
    }
}

bool CComboBox::eventFilter(QObject* object, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease)
    {
        WriteLine(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
        const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
        if (button == Qt::RightButton)
        {
            // A right click opens the item's context menu; it must not pick the item.
            WriteLine(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
            // Returning true consumes the release, so QComboBox never sees it and neither picks
            // the item nor closes the list.
            return true;
        }
        if (button == Qt::LeftButton)
            WriteLine(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
    }
    return QComboBox::eventFilter(object, e);
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    // Without focus the event is ignored, so Qt hands it to the parent, such as a scroll area,
    // instead of changing the index.
    if (hasFocus())
    {
        WriteLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(e);
    }
    else
    {
        WriteLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
        e->ignore();
    }
}

bool CComboBox::BlocksKey(QKeyEvent* e) const
{
    // With key navigation on, or for any key other than Up and Down, the key goes to QComboBox.
    // Otherwise the handlers skip the base call, the event stays accepted, and it neither moves
    // the index nor reaches the parent.
    if (m_bKeyNavigation || (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down)) return false;
    WriteLine(QStringLiteral(
        "GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent."));
    return true;
}

void CComboBox::keyPressEvent(QKeyEvent* e)
{
    if (!BlocksKey(e)) QComboBox::keyPressEvent(e);
}

void CComboBox::keyReleaseEvent(QKeyEvent* e)
{
    if (!BlocksKey(e)) QComboBox::keyReleaseEvent(e);
}

// ---- CLineEdit ----------------------------------------------------------------------------

CLineEdit::CLineEdit(int flags, IconName icon, QWidget* parent)
    : QLineEdit(parent), m_iFlags(flags), m_icon(icon)
{
    // The overlay layout is built only when an icon or a clear button is needed. Its children sit
    // on top of the text area, whose padding UpdateInnerMargins sets.
    if (!m_icon.isNull() || (m_iFlags & eCLEAR_BUTTON))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        if (!m_icon.isNull())
        {
            layout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(ThemeIcon(m_icon).pixmap(20, 20));
            layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (m_iFlags & eCLEAR_BUTTON)
        {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
            m_pClearButton->setIcon(ThemeIcon("LineeditClear"));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip LineEdit Clear Button") +
                                       QStringLiteral("</p></H4><p></p>"));
            // The clear button starts disabled and hidden; OnUpdateClearBtn shows it once there is
            // text.
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            // The clear() in OnClearBtn also changes the text, so the button hides itself again
            // after a click.
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
            layout->addSpacing(2);
        }
    }
    // editingFinished arrives both on Return/Enter and on losing focus; OnEditingFinished filters
    // out the focus case.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::OnEditingFinished()
{
    // Only Return and Enter commit here; a focus change elsewhere commits nothing.
    if (!m_bFocusLost) emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    WriteLine(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& rStr)
{
    if (!m_pClearButton) return;
    m_pClearButton->setEnabled(!rStr.isEmpty());
    m_pClearButton->setVisible(!rStr.isEmpty());
}

bool CLineEdit::event(QEvent* e)
{
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // A Tab press commits explicitly, because the focus change it causes commits nothing
        // through OnEditingFinished.
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            e->accept(); // never reaches the dialog's default button
    }
    return result;
}

void CLineEdit::focusInEvent(QFocusEvent* e)
{
    // Regaining focus re-arms commits by Return and Enter.
    m_bFocusLost = false;
    QLineEdit::focusInEvent(e);
}

void CLineEdit::focusOutEvent(QFocusEvent* e)
{
    // The flag is set before the base call because QLineEdit emits editingFinished from its
    // focusOutEvent. The direct connection runs OnEditingFinished at once, so the flag must
    // already be true by then.
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(e);
}

void CLineEdit::UpdateInnerMargins()
{
    // Paddings derive from the current height: at 24 px the text starts 30 px from the left beside
    // a 22×22 icon, and ends 26 px from the right before a 22×22 clear button.
    const int h = height();
    QString left, right;
    if (!m_icon.isNull() && m_pIconLabel)
    {
        left = QStringLiteral("padding-left: %1px;").arg(h + 6);
        m_pIconLabel->setFixedSize(h - 2, h - 2);
    }
    if ((m_iFlags & eCLEAR_BUTTON) && m_pClearButton)
    {
        right = QStringLiteral("padding-right: %1px;").arg(h + 2);
        m_pClearButton->setFixedSize(h - 2, h - 2);
    }
    if (!left.isEmpty() || !right.isEmpty())
        ApplyStyleSheet(this, QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}"));
}

void CLineEdit::resizeEvent(QResizeEvent* e)
{
    WriteLine(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
    // The height can differ on resize and on first show, so both events recompute the paddings
    // before their base handlers run.
    UpdateInnerMargins();
    QLineEdit::resizeEvent(e);
}

void CLineEdit::showEvent(QShowEvent* e)
{
    WriteLine(QStringLiteral("GUI::CLineEdit::showEvent()"));
    UpdateInnerMargins();
    QLineEdit::showEvent(e);
}

// ---- CColorElement ------------------------------------------------------------------------

CColorElement::CColorElement(int mode, bool withSwatch, QWidget* parent)
    : CColorElement(mode, withSwatch ? QSize(20, 20) : QSize(0, 0), parent)
{
}

CColorElement::CColorElement(int mode, QSize swatchSize, QWidget* parent) : QWidget(parent), m_iMode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    // Only the RGB and HSL modes get number fields; swatch mode leaves m_pField null, which
    // FillFields and SetReadOnly test for.
    if (m_iMode == eMODE_RGB || m_iMode == eMODE_HSL)
    {
        // The zero-size up and down buttons hide the spin arrows; each field then appends its own
        // border colour.
        static const QString common = QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; "
                                                     "}QSpinBox::down-button { width: 0px; height: 0px; }"
                                                     "QSpinBox { border-style: solid; border-width: 2px; }");
        static const QString rgbBorder = QStringLiteral("QSpinBox:enabled { border-color: %1; }");
        struct SField
        {
            int maximum;
            QString own;
        };
        const SField rgb[3] = {{255, rgbBorder.arg("#bf2f2f")},
                               {255, rgbBorder.arg("#1f6f1f")},
                               {255, rgbBorder.arg("#3f3fdf")}};
        // Hue runs 0 to 359, while saturation and lightness run 0 to 255, matching QColor's HSL
        // ranges.
        const SField hsl[3] = {
            {359,
             QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: "
                            "1.0, stop: 0.00 #2f2faf, stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }")},
            {255,
             QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: "
                            "1.0, stop: 0.00 #3f3f3f, stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 "
                            "#7f1f1f); }")},
            {255,
             QStringLiteral("QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: "
                            "1.0, stop: 0.00 #3f3f3f, stop: 1.00 #bfbfbf); }")}};
        const SField* fields = m_iMode == eMODE_RGB ? rgb : hsl;
        for (int i = 0; i < 3; ++i)
        {
            auto* field = new CSpinBoxExt(this, 0, fields[i].maximum);
            field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            field->setFixedWidth(34);
            field->setAlignment(Qt::AlignRight);
            field->SetStyle(common + fields[i].own);
            connect(field, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
            layout->addWidget(field);
            m_pField[i] = field;
        }
        FillFields();
    }

    if (swatchSize != QSize(0, 0))
    {
        // The spacing separates the swatch from the fields; a swatch-only element has none.
        if (m_iMode != eMODE_SWATCH) layout->addSpacing(5);
        // A 1×1 pixmap filled with a single colour, stretched to the swatch size by
        // setScaledContents.
        m_SwatchPixmap = QPixmap(1, 1);
        m_pSwatch = new CNestedColorFieldLabel(this);
        m_pSwatch->setFixedSize(swatchSize);
        m_pSwatch->setScaledContents(true);
        layout->addWidget(m_pSwatch);
        RenewSwatch();
    }
}

void CColorElement::SetColor(const QColor& color)
{
    // An equal colour returns early. SetColor never emits SigValueChanged; only a field edit does.
    if (color == m_Color) return;
    m_Color = color;
    FillFields();
    RenewSwatch();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if (m_iMode == eMODE_SWATCH) return;
    for (CSpinBoxExt* field : m_pField)
        if (field) field->setReadOnly(readOnly);
}

void CColorElement::FillFields()
{
    if (!m_pField[0] || !m_pField[1] || !m_pField[2]) return;
    // Row 0 holds the RGB components and row 1 the HSL ones. The mode picks the row, so every mode
    // other than RGB reads HSL.
    const int values[2][3] = {{m_Color.red(), m_Color.green(), m_Color.blue()},
                              {m_Color.hue(), m_Color.saturation(), m_Color.lightness()}};
    for (int i = 0; i < 3; ++i)
        m_pField[i]->SetValue(values[m_iMode == eMODE_RGB ? 0 : 1][i], true);
}

void CColorElement::RenewSwatch()
{
    if (!m_pSwatch) return;
    // A disabled element shows black instead of its colour; changeEvent refills the swatch on each
    // enabled change.
    m_SwatchPixmap.fill(isEnabled() ? m_Color : QColor(Qt::black));
    m_pSwatch->setPixmap(m_SwatchPixmap);
}

void CColorElement::OnComponentChanged()
{
    WriteLine(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
    // In RGB mode the colour is rebuilt, opaque, from the three fields; e.g. 255, 128, 0 gives
    // QColor(255, 128, 0, 255).
    if (m_iMode == eMODE_RGB && m_pField[0] && m_pField[1] && m_pField[2])
        m_Color = QColor(m_pField[0]->value(), m_pField[1]->value(), m_pField[2]->value(), 255);
    RenewSwatch();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) RenewSwatch();
    QWidget::changeEvent(e);
}

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* e)
{
    // INT_MAX is the fallback passed to ApplyStyleCodes; without a main window hook the text stays
    // unexpanded. The style is set again on every show, so a style change shows the next time the
    // label appears.
    setStyleSheet(
        ApplyStyleCodes(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"), INT_MAX));
    QLabel::showEvent(e);
}

} // namespace GUI
