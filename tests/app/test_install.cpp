// The installed program: "cmake --install" into an empty prefix gives a program that
// runs from there (moved elsewhere, too) with its own files, and desktop files that the
// freedesktop validators accept.
#include "AppTestSupport.h"

#include "engine/SystemFolders.h"
#include "postprocessing/AddonImport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#if defined(NIVOREL_BUILD_DIR) && defined(NIVOREL_CMAKE_COMMAND)

namespace
{
const QString APP_ID = "org.pellmora.Nivorel3";

// One installation per test, into an empty folder.
class Installed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(NIVOREL_CMAKE_COMMAND,
                      {"--install", NIVOREL_BUILD_DIR, "--prefix", m_root.path() + "/prefix"});
        ASSERT_TRUE(install.waitForFinished(300000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    }
    QString prefix() const { return m_root.path() + "/prefix"; }

    QTemporaryDir m_root;
};

// A photograph with strong noise: smooth colour ramps plus Gaussian noise, as a JPEG.
void writeNoisyPhoto(const QString& path)
{
    QImage image(600, 400, QImage::Format_RGB32);
    QRandomGenerator random(42);
    auto noisy = [&](double value)
    {
        // Box-Muller: one normal sample, sigma 18.
        const double u1 = 1.0 - random.generateDouble(), u2 = random.generateDouble();
        const double n = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
        return qBound(0, int(std::lround(value + 18.0 * n)), 255);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(noisy(60 + 120.0 * x / 600), noisy(80 + 100.0 * y / 400), noisy(140)));
    ASSERT_TRUE(image.save(path, "JPG", 95));
}
} // namespace

TEST_F(Installed, PutsEveryFileWhereTheDesktopLooks)
{
    const QStringList files = {
        "bin/nivorel",
        "libexec/nivorel/OpenCLCheck",
        "libexec/nivorel/ImageDecodeHelper",
        "share/nivorel/translations/brimvale_de_DE.qm",
        "share/nivorel/translations/brimvale_en_GB.qm",
        "share/nivorel/translations/brimvale_fr_FR.qm",
        "share/nivorel/images/nivorelstartup.png",
        "share/nivorel/settings/nivorelpp_v2_percent_iso0000100.ini",
        "share/nivorel/textures/gr_grain01.dat",
        "share/nivorel/textures/an_Bokeh32.dat",
        "share/nivorel/textures/li_bokeh18.dat",
        "share/applications/" + APP_ID + ".desktop",
        "share/metainfo/" + APP_ID + ".metainfo.xml",
        "share/mime/packages/" + APP_ID + ".xml",
        "share/icons/hicolor/scalable/apps/" + APP_ID + ".svg",
    };
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo(prefix() + "/" + file).isFile()) << file.toStdString();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    {
        const QString icon =
            QString("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix()).arg(size).arg(APP_ID);
        EXPECT_EQ(QImage(icon).size(), QSize(size, size)) << icon.toStdString();
    }
    EXPECT_TRUE(QFileInfo(prefix() + "/bin/nivorel").isExecutable());
    for (const char* helper : {"OpenCLCheck", "ImageDecodeHelper"})
        EXPECT_TRUE(QFileInfo(prefix() + "/libexec/nivorel/" + helper).isExecutable()) << helper;
    // The add-on packages of the build, where the installed program looks for them.
    QStringList built, installed;
    for (const SShippedAddon& package : shippedAddonPackages(SystemFolders::dataFolder()))
        built << package.id;
    for (const SShippedAddon& package : shippedAddonPackages(SystemFolders::dataFolder(prefix() + "/bin")))
        installed << package.id;
    EXPECT_FALSE(built.isEmpty());
    EXPECT_EQ(installed, built);
    for (const QString& id : installed)
        EXPECT_TRUE(
            QFileInfo(prefix() + "/share/nivorel/addons/" + id + "/xml/nivorel_" + id + ".xml").isFile())
            << id.toStdString();
    // Nothing but the program itself on the search path.
    EXPECT_EQ(QDir(prefix() + "/bin").entryList(QDir::Files), QStringList{"nivorel"});
}

