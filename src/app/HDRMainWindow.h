#pragma once
// The program's main window and hub. Other code reaches it through g_pMainWindow:
// the per-user folder, the usage statistics, the style expansion and the thread-safe
// pixmap service. This is the window's frame; its docks, tool windows, actions and
// menus are added by the code that brings them.

#include "app/MessageInterpretation.h"
#include "app/StyleCodes.h"
#include "app/ThreadSafePixmap.h"

#include "display/DisplayHooks.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"
#include "model/ModelHost.h"
#include "model/RawModuleData.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingHost.h"
#include "project/OpenSaveHost.h"
#include "postprocessing/textures/SystemTextures.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>
#include <climits>
#include <cstdint>
#include <functional>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class CTextureSelector;
class HDRAlgorithmBrowser;
class HDRPresetCombineWindow;
class FileDownloader;
class HDRExposureDockWidget;
class HDRPanoramaView;
class CSequencePlayer;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRPresetGroupBox;
class HDRShortcutWindow;
class HDRRAWDevelopmentWindow;
class HDRRawformatWindow;
class CRawModule;
class CSePa_PainterData;
class CSelectivePainter;

class HDRStatisticWindow;
class HDRBenchmarkWindow;
class HDRHistoryView;
class CHistoryStore;
class HDRAboutWindow;
class HDRWelcomeWindow;
class HDRBatchWindow;
class HDRStyleSelectWindow;
class HDRGrainDefaultWindow;
class HDRTMStyleWindow;
struct SCropData;
class CCropWindow;
class CGeometryPainter;
class CStencilPainter;
class CSRCompareWindow;
class CShortcutRegistry;
class QShortcut;
class HDRInfoDockWidget;
class HDROptionsWindow;
class HDRStatistic;
class HDRTimelineDockWidget;
class IExposure;
class IPresetPreviewTimer;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QDockWidget;
class QLabel;
class QMenu;
class QPushButton;
class QPrinter;
class QToolBar;
namespace GUI
{
class CComboBox;
}

