#pragma once
// The operator a catalogue entry makes at its defaults; shared by the catalogue tests and the
// benchmark of the shipped add-on packages (no test framework needed).

#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/OperatorCatalogue.h"

#include <algorithm>

// The operator at the catalogue's defaults: sliders at their default positions, curves
// as the catalogue's preset of their family gives them (flat at 1 without one), positions, lines and colours
// as the catalogue gives them (colours in columns 2 to 4), the layer row without blend mode at 100 %, no
// geometry.
inline SOperator catalogueDefaults(const SCatalogueEntry& entry)
{
    SOperator op = entry.record;
    op.bActive = true;
    for (const SCatalogueControl& c : entry.controls)
    {
        SParameter p;
        p.eType = c.eKind;
        if (c.eKind == eSLIDER) p.pfValues[0] = c.fDefault;
        if (c.eKind == eSPLINE)
        {
            const bool preset = c.uCategory < unsigned(SPLINE_CATEGORIES) && c.uPreset >= 1 &&
                                c.uPreset < unsigned(SPLINE_PRESETS);
            for (int k = 0; k < 6; ++k)
            {
                p.pfValues[2 * k] =
                    preset ? g_afSplinePresets[c.uCategory][c.uPreset][2 * k] : float(k) / 5.0f;
                p.pfValues[2 * k + 1] = preset ? g_afSplinePresets[c.uCategory][c.uPreset][2 * k + 1] : 1.0f;
            }
        }
        if (c.eKind == eCOMBO) p.pfValues[1] = 100.0f;
        if (c.eKind == ePOS) std::copy(c.afValues, c.afValues + 2, p.pfValues);
        if (c.eKind == eLINE) std::copy(c.afValues, c.afValues + 4, p.pfValues);
        if (c.eKind == eCOLOR) std::copy(c.afValues, c.afValues + 3, p.pfValues + 2);
        op.parameters.append(p);
    }
    return op;
}