TEST_F(Installed, DesktopFilesPassTheValidators)
{
    const QString desktopValidator = QStandardPaths::findExecutable("desktop-file-validate");
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    if (desktopValidator.isEmpty() && appstream.isEmpty())
        GTEST_SKIP() << "desktop-file-validate and appstreamcli are not installed";
    auto passes = [](const QString& program, const QStringList& arguments)
    {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(program, arguments);
        if (!check.waitForFinished(60000)) return std::string("timed out");
        return check.exitCode() == 0 ? std::string() : check.readAll().toStdString();
    };
    if (!desktopValidator.isEmpty())
    {
        EXPECT_EQ(passes(desktopValidator, {prefix() + "/share/applications/" + APP_ID + ".desktop"}), "");
    }
    if (!appstream.isEmpty())
    {
        EXPECT_EQ(passes(appstream,
                         {"validate", "--no-net", prefix() + "/share/metainfo/" + APP_ID + ".metainfo.xml"}),
                  "");
    }
}

TEST_F(Installed, MovedInstallationOpensAndDenoisesAPhoto)
{
    // The installation works wherever it lies: moved to another folder after installing.
    const QString moved = m_root.path() + "/moved elsewhere";
    ASSERT_TRUE(QDir().rename(prefix(), moved));
    const QString home = m_root.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    // A user who has started the program before: the grain engine's first question is
    // answered, so no modal window holds the photo handed over on the command line.
    const QString config = home + "/.config/Nivorel 3";
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(AppTest::WriteFile(config + "/graindefaultmode.ini", "[General]\ngraindefault=1\n"));
    ASSERT_TRUE(AppTest::WriteFile(config + "/options.ini", "[automatics]\nm_pAutoInfoBoxCheckBox=false\n"));
    const QString photo = m_root.path() + "/noisy photo.jpg";
    writeNoisyPhoto(photo);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_DATA_DIRS"})
        env.remove(name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("NIVOREL_TEST_HOME", home);
    env.insert("NIVOREL_TEST_EXIT_AFTER_MS", "90000");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(moved + "/bin/nivorel", {photo});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The automatic denoise measures the photo's noise, then runs the presets of its ISO
    // step (shipped with the installation) until the result holds less than half of it.
    static const QRegularExpression source("SetDenoiseSourceValue -> ([0-9.]+)");
    static const QRegularExpression estimate("Estimate DeNoise \\(All\\) - ([0-9.]+)");
    QByteArray output;
    double sourceNoise = -1.0, bestResult = -1.0;
    auto denoised = [&]
    {
        program.waitForReadyRead(50);
        output += program.readAll();
        const QString text = QString::fromLocal8Bit(output);
        const QRegularExpressionMatch measured = source.match(text);
        if (!measured.hasMatch()) return false;
        sourceNoise = measured.captured(1).toDouble() * 100.0;
        bestResult = -1.0;
        auto results = estimate.globalMatch(text, measured.capturedEnd());
        while (results.hasNext())
        {
            const double value = results.next().captured(1).toDouble();
            if (bestResult < 0.0 || value < bestResult) bestResult = value;
        }
        return text.contains("MP_calcPixelDeNoiseLumHD") && bestResult >= 0.0 &&
               bestResult < sourceNoise / 2.0;
    };
    const bool done = AppTest::WaitFor(denoised, 90000);
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(done) << "source noise " << sourceNoise << ", best result " << bestResult << "\n"
                      << output.right(4000).toStdString();
    EXPECT_GT(sourceNoise, 1.0);

    const QString log = AppTest::ReadFile(home + "/.local/state/Nivorel 3/startup.log");
    EXPECT_TRUE(log.contains("Selected Locale: ")) << log.toStdString();
    // The installed program's own entry serves: none is written for the user.
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/applications/" + APP_ID + ".desktop"));
    EXPECT_EQ(
        QSettings(home + "/.config/Pellmora Series/Nivorel 3.ini", QSettings::IniFormat).value("Application"),
        moved + "/bin/nivorel");
}

#endif
