// The RAW adjustment value set, its profile file, the content lists and the descriptors.
#include "raw/RawModuleDescriptors.h"
#include "raw/RawModuleProfiles.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
using V = SRawModuleData;

// Every value and flag counts as offered for the duration of a test.
class RawValuesTest : public ::testing::Test
{
protected:
    // The global active lists are copied before OfferAll overwrites them, and TearDown puts the
    // copies back. Changes a test makes to these globals, such as the narrowed lists in the
    // unused-values test, therefore do not reach later tests.
    void SetUp() override
    {
        m_SavedFloats = g_vecActiveFloatValues;
        m_SavedBools = g_vecActiveBoolValues;
        OfferAll();
    }
    void TearDown() override
    {
        g_vecActiveFloatValues = m_SavedFloats;
        g_vecActiveBoolValues = m_SavedBools;
    }
    static void OfferAll()
    {
        g_vecActiveFloatValues.clear();
        g_vecActiveBoolValues.clear();
        // RawModuleAppendUnique keeps the no-repeat rule that the content-list test checks. Here
        // every index is new, so the lists become exactly 0..kValueCount-1 and 0..kFlagCount-1.
        for (int v = 0; v < V::kValueCount; ++v) RawModuleAppendUnique(g_vecActiveFloatValues, v);
        for (int f = 0; f < V::kFlagCount; ++f) RawModuleAppendUnique(g_vecActiveBoolValues, f);
    }
    // Paths resolve inside m_Dir, a temporary directory owned by each fixture instance, so a
    // profile written by one test is never seen by another.
    QString FilePath(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_Dir;
    QVector<int> m_SavedFloats, m_SavedBools;
};

// Builds a record whose values differ from the all-zero default. Value v gets ((v*37)%101)/100;
// for example, v=3 gives 111%101=10, so 0.10, and v=100 gives 3700%101=64, so 0.64. Every result
// lies in 0..1.00, so clamping never alters them. The hash is computed for "Studio.prf", so the
// record passes IsValid for that file with type 1.
SRawModuleData Patterned()
{
    SRawModuleData d;
    for (int v = 0; v < V::kValueCount; ++v) d.SetValue(v, float((v * 37) % 101) / 100.0f);
    d.SetFlag(V::eDISTORTION_AUTOFIT, true);
    d.strName = "Studio";
    d.strHash = CRawModuleProfileControls::CalcProfileHash("Studio.prf");
    d.iType = 1;
    return d;
}
} // namespace

TEST_F(RawValuesTest, EnumerationsNamesAndAddressesCoverTheBlock)
{
    SRawModuleData d;
    EXPECT_EQ(V::kValueCount, 101);
    EXPECT_EQ(V::kFlagCount, 2);
    EXPECT_EQ(d.iVersionMajor, 1);
    // Index 101 is one past the last value, so the name lookup returns the unknown marker.
    // ValueAddress and FlagAddress likewise return null outside 0..100 and 0..1.
    EXPECT_EQ(d.ValueName(V::EValueFloat(101)), "___UNKNOWN___");
    EXPECT_EQ(d.ValueName(V::eDISTORTION_AUTOFIT), "eDISTORTION_AUTOFIT");
    EXPECT_EQ(d.ValueName(V::ePANORAMA_MODE), "ePANORAMA_MODE");
    EXPECT_EQ(d.ValueName(V::eCOLORFILTER_YELLOGREEN), "eCOLORFILTER_YELLOGREEN");
    EXPECT_EQ(d.ValueName(V::eFX_GAUSS_BLUR), "eFX_GAUSS_BLUR");
    EXPECT_EQ(d.ValueAddress(-1), nullptr);
    EXPECT_EQ(d.ValueAddress(101), nullptr);
    EXPECT_EQ(d.FlagAddress(2), nullptr);
    // Every value has its own float inside the value block, in the block's order.
    const char* base = reinterpret_cast<const char*>(static_cast<const SRawModuleValues*>(&d));
    // base is the start of the SRawModuleValues sub-object. Each value's byte offset must stay
    // below that block's size, which shows the values live inside the block and not among the
    // header fields.
    QSet<const float*> seen;
    for (int v = 0; v < V::kValueCount; ++v)
    {
        const float* a = d.ValueAddress(v);
        ASSERT_NE(a, nullptr);
        EXPECT_LT(reinterpret_cast<const char*>(a) - base, std::ptrdiff_t(sizeof(SRawModuleValues)));
        // A default-constructed record holds zero in every value; the streamed name identifies
        // which value failed.
        EXPECT_EQ(*a, 0.0f) << d.ValueName(V::EValueFloat(v)).toStdString();
        seen.insert(a);
    }
    // 101 distinct addresses mean no two enumerators share the same float.
    EXPECT_EQ(seen.size(), 101);
    // The block is exactly 101 four-byte values plus 2 four-byte flags, leaving no room for
    // padding or extra members.
    EXPECT_EQ(sizeof(SRawModuleValues), 101 * 4 + 2 * 4);
    // Block order: colour filters right after the palette, the effects after the fit flag
    // (sepia before the blur).
    EXPECT_EQ(d.ValueAddress(V::eCOLORFILTER_RED), d.ValueAddress(V::ePALETTE_MAGENTA) + 1);
    // The vignette value sits directly after the last colour filter.
    EXPECT_EQ(d.ValueAddress(V::eDISTORTION_VIGNETTE), d.ValueAddress(V::eCOLORFILTER_PURPLE) + 1);
    EXPECT_LT(reinterpret_cast<const char*>(d.ValueAddress(V::eFX_SEPIA)),
              reinterpret_cast<const char*>(d.ValueAddress(V::eFX_GAUSS_BLUR)));
}

