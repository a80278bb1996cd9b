#pragma once
// Pure helpers of the dock's film grain section.

#include <QString>

// The next random value of a grain generator: a fixed function of the previous one,
// drawn from a generator of its own seeded with it (the engine seed stays as it is).
float NextGrainSeed(float seed);

// The striped groove of the grain ISO sliders: 20 grey bands as gradient stops.
QString GrainIsoGrooveStops();

// Relative defaults of the analog and fractal grain ISO sliders for a source noise.
float AnalogGrainIsoDefault(float sourceNoise);
float FractalGrainIsoDefault(float sourceNoise);
