#pragma once
// The texture selector: the textures of a slider's range of engine texture slots as a
// grid of thumbnail buttons; a click chooses the slot. The main window keeps one; the
// post-processing dock opens it beside a texture slider.

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QAbstractSlider;
class QButtonGroup;
class QPushButton;

struct STextureTiling
{
    int iColumns = 0;
    int iRows = 0;
    int iThumbSize = 0; // thumbnail edge in pixels
    int iMargin = 0;    // the button is iThumbSize + 2 x iMargin square
};

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTilingCount = 17;
    static constexpr int kButtonRows = 5;
    static constexpr int kButtonColumns = 10;

    explicit CTextureSelector(QWidget* parent);

    // Runs the dialog for the slider's range and returns the chosen slot, or the slider's
    // value when nothing was chosen or the range cannot be shown.
    int showModal(QAbstractSlider* slider);
    // The layouts for an area of width x height pixels (an entry that does not fit is all
    // zeros), and the smallest tiling with at least count cells (the last when none has).
    static std::array<STextureTiling, kTilingCount> tilingsFor(int areaWidth, int areaHeight);
    static int tilingFor(int count);

    int tiling() const { return m_iTiling; }
    const STextureTiling& currentTiling() const { return m_Tilings[size_t(m_iTiling)]; }
    QPushButton* button(int row, int column) const { return m_pButtons[size_t(row)][size_t(column)]; }
    // Prepares the grid for a range as showModal does, without running the dialog; false
    // for a range that cannot be shown.
    bool prepare(int first, int last, int selected);

public slots:
    void OnTextureSelected(int iTextureIdx);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();

    int m_iTiling = 0;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    int m_iSelected = -1;
    int m_iFirst = -1;
    int m_iLast = -1;
    int m_iCount = 0;
    std::vector<std::uint32_t> m_ThumbBuffer;
    std::array<STextureTiling, kTilingCount> m_Tilings{};
    std::array<std::array<QPushButton*, kButtonColumns>, kButtonRows> m_pButtons{};
    QButtonGroup* m_pButtonGroup = nullptr;
};
