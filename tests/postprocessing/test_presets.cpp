/*
 * Checks that CPostProcessing presets are written to and read back from INI files correctly, using
 * QSettings to look at the raw keys. A small catalogue host, installed before each test and
 * removed after, marks one kernel name as unknown so the reader can be seen skipping it. Every
 * file is placed in a fresh temporary folder for each test. The later tests cover failed saves: a
 * folder in the way, a missing parent folder, and a simulated full drive. In each case the old
 * file must stay as it was and no temporary file may be left behind.
 */
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "engine/MP_Kernels.h"

#include "SafeFileTesting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Reports every kernel as known except "MP_calcPixelUnknown", so the reader tests can show that
// operator being dropped.
class CCatalogueDock : public IPostProcessingDock
{
public:
    bool isKnownKernel(const QString& kernel) const override { return kernel != "MP_calcPixelUnknown"; }
};
// Hands out its own dock. The fixture makes this host current before each test so the preset code
// can look up kernels through it.
class CCatalogueHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    CCatalogueDock m_dock;
};

// Copies the listed values into pfValues from index 0 onward. Entries past the list keep whatever
// a default SParameter holds.
SParameter parameter(int kind, std::initializer_list<float> values)
{
    SParameter p;
    p.eType = kind;
    int i = 0;
    for (float v : values)
        p.pfValues[i++] = v;
    return p;
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // A failed ASSERT here only returns from this helper. The calling test keeps running, but the
    // failure is still recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class Presets : public ::testing::Test
{
protected:
    // The host must be set before any preset is loaded, and it is cleared afterwards so no test
    // sees another test's host.
    void SetUp() override { SetPostProcessingHost(&m_host); }
    void TearDown() override { SetPostProcessingHost(nullptr); }
    // Each test gets its own QTemporaryDir, so file names such as "p.ini" never clash between
    // tests.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    CCatalogueHost m_host;
};
} // namespace

TEST_F(Presets, RoundTripKeepsOperatorsAndValuesIncludingNegativeOnes)
{
    auto pp = std::make_unique<CPostProcessing>();
    pp->setDisplayName("Night");
    pp->setCategory("raw");
    pp->m_strSearchTag = "tag";
    pp->m_uiTimeStamp = 12345;
    auto op = std::make_unique<SOperator>();
    op->setKernel(MP_Kernel::DeNoiseLumHD);
    op->eType = 1;
    op->iprecalcSmooth = 2;
    op->bReadBWPoint = op->bCalcBW = op->bCalcGradation = true;
    op->parameters.append(parameter(eSLIDER, {0.5f}));
    op->parameters.append(
        parameter(eSPLINE, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 0.25f, 0.75f}));
    op->parameters.append(parameter(ePOS, {-0.25f, -1.5f}));
    op->parameters.append(parameter(eCOMBO, {37.0f, 100.0f}));
    SParameter geo = parameter(eGEO, {1.0f, 0.1f});
    geo.pfValues[255] = 0.999f;
    op->parameters.append(geo);
    // append stores a copy. The same op is then changed to build the second operator without
    // touching the first.
    pp->m_vecOperators.append(*op);
    op->setKernel(MP_Kernel::TMfattal);
    op->bActive = false;
    // Keeping only the slider drops the spline, position, combo and geometry parameters. On load
    // the reader adds the geometry parameter back, giving two.
    op->parameters.resize(1);
    pp->m_vecOperators.append(*op);
    pp->setFilePath(file("p.ini"));
    ASSERT_TRUE(pp->savePreset(false));

    QSettings raw(file("p.ini"), QSettings::IniFormat);
    // Values are stored under 1-based indices as integer thousandths: 0.5 becomes 500 and -0.25
    // becomes -250. A slider stores one value and a spline twelve.
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toInt(), 500);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_1/pfValues/size").toInt(), 12);
    EXPECT_EQ(raw.value("Operator_000000/Parameter_2/pfValues/1/uiValue").toInt(), -250);
    EXPECT_EQ(raw.value("Category").toString(), "raw");
    EXPECT_EQ(raw.value("VersionBuild").toInt(), 3498);

    auto back = std::make_unique<CPostProcessing>();
    back->setFilePath(file("p.ini"));
    ASSERT_TRUE(back->loadPreset());
    EXPECT_EQ(back->m_strDisplayName, "Night");
    EXPECT_EQ(back->m_strCategory, "raw");
    EXPECT_EQ(back->m_strSearchTag, "tag");
    EXPECT_EQ(back->m_uiTimeStamp, 12345u);
    ASSERT_EQ(back->m_vecOperators.size(), 2);
    const SOperator& a = back->m_vecOperators[0];
    EXPECT_EQ(a.strKernel, MP_Kernel::DeNoiseLumHD);
    EXPECT_EQ(a.iKernelId, operatorKernelId(MP_Kernel::DeNoiseLumHD));
    EXPECT_TRUE(a.bActive && a.bReadBWPoint && a.bCalcBW && a.bCalcGradation);
    EXPECT_EQ(a.eType, 1);
    EXPECT_EQ(a.iprecalcSmooth, 2);
    ASSERT_EQ(a.parameters.size(), 5);
    EXPECT_FLOAT_EQ(a.parameters[0].pfValues[0], 0.5f);
    EXPECT_FLOAT_EQ(a.parameters[1].pfValues[11], 0.75f);
    EXPECT_FLOAT_EQ(a.parameters[2].pfValues[0], -0.25f);
    EXPECT_FLOAT_EQ(a.parameters[2].pfValues[1], -1.5f);
    EXPECT_FLOAT_EQ(a.parameters[3].pfValues[0], 37.0f);
    EXPECT_FLOAT_EQ(a.parameters[4].pfValues[255], 0.999f);
    const SOperator& b = back->m_vecOperators[1];
    EXPECT_FALSE(b.bActive);
    ASSERT_EQ(b.parameters.size(), 2); // the missing geometry parameter was added
    EXPECT_EQ(b.parameters[1].eType, eGEO);

    // Appending another file keeps stack and header; the path stays.
    back->setDisplayName("kept");
    back->loadPresetFrom(file("p.ini"));
    // The two operators read from the file are appended to the two already held, giving four.
    EXPECT_EQ(back->m_vecOperators.size(), 4);
    EXPECT_EQ(back->m_strDisplayName, "kept");
    EXPECT_EQ(back->m_strFilePath, file("p.ini"));
}

