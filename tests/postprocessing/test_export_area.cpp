// The dock's export area (the host application's buttons) and copying the result to the
// source images of the series.
#include "DockTestSupport.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "model/ExposureSeries.h"
#include "postprocessing/ExportArea.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/Stencils.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The dock's host: records what the export area and the copy ask of the main window, and
// shows a full-size and a preview-size picture by its preview mode.
class CExportAreaHost : public CDockTestHost
{
public:
    void returnToHostApplication() override { events << "return to host"; }
    void closeProgram() override
    {
        events << QStringLiteral("close, changed %1").arg(MP_UI_GetProjectChanged());
    }
    void saveUndoPoint() override { events << "undo point"; }
    bool isPreviewMode() const override { return preview; }
    void togglePreviewMode() override
    {
        preview = !preview;
        events << (preview ? "preview on" : "preview off");
    }
    bool isRealtimeMode() const override { return realtime; }
    void toggleRealtimeMode() override
    {
        realtime = !realtime;
        events << (realtime ? "realtime on" : "realtime off");
    }
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        events << "display image";
        width = preview ? 4 : 8;
        height = preview ? 3 : 6;
        return preview ? small.data() : full.data();
    }
    void clearSelectivePainter() override { events << "painter cleared"; }
    CStencilList* stencils() override { return &stencilList; }

    QStringList events;
    bool preview = true;
    bool realtime = true;
    std::vector<std::uint16_t> full = std::vector<std::uint16_t>(8 * 6 * 3);
    std::vector<std::uint16_t> small = std::vector<std::uint16_t>(4 * 3 * 3, 1);
    CStencilList stencilList;
};

CExposure* exportAreaExposure(CExposureSeries& series, std::uint16_t fill)
{
    auto* exposure = new CExposure;
    exposure->m_iWidth = 8;
    exposure->m_iHeight = 6;
    exposure->m_iPreviewWidth = 4;
    exposure->m_iPreviewHeight = 3;
    EXPECT_TRUE(exposure->AllocateBuffers());
    std::fill_n(exposure->m_pFullBuffer, 8 * 6 * 3, fill);
    std::fill_n(exposure->m_pPreviewBuffer, 4 * 3 * 3, fill);
    series.AppendExposure(exposure);
    return exposure;
}

std::vector<std::uint16_t> exportAreaPlane(const std::uint16_t* data, int samples)
{
    return std::vector<std::uint16_t>(data, data + samples);
}
} // namespace

TEST(ExportArea, ButtonsFollowTheHostAndItsPluginType)
{
    CExportAreaHost host;
    SDockUnderTest d;
    QPushButton* const buttons[4] = {d->exportLRButton(), d->exportPSButton(), d->exportPSEButton(),
                                     d->exportCancelButton()};
    // In the title bar's row (below the title), in this order, hidden until a host says
    // otherwise.
    QWidget* bar = d->titleBarWidget();
    ASSERT_NE(bar, nullptr);
    auto* row = bar->findChild<QHBoxLayout*>();
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(buttons[i], nullptr);
        EXPECT_EQ(buttons[i]->parentWidget(), bar);
        EXPECT_EQ(row->indexOf(buttons[i]), row->count() - 4 + i);
        EXPECT_TRUE(buttons[i]->isHidden());
    }
    EXPECT_EQ(buttons[0]->text(), "  Export -> Lightroom");
    EXPECT_EQ(buttons[3]->text(), "  Abbrechen");

    struct SCase
    {
        const char* application;
        const char* mode;
        bool shown[4]; // Lightroom, Photoshop, Photoshop Elements, Abbrechen
    };
    const SCase cases[] = {
        {"Lightroom", "FILTER", {true, false, false, true}},
        {"Photoshop", "", {false, true, false, false}},
        {"Photoshop Elements", "EDIT", {false, false, true, false}},
        {"photoshop", "FILTER", {false, false, false, true}},
        {"none", "", {false, false, false, false}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.application);
        d->setImportApplication(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(!buttons[i]->isHidden(), c.shown[i]) << i;
    }

    // Each export button hands the result back; "Abbrechen" closes with nothing left to ask.
    for (int i = 0; i < 3; ++i)
        buttons[i]->click();
    MP_UI_SetProjectChanged(1);
    buttons[3]->click();
    EXPECT_EQ(host.events,
              QStringList({"return to host", "return to host", "return to host", "close, changed 0"}));
}

