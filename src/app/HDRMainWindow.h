#pragma once
// The program's main window and hub. Other code reaches it through g_pMainWindow:
// the per-user folder, the usage statistics, the style expansion and the thread-safe
// pixmap service. This is the window's frame; its docks, tool windows, actions and
// menus are added by the code that brings them.

#include "app/StyleCodes.h"
#include "app/ThreadSafePixmap.h"

#include "gui/GUI_Hooks.h"

#include <QMainWindow>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <climits>

class HDRStatistic;
class HDRInfoDockWidget;
class QPushButton;

class HDRMainWindow : public QMainWindow, public GUI::IMainWindowHooks
{
    Q_OBJECT

public:
    HDRMainWindow(int siErrorFlag, QString strArguments, QString strWindowsVersion);
    ~HDRMainWindow() override;

    // The per-user settings folder, ending with "/": every per-user file is this text
    // followed by the file name.
    QString userFolder() const { return m_strUserFolder; }
    QString homeFolder() const { return m_strHomeFolder; }
    // True while the program serves a host application as its filter ("FILTER").
    bool isFilterMode() const { return m_strMode == QLatin1String("FILTER"); }
    QString homepageUrl() const { return m_strHomepageCode; }
    // Fits the preview to its area once per run, outside batch mode.
    void fitPreviewOnce();

    // The command line of the start and the result of the calculation-method decision.
    const QString& startArguments() const { return m_strStartArguments; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    // The last text handed over by a second start.
    const QString& lastReceivedMessage() const { return m_strLastReceivedMessage; }

    // Saves the open project for recovery after a fatal error; false when nothing was saved.
    bool saveRecoveryProject(const QString& path);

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

    // --- thread-safe pixmaps -------------------------------------------------------------
    void CreatePixmapThreadSafe(SThreadSafePixmap* pRequest);

    // --- widget kit hooks ----------------------------------------------------------------
    QRect Geometry() const override { return geometry(); }
    bool IsInfoActionChecked() const override { return false; }
    void SyncInfoDialogAction(bool) override {}
    void SetSliderInfoText(const QString&) override {}

    // The usage counters; null when they could not be created.
    HDRStatistic* m_pHDRStatistic = nullptr;

    int m_iUndoIndex = -1;
    int m_iUndoIndexSecond = -1;
    int m_iChangeCount = 0;
    bool m_bIsActualProjectUndo = false;
    int m_iSaveMode = 8;
    bool m_bPresetPreviewPending = true;

public slots:
    // A second start's command line; interpreted by the project and file code.
    void receiveMessage(QString message);
    void CreatePixmapThreadSafeSlot();

signals:
    void CreatePixmapThreadSafeSignal();

private:
    void createStatistic();
    QString expandButtonSheet(const QString& sheet);

    QString m_strUserFolder;
    QString m_strHomeFolder;
    QString m_strMode;
    QString m_strHomepageCode;
    QString m_strProjectPath;
    QString m_strStartArguments;
    QString m_strLastReceivedMessage;
    int m_iOpenCLErrorFlag = 0;
    unsigned m_iStartTimeUtc = 0;
    double m_dProgramStart = 0.0;
    bool m_bFitPending = true;

    StyleCodes::SStyleSettings m_style;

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
