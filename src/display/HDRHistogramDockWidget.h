#pragma once
// The histogram dock beside the image preview: five check boxes choose what the main
// window's histogram image shows; a click on the picture asks for the enlarged histogram.

#include "gui/GUI_Dialogs.h"

#include <QLabel>

class QCheckBox;

// A label that reports every mouse press.
class _QLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setPixmap(const QPixmap& pixmap);

    QCheckBox* m_pLuminanceBox = nullptr;
    QCheckBox* m_pRedBox = nullptr;
    QCheckBox* m_pGreenBox = nullptr;
    QCheckBox* m_pBlueBox = nullptr;
    QCheckBox* m_pCumulativeBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void infoText(QString& text) override;
};
