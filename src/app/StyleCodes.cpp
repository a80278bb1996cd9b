/*
 * Turns the STYLE_* placeholders of a style sheet into colours, corner radii, font sizes and a
 * font family, all derived from one base colour, and reads and writes the five style settings of
 * "stylecode.ini". Expand gets the base colour from StyleBase, then ExpandColorCodes picks a dark
 * or a bright factor for each placeholder according to the base's average brightness. The
 * engine-view group also pushes colours into the engine through the MP_UI_* setters, outside the
 * returned string. Each reader goes through ReadKey, which falls back to a default for a missing
 * file or key and deletes a malformed key from the file.
 */
#include "app/StyleCodes.h"

#include "engine/MP_Settings.h"
#include "engine/SafeFile.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace StyleCodes
{
namespace
{
// A placeholder and the factors its colour applies to the base channels: the first on dark bases,
// the second on bright ones.
struct SColorCode
{
    const char* name;
    float dark;
    float bright;
};

// Within a group a longer name comes before the shorter one it begins with.
const SColorCode kBackground[] = {
    {"STYLE_BACKGROUND+9", 1.0f, 0.89f},  {"STYLE_BACKGROUND+6", 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.6f, 0.84f},
    {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.5f, 0.82f},
    {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.4f, 0.8f},
};
const SColorCode kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f},
    {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f},
    {"STYLE_BORDERCOLOR", 0.25f, 0.7f},
};
// Replacement follows table order, so both suffixed names must precede the bare one; otherwise
// "STYLE_BOXCOLOR+1" would turn into "rrggbb+1".
const SColorCode kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", 0.5f, 0.9f},
};
// Factors above 1 lighten the grey text on dark bases: an average of 64 at 2.0 gives "808080", at
// 1.55 gives 99, which is "636363".
const SColorCode kText[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", 1.6f, 0.32f},
    {"STYLE_TEXTCOLOR-4", 1.8f, 0.36f},  {"STYLE_TEXTCOLOR-1", 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", 2.1f, 0.42f},
    {"STYLE_TEXTCOLOR", 2.0f, 0.4f},
};
const SColorCode kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.8f, 1.0f},
};

// A radius placeholder and its value for rounded and for square corners.
struct SRadius
{
    const char* name;
    const char* rounded;
    const char* square;
};
const SRadius kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Menu, tool tip, headline and spin-box font sizes of the five steps.
const char* const kFontSizes[5][4] = {
    {"11px", "10px", "10px", "11px"}, {"14px", "11px", "12px", "12px"}, {"17px", "12px", "14px", "13px"},
    {"20px", "16px", "15px", "13px"}, {"24px", "18px", "16px", "14px"},
};
// Index i matches the second index of kFontSizes.
const char* const kFontSizeNames[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP",
                                       "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"};

// Indexed by style codes 0..6; entry 2 is also the last fallback of StyleBase.
const int kPresetColors[7] = {0x585565, 0x64614B, 0x656565, 0xBFBFBF, 0x4F4F64, 0x644545, 0x645446};

// The product formed exactly from the float factor and cut toward zero.
int Scale(int channel, float factor)
{
    // Cut toward zero, not rounded: 201 at 0.5 gives 100.
    return int(double(channel) * double(factor));
}

