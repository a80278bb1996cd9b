/*
 * Builds three preset dialogs on HDRPresetChooser. Each constructor creates picture buttons
 * through addChoice, which appends them to m_vecButtons, so creation order gives each preset its
 * index. choose() looks up the sending button there, stores its index in m_iSelected and closes
 * the dialog. showEvent resets m_iSelected to -1 on every show, so a dialog closed without a
 * choice reports -1. The gradient window lays its buttons out in rows of 8 with a close button
 * below. The grain window shows two large captioned buttons and asks for activation again after it
 * is shown. The style window shows five captioned buttons in rows of 3.
 */
#include "gui/HDRPresetChoosers.h"

#include "gui/GUI_ToolTips.h"
#include "gui/ThemeIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
QVBoxLayout* centredColumn(QHBoxLayout* mainLayout)
{
    // The column is added to the main layout, which then owns it.
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mainLayout->addLayout(column);
    return column;
}

QLabel* heading(QWidget* parent, const QString& text, int px)
{
    auto* label = new QLabel(text, parent);
    // The size is given in pixels and the text is bold.
    label->setStyleSheet(QStringLiteral("QLabel { font: bold %1px; }").arg(px));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// One caption above one picture button.
QVBoxLayout* captioned(QLabel* caption, QPushButton* button)
{
    auto* entry = new QVBoxLayout();
    entry->addWidget(caption);
    entry->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    return entry;
}
} // namespace

void HDRPresetChooser::showEvent(QShowEvent* e)
{
    // Runs before the base handling, so a dialog shown again never reports an old choice.
    m_iSelected = -1;
    QDialog::showEvent(e);
}

void HDRPresetChooser::choose()
{
    // If there is no sender, or the sender is not one of the buttons, the cast or the lookup gives
    // -1: m_iSelected keeps its value, but the dialog still closes.
    const int index = int(m_vecButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (index >= 0) m_iSelected = index;
    close();
}

QPushButton* HDRPresetChooser::addChoice(GUI::IconName icon, QSize size, const QString& tip)
{
    // An icon-only button, parented to the dialog.
    auto* button = new QPushButton(GUI::ThemeIcon(icon), QString(), this);
    button->setFixedSize(size);
    button->setToolTip(GUI::HeadingToolTip(tip));
    // Its position here is the index that choose() reports.
    m_vecButtons.append(button);
    return button;
}

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRPresetChooser(parent)
{
    setObjectName(QStringLiteral("gradient_window"));
    setWindowTitle(tr("Select a Gradient Preset"));
    QVBoxLayout* column = centredColumn(m_pMainLayout);
    // The order of this table is the preset order.
    static const GUI::IconName icons[PRESETS] = {
        "Gradient01", "Gradient02", "Gradient03", "Gradient04", "Gradient05", "Gradient06", "Gradient07",
        "Gradient08", "Gradient09", "Gradient10", "Gradient11", "Gradient12", "Gradient13", "Gradient14",
        "Gradient15", "Gradient16", "Gradient17", "Gradient18", "Gradient19", "Gradient20", "Gradient21",
        "Gradient22", "Gradient23", "Gradient24", "Gradient25", "Gradient26", "Gradient27", "Gradient28",
        "Gradient29", "Gradient30", "Gradient31", "Gradient32", "Gradient33", "Gradient34", "Gradient35",
        "Gradient36", "Gradient37", "Gradient38", "Gradient39", "Gradient40", "Gradient41", "Gradient42",
        "Gradient43", "Gradient44", "Gradient45", "Gradient46", "Gradient47", "Gradient48", "Gradient49",
        "Gradient50", "Gradient51", "Gradient52", "Gradient53", "Gradient54", "Gradient55", "Gradient56"};
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < PRESETS; ++i)
    {
        // A new row starts at i = 0, 8, 16 and so on; for example, i = 13 lands in the second row
        // (8 to 15).
        if (i % 8 == 0)
        {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        QPushButton* button =
            addChoice(icons[i], QSize(72, 72), tr("Tooltip GradientButtonPreset auswählen"));
        // A 64 px icon in a 72 px button leaves 4 px on each side.
        button->setIconSize(QSize(64, 64));
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
    }
    auto* last = new QHBoxLayout();
    // Not made through addChoice, so it has no index among the choices.
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(GUI::HeadingToolTip(tr("Fenster schließen")));
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(last);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRPresetChooser::confirmClicked);
}

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent) : HDRPresetChooser(parent)
{
    setObjectName(QStringLiteral("graindefault_window"));
    setWindowTitle(tr("Select a GrainDefault Preset"));
    QVBoxLayout* column = centredColumn(m_pMainLayout);
    column->addWidget(heading(this, tr("Welchen GrainDefault-Stil bevorzugen Sie?"), 18));
    column->addSpacing(10);
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignHCenter);
    column->addLayout(row);
    const GUI::IconName icons[2] = {"graindefault_01", "graindefault_02"};
    const QString names[2] = {tr("GrainDefault 1 Name"), tr("GrainDefault 2 Name")};
    const QString tips[2] = {tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                             tr("Tooltip GrainDefaultButton aktiv auswählen")};
    for (int i = 0; i < 2; ++i)
    {
        // Index 0 and index 1 in m_vecButtons, in this order.
        QPushButton* button = addChoice(icons[i], QSize(504, 384), tips[i]);
        button->setIconSize(QSize(480, 360));
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        row->addLayout(captioned(heading(this, names[i], 15), button));
    }
}

void HDRGrainDefaultWindow::showEvent(QShowEvent* e)
{
    // Called first, so m_iSelected is reset before the window is raised.
    HDRPresetChooser::showEvent(e);
    raise();
    activateWindow();
    // A window manager takes the request to activate only once the window is mapped: it is
    // repeated as soon as the event loop runs again.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // The dialog may have been closed before the timer fired. Using this as
                           // the context also drops the call if the dialog is destroyed first.
                           if (!isVisible()) return;
                           raise();
                           activateWindow();
                       });
}

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRPresetChooser(parent)
{
    setObjectName(QStringLiteral("tmstyle_window"));
    setWindowTitle(tr("Select a TMStyle Preset"));
    QVBoxLayout* column = centredColumn(m_pMainLayout);
    column->addWidget(heading(this, tr("Welchen HDR-Stil bevorzugen Sie?"), 16));
    column->addSpacing(10);
    const GUI::IconName icons[5] = {"TMStyle01", "TMStyle02", "TMStyle03", "TMStyle04", "TMStyle05"};
    // QT_TR_NOOP only marks the texts for translation; tr(names[i]) below translates them when the
    // dialog is built.
    const char* const names[5] = {QT_TR_NOOP("TMStyle 1 Name"), QT_TR_NOOP("TMStyle 2 Name"),
                                  QT_TR_NOOP("TMStyle 3 Name"), QT_TR_NOOP("TMStyle 4 Name"),
                                  QT_TR_NOOP("TMStyle 5 Name")};
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < 5; ++i)
    {
        // Rows of 3: buttons 0 to 2 fill the first row, and 3 and 4 sit centred in the second.
        if (i % 3 == 0)
        {
            row = new QHBoxLayout();
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
        }
        QPushButton* button =
            addChoice(icons[i], QSize(370, 250), tr("Tooltip TMStyleButtonPreset auswählen"));
        // The 352x232 icon leaves 9 px on each side of the 370x250 button.
        button->setIconSize(QSize(352, 232));
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
        row->addLayout(captioned(heading(this, tr(names[i]), 14), button));
    }
}
