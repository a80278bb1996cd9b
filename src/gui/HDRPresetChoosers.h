#pragma once
// Modal picture choosers: a grid of picture buttons, a click records the button's index
// and closes the window; the caller reads the index after exec() (-1 for none).

#include "gui/GUI_Dialogs.h"
#include "gui/ThemeIcons.h"

#include <QList>

class QLabel;

class HDRPresetChooser : public HDRInfoDialog
{
    Q_OBJECT
public:
    int selected() const { return m_iSelected; }
    QList<QPushButton*> choiceButtons() const { return m_vecButtons; }

public slots:
    void confirmClicked() { close(); }

protected:
    explicit HDRPresetChooser(QWidget* parent) : HDRInfoDialog(parent) {}
    // Records the index of the picture button that sent the click and closes.
    void choose();
    void showEvent(QShowEvent* e) override;
    // A picture button of fixed size whose click chooses its index.
    QPushButton* addChoice(GUI::IconName icon, QSize size, const QString& tip);

    int m_iSelected = -1;
    QList<QPushButton*> m_vecButtons;
};

// The 56 gradient presets of the geometry buttons, rows of 8, and a close button.
class HDRGradientWindow : public HDRPresetChooser
{
    Q_OBJECT
public:
    static constexpr int PRESETS = 56;
    explicit HDRGradientWindow(QWidget* parent);
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    void gradientButtonClicked() { choose(); }

private:
    QPushButton* m_pCloseButton;
};

// The two grain defaults: grain engine off (0) or on (1).
class HDRGrainDefaultWindow : public HDRPresetChooser
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);

public slots:
    void graindefaultButtonClicked() { choose(); }

protected:
    // The question comes up on its own shortly after the start: it is raised and made the
    // active window at once, so that it is drawn on top of the main window it blocks.
    void showEvent(QShowEvent* e) override;
};

// Five tone-mapping styles, three in the first row and two in the second.
class HDRTMStyleWindow : public HDRPresetChooser
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* parent);

public slots:
    void tmstyleButtonClicked() { choose(); }
};
