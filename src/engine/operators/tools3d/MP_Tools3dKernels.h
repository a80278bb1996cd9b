/*
 * Describes eleven kernels to the registry as compile-time data, with no function defined here.
 * Each kernel has three parts that must agree: a name string in MP_Kernel, a struct of the same
 * identifier in MP_Controls, and a record in MP_tools3dKernels that joins the two. The record
 * takes its controls and its row figure from the struct's one array, so both follow when that
 * array changes. Every record sets runByName to false. A new kernel needs all three parts, and the
 * name and struct must stand above the table that refers to them.
 */
#pragma once
// The kernels of the 3-D tools: the registry knows their geometry rows, but nothing in
// this program runs them by name.

#include "engine/MP_KernelDescriptor.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// The identifier drops the "MP_calcPixel" prefix that the string keeps, and the record carries the
// full string. The leading underscore is there because a C++ identifier cannot start with a digit;
// such names are reserved at global scope, so they have to stay inside a namespace. The constants
// are inline so that the inline table refers to the same arrays in every translation unit that
// includes this header.
inline constexpr char _3dshowz[] = "MP_calcPixel3dshowz";
inline constexpr char _3dsmooth[] = "MP_calcPixel3dsmooth";
inline constexpr char _3dstereo[] = "MP_calcPixel3dstereo";
inline constexpr char _3dfocallength[] = "MP_calcPixel3dfocallength";
inline constexpr char _3ddepthfog[] = "MP_calcPixel3ddepthfog";
inline constexpr char _3dlight[] = "MP_calcPixel3dlight";
inline constexpr char _3dsnowcover[] = "MP_calcPixel3dsnowcover";
inline constexpr char _3dstructure[] = "MP_calcPixel3dstructure";
inline constexpr char _3draytrace[] = "MP_calcPixel3draytrace";
inline constexpr char _3ddof[] = "MP_calcPixel3ddof";
inline constexpr char _3drotation[] = "MP_calcPixel3drotation";
} // namespace MP_Kernel

// Nothing runs them by name: they answer the registry's queries only.

// Their controls: of each kernel only the geometry row is known here.
namespace MP_Controls
{
// Bears the same identifier as the name constant; only the namespaces keep the two apart, so code
// that opens both with using-directives must still qualify it.
struct _3dshowz
{
    // Must precede the array below, whose initializer reads it: static member initializers see
    // only what is declared above them.
    static constexpr SKernelControl geometry = MP_geometry(2);
    // The record sees this array alone, so a control declared in the struct but left out here
    // would reach neither .controls nor .rows.
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dsmooth
{
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dstereo
{
    // The same argument as in _3dsmooth, but a separate constant: changing one leaves the other as
    // it is.
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dfocallength
{
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3ddepthfog
{
    static constexpr SKernelControl geometry = MP_geometry(4);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dlight
{
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dsnowcover
{
    static constexpr SKernelControl geometry = MP_geometry(6);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3dstructure
{
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3draytrace
{
    // The argument is not an index into the array: here it is 9, yet the array has one element, so
    // this control is all[0].
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3ddof
{
    static constexpr SKernelControl geometry = MP_geometry(9);
    static constexpr SKernelControl all[] = {geometry};
};
struct _3drotation
{
    static constexpr SKernelControl geometry = MP_geometry(9);
    // Static storage keeps the array alive for the whole program, so a record may refer to it
    // without owning a copy.
    static constexpr SKernelControl all[] = {geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_tools3dKernels[] = {
    {
        .name = MP_Kernel::_3dshowz,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dshowz::all,
        .rows = MP_rowsOf(MP_Controls::_3dshowz::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dsmooth,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dsmooth::all,
        .rows = MP_rowsOf(MP_Controls::_3dsmooth::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dstereo,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dstereo::all,
        .rows = MP_rowsOf(MP_Controls::_3dstereo::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dfocallength,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dfocallength::all,
        .rows = MP_rowsOf(MP_Controls::_3dfocallength::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3ddepthfog,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3ddepthfog::all,
        .rows = MP_rowsOf(MP_Controls::_3ddepthfog::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dlight,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dlight::all,
        .rows = MP_rowsOf(MP_Controls::_3dlight::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dsnowcover,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dsnowcover::all,
        .rows = MP_rowsOf(MP_Controls::_3dsnowcover::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dstructure,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3dstructure::all,
        .rows = MP_rowsOf(MP_Controls::_3dstructure::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3draytrace,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3draytrace::all,
        .rows = MP_rowsOf(MP_Controls::_3draytrace::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3ddof,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3ddof::all,
        .rows = MP_rowsOf(MP_Controls::_3ddof::all),
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3drotation,
        .device = MP_deviceTwin(),
        .controls = MP_Controls::_3drotation::all,
        .rows = MP_rowsOf(MP_Controls::_3drotation::all),
        .runByName = false,
    },
};
