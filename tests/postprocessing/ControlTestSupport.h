#pragma once
// A kernel's controls set by name in a catalogue operator, for the post-processing tests
// that build operators at settings of their own.

#include "engine/MP_KernelControls.h"
#include "engine/denoise/MP_DeNoiseClassicKernels.h"
#include "model/OperatorRecords.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace control_testing
{
// The value of a control in a catalogue operator, whose parameters are the block's rows.
inline float& operatorControl(SOperator& op, const SKernelControl& control, int offset = 0)
{
    return op.parameters[control.row].pfValues[control.column + offset];
}

// An active operator of the kernel with a row for each of its controls (sliders at 0), the
// given controls holding the values from their own column on.
template <std::size_t N>
SOperator operatorWith(const char* kernel, const SKernelControl (&controls)[N],
                       std::initializer_list<std::pair<SKernelControl, std::initializer_list<float>>> values)
{
    SOperator op;
    op.setKernel(kernel);
    op.bActive = true;
    int rows = 0;
    for (const SKernelControl& c : controls)
        rows = std::max(rows, c.row + 1);
    op.parameters.resize(rows);
    for (const auto& [control, list] : values)
    {
        int offset = 0;
        for (float v : list)
            operatorControl(op, control, offset++) = v;
    }
    return op;
}

// The averaging denoise as an operator at a strength, on its layer row at 100 % opacity.
inline SOperator averageDenoiseOperator(float strength)
{
    using K = MP_Controls::DeNoiseAverage;
    SOperator op =
        operatorWith(MP_Kernel::DeNoiseAverage, K::all, {{K::strength, {strength}}, {K::layer, {0, 100}}});
    op.parameters[K::layer.row].eType = eCOMBO;
    return op;
}
} // namespace control_testing
