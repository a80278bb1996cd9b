#pragma once
// What a caller settles for one kernel run besides the controls of its block. Whatever it
// leaves unset, the kernel runner takes from the program's settings when the run starts.

#include "engine/MP_Settings.h"

#include <optional>

struct SKernelRunOptions
{
    // The run's panorama switch: the picture's left and right edges meet, as in a 360
    // degree panorama. Unset: the user's setting.
    std::optional<bool> panorama;

    // The switch as the run's block carries it (0 off, 1 on).
    int panoramaMode() const
    {
        if (panorama.has_value()) return *panorama ? 1 : 0;
        return MP_UI_GetPanoramaMode();
    }
};
