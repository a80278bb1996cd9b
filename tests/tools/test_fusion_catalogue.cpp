// The fusion operator catalogue: the shipped operators and their parameter arrays through
// real sliders, the acceptance rules, the eleven-parameter limit, a broken file, and the
// published operator that the series and the batch threads read.
#include "engine/operators/fusion/MP_FusionKernels.h"
#include "gui/HDRSlider.h"
#include "model/FusionOperator.h"
#include "tools/FusionCatalogue.h"

#include <QBuffer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Parses catalogue text held in memory, so a test can state its own XML where
// ReadFusionCatalogue() without a device gives the shipped one.
QList<SFusionOperator> read(const QByteArray& text)
{
    QBuffer buffer;
    // The data goes in before open(): QBuffer ignores setData while it is open.
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return ReadFusionCatalogue(&buffer);
}

// Builds one parameter element whose name repeats its order. The defaults describe a parameter
// that gets a slider; visible "0" or another type makes one that does not. The default of 0.3 is a
// relative position, not a number between min and max.
QByteArray parameter(int order, const char* visible = "1", const char* type = "slider")
{
    return QByteArray("<parameter visible=\"") + visible + "\" order=\"" + QByteArray::number(order) +
           "\" type=\"" + type + "\" style=\" \" tooltip=\"t\" name=\"p" + QByteArray::number(order) +
           "\" low=\"a\" high=\"b\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.3\" grating=\"0\"/>";
}

// A row of a fusion parameter array as the sliders of a page give it.
struct SPage
{
    // Kept in the struct so that it lives as long as the slider pointers in row are used.
    QWidget page;
    // One entry for each parameter row, null where the row has no slider.
    FusionSliderRow row{};
    FusionParameterArray array = {};
    explicit SPage(const SFusionOperator& op)
    {
        // The sliders come first because the array is read from them. The array is a snapshot:
        // moving a slider later leaves it as it was.
        row = BuildFusionParameterPage(&page, op);
        FusionParametersOf(row, array);
    }
};
} // namespace

TEST(FusionCatalogue, ShipsAverageAndEntropyWithTheirParameterArrays)
{
    const QList<SFusionOperator> ops = ReadFusionCatalogue();
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].name, QStringLiteral("Durchschnitt"));
    EXPECT_EQ(ops[0].kernel, QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(ops[1].name, QStringLiteral("Entropie"));
    EXPECT_EQ(ops[1].kernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    for (const SFusionOperator& op : ops)
        EXPECT_TRUE(IsFusionWeightKernel(op.kernel)) << op.kernel.toStdString();

    // Durchschnitt: one slider, "Entrauschung" at 0; its hidden defaults never reach the array.
    SPage average(ops[0]);
    int sliders = 0;
    for (HDRSlider* s : average.row)
        sliders += s != nullptr;
    EXPECT_EQ(sliders, 1);
    ASSERT_NE(average.row[2], nullptr);
    EXPECT_EQ(average.row[2]->text(), QStringLiteral("Entrauschung"));
    // The one slider stands at 0 and rows without a slider give 0, so the whole array has to be
    // zero, in every column.
    for (int k = 0; k < kFusionParameterRows; ++k)
        for (int c = 0; c < kFusionParameterColumns; ++c)
            EXPECT_EQ(average.array[k][c], 0.0f) << k << " " << c;

    // Entropie: "Entrauschung", "Glättung", "Nacht-Tag" from the top; rows 3 and 4 at 0.5.
    SPage entropy(ops[1]);
    ASSERT_NE(entropy.row[3], nullptr);
    ASSERT_NE(entropy.row[4], nullptr);
    EXPECT_EQ(entropy.row[0], nullptr);
    EXPECT_EQ(entropy.row[1], nullptr);
    // value() is the number shown, the array holds the relative position. Row 3 shows 0 and still
    // gives 0.5 because its scale has 0 in the middle; row 4 shows 50 for the same 0.5.
    EXPECT_EQ(entropy.row[3]->value(), 0);
    EXPECT_EQ(entropy.row[4]->value(), 50);
    EXPECT_FLOAT_EQ(entropy.array[2][0], 0.0f);
    EXPECT_FLOAT_EQ(entropy.array[3][0], 0.5f);
    EXPECT_FLOAT_EQ(entropy.array[4][0], 0.5f);
    EXPECT_EQ(entropy.array[0][0], 0.0f);
    EXPECT_EQ(entropy.array[3][1], 0.0f);
    const auto top = [&](int k) { return entropy.row[k]->geometry().top(); };
    // Lays the page out before any position is read; top() is only evaluated in the two
    // comparisons below.
    entropy.page.adjustSize();
    // On the page the rows stand as 2, 4, 3: the order attribute sets the place, while the index
    // in the array stays the position in the document.
    EXPECT_LT(top(2), top(4));
    EXPECT_LT(top(4), top(3));
    // A reset goes back to the catalogue default.
    entropy.row[4]->setRelativeValue(0.9f);
    // The slider was moved to 0.9 first, since it already stood at its default and a reset that
    // does nothing would pass too.
    entropy.row[4]->resetToDefault();
    EXPECT_EQ(entropy.row[4]->value(), 50);
}

TEST(FusionCatalogue, AcceptsOnlyVisibleOperatorsUpToVersion200)
{
    const QByteArray text =
        "<operators>"
        "<operator visible=\"1\" version=\"200\" name=\"A\" kernel=\"ka\" whiteopacity=\"40\"/>"
        "<operator visible=\"1\" version=\"201\" name=\"B\" kernel=\"kb\"/>"
        "<operator visible=\"0\" version=\"0\" name=\"C\" kernel=\"kc\"/>"
        "<operator version=\"0\" name=\"D\" kernel=\"kd\"/>"
        "<operator visible=\"1\" version=\"x\" name=\"E\" kernel=\"ke\"/>"
        "</operators>";
    const QList<SFusionOperator> ops = read(text);
    // A sits exactly on the limit of 200 and passes, 201 does not. A missing visible attribute
    // hides an operator just as "0" does.
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].kernel, QStringLiteral("ka"));
    EXPECT_EQ(ops[0].whiteOpacity, 40);
    EXPECT_EQ(ops[1].kernel, QStringLiteral("ke")) << "a version that is not a number reads 0";
}

