#pragma once
// The "Mask control" panel of the painter window: the type buttons, the sub-type list with
// the activate and remove buttons, the intensity and layer effect of the selected mask,
// the mask operations (undo, redo, invert, clear, erode, dilate, smooth, copy, paste, save,
// load) and a stack with one page per mask type. The panel owns no mask data: it reads and
// writes the selected mask's records in the painter's data, recomputes the preview after
// every change and tells the window what changed through SigUpdate.

#include "gui/GUI_Widgets.h"
#include "gui/ThemeIcons.h"
#include "tools/painter/SePaMaskTypes.h"
#include "tools/painter/SePaRadar.h"

#include <QIcon>
#include <QStackedWidget>

#include <array>
#include <functional>
#include <vector>

class CSePa_PainterData;
class CShortcutRegistry;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;

namespace GUI
{
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// A scroll area that keeps its vertical position while it is disabled: disabling saves
// it, enabling again restores it unless the scrolled range changed in between.
class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget* parent = nullptr);

    // Hides QWidget::setEnabled: callers holding the area by this type keep the position.
    void setEnabled(bool enabled);
    void RestoreVisibleRegion();
    int SavedPosition() const { return m_iSavedPosition; }

public slots:
    void VerticalRangeChanged(int min, int max);

private:
    int m_iSavedPosition = -1;
};

// The pages of the mask types: page 0 an empty placeholder, pages 1 to 6 the types 0 to 5.
// The current type index follows the selected mask's type.
class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    // One page. It paints the slice of its owner's (the group box's) background gradient
    // that lies behind it, so that it looks continuous with the box.
    class CNestedTypeControl : public QWidget
    {
    public:
        CNestedTypeControl(QWidget* owner, QWidget* parent);
        void UpdateBackground();
        // The page's style sheet for the gradient colours A (top of the owner) and B (its
        // bottom) between the relative heights tStart and tEnd.
        static QString BackgroundStyle(const QColor& a, const QColor& b, double tStart, double tEnd);

    protected:
        void resizeEvent(QResizeEvent* event) override;
        void showEvent(QShowEvent* event) override;

    private:
        QWidget* m_pOwner;
    };

    explicit CSePa_TypeControlStack(QWidget* parent = nullptr);
    ~CSePa_TypeControlStack() override;

    int TypeIndex() const { return m_iTypeIdx; }
    void SetTypeIndex(int index) { m_iTypeIdx = index; }
    // Adds the next type page with the group box as owner.
    CNestedTypeControl* AddTypePage(QWidget* owner);
    // The selected type's page when show is set (and a type is selected), else the
    // placeholder; the current page decides the stack's height.
    void ShowTypePage(bool show);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iTypeIdx = -1;
};

// Whether two type records differ in a value the defaults button resets: every relative
// composite and texture value and the texture quality; the image path, the composite flags,
// the image size and the texture slot do not count.
bool operator!=(const SSePa_TypeParam& a, const SSePa_TypeParam& b);

class CSePa_MaskControls : public CSePa_ScrollArea
{
    Q_OBJECT

public:
    // The update flags this panel sends.
    enum EUpdate : quint32
    {
        eNothing = 0,
        eResult = 1,
        eTypeChanged = 16,
    };
    static constexpr int kTypes = 6;

    explicit CSePa_MaskControls(CSePa_PainterData* data, QWidget* parent = nullptr);
    ~CSePa_MaskControls() override;

    // Whether the centre shows a pop-up (texture selector, colour wheel) instead of the image.
    void SetPopupQuery(std::function<bool()> popupOpen) { m_fnPopupOpen = std::move(popupOpen); }

    // Each opening of the window: the types typeBits allows. Throws
    // Helper::CExceptionInvalidParameter when it allows none that has enabled sub-types.
    void Init(int typeBits);
    // Selects the type and sub-type chosen last when this opening allows that type, else the
    // first enabled type (forced); the panel's show event runs it.
    void InitTypeSelector();
    // The window's refresh: markers, thumbnails (flag 16), the selected mask's values and
    // the enabled state of every control.
    void UpdateControls(quint32 flags);
    void SetupShortcuts(CShortcutRegistry* registry);
    void ResetThumbnails();
    void InitTypeControls();
    // A defaults button row appended to the layout, stored in the member; false without one.
    bool AddDefaultsButton(QBoxLayout* layout, GUI::CPushButton** member);