int Limit(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Packs 0xRRGGBB without the 0..255 limit of HexColorString; every caller passes a factor of at
// most 1.
int ScaledColor(int red, int green, int blue, float factor)
{
    return (Scale(red, factor) << 16) + (Scale(green, factor) << 8) + Scale(blue, factor);
}

// Replaces every occurrence in table order, so the tables' longer-first order decides the result.
void ReplaceCodes(QString& sheet, const SColorCode* codes, size_t count, int red, int green, int blue,
                  bool dark)
{
    for (size_t i = 0; i < count; ++i)
        sheet.replace(QLatin1String(codes[i].name),
                      HexColorString(red, green, blue, dark ? codes[i].dark : codes[i].bright));
}

// The bright case uses the unscaled base colour as the highlight; the other view colours are fixed
// per case.
void SetEngineViewColors(int red, int green, int blue, bool dark)
{
    MP_UI_SetViewFrameColor(ScaledColor(red, green, blue, dark ? 0.55f : 0.83f));
    MP_UI_SetViewFrameHighlightColor(dark ? ScaledColor(red, green, blue, 0.8f)
                                          : (red << 16) + (green << 8) + blue);
    MP_UI_SetViewBackgroundColor(ScaledColor(red, green, blue, dark ? 0.4f : 0.8f));
    MP_UI_SetViewTextColor(0xFFFFFF);
    MP_UI_SetViewShade(0.09f);
    MP_UI_SetViewCurveColor(dark ? 0xAFAFAF : 0x5F5F5F);
    MP_UI_SetViewGridColor(dark ? 0x9F9F9F : 0x7F7F7F);
    MP_UI_SetViewDarkColor(dark ? 0x2F2F2F : 0x4F4F4F);
}

// The key's value; a value of the wrong form counts as a missing key, is logged and is
// removed from the file, so the next start reads it clean.
QVariant ReadKey(const QString& folder, const char* key, const QVariant& missingFile, const QVariant& missingKey,
                 const std::function<bool(const QVariant&)>& sound)
{
    const QString path = folder + "stylecode.ini";
    if (!QFileInfo::exists(path)) return missingFile;
    const QSettings settings(path, QSettings::IniFormat);
    if (!settings.contains(key)) return missingKey;
    const QVariant value = settings.value(key);
    // QSettings returns a value with an unquoted comma as a list; that counts as damaged, like a
    // value the check rejects.
    if (value.typeId() != QMetaType::QStringList && sound(value)) return value;
    std::printf("stylecode.ini: ignored the damaged value of %s\n", key);
    // Only the one key is removed; the other keys in the file stay.
    SafeFile::updateIni(path, [key](QSettings& file) { file.remove(key); });
    return missingKey;
}

// A whole number from low to high, or the one other value named (none when absent: the
// lowest whole number in a file is no value of any key).
std::function<bool(const QVariant&)> IntIn(int low, int high, std::optional<int> also = std::nullopt)
{
    // The text is trimmed before parsing, so " 5 " passes; with IntIn(0, 6, 99), 99 passes and 7
    // does not.
    return [=](const QVariant& v)
    {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        return ok && ((n >= low && n <= high) || (also.has_value() && n == *also));
    };
}

bool IsBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool) return true;
    // Accepts "true", "false", "0" or "1" in any letter case.
    const QString text = v.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("0") ||
           text == QLatin1String("1");
}

// A family name goes into style sheets inside double quotes: nothing that could end them.
bool IsFontFamily(const QVariant& v)
{
    const QString text = v.toString();
    // At most 200 characters, with no control character, double quote, backslash, semicolon or
    // brace.
    return text.size() <= 200 && std::none_of(text.begin(), text.end(),
                                              [](QChar c)
                                              {
                                                  return c.category() == QChar::Other_Control ||
                                                         QStringLiteral("\"\\;{}").contains(c);
                                              });
}

void Print(const char* text)
{
    std::printf("%s\n", text);
    // Flushed at once, so the line is not held in stdout's buffer.
    std::fflush(stdout);
}
} // namespace

