// Style codes: the expansion of the STYLE_* placeholders and the style settings file.
#include "AppTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/StyleCodes.h"

#include "engine/MP_Settings.h"

#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using StyleCodes::SStyleSettings;

namespace
{
// Arguments follow the field order of SStyleSettings; font size step 2 and an empty family are the
// defaults.
SStyleSettings style(int code, int color = 0, bool border = false, int fontSize = 2, QString family = {})
{
    return SStyleSettings{code, color, border, fontSize, std::move(family)};
}

// INT_MAX stands for "no grey level given", which makes an unknown code fall back to code 2's
// colours.
QString expand(const QString& text, const SStyleSettings& s, int fallback = INT_MAX)
{
    return StyleCodes::Expand(text, s, fallback);
}
} // namespace

TEST(StyleCodes, WorkedExamples)
{
    struct Case
    {
        int code;
        const char* placeholder;
        const char* value;
    };
    // An offset the code does not handle stays as text after the value ("282828+7"), while
    // STYLE_BORDERRADIUS accepts both +1 and -1.
    const Case cases[] = {
        {2, "STYLE_BACKGROUND", "282828"},        {2, "STYLE_BACKGROUND+3", "373737"},
        {2, "STYLE_BORDERCOLOR", "191919"},       {2, "STYLE_BOXCOLOR", "323232"},
        {2, "STYLE_TEXTCOLOR", "cacaca"},         {2, "STYLE_TEXTCOLOR+1", "cfcfcf"},
        {2, "STYLE_TEXTRGBCOLOR", "202,202,202"}, {2, "STYLE_MAINCOLOR", "505050"},
        {2, "STYLE_MAINCOLOR+5", "5d5d5d"},       {2, "STYLE_BORDERRADIUS-1", "1px"},
        {2, "STYLE_PROBARTEXTCOL", "f1e7df"},     {2, "STYLE_SELECTCOLOR", "57af57"},
        {2, "STYLE_BACKGROUND+7", "282828+7"},    {2, "STYLE_BORDERRADIUS+1", "6px"},
        {3, "STYLE_BACKGROUND", "989898"},        {3, "STYLE_TEXTCOLOR", "4c4c4c"},
        {3, "STYLE_MAINCOLOR", "bfbfbf"},         {3, "STYLE_MAINCOLOR+5", "dbdbdb"},
        {3, "STYLE_PROBARTEXTCOL", "212121"},     {3, "STYLE_SELECTCOLOR", "7fff7f"},
        {3, "STYLE_FONTSIZEMENU", "17px"},        {3, "STYLE_FONTSIZEHEADLINE", "14px"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expand(c.placeholder, style(c.code)), c.value) << c.code << " " << c.placeholder;
}

TEST(StyleCodes, ColourArithmetic)
{
    // Cut toward zero from the float factor: 100 x 0.83 gives 82, 101 x 0.4 gives 40.
    EXPECT_EQ(StyleCodes::HexColorString(100, 100, 100, 0.83f), "525252");
    EXPECT_EQ(StyleCodes::HexColorString(101, 0, 0, 0.4f), "280000");
    // With factor 2.0, 255 becomes 255 again, while 100 and 10 double.
    EXPECT_EQ(StyleCodes::RgbTripleString(100, 10, 255, 2.0f), "200,20,255");
    // Average 128 is bright, 127 dark.
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_TEXTCOLOR", 128, 128, 128, false, StyleCodes::ALL_GROUPS),
              "333333");
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_TEXTCOLOR", 127, 127, 127, false, StyleCodes::ALL_GROUPS),
              "fefefe");
    // Products over 255 are limited.
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_TEXTCOLOR+2", 122, 122, 122, false, StyleCodes::ALL_GROUPS),
              "ffffff");
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_TEXTCOLOR+2", 121, 121, 121, false, StyleCodes::ALL_GROUPS),
              "fefefe");
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_MAINCOLOR+5", 223, 100, 200, false, StyleCodes::ALL_GROUPS),
              "ff72e5");
    // Only the selected groups are replaced.
    EXPECT_EQ(StyleCodes::ExpandColorCodes("STYLE_BACKGROUND STYLE_BORDERRADIUS", 101, 101, 101, true,
                                           StyleCodes::eBORDERRADIUS),
              "STYLE_BACKGROUND 6px");
}

TEST(StyleCodes, CustomColourFontsAndFallbacks)
{
    // The sheet uses every kind of placeholder once: two colours, a radius with offset, four font
    // sizes and the family.
    const QString sheet =
        "#STYLE_BACKGROUND #STYLE_TEXTCOLOR STYLE_BORDERRADIUS-2 STYLE_FONTSIZEMENU "
        "STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX \"STYLE_FONTFAMILY\"";
    // Code 99 uses the stored colour, border flag, size step and family; step 0 gives 11px for the
    // menu.
    EXPECT_EQ(expand(sheet, style(99, 0x000000, true, 0, "Liberation Sans")),
              "#000000 #000000 5px 11px 10px 10px 11px \"Liberation Sans\"");
    // 16711680 is 0xFF0000; without a border the radius is 0px, and an empty family gives an empty
    // quoted string.
    EXPECT_EQ(expand(sheet, style(99, 16711680, false, 4)), "#660000 #aaaaaa 0px 24px 18px 16px 14px \"\"");
    // Preset codes ignore the stored border flag; a step outside 0..4 keeps the size names.
    EXPECT_EQ(expand(sheet, style(2, 0xFF0000, true, 7)),
              "#282828 #cacaca 0px STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE "
              "STYLE_FONTSIZESPINBOX \"\"");
    // An unknown code takes the caller's grey level, or code 2's colour without one.
    EXPECT_EQ(expand("STYLE_BACKGROUND", style(42), 200), "a0a0a0");
    EXPECT_EQ(expand("STYLE_BACKGROUND", style(42)), "282828");
}

