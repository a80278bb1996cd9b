#pragma once
// The presets dock: every post-processing preset as a tile with a live preview, filtered
// by category and search text. Choosing a tile asks the main window (through the
// updatePostProcessing signals) to make its preset current; a 20 ms timer fills the
// tiles' previews between computations of the main result. As a project participant the
// dock keeps its selection, scroll positions, category buttons and changed presets.

#include "postprocessing/PresetTile.h"

#include "project/ProjectParticipants.h"

#include "gui/GUI_Dialogs.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

class QGridLayout;
class QScrollArea;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// A category button: keeps its key and its title (its first text, later with a count).
class _QPushButton : public QPushButton
{
    Q_OBJECT
public:
    _QPushButton(QWidget* parent, const QString& title, const QString& key);
    QString m_strKey;
    QString m_strTitle;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int PREVIEW_INTERVAL_MS = 20;
    static constexpr int FAVOURITES_BUTTON = 10;

    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    // ---- Preview timer and engine work ----
    // Stops the timer. False while a tile preview is being computed (an event handled
    // inside it called this): the caller must not start engine work now, but hand it to
    // deferUntilPreviewReturns.
    bool stopPreviewTimer();
    // Runs the work at once when no preview is under way, else right after it returns.
    void deferUntilPreviewReturns(std::function<void()> work);
    void startPreviewTimer() { m_PreviewTimer.start(PREVIEW_INTERVAL_MS); }
    bool isPreviewTimerActive() const { return m_PreviewTimer.isActive(); }
    int previewsRunning() const { return m_iPreviewsRunning; }
    // Holds the tiles' background previews back (the timer computes none) until released;
    // for a host that reads the dock's texts and never its pictures.
    void holdPreviews(bool hold);
    void updatePresetPreviews();
    void ClearAllPreviews();

    void ResetAllPresets();
    void resetScrollPosition();
    void scrollToEnd();
    void resetSearchFilter();
    void selectPreset(HDRPresetGroupBox* tile);
    void selectFirstVisible();
    void ensureSelectedVisible();
    HDRPresetGroupBox* activePresetBox() const;
    HDRPresetGroupBox* findPresetByTitle(const QString& title) const;
    HDRPresetGroupBox* presetBox(int index) const { return m_vecPresetBoxes[index]; }
    int presetCount() const { return int(m_vecPresetBoxes.size()); }
    int indexOfPreset(const HDRPresetGroupBox* tile) const;
    QString categoryTitle(int index) const;
    QString checkedCategoryTitle() const;
    int clickFilterButton(int index);
    bool isFilterButtonChecked(int index) const;
    _QPushButton* categoryButton(int index) const;
    int categoryButtonCount() const { return int(m_aCategoryButtons.size()); }
    void setGreyScaleParams(float colour, float saturation);
    void setFilmType(int index);
    void setStructureParams(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                            unsigned c0, unsigned c1, unsigned c2, unsigned c3);
    void FillFilterTagComboBoxFromPresets();
    void EnableFilterButtons();
    int checkPresetFile(const QString& path) const;
    void layoutPresetGroupBoxes();
    // The dock's width follows its top rows (their texts in the user's language and font).
    void fitColumnToTop();

    GUI::CLineEdit* searchEdit() const { return m_pSearchEdit; }
    GUI::CComboBox* tagComboBox() const { return m_pTagComboBox; }
    QStringList tagTexts() const { return m_listTagTexts; }
    QScrollArea* tilesArea() const { return m_pTilesArea; }
    QGridLayout* tilesLayout() const { return m_pTilesLayout; }

    // ---- IProject ----
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                              bool bPreview);
    void combineClicked();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void shopButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);

    // Import and export without their dialogs: the report text of an import, and
    // whether the export was written.
public:
    QString importPresetFiles(const QStringList& paths);
    bool exportPreset(HDRPresetGroupBox* tile, const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void infoText(QString& text) override;

private slots:
    void createOnePreview();

private:
    QWidget* createTopWidget();
    _QPushButton* createCategoryButton(QWidget* parent, const char* title, const QString& key, int height);
    HDRPresetGroupBox* createPresetGroupBox(const QString& path, bool editable);
    HDRPresetGroupBox* createPresetGroupBox(const QString& path, bool editable, bool favourite);
    void createPresetGroupBoxes(const QStringList& paths, bool editable, const QStringList& favourites);
    bool belongsTo(const HDRPresetGroupBox* tile, int button) const;
    void updateCategoryCounts();
    void movePreset(HDRPresetGroupBox* tile, int direction);
    void emitMainComputation(HDRPresetGroupBox* tile, bool twoArguments);
    void runDeferredWork();
    void connectToMainWindow(QObject* mainWindow);
    // The dock indices of the shown tiles, at most limit of them.
    QVector<int> shownPresets(int limit) const;
    // Makes the tile's preset current (computed before this returns) and highlights it.
    void applyPreset(HDRPresetGroupBox* tile);

    QWidget* m_pTopWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_aCategoryButtons;
    QStringList m_listCategoryTitles;
    GUI::CComboBox* m_pTagComboBox = nullptr;
    GUI::CLineEdit* m_pSearchEdit = nullptr;
    QStringList m_listTagTexts;
    QScrollArea* m_pTilesArea = nullptr;
    QGridLayout* m_pTilesLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_vecPresetBoxes;
    int m_iScrollVerPos = -1;
    int m_iScrollHorPos = -1;
    QString m_strInfoText;
    bool m_bAutoSelect = true;
    QTimer m_PreviewTimer;
    int m_iPreviewsRunning = 0;
    bool m_bPreviewsHeld = false;
    int m_iFavouritesButton = -1;
    QVector<std::function<void()>> m_vecDeferredWork;

    static bool s_bFirstVisibleStates;
};

extern HDRPresetsDockWidget* g_pPresetsDock;
