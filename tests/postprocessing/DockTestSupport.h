#pragma once
// A post-processing dock under test with the windows around it stood in for: options,
// presets (one tile per title, each with its own post-processing object), collapsible
// memory and button styles are recorded.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorListWidgets.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/PostProcessingHost.h"

#include "model/ModelHost.h"

#include "gui/GUI_ListWidgets.h"

#include "engine/denoise/MP_NoiseEstimation.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CDockTestHost : public IPostProcessingDockHost
{
public:
    CDockTestHost() { SetPostProcessingDockHost(this); }
    ~CDockTestHost() override { SetPostProcessingDockHost(nullptr); }

    bool hasMainWindow() const override { return mainWindow; }
    void recalcFusion(bool show) override { fusions.push_back(show); }
    bool readSectionState(const QString& key, bool& expanded) const override
    {
        if (!sections.contains(key)) return false;
        expanded = sections.value(key);
        return true;
    }
    void writeSectionState(const QString& key, bool expanded) override { sections[key] = expanded; }
    void setColorButtonStyleSheet(QPushButton*, const int (&colours)[4][3]) override
    {
        ++styledButtons;
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 3; ++c)
                lastColours[i][c] = colours[i][c];
    }

    bool hasOptionsWindow() const override { return optionsWindow; }
    bool isOptionChecked(const QString& key) const override { return options.value(key, false); }
    void setLuminanceWeights(float r, float g, float b) override { weights.push_back({r, g, b}); }

    QString presetName(int category) const override
    {
        static const char* const names[] = {"Alle", "Benutzer", "Prozentual", "Schärfen"};
        return category >= 0 && category < 4 ? QString::fromUtf8(names[category]) : QString();
    }
    int findPresetByTitle(const QString& title) const override { return int(tiles.indexOf(title)); }
    bool isPresetHighlighted(int tile) const override { return tile == highlighted; }
    void selectPreset(int tile) override
    {
        highlighted = tile;
        selected.push_back(tiles[tile]);
        if (onSelect) onSelect(tile);
    }
    void ensureSelectedVisible() override { ++scrolls; }
    bool isFilterButtonChecked(int category) const override { return category == checkedFilter; }
    void clickFilterButton(int category) override
    {
        checkedFilter = category;
        filterClicks.push_back(category);
    }
    void selectFirstVisible() override { ++firstVisibleSelections; }
    void highlightDock() override { ++highlights; }
    QString userFolder() const override { return folder; }
    QString openCurveFileName() override { return curveFile; }
    QString saveCurveFileName() override { return curveFile; }
    int chooseGradientPreset() override
    {
        return gradientChoices.isEmpty() ? -1 : gradientChoices.takeFirst();
    }
    bool hasGeometryPainter() const override { return geometryPainter; }
    bool showGeometryPainter(HDRPositionPicker* owner, const QString& caption) override
    {
        geometryOwners.push_back(owner);
        geometryCaptions << caption;
        return onGeometryPainter ? onGeometryPainter(owner) : false;
    }

    // Adds the tiles "Prozentual ISO %d" (or another category's) for the given steps.
    void addIsoTiles(const QString& category, const std::vector<int>& steps)
    {
        for (int step : steps)
            tiles << category + QStringLiteral(" ISO %1").arg(step);
    }

    bool mainWindow = true;
    bool optionsWindow = true;
    QMap<QString, bool> options;
    QMap<QString, bool> sections;
    std::vector<bool> fusions;
    std::vector<std::array<float, 3>> weights;
    int styledButtons = 0;
    int lastColours[4][3] = {};
    QStringList tiles;
    int highlighted = -1;
    QStringList selected;
    int scrolls = 0;
    int checkedFilter = -1;
    std::vector<int> filterClicks;
    int firstVisibleSelections = 0;
    int highlights = 0;
    QString folder;
    QString curveFile;
    QList<int> gradientChoices;
    std::function<void(int)> onSelect;
    // The geometry painter: whether there is one, and what it does on the picker (its
    // answer is the painter's result).
    bool geometryPainter = false;
    std::vector<HDRPositionPicker*> geometryOwners;
    QStringList geometryCaptions;
    std::function<bool(HDRPositionPicker*)> onGeometryPainter;
};

// A dock with a current post-processing object whose recompute requests are counted.
struct SDockUnderTest
{
    SDockUnderTest()
    {
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post-Processing"));
        pp.setDisplayName(QStringLiteral("Test"));
        pp.setCategory(QStringLiteral("user"));
        dock->setCurrentPostProcessing(&pp);
        QObject::connect(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++recalculations; });
    }
    HDRPostProcessingDockWidget* operator->() const { return dock.get(); }

    CPostProcessing pp;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    int recalculations = 0;
};

// The model's host: the dock shows what the series measures; full-size calculation.
class CModelDockHost : public IModelHost
{
public:
    CModelDockHost()
    {
        setPreviewMode(false);
        SetModelHost(this);
    }
    ~CModelDockHost() override { SetModelHost(nullptr); }
    IDenoiseSourceDisplay* denoiseSourceDisplay() override { return g_pPostProcessingDock; }
};

// The pipeline reads the dock under test.
class CPipelineHost : public IPostProcessingHost
{
public:
    CPipelineHost() { SetPostProcessingHost(this); }
    ~CPipelineHost() override { SetPostProcessingHost(nullptr); }
    IPostProcessingDock* dock() override { return g_pPostProcessingDock; }
};

class CExposureSeries;
// Opens a 500 x 500 16-bit picture (a horizontal ramp with Gaussian noise in every sample,
// written as TIFF) as the series and measures its noise; false when it did not load.
bool LoadNoisySeries(CExposureSeries& series, double sigma, unsigned seed);

inline bool Shown(const QWidget* widget)
{
    return !widget->isHidden();
}
