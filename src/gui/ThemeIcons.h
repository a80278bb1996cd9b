#pragma once
// Every icon the program takes from its icon theme "silk", by name, in one list.
//
// Code names a theme icon through GUI::IconName, whose constructor accepts only a name of
// this list and is checked while compiling: a name that is not listed does not build. So
// the list holds every name the program can ask for, and the theme test walks it to prove
// each one has a picture (src/resources/icons: Debian's silk set under the names of
// silk_names.txt, and the pictures drawn for this program in drawn/).

#include <QIcon>
#include <QString>

#include <iterator>
#include <string_view>

namespace GUI
{

inline constexpr std::string_view kThemeIconNames[] = {
    // Widget kit
    "LineeditClear",
    "LineeditSearch",
    "KontextMenuActive",
    "KontextMenuInactive",
    "KontextMenuDuplicate",
    "KontextMenuToDefault",
    "KontextMenuTop",
    "KontextMenuBottom",
    "KontextMenuDelete",
    "KontextMenuDeleteAll",
    "StacklistAllActive",
    "StacklistAllInActive",
    "StacklistUptothis",
    "StacklistOnlythis",
    // Operator lists, stack and parameter pages
    "KontextMenuTMadd",
    "FilterListAllActive",
    "FilterListAllInActive",
    "FilterListEnhanceActive",
    "FilterListEnhanceInActive",
    "FilterListGeometryActive",
    "FilterListGeometryInActive",
    "FilterListLuminanceActive",
    "FilterListLuminanceInActive",
    "FilterListColorActive",
    "FilterListColorInActive",
    "FilterListSmoothActive",
    "FilterListSmoothInActive",
    "FilterListMaskActive",
    "FilterListMaskInActive",
    "FilterListTM_ImportanceAll",
    "FilterListTM_Importance1",
    "FilterListTM_Importance2",
    "FilterList_ImportanceAll",
    "FilterList_Importance1",
    "FilterList_Importance2",
    "FilterList_Importance3",
    "RadiusDisplay",
    "Copy2Original",
    "HDRBrowser",
    "GeometryEdit",
    "GeometryCopy",
    "GeometryPaste",
    "GeometryPreset",
    "GeometryDelete",
    "TextureSelect",
    "Layer_00_normal",
    "Layer_01_lighten",
    "Layer_02_lighten",
    "Layer_03_lighten",
    "Layer_04_lighten",
    "Layer_00_normal+selective",
    "Layer_01_lighten+selective",
    "Layer_02_lighten+selective",
    "Layer_03_lighten+selective",
    "Layer_04_lighten+selective",
    "Layer_xx_impossible",
    "Pipette",
    "PositionPicker",
    "Spline_toClipboard",
    "Spline_fromClipboard",
    "Spline_MirrorHir",
    "Spline_MirrorVer",
    "Spline_save",
    "Spline_load",
    // Preset choosers
    "Gradient01",
    "Gradient02",
    "Gradient03",
    "Gradient04",
    "Gradient05",
    "Gradient06",
    "Gradient07",
    "Gradient08",
    "Gradient09",
    "Gradient10",
    "Gradient11",
    "Gradient12",
    "Gradient13",
    "Gradient14",
    "Gradient15",
    "Gradient16",
    "Gradient17",
    "Gradient18",
    "Gradient19",
    "Gradient20",
    "Gradient21",
    "Gradient22",
    "Gradient23",
    "Gradient24",
    "Gradient25",
    "Gradient26",
    "Gradient27",
    "Gradient28",
    "Gradient29",
    "Gradient30",
    "Gradient31",
    "Gradient32",
    "Gradient33",
    "Gradient34",
    "Gradient35",
    "Gradient36",
    "Gradient37",
    "Gradient38",
    "Gradient39",
    "Gradient40",
    "Gradient41",
    "Gradient42",
    "Gradient43",
    "Gradient44",
    "Gradient45",
    "Gradient46",
    "Gradient47",
    "Gradient48",
    "Gradient49",
    "Gradient50",
    "Gradient51",
    "Gradient52",
    "Gradient53",
    "Gradient54",
    "Gradient55",
    "Gradient56",
    "graindefault_01",
    "graindefault_02",
    "TMStyle01",
    "TMStyle02",
    "TMStyle03",
    "TMStyle04",
    "TMStyle05",
    "CollapsableArrowUp",
    "CollapsableArrowDown",
    "CollapsableArrowUp_Changed",
    "CollapsableArrowDown_Changed",
    "ProgressWait",
    "ProgressContinue",
    "ProgressStop",
    "help",

    // Main window: actions, menus, logo
    "Corvane",
    "CorvaneNews",
    "newProject",
    "openProject",
    "saveProject",
    "saveProjectAs",
    "loadImage",
    "batchbrowser",
    "batch",
    "batchHDR32",
    "BatchMaskDefault",
    "BatchSeriesLoad",
    "BatchSeriesDeactivate",
    "BatchSeriesDelete",
    "History",
    "saveResultImage",
    "ErgebnisbildDrucken",
    "Clipboard",
    "sendResultImageToPellmora",
    "sendResultImageTo_menu",
    "Example1",
    "Example2",
    "Example3",
    "UndoSpeichern",
    "UndoLaden",
    "UndoLaden01",
    "UndoLaden02",
    "UndoLaden03",
    "UndoLaden04",
    "UndoLaden05",
    "UndoLaden06",
    "UndoLaden07",
    "UndoLaden08",
    "UndoLaden09",
    "UndoLaden10",
    "UndoLaden10p",
    "Timeline",
    "TimelineLoad",
    "TimelineEdit",
    "TimelineDelete",
    "SequencePlayer",
    "panorama",
    "CompareWindow",
    "ProgramQuit",
    "postProcessing",
    "rawdevelopment",
    "rawdevelopmentSmall",
    "ResetWindowPositions",
    "properties",
    "GlobalReset",
    "GlobalReset_Interface",
    "GlobalReset_Calc",
    "GlobalReset_GrainEngine",
    "Web",
    "Statistic",
    "Benchmark",
    "UpdateCheck",
    "About",
    "ShortCutWindow",
    "RawFormatWindow",
    "showExifInfo",
    "histogramm",
    "HideInterface",
    "FrameColor",
    "menuProject",
    "StyleMenu",
    "StyleSheet1",
    "StyleSheet2",
    "StyleSheet3",
    "StyleSheet4",
    "StyleSheet5",
    "StyleSheet6",
    "StyleSheet7",
    "StyleSheetFree",
    "FontFamilyMenu",
    "FontFamilyMenu_Reset",
    "FontFamilyMenu_Entry",
    "FontMenu",
    "FontSize1",
    "FontSize2",
    "FontSize3",
    "FontSize4",
    "FontSize5",
    "AddonImport",
    "AddonRemove",
    "AddonInfo",

    // RAW development options
    "Continue",
    "ImageType_01_Landschaft",
    "ImageType_02_Architektur",
    "ImageType_03_Nachtaufnahme",
    "ImageType_04_Portrait",
    "ImageType_05_Gewoelbe",
    "ImageType_06_Innenraum",
    "ImageType_07_Botanik",
    "ImageType_08_Gewaesser",
    "ImageType_09_Makroaufnahme",

    // Options window
    "SetDefault",
    "PfeilRechts",
    "RenameExternalEditor",
    "RenameExternalEditorNo",

    // Image preview toolbar
    "PreviewMode",
    "PreviewMode_off",
    "RealtimeMode",
    "RealtimeMode_off",
    "RealtimeModeRefresh",
    "Zoom1to1",
    "ZoomFit2Screen",
    "Geometrie",
    "ImageCrop",
    "Mirror",
    "Flip",
    "RotateLeft",
    "RotateRight",

    // Presets dock and preset tiles
    "PresetFavourite",
    "PresetFavouriteUnselected",
    "PresetCopy",
    "PresetToDefault",
    "PresetSave",
    "PresetEdit",
    "PresetDelete",
    "ShopPage",
    "PresetCombine",
    "PresetCombineAdd",
    "PresetGallery",
    "AddonItem",
    "AddonItemPart",

    // Denoise panel: preset choice, target levels, colour spaces, display modes
    "NoiseShowAreas",
    "NoisePresetSelect_Green",
    "NoisePresetSelectSharpen",
    "NoiseCustomSelect",
    "DenoiseAutoLevel0",
    "DenoiseAutoLevel1",
    "DenoiseAutoLevel2",
    "DenoiseAutoLevel3",
    "DenoiseAutoLevel4",
    "DeNoiseRGB_Auto",
    "DeNoiseRGB_Eye",
    "DeNoiseRGB_weiss",
    "DeNoiseRGB_rot",
    "DeNoiseRGB_orange",
    "DeNoiseRGB_gelb",
    "DeNoiseRGB_grun",
    "DeNoiseRGB_cyan",
    "DeNoiseRGB_blau",
    "DeNoiseRGB_violett",
    "DeNoiseRGB_01ShowRGB",
    "DeNoiseRGB_02ShowLum",
    "DeNoiseRGB_03ShowCol",
    "DeNoiseRGB_04ShowRed",
    "DeNoiseRGB_05ShowGreen",
    "DeNoiseRGB_06ShowBlue",
    "DeNoiseRGB_07ShowDifference",

    // ISO equivalents of measured noise, one badge per step
    "iso000010",
    "iso000020",
    "iso000025",
    "iso000040",
    "iso000050",
    "iso000080",
    "iso000100",
    "iso000125",
    "iso000160",
    "iso000200",
    "iso000250",
    "iso000320",
    "iso000400",
    "iso000500",
    "iso000640",
    "iso000800",
    "iso001000",
    "iso001250",
    "iso001600",
    "iso002000",
    "iso002500",
    "iso003200",
    "iso004000",
    "iso005000",
    "iso006400",
    "iso008000",
    "iso010000",
    "iso012800",
    "iso016000",
    "iso019200",
    "iso025600",
    "iso032000",
    "iso038400",
    "iso051200",
    "iso064000",
    "iso076800",
    "iso102400",
    "iso128000",
    "iso153600",
    "iso204800",
    "iso256000",
    "iso307200",
    "iso409600",
    "iso512000",
    "iso614400",
    "iso819200",
    "iso1million",
    "iso2million",
    "iso3million",
    "iso4million",
    "iso5million",

    // Film grain section
    "FarbfilterToDefault",
    "GrainRandom",
    "GrainForm1",
    "GrainForm2",
    "GrainForm3",
    "GrainForm4",
    "GrainForm5",
    "GrainForm6",
    "GrainMask1",
    "GrainMask2",
    "GrainMask3",
    "GrainMask4",

    // Expert information area (the grain symbols also mark the grain switches)
    "InfoArea_Farbfilter",
    "InfoArea_Fotofilm",
    "InfoArea_Optimizer",
    "InfoArea_HSLBlend",
    "InfoArea_Farbtonung",
    "InfoArea_Grain",
    "InfoArea_GrainFraktal",
    "InfoArea_Default",
    "InfoArea_Clear",

    // Crop window
    "CropFormatReset",
    "CropMode_Center",
    "CropHelplines_None",
    "CropHelplines_GoldenerSchnitt",
    "CropHelplines_Drittel",
    "CropHelplines_GoldenSpiral",
    "CropHelpLines_Center",
    "CropHelplines_flipX",
    "CropHelplines_flipY",
    "CropTextBackground",
    "CropTextSmall",
    "CropTextMedium",
    "CropTextLarge",
    "CropTextBottom",
    "CropTextTop",

    // Compare dock (drawn)
    "CompareVertikal",
    "CompareVertikalFlipped",
    "CompareHorizontal",
    "CompareHorizontalFlipped",
    "CompareDiagonal1",
    "CompareDiagonal1Flipped",
    "CompareDiagonal2",
    "CompareDiagonal2Flipped",
    "CompareBufferFlip",
    "CompareLuminanceSelectOnOff",
    "CompareLuminanceSelect1",
    "CompareLuminanceSelect2",
    "CompareLuminanceSelect3",
};

inline constexpr int kThemeIconCount = int(std::size(kThemeIconNames));

consteval bool ThemeIconNamesAreUnique()
{
    for (int i = 0; i < kThemeIconCount; ++i)
        for (int j = i + 1; j < kThemeIconCount; ++j)
            if (kThemeIconNames[i] == kThemeIconNames[j]) return false;
    return true;
}
static_assert(ThemeIconNamesAreUnique(), "a name stands twice in GUI::kThemeIconNames");

// One name of the list, or no icon at all (default constructed).
class IconName
{
public:
    constexpr IconName() = default;
    // A name that is not in kThemeIconNames stops the build here.
    consteval IconName(const char* name) : m_iIndex(indexOf(name)) {}

    static constexpr IconName fromIndex(int index)
    {
        IconName icon;
        icon.m_iIndex = index >= 0 && index < kThemeIconCount ? index : -1;
        return icon;
    }

    constexpr bool isNull() const { return m_iIndex < 0; }
    constexpr int index() const { return m_iIndex; }
    constexpr std::string_view view() const
    {
        return isNull() ? std::string_view() : kThemeIconNames[m_iIndex];
    }
    QString name() const { return QString::fromLatin1(view().data(), qsizetype(view().size())); }

    friend constexpr bool operator==(IconName, IconName) = default;

private:
    static consteval int indexOf(std::string_view name)
    {
        for (int i = 0; i < kThemeIconCount; ++i)
            if (kThemeIconNames[i] == name) return i;
        throw "the icon name is not in GUI::kThemeIconNames";
    }

    int m_iIndex = -1;
};

// The icon of that name in the current icon theme; a null icon for IconName().
QIcon ThemeIcon(IconName icon);

// Registers the compiled-in theme "silk" (once) and makes it the current icon theme.
void UseIconTheme();

} // namespace GUI
