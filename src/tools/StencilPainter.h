#pragma once
// The stencil painter: the modal window in which the user places up to 200 retouch
// stencils on the current result to hide sensor spots. Each stencil copies a round source
// area over a round destination of the same radius; the source is searched automatically
// unless the user placed it by hand. The main window builds the painter once, so the list
// lives from one opening to the next; the pipeline copies it into its result and the
// post-processing dock keeps it in the project.

#include "postprocessing/Stencils.h"

#include "gui/GUI_Dialogs.h"

#include <QPixmap>
#include <QSize>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CShortcutRegistry;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QEnterEvent;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QShortcut;
class QThread;

namespace GUI
{
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
} // namespace GUI

// The painter's fixed size: 85 % of the screen in each direction.
QSize StencilPainterSizeForScreen(QSize screen);

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EQualities
    {
        eFAST = 0,
        eGOOD = 1,
        eEXCELLENT = 2,
        eWIDERANGE = 3,
        eULTRAWIDERANGE = 4
    };
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Runs the window on the picture (read only). False without a picture, or when the
    // program closed the window; true otherwise.
    bool Show(const std::uint16_t* pImage, int iWidth, int iHeight);
    void Reset();
    void InitShortcuts(CShortcutRegistry* pRegistry);

    int getStencilCount() const;
    // The stencil at the index; the defaults for a free slot or an index from 200 on.
    const SStencil* getStencil(int iIndex);
    void setStencil(unsigned iIndex, const SStencil* pStencil);
    // The list as the engine reads it, rebuilt.
    SStencilSet* getStencilList();
    CStencilList& List();

    // ---- What the view and the overview read ----
    // Pixmap 0: the picture with the stencils (and the variation view); 1: the plain picture.
    QPixmap GetPixmap(int index);
    SStencilImage Image() const { return m_Image; }
    int Quality() const { return m_iQuality; }
    const SStencil& Template() const { return m_Template; }
    bool ShowSources() const { return m_bShowSources; }
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsNewStencilMode() const { return m_bNewStencil; }
    bool IsStencilsEnabled() const { return m_bStencilsEnabled; }
    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Overview() const { return m_pOverview; }

    // ---- Controls, named for the tests that drive them ----
    QPushButton* NewStencilButton() const;
    QPushButton* BestMatchButton() const;
    QPushButton* DeleteButton() const;
    QPushButton* RecalcAllButton() const;
    QPushButton* DeleteAllButton() const;
    QPushButton* FinishButton() const { return m_pFinishButton; }
    QPushButton* VariationButton() const { return m_pVariationButton; }
    QPushButton* StencilsEnabledButton() const { return m_pStencilsButton; }
    QPushButton* ShowSourcesButton() const { return m_pSourcesButton; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::CSlider* SizeSlider() const { return m_pSizeSlider; }
    HDRSlider* IntensitySlider() const { return m_pIntensitySlider; }
    GUI::CComboBox* QualityCombo() const { return m_pQualityCombo; }
    QGroupBox* StencilGroup() const;
    // The opacity of the editing controls (1 editable, 0.25 below the threshold).
    float EditingOpacity() const;
    QProgressBar* RecalcProgress() const { return m_pRecalcProgress; }

    // "Recalculate all" searches every source on a worker thread over a copy of the list;
    // the list takes the copy when every search has run. Meanwhile the stencils cannot be
    // edited (the engine searches one stencil at a time), the button stops the run and the
    // list stays as it was. The pictures wait for the end. The searches of one stencil
    // (placing a new one, resize, best match, move, a released drag) run so from a
    // megapixel on (SetBackgroundSearchPixels); below it they run at once on the list
    // itself. `done` follows on the GUI thread once the list holds the search's result.
    void RunSearch(const std::function<void(CStencilList&)>& search, std::function<void()> done = {});
    static void SetBackgroundSearchPixels(qint64 pixels);
    bool IsRecalculating() const { return m_pRecalcThread != nullptr; }
    // Stops a run and waits for its worker (nothing is taken over).
    void StopRecalculation();
    // Called on the worker before each stencil's search (tests hold the run there).
    using RecalcStepHook = void (*)(int slot);
    static void SetRecalcStepHook(RecalcStepHook hook);

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int iIdx);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Refresh();
    void UpdateControls();
    void UpdateShortcutBlocking();
    void BuildPixmaps(bool both);
    void OnRecalcFinished();
    // Runs `step` for 0..steps-1 on the worker over a copy of the list, with progress.
    void StartSearch(int steps, std::function<void(CStencilList&, int)> step);

    QSize m_Size;
    SStencilImage m_Image;
    bool m_bShortcutsCreated = false;
    bool m_bPixmapsStale = true;
    bool m_bMouseOver = false;
    bool m_bNewStencil = false;
    bool m_bShowVariation = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    int m_iQuality = eGOOD;
    float m_fVariationIntensity = 0.5f;
    SStencil m_Template;
    SStencil m_Answer; // the record getStencil returns
    std::vector<std::uint16_t> m_WorkRGB;
    std::vector<std::uint32_t> m_WorkARGB;
    std::array<QPixmap, 2> m_Pixmaps;

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pOverview = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pStencilsButton = nullptr;
    QPushButton* m_pSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pParameterGroup = nullptr;
    GUI::CComboBox* m_pQualityCombo = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;

    // zoomIn, zoomOut, enableStencils, then the editing shortcuts; null where the file
    // has no key.
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pEnableShortcut = nullptr;
    std::vector<QShortcut*> m_EditShortcuts;

    QProgressBar* m_pRecalcProgress = nullptr;
    QThread* m_pRecalcThread = nullptr;
    std::unique_ptr<CStencilList> m_pRecalcList;
    std::atomic<bool> m_bRecalcStop{false};
    // What follows a search on the worker once its list is the window's (not after a stop).
    std::function<void()> m_searchDone;
    std::atomic<int> m_iRecalcDone{0};
};
