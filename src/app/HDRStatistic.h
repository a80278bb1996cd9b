#pragma once
// Local usage counters, kept in "statistic.ini" in the user folder and written back after
// every change. Counting is safe from any thread: counts that arrive while another thread
// writes the file are written by that thread before it returns, and the file is replaced
// as a whole, so a reader never sees half of it.

#include <QMutex>
#include <QString>

// The 102 counters in the order the file lists them; M marks the three that keep a maximum.
#define HDR_STATISTIC_COUNTERS(S, M)                                                                         \
    S(m_iProgramStarted)                                                                                     \
    S(m_iSCPImports)                                                                                         \
    S(m_iSCPImagesLoaded) S(m_iSCPLogFilesSaved) S(m_iSCPZoom100) S(m_iSCPZoom200) S(m_iSCPZoom300) S(       \
        m_iSCPZoom400) S(m_iSCPZoom500) S(m_iSCPZoom600) S(m_iSCPZoom700) S(m_iSCPZoom800) S(m_iSCPZoom900)  \
        S(m_iSCPZoom1000) S(m_iSCPQuality1) S(m_iSCPQuality2) S(m_iSCPQuality3) S(m_iSCPQuality4) S(         \
            m_iSCPQuality5) S(m_iSCPQuality6) S(m_iSCPQuality7) S(m_iImagesSaved) S(m_iExposureSeriesLoaded) \
            S(m_iSingleImagesLoaded) S(m_iLIFImports) S(m_iLIFImagesLoaded) S(m_iProjectsLoaded) S(          \
                m_iProjectsSaved) S(m_iUndoLoaded) S(m_iUndoSaved) S(m_iImagesExported)                      \
                S(m_iExposureSeriesExported) S(m_iPanoramaViewerOpened) S(m_iHDRPainterOpened) S(            \
                    m_iImageBrowserOpened) S(m_iBatchProcessingOpened) S(m_iDragDropLoadProject)             \
                    S(m_iDragDropLoadImage) S(m_iDragDropLoadSeries) S(m_iDragDropLoadFolder) S(             \
                        m_iImagesFromPlugin) S(m_iBenchmarkOpened) S(m_iHomepageOpened) S(m_iHelpOpened)     \
                        S(m_iAboutOpened) S(m_iOptionsOpened) S(m_iWindowsResetted) S(m_iHMirrorClicked) S(  \
                            m_iVMirrorClicked) S(m_iRotateLeftClicked) S(m_iRotateRightClicked)              \
                            S(m_iAlignScrollClicked) S(m_iAlignRotateClicked) S(m_iAlignZoomClicked) S(      \
                                m_iAlignDetailClicked) S(m_iAlignMikroDetailClicked)                         \
                                S(m_iPresetCombinerOpened) S(m_iPresetGalleryCreated) S(m_iPresetCreated) S( \
                                    m_iPresetDeleted) S(m_iPresetsImported) S(m_iPresetsExported)            \
                                    S(m_iAddonImported) S(m_iAddonDeleted) S(m_iExifViewed) S(               \
                                        m_iHistogramViewed) S(m_iCompareWindowViewed)                        \
                                        S(m_iBorderPixelViewed) S(m_iLuminanceMapViewed) M(                  \
                                            m_iLargestImageLoaded) S(m_iExposureSeriesImagesLoaded)          \
                                            M(m_iSeriesHighestImageAmount) S(m_iAnimModeUsed) S(             \
                                                m_iHDRDynamicHighUsed) S(m_iHDRDynamicOptimalUsed)           \
                                                S(m_iHDRDynamicCompressedUsed) M(m_iHighestPPCalcTime) S(    \
                                                    m_iPresetRenamed) S(m_iPresetResorted)                   \
                                                    S(m_iRawDevMotiv0) S(m_iRawDevMotiv1) S(m_iRawDevMotiv2) \
                                                        S(m_iRawDevMotiv3) S(m_iRawDevMotiv4) S(             \
                                                            m_iRawDevMotiv5) S(m_iRawDevMotiv6)              \
                                                            S(m_iRawDevMotiv7) S(m_iRawDevMotiv8) S(         \
                                                                m_iRawDevMotiv9) S(m_iWebAnimCreated)        \
                                                                S(m_iVideoCreated) S(m_iVrmlCreated) S(      \
                                                                    m_iRawWindowOpened)                      \
                                                                    S(m_iStencilWindowOpened) S(             \
                                                                        m_iSelectivePaintWindowOpened)       \
                                                                        S(m_iColorModuleOpened) S(           \
                                                                            m_iHistoryBrowserOpened)         \
                                                                            S(m_iOriginalImageCropOpened) S( \
                                                                                m_iSequencePlayerOpened)     \
                                                                                S(m_iAnalyseExposureSeries)  \
                                                                                    S(m_iHDRstyleConfig)     \
                                                                                        S(m_iHDRstyleSaved)

class HDRStatistic
{
public:
    static constexpr int COUNTER_COUNT = 102;

    // Reads the counters of "statistic.ini" in the folder (ending with "/") and writes
    // the file back at once, so that it holds every key after each start.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic();

    // Adds the value to the counter of that member name (the maximum counters keep the
    // larger value) and writes the file. An unknown name changes nothing; the file is
    // written all the same.
    void count(const QString& name, int value);
    // The counter of that member name; 0 for an unknown name.
    int value(const QString& name) const;
    QString filePath() const;

    // The usage report: the headline and the counters the report window shows, as HTML.
    const QString& buildReport();

    // The counter names in file order.
    static const char* counterName(int index);

private:
    void setFolder(const QString& folder);
    void load();
    // Writes the file until no change is left unwritten; returns at once when another
    // thread is writing (that thread writes this change too).
    void save();
    QByteArray fileText(const QByteArray& previous) const;
    struct SCounter
    {
        const char* name;
        int HDRStatistic::*member;
        bool maximum;
    };
    static const SCounter* findCounter(const QString& name);
    static const SCounter kCounters[COUNTER_COUNT];

    QString m_strFolder;
    QString m_strReport;
    // m_mutex guards the counters and the dirty flag; m_writeMutex is held by the thread
    // that writes the file.
    mutable QMutex m_mutex;
    QMutex m_writeMutex;
    bool m_bDirty = false;

#define HDR_STATISTIC_MEMBER(name) int name = 0;
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_MEMBER, HDR_STATISTIC_MEMBER)
#undef HDR_STATISTIC_MEMBER
};
