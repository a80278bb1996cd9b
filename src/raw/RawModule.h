#pragma once
// The RAW adjustment window: a modal dialog that edits the RAW development values of the
// current series in eleven groups with a live preview, and hands them to the main window's
// development when the user applies them. It is built once and kept; every panel reaches
// it through g_pRawModule and reports changes with SigUpdate(flags), which the dialog
// distributes to all panels in a fixed order.

#include "gui/GUI_Dialogs.h"
#include "model/ProjectParticipants.h"
#include "model/RawModuleData.h"

#include <QSize>

#include <functional>

class CExposureSeries;
class CShortcutRegistry;
class QPushButton;
class CRawModuleExposureSeries;
class CRawModuleValueContainer;
class CRawModuleOptionsAera;
class CRawModuleHistogrammAera;
class CRawModuleSelector;
class CRawModuleProfileControls;
class CRawModuleControls;
class CRawModuleLowerControls;
class CRawModuleImage;
class CRawModuleGroupData;

// What the window needs of the application shell; the main window installs it.
struct SRawModuleHost
{
    // The current series (null: none). Without a function: g_pExposureSeries.
    std::function<CExposureSeries*()> series;
    // Develops every exposure of the current series with the values (applied window).
    std::function<void(SRawModuleValues)> develop;
    // Gives a button the main window's green style.
    std::function<void(QPushButton*)> greenButton;
    // The user's home folder as the main window took it; empty: QDir::homePath().
    QString homePath;
};

class CRawModule : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    enum EUpdateFlags : quint32
    {
        eUPDATE_IMAGE = 1,
        eUPDATE_EXPOSURES = 2,
        eUPDATE_CONTROLS = 4
    };

    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    static void SetHost(const SRawModuleHost& host);
    static const SRawModuleHost& Host();
    static CExposureSeries* CurrentSeries();
    static QString HomePath();
    // 90 % of the screen (the single-precision 0.9, truncated): 1920 x 1080 gives 1727 x 971.
    static QSize DialogSize(QSize screen);
    // Tests give the window a screen size of their choice; an invalid size: the real screen.
    static void SetScreenSizeOverride(QSize size);
    static QSize ScreenSize();

    void Prepare();
    void Clear();
    void SetUpDefaultData();
    void setupShortcuts(CShortcutRegistry* registry);
    bool BeginBusyState(QObject* receiver);
    void EndBusyState();
    bool IsBusy() const { return m_bBusy; }
    void Update(quint32 uiUpdateFlags);

    void SaveProject(QSettings* project, const QString& dataFolder) override;
    void LoadProject(QSettings* project, const QString& dataFolder) override;

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bBusy = false;
    CRawModuleExposureSeries* m_pExposureStrip = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pBusyReceiver = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose();
    void OnFinish();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ClearSteps();
};

extern CRawModule* g_pRawModule;
