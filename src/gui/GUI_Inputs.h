/*
 * Declares the kit's check box, combo box, line edit and colour element as thin subclasses of Qt
 * widgets, with quiet setters, default tracking and project signals. The colour element nests its
 * swatch label class and holds three CSpinBoxExt fields, which is only forward-declared here.
 */
#pragma once
// The input controls of the widget kit: check box, combo box, line edit, colour element.
// Value signals fire only on a real change (or, for the line edit, on an explicit commit).

#include "gui/ThemeIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

class QToolButton;

namespace GUI
{

class CSpinBoxExt;

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent);
    void SetChecked(bool checked, bool quiet);
    void SetHasDefault(bool on) { m_bHasDefault = on; }
    void SetDefaultChecked(bool checked) { m_bDefaultChecked = checked; }
    void SetColor(const QColor& color) { m_Color = color; }
    // False whenever no default is set, whatever the checked state.
    bool IsDefault() const { return m_bHasDefault && isChecked() == m_bDefaultChecked; }

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool bState);

private:
    void UpdateStyle();

    bool m_bHasDefault = false;
    bool m_bDefaultChecked = false;
    // The state last reported; Toggled and SetChecked compare against it to decide whether
    // SigValueChanged fires.
    bool m_bLastState = false;
    // Indicator colour used while the state differs from the default.
    QColor m_Color = Qt::red;
    // Base style sheet; UpdateStyle appends the default-marking rules to it.
    QString m_strStyle;
};

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(QWidget* parent, bool markCurrentItem);
    void SetCurrentIndex(int index, bool quiet);
    void SetCurrentData(const QVariant& value, bool quiet);
    void SetDefaultIndex(int index) { m_iDefaultIndex = index; }
    int DefaultIndex() const { return m_iDefaultIndex; }
    // Turning this off makes the Up and Down keys do nothing on the box.
    void SetKeyNavigationEnabled(bool on) { m_bKeyNavigation = on; }
    void SetItemSelectable(int index, bool selectable);
    int CountSelectableItems() const;
    bool IsListOpen() const { return m_bListOpen; }
    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int iRow, QPoint globalPos);

private slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(QPoint rPos);

protected:
    bool eventFilter(QObject* object, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool BlocksKey(QKeyEvent* e) const;
    void UpdateItemFonts();

    bool m_bMarkCurrentItem;
    bool m_bKeyNavigation = true;
    bool m_bListOpen = false;
    // INT_MIN until SetDefaultIndex is called; the box itself only stores and returns it.
    int m_iDefaultIndex = INT_MIN;
};

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // Bit 0 of the flags adds a clear button; an icon puts that theme icon at the left end.
    enum
    {
        eCLEAR_BUTTON = 1
    };
    CLineEdit(int flags, IconName icon, QWidget* parent);
    QToolButton* ClearButton() const { return m_pClearButton; }
    QLabel* IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& rStr);

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateInnerMargins();

    // True from focus out until focus in; it stops editingFinished from committing on focus loss.
    bool m_bFocusLost = false;
    int m_iFlags;
    IconName m_icon;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};

// Three number fields (red/green/blue or hue/saturation/lightness) and an optional swatch.
class CColorElement : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        eMODE_RGB = 0,
        eMODE_HSL = 1,
        eMODE_SWATCH = 2
    };

    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent) : QLabel(parent) {}

    protected:
        void showEvent(QShowEvent* e) override;
    };

    CColorElement(int mode, bool withSwatch, QWidget* parent);
    CColorElement(int mode, QSize swatchSize, QWidget* parent);
    void SetColor(const QColor& color);
    QColor Color() const { return m_Color; }
    void SetReadOnly(bool readOnly);
    // The index is not range-checked, and in swatch mode all three fields are null.
    CSpinBoxExt* Field(int i) const { return m_pField[i]; }
    QLabel* Swatch() const { return m_pSwatch; }

signals:
    void SigValueChanged();

private slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void FillFields();
    void RenewSwatch();

    int m_iMode;
    QColor m_Color = QColor(0, 0, 0, 255);
    CSpinBoxExt* m_pField[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pSwatch = nullptr;
    // A single pixel, refilled by RenewSwatch and scaled by the label.
    QPixmap m_SwatchPixmap;
};

} // namespace GUI
