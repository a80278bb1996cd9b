/*
 * Builds a dialog that combines two presets from the presets dock into one new user preset,
 * previews all three as tiles, and keeps the result only when the user confirms it with a name.
 * showEvent fills both combo boxes from the dock's loaded presets, reserves the next free user
 * preset path and calls presetSelected. presetSelected writes A and B to temporary files, previews
 * them, then loads A's file and then B's file into one CPostProcessing and saves it to the
 * reserved path. confirmClicked asks for a name through the replaceable m_askName callback, saves
 * the preset, marks it confirmed and hands the path to the dock. done runs on every way out: it
 * deletes the temporary files and also deletes the reserved file unless the preset was confirmed.
 */
#include "postprocessing/HDRPresetCombineWindow.h"

#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/PresetFiles.h"
#include "postprocessing/PresetTile.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/ThemeIcons.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
// Shows a modal input dialog prefilled with the proposal. Any result other than Accepted returns
// false and leaves name unchanged; on acceptance name is replaced by the entered text, which is
// not checked and may be empty.
bool askNameWithDialog(QWidget* parent, QString& name)
{
    HDRInputDialog dialog(parent, HDRPresetCombineWindow::tr("Voreinstellungen kombinieren"),
                          HDRPresetCombineWindow::tr("Vergeben sie einen Namen:"), name,
                          HDRPresetCombineWindow::tr("OK"), HDRPresetCombineWindow::tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.textValue();
    return true;
}
} // namespace

