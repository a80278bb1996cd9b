// Usage statistics: the counters and their file.
#include "AppTestSupport.h"

#include "app/HDRStatistic.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <climits>

namespace
{
// Each test gets its own temporary folder, removed with the fixture, so every test starts with no
// statistic file unless it writes one itself.
class StatisticFixture : public ::testing::Test
{
protected:
    // The class is handed the folder with a trailing slash (folder()) and is expected to write
    // statistic.ini directly inside it, which is where file() points.
    QString file() const { return m_folder.path() + "/statistic.ini"; }
    QString folder() const { return m_folder.path() + "/"; }
    // Read from the file itself: QSettings keeps parsed files in a cache it trusts while
    // size and modification time (in milliseconds) stay the same, which two quick
    // writes of equal length can share.
    QVariant key(const char* name) const
    {
        // A missing file or a missing key both give an invalid QVariant, whose toInt() is 0, so a
        // check for 0 cannot tell an absent key from a stored zero.
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly)) return {};
        // The "=" in the prefix stops a name from matching a longer key that merely starts with
        // it.
        const QByteArray prefix = QByteArray(name) + "=";
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size()).trimmed());
        return {};
    }
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(StatisticFixture, FirstStartWritesHeaderAndEveryCounter)
{
    // The object is built on an empty folder; the following count is what makes it write the file.
    HDRStatistic statistic(folder());
    statistic.count("m_iProgramStarted", 1);
    const QSettings s(file(), QSettings::IniFormat);
    EXPECT_EQ(s.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(s.value("VERSION_FAMILY").toString(), "Nivorel");
    EXPECT_EQ(s.value("VERSION").toInt(), 200);
    EXPECT_EQ(s.value("VERSION_MAJOR").toInt(), 3);
    EXPECT_EQ(s.value("VERSION_MINOR").toInt(), 32);
    EXPECT_EQ(s.value("VERSION_BUILD").toInt(), 3498);
    // Six header keys plus exactly one per counter: no other key is written.
    EXPECT_EQ(s.allKeys().size(), 6 + HDRStatistic::COUNTER_COUNT);
    for (int i = 0; i < HDRStatistic::COUNTER_COUNT; ++i)
    {
        const QString name = QString::fromLatin1(HDRStatistic::counterName(i));
        EXPECT_EQ(s.value(name).toInt(), name == "m_iProgramStarted" ? 1 : 0) << name.toStdString();
    }
    // One past the last index gives nullptr, so callers can walk the names until that end marker.
    EXPECT_EQ(HDRStatistic::counterName(HDRStatistic::COUNTER_COUNT), nullptr);
}

TEST_F(StatisticFixture, SumsMaximaAndUnknownNames)
{
    {
        // The inner scope destroys this QSettings, which flushes it to disk before HDRStatistic
        // reads the file.
        QSettings s(file(), QSettings::IniFormat);
        s.setValue("m_iProgramStarted", 41);
        s.setValue("m_iLargestImageLoaded", 24000000);
        s.setValue("m_iWindowsResetted", 5);
        s.setValue("m_iImagesSaved", "not a number");
        s.setValue("HandMadeKey", "kept");
    }
    HDRStatistic statistic(folder());
    statistic.count("m_iProgramStarted", 1);
    // Sum counters add to the loaded value: 41 from the file plus 1 gives 42.
    EXPECT_EQ(key("m_iProgramStarted").toInt(), 42);
    EXPECT_EQ(key("m_iImagesSaved").toInt(), 0);

    // m_iLargestImageLoaded keeps a maximum: 12000000 is below the stored 24000000 and is ignored,
    // while 30000000 then replaces it.
    statistic.count("m_iLargestImageLoaded", 12000000);
    EXPECT_EQ(key("m_iLargestImageLoaded").toInt(), 24000000);
    statistic.count("m_iLargestImageLoaded", 30000000);
    EXPECT_EQ(key("m_iLargestImageLoaded").toInt(), 30000000);
    statistic.count("m_iWindowsResetted", 1);
    // Negative amounts are added as well, so +1 then -1 returns to 5.
    statistic.count("m_iWindowsResetted", -1);
    EXPECT_EQ(key("m_iWindowsResetted").toInt(), 5);

    // Unknown names and other letter case change nothing, yet the file is written.
    QFile::remove(file());
    // With the file deleted, the 42 read below can only come from memory, and it proves that names
    // are matched with exact letter case and that unknown names are ignored.
    statistic.count("m_iprogramstarted", 1);
    statistic.count("m_iNoSuchCounter", 1);
    EXPECT_EQ(key("m_iProgramStarted").toInt(), 42);
    EXPECT_EQ(statistic.value("m_iNoSuchCounter"), 0);
    // The sum stops at INT_MAX instead of wrapping: INT_MAX plus 1 still reads INT_MAX.
    statistic.count("m_iImagesSaved", INT_MAX);
    statistic.count("m_iImagesSaved", 1);
    EXPECT_EQ(statistic.value("m_iImagesSaved"), INT_MAX);

    // A key written by someone else between two counts survives the next rewrite.
    QSettings(file(), QSettings::IniFormat).setValue("HandMadeKey", "kept");
    statistic.count("m_iAboutOpened", 1);
    EXPECT_EQ(key("HandMadeKey").toString(), "kept");
}

TEST_F(StatisticFixture, TwoThreadsCountExactly)
{
    HDRStatistic statistic(folder());
    constexpr int COUNTS = 1000;
    // Both threads add to one sum counter, then each reports a maximum once.
    auto worker = [&statistic](int maximum)
    {
        return QThread::create(
            [&statistic, maximum]
            {
                for (int i = 0; i < COUNTS; ++i)
                    statistic.count("m_iImagesSaved", 1);
                // 700 and 500 arrive in either order; the larger one must win whichever thread
                // ends first.
                statistic.count("m_iHighestPPCalcTime", maximum);
            });
    };
    QThread* gui = worker(700);
    QThread* batch = worker(500);
    gui->start();
    batch->start();
    gui->wait();
    batch->wait();
    // The threads are deleted only after wait(), once both have finished.
    delete gui;
    delete batch;
    // 2 x 1000 exactly means no increment from either thread is lost.
    EXPECT_EQ(statistic.value("m_iImagesSaved"), 2 * COUNTS);
    EXPECT_EQ(statistic.value("m_iHighestPPCalcTime"), 700);
    EXPECT_EQ(key("m_iImagesSaved").toInt(), 2 * COUNTS);
    EXPECT_EQ(key("m_iHighestPPCalcTime").toInt(), 700);
    // Concurrent writes leave no extra file behind in the folder.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"statistic.ini"});
}

TEST_F(StatisticFixture, ReportShowsTheCountersAsTheyAreNow)
{
    HDRStatistic statistic(folder());
    // A fresh file: every row 0, the two formatted rows with their decimals.
    QString report = statistic.buildReport();
    EXPECT_TRUE(report.startsWith("<center><font size=\"5\">VERSION_NAME NIVOREL NIVOREL VERSION_NORMAL - "
                                  "V3.32.03498 - Statistik<br/><br/></font><font size=\"4\">"));
    // The megapixel value is right-aligned in six characters: "  0.00" here and " 24.00" after
    // 24000000 pixels are counted.
    EXPECT_TRUE(report.contains("Größte geladene Bilddatei (in Megapixel):   0.00<br/>"));
    EXPECT_TRUE(report.contains("Aufwendigste Berechnung (in Sekunden): 0.00<br/>"));
    EXPECT_TRUE(report.endsWith("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>"));

    statistic.count("m_iLargestImageLoaded", 24000000);
    statistic.count("m_iHighestPPCalcTime", 1500);
    statistic.count("m_iHMirrorClicked", 3);
    // Negative totals are printed with their sign.
    statistic.count("m_iAddonDeleted", -2);
    report = statistic.buildReport();
    EXPECT_TRUE(report.contains("Größte geladene Bilddatei (in Megapixel):  24.00<br/>"));
    EXPECT_TRUE(report.contains("Aufwendigste Berechnung (in Sekunden): 1.50<br/>"));
    EXPECT_TRUE(report.contains("Belichtungsreihe horizontal gespiegelt: 3<br/>"));
    EXPECT_TRUE(report.contains("Addons entfernt: -2<br/>"));
    // The titles and the breaks between the groups.
    EXPECT_TRUE(report.contains("Addons entfernt: -2<br/><br/><br/><b>Post-Processing & Voreinstellungen</b><br/>"));
    // Four bold titles, one per group.
    EXPECT_EQ(report.count("<b>"), 4);
    // Counters the report does not show.
    EXPECT_FALSE(report.contains("SCP"));
    // Wider than six characters when it must be.
    statistic.count("m_iLargestImageLoaded", 1234560000);
    EXPECT_TRUE(statistic.buildReport().contains("(in Megapixel): 1234.56<br/>"));
}
