/*
 * Tests the Helper growing buffers. Create only reallocates when capacity must grow, logging to
 * stdout when it does, and otherwise keeps data and contents. Invalid sizes throw and leave the
 * buffer unchanged. Clear policies decide when zeroing happens, with eCP_ON_FIRST_USE zeroing on
 * the first GetData but not on RawData. The checkerboard is drawn through an installable painter
 * function. CDataBufferSet checks its parallel lists before calling the installed file handlers.
 */
#include "model/HelperBuffers.h"
#include "model/HelperExceptions.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <set>
#include <string>

using namespace Helper;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(HelperBuffers, GrowsOnlyAndKeepsContentsWhenShrinking)
{
    CRGB48Buffer buffer;
    CaptureStdout();
    // The log counts bytes: 640 × 480 × 3 channels × 2 bytes = 1843200. The capacity counts
    // unsigned shorts, 921600.
    EXPECT_TRUE(buffer.Create(QSize(640, 480), eCP_ON_CREATE));
    EXPECT_EQ(GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 1843200 - Clear policy: eCP_ON_CREATE\n");
    ASSERT_EQ(buffer.GetCapacity(), 921600u);
    unsigned short* data = buffer.GetData();
    for (unsigned i = 0; i < buffer.GetCapacity(); i += 997)
        ASSERT_EQ(data[i], 0) << i;
    data[5] = 1234;

    CaptureStdout();
    // A smaller size fits the existing capacity, so Create returns false, logs nothing and keeps
    // the pointer and contents, while the reported size still changes.
    EXPECT_FALSE(buffer.Create(QSize(320, 240), eCP_ON_CREATE));
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(buffer.GetCapacity(), 921600u);
    EXPECT_EQ(buffer.GetData(), data);
    EXPECT_EQ(data[5], 1234);
    EXPECT_EQ(buffer.GetSize(), QSize(320, 240));
    EXPECT_TRUE(buffer.IsValid());
}

TEST(HelperBuffers, InvalidSizeThrowsAndKeepsTheBuffer)
{
    CMono16Buffer buffer;
    buffer.Create(QSize(10, 8), eCP_NO_CLEAR);
    unsigned short* data = buffer.RawData();
    for (QSize bad : {QSize(0, 5), QSize(5, -1)})
    {
        EXPECT_THROW(buffer.Create(bad, eCP_ON_CREATE), CExceptionInvalidParameter);
        EXPECT_EQ(buffer.GetSize(), QSize(10, 8));
        EXPECT_EQ(buffer.RawData(), data);
        // The capacity stays at 10 × 8 = 80 one-channel elements.
        EXPECT_EQ(buffer.GetCapacity(), 80u);
    }
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
}

TEST(HelperBuffers, LazyClearRunsOnceOnFirstAccess)
{
    CARGB32Buffer buffer;
    buffer.Create(QSize(4, 4), eCP_ON_FIRST_USE);
    // RawData bypasses the pending clear, so the garbage written here is what GetData must zero.
    unsigned int* raw = buffer.RawData();
    for (unsigned i = 0; i < 16; ++i)
        raw[i] = 0xDEADBEEF;
    EXPECT_FALSE(buffer.IsCleared());

    CaptureStdout();
    unsigned int* data = buffer.GetData();
    EXPECT_EQ(GetCapturedStdout(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    for (unsigned i = 0; i < 16; ++i)
        EXPECT_EQ(data[i], 0u);
    CaptureStdout();
    buffer.GetData();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_FIRST_USE);
}

TEST(HelperBuffers, DestroyLogsOnlyWhenFilledAndResetsPolicy)
{
    CRGB48Buffer buffer;
    CaptureStdout();
    buffer.Destroy();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(buffer.GetData(), nullptr);

    buffer.Create(QSize(2, 3), eCP_NO_CLEAR);
    CaptureStdout();
    buffer.Destroy();
    // The logged size is 2 × 3 × 3 channels × 2 bytes = 36.
    EXPECT_EQ(GetCapturedStdout(), "CGrowingBuffer::Destroy() -> Size: 36\n");
    // Destroy resets the policy to eCP_ON_CREATE even though the buffer was created with
    // eCP_NO_CLEAR.
    EXPECT_EQ(buffer.GetClearPolicy(), eCP_ON_CREATE);
    EXPECT_EQ(buffer.GetSize(), QSize(0, 0));
    EXPECT_FALSE(buffer.IsValid());
}

namespace
{
// Stands in for the widget kit's drawing: cells of the given colour on the odd squares.
bool PaintTestCheckerboard(QImage& image, int count, QColor background, QColor cells)
{
    if (image.isNull()) return false;
    QPainter painter(&image);
    painter.fillRect(image.rect(), background);
    // Cells are the larger side divided by count, but never smaller than 16 pixels. Even rows
    // start at x = cell, so the top-left cell keeps the background.
    const int cell = std::max(std::max(image.width(), image.height()) / count, 16);
    for (int y = 0; y < image.height(); y += cell)
        for (int x = (y / cell) % 2 == 0 ? cell : 0; x < image.width(); x += 2 * cell)
            painter.fillRect(x, y, cell, cell, cells);
    return true;
}
} // namespace

TEST(HelperBuffers, CheckerboardWidensTwoGreyLevels)
{
    CRGB48Buffer buffer;
    SetCheckerboardPainter(nullptr);
    buffer.Create(QSize(48, 48), eCP_ON_CREATE);
    EXPECT_FALSE(buffer.SetCheckerboard()); // no painter installed: nothing can be drawn

    SetCheckerboardPainter(PaintTestCheckerboard);
    EXPECT_TRUE(buffer.SetCheckerboard());
    std::set<unsigned short> levels;
    const unsigned short* data = buffer.GetData();
    for (int i = 0; i < 48 * 48 * 3; ++i)
        levels.insert(data[i]);
    // Each 8-bit grey is widened to 16 bits by repeating its byte, so 0x58 becomes 0x5858 and 0xA8
    // becomes 0xA8A8.
    EXPECT_EQ(levels, (std::set<unsigned short>{0x5858, 0xA8A8}));
    EXPECT_EQ(data[0], 0x5858); // the top-left square shows the background

    CRGB48Buffer empty;
    // A buffer that was never created has nothing to draw into.
    EXPECT_FALSE(empty.SetCheckerboard());
    SetCheckerboardPainter(nullptr);
}

TEST(HelperBuffers, ImageViewAndMetaTypeName)
{
    unsigned short pixels[6] = {};
    SImageView view(pixels, QSize(2, 1));
    EXPECT_TRUE(view.IsValid());
    // Clear empties the view, making it invalid with width 0.
    view.Clear();
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(view.width, 0);

    CMono16Buffer mask;
    EXPECT_TRUE(QMetaType::fromName("Helper::CMono16Buffer::SPixel").isValid());
}

namespace
{
int g_handlerCalls = 0;
int g_handlerResult = 0;
// The handler checks that it received the two appended entries in order and returns
// g_handlerResult, so a nonzero value becomes a failed call.
int RecordingHandler(int count, const QString* files, unsigned short* const*, const int* widths, const int*,
                     const int* bpp)
{
    ++g_handlerCalls;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(files[1], "b.buf");
    EXPECT_EQ(widths[0], 4);
    EXPECT_EQ(bpp[1], 2);
    return g_handlerResult;
}
} // namespace

TEST(HelperBuffers, DataBufferSetRefusesInconsistentListsWithoutCallingTheWindow)
{
    CDataBufferSet::SetFileHandlers(RecordingHandler, RecordingHandler);
    g_handlerCalls = 0;
    CDataBufferSet set;
    // An empty set throws on Save.
    EXPECT_THROW(set.Save(), CExceptionIOFailure);

    unsigned short a[12], b[4];
    set.Append("a.buf", a, 4, 1, 6);
    set.Append("b.buf", b, 2, 2, 2);
    // With a widths list shorter than the file list, Load throws before any handler runs.
    set.m_vecWidths.resize(1);
    EXPECT_THROW(set.Load(), CExceptionIOFailure);
    EXPECT_EQ(g_handlerCalls, 0);

    set.m_vecWidths.append(2);
    g_handlerResult = 0;
    EXPECT_NO_THROW(set.Save());
    g_handlerResult = -3;
    EXPECT_THROW(set.Load(), CExceptionIOFailure);
    // Only the consistent Save and the failing Load reached the handler.
    EXPECT_EQ(g_handlerCalls, 2);

    set.Clear();
    EXPECT_EQ(set.m_vecFileNames.size(), 0);
    CDataBufferSet::SetFileHandlers(nullptr, nullptr);
}
