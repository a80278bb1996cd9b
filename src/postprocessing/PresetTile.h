#pragma once
// One preset in the presets dock: a group box titled with the preset's name, a preview
// of the current image processed by the preset, and a column of small buttons
// (favourite, copy, reset, and for the user's own presets save, rename and delete). The
// tile owns the CPostProcessing loaded from its file; clicking the preview applies it.

#include "gui/ThemeIcons.h"

#include "gui/HDRExposureLabel.h"
#include <QGroupBox>

#include <QLabel>
#include <QString>

class CPostProcessing;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file and loads it.
    void setPresetFile(const QString& path);
    // The same with the favourite mark as a listing read it from the favourites.
    void setPresetFile(const QString& path, bool favourite);
    // Processes the current series' preview image with this preset into the second
    // working image and shows it; false when there is no image to work on.
    bool calculatePreview();
    void setResultPixmap();
    void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    void clearPreview();
    void setResetEnabled(bool enabled);
    bool isResetEnabled() const;
    void updateFavouriteIcon();
    void hideControls();

    static bool isFavourite(const QString& path);
    static void setFavourite(const QString& path, bool add);

    CPostProcessing* postProcessing() const { return m_pPostProcessing; }
    HDRExposureLabel* previewLabel() const { return m_pPreviewLabel; }
    QPushButton* favouriteButton() const { return m_pFavouriteButton; }
    QPushButton* renameButton() const { return m_pRenameButton; }
    QPushButton* resetButton() const { return m_pResetButton; }
    QPushButton* saveButton() const { return m_pSaveButton; }
    QPushButton* copyButton() const { return m_pCopyButton; }
    QPushButton* deleteButton() const { return m_pDeleteButton; }

    bool m_bUserFile = false;
    bool m_bApplied = false;
    bool m_bPreviewDone = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void favouriteClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* addButton(GUI::IconName icon, const char* toolTip, void (HDRPresetGroupBox::*slot)());
    bool confirm(const char* title, const char* text);
    void saveOwnFile();

    HDRExposureLabel* m_pPreviewLabel;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    CPostProcessing* m_pPostProcessing;
};

// "<H4><p>" + text + "</p></H4><p></p>": the look of every tool tip of the presets.
QString presetToolTip(const QString& text);
