/*
 * Keeps the painter's 16-bit masks in buffer objects that live as long as the container, while
 * their samples come and go with tCreateMasks and DestroyMasks. After the masks are created,
 * InitDisplay opens them for editing, OnSelectMask picks one, and the operations reach it through
 * SelectedMask, which yields null until all of that has happened. Operations change the samples in
 * place, set the occupied and active flags and redraw the display buffer that the view's QImage
 * wraps. Undo and redo are two stacks of raw pointers into one shared set of slots and belong to a
 * single mask at a time. tSave and tLoad move records through QSettings and collect the occupied
 * masks into one file set.
 */
#include "tools/painter/SePaMaskContainer.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Memory.h"
#include "engine/operators/painter/MP_PainterBrush.h"
#include "engine/operators/painter/MP_PainterMaskFilters.h"
#include "gui/GUI_Helpers.h"
#include "tools/painter/SePaHost.h"

#include <QSettings>

#include <algorithm>
#include <cstring>

namespace
{
const char* engineCodeName(int code)
{
    switch (code)
    {
    case MP_SUCCESS:
        return "MP_SUCCESS";
    case MP_NOPATH:
        return "MP_NOPATH";
    case MP_NORESOLUTION:
        return "MP_NORESOLUTION";
    case MP_ZEROPOINTER:
        return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY:
        return "MP_OUTOFMEMORY";
    default:
        return "___UNKNOWN___";
    }
}

// The words of the skip lines of saving and loading.
const char* skipWord(int type)
{
    // The order must follow the SEPA_TYPE_ values, because the type is used as the index without a
    // range check.
    static const char* const kWords[] = {"Standard Mask ", "Composit Mask ",    "Texture Mask ",
                                         "3D Mask ",       "Colorfilter Mask ", "Colorize Mask "};
    return kWords[type];
}

// Stands in wherever no host is set, so callers need no null branch of their own. The object is
// built on the first call and then shared.
ISePa_PainterHost& fallbackHost()
{
    static ISePa_PainterHost host;
    return host;
}
} // namespace

// Builds every buffer object and type record once. No mask size is known yet, so samples are first
// allocated by tCreateMasks.
CSePa_MaskContainer::CSePa_MaskContainer(QObject* owner) : QObject(owner)
{
    m_pClipboard = std::make_unique<TSePa_MaskBuffer>();
    m_pOverlay = std::make_unique<TSePa_MaskBuffer>();
    for (auto& slot : m_slots)
        slot = std::make_unique<TSePa_MaskBuffer>();
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
    {
        const int n = CSePa_MaskDescription::sSubTypeCount(t);
        for (int i = 0; i < n; ++i)
        {
            const bool depth = t == SEPA_TYPE_3D;
            // Type 0, index 2 gets the ids 13 and 2 here, and its record below gets 1 and 2. The
            // 3D type differs twice: its last flag is false and its record carries -1 instead of
            // an index.
            m_masks[size_t(t)].push_back(std::make_unique<TSePa_MaskBuffer>(13 + t, i, true, !depth));
            m_types[size_t(t)].emplace_back(1 + t, depth ? -1 : i);
        }
    }
    m_pFallback = std::make_unique<TSePa_MaskBuffer>();
    ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    // The pictures wrap memory of the display buffers, so both are dropped together before the
    // masks go.
    ResetDisplay();
    DestroyMasks();
}

TSePa_MaskBuffer* CSePa_MaskContainer::Mask(int type, int index)
{
    // There is no range check: callers either loop up to sSubTypeCount or test Index() against it
    // first.
    return m_masks[size_t(type)][size_t(index)].get();
}

SSePa_TypeParam& CSePa_MaskContainer::TypeRecord(int type, int index)
{
    return m_types[size_t(type)][size_t(index)];
}

// Disabled slots are skipped, so whatever runs through here neither allocates, transforms nor
// saves them. Code that must reach them has to loop over the types itself, as DestroyMasks does.
void CSePa_MaskContainer::ForEachEnabled(const std::function<void(int, int, TSePa_MaskBuffer&, SSePa_TypeParam&)>& f)
{
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(t); ++i)
            if (CSePa_MaskDescription::sIsSlotEnabled(t, i)) f(t, i, *Mask(t, i), TypeRecord(t, i));
}

// ---- Creation ------------------------------------------------------------------------------------

