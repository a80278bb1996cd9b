/*
 * Moves a set of de-ghosting settings into and out of one window's controls, with the sliders read
 * and written as relative values. write ends by enabling the motif box to match the group box and
 * the local check box.
 */
#include "gui/DeGhostSettings.h"

#include "gui/GUI_Inputs.h"
#include "gui/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

SDeGhostSettings SDeGhostControls::read() const
{
    SDeGhostSettings s;
    s.enabled = group->isChecked();
    s.local = local->isChecked();
    s.localMethod = localMethod->currentIndex();
    s.blend = blend->relativeValue();
    s.sharpness = sharpness->relativeValue();
    s.panorama = panorama->isChecked();
    return s;
}

void SDeGhostControls::write(const SDeGhostSettings& s, bool quiet) const
{
    // Each blocker lives until write returns, so the inner controls stay silent through every
    // setter below. Without quiet, no blocker is created.
    std::optional<QSignalBlocker> blockers[5];
    if (quiet)
    {
        blockers[0].emplace(local);
        blockers[1].emplace(localMethod);
        blockers[2].emplace(blend);
        blockers[3].emplace(sharpness);
        blockers[4].emplace(panorama);
    }
    group->setChecked(s.enabled);
    local->setChecked(s.local);
    // A stored motif outside the box's entries falls back to entry 2.
    const int method = s.localMethod >= 0 && s.localMethod < localMethod->count() ? s.localMethod : 2;
    localMethod->setCurrentIndex(method);
    blend->setRelativeValue(std::clamp(s.blend, 0.0f, 1.0f));
    sharpness->setRelativeValue(std::clamp(s.sharpness, 0.0f, 1.0f));
    panorama->setChecked(s.panorama);
    updateLocalMethodEnabled();
}

void SDeGhostControls::updateLocalMethodEnabled() const
{
    // Called last in write, after both check boxes hold their new states.
    localMethod->setEnabled(group->isChecked() && local->isChecked());
}
