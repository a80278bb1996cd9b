// The position picker: the rules that keep points valid, presets and mirroring, curve
// files, the pixel spin boxes and picking from the preview.
#include "DockTestSupport.h"

#include "postprocessing/HDRPositionPicker.h"

#include "display/PreviewLabel.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Inputs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Counts a picker's valueUpdated() signals.
struct SUpdates
{
    // The connection has no context object, so it is tied only to the picker; tests create the
    // counter after setting up the picker, so only signals from the actions under test are
    // counted.
    explicit SUpdates(HDRPositionPicker* picker)
    {
        QObject::connect(picker, &HDRPositionPicker::valueUpdated, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
};

// A spline picker with the linear gradation curve.
std::unique_ptr<HDRPositionPicker> linearSpline()
{
    auto picker =
        std::make_unique<HDRPositionPicker>(HDRPositionPicker::eSpline, QStringLiteral("Kurve"), nullptr, 0);
    picker->setSplinePreset(0, 1);
    return picker;
}

// Drags point i from its place to (fx, fy) in picture fractions (y downward).
void drag(HDRPositionPicker& picker, int i, float fx, float fy)
{
    // values() holds x, y pairs per point; spline y counts upward while mouse fractions run
    // downward, so a spline point is hovered at 1 - y, and other modes use y as stored.
    const float* v = picker.values();
    const bool spline = picker.mode() == HDRPositionPicker::eSpline;
    picker.mouseMove(v[2 * i], spline ? 1.0f - v[2 * i + 1] : v[2 * i + 1]);
    // Hovering over the point's own place must select it, or the drag would move nothing; a
    // failing ASSERT returns only from this helper.
    ASSERT_EQ(picker.hoverIndex(), i);
    picker.mouseDrag(fx, fy);
    picker.mouseRelease(fx, fy);
}
} // namespace

TEST(PositionPicker, SplineEndsStayAtTheEdgesAndPointsKeepTheirOrder)
{
    auto picker = linearSpline();
    SUpdates updates(picker.get());
    // Point 0 starts at (0, 0); dropped at (0.3, 0.5), its x stays pinned to 0 while its y becomes
    // 1 - 0.5 = 0.5.
    drag(*picker, 0, 0.3f, 0.5f);
    EXPECT_EQ(picker->values()[0], 0.0f);
    EXPECT_FLOAT_EQ(picker->values()[1], 0.5f);
    // Point 5 is the right end, so its x stays 1 whatever x the drop has.
    drag(*picker, 5, 0.6f, 0.1f);
    EXPECT_EQ(picker->values()[10], 1.0f);
    // Point 3 dragged left of point 2 + 0.02 keeps its x but takes the new y.
    drag(*picker, 3, 0.41f, 0.2f);
    EXPECT_FLOAT_EQ(picker->values()[6], 0.6f);
    EXPECT_FLOAT_EQ(picker->values()[7], 0.8f);
    EXPECT_EQ(updates.count(), 3);                       // one per drag, at its end
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 0); // a drag makes the curve custom
}

TEST(PositionPicker, LineEndsKeepTheirDistanceAndColoursStayOnTheWheel)
{
    HDRPositionPicker line(HDRPositionPicker::eLine, QStringLiteral("Linie"), nullptr);
    line.setDefaultPoint(0.2f, 0.2f, 0);
    line.setDefaultPoint(0.8f, 0.8f, 1);
    line.applyPointValues(false);
    drag(line, 0, 0.78f, 0.79f); // within 0.05 of the other end: refused
    EXPECT_FLOAT_EQ(line.values()[0], 0.2f);
    // Here each coordinate is 0.1 away from the other end at (0.8, 0.8), so the move is accepted.
    drag(line, 0, 0.7f, 0.7f);
    EXPECT_FLOAT_EQ(line.values()[0], 0.7f);

    HDRPositionPicker colour(HDRPositionPicker::eColour, QStringLiteral("Farbe"), nullptr);
    colour.setDefaultColour(1.0f, 0.0f, 0.0f);
    colour.applyPointValues(false);
    colour.mousePress(0.5f, 0.5f);
    colour.mouseDrag(1.0f, 0.5f); // outside the wheel: onto its rim, where it is black
    EXPECT_NEAR(colour.values()[0], 1.0f, 1e-5f);
    EXPECT_NEAR(colour.values()[1], 0.5f, 1e-5f);
    // Spin boxes 0 to 2 hold the three colour channels, and all three read 0 for black.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(colour.spinBox(k)->value(), 0) << k;
}

