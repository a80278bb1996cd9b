#pragma once
// The batch window: one modal dialog for three jobs. The image-data browser shows the
// images of a folder as series, from which one is opened as a project; batch processing
// denoises every checked series of a folder with one preset or an automatic denoise
// level; 32-bit fusion fuses every series. A folder scan makes every image found a series
// of its own (loaded one at a time on a load thread, shrunk to preview size), computes a
// processed preview of each, and a run processes the checked series one after the other
// on the process thread into the target folder.

#include "batch/BatchRun.h"
#include "gui/GUI_Dialogs.h"
#include "model/ExposureSeries.h"

#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <FreeImage.h>

#include <atomic>
#include <memory>

class HDRBatchExposureWidget;
class HDRBatchWindow;
class HDRProgressThread;
class HDRPresetsDockWidget;
class IExposure;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// The batch settings the previews and the run read.
extern bool g_bBatchDeNoiseAuto;
extern int g_iBatchDeNoiseAutoLevel;
extern int g_iBatchPresetIndex;

// Loads one file and shrinks an image of more than 12 megapixels.
class HDRBatchLoadThread : public QThread
{
public:
    explicit HDRBatchLoadThread(const QString& path) : m_strPath(path) {}
    ~HDRBatchLoadThread() override;
    QString m_strPath;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fPrepareValue = -1.0f;
    std::atomic<bool> m_bCancel{false};

protected:
    void run() override;
};

// Asks for one preview after the other; the previews are computed on the GUI thread.
class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    unsigned m_uiCount = 0;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 uiPreviewIdx);

protected:
    void run() override;
};

// Runs the batch routine over the series taken when the run started.
class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchProcessThread(HDRBatchWindow* window, const SBatchRunSettings& settings,
                          QVector<SBatchSeriesJob> jobs);
    SBatchRunResult m_Result;

signals:
    void removeBatchExposure(quint32 exp);

protected:
    void run() override;

private:
    HDRBatchWindow* m_pWindow;
    SBatchRunSettings m_Settings;
    QVector<SBatchSeriesJob> m_vecJobs;
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, QObject* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    void setBrowserMode(int browser);
    void setFusionMode(int fusion);
    void setSourcePath(const QString& path);
    int browserMode() const { return m_iBrowserMode; }
    int fusionMode() const { return m_iFusionMode; }

    // The settings of a run as the controls hold them now.
    SBatchRunSettings runSettings() const;
    // The series that are listed (null entries of deleted series left out).
    QVector<HDRBatchExposureWidget*> seriesWidgets() const;
    int visibleSeriesCount() const;
    bool isLoading() const { return m_bLoading; }
    bool previewsDone() const { return m_bPreviewsDone; }
    bool isRunning() const { return m_pProcessThread != nullptr; }
    const std::atomic<bool>& cancelFlag() const { return m_bCancelRequested; }
    // Waits (handling events) until loading, previews and any run are over; false on
    // timeout.
    bool waitUntilIdle(int timeoutMs);

    VecSExp m_vecOpenAsProjectFiles;

    // Controls, for the main window and tests.
    GUI::CLineEdit* m_pSourceEdit = nullptr;
    GUI::CLineEdit* m_pTargetEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    QPushButton* m_pRawDevelopmentButton = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    GUI::CComboBox* m_pFileTypeComboBox = nullptr;
    GUI::CLineEdit* m_pTextFilterEdit = nullptr;
    QCheckBox* m_pDeNoiseAutoCheckBox = nullptr;
    QLabel* m_pDeNoiseAutoLabel = nullptr;
    GUI::CComboBox* m_pDeNoiseAutoComboBox = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QGroupBox* m_pFilterGroup = nullptr;
    QGroupBox* m_pProcessingGroup = nullptr;
    QGroupBox* m_pOutputGroup = nullptr;
    QGroupBox* m_pImagesGroup = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    // After a run: open the target folder, and list the files that gave no result.
    QPushButton* m_pOpenTargetButton = nullptr;
    QPushButton* m_pFailuresButton = nullptr;
    HDRProgressThread* m_pProgressThread = nullptr;

    // The summary of the last run: the files that gave no result, one "name: reason" line
    // each (empty when none failed or before a run).
    QString runFailuresText() const { return m_strRunFailures; }

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString& text);
    void prepare();
    void rawDevelopmentClosed();
    void denoiseAutomatikClicked();
    void deNoiseAutoComboBoxChanged(int index);
    void formatComboBoxIndexChanged(int index);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 uiPreviewIdx);
    void defaultClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 exp);
    void disableBatchExposure(quint32 exp);
    void batchProcessFinished();
    void loadThreadFinished();
    void previewsThreadFinished();
    void progressCancelRequested();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void openTargetClicked();
    void showFailuresClicked();
    void done(int r) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* folderRow(const QString& label, const QString& name, const QString& buttonTip,
                           GUI::CLineEdit*& edit, QPushButton*& button, void (HDRBatchWindow::*choose)());
    bool chooseFolder(GUI::CLineEdit* edit, const QString& optionFolder, const QString& title);
    HDRBatchExposureWidget* addSeriesWidget(IExposure* image);
    void clearSeriesWidgets();
    void updateSeriesAreaHeight(bool compact);
    void updateDenoiseControls();
    void fillFormatComboBox();
    void scanSourceFolder();
    void rescan();
    void applySourcePath();
    bool startLoadThreads();
    void stopLoadThreads();
    void startPreviewsThread(int first, int second, bool recompute);
    void stopPreviewsThread();
    void startBatchProcessing();
    void finishRunBeforeLeaving();
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void setImagesTitle(int count);
    void setRunControlsEnabled(bool enabled);
    void showRunSummary(const SBatchRunResult& result);
    void hideRunSummary();
    int seriesIndexOf(QObject* widget) const;

    HDRPresetsDockWidget* m_pPresetsDock;
    QObject* m_pOperatorDock;
    QString m_strSavedInfoText;
    int m_iSavedTimingOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedToneMappingMode = 0;
    bool m_bLeaveActionsPending = false;
    QString m_strImagesTitle;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesContainer = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QVector<HDRBatchExposureWidget*> m_vecSeriesWidgets;
    std::atomic<bool> m_bCancelRequested{false};
    bool m_bStartPending = false;
    QString m_strPendingSourcePath;
    bool m_bLoading = false;
    QString m_strSourcePath;
    QVector<HDRBatchLoadThread*> m_vecLoadThreads;
    int m_iLoadedCount = 0;
    int m_iLoadRunning = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsDone = false;
    int m_iPreviewFirst = -1;
    int m_iPreviewSecond = -1;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    std::unique_ptr<CBatchCalculationScope> m_pRunScope;
    std::unique_ptr<IBatchPresets> m_pPresets;
    QRecursiveMutex m_mutex;
    QString m_strFilterText;
    bool m_bRecomputePreviews = true;
    // Files of the scanned folder that could not be read, and those of the run that started
    // with them; the run's target folder and the failures of its summary.
    QVector<SBatchFailure> m_vecUnreadable;
    QVector<SBatchFailure> m_vecRunUnreadable;
    QString m_strRunTarget;
    QString m_strRunFailures;
    int m_iBrowserMode = 0;
    int m_iFusionMode = 0;
    // The source path is scanned once typing pauses.
    QTimer m_PathTimer;
};
