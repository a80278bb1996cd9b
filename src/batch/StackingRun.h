#pragma once
// The image stacking tool from its first question to the saved result: which frames, the
// file selection, the memory and disk plan, loading every frame through the series'
// worker pool, the light-frame preparation (luminance matched to the first light frame,
// a frame lying upside down turned, aligned by the series' own searches against the
// first light frame's level plane), the combination (CStacker) and the save dialog.
// Question boxes and file dialogs go through SeriesToolDialogs(), which tests answer.

#include "batch/ImageStacking.h"

#include <FreeImage.h>

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QWidget;
class CAlignmentThreadPool;

namespace ImageStacking
{
enum EAlignMode
{
    eALIGN_ROTATION_FIRST = 1,
    eALIGN_SHIFT_FIRST = 2
};

// ---- memory and disk plan ------------------------------------------------------------------

struct SStackPlanInput
{
    int width = 0; // of the first frame's header, before scaling
    int height = 0;
    float scale = 1.0f;
    int workers = 1;
    int count = 0;
    float usableMB = 1400.0f;
    float totalMB = 2048.0f;
    double diskTotalGB = -1.0; // -1: unknown
    double diskFreeGB = -1.0;
    int rejection = eREJECT_NONE;
};

struct SStackPlan
{
    double frameMB = 0.0;      // one scaled frame as 16-bit RGB
    int workers = 1;           // never below 1
    int framesInMemory = 0;    // how many frames (bitmap and 16-bit copy) the usable RAM holds
    double neededDiskGB = 0.0; // band files plus 2 GB of room
    bool diskShort = false;    // an outlier method needs more than the free disk space
    QStringList lines;         // the plan as printed, each ending in "\n"
};

SStackPlan PlanStacking(const SStackPlanInput& input);

// ---- the tool --------------------------------------------------------------------------------

// What the tool needs of the main window. The defaults stand for "no main window".
class IStackingHost
{
public:
    virtual ~IStackingHost() = default;
    virtual QWidget* dialogParent() { return nullptr; }
    // The image-open dialog's filter.
    virtual QString imageOpenFilter() const;
    virtual int progressDelay() const { return 0; }
    // The engine's luminance weights, as the options window sets them.
    virtual void setLuminanceWeights(float r, float g, float b);
    // The green (true) or red (false) style of a question box's button.
    virtual void styleButton(QPushButton* /*button*/, bool /*green*/) {}
    // The saved result is opened in the program.
    virtual void showResult(const QString& /*path*/) {}
    // The folder below which the run keeps its private band folder.
    virtual QString temporaryRoot() const;
    // Size and free space of the volume of that folder in GB (-1 each when unknown).
    virtual void diskSpace(double* totalGB, double* freeGB) const;
};

// Shows one of the tool's question boxes (a plain box without parent, the style of the
// table, "Abbrechen" red); the index of the chosen button, -1 when the box was closed.
// The green button, when not negative, gets the green style.
int AskStackingQuestion(IStackingHost& host, const QString& text, const QString& informative,
                        const QStringList& buttons, int minimumWidth, int greenButton,
                        const QString& title = QString());

class CStackingRun
{
public:
    explicit CStackingRun(IStackingHost& host);
    ~CStackingRun();
    CStackingRun(const CStackingRun&) = delete;
    CStackingRun& operator=(const CStackingRun&) = delete;

    // The whole tool: questions, files, plan, frames, combination, save, completion box.
    // The frames are loaded, prepared and combined beside the GUI thread, which keeps
    // drawing the progress window and takes its stop button.
    void run();
    // Stops the run at the next block of frames: nothing is combined or saved. Any thread.
    void requestStop() { m_bStopRequested = true; }
    bool stopRequested() const { return m_bStopRequested; }
    // Called on the worker before each block of frames (tests hold the run there).
    static void setFrameBlockHook(std::function<void()> hook);

    // The steps of the frame loop, public for the tests.
    void stackLoadBlock(int first, int end);
    void stackPrepareFrame(int j);
    void stackAlignBlock();

    // The run record.
    int eKind = 0;
    int eAlignMode = eALIGN_ROTATION_FIRST;
    float fScale = 1.0f;
    int iRescaleFilter = FILTER_BILINEAR;
    int eRejection = eREJECT_NONE;
    QStringList strFiles;
    int iCount = 0;
    int iWorkers = 1;
    float fProgressSpan = 1.0f;
    float fProgressTail = 0.0f;
    std::vector<std::uint16_t*> pFrame;
    std::vector<float> fPreviewLum;
    std::vector<FIBITMAP*> pBitmap;
    int iWidth = 0;
    int iHeight = 0;
    QString strNameSource;
    int iAccepted = 0;
    float fRefLum = 0.0f;
    std::uint8_t* pRefMapNormalised = nullptr;
    std::uint8_t* pRefMap = nullptr;
    std::uint8_t* pMapScratch = nullptr;
    std::uint8_t* pFrameMap = nullptr;
    std::uint16_t* pMatchImage = nullptr;
    float fSearchRadius = 0.5f;
    float fPrecision = 0.5f;
    int iInterpolation = 0;
    int iSlot = 0;
    int iAlignQuality = 1;
    bool bCameraDisplayAdjust = false;

    // What the run reported (also shown in the progress window), for the tests.
    QStringList errors;
    QString savedPath;

private:
    struct STimes;
    bool askQuestions();
    bool chooseFiles();
    bool planStorage();
    void frameLoop();
    // The frames read, prepared and added, then combined; false when nothing was.
    bool combineFrames(SStackResult& result);
    void finishRun(const SStackResult& result, bool combined);
    bool outliersInUse() const;
    void addBlockToStack(int first, int end);
    void matchLuminance(int j, const QString& name);
    void correctTowardsPreview(int j);
    void buildReferenceMaps(int j);
    void testUpsideDown(int j, const QString& name);
    void saveResult(const SStackResult& result);
    void error(const QString& text);
    void freeFrames();
    void restoreSettings();

    IStackingHost& m_host;
    std::unique_ptr<CStacker> m_pStacker;
    std::unique_ptr<CAlignmentThreadPool> m_pAlignPool;
    std::unique_ptr<STimes> m_pTimes;
    float m_afSavedWeights[3] = {0.299f, 0.587f, 0.114f};
    int m_iSavedTiming = 0;
    bool m_bSettingsChanged = false;
    double m_dRunStart = 0.0;
    QString m_strTitle;
    std::atomic<bool> m_bStopRequested{false};
};

// The main-window tool: refuses in filter plug-in mode, closes a loaded project first
// (nothing happens when the user cancels that), runs the tool and restores the
// alignment plane size.
void loadAndStackImages(IStackingHost& host);
} // namespace ImageStacking