TEST(PositionPicker, PresetsAndMirroring)
{
    auto picker = linearSpline();
    SUpdates updates(picker.get());
    picker->presetCombo()->setCurrentIndex(11); // "eSplGradation inverted"
    // x keeps its steps of 0.2 while each y is 1 - x, for example (0.2, 0.8); choosing the preset
    // emits valueUpdated() once.
    const float inverted[12] = {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0};
    EXPECT_TRUE(std::equal(inverted, inverted + 12, picker->values()));
    EXPECT_EQ(updates.count(), 1);
    picker->presetCombo()->setCurrentIndex(0); // the custom entry changes nothing
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(std::equal(inverted, inverted + 12, picker->values()));

    picker->presetCombo()->setCurrentIndex(2);
    float start[12];
    std::copy(picker->values(), picker->values() + 12, start);
    picker->splineButton(2)->click(); // mirror left-right
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 0);
    // After mirroring, point 1's x (value 2) is 1 minus the old x of point 4 (value 8).
    EXPECT_FLOAT_EQ(picker->values()[2], 1.0f - start[8]);
    picker->splineButton(2)->click();
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(picker->values()[k], start[k], 1e-6f) << k;
    // Matching finds the preset again.
    picker->syncPresetCombo();
    EXPECT_EQ(picker->presetCombo()->currentIndex(), 2);
}

TEST(PositionPicker, CurveFilesRoundTripAndBadOnesLoadInOrder)
{
    QTemporaryDir dir;
    auto picker = linearSpline();
    // Preset 3 gives the saved curve; its first point lies at (0, 0), as the printed line checked
    // below shows.
    picker->presetCombo()->setCurrentIndex(3);
    float saved[12];
    std::copy(picker->values(), picker->values() + 12, saved);
    const QString path = dir.filePath(QStringLiteral("kurve.ini"));
    // writeCurveFile() prints the points to standard output, numbered from 1, in lines such as x1:
    // 0 - y1: 0.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(picker->writeCurveFile(path));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("x1: 0 - y1: 0"), std::string::npos);
    auto other = linearSpline();
    other->readCurveFile(path);
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(other->values()[k], saved[k]) << k;

    // Falling, equal and out-of-range values come in clamped and ordered.
    const QString bad = dir.filePath(QStringLiteral("schief.ini"));
    {
        // The QSettings goes out of scope before the read below, so its destructor has already
        // written x1..x6 and y1..y6 to disk.
        QSettings ini(bad, QSettings::IniFormat);
        // Points 2 and 3 share x 0.9, point 4 drops back to 0.1, point 5 lies at 2.0, and y
        // reaches -1 and 3.
        const float x[6] = {0.5f, 0.9f, 0.9f, 0.1f, 2.0f, 0.3f}, y[6] = {-1.0f, 0.2f, 3.0f, 0.5f, 0.5f, 0.5f};
        for (int i = 0; i < 6; ++i)
        {
            ini.setValue(QStringLiteral("x%1").arg(i + 1), x[i]);
            ini.setValue(QStringLiteral("y%1").arg(i + 1), y[i]);
        }
    }
    other->readCurveFile(bad);
    const float* v = other->values();
    EXPECT_EQ(v[0], 0.0f);
    EXPECT_EQ(v[10], 1.0f);
    // Each x must follow its predecessor by at least SPLINE_GAP, allowing a small tolerance for
    // float rounding.
    for (int i = 1; i < 6; ++i)
        EXPECT_GE(v[2 * i] - v[2 * (i - 1)], HDRPositionPicker::SPLINE_GAP - 1e-6f) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(v[2 * i + 1] >= 0.0f && v[2 * i + 1] <= 1.0f) << i;

    // A point whose y is missing stays.
    const QString half = dir.filePath(QStringLiteral("halb.ini"));
    // The temporary QSettings is destroyed at the end of this statement, so the file holds only x2
    // when it is read.
    QSettings(half, QSettings::IniFormat).setValue(QStringLiteral("x2"), 0.3f);
    auto third = linearSpline();
    third->readCurveFile(half);
    // x2 is point 1's x (value 2); without y2 that point keeps its linear 0.2 rather than 0.3.
    EXPECT_FLOAT_EQ(third->values()[2], 0.2f);

    // The clipboard is "spline.ini" in the user folder.
    CDockTestHost host;
    // The temporary directory, with a trailing slash, becomes the folder where the clipboard file
    // is written.
    host.folder = dir.path() + QStringLiteral("/");
    picker->splineButton(0)->click();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("spline.ini"))));
    SUpdates updates(third.get());
    // Pasting into the third picker emits one valueUpdated() and brings in the saved y of point 1.
    third->splineButton(1)->click();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FLOAT_EQ(third->values()[3], saved[3]);
}

