#pragma once
// What the project reader does with the exposure series: the one place the main window's
// project code reaches into the series.

class CExposureSeries;

namespace ProjectSeries
{
// A new, empty series that becomes the current one and takes part in the project load.
CExposureSeries* createForLoading();
// True when the loaded series holds at least one image.
bool holdsImages(const CExposureSeries* series);
// Computes the series image of a loaded series afresh.
void calculateLoaded(CExposureSeries* series);
} // namespace ProjectSeries
