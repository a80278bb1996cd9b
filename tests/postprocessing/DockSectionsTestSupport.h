/*
 * Test support for the dock's sections. CSectionHost stands in for the dock host: it records tile
 * settings in typed vectors and other calls as strings in `events`, in call order, and it answers
 * queries from plain fields a test sets beforehand. MoveSlider imitates a user moving a slider,
 * and WriteFilmTypes writes a film-type catalogue into a temporary folder. DockSectionTest saves
 * six engine UI switches before each test, restores them afterwards and puts three more back to
 * zero.
 */
#pragma once
// The dock's sections under test: a host that records what the sections hand to the
// presets' tiles, the undo points and the painter windows, and a small film-type
// catalogue written by the test.

#include "DockTestSupport.h"

#include "postprocessing/Stencils.h"

#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

class CSectionHost : public CDockTestHost
{
public:
    void setTilesGreyScale(float colour, float saturation) override { greys.push_back({colour, saturation}); }
    void setTilesFilmType(int index) override { filmTypes.push_back(index); }
    // The fixed arrays are copied into vectors so that a recorded call can still be compared after
    // the caller's arrays are gone.
    void setTilesStructure(int type, const float (&v)[5], bool show, const unsigned (&c)[4]) override
    {
        structures.push_back({type, {v[0], v[1], v[2], v[3], v[4]}, show, {c[0], c[1], c[2], c[3]}});
    }
    void stopPresetPreviews() override { events.push_back("stop previews"); }
    void updateCurrentPresetPreview() override { events.push_back("tile preview"); }
    void saveUndoPoint() override { events.push_back("undo point"); }
    bool isPreviewMode() const override { return preview; }
    void togglePreviewMode() override
    {
        // Preview mode starts on, so the first toggle records "preview off".
        preview = !preview;
        events.push_back(preview ? "preview on" : "preview off");
    }
    void saveViewState() override { events.push_back("save view"); }
    void restoreViewState() override { events.push_back("restore view"); }
    bool hasStencilPainter() const override { return painters; }
    bool hasSelectivePainter() const override { return painters; }
    bool showStencilPainter() override
    {
        events.push_back("stencil painter");
        // onPainter runs while the painter counts as shown, before the answer, so a test can
        // change state at that moment; `accept` decides the result.
        if (onPainter) onPainter();
        return accept;
    }
    bool showSelectivePainter(unsigned types) override
    {
        // The type mask is written in decimal, so 5 is recorded as "selective painter 5".
        events.push_back("selective painter " + std::to_string(types));
        if (onPainter) onPainter();
        return accept;
    }
    CStencilList* stencils() override { return &stencilList; }
    bool hasWebExport() const override { return webExport; }
    void saveWebAnimation(bool loop, int step, int quality, int width, int a, int b, int c, int d,
                          const QString& author, const QString& title) override
    {
        webCalls.push_back({loop, step, quality, width, a, b, c, d, author, title});
    }
    const std::uint16_t* originalImage(int& width, int& height) override
    {
        width = imageWidth;
        height = imageHeight;
        // The sizes are written even when no image is set and the result is nullptr.
        return original.empty() ? nullptr : original.data();
    }
    const std::uint16_t* resultImage(int& width, int& height) override
    {
        width = resultWidth;
        // The result has its own width but shares imageHeight with the original.
        height = imageHeight;
        return result.empty() ? nullptr : result.data();
    }

    // The arguments of one setTilesStructure call.
    struct SStructure
    {
        int type;
        std::vector<float> values;
        bool show;
        std::vector<unsigned> colours;
    };
    using SWebCall = std::tuple<bool, int, int, int, int, int, int, int, QString, QString>;

    std::vector<std::pair<float, float>> greys;
    std::vector<int> filmTypes;
    std::vector<SStructure> structures;
    std::vector<std::string> events;
    bool preview = true;
    // Both painter queries answer from this one flag.
    bool painters = false;
    bool accept = true;
    std::function<void()> onPainter;
    CStencilList stencilList;
    bool webExport = false;
    std::vector<SWebCall> webCalls;
    int imageWidth = 0, imageHeight = 0, resultWidth = 0;
    std::vector<std::uint16_t> original, result;
};

// A user's move of a slider: the position, then the slider's own signal.
inline void MoveSlider(HDRSlider* slider, int value)
{
    slider->setSteppedValue(value);
    // The signal is emitted by hand so that sections connected to valueUpdated react as they would
    // to a user's move.
    emit slider->valueUpdated();
}

// Writes a film-type catalogue into the folder and returns its path.
inline QString WriteFilmTypes(const QTemporaryDir& dir, const QByteArray& operators)
{
    const QString path = dir.filePath(QStringLiteral("filmtypes.xml"));
    QFile file(path);
    // If the file cannot be opened, nothing is written but the path is still returned.
    if (file.open(QIODevice::WriteOnly)) file.write("<filmtypes>" + operators + "</filmtypes>");
    return path;
}

// Engine switches the dock's sections set, restored after each test.
class DockSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order of this list fixes the indices TearDown restores from.
        m_saved = {MP_UI_GetFilmTypePrePost(),         MP_UI_GetTonemappingMultipleMode(),
                   MP_UI_GetStencilPainterActive(),    MP_UI_GetSelectivePainterActive(),
                   MP_UI_GetSelectivePainterOverlay(), MP_UI_GetSelectivePainterEditing()};
    }
    void TearDown() override
    {
        MP_UI_SetFilmTypePrePost(m_saved[0]);
        MP_UI_SetTonemappingMultipleMode(m_saved[1]);
        MP_UI_SetStencilPainterActive(m_saved[2]);
        MP_UI_SetSelectivePainterActive(m_saved[3]);
        MP_UI_SetSelectivePainterOverlay(m_saved[4]);
        MP_UI_SetSelectivePainterEditing(m_saved[5]);
        // These three are not saved; every test ends with them at zero, whatever they held before.
        MP_UI_SetTMEdgeProtect(0.0f);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetRadiusDisplay(0);
    }
    std::vector<int> m_saved;
};