void CSePa_MaskContainer::tCreateMasks(const QSize& size)
{
    // A container that already fits returns early and keeps its mask contents. One buffer of
    // another size is enough to drop everything, after which creation starts afresh below.
    if (m_bCreated)
    {
        bool valid = IsBufferValid(*m_pClipboard, size) && IsBufferValid(*m_pOverlay, size);
        for (auto& slot : m_slots)
            valid = valid && IsBufferValid(*slot, size);
        ForEachEnabled([&](int, int, TSePa_MaskBuffer& mask, SSePa_TypeParam&) {
            valid = valid && IsBufferValid(mask, size);
        });
        if (!valid) DestroyMasks();
        if (m_bCreated) return;
    }
    // The created state is withdrawn first and set again only after the last buffer, so an
    // exception from any Create leaves the container marked as not created.
    SetNotCreated();
    ResetCounters();
    auto create = [&](TSePa_MaskBuffer& buffer, Helper::EClearPolicy policy) {
        buffer.Create(size, policy); // throws for a size below 1
        buffer.m_pParam->Reset();
        Count(buffer);
    };
    create(*m_pClipboard, Helper::eCP_ON_CREATE);
    create(*m_pOverlay, Helper::eCP_ON_CREATE);
    // Two bytes per sample over all slots, for the log line only. With a capacity of 12,000,000
    // samples per slot (4000 x 3000), five slots give 120,000,000 bytes, printed as 114.4 MB.
    float undoBytes = 0.0f;
    for (auto& slot : m_slots)
    {
        create(*slot, Helper::eCP_ON_CREATE);
        undoBytes += float(slot->GetCapacity()) * 2.0f;
    }
    // Only enabled masks get memory. They ask for clearing on first use, unlike the clipboard,
    // overlay and slots above, which are cleared at once.
    ForEachEnabled([&](int, int, TSePa_MaskBuffer& mask, SSePa_TypeParam&) { create(mask, Helper::eCP_ON_FIRST_USE); });
    SetCreated(size);
    std::printf("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %g MB.\n",
                double(GUI::RoundToDecimals(undoBytes / 1048576.0f, 1)));
}

void CSePa_MaskContainer::DestroyMasks()
{
    SetNotCreated();
    ResetCounters();
    auto release = [&](TSePa_MaskBuffer& buffer) {
        // Counting has to come before Release, while the buffer still has its memory; buffers that
        // never had any are not counted.
        if (buffer.RawData() != nullptr) Count(buffer);
        buffer.Release();
    };
    release(*m_pClipboard);
    release(*m_pOverlay);
    // The stacks point into the slots, so they are emptied before the slots lose their samples.
    // The slot objects themselves stay and are filled again by the next tCreateMasks.
    m_stackOwner = CSePa_MaskDescription();
    ClearUndoRedo(2);
    for (auto& slot : m_slots)
        release(*slot);
    // Runs over all masks instead of ForEachEnabled, so the records of disabled sub-types are
    // cleared as well.
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
        for (size_t i = 0; i < m_masks[size_t(t)].size(); ++i)
        {
            release(*m_masks[size_t(t)][i]);
            m_types[size_t(t)][i].Clear();
        }
    CommitDestroy();
}

// ---- Look-up ---------------------------------------------------------------------------------------

TSePa_MaskBuffer& CSePa_MaskContainer::GetMask(const CSePa_MaskDescription& d)
{
    if (m_bCreated && CSePa_MaskDescription::sIsEnabled(d.iType, d.iSubType))
    {
        const int index = d.Index();
        if (index >= 0 && index < CSePa_MaskDescription::sSubTypeCount(d.iType)) return *Mask(d.iType, index);
    }
    // Emptying the fallback on each call keeps samples that one caller created in it from reaching
    // the next. The same object is returned every time, so a reference to it must not be kept.
    m_pFallback->Release();
    return *m_pFallback;
}

// Unlike GetMask this does not ask whether masks are created, because the records exist from the
// constructor on.
SSePa_TypeParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& d)
{
    if (CSePa_MaskDescription::sIsEnabled(d.iType, d.iSubType))
    {
        const int index = d.Index();
        if (index >= 0 && index < CSePa_MaskDescription::sSubTypeCount(d.iType)) return TypeRecord(d.iType, index);
    }
    std::printf("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback.\n");
    m_fallbackType.Clear();
    return m_fallbackType;
}

