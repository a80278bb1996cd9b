#pragma once
// One series found by the batch window: a group box with a row of thumbnails of its
// images, a larger preview of the processed series and a title made from the first file
// name. Checked means the run processes it. The widget owns its series and the list of
// files from which the run loads it again at full size.

#include "batch/BatchRun.h"
#include "gui/HDRExposureLabel.h"

#include <QGroupBox>
#include <QStringList>
#include <QVector>

#include <memory>

class CExposureSeries;
class IExposure;
class QAction;

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRPreviewLabel(QWidget* parent = nullptr) : _HDRExposureLabel(parent) {}

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int LABEL_COUNT = 15;

    explicit HDRBatchExposureWidget(bool browserMode);
    ~HDRBatchExposureWidget() override;

    // Adds an image to the series; false when the series refused it.
    bool addExposure(IExposure* image);
    void updatePreviews(bool force);
    void updateTitle();
    // The title, which also names the result file ("IMG_0001_JPG").
    QString seriesTitle() const { return m_strTitle; }
    void releaseSeries();
    void updateFileList();
    QStringList fileList() const { return m_vecFiles; }
    CExposureSeries* series() const { return m_pSeries.get(); }
    // Computes the processed preview of the series (the series image first when
    // recompute is set) and shows it.
    void CalculatePreview(bool recompute, const SBatchRunSettings& settings, IBatchPresets& presets);

    _HDRExposureLabel* exposureLabel(int index) const { return m_vecExposureLabels[index]; }
    HDRPreviewLabel* previewLabel() const { return m_pPreviewLabel; }
    QAction* openProjectAction() const { return m_pActionOpenProject; }
    QAction* deactivateAction() const { return m_pActionDeactivate; }
    QAction* removeAction() const { return m_pActionRemoveSeries; }

    bool m_bReady = false;

signals:
    void openSeriesAsProject();
    void removeSeries();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

private:
    QLabel* findLabel(QObject* sender) const;

    QVector<_HDRExposureLabel*> m_vecExposureLabels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    std::unique_ptr<CExposureSeries> m_pSeries;
    QStringList m_vecFiles;
    QString m_strTitle;
    QAction* m_pActionOpenProject = nullptr;
    QAction* m_pActionDeactivate = nullptr;
    QAction* m_pActionRemoveSeries = nullptr;
    bool m_bBrowserMode = false;
};

// The magnifier the series widgets share: a tool-tip kind of window (placed by the
// program on every platform), the label it magnifies and whether a series menu is open.
extern QLabel* g_pBatchHoverPopup;
extern QLabel* g_pBatchHoverSource;
extern bool g_bBatchContextMenuOpen;