    int EnabledTypeCount() const { return m_iEnabledTypes; }
    int FirstEnabledType() const { return m_iFirstEnabled; }
    int AvailableTypeCount() const { return m_iAvailableTypes; }
    // The standard sub-type indices in the order the sub-type list shows them.
    static const std::array<int, 15>& StandardDisplayOrder();

    QPushButton* TypeButton(int type) const { return m_typeButtons[size_t(type)]; }
    GUI::CComboBox* SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CPushButton* ActivateButton() const { return m_pActivate; }
    GUI::CPushButton* RemoveButton() const { return m_pRemove; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensity; }
    GUI::CComboBox* LayerFXSelector() const { return m_pLayerFX; }
    GUI::CPushButton* UndoButton() const { return m_pUndo; }
    GUI::CPushButton* RedoButton() const { return m_pRedo; }
    GUI::CPushButton* InvertButton() const { return m_pInvert; }
    GUI::CPushButton* ClearButton() const { return m_pClear; }
    GUI::CPushButton* OperationButton(int index) const { return m_operations[size_t(index)]; }
    GUI::CPushButton* CopyButton() const { return m_pCopy; }
    // Paste mode 0 plain, 1 maximum, 2 minimum, 3 maximum minus minimum.
    GUI::CPushButton* PasteButton(int mode) const;
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    GUI::CPushButton* DefaultsButton(int type) const;
    CSePa_TypeControlStack* TypeStack() const { return m_pStack; }
    // The composite page: the image selector, tiling, automatic aspect, mirror and flip, and
    // its sliders in page order (aspect, zoom, scroll horizontal and vertical, luminance,
    // contrast, saturation).
    static constexpr int kCompositeSliders = 7;
    CSePa_Thumbnail* CompositeThumbnail() const { return m_pComThumbnail; }
    GUI::CPushButton* TilingButton() const { return m_pComTiling; }
    GUI::CPushButton* AutoAspectButton() const { return m_pComAutoAspect; }
    GUI::CPushButton* MirrorButton() const { return m_pComMirror; }
    GUI::CPushButton* FlipButton() const { return m_pComFlip; }
    GUI::CSlider* CompositeSlider(int order) const { return m_comSliders[size_t(order)]; }
    // The texture page: the texture selector and its fifteen sliders in page order.
    static constexpr int kTextureSliders = 15;
    CSePa_Thumbnail* TextureThumbnail() const { return m_pTxtThumbnail; }
    GUI::CSlider* TextureSlider(int order) const { return m_txtSliders[size_t(order)]; }