// If index 2 is not selectable, index 0 is disabled and index 1 is enabled and selectable, the
// record of index 1 is returned. Changes made through the reference then affect that mask, not the
// one described.
SSePa_MaskBufferParam& CSePa_MaskContainer::GetSelectableMaskParam(const CSePa_MaskDescription& d)
{
    if (CSePa_MaskDescription::sIsEnabled(d.iType, d.iSubType))
    {
        const int index = d.Index();
        const int count = CSePa_MaskDescription::sSubTypeCount(d.iType);
        if (index >= 0 && index < count)
        {
            SSePa_MaskBufferParam& own = *Mask(d.iType, index)->m_pParam;
            if (own.IsSelectable()) return own;
            for (int i = 0; i < count; ++i)
                if (CSePa_MaskDescription::sIsSlotEnabled(d.iType, i) && Mask(d.iType, i)->m_pParam->IsSelectable())
                    return *Mask(d.iType, i)->m_pParam;
        }
    }
    m_pFallback->m_pParam->Reset();
    return *m_pFallback->m_pParam;
}

// The common gate of the operations. A selection that is disabled or out of range makes GetMask
// return the emptied fallback, which has no samples and so becomes null here.
TSePa_MaskBuffer* CSePa_MaskContainer::SelectedMask()
{
    if (!IsSelectionValid()) return nullptr;
    TSePa_MaskBuffer& mask = GetMask(m_selection);
    return mask.HasSamples() ? &mask : nullptr;
}

// ---- Selection and history ----------------------------------------------------------------------------

bool CSePa_MaskContainer::IsSelectionValid() const
{
    return m_bDisplayReady && m_selection.IsValid();
}

bool CSePa_MaskContainer::IsCopyValid() const
{
    return IsSelectionValid() && m_copy.IsValid();
}

bool CSePa_MaskContainer::IsCopyOfSelection() const
{
    // Compares the descriptions only; the mask may have been painted on since it was copied.
    return IsCopyValid() && m_copy == m_selection;
}

// Stack 0 is undo and stack 1 is redo. Any mode other than 2 empties just the redo stack. The
// slots keep their samples, but become free by no longer being on a stack.
void CSePa_MaskContainer::ClearUndoRedo(int mode)
{
    if (mode == 2)
    {
        m_stackOwner = CSePa_MaskDescription();
        m_stacks[0].clear();
    }
    m_stacks[1].clear();
    std::printf("CSePa_MaskContainer::ClearUndoRedo() -> Mode: %d -> Done.\n", mode);
}

bool CSePa_MaskContainer::IsSlotInUse(const TSePa_MaskBuffer* slot) const
{
    for (const auto& stack : m_stacks)
        if (std::find(stack.begin(), stack.end(), slot) != stack.end()) return true;
    return false;
}

// Both stacks draw on the same five slots, and a slot is free when neither points to it. With undo
// at its limit of four and redo empty, one slot is left to take the next copy.
TSePa_MaskBuffer* CSePa_MaskContainer::FreeSlot() const
{
    for (int i = 0; i < kUndoSlots; ++i)
    {
        TSePa_MaskBuffer* slot = m_slots[size_t(i)].get();
        if (slot->HasSamples() && !IsSlotInUse(slot))
        {
            std::printf("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %d\n", i);
            return slot;
        }
    }
    return nullptr;
}

// The newest step sits at the front, so cutting at the back drops the oldest. A fifth push leaves
// four entries, and the slot that fell off is free again.
void CSePa_MaskContainer::PushSlot(int stack, TSePa_MaskBuffer* slot)
{
    auto& s = m_stacks[size_t(stack)];
    s.insert(s.begin(), slot);
    if (s.size() > size_t(kMaxStack)) s.resize(size_t(kMaxStack));
}

TSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int stack)
{
    TSePa_MaskBuffer* slot = FreeSlot();
    if (slot != nullptr) PushSlot(stack, slot);
    return slot;
}

// A removed slot counts as free at once although it still holds its samples, so they must be
// copied out before another step is stored.
TSePa_MaskBuffer* CSePa_MaskContainer::TopSlot(int stack, bool remove)
{
    auto& s = m_stacks[size_t(stack)];
    if (s.empty() || !s.front()->HasSamples()) return nullptr;
    TSePa_MaskBuffer* slot = s.front();
    if (remove) s.erase(s.begin());
    return slot;
}