TEST_F(Presets, SavingAsUserPresetAndParameterKeys)
{
    auto pp = std::make_unique<CPostProcessing>();
    pp->setCategory("web");
    pp->m_uiTimeStamp = 7;
    // The second argument true saves the preset as a user preset. The file then gets the category
    // "user" and a newer stamp, while the object keeps "web" and gets no file path.
    ASSERT_TRUE(pp->savePresetTo(file("u.ini"), true));
    EXPECT_TRUE(pp->m_strFilePath.isEmpty());
    EXPECT_EQ(pp->m_strCategory, "web");
    QSettings raw(file("u.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Category").toString(), "user");
    EXPECT_GT(raw.value("TimeStamp").toUInt(), 7u);

    // Each key ends in one hex digit, so only indices 0 to 15 have a name and 16 yields an empty
    // string.
    EXPECT_EQ(CPostProcessing::parameterKey(0), "Parameter_0");
    EXPECT_EQ(CPostProcessing::parameterKey(9), "Parameter_9");
    EXPECT_EQ(CPostProcessing::parameterKey(10), "Parameter_a");
    EXPECT_EQ(CPostProcessing::parameterKey(15), "Parameter_f");
    EXPECT_TRUE(CPostProcessing::parameterKey(16).isEmpty());
}

TEST_F(Presets, ReaderIgnoresCaseStopsAtGapsAndSkipsUnknownKernels)
{
    // Hand-written file: other key case, an old unsigned negative, a gap after 1,
    // an unknown kernel, a combo stored with five values, a kind outside the table.
    writeText(file("h.ini"), "[General]\n"
                             "DISPLAYNAME=Hand\n"
                             "[operator_000000]\n"
                             "kernel=MP_calcPixelDeNoiseLumHD\n"
                             "BACTIVE=true\n"
                             "parameter_0\\etype=0\n"
                             "parameter_0\\PFVALUES\\size=1\n"
                             "parameter_0\\pfvalues\\1\\UIVALUE=4294966796\n"
                             "Parameter_1\\eType=5\n"
                             "Parameter_1\\pfValues\\size=5\n"
                             "Parameter_1\\pfValues\\1\\uiValue=12000\n"
                             "Parameter_1\\pfValues\\2\\uiValue=50000\n"
                             "Parameter_1\\pfValues\\3\\uiValue=9000\n"
                             "Parameter_2\\eType=9\n"
                             "Parameter_3\\eType=6\n"
                             "[Operator_000001]\n"
                             "Kernel=MP_calcPixelUnknown\n"
                             "[Operator_000002]\n"
                             "Kernel=MP_calcPixelSharpen\n"
                             "[Operator_000004]\n"
                             "Kernel=MP_calcPixelBasicTools\n");
    auto pp = std::make_unique<CPostProcessing>();
    pp->setFilePath(file("h.ini"));
    // The load reports false because of the problems in the file, but everything it could read is
    // still kept.
    EXPECT_FALSE(pp->loadPreset());
    EXPECT_EQ(pp->m_strDisplayName, "Hand");
    ASSERT_EQ(pp->m_vecOperators.size(), 2); // 0 and 2; 1 unknown, 4 after the gap
    const SOperator& a = pp->m_vecOperators[0];
    EXPECT_TRUE(a.bActive);
    ASSERT_EQ(a.parameters.size(), 3); // the kind-9 parameter is left out
    // 4294966796 is 2^32 minus 500. Read as signed it is -500, which in thousandths gives -0.5.
    EXPECT_FLOAT_EQ(a.parameters[0].pfValues[0], -0.5f);
    // 12000 and 50000 become 12.0 and 50.0. The third stored value, 9000, is dropped.
    EXPECT_FLOAT_EQ(a.parameters[1].pfValues[0], 12.0f);
    EXPECT_FLOAT_EQ(a.parameters[1].pfValues[1], 50.0f);
    EXPECT_EQ(a.parameters[1].pfValues[2], 0.0f); // a combo keeps two values
    // The kind-6 parameter is read as geometry, so no extra geometry parameter is appended.
    EXPECT_EQ(a.parameters[2].eType, eGEO);
    EXPECT_EQ(pp->m_vecOperators[1].strKernel, MP_Kernel::Sharpen);
    // This operator's section has no bActive key, so it loads as inactive.
    EXPECT_FALSE(pp->m_vecOperators[1].bActive);

    // A missing file reads as empty.
    pp->setFilePath(file("none.ini"));
    EXPECT_TRUE(pp->loadPreset());
    EXPECT_TRUE(pp->m_vecOperators.isEmpty());
    EXPECT_TRUE(pp->m_strDisplayName.isEmpty());
}

