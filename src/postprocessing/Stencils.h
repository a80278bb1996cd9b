#pragma once
// The retouch stencils of the sensor-dust correction: up to 200 copies of a round source
// area onto a destination, in coordinates relative to the image (radius relative to the
// shorter side). The stencil painter edits the list; the project keeps it; the pipeline
// copies the stencils into its result.

#include <array>
#include <cstdint>

struct SStencil
{
    bool bFindBestMatch = true; // search the source automatically
    float fRadius = 0.025f;
    float fOpacity = 1.0f; // kept with the stencil; the copy does not use it
    double dDstX = 0.5;
    double dDstY = 0.5;
    double dSrcX = 0.5;
    double dSrcY = 0.5;
};

// The list as the engine reads it: entry k is the k-th used stencil.
struct SStencilSet
{
    static constexpr int MAX = 200;
    int iCount = 0;
    float fDstX[MAX];
    float fDstY[MAX];
    float fSrcX[MAX];
    float fSrcY[MAX];
    float fRadius[MAX];
};

// The picture the stencils are placed on, read only.
struct SStencilImage
{
    const std::uint16_t* pData = nullptr;
    int iWidth = 0;
    int iHeight = 0;
    bool valid() const { return pData != nullptr && iWidth > 0 && iHeight > 0; }
};

class CStencilList
{
public:
    static constexpr int MAX_STENCILS = 200;
    static constexpr float MIN_RADIUS = 0.009f;
    static constexpr float MAX_RADIUS = 0.05f;
    static constexpr int NONE = -1;

    // Ends of a stencil in the view.
    enum EHandle
    {
        eDESTINATION = 0,
        eSOURCE = 1
    };
    struct SHandle
    {
        bool bHovered = false;
        bool bSelected = false;
        double dOffsetX = 0.0; // drag offset, relative
        double dOffsetY = 0.0;
    };

    CStencilList();

    // Frees every slot and clears every handle.
    void Reset();
    // The used slots are the first `count`: slots are filled in order.
    unsigned getStencilCount() const { return m_uiCount; }
    // The stencil in slot i; a stencil with the defaults for a free slot or i from 200 on.
    SStencil getStencil(int i) const;
    // Stores a stencil into slot i (and marks every slot below it used); slots from 200 on
    // are ignored.
    void setStencil(unsigned i, const SStencil& stencil);

    // ---- Handles -----------------------------------------------------------------------
    SHandle& handle(int slot, EHandle which) { return m_aHandles[std::size_t(slot)][which]; }
    const SHandle& handle(int slot, EHandle which) const { return m_aHandles[std::size_t(slot)][which]; }
    void ClearSelection();
    void ClearHover();
    // The first used slot with a selected (hovered) handle, or NONE.
    int SelectedIndex() const;
    int HoveredIndex() const;
    // Selects the destination of the stencil `slot` (selection cleared first).
    void Select(int slot);
    // Steps forward (next) or backward from `from` (NONE counts as -1), wrapping, to the
    // next used slot and selects it.
    void SelectOther(int from, bool next);

    // ---- Editing -------------------------------------------------------------------------
    // A copy of the template at (x, y), its source searched, stencils disturbed by it
    // searched again, the list ordered by size. Returns the slot filled before ordering,
    // or the count when the list is full.
    int Add(const SStencil& templ, double x, double y, const SStencilImage& image, int quality);
    // Deletes the selected stencil, moving the later ones down, and selects the previous one.
    void DeleteSelected();
    // Writes the radius into the selected stencil and switches its search on; with search
    // set, searches its source, the stencils around it, and orders by size.
    void ResizeSelected(float radius, bool search, const SStencilImage& image, int quality);
    // Inverts (toggle) or sets the selected stencil's automatic search; searches when it is on.
    void SetBestMatchOfSelected(bool toggle, const SStencilImage& image, int quality);
    // Moves the selected stencil's destination by image pixels and searches again.
    void MoveSelected(int dx, int dy, const SStencilImage& image, int quality);
    // The automatic source search of one stencil; a failed search switches it off and keeps
    // the source. True when the slot was searched.
    bool SearchSource(int index, const SStencilImage& image, int quality);
    // Searches again every stencil whose source circle touches the destination of `index`.
    void ResearchAround(int index, const SStencilImage& image, int quality);
    // Larger radius first; handles travel with their stencil.
    void OrderBySize();
    // Radii into 0.009..0.05, destinations into the image, source circles inside it.
    void ClampAll(int width, int height);
    // Rebuilds and returns the engine's form of the list.
    const SStencilSet& BuildSet();

private:
    struct SSlot
    {
        bool bUsed = false;
        SStencil stencil;
    };
    void clearHandles(int slot);
    void swapSlots(int a, int b);

    std::array<SSlot, MAX_STENCILS> m_aSlots{};
    std::array<std::array<SHandle, 2>, MAX_STENCILS> m_aHandles{};
    unsigned m_uiCount = 0;
    SStencilSet m_set{};
};

// The radius of a size-slider position 0..1 and back.
float StencilRadiusOfSlider(double position);
double StencilSliderOfRadius(float radius);

// A stencil read from a file made safe: numbers that are not finite take the defaults and
// the radius lies within 0..1 (the painter's refresh brings it into its controls' range;
// the copy skips positions outside the image).
SStencil SanitizedStencil(const SStencil& stencil);
