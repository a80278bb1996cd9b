#pragma once
// Expansion of the STYLE_* placeholders of the program's style sheets. Colour values are
// six lower-case hexadecimal digits without "#" (sheets write "#STYLE_BACKGROUND").

#include <QString>

namespace StyleCodes
{
// Every group of ExpandColorCodes.
constexpr int ALL_GROUPS = 0x7FFFFFFF;
enum Group : int
{
    eBACKGROUND = 0x1,
    eBORDERCOLOR = 0x2,
    eBOXCOLOR = 0x4,
    eBORDERRADIUS = 0x8,
    eTEXTCOLOR = 0x10,
    eMAINCOLOR = 0x20,
    ePROBARTEXTCOL = 0x40,
    eSELECTCOLOR = 0x80,
    eENGINEVIEWCOLORS = 0x8000000,
};

constexpr int STYLE_CODE_CUSTOM = 99;

// The style settings of "stylecode.ini".
struct SStyleSettings
{
    int iCode = 2;
    int iColor = 0x3F3F3F;
    bool bBorder = false;
    int iFontSize = 2;
    QString strFontFamily;
};

// Each channel times the factor, cut toward zero and limited to 0..255: "rrggbb".
QString HexColorString(int red, int green, int blue, float factor);
// The same channels as "r,g,b".
QString RgbTripleString(int red, int green, int blue, float factor);

// The colour and radius placeholders for an explicit base colour; the groups select
// which are replaced. The engine-view group sets the engine's view colours.
QString ExpandColorCodes(const QString& sheet, int red, int green, int blue, bool rounded, int groups);

// The base colour (0xRRGGBB) and corner flag of a style: the custom colour and border for
// code 99, the preset colour and square corners for codes 0..6. Any other code takes the
// grey level `fallback` when it is 0..255, else the colour of code 2.
void StyleBase(const SStyleSettings& style, int fallback, int& color, bool& rounded);

// Every placeholder: colours, radii, the four font sizes and the font family.
QString Expand(const QString& sheet, const SStyleSettings& style, int fallback);

// "stylecode.ini" in the folder (ending with "/"): the five settings with the defaults of
// a missing file or missing keys; each reader prints its line.
SStyleSettings ReadStyleSettings(const QString& folder);
int ReadStyleCode(const QString& folder);
int ReadStyleColor(const QString& folder);
bool ReadStyleBorder(const QString& folder);
int ReadStyleFontSize(const QString& folder);
QString ReadStyleFontFamily(const QString& folder);
void WriteStyleSettings(const QString& folder, const SStyleSettings& style);
} // namespace StyleCodes