TEST(FusionCatalogue, ParameterRowsFollowDocumentOrderWhateverHasASlider)
{
    // Row 1 is not a slider, row 2 is hidden, row 3's order lies beyond the parameter count.
    const QByteArray text = "<operators><operator visible=\"1\" version=\"0\" name=\"A\" kernel=\"k\">" +
                            parameter(0) + parameter(1, "1", "combo") + parameter(1, "0") + parameter(9) +
                            parameter(1) + "</operator></operators>";
    const QList<SFusionOperator> ops = read(text);
    ASSERT_EQ(ops.size(), 1);
    SPage page(ops[0]);
    EXPECT_NE(page.row[0], nullptr);
    EXPECT_EQ(page.row[1], nullptr);
    EXPECT_EQ(page.row[2], nullptr);
    EXPECT_EQ(page.row[3], nullptr);
    // A parameter without a slider still uses up its row. The last one is the fifth in the
    // document, so it lands in row 4 although its order is 1.
    ASSERT_NE(page.row[4], nullptr);
    EXPECT_FLOAT_EQ(page.array[4][0], 0.3f);
    EXPECT_EQ(page.array[1][0], 0.0f);
}

TEST(FusionCatalogue, MoreThanElevenParametersKeepTheFirstEleven)
{
    QByteArray text = "<operators><operator visible=\"1\" version=\"0\" name=\"A\" kernel=\"k\">";
    for (int k = 0; k < 14; ++k)
        text += parameter(k);
    text += "</operator></operators>";
    const QList<SFusionOperator> ops = read(text);
    ASSERT_EQ(ops.size(), 1);
    // Of the orders 0 to 13 those from 0 to 10 are kept. All of them lie below the count of
    // eleven, so each row gets its slider.
    EXPECT_EQ(ops[0].parameters.size(), kFusionParameterCount);
    SPage page(ops[0]);
    for (HDRSlider* s : page.row)
        EXPECT_NE(s, nullptr);
}

TEST(FusionCatalogue, ABrokenFileYieldsNoOperator)
{
    testing::internal::CaptureStdout();
    const QList<SFusionOperator> ops =
        read("<operators><operator visible=\"1\" version=\"0\" name=\"A\" kernel=\"k\"></operators>");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ops.isEmpty());
    EXPECT_NE(out.find("ERROR in HDROperators.xml: "), std::string::npos) << out;
    EXPECT_NE(out.find(" at line 1 column "), std::string::npos) << out;
}

TEST(FusionOperatorPublication, ReadersGetCopiesFromAnyThread)
{
    // The array holds the kernel's controls on the block's rows.
    constexpr SKernelControl dayNight = MP_Controls::FastHDRentropy::dayNight;
    FusionParameterArray p = {};
    p[dayNight.row][dayNight.column] = 0.5f;
    PublishFusionOperator(QStringLiteral("MP_calcPixelFastHDRentropy"), p);
    QString kernel;
    FusionParameterArray copy = {};
    std::thread reader(
        [&]
        {
            kernel = PublishedFusionKernel();
            PublishedFusionParameters(copy);
        });
    // The thread writes kernel and copy through references, so both may be read only after the
    // join.
    reader.join();
    EXPECT_EQ(kernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_EQ(copy[dayNight.row][dayNight.column], 0.5f);

    // Nothing published: an empty name and zeros, which no fusion accepts as a kernel.
    PublishFusionOperator(QString(), p);
    // p still holds 0.5 and so does copy from the reader above. Zeros here show that an empty name
    // drops the parameters passed with it and that the reader's array is overwritten.
    PublishedFusionParameters(copy);
    EXPECT_TRUE(PublishedFusionKernel().isEmpty());
    EXPECT_EQ(copy[dayNight.row][dayNight.column], 0.0f);
    EXPECT_FALSE(IsFusionWeightKernel(PublishedFusionKernel()));
    // Sharing the prefix is not enough, nor is a name one letter short: the whole name has to
    // match.
    EXPECT_FALSE(IsFusionWeightKernel(QStringLiteral("MP_calcPixelHDRlinBlurHorVer")));
    EXPECT_FALSE(IsFusionWeightKernel(QStringLiteral("MP_calcPixelHDRaverag")));
}