QString HexColorString(int red, int green, int blue, float factor)
{
    const int value =
        (Limit(Scale(red, factor)) << 16) + (Limit(Scale(green, factor)) << 8) + Limit(Scale(blue, factor));
    // Six lower-case hexadecimal digits, zero-padded: channels of 64 at 0.4 give 25 each,
    // "191919".
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

QString RgbTripleString(int red, int green, int blue, float factor)
{
    return QString::asprintf("%d,%d,%d", Limit(Scale(red, factor)), Limit(Scale(green, factor)),
                             Limit(Scale(blue, factor)));
}

QString ExpandColorCodes(const QString& sheet, int red, int green, int blue, bool rounded, int groups)
{
    QString out = sheet;
    // Integer average; the base is dark below 128. Preset 0x656565 averages 101 (dark), 0xBFBFBF
    // averages 191 (bright).
    const int average = (red + green + blue) / 3;
    const bool dark = average < 128;
    if (groups & eBACKGROUND) ReplaceCodes(out, kBackground, std::size(kBackground), red, green, blue, dark);
    if (groups & eBORDERCOLOR) ReplaceCodes(out, kBorder, std::size(kBorder), red, green, blue, dark);
    // This changes engine state whether or not the sheet holds any placeholder.
    if (groups & eENGINEVIEWCOLORS) SetEngineViewColors(red, green, blue, dark);
    if (groups & eBOXCOLOR) ReplaceCodes(out, kBox, std::size(kBox), red, green, blue, dark);
    if (groups & ePROBARTEXTCOL)
        out.replace(QLatin1String("STYLE_PROBARTEXTCOL"),
                    dark ? QLatin1String("f1e7df") : QLatin1String("212121"));
    if (groups & eTEXTCOLOR)
    {
        // Text is always grey: the average in all three channels.
        ReplaceCodes(out, kText, std::size(kText), average, average, average, dark);
        out.replace(QLatin1String("STYLE_TEXTRGBCOLOR"),
                    RgbTripleString(average, average, average, dark ? 2.0f : 0.4f));
    }
    if (groups & eSELECTCOLOR)
        out.replace(QLatin1String("STYLE_SELECTCOLOR"),
                    dark ? QLatin1String("57af57") : QLatin1String("7fff7f"));
    if (groups & eMAINCOLOR) ReplaceCodes(out, kMain, std::size(kMain), red, green, blue, dark);
    if (groups & eBORDERRADIUS)
        for (const SRadius& r : kRadii)
            out.replace(QLatin1String(r.name), QLatin1String(rounded ? r.rounded : r.square));
    return out;
}

// Only the custom code can give rounded corners; every other path leaves them square.
void StyleBase(const SStyleSettings& style, int fallback, int& color, bool& rounded)
{
    rounded = false;
    if (style.iCode == STYLE_CODE_CUSTOM)
    {
        // Any bits above the 24 colour bits are dropped.
        color = style.iColor & 0xFFFFFF;
        rounded = style.bBorder;
    }
    else if (style.iCode >= 0 && style.iCode < 7)
        color = kPresetColors[style.iCode];
    else if (fallback >= 0 && fallback <= 255)
        color = (fallback << 16) + (fallback << 8) + fallback;
    else
        color = kPresetColors[2];
}

QString Expand(const QString& sheet, const SStyleSettings& style, int fallback)
{
    int color = 0;
    bool rounded = false;
    StyleBase(style, fallback, color, rounded);
    QString out =
        ExpandColorCodes(sheet, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, rounded, ALL_GROUPS);
    // With a size outside 0..4, the font-size placeholders stay in the sheet.
    if (style.iFontSize >= 0 && style.iFontSize < 5)
        for (int i = 0; i < 4; ++i)
            out.replace(QLatin1String(kFontSizeNames[i]), QLatin1String(kFontSizes[style.iFontSize][i]));
    // Replaced even when the family is empty, which leaves an empty name in its place.
    out.replace(QLatin1String("STYLE_FONTFAMILY"), style.strFontFamily);
    return out;
}

int ReadStyleCode(const QString& folder)
{
    // A missing file gives code 2 and a missing or damaged key gives 0; 99 is the custom code.
    const int v = ReadKey(folder, "stylecode", 2, 0, IntIn(0, 6, 99)).toInt();
    Print(qPrintable(QStringLiteral("StyleCodeFromFolderSettings: %1").arg(v)));
    return v;
}

int ReadStyleColor(const QString& folder)
{
    // A missing file gives 0x3F3F3F and a missing or damaged key gives 0 (black).
    const int v = ReadKey(folder, "stylecolor", 0x3F3F3F, 0, IntIn(0, 0xFFFFFF)).toInt();
    Print(QString::asprintf("StyleColorFromFolderSettings: %x", unsigned(v)).toLocal8Bit().constData());
    return v;
}

bool ReadStyleBorder(const QString& folder)
{
    const bool v = ReadKey(folder, "styleborder", false, false, IsBool).toBool();
    Print(qPrintable(QStringLiteral("StyleBorderFromFolderSettings: %1").arg(v ? 1 : 0)));
    return v;
}

int ReadStyleFontSize(const QString& folder)
{
    const int v = ReadKey(folder, "stylefontsize", 2, 0, IntIn(0, 4)).toInt();
    Print(qPrintable(QStringLiteral("StyleFontSizeFromFolderSettings: %1").arg(v)));
    return v;
}

QString ReadStyleFontFamily(const QString& folder)
{
    const QString v = ReadKey(folder, "stylefontfamily", QString(), QString(), IsFontFamily).toString();
    Print(QStringLiteral("StyleFontFamilyFromFolderSettings: %1").arg(v).toLocal8Bit().constData());
    return v;
}

// Each reader opens the file on its own, and a damaged key is removed before the next reader runs.
SStyleSettings ReadStyleSettings(const QString& folder)
{
    SStyleSettings s;
    s.iCode = ReadStyleCode(folder);
    s.iColor = ReadStyleColor(folder);
    s.bBorder = ReadStyleBorder(folder);
    s.iFontSize = ReadStyleFontSize(folder);
    s.strFontFamily = ReadStyleFontFamily(folder);
    return s;
}

// All five keys go into the file in one update, replacing any damaged values left there.
void WriteStyleSettings(const QString& folder, const SStyleSettings& style)
{
    SafeFile::updateIni(folder + "stylecode.ini",
                        [&style](QSettings& settings)
                        {
                            settings.setValue("stylecode", style.iCode);
                            settings.setValue("stylecolor", style.iColor);
                            settings.setValue("styleborder", style.bBorder);
                            settings.setValue("stylefontsize", style.iFontSize);
                            settings.setValue("stylefontfamily", style.strFontFamily);
                        });
}
} // namespace StyleCodes