TEST(ExportArea, CopyToSourceTakesTheFullSizeResultAndClearsWhatMadeIt)
{
    CExportAreaHost host;
    CModelDockHost model; // the series works at full size
    SDockUnderTest d;
    for (std::size_t i = 0; i < host.full.size(); ++i)
        host.full[i] = std::uint16_t(1000 + 37 * i);

    CExposureSeries series;
    series.m_iPreviewWidth = 4;
    series.m_iPreviewHeight = 3;
    CExposure* master = exportAreaExposure(series, 100);
    series.m_pMaster = master;
    CExposure* dark = exportAreaExposure(series, 7);
    dark->m_bDark = true;
    CExposure* synthetic = exportAreaExposure(series, 5);
    synthetic->m_bSynthetic = true;
    synthetic->m_fExposureValue = 0.5f;
    ASSERT_EQ(g_pExposureSeries, &series);

    // An active operator, grain on both engines, painters switched on.
    d->addNewOperator(d->catalogueItems()[0]);
    ASSERT_EQ(d.pp.m_vecOperators.size(), 1);
    ASSERT_TRUE(d.pp.m_vecOperators[0].bActive);
    if (!d->grainAnalogButton()->isChecked()) d->grainAnalogButton()->click();
    if (!d->grainFraktalButton()->isChecked()) d->grainFraktalButton()->click();
    ASSERT_TRUE(d->selectivePainterActiveButton()->isChecked());
    ASSERT_TRUE(d->stencilActiveButton()->isChecked());
    SStencil stencil;
    host.stencilList.setStencil(0, stencil);
    ASSERT_EQ(host.stencilList.getStencilCount(), 1u);
    const std::vector<std::uint16_t> darkBefore = exportAreaPlane(dark->m_pFullBuffer, 8 * 6 * 3);
    const std::vector<std::uint16_t> syntheticBefore = exportAreaPlane(synthetic->m_pFullBuffer, 8 * 6 * 3);
    const std::size_t fusionsBefore = host.fusions.size();

    ASSERT_TRUE(d->copyToOriginalButton()->isEnabled());
    d->copyToOriginalButton()->click();

    // The undo point comes first; the picture is taken at full size, with real time off.
    ASSERT_GE(host.events.size(), 4);
    EXPECT_EQ(host.events.mid(0, 4),
              QStringList({"undo point", "preview off", "realtime off", "display image"}));
    EXPECT_EQ(exportAreaPlane(master->m_pFullBuffer, 8 * 6 * 3), host.full);
    // The preview plane is the full result made small (not the old content).
    std::vector<std::uint16_t> madeSmall(4 * 3 * 3);
    ASSERT_EQ(MP_ResampleRGB16Rect(4, 3, 4, 8, 6, 0, 0, 8, 6, host.full.data(), madeSmall.data()),
              MP_SUCCESS);
    EXPECT_EQ(exportAreaPlane(master->m_pPreviewBuffer, 4 * 3 * 3), madeSmall);
    // Dark frames keep their data; the synthetic image is made again from the new master
    // and no longer takes part.
    EXPECT_EQ(exportAreaPlane(dark->m_pFullBuffer, 8 * 6 * 3), darkBefore);
    EXPECT_NE(exportAreaPlane(synthetic->m_pFullBuffer, 8 * 6 * 3), syntheticBefore);
    EXPECT_FALSE(synthetic->m_bActive);
    EXPECT_TRUE(master->m_bActive);

    // Operators, painters and grain are cleared; the fusion is made again unseen.
    EXPECT_FALSE(d.pp.m_vecOperators[0].bActive);
    EXPECT_FALSE(d->grainAnalogButton()->isChecked());
    EXPECT_FALSE(d->grainFraktalButton()->isChecked());
    EXPECT_TRUE(host.events.contains("painter cleared"));
    EXPECT_EQ(host.stencilList.getStencilCount(), 0u);
    ASSERT_GT(host.fusions.size(), fusionsBefore);
    EXPECT_FALSE(host.fusions.back());
    // Real time and preview mode come back; the preview's switch recomputes.
    EXPECT_EQ(host.events.mid(host.events.size() - 2), QStringList({"realtime on", "preview on"}));
    EXPECT_TRUE(host.preview);
    EXPECT_TRUE(host.realtime);
}

TEST(ExportArea, CopyToSourceSkipsExposuresOfAnotherSize)
{
    CExposureSeries series;
    series.m_iPreviewWidth = 4;
    series.m_iPreviewHeight = 3;
    CExposure* master = exportAreaExposure(series, 100);
    series.m_pMaster = master;
    const std::vector<std::uint16_t> picture(10 * 6 * 3, 9);
    // A picture of another size would overrun the buffer: nothing is copied.
    EXPECT_EQ(CopyResultToSeries(series, picture.data(), 10, 6), 0);
    EXPECT_EQ(exportAreaPlane(master->m_pFullBuffer, 8 * 6 * 3), std::vector<std::uint16_t>(8 * 6 * 3, 100));
    EXPECT_EQ(CopyResultToSeries(series, nullptr, 8, 6), 0);
}