// IsEqual looks only at the value block: name, type and minor version differ, yet the records
// match. A change of 1e-6 falls within its tolerance and 2e-6 does not, so the threshold lies
// between them. A differing flag breaks equality just as a differing value does.
TEST_F(RawValuesTest, CompareClampsAndIgnoresTheHeader)
{
    SRawModuleData a = Patterned(), b = Patterned();
    b.strName = "Other";
    b.iType = 0;
    b.iVersionMinor = 7;
    EXPECT_TRUE(a.IsEqual(b));
    b.SetValue(V::eEXPOSE_EV, a.Value(V::eEXPOSE_EV) + 1e-6f);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetValue(V::eEXPOSE_EV, a.Value(V::eEXPOSE_EV) + 2e-6f);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    a.SetValue(V::eFX_FOG, 1.0f);
    b.SetValue(V::eFX_FOG, 1.5f); // both clamp to 1
    EXPECT_TRUE(a.IsEqual(b));
    b.SetFlag(V::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.IsEqual(b));
}

// The writing QSettings lives in an inner scope, so it is destroyed and the file is flushed before
// the second QSettings reads it. Load fills anything the file lacks from the defaults record. Here
// every value is offered and stored, so the loaded record equals the stored one and also carries
// its name, type and major version, plus a hash valid for "Studio.prf".
TEST_F(RawValuesTest, StoreThenLoadRoundTripsTheActiveValues)
{
    const SRawModuleData stored = Patterned();
    {
        QSettings file(FilePath("Studio.prf"), QSettings::IniFormat);
        stored.Store(&file);
    }
    SRawModuleData loaded;
    QSettings file(FilePath("Studio.prf"), QSettings::IniFormat);
    loaded.Load(&file, SRawModuleData());
    EXPECT_TRUE(loaded.IsEqual(stored));
    EXPECT_EQ(loaded.strName, "Studio");
    EXPECT_EQ(loaded.iType, 1);
    EXPECT_EQ(loaded.iVersionMajor, 1);
    EXPECT_TRUE(loaded.IsValid(CRawModuleProfileControls::CalcProfileHash("Studio.prf"), 1));
}