// The history belongs to one mask. After another mask is selected this is false, yet the stacks
// survive until PrepareUndoStep runs for the new mask, so going back to the old one makes them
// usable again.
bool CSePa_MaskContainer::CanUndoRedo(int stack) const
{
    const auto& s = m_stacks[size_t(stack)];
    return m_bUndoEnabled && IsSelectionValid() && m_stackOwner.IsValid() && m_stackOwner == m_selection &&
           !s.empty() && s.front()->HasSamples();
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode)
{
    TSePa_MaskBuffer* mask = SelectedMask();
    TSePa_MaskBuffer* slot = FreeSlot();
    if (mask == nullptr || slot == nullptr) return false;
    // The slot joins the stack only with its copy, so a failed copy leaves no stale entry.
    if (!CopyBuffer(*slot, *mask)) return false;
    PushSlot(mode, slot);
    std::printf("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %d -> Done.\n", mode);
    return true;
}

// Has to run before the mask is changed, since it stores the current samples. A step for another
// mask than the owner starts a new history. A fresh edit passes true because redo steps no longer
// follow from it; UndoRedo passes false so the remaining redo steps survive.
void CSePa_MaskContainer::PrepareUndoStep(bool clearRedo)
{
    if (!m_bUndoEnabled || !IsSelectionValid()) return;
    if (!(m_selection == m_stackOwner))
        ClearUndoRedo(2);
    else if (clearRedo)
        ClearUndoRedo(1);
    // The owner is set only after a successful copy; if the first copy for a new mask fails, the
    // owner stays empty and CanUndoRedo reports false.
    if (CopySelectedMaskToUndoRedo(0)) m_stackOwner = m_selection;
}

void CSePa_MaskContainer::StoreRedoStep()
{
    if (m_bUndoEnabled && IsSelectionValid() && m_selection == m_stackOwner) CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::UndoRedo(int mode)
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr || !CanUndoRedo(mode)) return false;
    // The present state goes onto the opposite stack before the wanted step is taken off. From
    // four undo steps and no redo, the fifth slot takes the redo copy, then one undo step is
    // popped, leaving three and one.
    if (mode == 0)
        StoreRedoStep();
    else
        PrepareUndoStep(false);
    // The slot is already free here, but nothing is stored between this and the copy, so its
    // samples are intact.
    TSePa_MaskBuffer* slot = TopSlot(mode, true);
    if (slot == nullptr || !CopyBuffer(*mask, *slot)) return false;
    // The restored samples may follow a cleared state, and tSave writes a file only for occupied
    // masks.
    mask->m_pParam->bOccupied = true;
    UpdateOverlayAll();
    return true;
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& description)
{
    if (!m_bDisplayReady) return;
    m_selection = description;
    // Marks the picture of the previous mask as stale, so GetDisplayImage cannot return it and the
    // next update draws the whole mask. The preview is recomputed before listeners get the signal.
    m_bMaskPictureValid = false;
    UpdateOverlayAll();
    if (m_fnRecompute) m_fnRecompute();
    emit SigUpdate(17);
}

// ---- Display ---------------------------------------------------------------------------------------------

void CSePa_MaskContainer::ResetDisplay()
{
    // The two pictures hold no pixels of their own. A QImage copied from them shares the buffer
    // memory and must not be used after this.
    m_bufMaskDisplay.Destroy();
    m_bufOverlayDisplay.Destroy();
    m_bufPartialDisplay.Destroy();
    m_imgMask = QImage();
    m_imgOverlay = QImage();
    m_bDisplayReady = false;
}

// Leaves the sample buffers alone but also switches undo back on, so a caller wanting it off has
// to call SetUndoEnabled again afterwards.
void CSePa_MaskContainer::ResetSelection()
{
    m_bDisplayReady = false;
    m_bMaskPictureValid = false;
    m_bOverlayPictureValid = false;
    m_bUndoEnabled = true;
    m_selection = CSePa_MaskDescription();
    m_copy = CSePa_MaskDescription();
    m_stackOwner = CSePa_MaskDescription();
    m_stacks[0].clear();
    m_stacks[1].clear();
}

