/*
 * Builds the catalogue of raw-adjustment controls. A static slider table and two small inline
 * tables, one for spin boxes and one for check boxes, are turned into descriptor structs with
 * translated texts when each container is constructed. CRawModuleValueContainer owns one container
 * of each kind and derives a default SRawModuleData from them. It maps each integer default onto
 * 0..1 through Fraction and copies each boolean default into its flag. RawModuleDescOffered
 * separately decides, per descriptor, whether an image is large enough for that control to be
 * offered. Texts are translated once, at container construction, so translators must be installed
 * before the containers are built for translated strings to appear.
 */
#include "raw/RawModuleDescriptors.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
using V = SRawModuleData;

// One row of the slider table. Only the CRawModuleSliderDescContainer constructor reads it,
// turning every field into the matching member of an SRawModuleSliderDesc. Rows hold raw C strings
// and ints so the whole table can be a constant aggregate. Translation and QString conversion
// happen later, per row, while the container is built.
struct SSliderRow
{
    // Control identifier copied into iItem. It is not the row index: the table lists items 33 and
    // 34 before 31 and 32, and the numbers are not contiguous. Code that needs a particular
    // control must match on iItem rather than on its position in the container. Across the slider,
    // spin box and check box tables no item number repeats.
    int item;
    // Which float of SRawModuleData this slider drives. DefaultSet writes the normalised default
    // into exactly this slot, so each value should appear in only one row.
    V::EValueFloat value;
    // Source text of the caption, looked up under the "CRawModuleSliderDescContainer" context.
    // Several rows share a caption, for example the colour-pair titles recur under the white and
    // black groups, so the title alone does not identify a slider.
    const char* title;
    // Source text for the label at the minimum end of the slider, translated with the same context
    // as the title.
    const char* left;
    // Label at the maximum end. A few source texts carry a trailing space. The catalogue key is
    // the exact string, so a translation must be registered under the spaced form to be found.
    const char* right;
    // Unit suffix shown with the value. It is not translated and is decoded as UTF-8 because some
    // units are non-ASCII symbols. An empty string, as used by the denoise quality and EV rows,
    // means no unit is shown.
    const char* unit;
    // Integer slider range and its default position. The neutral value becomes iDefault and should
    // lie within min..max, otherwise Fraction clamps it. For example, temperature 1000..14500 with
    // neutral 5700 gives a default fraction of 4700/13500, about 0.348. A minImageSize of zero or
    // below means the slider is offered for any image; positive values are compared by
    // RawModuleDescOffered.
    int min, max, neutral, minImageSize;
    // Qt gradient stop list in plain ASCII, with stop positions running from 0 to 1. It is stored
    // verbatim in strGradient, and this file does nothing with it beyond converting it to QString.
    const char* gradient;
    // Tool-tip source text. It reads as a descriptive key rather than user-facing prose. Because
    // translate falls back to the source text, the key itself is what appears when no translation
    // is installed.
    const char* toolTip;
};

