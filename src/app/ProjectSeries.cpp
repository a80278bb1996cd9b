/*
 * Thin wrappers through which the project loader creates a fresh exposure series, checks that it
 * holds an exposure, and recomputes it after loading.
 */
#include "app/ProjectSeries.h"

#include "model/ExposureSeries.h"

namespace ProjectSeries
{
CExposureSeries* createForLoading()
{
    return new CExposureSeries; // becomes g_pExposureSeries
}

bool holdsImages(const CExposureSeries* series)
{
    return series != nullptr && series->GetExposureCount() > 0;
}

void calculateLoaded(CExposureSeries* series)
{
    series->CalcStateChanged(true);
    series->CalculateHDR(false);
}
} // namespace ProjectSeries