void CSePa_MaskContainer::InitDisplay()
{
    // Both resets run before the check, so the exception leaves the display closed. The ready flag
    // is set last, once both buffers exist at the mask size that UpdateOverlay compares against.
    ResetDisplay();
    ResetSelection();
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    m_bufMaskDisplay.Create(GetSize(), Helper::eCP_ON_CREATE);
    m_bufOverlayDisplay.Create(GetSize(), Helper::eCP_ON_CREATE);
    m_bDisplayReady = true;
}

void CSePa_MaskContainer::RenderOverlay(TSePa_MaskBuffer& mask, Helper::CARGB32Buffer& display, QImage& picture,
                                        float gamma)
{
    const QColor colour = m_pHost != nullptr ? m_pHost->overlayColor() : fallbackHost().overlayColor();
    const int w = mask.GetWidth(), h = mask.GetHeight();
    MP_UI_CalcMaskOverlayARGB32(w, h, 0, 0, w, h, display.GetWidth(), display.GetHeight(), mask.ReadSamples(),
                                display.GetData(), mask.m_bOverlay ? 1 : 0, gamma, colour.red(),
                                colour.green(), colour.blue());
    // This constructor wraps the buffer without copying, with rows of width * 4 bytes. Later
    // writes to the display buffer therefore show in the picture without building it again.
    picture = QImage(reinterpret_cast<uchar*>(display.GetData()), display.GetWidth(), display.GetHeight(),
                     display.GetWidth() * 4, QImage::Format_ARGB32);
}

QColor CSePa_MaskContainer::UpdateOverlayImage()
{
    const QColor colour = m_pHost != nullptr ? m_pHost->overlayColor() : fallbackHost().overlayColor();
    m_bOverlayPictureValid = false;
    if (m_pOverlay->HasSamples() && m_bufOverlayDisplay.IsValid())
    {
        RenderOverlay(*m_pOverlay, m_bufOverlayDisplay, m_imgOverlay, 1.0f);
        m_bOverlayPictureValid = true;
    }
    return colour;
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An overlay not marked as occupied is left as it is, which saves the clearing and redraw.
    // ShowOverlayMask sets that mark, so it has to be called after a preview has been put into the
    // mask.
    if (!m_pOverlay->HasSamples() || !m_pOverlay->m_pParam->bOccupied) return;
    m_pOverlay->m_pParam->bOccupied = false;
    // Two bytes per sample. The cast widens the product first: 40000 x 30000 x 2 is 2,400,000,000
    // and would not fit a 32-bit int.
    std::memset(m_pOverlay->Samples(), 0, size_t(m_pOverlay->GetWidth()) * m_pOverlay->GetHeight() * 2);
    m_pOverlay->MarkCleared();
    UpdateOverlayImage();
    std::printf("CSePa_MaskContainer::ClearOverlayMask() -> Done.\n");
}

void CSePa_MaskContainer::ShowOverlayMask()
{
    if (!m_pOverlay->HasSamples()) return;
    m_pOverlay->m_pParam->bOccupied = true;
    UpdateOverlayImage();
}

const QImage& CSePa_MaskContainer::GetDisplayImage() const
{
    return IsSelectionValid() && m_bMaskPictureValid ? m_imgMask : m_imgEmpty;
}

