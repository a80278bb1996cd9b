#pragma once
// The retouch stencils of the sensor-dust correction: up to 200 copies of a round source
// area onto a destination, in coordinates relative to the image. The stencil painter edits
// the list; the project keeps it; the pipeline copies the stencils into its result.

#include <array>

struct SStencil
{
    bool bFindBestMatch = true;
    float fRadius = 0.1f;
    float fOpacity = 1.0f;
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;
};

class CStencilList
{
public:
    static constexpr int MAX_STENCILS = 200;

    // Frees every slot.
    void Reset();
    // The used slots are the first `count`: slots are filled in order.
    unsigned getStencilCount() const { return m_uiCount; }
    // The stencil in slot i; a stencil with the defaults for a free slot or i from 200 on.
    SStencil getStencil(int i) const;
    // Stores a stencil into slot i (and marks every slot below it used); slots from 200 on
    // are ignored.
    void setStencil(unsigned i, const SStencil& stencil);

private:
    std::array<SStencil, MAX_STENCILS> m_aStencils{};
    unsigned m_uiCount = 0;
};
