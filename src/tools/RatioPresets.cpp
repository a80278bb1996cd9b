// The 72 aspect presets of the crop window, in preset order.
#include "tools/RatioPresets.h"

#include <QtGlobal>

namespace RatioPresets
{
namespace
{
// clang-format off
const SAspectPreset kPresets[CAspectRatio::eCOUNT] = {
    {"ItemDesc_Aspect_Free", -1.0f, -1.0f, false},
    {"ItemDesc_Aspect_Free_AB_Fixed", 0.0f, 0.0f, false},
    {"ItemDesc_Aspect_Free_AB", 1.0f, 1.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(10 x 7)", 10.0f, 7.0f, true},
    {"ItemDesc_Aspect_Foto___SPACE___(7 x 10)", 7.0f, 10.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(13 x 9)", 13.0f, 9.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(9 x 13)", 9.0f, 13.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(13 x 10)", 13.0f, 10.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(10 x 13)", 10.0f, 13.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(15 x 10)", 15.0f, 10.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(10 x 15)", 10.0f, 15.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(18 x 13)", 18.0f, 13.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(13 x 18)", 13.0f, 18.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(19 x 13)", 19.0f, 13.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(13 x 19)", 13.0f, 19.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(24 x 18)", 24.0f, 18.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(18 x 24)", 18.0f, 24.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(30 x 20)", 30.0f, 20.0f, false},
    {"ItemDesc_Aspect_Foto___SPACE___(20 x 30)", 20.0f, 30.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Kleinst", 4.0f, 3.0f, true},
    {"ItemDesc_Aspect_Mittelformat_Kleinst___SPACE___(hoch)", 3.0f, 4.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Klassisch", 6.0f, 6.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig", 7.0f, 6.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig___SPACE___(hoch)", 6.0f, 7.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Gross", 9.0f, 6.0f, false},
    {"ItemDesc_Aspect_Mittelformat_Gross___SPACE___(hoch)", 6.0f, 9.0f, false},
    {"ItemDesc_Aspect_Pocket_Film", 17.0f, 13.0f, true},
    {"ItemDesc_Aspect_Pocket_Film___SPACE___(hoch)", 13.0f, 17.0f, false},
    {"ItemDesc_Aspect_Instamatic_Filme", 28.0f, 28.0f, false},
    {"ItemDesc_Aspect_Kleinbild_Halbformate", 24.0f, 24.0f, false},
    {"ItemDesc_Aspect_Minox_Filme", 11.0f, 8.0f, false},
    {"ItemDesc_Aspect_Minox_Filme___SPACE___(hoch)", 8.0f, 11.0f, false},
    {"ItemDesc_Aspect_Portraet___SPACE___2:1", 2.0f, 1.0f, true},
    {"ItemDesc_Aspect_Portraet___SPACE___1:2", 1.0f, 2.0f, false},
    {"ItemDesc_Aspect_Portraet___SPACE___3:2", 3.0f, 2.0f, false},
    {"ItemDesc_Aspect_Portraet___SPACE___2:3", 2.0f, 3.0f, false},
    {"ItemDesc_Aspect_Portraet___SPACE___4:3", 4.0f, 3.0f, false},
    {"ItemDesc_Aspect_Portraet___SPACE___3:4", 3.0f, 4.0f, false},
    {"ItemDesc_Aspect_Din_A4", 29.7f, 21.0f, true},
    {"ItemDesc_Aspect_Din_A4___SPACE___(hoch)", 21.0f, 29.7f, false},
    {"ItemDesc_Aspect_Din_B4", 35.3f, 25.0f, false},
    {"ItemDesc_Aspect_Din_B4___SPACE___(hoch)", 25.0f, 35.3f, false},
    {"ItemDesc_Aspect_Din_C4", 32.4f, 22.9f, false},
    {"ItemDesc_Aspect_Din_C4___SPACE___(hoch)", 22.9f, 32.4f, false},
    {"ItemDesc_Aspect_Din_D4", 27.2f, 19.2f, false},
    {"ItemDesc_Aspect_Din_D4___SPACE___(hoch)", 19.2f, 27.2f, false},
    {"ItemDesc_Aspect_Goldener_Schnitt", 16.18f, 10.0f, true},
    {"ItemDesc_Aspect_Goldener_Schnitt___SPACE___(hoch)", 10.0f, 16.18f, false},
    {"ItemDesc_Aspect_Postkarte", 14.8f, 10.0f, true},
    {"ItemDesc_Aspect_Postkarte___SPACE___(hoch)", 10.0f, 14.8f, false},
    {"ItemDesc_Aspect_Postkarte_Gross", 23.5f, 12.5f, false},
    {"ItemDesc_Aspect_Postkarte_Gross___SPACE___(hoch)", 12.5f, 23.5f, false},
    {"ItemDesc_Aspect_Postkarte_US", 15.24f, 10.16f, false},
    {"ItemDesc_Aspect_Postkarte_US___SPACE___(hoch)", 10.16f, 15.24f, false},
    {"ItemDesc_Aspect_Postkarte_US_Gross", 17.78f, 12.7f, false},
    {"ItemDesc_Aspect_Postkarte_US_Gross___SPACE___(hoch)", 12.7f, 17.78f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___3:2", 3.0f, 2.0f, true},
    {"ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)", 2.0f, 3.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___4:3", 4.0f, 3.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___3:4___SPACE___(hoch)", 3.0f, 4.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___5:3", 5.0f, 3.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___3:5___SPACE___(hoch)", 3.0f, 5.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___5:4", 5.0f, 4.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___4:5___SPACE___(hoch)", 4.0f, 5.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___16:9", 16.0f, 9.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___9:16___SPACE___(hoch)", 9.0f, 16.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___16:10", 16.0f, 10.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___10:16___SPACE___(hoch)", 10.0f, 16.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___17:10", 17.0f, 10.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___10:17___SPACE___(hoch)", 10.0f, 17.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___25:16", 25.0f, 16.0f, false},
    {"ItemDesc_Aspect_Monitor___SPACE___16:25___SPACE___(hoch)", 16.0f, 25.0f, false},
};

// The parts of the labels the translation catalogues carry, in context CCropTopControls.
[[maybe_unused]] const char* const kLabelParts[] = {
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst"),
    QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross"),
    QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor"),
};
// clang-format on
} // namespace

// Looks up a crop aspect preset by its CAspectRatio value, which is also its index in kPresets;
// the table follows the order of those values, and separatorBefore marks the first entry of each
// family in the combo box. A label such as "ItemDesc_Aspect_Din_A4___SPACE___(hoch)" is made of
// the parts listed in kLabelParts, joined by LABEL_SEPARATOR, so each part has its own entry in
// the CCropTopControls catalogue; that entry's 21 : 29.7 gives an aspect of about 0.707.
const SAspectPreset* Preset(int e)
{
    // Only 0 up to CAspectRatio::eCOUNT - 1 give an entry; -1 or eCOUNT give null, which callers
    // must check before reading label, a or b.
    return e >= 0 && e < CAspectRatio::eCOUNT ? &kPresets[e] : nullptr;
}
} // namespace RatioPresets