// The sliders in the order of the adjustment groups; titles, end labels and tool-tip keys
// are translated where the container is built (marked here for the catalogue tools).
// clang-format off
const SSliderRow kSliders[] = {
    {0, V::eWHITEBALANCE_TEMPERATURE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), "K", 1000, 14500, 5700, -1, "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, V::eDENOISE_QUALITY, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), "", 1, 10, 3, 10, "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, V::eDENOISE_NOISE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "‰", 0, 1000, 0, 10, "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, V::eDENOISE_COLOR, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 50, "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, V::eDENOISE_COLORCLOUDS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 250, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, V::eDENOISE_BANDING, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 500, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, V::eDENOISE_SMOOTH, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), "‰", 0, 1000, 0, 50, "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, V::eDENOISE_HOTPIXEL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), "‰", 0, 1000, 0, -1, "stop:0 #efefef, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, V::eDENOISE_SHARPEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "‰", 0, 1000, 0, 10, "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, V::eCOLORBALANCE_CR, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), "%", -100, 100, 0, -1, "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, V::eCOLORBALANCE_MG, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), "%", -100, 100, 0, -1, "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, V::eCOLORBALANCE_YB, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), "%", -100, 100, 0, -1, "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, V::eCOLORBALANCE_WHITE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #9f9f9f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, V::eCOLORBALANCE_WHITE_CR, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #7fdfdf, stop:1 #df7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, V::eCOLORBALANCE_WHITE_MG, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #df7fdf, stop:1 #7fdf7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, V::eCOLORBALANCE_WHITE_YB, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #dfdf7f, stop:1 #7f7fdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, V::eCOLORBALANCE_BLACK, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #000000, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, V::eCOLORBALANCE_BLACK_CR, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #1f5f5f, stop:1 #5f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, V::eCOLORBALANCE_BLACK_MG, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #5f1f5f, stop:1 #1f5f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, V::eCOLORBALANCE_BLACK_YB, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", -100, 100, 0, -1, "stop:0 #5f5f1f, stop:1 #1f1f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, V::eEXPOSE_EV, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"), "", -10, 10, 0, -1, "stop:0 #0f0f0f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV")},
    {25, V::eEXPOSE_EV_FINE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"), "%", -100, 100, 0, -1, "stop:0 #5f5f5f, stop:1 #9f9f9f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, V::eEXPOSE_BRILLIANCE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, V::eEXPOSE_GAMMA, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, V::eEXPOSE_DYN_BRIGHTNESS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #2f2f2f, stop:1 #cfcfcf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, V::eEXPOSE_CONTRAST, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, V::eEXPOSE_SHADOWS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", -100, 100, 0, -1, "stop:0 #000000, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {33, V::eEXPOSE_BALANCE_SHADOWS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", 0, 100, 0, -1, "stop:0 #3f3f3f, stop:1 #000000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {34, V::eEXPOSE_BALANCE_LIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", 0, 100, 0, -1, "stop:0 #c0c0c0, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, V::eEXPOSE_LIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", -100, 100, 0, -1, "stop:0 #404040, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {32, V::eEXPOSE_SOFTCONTRAST, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weicher Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, 500, "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {35, V::eEXPOSE_BLACKPOINT, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), "%", 0, 50, 0, -1, "stop:0 #000000, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {36, V::eEXPOSE_WHITEPOINT, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), "%", 50, 100, 100, -1, "stop:0 #808080, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {37, V::eDETAIL_CLARITY, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), "%", -100, 300, 0, 500, "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {38, V::eDETAIL_CLARITY_SHADOWS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 500, "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {39, V::eDETAIL_CLARITY_MIDTONES, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 500, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {40, V::eDETAIL_CLARITY_LIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 500, "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {41, V::eDETAIL_MICRODETAIL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", -100, 300, 0, 50, "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {42, V::eDETAIL_MICRODETAIL_SHADOWS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 50, "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {43, V::eDETAIL_MICRODETAIL_MIDTONES, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 50, "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {44, V::eDETAIL_MICRODETAIL_LIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 200, 100, 50, "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {45, V::eDETAIL_SOFTDETAIL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiche Details"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "details"), "%", -100, 100, 0, 500, "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Weiche Details")},
    {46, V::eCOLOR_CA_GREEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", -1000, 1000, 0, -1, "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {47, V::eCOLOR_CA_BLUE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", -1000, 1000, 0, -1, "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {48, V::eCOLOR_CA_RED, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", -1000, 1000, 0, -1, "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {49, V::eCOLOR_ABERRATION, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, 30, "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {50, V::eCOLOR_DYNAMIC, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {51, V::eCOLOR_INTENSITY, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", -100, 300, 100, -1, "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {52, V::eCOLOR_SHADOWS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", -100, 100, 0, -1, "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {53, V::eCOLOR_LIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", -100, 100, 0, -1, "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {54, V::eCOLOR_PASTELL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Pastell"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Pastell")},
    {55, V::eCOLOR_BLEACHBYPASS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Bleichen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Bleichen")},
    {56, V::eCOLOR_GAMMA_RED, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ef3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot")},
    {57, V::eCOLOR_GAMMA_GREEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #3fef3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün")},
    {58, V::eCOLOR_GAMMA_BLUE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #3f3fef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau")},
    {59, V::eCOLOR_HUE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"), "°", -180, 180, 0, -1, "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel")},
    {60, V::ePALETTE_RED, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {61, V::ePALETTE_ORANGE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff7f00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {62, V::ePALETTE_YELLOW, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {63, V::ePALETTE_GREEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {64, V::ePALETTE_CYAN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #007fff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {65, V::ePALETTE_BLUE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {66, V::ePALETTE_PURPLE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #7f00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {67, V::ePALETTE_MAGENTA, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {69, V::eDISTORTION_VIGNETTE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "‰", -1000, 1000, 0, -1, "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {70, V::eDISTORTION_LENS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {71, V::eDISTORTION_ROTATE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "'", -1200, 1200, 0, -1, "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {73, V::eDISTORTION_VERTICAL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {74, V::eDISTORTION_HORIZONTAL, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {75, V::eDISTORTION_ZOOM, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), "‰", 500, 1500, 1000, -1, "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {76, V::eDISTORTION_TRAPEZV, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {77, V::eDISTORTION_TRAPEZH, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {78, V::eDISTORTION_STRETCHH, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", -1000, 1000, 0, -1, "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {79, V::eDISTORTION_STRETCHV, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", -1000, 1000, 0, -1, "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {80, V::eDISTORTION_ASPECT, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), "‰", -1000, 1000, 0, -1, "stop:0 #7f7f7f, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {81, V::eDISTORTION_SCROLLH, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {82, V::eDISTORTION_SCROLLV, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {84, V::eFX_FOG, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, 250, "stop:0 #8f8f8f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {85, V::eFX_HIGHLIGHTS, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 20, "stop:0 #dfdfdf, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {86, V::eFX_VEILINGGLARE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Streulicht reduzieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, 500, "stop:0 #afafaf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Streulicht reduzieren")},
    {87, V::eFX_POLFILTER, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Polfilter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, 500, "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Polfilter")},
    {88, V::eFX_GAUSS_BLUR, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 50, "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur")},
    {89, V::eFX_AURA, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 50, "stop:0 #7f7f7f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura")},
    {90, V::eFX_SEPIA, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #af976f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {91, V::eFX_GRAIN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", 0, 100, 0, 20, "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {92, V::eFX_FRACTALGRAIN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Alterung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "alt"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Alterung")},
    {93, V::eFX_ND_TOP, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {94, V::eFX_ND_BOTTOM, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {95, V::eFX_ND_LEFT, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {96, V::eFX_ND_RIGHT, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
    {98, V::eCOLORFILTER_RED, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Rot")},
    {99, V::eCOLORFILTER_ORANGE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff9f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Orange")},
    {100, V::eCOLORFILTER_YELLOW, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffff2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb")},
    {101, V::eCOLORFILTER_YELLOGREEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Gelb-Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #9fff2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Gelb-Grün")},
    {102, V::eCOLORFILTER_GREEN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2fff2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Grün")},
    {103, V::eCOLORFILTER_CYAN, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2fffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Cyan")},
    {104, V::eCOLORFILTER_BLUE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2f2fff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Blau")},
    {105, V::eCOLORFILTER_PURPLE, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbfilter Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff2fff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbfilter Violett")},
};
// clang-format on

QString translated(const char* context, const char* text)
{
    // Thin wrapper over QCoreApplication::translate with no disambiguation and no plural count.
    // The context passed here must equal the one given to QT_TRANSLATE_NOOP for the same text,
    // otherwise the lookup misses and the untranslated source string is returned. It runs inside
    // the container constructors, so translators installed afterwards do not change descriptors
    // that already exist.
    return QCoreApplication::translate(context, text);
}

} // namespace

// Maps an integer control value linearly onto 0..1 between iMin and iMax. DefaultSet relies on
// this, so SRawModuleData receives normalised fractions rather than slider units. For example,
// zoom 1000 in 500..1500 gives 500/1000 = 0.5, colour balance 0 in -100..100 gives 0.5, and
// clarity 0 in -100..300 gives 100/400 = 0.25.
float SRawModuleValueFloatDesc::Fraction(int value) const
{
    // A zero-width or inverted range would divide by zero or reverse the direction, so it yields 0
    // instead. No shown table has such a range, but a new row with min equal to max would land
    // here and always report 0.
    if (iMax - iMin <= 0) return 0.0f;
    // The offset and width are computed in int and only then converted to float. Out-of-range
    // input is clamped: 1200 on a 0..1000 slider gives 1.0, and -5 gives 0.0. The whitepoint
    // default of 100 in 50..100 maps exactly to 1.0.
    return std::clamp(float(value - iMin) / float(iMax - iMin), 0.0f, 1.0f);
}

// Decides whether a descriptor's control is offered for an image of the given pixel size. The
// threshold is compared with the shorter image side, so a 4000 by 300 image fails a threshold of
// 500 even though its long side is far larger.
bool RawModuleDescOffered(const SRawModuleValueDescBase& desc, int imageWidth, int imageHeight)
{
    // A threshold of zero or below, such as the -1 used by most sliders and by every spin box and
    // check box, disables the size test. The control is then offered even when the image size is
    // unknown.
    if (desc.iMinImageSize <= 0) return true;
    // A size-limited control is withheld when either dimension is zero or negative, which also
    // covers an image whose size has not been determined yet.
    if (imageWidth <= 0 || imageHeight <= 0) return false;
    // Equality passes, so a 500 by 500 image is offered a control whose threshold is 500, while
    // 499 by 800 is not.
    return std::min(imageWidth, imageHeight) >= desc.iMinImageSize;
}

// Builds one SRawModuleSliderDesc per kSliders row, in table order, and registers each with Add.
// The container's index order therefore follows the table, not the item numbers.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    // Must stay identical to the context string used in every QT_TRANSLATE_NOOP of kSliders, or no
    // slider text would find its translation.
    const char* context = "CRawModuleSliderDescContainer";
    // Visits every row of the static array once. Adding a row to kSliders is all that is needed
    // for a new slider to be registered here and included in DefaultSet.
    for (const SSliderRow& row : kSliders)
    {
        // A fresh descriptor per row, so any member not assigned below keeps its
        // default-constructed value for every slider.
        SRawModuleSliderDesc desc;
        // Carries the table's item number unchanged; see the note on SSliderRow about ordering.
        desc.iItem = row.item;
        // Positive values limit the slider to images whose shorter side is at least this many
        // pixels; -1 leaves it always offered.
        desc.iMinImageSize = row.minImageSize;
        desc.eValue = row.value;
        desc.iMin = row.min;
        desc.iMax = row.max;
        // The table's neutral position becomes the default; it stays in slider units here and is
        // converted to a fraction only in DefaultSet.
        desc.iDefault = row.neutral;
        // fromLatin1 is enough because every gradient in the table is ASCII. Unlike the unit, a
        // non-Latin-1 character here would be decoded incorrectly.
        desc.strGradient = QString::fromLatin1(row.gradient);
        // Title, end labels and tool tip are all resolved now, under one context, so the
        // descriptor holds final display strings.
        desc.strTitle = translated(context, row.title);
        desc.strLeft = translated(context, row.left);
        desc.strRight = translated(context, row.right);
        // The unit goes through fromUtf8 because symbols such as per-mille and degree take several
        // bytes in UTF-8. Reading those bytes as Latin-1 would produce garbled characters. Units
        // are deliberately kept out of translation.
        desc.strUnit = QString::fromUtf8(row.unit);
        // The tool tip uses the same context as title and end labels; its source text doubles as
        // the fallback shown when no translation exists.
        desc.strToolTip = translated(context, row.toolTip);
        // Registration order defines the index that Count and Get later expose, which DefaultSet
        // walks from 0 upwards.
        Add(desc);
    }
}

// Builds the three white-balance channel spin boxes. All share the range 0..255 with default 255,
// so each default fraction is 255/255 = 1.0. They also share one tool-tip text; only item number,
// target value and border colour differ between rows.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    // Local row table scoped to this constructor; it exists only to feed the loop below.
    const struct
    {
        // Items 1 to 3, which no slider or check box uses.
        int item;
        // Float slot of SRawModuleData that this channel's spin box controls and that DefaultSet
        // initialises.
        V::EValueFloat value;
        // Hex colour string inserted into the style sheet as the border colour.
        const char* border;
    } rows[] = {{1, V::eWHITEBALANCE_RED, "#bf2f2f"},
                {2, V::eWHITEBALANCE_GREEN, "#1f6f1f"},
                {3, V::eWHITEBALANCE_BLUE, "#3f3fdf"}};
    // Rows are registered in array order: red, then green, then blue.
    for (const auto& row : rows)
    {
        SRawModuleSpinBoxDesc desc;
        desc.iItem = row.item;
        // -1 keeps every spin box offered for any image size, unknown sizes included, because
        // RawModuleDescOffered skips the test for thresholds at or below zero.
        desc.iMinImageSize = -1;
        desc.eValue = row.value;
        // A fixed 0..255 range for every channel. With iDefault at the maximum, DefaultSet stores
        // 1.0 for each of the three values.
        desc.iMin = 0;
        desc.iMax = 255;
        desc.iDefault = 255;
        // The row colour fills %1 of a Qt style-sheet rule that draws a solid 2-pixel border
        // around the spin box. QLatin1String is enough because the colours are ASCII.
        desc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                 .arg(QLatin1String(row.border));
        // QT_TRANSLATE_NOOP only marks the text for the catalogue tools and passes it through
        // unchanged. The same string is then looked up under the same context at run time, so both
        // context arguments must match.
        desc.strToolTip = translated("CRawModuleSpinBoxDescContainer",
                                     QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer",
                                                       "tooltip Raw Adjust Window Weißabgleich Farbe"));
        // Each channel is registered as its own descriptor even though all three share the tool
        // tip.
        Add(desc);
    }
}

// Builds the two boolean controls. Each maps an EValueBool flag, its initial state, a caption and
// a tool tip onto an SRawModuleCheckBoxDesc.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    // Context shared by the QT_TRANSLATE_NOOP marks below and the translated calls in the loop;
    // changing one without the other breaks the lookup.
    const char* context = "CRawModuleCheckBoxDescContainer";
    const struct
    {
        // Items 83 and 97, distinct from all slider and spin box items.
        int item;
        // Boolean slot of SRawModuleData. This is a different enumeration from the float values
        // used by sliders and spin boxes, and DefaultSet writes it through SetFlag rather than
        // SetValue.
        V::EValueBool value;
        // Initial check state. DefaultSet copies it into the flag, so autofit starts on and
        // panorama mode starts off.
        bool on;
        // Caption source text, translated in the loop.
        const char* text;
        // Tool-tip source text, also used as the visible fallback when no translation exists.
        const char* toolTip;
    } rows[] = {{83, V::eDISTORTION_AUTOFIT, true,
                 QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
                 QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
                {97, V::ePANORAMA_MODE, false,
                 QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
                 QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")}};
    // Rows are added in table order, autofit first, which fixes their indices in the container.
    for (const auto& row : rows)
    {
        SRawModuleCheckBoxDesc desc;
        desc.iItem = row.item;
        // Check boxes are never limited by image size.
        desc.iMinImageSize = -1;
        desc.eValue = row.value;
        // bDefault is the only value DefaultSet reads from a check box descriptor.
        desc.bDefault = row.on;
        // Caption and tool tip are resolved now, under this constructor's own context rather than
        // the slider context.
        desc.strText = translated(context, row.text);
        desc.strToolTip = translated(context, row.toolTip);
        Add(desc);
    }
}

// The three descriptor containers are created in the member-initialiser list with this object as
// parent, in the order sliders, spin boxes, check boxes. They therefore exist before the body runs
// and for the object's whole lifetime. DefaultSet dereferences them without any null check.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent)
    : QObject(parent), m_pSliders(new CRawModuleSliderDescContainer(this)),
      m_pSpinBoxes(new CRawModuleSpinBoxDescContainer(this)), m_pCheckBoxes(new CRawModuleCheckBoxDescContainer(this))
{
}

// Deletes the containers in reverse order of construction. Deleting a QObject detaches it from its
// parent, so the QObject base destructor, which runs after this body, finds no children left to
// delete a second time.
CRawModuleValueContainer::~CRawModuleValueContainer()
{
    delete m_pCheckBoxes;
    delete m_pSpinBoxes;
    delete m_pSliders;
}

// Produces the SRawModuleData in which every described control sits at its default: float values
// receive Fraction(iDefault), and flags receive bDefault. Values named by no descriptor keep
// whatever a default-constructed SRawModuleData holds. The method is const and builds a new set
// each call, so repeated calls give the same data while the descriptors stay unchanged.
SRawModuleData CRawModuleValueContainer::DefaultSet() const
{
    // Starts from a default-constructed set; only the slots named by descriptors are overwritten
    // below.
    SRawModuleData set;
    // Walks the sliders by index with Count and Get, in the order the constructor registered them.
    for (int i = 0; i < m_pSliders->Count(); ++i)
    {
        const SRawModuleSliderDesc& desc = m_pSliders->Get(i);
        // Stores the normalised fraction, not the integer. For example, temperature 5700 becomes
        // about 0.348, denoise quality 3 in 1..10 becomes 2/9 (about 0.222), and luminosity 100 in
        // -100..300 becomes 200/400 = 0.5.
        set.SetValue(desc.eValue, desc.Fraction(desc.iDefault));
    }
    // Spin boxes follow the sliders; their values are distinct float slots, so the order does not
    // affect the result for the shown tables.
    for (int i = 0; i < m_pSpinBoxes->Count(); ++i)
    {
        const SRawModuleSpinBoxDesc& desc = m_pSpinBoxes->Get(i);
        // Spin-box defaults go through the same Fraction mapping, so each white-balance channel
        // ends at 1.0.
        set.SetValue(desc.eValue, desc.Fraction(desc.iDefault));
    }
    // Check boxes come last and touch only boolean flags.
    for (int i = 0; i < m_pCheckBoxes->Count(); ++i)
    {
        const SRawModuleCheckBoxDesc& desc = m_pCheckBoxes->Get(i);
        // Flags are stored as given, since no range mapping applies to booleans.
        set.SetFlag(desc.eValue, desc.bDefault);
    }
    // The assembled set is returned by value, so callers receive their own set and nothing here
    // keeps a reference to it.
    return set;
}