// Blanks the picture, draws it whole or redraws just the brush square, depending on the mask and
// the area. An invalid area, as UpdateOverlayAll passes, asks for the whole picture.
void CSePa_MaskContainer::UpdateOverlay(const SSePa_PaintArea& area)
{
    if (!m_bufMaskDisplay.IsValid()) return;
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr || !mask->m_pParam->bActive || mask->GetSize() != m_bufMaskDisplay.GetSize())
    {
        // All-zero ARGB is fully transparent. The flag below is then false, so once the mask can
        // be shown again the first update draws it whole even if only a brush area is given.
        std::memset(m_bufMaskDisplay.RawData(), 0, size_t(m_bufMaskDisplay.GetWidth()) * m_bufMaskDisplay.GetHeight() * 4);
        m_bufMaskDisplay.GetData();
        m_imgMask = QImage(reinterpret_cast<uchar*>(m_bufMaskDisplay.GetData()), m_bufMaskDisplay.GetWidth(),
                           m_bufMaskDisplay.GetHeight(), m_bufMaskDisplay.GetWidth() * 4, QImage::Format_ARGB32);
        m_bMaskPictureValid = false;
        return;
    }
    // A partial update needs a complete picture to patch.
    if (!m_bMaskPictureValid || !area.IsValid())
    {
        RenderOverlay(*mask, m_bufMaskDisplay, m_imgMask, 1.0f);
        m_bMaskPictureValid = true;
        return;
    }
    // Only the brush square, grown by 2 pixels and clipped to the mask.
    const int d = area.iDiameter;
    // A brush of 20 at x = 100 gives 100 - 10 - 2 = 88 and an end of 88 + 24 = 112, exclusive. At
    // x = 5 the start is clipped from -7 to 0 and the end becomes 24, a little wider than needed.
    const int x0 = std::max(0, area.imagePos.x() - GUI::Round(float(d) * 0.5f) - 2);
    const int y0 = std::max(0, area.imagePos.y() - GUI::Round(float(d) * 0.5f) - 2);
    const int x1 = std::min(mask->GetWidth(), x0 + d + 4);
    const int y1 = std::min(mask->GetHeight(), y0 + d + 4);
    // Empty when the brush lies beyond the right or lower edge; without this the partial buffer
    // would be asked for a size below 1.
    if (x1 <= x0 || y1 <= y0) return;
    m_bufPartialDisplay.Create(QSize(x1 - x0, y1 - y0), Helper::eCP_NO_CLEAR);
    const QColor colour = m_pHost != nullptr ? m_pHost->overlayColor() : fallbackHost().overlayColor();
    MP_UI_CalcMaskOverlayARGB32(mask->GetWidth(), mask->GetHeight(), x0, y0, x1, y1, x1 - x0, y1 - y0,
                                mask->ReadSamples(), m_bufPartialDisplay.GetData(), mask->m_bOverlay ? 1 : 0,
                                1.0f, colour.red(), colour.green(), colour.blue());
    // The partial buffer has rows of x1 - x0 pixels and the display rows of the full width, so
    // each row is copied separately. m_imgMask wraps the target and needs no rebuild.
    for (int y = y0; y < y1; ++y)
        std::memcpy(m_bufMaskDisplay.GetData() + size_t(y) * m_bufMaskDisplay.GetWidth() + x0,
                    m_bufPartialDisplay.GetData() + size_t(y - y0) * (x1 - x0), size_t(x1 - x0) * 4);
}

// ---- Operations on the selected mask ------------------------------------------------------------------------

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    return mask != nullptr && mask->m_pParam->bActive;
}

bool CSePa_MaskContainer::CopySelectedMask()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr || !CopyBuffer(*m_pClipboard, *mask)) return false;
    // Noted only after the copy succeeded, so a valid m_copy always names the mask whose samples
    // the clipboard took.
    m_copy = m_selection;
    return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int mode)
{
    TSePa_MaskBuffer* mask = SelectedMask();
    // The paste call takes one width and height for both buffers, so their sizes must agree.
    if (mask == nullptr || !IsCopyValid() || m_pClipboard->GetSize() != mask->GetSize()) return false;
    // Modes 1 to 3 pass through; anything else, such as -1 or 4, becomes 0.
    const int m = mode >= 1 && mode <= 3 ? mode : 0;
    if (MP_MT_CalcSPGrey16PasteBoolean(m, mask->GetWidth(), mask->GetHeight(), m_pClipboard->Samples(),
                                       mask->Samples()) != MP_SUCCESS)
        return false;
    // Occupied makes tSave write the samples, and active is what UpdateOverlay needs to draw them.
    // Both are set before the redraw.
    mask->m_pParam->bOccupied = true;
    mask->m_pParam->bActive = true;
    UpdateOverlayAll();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr) return false;
    mask->Invert();
    UpdateOverlayAll();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr) return false;
    // An unoccupied mask gets no file from tSave. The active flag is left as it was.
    mask->m_pParam->bOccupied = false;
    std::memset(mask->Samples(), 0, size_t(mask->GetWidth()) * mask->GetHeight() * 2);
    mask->MarkCleared();
    UpdateOverlayAll();
    return true;
}

int CSePa_MaskContainer::SmoothKernel(bool strong, int width, int height)
{
    // Integer division on the longer side: 6000 x 4000 gives 85 strong and 28 normal, while 1000 x
    // 800 gives 14 and 4, raised to 18 and 6.
    const int longer = std::max(width, height);
    return strong ? std::max(18, longer / 70) : std::max(6, longer / 210);
}