TEST_F(Presets, FailedSaveKeepsTheOldFile)
{
    // The target's name is taken by a folder: the rename fails, nothing else changes.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("taken.ini"));
    auto pp = std::make_unique<CPostProcessing>();
    pp->setFilePath(file("taken.ini"));
    EXPECT_FALSE(pp->savePreset(false));
    EXPECT_TRUE(QFileInfo(file("taken.ini")).isDir());
    // Not even a temporary file may stay in the folder after the failed rename.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // A target whose parent folders don't exist fails as well.
    EXPECT_FALSE(pp->savePresetTo(file("missing/folder/p.ini"), false));
}

// A preset saved over an existing one on a full drive leaves the old file byte for byte.
TEST_F(Presets, AFullDiskKeepsTheOldPresetAndSaysSo)
{
    const QByteArray old = "[General]\nDisplayName=Old\nCategory=user\n";
    writeText(file("p.ini"), old);
    auto pp = std::make_unique<CPostProcessing>();
    pp->setDisplayName("A new, longer name that needs more room");
    pp->setFilePath(file("p.ini"));
    {
        // The inner block ends the guard's lifetime, so the retry further down writes normally.
        const CDiskFullAfter full(10);
        EXPECT_FALSE(pp->savePreset(false));
    }
    // The reason for the failure is read back through SafeFile::lastOutcome.
    EXPECT_EQ(SafeFile::lastOutcome().reason, "Datenträger voll");
    QFile kept(file("p.ini"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    // Only the original file may remain, with no leftover temporary.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.ini"});
    EXPECT_TRUE(pp->savePreset(false));
    EXPECT_EQ(QSettings(file("p.ini"), QSettings::IniFormat).value("DisplayName").toString(),
              "A new, longer name that needs more room");
}

TEST(PostProcessingObject, NamesAndModeFlags)
{
    auto pp = std::make_unique<CPostProcessing>();
    pp->setDisplayName("Soft");
    pp->setCategory("user");
    EXPECT_EQ(pp->displayName(), "Soft");
    // fullDisplayName joins the category and the name with a space. An empty category gives the
    // name alone.
    EXPECT_EQ(pp->fullDisplayName(), "user Soft");
    pp->setCategory(QString());
    EXPECT_EQ(pp->fullDisplayName(), "Soft");

    auto op = std::make_unique<SOperator>();
    pp->m_vecOperators.append(*op);
    // An operator with no parameters gives 0xFFFF, and so does any index outside the vector: 1 and
    // -1 while only index 0 exists.
    EXPECT_EQ(pp->operatorModeFlags(0), 0xFFFF); // no parameters
    EXPECT_EQ(pp->operatorModeFlags(1), 0xFFFF);
    EXPECT_EQ(pp->operatorModeFlags(-1), 0xFFFF);
    op->parameters.append(parameter(eCOMBO, {37.9f}));
    pp->m_vecOperators.append(*op);
    EXPECT_EQ(pp->operatorModeFlags(1), 2);
    // op was already copied into the vector, so these changes only affect the third operator.
    op->parameters[0].pfValues[0] = 0.0f;
    SParameter geo = parameter(eGEO, {});
    geo.pfValues[16] = 2.0f;
    op->parameters.append(geo);
    pp->m_vecOperators.append(*op);
    // With the combo at 0 and geometry entry 16 set to 2.0, the flags are 0x80.
    EXPECT_EQ(pp->operatorModeFlags(2), 0x80);
}
