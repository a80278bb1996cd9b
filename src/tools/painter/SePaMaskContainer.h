#pragma once
// Every mask of the selective painter: the masks of the six types with their type
// records, a clipboard mask, the pick-preview (overlay) mask, five buffers for undo and
// redo, the selection of the mask controls and the pictures the mask view draws, with
// the operations on the selected mask. GUI thread only.

#include "tools/painter/SePaBuffers.h"
#include "tools/painter/SePaMaskTypes.h"
#include "tools/painter/SePaPaintParam.h"

#include <QImage>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ISePa_PainterHost;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer>
{
    Q_OBJECT

public:
    static constexpr int kUndoSlots = 5;
    static constexpr int kMaxStack = 4;

    explicit CSePa_MaskContainer(QObject* owner = nullptr);
    ~CSePa_MaskContainer() override;

    void SetHost(ISePa_PainterHost* host) { m_pHost = host; }
    // Called after a new selection to recompute the painter's preview of the whole image.
    void SetRecompute(std::function<void()> recompute) { m_fnRecompute = std::move(recompute); }

    // Creates every mask at size, or keeps them when they already have it. A size below
    // 1 x 1 throws Helper::CExceptionInvalidParameter and leaves the container not created.
    void tCreateMasks(const QSize& size);
    void DestroyMasks();
    // Mode 2 forgets the history's owner and empties both stacks, mode 1 the redo stack.
    void ClearUndoRedo(int mode);

    // The mask of an enabled sub-type; else the emptied fallback mask.
    TSePa_MaskBuffer& GetMask(const CSePa_MaskDescription& description);
    // The type record of an enabled sub-type; else the cleared fallback record.
    SSePa_TypeParam& GetParam(const CSePa_MaskDescription& description);
    // The compositing record that decides for a mask: its own when it is selectable, else
    // that of the first selectable enabled sub-type of its type (list order), else the
    // reset fallback record.
    SSePa_MaskBufferParam& GetSelectableMaskParam(const CSePa_MaskDescription& description);
    TSePa_MaskBuffer& GetClipboardMask() { return *m_pClipboard; }
    TSePa_MaskBuffer& GetOverlayMask() { return *m_pOverlay; }
    TSePa_MaskBuffer* GetSlot(int index) { return m_slots[size_t(index)].get(); }

    // Selection and history.
    const CSePa_MaskDescription& GetSelection() const { return m_selection; }
    const CSePa_MaskDescription& GetCopy() const { return m_copy; }
    const CSePa_MaskDescription& GetStackOwner() const { return m_stackOwner; }
    bool IsDisplayReady() const { return m_bDisplayReady; }
    void SetUndoEnabled(bool enabled) { m_bUndoEnabled = enabled; }
    bool IsSelectionValid() const;
    bool IsCopyValid() const;
    bool IsCopyOfSelection() const;
    bool CanUndoRedo(int stack) const;
    int StackSize(int stack) const { return int(m_stacks[size_t(stack)].size()); }
    // The first slot in neither stack, pushed onto the stack; null when none is free.
    TSePa_MaskBuffer* UndoRedoStoreBuffer(int stack);
    // The first slot in neither stack (null when none), not pushed.
    TSePa_MaskBuffer* FreeSlot() const;
    void PushSlot(int stack, TSePa_MaskBuffer* slot);
    TSePa_MaskBuffer* TopSlot(int stack, bool remove);
    bool IsSlotInUse(const TSePa_MaskBuffer* slot) const;

    // Display.
    void ResetDisplay();
    void ResetSelection();
    // Prepares the masks for editing: throws CSePa_ExceptionMasksNotAvailable without masks.
    void InitDisplay();
    QColor UpdateOverlayImage();
    void ClearOverlayMask();
    void ShowOverlayMask();
    // The overlay of the selected mask, and the pick preview.
    const QImage& GetDisplayImage() const;
    const QImage& GetOverlayImage() const { return m_imgOverlay; }

    // Operations on the selected mask: false (nothing changed) without masks for
    // editing, a valid selection or samples in the selected mask.
    bool IsSelectedMaskActive();
    bool CopySelectedMask();
    bool PasteToSelectedMask(int mode);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    // 0 erode, 1 dilate, 2 smooth; strong: 5 passes, or the larger smoothing kernel.
    bool PerformOnSelectedMask(int operation, bool strong);
    // The kernel the smoothing uses: max(w, h) / 70, at least 18, when strong, else
    // max(w, h) / 210, at least 6.
    static int SmoothKernel(bool strong, int width, int height);
    bool LoadToSelectedMask();
    int SaveSelectedMask();
    bool MarkSelectedMaskPainted(const SSePa_PaintArea& area);
    void UpdateOverlay(const SSePa_PaintArea& area);
    void UpdateOverlayAll() { UpdateOverlay(SSePa_PaintArea()); }
    void PrepareUndoStep(bool clearRedo);
    void StoreRedoStep();
    // Copies the selected mask into a free slot and, only when that worked, pushes it.
    bool CopySelectedMaskToUndoRedo(int mode);
    bool UndoRedo(int mode);

    // Project data: the Type and Mask groups and the mask files of the enabled slots.
    void tSave(QSettings* settings, const QString& folder);
    // Throws on damaged data; the caller then clears the painter.
    void tLoad(QSettings* settings, const QString& folder, const SSePa_DataVersion& version);

    // Calls f(type, index, mask, record) for every enabled mask in type order.
    void ForEachEnabled(const std::function<void(int, int, TSePa_MaskBuffer&, SSePa_TypeParam&)>& f);

public slots:
    void OnSelectMask(const CSePa_MaskDescription& description);

signals:
    void SigUpdate(quint32 flags);

protected:
    QVector<TSePa_MaskBuffer*> TaskBuffers(int selector) override;
    void tPerformTask(int kind, int selector, const QRect& rect, TSePa_MaskBuffer& work) override;
    using CSePa_BufferContainer::tPerformTask;

private:
    TSePa_MaskBuffer* SelectedMask();
    TSePa_MaskBuffer* Mask(int type, int index);
    SSePa_TypeParam& TypeRecord(int type, int index);
    void RenderOverlay(TSePa_MaskBuffer& mask, Helper::CARGB32Buffer& display, QImage& picture, float gamma);

    ISePa_PainterHost* m_pHost = nullptr;
    std::function<void()> m_fnRecompute;

    std::unique_ptr<TSePa_MaskBuffer> m_pClipboard;
    std::unique_ptr<TSePa_MaskBuffer> m_pOverlay;
    std::array<std::unique_ptr<TSePa_MaskBuffer>, kUndoSlots> m_slots;
    std::array<std::vector<std::unique_ptr<TSePa_MaskBuffer>>, SEPA_TYPE_COUNT> m_masks;
    std::array<std::vector<SSePa_TypeParam>, SEPA_TYPE_COUNT> m_types;
    std::unique_ptr<TSePa_MaskBuffer> m_pFallback;
    SSePa_TypeParam m_fallbackType;

    bool m_bDisplayReady = false;
    bool m_bMaskPictureValid = false;
    bool m_bOverlayPictureValid = false;
    bool m_bUndoEnabled = true;
    CSePa_MaskDescription m_selection;
    CSePa_MaskDescription m_copy;
    CSePa_MaskDescription m_stackOwner;
    std::array<std::vector<TSePa_MaskBuffer*>, 2> m_stacks;
    QImage m_imgMask, m_imgOverlay, m_imgEmpty;
    Helper::CARGB32Buffer m_bufMaskDisplay, m_bufOverlayDisplay, m_bufPartialDisplay;
};