// Like the other operations here, this stores no undo step; a caller that wants one runs
// PrepareUndoStep first.
bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong)
{
    std::printf("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %d   Strong: %d\n", operation,
                strong ? 1 : 0);
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr) return false;
    const int w = mask->GetWidth(), h = mask->GetHeight();
    int rc;
    switch (operation)
    {
    case 0:
        rc = MP_MT_CalcSPGrey16Erode(strong ? 5 : 1, w, h, mask->Samples());
        break;
    case 1:
        rc = MP_MT_CalcSPGrey16Dilate(strong ? 5 : 1, w, h, mask->Samples());
        break;
    case 2:
        // The kernel is computed for the log; the blur itself receives only the strong flag and
        // the size.
        std::printf("CSePa_MaskContainer::PerformOnSelectedMask() -> Kernel: %d\n", SmoothKernel(strong, w, h));
        rc = MP_MT_CalcSPGrey16Blur(strong ? 1 : 0, w, h, mask->Samples());
        break;
    default:
        return false;
    }
    if (rc != MP_SUCCESS) return false;
    UpdateOverlayAll();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr) return false;
    ISePa_PainterHost& host = m_pHost != nullptr ? *m_pHost : fallbackHost();
    const QString path = host.imageFileToLoad();
    // An empty path, as from a cancelled choice, leaves the mask as it is.
    if (path.isEmpty()) return false;
    // The host writes straight into the mask's samples at the mask's size. The flags change only
    // after success.
    const int rc = host.loadImageIntoMask(path, mask->GetWidth(), mask->GetHeight(), mask->Samples());
    std::printf("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %d/%d    Result: %s\n", mask->GetWidth(),
                mask->GetHeight(), engineCodeName(rc));
    if (rc != MP_SUCCESS) return false;
    mask->MarkCleared();
    mask->m_pParam->bOccupied = true;
    mask->m_pParam->bActive = true;
    UpdateOverlayAll();
    return true;
}

int CSePa_MaskContainer::SaveSelectedMask()
{
    TSePa_MaskBuffer* mask = SelectedMask();
    // Returns an engine code rather than a bool; with a mask present, the host's result is passed
    // on unchanged.
    if (mask == nullptr) return MP_ZEROPOINTER;
    std::printf("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %d/%d\n", mask->GetWidth(), mask->GetHeight());
    ISePa_PainterHost& host = m_pHost != nullptr ? *m_pHost : fallbackHost();
    return host.saveMaskImage(mask->Samples(), mask->GetWidth(), mask->GetHeight());
}

bool CSePa_MaskContainer::MarkSelectedMaskPainted(const SSePa_PaintArea& area)
{
    TSePa_MaskBuffer* mask = SelectedMask();
    if (mask == nullptr) return false;
    // Call after the brush has changed the samples. The mask must be active before the update, or
    // UpdateOverlay would blank the picture. The first stroke on an inactive mask thus draws it
    // whole, later ones only their square.
    mask->m_pParam->bOccupied = true;
    mask->m_pParam->bActive = true;
    UpdateOverlay(area);
    return true;
}

// ---- Geometry ----------------------------------------------------------------------------------------------------

QVector<TSePa_MaskBuffer*> CSePa_MaskContainer::TaskBuffers(int)
{
    QVector<TSePa_MaskBuffer*> buffers;
    ForEachEnabled([&](int, int, TSePa_MaskBuffer& mask, SSePa_TypeParam&) { buffers.append(&mask); });
    return buffers;
}

void CSePa_MaskContainer::tPerformTask(int kind, int, const QRect& rect, TSePa_MaskBuffer& work)
{
    std::printf("CSePa_MaskContainer::%s()\n", SePa_TaskName(kind));
    // Stored steps and the copied mask have the old geometry, so both are forgotten before any
    // mask changes. Clipboard and overlay are only brought to the new size, not rotated or cropped
    // along.
    ClearUndoRedo(2);
    m_copy = CSePa_MaskDescription();
    if (m_pClipboard->RawData() != nullptr) m_pClipboard->tResize(work.GetSize());
    if (m_pOverlay->RawData() != nullptr) m_pOverlay->tResize(work.GetSize());
    ForEachEnabled([&](int type, int, TSePa_MaskBuffer& mask, SSePa_TypeParam& record) {
        tPerformTask(kind, rect, work, mask);
        // A quarter turn exchanges the sides, so an original size of 600 x 400 is recorded as 400
        // x 600. Other tasks leave the record alone.
        if (type == SEPA_TYPE_COMPOSITE && (kind == eSePa_RotateLeft || kind == eSePa_RotateRight))
            std::swap(record.iCOM_OriginalWidth, record.iCOM_OriginalHeight);
    });
    // The slots keep their size: the next step stored resizes nothing, and the history is empty.
}