    // Asks for a picture and reads it into the selected composite mask's image: true when
    // it was read. The path is kept even when reading fails.
    bool LoadImage();
    // Fills the selected composite mask's image with the checkerboard.
    void RemoveImage();
    // The thumbnail contents of the composite and texture pages from the selected mask.
    void UpdateImageParam();
    void UpdateTextureParam();
    QGroupBox* Box() const { return m_pBox; }

signals:
    void SigSelected(const CSePa_MaskDescription& description);
    void SigSelectTexture(int slot);
    void SigOpenColorWheel(int colorId, QColor current);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int typeIdx, bool force);
    void OnSubTypeSelected(int comboIdx);
    void OnLayerFXSelected(int comboIdx);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnOperation(int index);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int copyMode);
    void OnSave();
    void OnLoad();
    void Common_OnDefaults();

    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();

    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iTextureIdx);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildTypeSelector(QBoxLayout* box);
    void BuildMaskRow(QBoxLayout* box);
    void BuildIntensityRow(QBoxLayout* box);
    void BuildOperationPanel(QBoxLayout* box);
    void BuildTypeControlStack(QBoxLayout* box);
    void BuildCompositePage(QBoxLayout* layout);
    void BuildTexturePage(QBoxLayout* layout);
    // A page slider over 0..100 for a type record value (its range and default from the
    // record's keys), connected to the slot.
    GUI::CSlider* MakeTypeSlider(QBoxLayout* layout, float SSePa_TypeParam::*field, const char* title,
                                 const char* low, const char* high, const char* groove, const char* toolTip,
                                 void (CSePa_MaskControls::*slot)());
    // The parameter pattern of the pages: the value into the selected mask's record, the
    // whole image recomputed.
    void SetTypeValue(float SSePa_TypeParam::*field, const GUI::CSlider* slider);
    // The selection when it is a valid mask of the type, with its record; else null.
    SSePa_TypeParam* SelectedTypeParam(int type);
    // The composite image of the selection (a valid composite mask), else null.
    TSePa_ImageBuffer* SelectedCompositeImage();
    // Mirrors (or flips) the selected composite image, recomputes, refreshes.
    void TurnCompositeImage(bool mirror);
    void UpdateCompositePage(bool mainActive);
    void UpdateTexturePage(bool mainActive);
    GUI::CPushButton* MakeButton(GUI::IconName icon, GUI::IconName disabledIcon, const QString& toolTip);
    void FillSubTypeSelector();
    void UpdateFromSelectedMask();
    void UpdateSubTypeSelectability();
    void UpdateThumbnail(CSePa_Thumbnail* thumbnail, const SSePa_ThumbnailContent& content, bool texture);
    // Step 3 and 4 of every change: the preview of the whole image, then the update with
    // the flags (a new composite image or texture adds the type flag).
    void Recompute(quint32 flags = eResult);
    bool IsReady() const;
    bool PerformOperation(int operation, bool strong);
    CSePa_MaskDescription Selection() const;
    // The width the sub-type list needs for its longest name, and the list, the box and the
    // panel made wide enough for it.
    int SubTypeListWidth();
    void FitSubTypeSelector();
    TSePa_MaskBuffer& SelectedMask() const;

    CSePa_PainterData* m_pData;
    std::function<bool()> m_fnPopupOpen;
    QGroupBox* m_pBox = nullptr;
    std::array<QPushButton*, kTypes> m_typeButtons{};
    QButtonGroup* m_pTypeGroup = nullptr;
    int m_iAvailableTypes = 0;
    int m_iFirstAvailable = -1;
    int m_iEnabledTypes = 0;
    int m_iFirstEnabled = -1;
    std::array<bool, kTypes> m_enabledTypes{};
    // The choice the user made last, kept while the window is closed: the type and, for
    // each type, the sub-type index (-1: none yet).
    int m_iChosenType = -1;
    std::array<int, kTypes> m_chosenSubType{-1, -1, -1, -1, -1, -1};
    QIcon m_iconTransparent;
    QIcon m_iconGreen;

    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    GUI::CPushButton* m_pActivate = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    GUI::CComboBox* m_pLayerFX = nullptr;
    GUI::CPushButton* m_pUndo = nullptr;
    GUI::CPushButton* m_pRedo = nullptr;
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pClear = nullptr;
    std::array<GUI::CPushButton*, 6> m_operations{};
    GUI::CPushButton* m_pCopy = nullptr;
    std::vector<GUI::CPushButton*> m_plainPaste;
    std::vector<GUI::CPushButton*> m_combiningPaste;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    GUI::CPushButton* m_pComDefaults = nullptr;
    GUI::CPushButton* m_pTxtDefaults = nullptr;
    CSePa_TypeControlStack* m_pStack = nullptr;

    SSePa_ThumbnailContent m_imageContent;
    SSePa_ThumbnailContent m_textureContent;
    bool m_bImageContentShown = false;
    bool m_bTextureContentShown = false;
    CSePa_Thumbnail* m_pComThumbnail = nullptr;
    CSePa_Thumbnail* m_pTxtThumbnail = nullptr;
    GUI::CPushButton* m_pComTiling = nullptr;
    GUI::CPushButton* m_pComAutoAspect = nullptr;
    GUI::CPushButton* m_pComMirror = nullptr;
    GUI::CPushButton* m_pComFlip = nullptr;
    std::array<GUI::CSlider*, kCompositeSliders> m_comSliders{};
    std::array<GUI::CSlider*, kTextureSliders> m_txtSliders{};
};
