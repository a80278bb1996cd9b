// Settings files of the start that were damaged by hand, by a crash or by a full drive:
// a bad value is ignored (the default takes its place), logged and dropped from the file.
#include "AppTestSupport.h"
#include "MessageBoxTesting.h"

#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/StyleCodes.h"

#include "postprocessing/PresetFiles.h"
#include "project/OpenSaveHost.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
void settingsWriteText(const QString& path, const QByteArray& text)
{
    // Truncate makes the helper replace the whole file. ASSERT in a void function ends only this
    // helper.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray settingsReadText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison against it fails visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(SettingsFiles, DamagedStyleValuesAreIgnoredAndDropped)
{
    struct Case
    {
        const char* key;
        QByteArray value;
    };
    // Each damaged value reads as a missing key (0, false or empty) and leaves the file.
    const Case cases[] = {
        {"stylecode", "7"},          {"stylecode", "abc"},           {"stylecode", "2, 3"},
        {"stylecolor", "-1"},        {"stylecolor", "16777216"},     {"styleborder", "perhaps"},
        {"stylefontsize", "5"},      {"stylefontsize", "\"\""},      {"stylefontfamily", "Sans\\\" } QWidget { color: red"},
        {"stylefontfamily", "a{b}"},
        // The ends of the whole numbers, the lowest once taken for the "no other value" mark.
        {"stylefontsize", "-2147483648"}, {"stylecolor", "-2147483648"}, {"stylecode", "-2147483648"},
        {"stylecode", "2147483647"},      {"stylecode", "2147483648"},
    };
    // Each round writes five good values and then appends the damaged line, so the damaged key
    // appears twice. The expectations show that the damaged value is what gets read.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value.toStdString());
        QTemporaryDir folder;
        const QString dir = folder.path() + "/";
        settingsWriteText(dir + "stylecode.ini", "[General]\nstylecode=3\nstylecolor=255\nstyleborder=true\n"
                                         "stylefontsize=4\nstylefontfamily=Liberation Serif\n" +
                                             QByteArray(c.key) + "=" + c.value + "\n");
        const StyleCodes::SStyleSettings read = StyleCodes::ReadStyleSettings(dir);
        const QString key = QString::fromLatin1(c.key);
        // Only the case's key falls back to its default. The other four keep 3, 255, true, 4 and
        // "Liberation Serif".
        EXPECT_EQ(read.iCode, key == "stylecode" ? 0 : 3);
        EXPECT_EQ(read.iColor, key == "stylecolor" ? 0 : 255);
        EXPECT_EQ(read.bBorder, key != "styleborder");
        EXPECT_EQ(read.iFontSize, key == "stylefontsize" ? 0 : 4);
        EXPECT_EQ(read.strFontFamily, key == "stylefontfamily" ? QString() : QString("Liberation Serif"));
        const QSettings after(dir + "stylecode.ini", QSettings::IniFormat);
        EXPECT_FALSE(after.contains(key));
        // Five keys were written and the damaged one is removed, so four remain.
        EXPECT_EQ(after.allKeys().size(), 4);
    }
}

TEST(SettingsFiles, DamagedStatisticCountersStartAgain)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    // The second counter holds control bytes and letters, not a number, while the first is valid.
    settingsWriteText(dir + "statistic.ini", "[General]\nm_iProgramStarted=12\nm_iImagesSaved=\x01\x02zz\n");
    HDRStatistic statistic(dir);
    EXPECT_EQ(statistic.value("m_iProgramStarted"), 12);
    EXPECT_EQ(statistic.value("m_iImagesSaved"), 0);
    // The damaged counter restarts at 0, so adding 1 stores 1.
    statistic.count("m_iImagesSaved", 1);
    EXPECT_EQ(QSettings(dir + "statistic.ini", QSettings::IniFormat).value("m_iImagesSaved").toInt(), 1);
}

TEST(SettingsFiles, DamagedFavouriteLinesAreDropped)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    const QString good = dir + "presets/soft.ini";
    // The lines are: the good absolute path, a relative path, control bytes, an empty line, and
    // bytes that are not valid UTF-8. Only the first is a favourite.
    settingsWriteText(dir + "favourites.ini", good.toUtf8() + "\nrelative/name.ini\n\x07\x08\n\n\xff\xfe\n");
    EXPECT_EQ(readFavourites(dir), QStringList{good});
    // The file is rewritten to hold only the good line and its newline.
    EXPECT_EQ(settingsReadText(dir + "favourites.ini"), good.toUtf8() + "\n"); // left clean
    EXPECT_TRUE(isFavouritePath(dir, good));
}

// The question before a write-protected file is replaced: the real box, answered with
// its buttons.
TEST(SettingsFiles, WriteProtectedQuestionAsksByName)
{
    HDRMainWindow window(0, QString(), QString());
    IOpenSaveHost& host = window;
    // Both answers are tried. The returned value must follow the button clicked in the real box.
    for (const bool yes : {true, false})
    {
        QString text;
        // The next message box is answered by this lambda, and its text is captured into text.
        AnswerNextMessageBox(text,
                             [yes](HDRMessageBox* box)
                             {
                                 const QString shot = qEnvironmentVariable("NIVOREL_SCREENSHOT");
                                 // The screenshot is taken only on the yes round, and only when
                                 // the variable names a file.
                                 if (yes && !shot.isEmpty())
                                 {
                                     EXPECT_TRUE(box->grab().save(shot));
                                 }
                                 (yes ? box->yesButton() : box->noButton())->click();
                             });
        EXPECT_EQ(host.askReplaceWriteProtected("/photos/<final>.tif"), yes);
        // The path appears in the question exactly as given, angle brackets included.
        EXPECT_EQ(text, "Die Datei /photos/<final>.tif ist schreibgeschützt. Soll sie trotzdem ersetzt werden?");
    }
}