// m_askName starts as the input dialog, so setNameQuestion is only needed to replace it.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pPresetsDock(presetsDock), m_askName(&askNameWithDialog)
{
    setWindowIcon(GUI::ThemeIcon("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(layout);

    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("combine_addition"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    page->setStyleSheet(GUI::ApplyStyleCodes(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }"), 0));

    // Builds one column, a combo box above a preview tile, and stores both widgets through the
    // reference parameters into the caller's member pointers. It returns the column's layout for
    // the caller to place.
    auto column = [this, page](GUI::CComboBox*& combo, HDRPresetGroupBox*& tile, const char* comboTip,
                               const char* tileTip)
    {
        auto* box = new QVBoxLayout();
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        combo = new GUI::CComboBox(page, false);
        combo->setToolTip(presetToolTip(tr(comboTip)));
        combo->setMaxVisibleItems(15);
        // Every index change in either combo rebuilds the combination. showEvent blocks these
        // signals while it refills the combos, then calls presetSelected once itself.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRPresetCombineWindow::presetSelected);
        row->addWidget(combo);
        box->addLayout(row);
        tile = createTile(page, tileTip);
        box->addWidget(tile);
        return box;
    };
    auto* first = new QHBoxLayout();
    first->addLayout(column(m_pPresetComboA, m_pPresetA, QT_TR_NOOP("PostProcessing Preset A"),
                            QT_TR_NOOP("tooltip Preset Groupbox A")));
    first->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(GUI::ThemeIcon("PresetCombineAdd").pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    first->addWidget(plus);
    first->addSpacing(10);
    first->addLayout(column(m_pPresetComboB, m_pPresetB, QT_TR_NOOP("PostProcessing Preset B"),
                            QT_TR_NOOP("tooltip Preset Groupbox B")));
    pageLayout->addLayout(first);

    auto* second = new QHBoxLayout();
    second->setAlignment(Qt::AlignCenter);
    m_pPresetResult = createTile(page, QT_TR_NOOP("tooltip Preset Groupbox Result"));
    // Only the result tile gets this enlarged fixed preview, so it stands apart from the two
    // source tiles above it.
    m_pPresetResult->previewLabel()->setFixedSize(504, 320);
    second->addWidget(m_pPresetResult);
    pageLayout->addLayout(second);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    m_pTabWidget->addTab(page, tr("Addieren"));
    // There is only one page, so this fires when showEvent resets the index. tabChanged then
    // rewrites the info text.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    layout->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    buttons->addWidget(new QWidget(this));
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setFixedSize(76, 34);
    m_pConfirmButton->setToolTip(presetToolTip(tr("Kombinieren ausführen")));
    PostProcessingDockHost().setGreenButtonStyleSheet(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(76, 34);
    m_pCancelButton->setToolTip(presetToolTip(tr("Kombinieren abbrechen")));
    PostProcessingDockHost().setRedButtonStyleSheet(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pCancelButton);
    layout->addLayout(buttons);

    m_pConfirmButton->setFocus();
    addInfoPanel();
}

HDRPresetGroupBox* HDRPresetCombineWindow::createTile(QWidget* page, const char* toolTip)
{
    auto* tile = new HDRPresetGroupBox(page, true);
    tile->setToolTip(presetToolTip(tr(toolTip)));
    // The window's tiles only show: a click does not highlight them.
    tile->previewLabel()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // presetSelected repeats hideControls after each setPresetFile on these tiles.
    tile->hideControls();
    return tile;
}

QString HDRPresetCombineWindow::tempPath(char which) const
{
    // Any character other than 'A' gives the B path. No separator is inserted, so the resulting
    // location depends on whether userFolder ends with one.
    return PresetsHost().userFolder() + (which == 'A' ? "_tempA.ini" : "_tempB.ini");
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Saves the info dock's HTML before tabChanged overwrites it. done puts it back.
    if (GUI::IInfoDockHooks* info = GUI::InfoDockHooks()) m_strSavedHtml = info->Html();
    // setCurrentIndex emits currentChanged only when the index actually changes. When the window
    // is already on page 0, tabChanged is called directly, so the info text is set on every show.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // A fresh path is reserved on each show. Without a dock it stays empty, which disables the
    // confirm button and turns presetSelected into a no-op.
    m_strNewPresetPath = m_pPresetsDock != nullptr ? m_pPresetsDock->createNewPresetFilePath() : QString();
    m_bConfirmed = false;
    int defaultRow = 0;
    {
        // The blockers keep clear, addItem and setCurrentIndex from running presetSelected once
        // per item.
        const QSignalBlocker blockA(m_pPresetComboA);
        const QSignalBlocker blockB(m_pPresetComboB);
        m_pPresetComboA->clear();
        m_pPresetComboB->clear();
        // Each item stores the dock index as its data, because presets that failed to load are
        // skipped. For example, with dock presets 0, 1 and 2 where 1 failed, the rows are 0 and 1
        // and their data is 0 and 2.
        for (int i = 0; m_pPresetsDock != nullptr && i < m_pPresetsDock->presetCount(); ++i)
        {
            const HDRPresetGroupBox* tile = m_pPresetsDock->presetBox(i);
            if (tile->m_bLoadFailed) continue;
            m_pPresetComboA->addItem(QIcon(), tile->title(), i);
            m_pPresetComboB->addItem(QIcon(), tile->title(), i);
            // The default row for A is the combo row of the last highlighted preset, counted among
            // the loaded presets only.
            if (tile->previewLabel()->m_bHighlighted) defaultRow = m_pPresetComboA->count() - 1;
        }
        // Only A is moved to the highlighted preset. B keeps the row QComboBox selects when the
        // first item is added, which is the first loaded preset.
        m_pPresetComboA->setCurrentIndex(m_pPresetComboA->count() > 0 ? defaultRow : -1);
    }
    // Without a preset there is nothing to combine.
    m_pConfirmButton->setEnabled(m_pPresetComboA->count() > 0 && !m_strNewPresetPath.isEmpty());
    presetSelected(-1);
    // The widths are read at show time, after the tiles have been laid out.
    m_pPresetComboA->setFixedWidth(m_pPresetA->width());
    m_pPresetComboB->setFixedWidth(m_pPresetB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::presetSelected(int)
{
    if (m_pPresetsDock == nullptr || m_strNewPresetPath.isEmpty()) return;
    // An empty combo's currentData is invalid and converts to 0, so the index checks below are
    // what reject that case.
    const int a = m_pPresetComboA->currentData().toInt();
    const int b = m_pPresetComboB->currentData().toInt();
    // The indices are checked against the dock's current count, so stored data that no longer fits
    // the dock makes the call a no-op.
    if (m_pPresetComboA->currentIndex() < 0 || m_pPresetComboB->currentIndex() < 0 || a < 0 || b < 0 ||
        a >= m_pPresetsDock->presetCount() || b >= m_pPresetsDock->presetCount())
        return;
    CPostProcessing* presetA = m_pPresetsDock->presetBox(a)->postProcessing();
    CPostProcessing* presetB = m_pPresetsDock->presetBox(b)->postProcessing();
    const QString pathA = tempPath('A');
    const QString pathB = tempPath('B');
    // The tiles and the combination are all built from these file copies rather than from the
    // dock's live objects.
    presetA->savePresetTo(pathA, false);
    presetB->savePresetTo(pathB, false);
    for (auto [tile, path] : {std::pair{m_pPresetA, pathA}, std::pair{m_pPresetB, pathB}})
    {
        tile->setPresetFile(path);
        tile->hideControls();
        tile->calculatePreview();
    }
    // The reserved file is removed first, so the combination written below is built fresh on each
    // selection change.
    if (QFile::exists(m_strNewPresetPath)) QFile::remove(m_strNewPresetPath);
    {
        // The scoped CPostProcessing is destroyed right after saving. Its name joins both display
        // names, so "Soft" and "Vivid" give "Soft + Vivid", and its category is always "user".
        CPostProcessing combined;
        combined.loadPresetFrom(pathA);
        combined.loadPresetFrom(pathB);
        combined.setDisplayName(presetA->displayName() + " + " + presetB->displayName());
        combined.setCategory(QStringLiteral("user"));
        combined.savePresetTo(m_strNewPresetPath, false);
    }
    // The result tile reloads the file just written, so it previews exactly what will be kept on
    // confirmation.
    m_pPresetResult->setPresetFile(m_strNewPresetPath);
    m_pPresetResult->hideControls();
    m_pPresetResult->calculatePreview();
}

void HDRPresetCombineWindow::confirmClicked()
{
    if (m_strNewPresetPath.isEmpty()) return;
    // The proposal is the combined name set in presetSelected, for example "Soft + Vivid".
    QString name = m_pPresetResult->postProcessing()->displayName();
    // A null callback falls back to the input dialog, so setNameQuestion(nullptr) restores the
    // default.
    const NameQuestion ask = m_askName ? m_askName : NameQuestion(&askNameWithDialog);
    if (!ask(this, name)) return;
    m_pPresetResult->postProcessing()->setDisplayName(name);
    // Saves to the file the result tile was loaded from, which is the reserved path.
    m_pPresetResult->postProcessing()->savePreset(false);
    // Must be set before close(). Closing reaches done, which deletes the reserved file whenever
    // this flag is false.
    m_bConfirmed = true;
    close();
    PresetsHost().countUsage("m_iPresetCreated");
    // The dock adds the tile only after the window has closed and the temporary files are gone.
    if (m_pPresetsDock != nullptr) m_pPresetsDock->createNewPresetFromFilePath(m_strNewPresetPath);
}

void HDRPresetCombineWindow::cancelClicked()
{
    close();
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    GUI::IInfoDockHooks* info = GUI::InfoDockHooks();
    // The dialog's own info browser mirrors the info dock's HTML, or shows an empty page when
    // there is no info dock.
    if (index == 0 && info != nullptr) info->SetHtml(tr("HDRPresetCombineWindow Addition"));
    if (infoBrowser() != nullptr) infoBrowser()->setHtml(info != nullptr ? info->Html() : QString());
}

void HDRPresetCombineWindow::done(int r)
{
    // Confirm, cancel and closing the window all end here, so cleanup happens on every way out.
    // Removing a file that does not exist simply fails.
    if (GUI::IInfoDockHooks* info = GUI::InfoDockHooks()) info->SetHtml(m_strSavedHtml);
    QFile::remove(tempPath('A'));
    QFile::remove(tempPath('B'));
    if (!m_bConfirmed && !m_strNewPresetPath.isEmpty()) QFile::remove(m_strNewPresetPath);
    HDRInfoDialog::done(r);
}