// ---- Project data ----------------------------------------------------------------------------------------------

void CSePa_MaskContainer::tSave(QSettings* settings, const QString& folder)
{
    std::printf("CSePa_MaskContainer::tSave()\n");
    if (!m_bCreated)
    {
        std::printf("CSePa_MaskContainer::Save() -> There is nothing to save...\n");
        return;
    }
    m_fileSet.Clear();
    // tLoad reads this value first and takes its absence or a size below 1 as a project without
    // masks.
    settings->setValue(QStringLiteral("MaskResolution"), GetSize());
    // The mask record is saved even when the mask is unoccupied, because on loading its occupied
    // flag decides whether a file is expected.
    auto saveMask = [&](int type, int index, TSePa_MaskBuffer& mask) {
        SaveRecord(settings, mask);
        if (mask.m_pParam->bOccupied)
            m_fileSet.AddBuffer(GetFileName(folder, CSePa_MaskDescription::sFilePrefix(type), index), &mask);
        else
            std::printf("CSePa_MaskContainer::tSave() -> %s%d isn't occupied -> Skipping save of buffer data.\n",
                        skipWord(type), index);
    };
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
    {
        // The 3D type uses slot 0 alone and writes the mask record before the type record, the
        // reverse of the other types.
        if (t == SEPA_TYPE_3D)
        {
            if (CSePa_MaskDescription::sIsSlotEnabled(t, 0))
            {
                saveMask(t, 0, *Mask(t, 0));
                TypeRecord(t, 0).Save(settings);
            }
            else
                std::printf("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter.\n");
            continue;
        }
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(t); ++i)
        {
            if (!CSePa_MaskDescription::sIsSlotEnabled(t, i)) continue;
            TypeRecord(t, i).Save(settings);
            saveMask(t, i, *Mask(t, i));
        }
    }
    // Files are written only now, from the pointers gathered above, so the masks must stay in
    // place until this returns.
    TransferFiles(true);
}

void CSePa_MaskContainer::tLoad(QSettings* settings, const QString& folder, const SSePa_DataVersion& version)
{
    std::printf("CSePa_MaskContainer::tLoad()\n");
    // The old masks go first, so a project without masks leaves the container empty instead of
    // keeping the previous ones.
    DestroyMasks();
    const QSize size = settings->value(QStringLiteral("MaskResolution"), QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1)
    {
        std::printf("CSePa_MaskContainer::tLoad() -> There is nothing to load...\n");
        return;
    }
    // A size beyond any picture the program holds is no mask it saved.
    if (MP_ImageExceedsLimit(size.width(), size.height())) throw Helper::CExceptionIOFailure();
    tCreateMasks(size);
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    m_fileSet.Clear();
    ForEachEnabled([&](int type, int index, TSePa_MaskBuffer& mask, SSePa_TypeParam& record) {
        record.Load(settings);
        // Must come before the test below, which relies on the occupied flag just loaded.
        LoadRecord(settings, mask, version);
        if (mask.m_pParam->bOccupied)
            m_fileSet.AddBuffer(GetFileName(folder, CSePa_MaskDescription::sFilePrefix(type), index), &mask);
        else
            std::printf("CSePa_MaskContainer::tLoad() -> %s%d isn't occupied -> Skipping load of buffer data.\n",
                        skipWord(type), index);
    });
    // ForEachEnabled skipped the 3D record if its slot is disabled; its settings are still read
    // here, though its mask has no samples.
    if (!CSePa_MaskDescription::sIsSlotEnabled(SEPA_TYPE_3D, 0)) TypeRecord(SEPA_TYPE_3D, 0).Load(settings);
    // Reads all files in one go after every record is in place. An exception here leaves masks
    // created but not fully loaded, so the caller has to clear them.
    TransferFiles(false);
}
