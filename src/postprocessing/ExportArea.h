#pragma once
// Copying a result into the images of an exposure series (the dock's "copy to source").

#include <cstdint>

class CExposureSeries;

// Copies the width x height RGB48 picture into the full-size buffer of every exposure of
// the series that has one of exactly that size and is neither synthetic nor a dark or flat
// frame, and resamples it into the exposure's preview buffer at the series' preview size.
// Then the synthetic exposures are made again from the master and become inactive.
// Returns the number of exposures that took the picture.
int CopyResultToSeries(CExposureSeries& series, const std::uint16_t* image, int width, int height);