// With only eEXPOSE_EV and eFX_FOG offered and no flags, Store writes just those two keys under
// Param. It prints a skip line for each other value, and flags are skipped too, as ePANORAMA_MODE
// shows. Capture surrounds the inner scope so output printed while the settings object closes is
// also caught.
TEST_F(RawValuesTest, UnusedValuesAreNeitherWrittenNorRead)
{
    g_vecActiveFloatValues = {V::eEXPOSE_EV, V::eFX_FOG};
    g_vecActiveBoolValues = {};
    SRawModuleData stored = Patterned();
    testing::internal::CaptureStdout();
    {
        QSettings file(FilePath("part.prf"), QSettings::IniFormat);
        stored.Store(&file);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    QSettings file(FilePath("part.prf"), QSettings::IniFormat);
    file.beginGroup("Param");
    EXPECT_EQ(file.childKeys(), QStringList({"eEXPOSE_EV", "eFX_FOG"}));
    file.endGroup();
    EXPECT_NE(out.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eFX_AURA'.\n"), std::string::npos);
    EXPECT_NE(out.find("Skipping unused value 'ePANORAMA_MODE'"), std::string::npos);

    // A key for a value that is not offered is ignored: the defaults record wins.
    file.setValue("Param/eFX_AURA", 0.9f);
    // Load ignores keys of values that are not offered even when they are present. So eFX_AURA and
    // the flag come from the defaults record, while the offered eEXPOSE_EV comes from the file.
    SRawModuleData defaults;
    defaults.SetValue(V::eFX_AURA, 0.25f);
    defaults.SetFlag(V::eDISTORTION_AUTOFIT, true);
    SRawModuleData loaded;
    loaded.Load(&file, defaults);
    EXPECT_FLOAT_EQ(loaded.Value(V::eFX_AURA), 0.25f);
    EXPECT_TRUE(loaded.Flag(V::eDISTORTION_AUTOFIT));
    EXPECT_FLOAT_EQ(loaded.Value(V::eEXPOSE_EV), stored.Value(V::eEXPOSE_EV));
}

// The file is written as raw INI text to supply forms that Store does not produce. Values above 1
// clamp to 1 and negatives clamp to 0. Unparsable text reads as 0, not as the 0.3 default. The
// @Variant form is converted by QSettings before the value is read.
TEST_F(RawValuesTest, FileValuesAreClampedAndReadInEveryNumberForm)
{
    const struct
    {
        const char* text;
        float expected;
    } cases[] = {{"1.7", 1.0f}, {"-0.2", 0.0f}, {"0.625", 0.625f}, {"abc", 0.0f}, {"@Variant(\\0\\0\\0\\x87?\\0\\0\\0)", 0.5f}};
    for (const auto& c : cases)
    {
        QFile raw(FilePath("values.prf"));
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(QByteArray("[Param]\neFX_FOG=") + c.text + "\n");
        raw.close();
        QSettings file(FilePath("values.prf"), QSettings::IniFormat);
        SRawModuleData loaded;
        SRawModuleData defaults;
        defaults.SetValue(V::eFX_FOG, 0.3f);
        loaded.Load(&file, defaults);
        EXPECT_FLOAT_EQ(loaded.Value(V::eFX_FOG), c.expected) << c.text;
        // Load takes iVersionMajor from the file, so a file without a header yields 0 even though
        // a fresh record starts at 1.
        EXPECT_EQ(loaded.iVersionMajor, 0); // no header in the file
    }
}

// IsValid checks fields in a fixed order and prints one line, only for the first failure. The
// order is the name (an empty hash is also reported as strName), then the type against the
// expected value, then the hash against the given one, then the major version. Each case breaks
// one field while all earlier checks pass.
TEST_F(RawValuesTest, ValidationNamesTheFirstFailure)
{
    const QString hash = CRawModuleProfileControls::CalcProfileHash("Studio.prf");
    struct
    {
        const char* name;
        const char* hash;
        int type;
        int major;
        const char* line;
    } cases[] = {
        {"Studio", "", 1, 1, "strName isn't valid: Studio\n"},
        {"", "x", 1, 1, "strName isn't valid: \n"},
        {"Studio", "x", 0, 1, "iType isn't valid: 0 - Expected: 1\n"},
        {"Studio", "ABC", 1, 1, "strHash isn't valid: ABC\n"},
        {"Studio", nullptr, 1, 0, "iVersionMajor isn't valid: 0\n"},
    };
    for (const auto& c : cases)
    {
        SRawModuleData d;
        d.strName = c.name;
        // A null hash in the table means the correct hash is used, so checks after the hash are
        // reached.
        d.strHash = c.hash != nullptr ? QString(c.hash) : hash;
        d.iType = c.type;
        d.iVersionMajor = c.major;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(d.IsValid(hash, 1));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }
}

// CalcProfileHash is the lowercase hex MD5 of the file name followed by the salt, 32 characters
// long. IsValid compares against the hash of the current file name, so a record stored under X
// fails against Y. Expected type 0 matches the record's default iType.
TEST(RawProfileHash, IsTheDigestOfNameAndSaltAndFollowsTheFileName)
{
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("X.prfc3e91fa7"), QCryptographicHash::Md5).toHex());
    EXPECT_EQ(CRawModuleProfileControls::CalcProfileHash("X.prf"), expected);
    EXPECT_EQ(expected, expected.toLower());
    EXPECT_EQ(expected.size(), 32);
    // A renamed profile no longer matches its stored hash.
    SRawModuleData d;
    d.strName = "X";
    d.strHash = expected;
    EXPECT_TRUE(d.IsValid(CRawModuleProfileControls::CalcProfileHash("X.prf"), 0));
    EXPECT_FALSE(d.IsValid(CRawModuleProfileControls::CalcProfileHash("Y.prf"), 0));
    // Non-ASCII names are hashed as UTF-8.
    EXPECT_EQ(CRawModuleProfileControls::CalcProfileHash(QString::fromUtf8("Größe.prf")),
              QString::fromLatin1(QCryptographicHash::hash(QString::fromUtf8("Größe.prfc3e91fa7").toUtf8(),
                                                           QCryptographicHash::Md5)
                                      .toHex()));
    // The salt is a setting; the default keeps existing profiles valid.
    CRawModuleProfileControls::SetProfileHashSalt("0000");
    // A different salt changes the digest. Passing an empty QString restores the default salt and
    // the original digest.
    EXPECT_NE(CRawModuleProfileControls::CalcProfileHash("X.prf"), expected);
    CRawModuleProfileControls::SetProfileHashSalt(QString());
    EXPECT_EQ(CRawModuleProfileControls::CalcProfileHash("X.prf"), expected);
}