// The window's construction steps, the calculation control and the view state are split
// over HDRMainWindow.cpp, HDRMainWindowActions.cpp, HDRMainWindowCalc.cpp and
// HDRMainWindowView.cpp.
class HDRMainWindow : public QMainWindow,
                      public GUI::IMainWindowHooks,
                      public GUI::IInfoDockHooks,
                      public IImagePreviewHost,
                      public IModelHost,
                      public IPostProcessingHost,
                      public IOpenSaveHost
{
    Q_OBJECT
    // The factories of the docks and tool windows build them into the window's members.
    friend class CToolWindows;

public:
    HDRMainWindow(int siErrorFlag, QString strArguments, QString strWindowsVersion);
    ~HDRMainWindow() override;

    // The per-user settings folder, ending with "/": every per-user file is this text
    // followed by the file name.
    QString userFolder() const override { return m_strUserFolder; }
    QString homeFolder() const { return m_strHomeFolder; }
    // True while the program serves a host application as its filter ("FILTER").
    bool isFilterMode() const override { return m_strPluginType == QLatin1String("FILTER"); }
    QString homepageUrl() const { return m_strHomepageCode; }
    // Fits the preview to its area once per run, outside batch mode.
    void fitPreviewOnce() override;
    // The post-processing dock's loupe follows the pointer over the preview.
    bool updateRadarLabel(float x, float y) override;

    // The command line of the start and the result of the calculation-method decision.
    const QString& startArguments() const { return m_strStartArguments; }
    // The operating-system line and the device's OpenCL C version (empty without OpenCL),
    // both as they were at construction.
    QString systemText() const { return m_strSystemText; }
    QString openCLVersionText() const { return m_strOpenCLVersionText; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    // The last text handed over by a second start.
    const QString& lastReceivedMessage() const { return m_strLastReceivedMessage; }

    // Saves the open project for recovery after a fatal error; false when nothing was saved.
    bool saveRecoveryProject(const QString& path);

    // --- history (HDRMainWindowHistory.cpp) -----------------------------------------------
    // The folder "History/" of the user folder; the store is null without a user folder.
    QString historyFolder() const;
    const CHistoryStore* historyStore();
    // A new entry for the loaded images or the project just saved (not in batch mode or
    // while an entry is reopened), with its thumbnail; then duplicates and the oldest
    // entries beyond the limits go.
    void addHistoryEntry(bool bIsProject) override;
    void CreateHistoryLists(QStringList* projects, QStringList* images, bool withProjects, bool withImages,
                            bool showProgress);
    void clearHistory();
    // Reopens an entry: its project, or its images as a new series. Writes no new entry.
    void loadHistoryEntry(const QString& path);
    HDRHistoryView* historyView() const { return m_pHistoryView; }

    // --- projects (HDRMainWindowProject.cpp) ---------------------------------------------
    // Writes / reads the project at the project path; false when it failed (reported).
    bool saveProjectToFile();
    bool loadProjectFromFile();
    // The save question: 1 saved, 0 not saved, -1 cancelled (also a save that failed).
    int askSaveProject(bool withCancel);
    void saveProjectUndo();
    // Opens the project file (a dialog for an empty path) after returning to the empty
    // program; false when nothing was opened.
    bool openProject(const QString& filePath);
    void openExampleProject(int example);
    static QString exampleProjectPath(int example);
    static bool isProjectPath(const QString& path);
    bool isExampleProject() const { return m_bExampleProject; }
    bool safetyQuestions() const;
    // Tests answer the questions and warnings themselves; null asks the user.
    using SaveQuestion = int (*)(bool withCancel);
    static void setSaveQuestion(SaveQuestion question);
    using ProjectWarning = void (*)(const QString& text);
    static void setProjectWarning(ProjectWarning warning);
    using UndoSpaceQuestion = bool (*)();
    static void setUndoSpaceQuestion(UndoSpaceQuestion question);

    // --- undo points (HDRMainWindowUndo.cpp) ---------------------------------------------
    void saveUndoPoint();
    // Restores the level; false when it could not be read (nothing changed then).
    bool loadUndoPoint(int level);
    // Loads a point and marks it in the timeline, keeping every point.
    bool showUndoPoint(int level);
    void updateRedoUndoAction();
    void setUndoLevel(int level);
    // The timeline deleted the point of level and moved the later ones down by one.
    void undoPointRemoved(int level);
    int undoLevel() const { return m_iUndoLevel; }
    void askCleanUndoSpace(bool ask);
    // Deletes every undo folder of the user folder and empties the timeline.
    void clearUndo();
    // Shows the timeline exactly when it has entries.
    void syncTimelineAction();
    // The size of an undo point's preview picture: a fifth of the screen width, 4:3.
    QSize undoPreviewSize() const;
    QString undoPointPath(int level) const;

    // --- style sheets and style codes --------------------------------------------------
    // The sheet with every STYLE_* placeholder replaced by the current style; also sets
    // the engine's view colours. `fallback` is the grey level for an unknown style code.
    QString ApplyStyleCodes(const QString& sheet, int fallback = INT_MAX) override;
    QString ApplyStyleColorCodes(const QString& sheet, int red, int green, int blue, bool rounded,
                                 int groups);
    static QString HexColorString(int red, int green, int blue, float factor);
    static QString RgbTripleString(int red, int green, int blue, float factor);
    void SetGreenButtonStyleSheet(QPushButton* button);
    void SetRedButtonStyleSheet(QPushButton* button);
    // The program's question boxes: their texts and buttons of at least the given size.
    QString questionBoxStyleSheet(int buttonWidth, int buttonHeight);
    void SetColorButtonStyleSheet(QPushButton* button, int checkedRed, int checkedGreen, int checkedBlue,
                                  int hoverRed, int hoverGreen, int hoverBlue, int hoverCheckedRed,
                                  int hoverCheckedGreen, int hoverCheckedBlue, int plainRed, int plainGreen,
                                  int plainBlue);
    int StyleCodeFromFolderSettings() const;
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    int StyleFontSizeFromFolderSettings() const;
    QString StyleFontFamilyFromFolderSettings() const;
    void saveStyleSettings(int code, int color, bool border, int fontSize, const QString& family);
    void setStyleSheetFromCSS();
    const StyleCodes::SStyleSettings& styleSettings() const { return m_style; }
    // Title, icon and check marks of the "Styles..." menu, then the font menu's title.
    void updateStyleSheetMenu();
    void updateFontMenuTitle();
    // Icon and check marks of the "Fontsize..." menu.
    void updateFontSizeMenu();
    // The external-editor menu's own sheet.
    void applyEditorMenuStyle();
    // The start page: the product's background picture on the view colour.
    void updateStartPageHtml();

    // --- online texts and web links (HDRMainWindowOnline.cpp) ------------------------------
    // (major x 1000 + minor) x 100000 + build of this program.
    static int programVersionNumber();
    // The product prefix of the version file's keys.
    static QString versionKeyPrefix();
    // A version text arrived (failed: an error or no text): "versiondownload.ini", the
    // update information and the news; the update box when a newer version exists.
    void versionTextArrived(const QByteArray& body, bool failed);
    // A welcome text arrived: true when it is new (its digest then stored in "welcome.ini").
    bool welcomeTextArrived(const QByteArray& body, bool failed);
    void showUpdateInformation(bool bAlways);
    // Reads "settings/link_nivorel.ini" beside the program: caption suffix, browser page and
    // the installation's home-page address. Tests name another file.
    void LoadAllLinkIniInformation(const QString& file = QString());
    const QString& updateInformation() const { return m_strUpdateInformation; }
    const QString& newsText() const { return m_strNewsText; }
    // Shows an information box; tests install their own. Null shows a message box.
    using InformationBox = void (*)(const QString& title, const QString& html);
    static void setInformationBox(InformationBox show);
    // The welcome window's "Fenster immer anzeigen" (no window: no).
    bool welcomeShowsAlways() const;
    // Shows the welcome window, non-modal, once per run.
    void showWelcomeWindow();
    bool m_bWelcomeShown = false;

    // --- grain-engine default mode (HDRMainWindowGrain.cpp) ------------------------------
    // "graindefaultmode.ini": its "graindefault" becomes the engine's mode (1 without it).
    void loadGrainEngineMode();
    void saveGrainEngineMode();
    void removeGrainEngineModeFile();
    QString grainEngineModeFile() const;
    // Asks for the default unless "graindefaultmode.ini" exists, then resets the dock's grain
    // controls to it; the first question after start is not asked for a host application.
    void chooseGrainEngineMode(bool initial);
    // The grain question; tests and tools install their answer (-1: none). Null asks the user.
    using GrainEngineQuestion = int (*)();
    static void setGrainEngineQuestion(GrainEngineQuestion question);
    // The host application that handed the images over ("Lightroom", "Photoshop", ...).
    QString hostApplication() const override { return m_strImportApplication; }

    // --- host hand-off (HDRMainWindowHost.cpp) --------------------------------------------
    // Stores the host's name and shows the docks' export buttons for it (and "Abbrechen"
    // for the filter plug-in type).
    void setImportApplication(const QString& application, const QString& pluginType = QString());
    QString importApplication() const { return m_strImportApplication; }
    const QString& pluginType() const { return m_strPluginType; }
    const QString& hostSourcePath() const { return m_strSourcePath; }
    const QString& hostExportImage() const { return m_strExportImage; }
    const QString& hostImportPath() const { return m_strImportPath; }
    const QString& hostExportPath() const { return m_strExportPath; }
    // Empties the hand-off fields (the host's name becomes "none") and tells the docks.
    void clearHostHandOff();
    // Imports a host's exchange file: its images as a new series and its hand-off fields.
    // A filter file that does not come with the start's command line is refused.
    void importHostExchangeFile(const QString& path, bool bCommandLine);
    // The docks' export buttons: the result goes back to the host named by the hand-off.
    void returnToHostApplication();
    // The filter plug-in's end: writes the result to ExportPath/ExportImage and closes the
    // program; an unusable target or a failed write is reported and the program stays.
    // The file written, empty when none was.
    QString exportResultToHost();

    // --- thread-safe pixmaps -------------------------------------------------------------
    void CreatePixmapThreadSafe(SThreadSafePixmap* pRequest);

    // --- widget kit hooks ----------------------------------------------------------------
    QRect Geometry() const override { return geometry(); }
    bool IsInfoActionChecked() const override;
    void SyncInfoDialogAction(bool checked) override { syncInfoDialogAction(checked); }
    void SetSliderInfoText(const QString&) override {}
    QString Html() const override;
    void SetHtml(const QString& html) override;
    void Hide() override;

    // --- image model and pipeline hooks ---------------------------------------------------
    bool previewMode() const override;
    void setPreviewMode(bool on) override;
    bool realtimeMode() const override;
    void setRealtimeMode(bool on) override;
    void countStatistic(const QString& name, int value) override;
    bool postProcessingDockVisible() const override;
    // The series' fusion starts: the title follows the series.
    void seriesCalculationStarted() override { updateWindowTitle(); }
    IPostProcessingDock* dock() override;
    IDenoiseSourceDisplay* denoiseSourceDisplay() override;
    void markResultModified() override;
    std::uint16_t* seriesImage(int& width, int& height) override { return getSeriesImage(&width, &height); }
    std::uint16_t* originalImage(int& width, int& height) override
    {
        return getOriginalImage(&width, &height);
    }
    // A run's first failing kernel goes to the status line and, once per new failure, to
    // standard output; a run without failures clears the status line.
    void reportRunResult(const SPPKernelFailure& failure) override;
    // The stencil painter's list copied within the image; false without stencils.
    bool runStencils(std::uint16_t* image, int width, int height) override;
    // The failure the status line shows; empty when the last full run succeeded.
    const QString& runFailureText() const { return m_strRunFailure; }
    // The status line's text of it; null until the first failure.
    QLabel* runFailureLabel() const { return m_pRunFailureLabel; }
    void showCriticalMessage(const QString& title, const QString& text) override;
    // The options window's luminance weights and its "HDR-Gamma in der Bildanzeige" box.
    void applyLuminanceWeights() override;
    // The RAW development options dialog's state, as image import reads it.
    SRawImportSettings rawImportSettings() const override;
    bool displayGammaChecked() const override;
    bool multithreadCompression() const override;
    // The image preview's host: the result-changed step.
    int resultChanged() override;
    void resetTimelineHighlights() override;

    // --- construction (file-dialog filters, start page, downloads) ------------------------
    QString m_strOpenImageFilter;
    QString m_strSaveImageFilter;
    QString m_strSave32BitImageFilter;
    QString m_strProjectFilter;
    QString m_strOpenProjectFilter;
    QString m_strStartPageHtml;
    QString m_strWelcomeText;
    QString m_strVersionText;
    QString m_strCaptionSuffix;
    // The download server's address with the path "/pellmora/int/".
    static QString downloadBase();
    // The recovery project after a fatal error, and the folder of its data.
    QString recoveryProjectPath() const;
    QString recoveryDataFolder() const;
    // Answers the recovery question; tests install their own answer. Null asks the user.
    using RecoveryQuestion = bool (*)();
    static void setRecoveryQuestion(RecoveryQuestion question);
    // A window made while this is set works for nobody at the screen (the command line's
    // batch): it asks neither the recovery question nor the grain engine's default mode,
    // leaves the recovery project and "graindefaultmode.ini" for the next start with a window
    // and fetches no version or news texts.
    static void setUnattended(bool unattended);
    // Shows a critical message; tests install their own. Null shows a message box.
    using CriticalMessage = void (*)(const QString& title, const QString& text);
    static void setCriticalMessage(CriticalMessage show);
    const QString& projectPath() const { return m_strProjectPath; }
    void setProjectPath(const QString& path) { m_strProjectPath = path; }

    // The refusal of a command while the program serves a host as its filter: code 0 size
    // changes, 1 new images, 2 batch work, 3 image browsers, 4 filter images in a plain
    // start, 5 sending elsewhere. Other codes show nothing. Tests install their own.
    void showFilterPluginModeMessage(int code);
    // Runs the batch window in a mode (browser 1: the image-data browser; fusion 1: the
    // 32-bit fusion batch) and opens the series the user chose there.
    void runBatchWindow(int browser, int fusion);
    static QString filterPluginModeText(int code);
    using FilterModeMessage = void (*)(int code);
    static void setFilterModeMessage(FilterModeMessage show);
    // Tests only: the host mode the program runs in ("FILTER" for the filter plug-in).
    void setPluginModeForTesting(const QString& mode) { m_strPluginType = mode; }
    // The crop settings' width and height on the current series (0, 0 without one).
    void cropRectForWindow(SCropData* CropData, int* width, int* height);

    // --- help and web pages (HDRMainWindowHelp.cpp) --------------------------------------
    // The manual of a language beside the program.
    static QString manualPath(const QString& locale);
    // The manual shown for a language: its own, else one of the same language for another
    // country, else the English one, else the German one; empty when none is installed.
    // The folder is the installation's "help" folder unless given.
    static QString manualFile(const QString& locale, const QString& helpFolder = QString());

    // --- actions, menus and toolbars ----------------------------------------------------
    // A command whose feature is not part of this build yet: disabled for good, with a tool
    // tip that says it comes in a later version.
    static QString laterToolTip();
    bool isComingLater(const QAction* action) const;
    void fillImageToolBar(bool resultMode);
    void onOptionsRenamed();
    // The editor menu: each entry with its current name; an entry shows when its program is
    // set up, the first one always (without a program it asks for one).
    void updateEditorEntries();
    // The names of the external editors; the options window provides them once it exists.
    static QString externalEditorName(int index);
    using EditorNames = QString (*)(int index);
    static void setExternalEditorNames(EditorNames names); // null: the options' defaults
    // Whether the font menu offers an installed family.
    static bool isOfferedFontFamily(const QString& family);
    // The families the font menu offers, in the order installed: at most 99, each family
    // name once ("Family [Foundry]" variants of one family are the family).
    static QStringList offeredFontFamilies(const QStringList& installed);
    // The family's installed applications, in the order of the family list: their names
    // and, at the same index, their programs.
    QStringList m_strPellmoraApplications;
    QStringList m_strPellmoraApplicationPaths;

    // --- sending the result to other programs (HDRMainWindowSendTo.cpp) -------------------
    // Sends the result to the options' selected editor, asking for its program once when
    // none is set.
    void sendResultImageTo();
    // Selects editor slot 0..11, then sendResultImageTo.
    void sendResultImageToNo(int index);
    // Saves the result for the receiving program and starts it with the file; in filter
    // plug-in mode writes the host's file and ends the program. Returns the file handed on
    // (empty when nothing was sent).
    QString saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    // The selected editor's program; when none is set and ask is true, the program chooser
    // of the options is offered once. Empty without one.
    QString selectedExternalEditor(bool ask);

    // --- print and clipboard (HDRMainWindowPrint.cpp) -------------------------------------
    // Prints the displayed picture at full size on one page (landscape when wider than high),
    // centred at 90 % of the largest rectangle of its shape the page holds.
    void printDisplayImage();
    // The rectangle the picture is printed in, within the page's viewport.
    static QRect printPlacement(const QRect& viewport, const QSize& picture);
    // Tests answer the print dialog themselves (true prints); null shows the dialog.
    using PrintDialog = bool (*)(QPrinter& printer);
    static void setPrintDialog(PrintDialog dialog);
    // The result at its full size goes to the clipboard (the preview mode switched off for
    // it and on again); nothing when there is no result or no clipboard.
    void copyResultToClipboard();

    // The sibling chosen in the combo box is remembered in "selectedexternal.ini".
    void loadSelectedExternalApplication();
    void sendResultImageToSibling();

    // --- window title ---------------------------------------------------------------------
    void updateWindowTitle() override;
    // "64-Bit" or "32-Bit": the word size of this build, as the title shows it.
    static QString buildWordSizeText();
    static QString composeWindowTitle(const QString& mode, const QString& projectPath, bool unsaved,
                                      const CExposureSeries* series, const QString& captionSuffix);

    // --- result accessors and display refresh -------------------------------------------
    CExposureSeries* exposureSeries() const { return m_pExposureSeries; }
    void setExposureSeries(CExposureSeries* series) { m_pExposureSeries = series; }
    CPostProcessing* currentPostProcessing() const { return m_pPostProcessing; }
    void setCurrentPostProcessing(CPostProcessing* setting) { m_pPostProcessing = setting; }
    bool isPostProcessingMode() const;
    bool fusionDockActive() const;
    // The fusion dock's depth-map button: asks for a file and writes the series' depth map
    // as a grey picture (one black pixel while the series holds none).
    void saveDepthMap();
    std::uint16_t* getDisplayImage(int* w, int* h);
    std::uint16_t* getSeriesImage(int* w, int* h);
    std::uint16_t* getOriginalImage(int* w, int* h);
    std::uint16_t* getPostProcessingImage(int* w, int* h);
    int progressDelay() const;
    static void rgb48ToPixmap(QPixmap& out, const std::uint16_t* data, int w, int h);
    QPixmap swapToOriginalImage() override;
    QPixmap swapToResultImage() override;
    void setDockMode(int mode);
    void showSeriesImage(bool bSelected, bool bShow, bool bRefreshOnly);
    void updateHistogramPixmaps(IExposure* pImage, bool bPostProcessing, int w, int h, bool bToDock);
    void compareDockRefresh() override;
    // The compare dock does not refresh while the loaders run (no refresh when unlocked:
    // the loaders refresh it afterwards).
    void setCompareUpdateLocked(bool locked) override;
    // The compare window on the series image and the post-processing result; its answer,
    // or -1 without a window.
    int showCompareWindow(const QString& title);
    void syncInfoDialogAction(bool bChecked);
    QSize histogramSize() const;

    // --- calculation control ------------------------------------------------------------
    // The presets dock installs its tile-preview timer here (null: none).
    void setPresetPreviewTimer(IPresetPreviewTimer* timer) { m_pPresetPreviewTimer = timer; }
    void releasePostProcessingUpdate();
    void activateExposureSeries(bool bHDR, bool bPostProcessing, bool bAnalyse);
    unsigned postProcessingUpdateDepth() const;

    // --- the exposure dock and the series tools (ToolWindowExposure.cpp, SeriesTools.cpp) ---
    HDRExposureDockWidget* exposureDock() const;
    // The dock's weight preset, which the fusion applies first; -1 without the dock.
    int exposureWeightingIndex() const override;
    // The dock shows the series (or empties); with refreshOnly only its thumbnails.
    void refreshExposureDock(bool bRefreshOnly);
    void clearExposureLabelMarks();
    // The project reset of the exposure dock and the series viewers.
    void resetExposureTools();
    // Fuses the series again (forced); with bShow shows it in the exposure layout.
    void recalcFusion(bool bShow);
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);
    // The EXIF dock shows the image's metadata (nothing without the dock).
    void showExposureExifOf(CExposure* pExposure);
    void calcExposureSeriesAnalysis();
    void removeUnusedExposures();
    // The panorama viewer and the sequence player, run modally (ToolWindowViewers.cpp).
    void panoramaView();
    void sequencePlayer();

    // --- opening images and saving the result (HDRMainWindowOpenSave.cpp) ---------------
    bool newProject() override;
    bool resetProject() override;
    void exposureSeriesDeleted() override;
    // Before a new series is made for a RAW load, the RAW development options when the
    // user asked to see them every time; false when they were cancelled.
    bool ensureExposureSeries() override;
    bool alignmentGroupChecked() const override;
    void setAlignmentGroupChecked(bool checked) override;
    bool exposureOptimisationChecked() const override;
    bool ghostCorrectionChecked() const override;
    int rawImageType() const override;
    // A loaded series: shows it in the post-processing layout; a newly opened one (its
    // noise was measured by the loader) gets the automatic denoise.
    void activateExposureSeries(bool forceNewProject) override;
    bool exposureDockVisible() const override;
    // The crop window before a save (option "Beim Speichern CropWindow anzeigen").
    bool showCropWindowOnSave() const override;
    bool runCropWindow(ResultSaving::SSaveCropChoice& choice) override;
    std::uint16_t* postProcessingImage(int& width, int& height) override;
    const SSePa_PaintData* selectivePainterBlock() const override;
    // The painter's masks follow the series' geometry; a refused command clears the
    // painter and says why.
    void transformSelectivePainter(bool (CSePa_PainterData::*transform)());
    void cropSelectivePainter(int x1, int y1, int x2, int y2, int seriesWidth, int seriesHeight);
    void reportSelectivePainterFailure();
    void togglePreviewModeButton() override;
    // The options' default folders for the open and save dialogs (empty: none set).
    QString singleImagePath() const override;
    QString seriesPath() const override;
    QString resultsPath() const override;
    // The current series' result name, at most maximumLength characters.
    QString resultName(int maximumLength) const override;

    // --- command line, second starts and drops (HDRMainWindowMessages.cpp) ----------------
    // Opens what a message names: a project, a host's exchange file, one image or several
    // of one kind, with "-rawdevelopment " through RAW development. Refused while a
    // calculation runs and in filter plug-in mode. bCommandLine: the program's own start.
    void InterpretReceivedMessage(QString message, bool bCommandLine);
    // Tells which files and folders are not opened, and why.
    void showRefusals(const QList<MessageInterpretation::SRefusal>& refused);
    // The operations the message and drop interpretation calls; tests replace entries.
    MessageInterpretation::SMessageLoaders& messageLoaders() { return m_MessageLoaders; }

    // --- add-ons and textures (HDRMainWindowTextures.cpp) --------------------------------
    // The installed add-ons, read once before any dock exists.
    const CAddonTable& addonTable() const { return m_AddonTable; }
    // The folders textures are looked for in: the add-on textures, the user's "textures/",
    // the program's "textures/".
    STextureFolders textureFolders() const;
    void loadTextureFile(const QString& name, int slot, int width, int height, int bytesPerPixel, int kind,
                         bool halved, bool eightBit);
    // The textures of the active add-ons' groups and the grain textures, with progress.
    void LoadAllTextures();
    // LoadAllTextures unless the system textures are loaded.
    void ensureSystemTextures();
    void FreeAllTextures();
    bool systemTexturesLoaded() const { return m_bSystemTexturesLoaded; }
    int loadImageIntoTexture(const QString& path, int width, int height, std::uint16_t* destination,
                             int* imageWidth = nullptr, int* imageHeight = nullptr, bool showProgress = false);
    int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask);
    // The open-image dialog of the painter and the texture sets; empty when cancelled.
    QString getOpenImageFileName();
    // Tests answer the file dialogs of textures and add-ons themselves: the hook gets
    // whether a file is saved, the caption, the start folder (or proposed path) and the
    // filter, and returns the chosen path. Null shows the dialog.
    using FileQuestion = QString (*)(bool save, const QString& caption, const QString& folder,
                                     const QString& filter);
    static void setFileQuestion(FileQuestion question);
    // Installs the add-on package whose descriptor is path (nothing for an empty path);
    // takes effect at the next start.
    void importAddon(QString path);
    const QStringList& importedAddons() const { return m_listImportedAddons; }
    const QStringList& removedAddons() const { return m_listRemovedAddons; }
    // The user's texture sets in slots 800..863 and their database (TextureSets.h has the
    // results).
    bool textureSetFileExists(int slot) const;
    int deleteTextureSet(int slot);
    int deleteAllTextureSets();
    void loadTextureSets();
    void reloadTextureSets();
    int writeTextureDatabase(const QString& path);
    int readTextureDatabase(const QString& path);
    // Ask for a path when it is empty (-8 when still empty), add ".tdb", then write or read.
    int saveTextureDatabase(QString path);
    int loadTextureDatabase(QString path);
    QString askTextureDatabaseSavePath();
    QString askTextureDatabaseLoadPath();
    // A texture set made from a picture (SeamlessTextures.h) after asking for the picture when
    // the path is empty, then for the edge blending, the structure size (stencil copy only)
    // and the brightness evening: 0; -10 no set slot (nothing asked); -8 no picture; -11 a
    // question cancelled (nothing read or written); the operation's errors otherwise.
    int loadTextureWithEdgeBlending(QString path, int slot);

    // --- window state -------------------------------------------------------------------
    // Reads "window.ini" (every value checked first; unusable ones are reported and
    // skipped) or writes it anew.
    void readWriteWindowSettings(bool bWrite);
    // Leaves full screen and writes the section states and "window.ini"; the close does it,
    // and the end of the event loop when the window was not closed.
    void saveWindowState();
    void showStartState();
    void saveCollapsibleState(const QString& key, bool expanded);
    bool loadCollapsibleState(const QString& key) const;
    bool hasCollapsibleState(const QString& key) const;
    static void screenGeometryForLabel(int& width, int& height);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- members other code reads -------------------------------------------------------
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* exampleProject1Act = nullptr;
    QAction* exampleProject2Act = nullptr;
    QAction* exampleProject3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* batchProcessingHDR32Act = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToPellmoraAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* sendResultImageToNoActs[12] = {};
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    // Forward again to the next newer undo point after getUndoAct went back.
    QAction* redoUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    QAction* resetGrainEngineModeSettingsAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    // The manual (F1).
    QAction* helpAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* rawformatAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* styleSheetActs[7] = {};
    QAction* styleSheetFreeAct = nullptr;
    QAction* fontSizeActs[5] = {};
    QAction* frameColorAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    QPushButton* logoButton = nullptr;
    GUI::CComboBox* selectedPellmoraComboBox = nullptr;
    QMenu* sendResultImageToMenu = nullptr;
    QAction* fontFamilyActs[100] = {};
    QString fontFamilyNames[100];

    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* addonsMenu = nullptr;
    QMenu* informationMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* exampleMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontFamilyMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* resetMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;

    // Docks and windows. The exposure, operator, presets, EXIF, compare
    // and timeline docks arrive with their own code; until then these stay null.
    QDockWidget* m_pExposureSeriesDock = nullptr;
    QDockWidget* m_pHDROperatorDock = nullptr;
    QDockWidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    QDockWidget* m_pPostProcessingDockWidget = nullptr;
    QDockWidget* m_pPresetsDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    QDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    // The texture selector the post-processing dock's texture buttons open.
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRawDevelopmentWindow = nullptr;
    HDRRawformatWindow* m_pRawformatWindow = nullptr;
    CRawModule* m_pRawModule = nullptr;
    // What the selective painter keeps between its runs: masks, composite images, brush
    // records and the effect block the pipeline reads. Owned by the main window.
    CSePa_PainterData* m_pSelectivePainterData = nullptr;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    HDRHistoryView* m_pHistoryView = nullptr;
    std::unique_ptr<CHistoryStore> m_pHistoryStore;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    // The tone-mapping style chooser: built once, closed by the reset, opened by nothing.
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    // The main window's own shortcuts of section "Other" (null: none in the file).
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomFitShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pRealtimeModeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;
    QShortcut* m_pRadarLockShortcut = nullptr;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatTextDownloader = nullptr;
    IExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedExposureColour = true;

    // The usage counters; null when they could not be created.
    HDRStatistic* m_pHDRStatistic = nullptr;

    int m_iUndoLevel = -1;
    // The undo point whose state is shown, -1 for the newest state.
    int m_iUndoPosition = -1;
    // The shown point was deleted: the state shown lies between the point before it and
    // m_iUndoPosition, the point that followed it (-1 when none did).
    bool m_bShownPointRemoved = false;
    int m_iUndoIndex = -1;
    int m_iUndoIndexSecond = -1;
    int m_iChangeCount = 0;
    bool m_bIsActualProjectUndo = false;
    int m_iSaveMode = 8;
    bool m_bPresetPreviewPending = true;
    // While a newly opened photograph enters the post-processing layout and its automatic
    // denoise follows: the main result is left to the automatic denoise.
    bool m_bAutoDenoiseFollows = false;
    // Shows the result that the automatic denoise's search computed last, if it is not
    // shown yet: the steps of the search compute and measure their results without
    // converting them for display.
    void showPendingPostProcessingResult();

