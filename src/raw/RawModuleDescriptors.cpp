#include "raw/RawModuleDescriptors.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{
using V = SRawModuleData;

struct SSliderRow
{
    int item;
    V::EValueFloat value;
    const char* title;
    const char* left;
    const char* right;
    const char* unit;
    int min, max, neutral, minImageSize;
    const char* gradient;
    const char* toolTip;
};

// The sliders in the order of the adjustment groups; titles, end labels and tool-tip keys
// are translated where the container is built.
const SSliderRow kSliders[] = {
    {0, V::eWHITEBALANCE_TEMPERATURE, "Temperatur", "kalt", "warm", "K", 1000, 14500, 5700, -1, "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", "Weißabgleich Temperatur"},
    {5, V::eDENOISE_QUALITY, "Qualität", "gering", "hoch ", "", 1, 10, 3, 10, "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", "EntrauschenSchärfen Qualität"},
    {6, V::eDENOISE_NOISE, "Entrauschen", "niedrig", "hoch", "‰", 0, 1000, 0, 10, "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", "EntrauschenSchärfen Entrauschen"},
    {7, V::eDENOISE_COLOR, "Farbrauschen", "schwach", "stark", "%", 0, 100, 0, 50, "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff", "EntrauschenSchärfen Farbe"},
    {8, V::eDENOISE_COLORCLOUDS, "Farbwolken", "schwach", "stark", "%", 0, 100, 0, 250, "stop:0 #3f3f3f, stop:1 #bfbfbf", "EntrauschenSchärfen Farbwolken"},
    {9, V::eDENOISE_BANDING, "Banding", "schwach", "stark", "%", 0, 100, 0, 500, "stop:0 #3f3f3f, stop:1 #bfbfbf", "EntrauschenSchärfen Banding"},
    {10, V::eDENOISE_SMOOTH, "Glätten", "rau", "glatt", "‰", 0, 1000, 0, 50, "stop:0 #7f7f7f, stop:1 #ffffff", "EntrauschenSchärfen Glätten"},
    {11, V::eDENOISE_HOTPIXEL, "Hotpixel", "scharf", "weich", "‰", 0, 1000, 0, -1, "stop:0 #efefef, stop:1 #7f7f7f", "EntrauschenSchärfen Hotpixel"},
    {12, V::eDENOISE_SHARPEN, "Schärfen", "niedrig", "hoch", "‰", 0, 1000, 0, 10, "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f", "EntrauschenSchärfen Schärfen"},
    {13, V::eCOLORBALANCE_CR, "Cyan/Rot", "Cyan", "Rot", "%", -100, 100, 0, -1, "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", "Farbbalance CyanRot"},
    {14, V::eCOLORBALANCE_MG, "Magenta/Grün", "Magenta", "Grün", "%", -100, 100, 0, -1, "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", "Farbbalance MagentaGrün"},
    {15, V::eCOLORBALANCE_YB, "Gelb/Blau", "Gelb", "Blau", "%", -100, 100, 0, -1, "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", "Farbbalance GelbBlau"},
    {16, V::eCOLORBALANCE_WHITE, "Weiß", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #9f9f9f, stop:1 #ffffff", "Farbbalance Weiß"},
    {17, V::eCOLORBALANCE_WHITE_CR, "Cyan/Rot", "-", "+", "%", -100, 100, 0, -1, "stop:0 #7fdfdf, stop:1 #df7f7f", "Farbbalance Weiß CyanRot"},
    {18, V::eCOLORBALANCE_WHITE_MG, "Magenta/Grün", "-", "+", "%", -100, 100, 0, -1, "stop:0 #df7fdf, stop:1 #7fdf7f", "Farbbalance Weiß MagentaGrün"},
    {19, V::eCOLORBALANCE_WHITE_YB, "Gelb/Blau", "-", "+", "%", -100, 100, 0, -1, "stop:0 #dfdf7f, stop:1 #7f7fdf", "Farbbalance Weiß GelbBlau"},
    {20, V::eCOLORBALANCE_BLACK, "Schwarz", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #000000, stop:1 #5f5f5f", "Farbbalance Schwarz"},
    {21, V::eCOLORBALANCE_BLACK_CR, "Cyan/Rot", "-", "+", "%", -100, 100, 0, -1, "stop:0 #1f5f5f, stop:1 #5f1f1f", "Farbbalance Schwarz CyanRot"},
    {22, V::eCOLORBALANCE_BLACK_MG, "Magenta/Grün", "-", "+", "%", -100, 100, 0, -1, "stop:0 #5f1f5f, stop:1 #1f5f1f", "Farbbalance Schwarz MagentaGrün"},
    {23, V::eCOLORBALANCE_BLACK_YB, "Gelb/Blau", "-", "+", "%", -100, 100, 0, -1, "stop:0 #5f5f1f, stop:1 #1f1f5f", "Farbbalance Schwarz GelbBlau"},
    {24, V::eEXPOSE_EV, "EV", "-10 EV", "10 EV", "", -10, 10, 0, -1, "stop:0 #0f0f0f, stop:1 #ffffff", "Belichtung EV"},
    {25, V::eEXPOSE_EV_FINE, "EV Feinheit", "-1 EV", "1 EV", "%", -100, 100, 0, -1, "stop:0 #5f5f5f, stop:1 #9f9f9f", "Belichtung EV Feinheit"},
    {26, V::eEXPOSE_BRILLIANCE, "Brillianz", "normal", "brilliant", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffffff", "Belichtung Brillianz"},
    {27, V::eEXPOSE_GAMMA, "Helligkeit", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #0f0f0f, stop:1 #efefef", "Belichtung Helligkeit"},
    {28, V::eEXPOSE_DYN_BRIGHTNESS, "Dynamische Helligkeit", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #2f2f2f, stop:1 #cfcfcf", "Belichtung Dynamische Helligkeit"},
    {29, V::eEXPOSE_CONTRAST, "Kontrast", "gering", "hoch", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffffff", "Belichtung Kontrast"},
    {30, V::eEXPOSE_SHADOWS, "Schatten", "dunkler", "heller", "%", -100, 100, 0, -1, "stop:0 #000000, stop:1 #bfbfbf", "Belichtung Schatten"},
    {33, V::eEXPOSE_BALANCE_SHADOWS, "Schatten normalisieren", "aus", "max", "%", 0, 100, 0, -1, "stop:0 #3f3f3f, stop:1 #000000", "Belichtung Schatten Normalisieren"},
    {34, V::eEXPOSE_BALANCE_LIGHTS, "Lichter normalisieren", "aus", "max", "%", 0, 100, 0, -1, "stop:0 #c0c0c0, stop:1 #ffffff", "Belichtung Lichter Normalisieren"},
    {31, V::eEXPOSE_LIGHTS, "Lichter", "dunkler", "heller", "%", -100, 100, 0, -1, "stop:0 #404040, stop:1 #ffffff", "Belichtung Lichter"},
    {32, V::eEXPOSE_SOFTCONTRAST, "Weicher Kontrast", "dunkel", "hell", "%", -100, 100, 0, 500, "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", "Belichtung Weicher Kontrast"},
    {35, V::eEXPOSE_BLACKPOINT, "Schwarzpunkt", "schwarz", "grau", "%", 0, 50, 0, -1, "stop:0 #000000, stop:1 #7f7f7f", "Belichtung Schwarzpunkt"},
    {36, V::eEXPOSE_WHITEPOINT, "Weißpunkt", "grau", "weiß", "%", 50, 100, 100, -1, "stop:0 #808080, stop:1 #ffffff", "Belichtung Weißpunkt"},
    {37, V::eDETAIL_CLARITY, "Klarheit", "weich", "klar", "%", -100, 300, 0, 500, "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f", "Detail Klarheit"},
    {38, V::eDETAIL_CLARITY_SHADOWS, "Schatten", "schwach", "stark", "%", 0, 200, 100, 500, "stop:0 #1f1f1f, stop:1 #3f3f3f", "Detail Klarheit Schatten"},
    {39, V::eDETAIL_CLARITY_MIDTONES, "Mitteltöne", "schwach", "stark", "%", 0, 200, 100, 500, "stop:0 #3f3f3f, stop:1 #bfbfbf", "Detail Klarheit Mitteltöne"},
    {40, V::eDETAIL_CLARITY_LIGHTS, "Lichter", "schwach", "stark", "%", 0, 200, 100, 500, "stop:0 #bfbfbf, stop:1 #efefef", "Detail Klarheit Lichter"},
    {41, V::eDETAIL_MICRODETAIL, "Mikrodetails", "gering", "hoch", "%", -100, 300, 0, 50, "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf", "Detail Mikrodetails"},
    {42, V::eDETAIL_MICRODETAIL_SHADOWS, "Schatten", "schwach", "stark", "%", 0, 200, 100, 50, "stop:0 #1f1f1f, stop:1 #3f3f3f", "Detail Mikrodetails Schatten"},
    {43, V::eDETAIL_MICRODETAIL_MIDTONES, "Mitteltöne", "schwach", "stark", "%", 0, 200, 100, 50, "stop:0 #3f3f3f, stop:1 #bfbfbf", "Detail Mikrodetails Mitteltöne"},
    {44, V::eDETAIL_MICRODETAIL_LIGHTS, "Lichter", "schwach", "stark", "%", 0, 200, 100, 50, "stop:0 #bfbfbf, stop:1 #efefef", "Detail Mikrodetails Lichter"},
    {45, V::eDETAIL_SOFTDETAIL, "Weiche Details", "weich", "details", "%", -100, 100, 0, 500, "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f", "Detail Weiche Details"},
    {46, V::eCOLOR_CA_GREEN, "Beugung Grün", "-", "+", "‰", -1000, 1000, 0, -1, "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", "Farbe Beugung Grün"},
    {47, V::eCOLOR_CA_BLUE, "Beugung Blau", "-", "+", "‰", -1000, 1000, 0, -1, "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", "Farbe Beugung Blau"},
    {48, V::eCOLOR_CA_RED, "Beugung Rot", "-", "+", "‰", -1000, 1000, 0, -1, "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", "Farbe Beugung Rot"},
    {49, V::eCOLOR_ABERRATION, "Aberrationsk.", "gering", "hoch", "%", 0, 100, 0, 30, "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff", "Farbe Aberrationskorrektur"},
    {50, V::eCOLOR_DYNAMIC, "Farbdynamik", "niedrig", "hoch", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", "Farbe Farbdynamik"},
    {51, V::eCOLOR_INTENSITY, "Leuchtkraft", "niedrig", "hoch", "%", -100, 300, 100, -1, "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", "Farbe Leuchtkraft"},
    {52, V::eCOLOR_SHADOWS, "Schatten", "farblos", "farbig", "%", -100, 100, 0, -1, "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f", "Farbe Schatten"},
    {53, V::eCOLOR_LIGHTS, "Lichter", "farblos", "farbig", "%", -100, 100, 0, -1, "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f", "Farbe Lichter"},
    {54, V::eCOLOR_PASTELL, "Pastell", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef", "Farbe Pastell"},
    {55, V::eCOLOR_BLEACHBYPASS, "Bleichen", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757", "Farbe Bleichen"},
    {56, V::eCOLOR_GAMMA_RED, "Gamma Rot", "aus", "max", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ef3f3f", "Farbe Gamma Rot"},
    {57, V::eCOLOR_GAMMA_GREEN, "Gamma Grün", "aus", "max", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #3fef3f", "Farbe Gamma Grün"},
    {58, V::eCOLOR_GAMMA_BLUE, "Gamma Blau", "aus", "max", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #3f3fef", "Farbe Gamma Blau"},
    {59, V::eCOLOR_HUE, "Farbwinkel", "-180", "180", "°", -180, 180, 0, -1, "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f", "Farbe Farbwinkel"},
    {60, V::ePALETTE_RED, "Rot", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff0000", "Palette Rot"},
    {61, V::ePALETTE_ORANGE, "Orange", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff7f00", "Palette Orange"},
    {62, V::ePALETTE_YELLOW, "Gelb", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffff00", "Palette Gelb"},
    {63, V::ePALETTE_GREEN, "Grün", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #00ff00", "Palette Grün"},
    {64, V::ePALETTE_CYAN, "Himmelblau", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #007fff", "Palette Himmelblau"},
    {65, V::ePALETTE_BLUE, "Königsblau", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #0000ff", "Palette Königsblau"},
    {66, V::ePALETTE_PURPLE, "Violett", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #7f00ff", "Palette Violett"},
    {67, V::ePALETTE_MAGENTA, "Magenta", "schwach", "stark", "%", -100, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff00ff", "Palette Magenta"},
    {69, V::eDISTORTION_VIGNETTE, "Randlicht", "dunkel", "hell", "‰", -1000, 1000, 0, -1, "stop:0 #0f0f0f, stop:1 #efefef", "Verzeichnung Randlicht"},
    {70, V::eDISTORTION_LENS, "Linsenkorrektur", "Tonne", "Kissen", "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", "Verzeichnung Linsenkorrektur"},
    {71, V::eDISTORTION_ROTATE, "Drehung", "links", "rechts", "'", -1200, 1200, 0, -1, "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", "Verzeichnung Drehung"},
    {73, V::eDISTORTION_VERTICAL, "Vertikal", "vorn", "hinten", "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", "Verzeichnung Vertikal"},
    {74, V::eDISTORTION_HORIZONTAL, "Horizontal", "links", "rechts", "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", "Verzeichnung Horizontal"},
    {75, V::eDISTORTION_ZOOM, "Zoom", "kleiner", "größer", "‰", 500, 1500, 1000, -1, "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", "Verzeichnung Zoom"},
    {76, V::eDISTORTION_TRAPEZV, "Trapez L-R", "links", "rechts", "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", "Verzeichnung Trapez Vertikal"},
    {77, V::eDISTORTION_TRAPEZH, "Trapez O-U", "oben", "unten", "‰", -1000, 1000, 0, -1, "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", "Verzeichnung Trapez Horizontal"},
    {78, V::eDISTORTION_STRETCHH, "Strecken L-R", "links", "rechts", "‰", -1000, 1000, 0, -1, "stop:0 #2f2f2f, stop:1 #dfdfdf", "Verzeichnung Strecken Horizontal"},
    {79, V::eDISTORTION_STRETCHV, "Strecken O-U", "oben", "unten", "‰", -1000, 1000, 0, -1, "stop:0 #2f2f2f, stop:1 #dfdfdf", "Verzeichnung Strecken Vertikal"},
    {80, V::eDISTORTION_ASPECT, "Aspekt", "schmal", "breit", "‰", -1000, 1000, 0, -1, "stop:0 #7f7f7f, stop:1 #7f7f7f", "Verzeichnung Aspekt"},
    {81, V::eDISTORTION_SCROLLH, "Verschiebung L-R", "links", "rechts ", "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", "Verzeichnung Verschiebung L-R"},
    {82, V::eDISTORTION_SCROLLV, "Verschiebung O-U", "oben", "unten", "‰", -1000, 1000, 0, -1, "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", "Verzeichnung Verschiebung O-U"},
    {84, V::eFX_FOG, "Dunst & Nebel", "gering", "hoch", "%", 0, 100, 0, 250, "stop:0 #8f8f8f, stop:1 #5f5f5f", "FX DunstNebel"},
    {85, V::eFX_HIGHLIGHTS, "Spitzlichter retten", "schwach", "stark", "%", 0, 100, 0, 20, "stop:0 #dfdfdf, stop:1 #7f7f7f", "FX Spitzlichter Retten"},
    {86, V::eFX_VEILINGGLARE, "Streulicht reduzieren", "gering", "hoch", "%", 0, 100, 0, 500, "stop:0 #afafaf, stop:1 #3f3f3f", "FX Streulicht reduzieren"},
    {87, V::eFX_POLFILTER, "Polfilter", "gering", "hoch", "%", 0, 100, 0, 500, "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f", "FX Polfilter"},
    {88, V::eFX_GAUSS_BLUR, "Gauss-Blur", "aus", "stark", "%", 0, 100, 0, 50, "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f", "FX Gauss-Blur"},
    {89, V::eFX_AURA, "Aura", "keine", "stark", "%", 0, 100, 0, 50, "stop:0 #7f7f7f, stop:1 #efefef", "FX Aura"},
    {90, V::eFX_SEPIA, "Sepia", "schwach", "stark", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #af976f", "FX Sepia"},
    {91, V::eFX_GRAIN, "Filmkorn", "schwach", "stark", "%", 0, 100, 0, 20, "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f", "FX Filmkorn"},
    {92, V::eFX_FRACTALGRAIN, "Alterung", "normal", "alt", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757", "FX Alterung"},
    {93, V::eFX_ND_TOP, "Verlauf oben", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", "FX Verlauf Oben"},
    {94, V::eFX_ND_BOTTOM, "Verlauf unten", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", "FX Verlauf Unten"},
    {95, V::eFX_ND_LEFT, "Verlauf links", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", "FX Verlauf Links"},
    {96, V::eFX_ND_RIGHT, "Verlauf rechts", "dunkel", "hell", "%", -100, 100, 0, -1, "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", "FX Verlauf Rechts"},
    {98, V::eCOLORFILTER_RED, "Farbfilter Rot", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff2f2f", "Farbfilter Rot"},
    {99, V::eCOLORFILTER_ORANGE, "Farbfilter Orange", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff9f2f", "Farbfilter Orange"},
    {100, V::eCOLORFILTER_YELLOW, "Farbfilter Gelb", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ffff2f", "Farbfilter Gelb"},
    {101, V::eCOLORFILTER_YELLOGREEN, "Farbfilter Gelb-Grün", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #9fff2f", "Farbfilter Gelb-Grün"},
    {102, V::eCOLORFILTER_GREEN, "Farbfilter Grün", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2fff2f", "Farbfilter Grün"},
    {103, V::eCOLORFILTER_CYAN, "Farbfilter Cyan", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2fffff", "Farbfilter Cyan"},
    {104, V::eCOLORFILTER_BLUE, "Farbfilter Blau", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #2f2fff", "Farbfilter Blau"},
    {105, V::eCOLORFILTER_PURPLE, "Farbfilter Violett", "gering", "hoch", "%", 0, 100, 0, -1, "stop:0 #7f7f7f, stop:1 #ff2fff", "Farbfilter Violett"},
};

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString toolTipKey(const char* text)
{
    return QStringLiteral("tooltip Raw Adjust Window ") + QString::fromUtf8(text);
}

} // namespace

float SRawModuleValueFloatDesc::Fraction(int value) const
{
    if (iMax - iMin <= 0) return 0.0f;
    return std::clamp(float(value - iMin) / float(iMax - iMin), 0.0f, 1.0f);
}

bool RawModuleDescOffered(const SRawModuleValueDescBase& desc, int imageWidth, int imageHeight)
{
    if (desc.iMinImageSize <= 0) return true;
    if (imageWidth <= 0 || imageHeight <= 0) return false;
    return std::min(imageWidth, imageHeight) >= desc.iMinImageSize;
}

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    const char* context = "CRawModuleSliderDescContainer";
    for (const SSliderRow& row : kSliders)
    {
        SRawModuleSliderDesc desc;
        desc.iItem = row.item;
        desc.iMinImageSize = row.minImageSize;
        desc.eValue = row.value;
        desc.iMin = row.min;
        desc.iMax = row.max;
        desc.iDefault = row.neutral;
        desc.strGradient = QString::fromLatin1(row.gradient);
        desc.strTitle = translated(context, row.title);
        desc.strLeft = translated(context, row.left);
        desc.strRight = translated(context, row.right);
        desc.strUnit = QString::fromUtf8(row.unit);
        desc.strToolTip = QCoreApplication::translate(context, qPrintable(toolTipKey(row.toolTip)));
        Add(desc);
    }
}

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    const struct
    {
        int item;
        V::EValueFloat value;
        const char* border;
    } rows[] = {{1, V::eWHITEBALANCE_RED, "#bf2f2f"},
                {2, V::eWHITEBALANCE_GREEN, "#1f6f1f"},
                {3, V::eWHITEBALANCE_BLUE, "#3f3fdf"}};
    for (const auto& row : rows)
    {
        SRawModuleSpinBoxDesc desc;
        desc.iItem = row.item;
        desc.iMinImageSize = -1;
        desc.eValue = row.value;
        desc.iMin = 0;
        desc.iMax = 255;
        desc.iDefault = 255;
        desc.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                 .arg(QLatin1String(row.border));
        desc.strToolTip = translated("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe");
        Add(desc);
    }
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* parent) : CRawModuleDescContainer(parent)
{
    const char* context = "CRawModuleCheckBoxDescContainer";
    const struct
    {
        int item;
        V::EValueBool value;
        bool on;
        const char* text;
        const char* toolTip;
    } rows[] = {{83, V::eDISTORTION_AUTOFIT, true, "Automatisch einpassen", "tooltip Raw Adjust Window DistortionAutofit"},
                {97, V::ePANORAMA_MODE, false, "360-Grad Panorama-Modus", "tooltip Raw Adjust Window PanoramaMode"}};
    for (const auto& row : rows)
    {
        SRawModuleCheckBoxDesc desc;
        desc.iItem = row.item;
        desc.iMinImageSize = -1;
        desc.eValue = row.value;
        desc.bDefault = row.on;
        desc.strText = translated(context, row.text);
        desc.strToolTip = translated(context, row.toolTip);
        Add(desc);
    }
}

CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent)
    : QObject(parent), m_pSliders(new CRawModuleSliderDescContainer(this)),
      m_pSpinBoxes(new CRawModuleSpinBoxDescContainer(this)), m_pCheckBoxes(new CRawModuleCheckBoxDescContainer(this))
{
}

CRawModuleValueContainer::~CRawModuleValueContainer()
{
    delete m_pCheckBoxes;
    delete m_pSpinBoxes;
    delete m_pSliders;
}

SRawModuleData CRawModuleValueContainer::DefaultSet() const
{
    SRawModuleData set;
    for (int i = 0; i < m_pSliders->Count(); ++i)
    {
        const SRawModuleSliderDesc& desc = m_pSliders->Get(i);
        set.SetValue(desc.eValue, desc.Fraction(desc.iDefault));
    }
    for (int i = 0; i < m_pSpinBoxes->Count(); ++i)
    {
        const SRawModuleSpinBoxDesc& desc = m_pSpinBoxes->Get(i);
        set.SetValue(desc.eValue, desc.Fraction(desc.iDefault));
    }
    for (int i = 0; i < m_pCheckBoxes->Count(); ++i)
    {
        const SRawModuleCheckBoxDesc& desc = m_pCheckBoxes->Get(i);
        set.SetFlag(desc.eValue, desc.bDefault);
    }
    return set;
}
