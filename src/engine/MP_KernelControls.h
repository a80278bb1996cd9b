#pragma once
// A kernel's controls, declared once beside its descriptor: for each control its name
// (the identifier the code uses), its row and column in the parameter block, its role,
// and its range and default as the operator catalogue offers them.
//
// A family header declares, per kernel, a record of constants in namespace MP_Controls:
//
//   struct DeNoiseMedian
//   {
//       static constexpr SKernelControl strength = MP_slider("strength", 0, "Schärfe", 0, 1000, 0.5f);
//       static constexpr SKernelControl masking = MP_curve("masking", 1, "Maskierung");
//       static constexpr SKernelControl layer = MP_layer(2);
//       static constexpr SKernelControl geometry = MP_geometry(3);
//       static constexpr SKernelControl all[] = {strength, masking, layer, geometry};
//   };
//
// and the kernel's descriptor names `.controls = all` and `.rows = MP_rowsOf(all)`; a kernel
// that reads no control of the block names `.noControls = true` instead.
// Drivers read their controls through MP_controlsOf(params)[Controls::strength], which the
// compiler turns into the same load as indexing the block's row and column; the block keeps
// its byte layout, so the device program reads it as before, with its row numbers taken from the
// constants MP_kernelControlDefines() writes in front of the program text.

#include "engine/MP_Params.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a control is in the operator catalogue and in the block.
enum class EControlRole : std::uint8_t
{
    Slider,   // column 0: the relative slider position 0..1
    Position, // columns 0 and 1: x and y, 0..1
    Line,     // columns 0..3: x1, y1, x2, y2
    Curve,    // columns 0..11: six knots (x, y)
    Colour,   // columns 2..4: red, green and blue, 0..1
    Layer,    // column 0 the layer type, column 1 the opacity in percent
    Geometry, // the geometry sets
    Matrix,   // columns 0..8: a 3 x 3 matrix row by row (column 3i + j weighs input j in output i)
};

struct SKernelControl
{
    const char* name = nullptr; // the identifier, as the code spells it
    int row = -1;
    int column = 0;
    EControlRole role = EControlRole::Slider;
    // The catalogue's name of the control (its German source text); null for the layer
    // and geometry rows, which the catalogue does not name per kernel.
    const char* label = nullptr;
    // Slider: the range shown (catalogue min and max; 0 and 1, the block's own range, for
    // a kernel no catalogue offers) and the default position 0..1.
    // Position: the default x and y in low and high. Colour: the default red, green and
    // blue in low, high and initial. Curve: the curve family in low, the preset in initial.
    float low = 0.0f;
    float high = 0.0f;
    float initial = 0.0f;
    bool hidden = false; // a slider that owns its row but is not shown
};

constexpr SKernelControl MP_slider(const char* name, int row, const char* label, float low, float high,
                                   float initial)
{
    return {name, row, 0, EControlRole::Slider, label, low, high, initial, false};
}
constexpr SKernelControl MP_hiddenSlider(const char* name, int row, const char* label, float low, float high,
                                         float initial)
{
    return {name, row, 0, EControlRole::Slider, label, low, high, initial, true};
}
constexpr SKernelControl MP_position(const char* name, int row, const char* label, float x, float y)
{
    return {name, row, 0, EControlRole::Position, label, x, y, 0.0f, false};
}
// A line x1, y1, x2, y2 in columns 0..3.
constexpr SKernelControl MP_line(const char* name, int row, const char* label)
{
    return {name, row, 0, EControlRole::Line, label, 0.0f, 0.0f, 0.0f, false};
}
constexpr SKernelControl MP_colour(const char* name, int row, const char* label, float r, float g, float b)
{
    return {name, row, 2, EControlRole::Colour, label, r, g, b, false};
}
// A six-knot curve; `family` 1 the masking curves, 0 the gradation curves; `preset` its start.
constexpr SKernelControl MP_curve(const char* name, int row, const char* label, int family = 1,
                                  int preset = 1)
{
    return {name, row, 0, EControlRole::Curve, label, float(family), 0.0f, float(preset), false};
}
// A 3 x 3 matrix in columns 0..8; set by the caller, not offered by the catalogue.
constexpr SKernelControl MP_matrix(const char* name, int row)
{
    return {name, row, 0, EControlRole::Matrix, nullptr, 0.0f, 0.0f, 0.0f, false};
}
constexpr SKernelControl MP_layer(int row)
{
    return {"layer", row, 0, EControlRole::Layer, nullptr, 0.0f, 0.0f, 0.0f, false};
}
constexpr SKernelControl MP_geometry(int row)
{
    return {"geometry", row, 0, EControlRole::Geometry, nullptr, 0.0f, 0.0f, 0.0f, false};
}

// The control of `name` in a kernel's list, found at compile time; naming a control the
// kernel does not have does not compile.
template <std::size_t N>
constexpr const SKernelControl& MP_controlIn(const SKernelControl (&controls)[N], std::string_view name)
{
    for (const SKernelControl& c : controls)
        if (std::string_view(c.name) == name) return c;
    throw "no such control in this kernel";
}

// ---- Reading and setting ---------------------------------------------------------------
// A typed view of one block: control c is p[c.row][c.column]. With the controls
// constant, every access compiles to the plain element access.
template <class Block> class CControlView
{
public:
    constexpr explicit CControlView(Block* block) : m_block(block) {}

    // The control's value (its first column), or the column `at` after it.
    constexpr auto& operator[](const SKernelControl& c) const { return m_block->p[c.row][c.column]; }
    constexpr auto& at(const SKernelControl& c, int offset) const
    {
        return m_block->p[c.row][c.column + offset];
    }
    // The control's whole row.
    constexpr auto* row(const SKernelControl& c) const { return m_block->p[c.row]; }
    // A layer row's type and opacity (0..1).
    constexpr int layerType(const SKernelControl& layer) const
    {
        return static_cast<int>(m_block->p[layer.row][0]);
    }
    constexpr float opacity(const SKernelControl& layer) const { return m_block->p[layer.row][1] * 0.01f; }

private:
    Block* m_block;
};

constexpr CControlView<MP_Params> MP_controlsOf(MP_Params* block)
{
    return CControlView<MP_Params>(block);
}
constexpr CControlView<const MP_Params> MP_controlsOf(const MP_Params* block)
{
    return CControlView<const MP_Params>(block);
}
constexpr CControlView<MP_Params> MP_controlsOf(MP_Params& block)
{
    return CControlView<MP_Params>(&block);
}

// ---- Rows of the descriptor --------------------------------------------------------------
// The row of the first control of `role`, -1 when the kernel has none.
constexpr int MP_rowOfRole(std::span<const SKernelControl> controls, EControlRole role)
{
    for (const SKernelControl& c : controls)
        if (c.role == role) return c.row;
    return -1;
}

// ---- By name, at run time ------------------------------------------------------------------
// The declared controls of a kernel (by its full name), empty for a kernel without a
// declaration or an unknown name.
std::span<const SKernelControl> MP_kernelControls(const char* kernel);
// The control of that name, null when the kernel declares none of that name.
const SKernelControl* MP_findControl(const char* kernel, std::string_view control);
// Sets the value of a control (column `offset` after its own) by kernel and control
// name; false, with the block unchanged, when there is no such control.
bool MP_setControl(MP_Params& block, const char* kernel, std::string_view control, float value,
                   int offset = 0);

// The lines "#define MP_ROW_<Word>_<control> <row>" of every declared control, which the
// device program reads its rows from.
std::vector<std::string> MP_kernelControlDefines();