public slots:
    // The fusion dock's requests: fuse the series again when its inputs changed, or now;
    // recompute (then fuse when asked) or clear the ghost maps.
    void operatorUpdated();
    void operatorUpdatedForced();
    void forceOperatorUpdate();
    void deGhostUpdated(bool bForceOperatorUpdate);
    void deGhostReset(bool bForceOperatorUpdate);
    // A second start's command line; interpreted by the project and file code.
    void receiveMessage(QString message);
    // A later start's arguments: names what is not opened, then opens the rest.
    void receiveArguments(QStringList arguments);
    void CreatePixmapThreadSafeSlot();

    // Project and image-file commands (the project and file code does the work).
    void newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void loadImageFromAction();
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToPellmora();
    void sendResultImageToAction();
    void sendResultImageToNoAction(int index);
    void setUndo();
    void getUndo();
    void redoUndo();
    // Shows the options window; recomputes when options were applied.
    void properties();
    // The keyboard shortcut overview.
    void shortcut();
    // Runs the RAW development options dialog.
    void rawDevelopment();
    // The menu command of the RAW development options.
    void rawDevelopmentActionClicked();
    // The preview's heat-map button: fuses again when the inputs changed and shows the
    // fusion as its weight heat map (or as the picture when the button was released).
    void showHeatmapClicked();
    // A weight slider was moved: the fused picture is shown again.
    void weightSliderUpdated();
    // Exposure editing: the engine's edit mode on, the series shown, the docks of the
    // exposure layout.
    void editExposureLatitude();
    void editWeightMaps();
    void editWeightMaps(bool bToolBarPaintVisible);
    // Runs the supported-cameras window.
    void rawformat();
    // Opens the RAW adjustment window on the current series.
    void rawModule();
    // The usage report.
    void statistic();
    // Runs the benchmark window modally.
    void benchmark();
    // Runs the history viewer and reopens the entry chosen there.
    void historyShow();
    // The about window.
    void about();
    // Online texts: the downloads' arrivals, the update check, the logo and the home page.
    void getDownloadedVersionText();
    void getDownloadedWelcomeText();
    void getDownloadedStatText();
    void updateCheckOnMenu();
    void corvaneLogo();
    void homepage();
    // Every entry of the "Styles...", "Font..." and "Fontsize..." menus. The pick is stored
    // and the menus marked at once; the window takes the new look when control returns to
    // the event loop (applyPendingStyle), once for all picks made before.
    void styleSheetActClicked();
    // Lays the stored style on the window and its docks now, if a pick is waiting for it.
    void applyPendingStyle();
    // The grain-engine question: after the first start, and again from "Natürliches Korn".
    void setDefaultGrainEngineMode();
    void showInitialGrainEngineModeWindow();
    void showInitialGrainEngineModeWindowFromMenu();
    void resetGrainEngineModeSettings();
    // Opens the manual of the current language ("help/nivorelhelp2_<locale>.pdf").
    void help();

    // Calculation control.
    // A preset tile was chosen: it becomes current and is computed with progress display
    // before this returns (forced when not in real-time mode).
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    // A tile's preview (bPreview) and/or making the tile's preset current.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                              bool bPreview);
    void presetCombineClicked();
    void updateCurrentPostProcessing();
    void postProcessing();
    void refreshClicked() override;
    void previewModeToggled(bool bEnabled) override;
    void realTimeModeToggled(bool bEnabled) override;

    // Image and exposure commands (HDRMainWindowImage.cpp): the whole series and its masks
    // are mirrored, flipped, turned or cropped and the result is recomputed.
    void Mirror() override;
    void Flip() override;
    void RotateLeft() override;
    void RotateRight() override;
    void OnImageCrop() override;
    // After a change of the images' geometry: a new series image, noise estimate and result.
    void geometryClicked();
    // Develops every exposure of the series with the RAW adjustment, with progress, and
    // recomputes; nothing without a series.
    void developRawWithProgress(SRawModuleValues values);
    // The pixel rectangle of crop settings on the current series; -9 when it had to be
    // enlarged to the minimum size, -2 (and 0, 500, 0, 500) without settings or series.
    qint32 CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2, qint32* y1, qint32* y2);
    void CropExposureSeriesFromCropData(SCropData* CropData);
    void exit();

    // Display refresh.
    void updateHistogram();
    void showResultImage();
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();

    // View commands and window state.
    void restoreDefaultWindowState();
    void resetWindowState();
    void resetInterfaceSettings();
    // Back to the default calculation settings; the current result is computed again.
    void resetGfxCalcSettings();
    void dockVisibilityChanged(bool visible);
    void showHistogram();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void showInfoClicked();
    void showInfoClickedExternal(bool bShow);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void showFullscreenClicked();
    void frameColorClicked(bool bAmbient);
    // The "Addons" menu.
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void SelectedPellmoraComboBoxChanged(int index);