// ExpandColorCodes also sets the engine's view colours, even for empty text, so each getter
// reflects the last call.
TEST(StyleCodes, EngineViewColours)
{
    StyleCodes::ExpandColorCodes("", 101, 101, 101, false, StyleCodes::ALL_GROUPS);
    EXPECT_EQ(MP_UI_GetViewFrameColor(), 0x373737);
    EXPECT_EQ(MP_UI_GetViewFrameHighlightColor(), 0x505050);
    EXPECT_EQ(MP_UI_GetViewBackgroundColor(), 0x282828);
    // The second call overwrites the colours of the first.
    StyleCodes::ExpandColorCodes("", 191, 191, 191, false, StyleCodes::ALL_GROUPS);
    EXPECT_EQ(MP_UI_GetViewFrameColor(), 0x9e9e9e);
    EXPECT_EQ(MP_UI_GetViewFrameHighlightColor(), 0xbfbfbf);
    EXPECT_EQ(MP_UI_GetViewBackgroundColor(), 0x989898);
}

TEST(StyleCodes, SettingsFileDefaults)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    // With no stylecode.ini the defaults are code 2, colour 0x3F3F3F, no border and size step 2.
    SStyleSettings missingFile = StyleCodes::ReadStyleSettings(dir);
    EXPECT_EQ(missingFile.iCode, 2);
    EXPECT_EQ(missingFile.iColor, 0x3F3F3F);
    EXPECT_FALSE(missingFile.bBorder);
    EXPECT_EQ(missingFile.iFontSize, 2);
    EXPECT_TRUE(missingFile.strFontFamily.isEmpty());

    // Once the file exists, missing keys read as 0 rather than as the defaults above.
    QSettings(dir + "stylecode.ini", QSettings::IniFormat).setValue("other", 1);
    SStyleSettings missingKeys = StyleCodes::ReadStyleSettings(dir);
    EXPECT_EQ(missingKeys.iCode, 0);
    EXPECT_EQ(missingKeys.iColor, 0);
    EXPECT_EQ(missingKeys.iFontSize, 0);

    StyleCodes::WriteStyleSettings(dir, style(99, 16711680, true, 3, "Liberation Serif"));
    SStyleSettings written = StyleCodes::ReadStyleSettings(dir);
    EXPECT_EQ(written.iCode, 99);
    EXPECT_EQ(written.iColor, 16711680);
    EXPECT_TRUE(written.bBorder);
    EXPECT_EQ(written.iFontSize, 3);
    EXPECT_EQ(written.strFontFamily, "Liberation Serif");
}

TEST(StyleCodes, WindowSheetsAndButtons)
{
    // The window reads stylecode.ini from the user folder, so removing it beforehand gives the
    // default code 2.
    QFile::remove(AppPaths::userFolder() + "stylecode.ini");
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.styleSettings().iCode, 2);

    QPushButton green;
    QPushButton red;
    QPushButton colour;
    window.SetGreenButtonStyleSheet(&green);
    window.SetRedButtonStyleSheet(&red);
    // Colours come in groups of three: checked 111,143,111, hover 1,2,3, hover-checked 4,5,6, then
    // the plain background 7,8,9.
    window.SetColorButtonStyleSheet(&colour, 111, 143, 111, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    // A null button is accepted and changes nothing.
    window.SetGreenButtonStyleSheet(nullptr);
    EXPECT_TRUE(
        green.styleSheet().startsWith("QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
                                      "y2: 1, stop: 0 #6f8f6f, stop: 1 #5f7f5f);"));
    EXPECT_TRUE(green.styleSheet().contains("border-radius: 1px; color: #cfcfcf; }"));
    EXPECT_FALSE(green.styleSheet().contains("STYLE_"));
    // The red sheet is the green one with red and green swapped in both gradient stops.
    QString expectedRed = green.styleSheet();
    expectedRed.replace("#6f8f6f", "#8f6f6f").replace("#5f7f5f", "#7f5f5f");
    EXPECT_EQ(red.styleSheet(), expectedRed);
    EXPECT_TRUE(colour.styleSheet().startsWith("QPushButton { background-color: rgb(7, 8, 9);"));
    EXPECT_TRUE(colour.styleSheet().contains("QPushButton:hover { background-color: rgb(1, 2, 3);"));
    EXPECT_TRUE(colour.styleSheet().contains("QPushButton:hover:checked { background-color: rgb(4, 5, 6);"));
    EXPECT_TRUE(colour.styleSheet().contains("QPushButton:checked { background-color: rgb(111, 143, 111);"));

    // A family outside Latin-1 reaches the window's own sheet unchanged.
    window.saveStyleSettings(99, 0x203040, true, 1, QString::fromUtf8("Noto Sans 日本"));
    window.setStyleSheetFromCSS();
    EXPECT_TRUE(window.styleSheet().contains(QString::fromUtf8("font-family: \"Noto Sans 日本\";")));
    EXPECT_FALSE(window.styleSheet().contains("STYLE_"));
    const QSettings stored(AppPaths::userFolder() + "stylecode.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value("stylecode").toInt(), 99);
    EXPECT_EQ(stored.value("stylecolor").toInt(), 0x203040);
    QFile::remove(AppPaths::userFolder() + "stylecode.ini");
}