TEST(PositionPicker, PositionSpinBoxesCountImagePixels)
{
    HDRPositionPicker picker(HDRPositionPicker::ePosition, QStringLiteral("Mitte"), nullptr);
    picker.spinBox(0)->setMaximum(4000);
    picker.spinBox(1)->setMaximum(3000);
    picker.setPoint(0.5f, 0.25f, 0);
    // Each spin box shows fraction times its maximum: 0.5 x 4000 = 2000 and 0.25 x 3000 = 750.
    EXPECT_EQ(picker.spinBox(0)->value(), 2000);
    EXPECT_EQ(picker.spinBox(1)->value(), 750);
    SUpdates updates(&picker);
    picker.spinBox(0)->setValue(1000);
    // The conversion also runs back the other way: 1000 / 4000 = 0.25, with one valueUpdated().
    EXPECT_FLOAT_EQ(picker.values()[0], 0.25f);
    EXPECT_EQ(updates.count(), 1);
}

TEST(PositionPicker, PickingAColourAveragesAndEscapeEndsIt)
{
    GUI::InitCursors(); // as the program does at its start
    _QPreviewLabel label(nullptr);
    label.resize(20, 20);
    QImage image(20, 20, QImage::Format_RGB32);
    // Red grows by 10 per column and green by 10 per row, with blue fixed at 100, so a block's
    // average shows its centre column and row.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 10, 100));
    label.setPixmap(QPixmap::fromImage(image));
    // The picker reaches the preview through this global, which is reset at the end because the
    // label lives on this test's stack.
    g_pPreviewLabel = &label;

    HDRPositionPicker picker(HDRPositionPicker::eColour, QStringLiteral("Farbe"), nullptr);
    SUpdates updates(&picker);
    picker.pipetteButton()->click();
    ASSERT_TRUE(picker.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPreviewPickMode, 4);
    auto press = [&label](QPointF at)
    {
        QMouseEvent down(QEvent::MouseButtonPress, at, label.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // sendEvent() delivers synchronously, so each pick is finished when the lambda returns.
        QApplication::sendEvent(&label, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, label.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&label, &up);
    };
    // Columns 8..12 average 10, giving red 100; rows 8..12 give green 100; blue is 100 everywhere.
    press(QPointF(10, 10)); // the 5 x 5 block around (10, 10): red 100, green 100
    EXPECT_EQ(picker.spinBox(0)->value(), 100);
    EXPECT_EQ(picker.spinBox(1)->value(), 100);
    EXPECT_EQ(picker.spinBox(2)->value(), 100);
    // The block spans columns 2..6 and rows 13..17, averaging to red 40 and green 150; only the
    // update count is checked.
    press(QPointF(4, 15));
    press(QPointF(0, 0)); // at the corner the block reads the border pixels
    // The pipette stays checked after every pick, so picking continues until Escape ends it.
    EXPECT_EQ(updates.count(), 3);
    EXPECT_TRUE(picker.pipetteButton()->isChecked());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&label, &escape);
    EXPECT_FALSE(picker.pipetteButton()->isChecked());
    EXPECT_EQ(g_iPreviewPickMode, -1);
    g_pPreviewLabel = nullptr;
}