private slots:
    // The image stacking tool (HDRMainWindowSeriesTools.cpp): refused in filter plug-in
    // mode; a loaded project is closed first, then stackImages runs.
    void loadAndStackImages();

public:
    // Stacks a sequence of frames into one image file and opens it.
    void stackImages();

signals:
    void CreatePixmapThreadSafeSignal();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A dropped project, add-on package, exchange file, folder (the image browser) or image
    // opens by its kind; several dropped files open as one series.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool fuseOrMarkStale();
    void displayExposure(CExposure* pExposure, bool bColour);
    // A file dialog through the test hook, or the real one.
    QString askFile(bool save, const QString& caption, const QString& folder, const QString& filter);
    // The start folder of the texture-database and add-on dialogs.
    QString textureDialogFolder() const;
    void createStatistic();
    void installOpenSave();
    // The program's own command line is read once the window is shown.
    static void interpretOnceShown(const QString& message);
    void createMessageLoaders();
    void createActions();
    // Reads "settings/shortcuts.ini" beside the program once: the actions' shortcuts, the
    // window's own and those of the tool windows, and the overview page.
    void createShortCuts();
    void setActionShortcut(CShortcutRegistry& registry, const char* name, QAction* action);
    void createMenus();
    void createToolBars();
    void createDocksAndWindows();
    void buildFileFilters();
    void createStartScreen();
    void startDownloads();
    // A command's action. One whose feature is not available yet (available false) joins
    // the disabled group of later commands; when the feature lands, it becomes available.
    QAction* makeAction(GUI::IconName icon, const QString& text, bool available = true);
    // The same, connected to the window's slot when triggered.
    template <class Slot>
    QAction* makeCommand(GUI::IconName icon, const QString& text, Slot slot, bool available = true);
    void markLater(QAction* action);
    void enterPostProcessingUpdate();
    // Brings the highlighted preset tile's preview up to date with a changed setting.
    void refreshActivePresetTile(CPostProcessing* setting);
    static void postProcessingTexts();
    // Runs a file command through its hook, or reports that it is not available.
    void runFileCommand(const std::function<void()>& command, const char* name);
    void setImageActionsEnabled(bool enabled);
    // Copies the current plane into the main working image and runs the setting on it; false
    // when the working image could not be made.
    bool processCurrentPlane(CPostProcessing* setting);
    void showPostProcessingResult();
    // One geometry command: the progress display, the usage counter and the series.
    void transformSeries(const QString& title, const char* counter, int (CExposureSeries::*transform)(),
                         bool (CSePa_PainterData::*painter)());

    // Leaves the depth bracket on every path out of a slot.
    class UpdateBracket
    {
    public:
        explicit UpdateBracket(HDRMainWindow* window) : m_pWindow(window)
        {
            window->enterPostProcessingUpdate();
        }
        ~UpdateBracket() { m_pWindow->releasePostProcessingUpdate(); }
        UpdateBracket(const UpdateBracket&) = delete;
        UpdateBracket& operator=(const UpdateBracket&) = delete;

    private:
        HDRMainWindow* m_pWindow;
    };
    IPresetPreviewTimer* m_pPresetPreviewTimer = nullptr;
    CShortcutRegistry* m_pShortcutRegistry = nullptr;
    QActionGroup* m_pLaterActions = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bRemoveRecoveryDataOnExit = false;
    bool m_bExampleProject = false;
    // The change count has counted the result now shown (by the preview); the run that
    // computes it does not count it again.
    bool m_bChangeCounted = false;
    // A result computed during the automatic denoise's search and not shown yet.
    bool m_bResultShowPending = false;
    static inline UndoSpaceQuestion s_undoSpaceQuestion = nullptr;
    void recoverUndoPoints(const QString& dataFolder, int level);
    void showProjectWarning(const QString& text, bool okButton);
    QString projectDialogFolder() const;
    void rememberProjectFolder(const QString& chosen);
    // Full-screen memory.
    QRect m_FullscreenGeometry;
    bool m_bFullscreenMaximized = false;
    bool m_abFullscreenVisible[9] = {};
    QString expandButtonSheet(const QString& sheet);

    QString m_strRunFailure;
    QLabel* m_pRunFailureLabel = nullptr;
    QString m_strUserFolder;
    QString m_strHomeFolder;
    QString m_strHomepageCode;
    // The host hand-off: what a host's exchange file said.
    QString m_strSourcePath;
    QString m_strImportApplication;
    QString m_strPluginType;
    QString m_strExportImage;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strUpdateInformation;
    // Whether this start's download of the version text arrived in time: only then does the
    // menu's check say that the version is current.
    bool m_bVersionChecked = false;
    QString m_strNewsText;
    QString m_strOpenBrowserPage;
    bool onlineTextTooLate() const;
    void showInformationBox(const QString& title, const QString& html);
    QString m_strProjectPath;
    QString m_strStartArguments;
    QString m_strSystemText;
    QString m_strOpenCLVersionText;
    QString m_strLastReceivedMessage;
    MessageInterpretation::SMessageLoaders m_MessageLoaders;
    int m_iOpenCLErrorFlag = 0;
    unsigned m_iStartTimeUtc = 0;
    double m_dProgramStart = 0.0;
    bool m_bFitPending = true;
    bool m_bWindowStateSaved = false;

    StyleCodes::SStyleSettings m_style;
    // A style pick is stored but not yet laid on the window (styleSheetActClicked).
    bool m_bRestylePending = false;
    CAddonTable m_AddonTable;
    QStringList m_listImportedAddons;
    QStringList m_listRemovedAddons;
    // An add-on message box: the main window's box with one Ok button, or a question.
    bool showAddonMessage(QMessageBox::Icon icon, const QString& title, const QString& text, bool question = false,
                          bool richText = false);
    QString programNameText() const;
    bool m_bSystemTexturesLoaded = false;

    // Pixmap service: one request at a time from worker threads.
    SThreadSafePixmap* m_pPendingPixmap = nullptr;
    QMutex m_PixmapMutex;
    QMutex m_PixmapRequestMutex;
    QWaitCondition m_PixmapWaitCondition;
    std::atomic<bool> m_bPixmapDone{false};
};

// The one main window; set by its constructor.
extern HDRMainWindow* g_pMainWindow;
// The information dock that dialogs put their help into; null until the dock exists.
extern HDRInfoDockWidget* g_pInfoDock;
