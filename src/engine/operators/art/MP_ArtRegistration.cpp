/*
 * Adds the Mandelbrot pixel driver to the kernel driver table under its name.
 */
#include "engine/MP_Dispatcher.h"
#include "engine/operators/art/MP_Art.h"

void MP_registerArtDrivers(CKernelDriverTable& table)
{
    table.add("MP_calcPixelMandelbrot", &MP_calcPixelMandelbrot);
}
