#pragma once
// The six de-ghosting settings of an exposure series, as the fusion dock and the RAW
// development options both show them, and the one reading and writing of such a set of
// controls that both windows use.

#include <QtGlobal>

class HDRSlider;
class QCheckBox;
class QGroupBox;
namespace GUI
{
class CComboBox;
}

struct SDeGhostSettings
{
    bool enabled = false;   // the group box is checked
    bool local = true;      // local search ("use local MTB")
    int localMethod = 2;    // motif 0..3
    float blend = 0.5f;     // intensity, relative 0..1
    float sharpness = 0.5f; // sharpness, relative 0..1
    bool panorama = false;
    friend bool operator==(const SDeGhostSettings&, const SDeGhostSettings&) = default;
};

// The controls of one window. Sliders are read and written as relative values, so the two
// windows may give them different ranges.
struct SDeGhostControls
{
    QGroupBox* group = nullptr;
    QCheckBox* local = nullptr;
    GUI::CComboBox* localMethod = nullptr;
    HDRSlider* blend = nullptr;
    HDRSlider* sharpness = nullptr;
    QCheckBox* panorama = nullptr;

    SDeGhostSettings read() const;
    // Sets every control; a motif outside 0..3 becomes 2. With quiet the five inner
    // controls emit nothing (the group box's change never emits a click). The motif box
    // is then enabled exactly when the group and the local check box are both checked.
    void write(const SDeGhostSettings& settings, bool quiet) const;
    void updateLocalMethodEnabled() const;
};
