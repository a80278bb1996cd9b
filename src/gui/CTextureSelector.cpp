/*
 * Shows a range of engine texture slots as a grid of thumbnail buttons and returns the slot that
 * is pressed. showModal reads the slider, prepare stores the range and picks a tiling, and exec
 * shows the dialog, at which point showEvent has fillGrid render the thumbnails. The fifty buttons
 * are created once and reused for each range. A button's id in the group is its slot number, so a
 * press carries the slot straight to OnTextureSelected.
 */
#include "gui/CTextureSelector.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"

#include "engine/operators/display/MP_ToolViews.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Columns and rows, ordered by rising cell count from 3 to 50; tilingFor depends on that order. No
// entry may exceed kButtonColumns or kButtonRows, because fillGrid indexes m_pButtons with these
// numbers.
constexpr int kCells[CTextureSelector::kTilingCount][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                           {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                           {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

QColor selectionColour()
{
    // The style text is parsed as hexadecimal, so "FF8000" gives 255, 128, 0; text that does not
    // parse gives red.
    bool ok = false;
    const uint rgb = GUI::ApplyStyleCodes(QStringLiteral("STYLE_SELECTCOLOR"), 0).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb)) : QColor(Qt::red);
}
} // namespace

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < kButtonRows; ++row)
        for (int column = 0; column < kButtonColumns; ++column)
        {
            auto* button = new QPushButton(this);
            m_pButtonGroup->addButton(button);
            grid->addWidget(button, row, column);
            m_pButtons[size_t(row)][size_t(column)] = button;
        }
}

std::array<STextureTiling, CTextureSelector::kTilingCount> CTextureSelector::tilingsFor(int areaWidth,
                                                                                       int areaHeight)
{
    std::array<STextureTiling, kTilingCount> tilings{};
    for (int i = 0; i < kTilingCount; ++i)
    {
        const int c = kCells[i][0];
        const int r = kCells[i][1];
        // Ten pixels of each cell go to the two margins of 5. An area of 1000 x 600 with 4 x 2
        // cells gives min(240, 290), a thumbnail of 240 in a button of 250.
        if (areaWidth / c > 10 && areaHeight / r > 10)
            tilings[size_t(i)] = {c, r, std::min(areaWidth / c - 10, areaHeight / r - 10), 5};
    }
    return tilings;
}

int CTextureSelector::tilingFor(int count)
{
    // Seven textures get 4 x 2, the first entry with at least 7 cells. Above 50 the last entry is
    // used, and only the first 50 slots of the range appear.
    for (int i = 0; i < kTilingCount; ++i)
        if (kCells[i][0] * kCells[i][1] >= count) return i;
    return kTilingCount - 1;
}

bool CTextureSelector::prepare(int first, int last, int selected)
{
    const QRect screen = GUI::PrimaryScreenGeometry();
    m_iAreaWidth = int(float(screen.width()) * 0.7f);
    m_iAreaHeight = int(float(screen.height()) * 0.7f);
    m_Tilings = tilingsFor(m_iAreaWidth, m_iAreaHeight);
    m_iFirst = first;
    m_iLast = last;
    m_iCount = last - first + 1;
    m_iSelected = selected;
    m_iTiling = tilingFor(m_iCount);
    // The members are set even when the range is refused, and showEvent repeats this test before
    // it fills the grid.
    return m_iFirst >= 0 && m_iLast >= 0 && m_iSelected >= 0 && m_iCount > 0;
}

int CTextureSelector::showModal(QAbstractSlider* slider)
{
    if (slider == nullptr) return -1;
    // prepare has already stored the slider's value in m_iSelected, so a refused range and a
    // dialog closed without a choice both return it.
    if (!prepare(slider->minimum(), slider->maximum(), slider->value())) return m_iSelected;
    exec();
    return m_iSelected;
}

void CTextureSelector::OnTextureSelected(int iTextureIdx)
{
    m_iSelected = iTextureIdx;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    if (m_iFirst >= 0 && m_iLast >= 0 && m_iSelected >= 0 && m_iCount > 0) fillGrid();
    QDialog::showEvent(event);
}

void CTextureSelector::fillGrid()
{
    // Resets all buttons, not just those of the new tiling, since an earlier range may have used
    // more cells or other slot ids.
    for (auto& row : m_pButtons)
        for (QPushButton* button : row)
        {
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            m_pButtonGroup->setId(button, -1);
        }
    adjustSize();
    const STextureTiling& t = currentTiling();
    const int s = t.iThumbSize;
    m_ThumbBuffer.resize(size_t(s) * size_t(s));
    int slot = m_iFirst;
    for (int row = 0; row < t.iRows; ++row)
        for (int column = 0; column < t.iColumns; ++column, ++slot)
        {
            QPushButton* button = m_pButtons[size_t(row)][size_t(column)];
            button->setFixedSize(s + 2 * t.iMargin, s + 2 * t.iMargin);
            button->setIconSize(QSize(s, s));
            button->show();
            // A slot the renderer leaves partly undrawn shows the dark background, never
            // the previous thumbnail.
            std::fill(m_ThumbBuffer.begin(), m_ThumbBuffer.end(), 0xFF2E2E2Eu);
            // Cells past the last slot, or whose thumbnail fails, stay visible but disabled, which
            // keeps the grid's shape. The range is tested first, so the renderer is not called for
            // slots beyond it.
            if (slot > m_iLast || MP_UI_CalcTextureSlotThumbnail(s, s, m_ThumbBuffer.data(), slot) != 1) continue;
            // QImage only wraps the shared buffer, so the pixmap has to be made before the next
            // cell overwrites it.
            QImage image(reinterpret_cast<const uchar*>(m_ThumbBuffer.data()), s, s, 4 * s, QImage::Format_ARGB32);
            QPixmap pixmap = QPixmap::fromImage(image);
            if (slot == m_iSelected)
            {
                QPainter painter(&pixmap);
                painter.setPen(selectionColour());
                painter.drawRect(0, 0, s - 2, s - 2);
                painter.drawRect(1, 1, s - 4, s - 4);
                painter.setPen(QColor(46, 46, 46));
                painter.drawRect(2, 2, s - 6, s - 6);
            }
            button->setIcon(QIcon(pixmap));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, slot);
        }
    // The buttons have their final sizes only now, and the centring below needs the resulting
    // rect().
    adjustSize();
    const QRect screen = GUI::PrimaryScreenGeometry();
    move(screen.center() - rect().center());
    setFocus(Qt::OtherFocusReason);
}
