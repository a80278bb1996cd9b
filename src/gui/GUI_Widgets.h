#pragma once
// The display and container widgets of the widget kit: label bases of the image views,
// opacity widgets, push buttons, the exclusive button group, scroll area, section frames.

#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVector>

class QAbstractButton;

namespace GUI
{

// Sets a computed style sheet only when it differs from the current one.
void ApplyStyleSheet(QWidget* widget, const QString& style);

QRectF GetContentsRectF(QWidget* widget);
QRect GetContentsRect(QWidget* widget);

// Sets the check state with the button's signals blocked or not, and leaves them unblocked.
void SetChecked(QAbstractButton* button, bool checked, bool blockSignals);

// A control of a fixed (or least) width grows to the width its text and icon need in its font
// and style, so that no language and no larger desktop font cuts its text; it never narrows.
// Called once its text is set.
void WidenToText(QWidget* widget);

// Base of the image views that work in float geometry.
class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent);
    void SetMargin(float margin);
    float Margin() const { return m_fMargin; }
    QRectF GetDrawingRect() const;
    QRectF GetPixmapRect() const;
    QPointF GetRelativePosition(QPointF pos) const;
    QPointF GetRelativePosition(QPoint pos) const;
    void DrawBorder(QPainter& painter) const;
    QColor GetBackgroundColor() const;
    QColor GetBackgroundColorLight() const;

private:
    float m_fMargin = 0.0f;
};

// Base of the image views that work in integer geometry.
class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent);
    void SetMargin(int margin);
    int Margin() const { return m_iMargin; }
    QRect GetDrawingRect() const;
    QRect GetPixmapRect() const;
    QPointF GetRelativePosition(QPoint pos) const;
    QColor GetBackgroundColor() const;

private:
    int m_iMargin = 0;
};

// A widget painted with a painter opacity that its owner sets.
template <class T> class COpacityBase : public T
{
public:
    using T::T;
    float Opacity() const { return m_fOpacity; }
    // Stores the opacity; true when it changed (the owner repaints).
    bool SetOpacityValue(float opacity)
    {
        if (opacity == m_fOpacity) return false;
        m_fOpacity = opacity;
        return true;
    }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(const QString& text, QWidget* parent);
    // Applied at the next show.
    void SetStyle(const QString& style) { m_strStyle = style; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString m_strStyle;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A push button that is never a default button, with enabled and disabled icons, an
// optional coloured border and hover signals.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    CPushButton(QWidget* parent, bool wheelWhenDisabled = false);
    CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled = false);
    void SetIcons(const QIcon& enabledIcon, const QIcon& disabledIcon);
    void SetTag(int tag) { m_iTag = tag; }
    int Tag() const { return m_iTag; }
    void SetColor(const QColor& color) { m_Color = color; }
    void ShowColorBorder(bool on);
    void SetToolTipsEnabled(bool on) { m_bToolTips = on; }

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* e) override;

private:
    void UpdateIcon();

    bool m_bWheelWhenDisabled;
    bool m_bToolTips = true;
    QColor m_Color = Qt::red;
    QIcon m_Icon;
    QIcon m_IconDisabled;
    int m_iTag = 0;
};

// A push button that reports context-menu requests with its id.
class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CContextMenuPushButton(QWidget* parent);
    void SetId(int id) { m_iId = id; }
    void SetOnlyWhenChecked(bool on) { m_bOnlyWhenChecked = on; }

signals:
    void SigContextMenu(int iId, QPoint globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int m_iId = -1;
    bool m_bOnlyWhenChecked = false;
};

// An exclusive group of checkable buttons that may or may not allow "none checked".
class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    CButtonGroup(bool allowNone, QObject* parent);
    void AddButton(QAbstractButton* button, int id);
    void SetEnabled(bool enabled);
    void SetCheckedButton(int id, bool quiet);
    int IndexOfButton(QObject* button) const;
    int IndexOfId(int id) const;

signals:
    void SigButtonPressed(int iButtonId);

private slots:
    void OnButtonClicked();

private:
    struct SEntry
    {
        QAbstractButton* pButton;
        int iId;
    };
    void CheckOnly(int id);

    bool m_bAllowNone;
    QVector<SEntry> m_Entries;
};

class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CScrollArea(QWidget* parent, bool border);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_bBorder;
};

class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;
};

// Styled by the application style sheet through its object name "GlobalFrame".
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent);
};

} // namespace GUI
