#pragma once
// The custom interface style: a field of muted colours, a preview of the chosen colour and
// the "rundes Design" switch. The caller presets colour and round flag with setStyle(),
// runs the dialog and reads color() and round(); only "Übernehmen" changes them.

#include "gui/GUI_Dialogs.h"

#include <QLabel>

class QCheckBox;
class QMouseEvent;
class QPushButton;

// A label that reports presses and drags as positions relative to its size.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(const QMouseEvent* event);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent);

    void setStyle(int color, bool round);
    int color() const { return m_iColor; }
    bool round() const { return m_bRound; }
    int editColor() const { return m_iEditColor; }
    bool editRound() const { return m_bEditRound; }
    float fieldX() const { return m_fFieldX; }
    float fieldY() const { return m_fFieldY; }

    HDRStyleColorLabel* colorFieldLabel() const { return m_pColorFieldLabel; }
    QLabel* colorPreviewLabel() const { return m_pColorPreviewLabel; }
    QCheckBox* roundCheckBox() const { return m_pRoundCheckBox; }
    QCheckBox* brightCheckBox() const { return m_pBrightCheckBox; }
    QPushButton* discardButton() const { return m_pDiscardButton; }
    QPushButton* applyButton() const { return m_pApplyButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked() { close(); }
    void confirmClicked();
    void done(int r) override { QDialog::done(r); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refreshColor(float x, float y);

    int m_iColor = 0;
    bool m_bRound = false;
    int m_iEditColor = 0;
    bool m_bEditRound = false;
    float m_fFieldX = 0.5f;
    float m_fFieldY = 0.5f;
    HDRStyleColorLabel* m_pColorFieldLabel = nullptr;
    HDRStyleColorLabel* m_pColorPreviewLabel = nullptr;
    QCheckBox* m_pRoundCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
};
