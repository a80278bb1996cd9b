/*
 * Builds the preset tile and turns its clicks into changes of one preset, its file and the
 * favourites list. setPresetFile binds the tile to a file and loads it; after that
 * calculatePreview runs the preset over the preview image of the global exposure series and
 * setResultPixmap shows the outcome. Applying, copying, deleting and moving leave the tile as
 * signals, while renaming and saving write the file here through saveOwnFile. The enabled state of
 * the reset button doubles as the mark for unsaved changes: loading, resetting and a successful
 * save clear it.
 */
#include "postprocessing/PresetTile.h"

#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"

#include "gui/HDRExposureLabel.h"

#include "model/ExposureSeries.h"

#include "engine/SafeFile.h"
#include "gui/GUI_Dialogs.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

QString presetToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// ---- HDRPresetGroupBox ----

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* parent, bool editable)
    : QGroupBox(parent), m_bEditable(editable), m_pPostProcessing(new CPostProcessing())
{
    auto* row = new QHBoxLayout(this);
    // Ties the tile's size to the layout's size hint, so it cannot be stretched and follows the
    // buttons shown or hidden.
    row->setSizeConstraint(QLayout::SetFixedSize);
    m_pPreviewLabel = new HDRExposureLabel(this);
    m_pPreviewLabel->setFixedSize(210, 160);
    m_pPreviewLabel->m_bKeepHighlight = true;
    m_pPreviewLabel->m_iBorderWidth = 3;
    m_pPreviewLabel->updateStyle(false);
    // labelClicked is both a slot without arguments and a signal with the tile as argument; the
    // cast picks the slot, which then emits the signal.
    connect(m_pPreviewLabel, &HDRExposureLabel::clicked, this,
            static_cast<void (HDRPresetGroupBox::*)()>(&HDRPresetGroupBox::labelClicked));
    row->addWidget(m_pPreviewLabel);

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(3);
    row->addLayout(column);
    // QT_TRANSLATE_NOOP only marks the text for the translation files; addButton does the
    // translating with tr().
    m_pFavouriteButton =
        addButton("PresetFavouriteUnselected", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Favourit"),
                  &HDRPresetGroupBox::favouriteClicked);
    m_pFavouriteButton->setCheckable(true);
    column->addWidget(m_pFavouriteButton);
    column->addItem(new QSpacerItem(1, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pCopyButton = addButton("PresetCopy", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Duplizieren"),
                              &HDRPresetGroupBox::copyClicked);
    column->addWidget(m_pCopyButton);
    m_pResetButton = addButton("PresetToDefault", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Zurücksetzen"),
                               &HDRPresetGroupBox::reloadButtonClicked);
    column->addWidget(m_pResetButton);
    // A tile that is not editable leaves these three pointers null, which is why later code tests
    // them before use.
    if (editable)
    {
        m_pSaveButton =
            addButton("PresetSave", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Einstellungen speichern"),
                      &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = addButton("PresetEdit", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Umbenennen"),
                                    &HDRPresetGroupBox::renameClicked);
        m_pDeleteButton = addButton("PresetDelete", QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Löschen"),
                                    &HDRPresetGroupBox::deleteClicked);
        column->addWidget(m_pSaveButton);
        column->addWidget(m_pRenameButton);
        column->addWidget(m_pDeleteButton);
    }
    setStyleSheet(QStringLiteral("QGroupBox {  padding-top: 10px;  padding-bottom: -7px; }QGroupBox::title { "
                                 "subcontrol-origin: margin; left: 6px; }"));
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    // The preset object has no Qt parent and must be deleted here; the labels and buttons go with
    // the widget tree.
    delete m_pPostProcessing;
}

// Makes a button as a child of the tile and connects it, but puts it into no layout; the
// constructor does that and so decides the order in the column.
QPushButton* HDRPresetGroupBox::addButton(GUI::IconName icon, const char* toolTip,
                                          void (HDRPresetGroupBox::*slot)())
{
    auto* button = new QPushButton(this);
    button->setMaximumSize(18, 18);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(presetToolTip(tr(toolTip)));
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void HDRPresetGroupBox::setPresetFile(const QString& path)
{
    // Looks the path up in the favourites for this one tile. A listing that has read the
    // favourites already uses the other overload and spares that lookup for each tile.
    setPresetFile(path, isFavourite(path));
}

void HDRPresetGroupBox::setPresetFile(const QString& path, bool favourite)
{
    // The name decides who owns the preset: "nivorelpp_vu_000012.ini" contains "_vu_" and gets the
    // rename, save and delete buttons, "nivorelpp_v2_x.ini" does not.
    m_bUserFile = path.contains(QLatin1String("_vu_"));
    m_pFavouriteButton->setVisible(true);
    for (QPushButton* button : {m_pRenameButton, m_pSaveButton, m_pDeleteButton})
        if (button != nullptr) button->setVisible(m_bUserFile);
    setResetEnabled(false);
    // The path has to be set before loadPreset, which takes no path of its own, and the title is
    // read after it, as the display name comes with the preset.
    m_pPostProcessing->setFilePath(path);
    m_bLoadFailed = !m_pPostProcessing->loadPreset();
    // setChecked does not emit clicked, so favouriteClicked does not run and the favourites file
    // is left alone. The icon does not follow by itself and is updated next.
    m_pFavouriteButton->setChecked(favourite);
    updateFavouriteIcon();
    setTitle(m_pPostProcessing->fullDisplayName());
}

bool HDRPresetGroupBox::calculatePreview()
{
    CExposureSeries* series = g_pExposureSeries;
    if (series == nullptr || series->m_pPreviewBuffer == nullptr || series->m_iPreviewWidth <= 0 ||
        series->m_iPreviewHeight <= 0)
        return false;
    // From here to setResultPixmap the steps depend on each other: the preview is scaled to the
    // label's size as the working image, processed there and then read back. No image is handed
    // from call to call, so another tile's calculation must not come in between.
    m_pPostProcessing->setExposureSeries(series);
    setPostProcessingImage(series->m_pPreviewBuffer, series->m_iPreviewWidth, series->m_iPreviewHeight,
                           m_pPreviewLabel->width(), m_pPreviewLabel->height(), true);
    // Gets the series' full size, not that of the preview being processed.
    m_pPostProcessing->Process(series->m_iWidth, series->m_iHeight, true);
    setResultPixmap();
    return true;
}

void HDRPresetGroupBox::setResultPixmap()
{
    const QPixmap pixmap = postProcessingImageToPixmap(false, true);
    // Without a result the label keeps the picture it has.
    if (!pixmap.isNull()) m_pPreviewLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::setHighlighted(bool highlighted)
{
    m_pPreviewLabel->setHighlighted(highlighted);
}

bool HDRPresetGroupBox::isHighlighted() const
{
    return m_pPreviewLabel->m_bHighlighted;
}

void HDRPresetGroupBox::clearPreview()
{
    m_pPreviewLabel->clear();
}

void HDRPresetGroupBox::setResetEnabled(bool enabled)
{
    // Reset and save go together: both make sense only while the settings differ from the file.
    m_pResetButton->setEnabled(enabled);
    if (m_pSaveButton != nullptr) m_pSaveButton->setEnabled(enabled);
}

bool HDRPresetGroupBox::isResetEnabled() const
{
    return m_pResetButton->isEnabled();
}

void HDRPresetGroupBox::updateFavouriteIcon()
{
    m_pFavouriteButton->setIcon(GUI::ThemeIcon(m_pFavouriteButton->isChecked()
                                                   ? GUI::IconName("PresetFavourite")
                                                   : GUI::IconName("PresetFavouriteUnselected")));
}

void HDRPresetGroupBox::hideControls()
{
    // A later setPresetFile makes the favourite button visible again, and for a user preset
    // rename, save and delete too, so this must be called after it.
    for (QPushButton* button :
         {m_pFavouriteButton, m_pRenameButton, m_pResetButton, m_pSaveButton, m_pCopyButton, m_pDeleteButton})
        if (button != nullptr) button->hide();
    m_pPreviewLabel->updateStyle(false);
}

bool HDRPresetGroupBox::isFavourite(const QString& path)
{
    return isFavouritePath(PresetsHost().userFolder(), path);
}

void HDRPresetGroupBox::setFavourite(const QString& path, bool add)
{
    if (!setFavouritePath(PresetsHost().userFolder(), path, add))
        std::printf("Favourites could not be written: %s\n", path.toLocal8Bit().constData());
}

void HDRPresetGroupBox::labelClicked()
{
    // Passes the click on with the tile itself, so one receiver can serve many tiles.
    emit labelClicked(this);
}

// Takes untranslated texts marked with QT_TRANSLATE_NOOP; `text` needs a %1, which becomes the
// preset's display name. With the safety questions switched off it answers yes without showing a
// box.
bool HDRPresetGroupBox::confirm(const char* title, const char* text)
{
    if (!PresetsHost().safetyQuestions()) return true;
    HDRMessageBox box(this, QMessageBox::Question, tr(title), tr(text).arg(m_pPostProcessing->displayName()),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    box.exec();
    return box.isYesClicked();
}

void HDRPresetGroupBox::renameClicked()
{
    HDRInputDialog dialog(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                          m_pPostProcessing->displayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    // A result other than 1 means the dialog was not confirmed; the preset, its file and the
    // counter stay as they are.
    if (dialog.exec() != 1) return;
    PresetsHost().countUsage("m_iPresetRenamed");
    m_pPostProcessing->setDisplayName(dialog.textValue());
    saveOwnFile();
    setTitle(m_pPostProcessing->fullDisplayName());
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    // Code that resets without asking passes false for askforreload; the button passes true.
    if (askforreload &&
        !confirm(QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Voreinstellung zurücksetzen"),
                 QT_TRANSLATE_NOOP("HDRPresetGroupBox",
                                   "Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")))
        return;
    m_bLoadFailed = !m_pPostProcessing->loadPreset();
    // Set before the signal, since directly connected slots run inside the emit and must find the
    // flag in place.
    m_pPostProcessing->m_bForceUpdate = bForceUpdate;
    setResetEnabled(false);
    emit labelClicked(this);
    // Comes after the emit, so the tile ends up highlighted whatever the receivers did to its
    // highlight.
    setHighlighted(true);
}

void HDRPresetGroupBox::saveOwnFile()
{
    // SafeFile::lastOutcome is read straight after the failed save, before another file operation
    // could replace the reason.
    if (!m_pPostProcessing->savePreset(false))
    {
        // The user asked for this save: the file and the reason are shown.
        const QString text =
            SafeFile::withReason(tr("Dateifehler:") + " " + m_pPostProcessing->m_strFilePath + " " +
                                     tr("konnte nicht erstellt werden"),
                                 SafeFile::lastOutcome().reason);
        std::printf("%s\n", text.toLocal8Bit().constData());
        HDRMessageBox box(this, QMessageBox::Warning, tr("Hinweis"), text, QString(), tr("Ok"));
        // Path and reason are foreign text; as plain text, characters such as "<" are shown and
        // not taken for markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return; // the tile keeps its unsaved state
    }
    setResetEnabled(false);
}

void HDRPresetGroupBox::saveClicked()
{
    saveOwnFile();
}

void HDRPresetGroupBox::favouriteClicked()
{
    // A checkable button has toggled by the time clicked is emitted, so isChecked() is already the
    // new state: checked adds the path, unchecked removes it.
    setFavourite(m_pPostProcessing->m_strFilePath, m_pFavouriteButton->isChecked());
    updateFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    // Proposes the old name with a suffix: "Abend" becomes "Abend (Kopie)", the suffix being
    // translated.
    HDRInputDialog dialog(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                          m_pPostProcessing->displayName() + " (" + tr("Kopie") + ")", tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (dialog.exec() != 1) return;
    PresetsHost().countUsage("m_iPresetCreated");
    // The tile creates no file; the receiver gets the source tile and the chosen name and does the
    // copying.
    emit copyPresetClicked(this, dialog.textValue());
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!confirm(QT_TRANSLATE_NOOP("HDRPresetGroupBox", "Voreinstellung löschen"),
                 QT_TRANSLATE_NOOP("HDRPresetGroupBox",
                                   "Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")))
        return;
    // The favourites entry goes first, while the tile still holds the path. Removing the preset
    // itself is left to the receiver of the signal, and nothing here touches the tile after the
    // emit.
    setFavourite(m_pPostProcessing->m_strFilePath, false);
    PresetsHost().countUsage("m_iPresetDeleted");
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    // Only counts and reports the wish; the order of the tiles is not known here.
    PresetsHost().countUsage("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    PresetsHost().countUsage("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