// RawModuleAppendUnique keeps first-occurrence order and drops repeats, so 3,1,3,1,2 becomes
// 3,1,2. Constructing CRawModuleContentManagement prints an eight-line summary that reports the
// group count as 3/11.
TEST(RawContentLists, AppendsNeverRepeatAndTheSummaryCountsThem)
{
    const QVector<int> saved = g_vecAvailableGroups;
    g_vecAvailableGroups.clear();
    for (int g : {3, 1, 3, 1, 2}) RawModuleAppendUnique(g_vecAvailableGroups, g);
    EXPECT_EQ(g_vecAvailableGroups, QVector<int>({3, 1, 2}));
    testing::internal::CaptureStdout();
    CRawModuleContentManagement();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRawModuleContentManagement() -> Available groups: 3/11\n"), std::string::npos);
    EXPECT_NE(out.find("CRawModuleContentManagement() -> Available items: "), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
    // Restores the global group list so later tests see its previous contents.
    g_vecAvailableGroups = saved;
}

// 98 sliders plus 3 spin boxes cover all 101 values, and the 2 check boxes cover both flags, each
// exactly once.
TEST(RawDescriptors, TablesGiveTheDefaultSet)
{
    CRawModuleValueContainer values;
    EXPECT_EQ(values.Sliders().Count(), 98);
    EXPECT_EQ(values.SpinBoxes().Count(), 3);
    EXPECT_EQ(values.CheckBoxes().Count(), 2);

    // Every value has exactly one control; items 0..105 but for the custom controls.
    QSet<int> items, floats, flags;
    for (int i = 0; i < values.Sliders().Count(); ++i)
        items.insert(values.Sliders().Get(i).iItem), floats.insert(values.Sliders().Get(i).eValue);
    for (int i = 0; i < values.SpinBoxes().Count(); ++i)
        items.insert(values.SpinBoxes().Get(i).iItem), floats.insert(values.SpinBoxes().Get(i).eValue);
    for (int i = 0; i < values.CheckBoxes().Count(); ++i)
        items.insert(values.CheckBoxes().Get(i).iItem), flags.insert(values.CheckBoxes().Get(i).eValue);
    EXPECT_EQ(floats.size(), 101);
    EXPECT_EQ(flags.size(), 2);
    // These three items have no table entry, as the Find(4) checks below confirm. After adding
    // them the set holds 106 items with a maximum of 105, so the items are exactly 0..105 with no
    // gaps.
    items.unite({4, 68, 72});
    EXPECT_EQ(items.size(), 106);
    EXPECT_EQ(*std::max_element(items.begin(), items.end()), 105);

    // DefaultSet builds a record from the descriptor tables. The cases give defaults in the stored
    // 0..1 form, for example 2/9 for denoise quality, and show the autofit flag on and panorama
    // off.
    const SRawModuleData d = values.DefaultSet();
    const struct
    {
        V::EValueFloat value;
        float expected;
    } cases[] = {{V::eWHITEBALANCE_TEMPERATURE, 0.34814814f},
                 {V::eDENOISE_QUALITY, 2.0f / 9.0f},
                 {V::eEXPOSE_WHITEPOINT, 1.0f},
                 {V::eDISTORTION_ZOOM, 0.5f},
                 {V::eWHITEBALANCE_RED, 1.0f},
                 {V::eWHITEBALANCE_BLUE, 1.0f},
                 {V::eCOLOR_INTENSITY, 0.5f},
                 {V::eDETAIL_CLARITY, 0.25f},
                 {V::eDETAIL_MICRODETAIL, 0.25f},
                 {V::eDETAIL_CLARITY_SHADOWS, 0.5f},
                 {V::eEXPOSE_EV, 0.5f},
                 {V::eDENOISE_NOISE, 0.0f},
                 {V::eEXPOSE_BLACKPOINT, 0.0f},
                 {V::eFX_ND_TOP, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(d.Value(c.value), c.expected) << d.ValueName(c.value).toStdString();
    EXPECT_TRUE(d.Flag(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.Flag(V::ePANORAMA_MODE));
}

TEST(RawDescriptors, LookupTextsAndOfferedRule)
{
    CRawModuleValueContainer values;
    // Get with an out-of-range index, low or high, returns an empty descriptor (item -1, empty
    // title) instead of failing. Find by item returns null when the item lives in another table or
    // in none.
    EXPECT_EQ(values.Sliders().Get(-1).iItem, -1);
    EXPECT_TRUE(values.Sliders().Get(values.Sliders().Count()).strTitle.isEmpty());
    EXPECT_EQ(values.Sliders().Find(1), nullptr);
    ASSERT_NE(values.SpinBoxes().Find(1), nullptr);
    EXPECT_EQ(values.SpinBoxes().Find(1)->strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }");
    EXPECT_EQ(values.Sliders().Find(4), nullptr);
    EXPECT_EQ(values.SpinBoxes().Find(4), nullptr);
    EXPECT_EQ(values.CheckBoxes().Find(4), nullptr);

    const SRawModuleSliderDesc* temperature = values.Sliders().Find(0);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->strGradient,
              "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002");
    EXPECT_EQ(temperature->strToolTip, "tooltip Raw Adjust Window Weißabgleich Temperatur");
    EXPECT_EQ(values.Sliders().Find(5)->strRight, "hoch ");
    EXPECT_EQ(values.Sliders().Find(81)->strRight, "rechts ");
    EXPECT_EQ(values.Sliders().Find(6)->strUnit, QString::fromUtf8("‰"));
    EXPECT_EQ(values.Sliders().Find(59)->strUnit, QString::fromUtf8("°"));
    EXPECT_EQ(values.Sliders().Find(76)->strTitle, "Trapez L-R");
    // Item 76, titled "Trapez L-R", maps to eDISTORTION_TRAPEZV, and 77 maps to TRAPEZH. The
    // mapping comes from the table, not from the titles.
    EXPECT_EQ(values.Sliders().Find(76)->eValue, V::eDISTORTION_TRAPEZV);
    EXPECT_EQ(values.Sliders().Find(77)->eValue, V::eDISTORTION_TRAPEZH);
    EXPECT_EQ(values.Sliders().Find(13)->strGradient, "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000");

    const SRawModuleSliderDesc* clarity = values.Sliders().Find(37);
    // For clarity, a second argument of 499 fails even with a first of 2000, while 500/500 passes
    // and 0/0 fails. Temperature and check box 97 are offered even at 0/0.
    EXPECT_FALSE(RawModuleDescOffered(*clarity, 2000, 499));
    EXPECT_TRUE(RawModuleDescOffered(*clarity, 500, 500));
    EXPECT_FALSE(RawModuleDescOffered(*clarity, 0, 0));
    EXPECT_TRUE(RawModuleDescOffered(*temperature, 0, 0));
    EXPECT_TRUE(RawModuleDescOffered(*values.CheckBoxes().Find(97), 0, 0));

    // Activate adds a value once.
    const QVector<int> saved = g_vecActiveFloatValues;
    g_vecActiveFloatValues.clear();
    // Activate appends the descriptor's value to the global active float list without repeats, so
    // the second call adds nothing.
    clarity->Activate();
    clarity->Activate();
    EXPECT_EQ(g_vecActiveFloatValues, QVector<int>({V::eDETAIL_CLARITY}));
    // Restores the active list taken before the test.
    g_vecActiveFloatValues = saved;
}
