/*
 * Builds and drives the style dialog. A colour field label reports presses and drags as relative
 * positions. refreshColor() passes that point to MP_UI_CalcStyleColorField, which redraws the
 * field and returns the edit colour, and then fills the preview with that colour. Edits change
 * only m_iEditColor and m_bEditRound; confirmClicked() copies them into m_iColor and m_bRound.
 * Every show recomputes the bright switch and the field position from the committed colour, so a
 * reopened dialog starts from the last applied value.
 */
#include "gui/HDRStyleSelectWindow.h"
#include "gui/GUI_Widgets.h"
#include "gui/GUI_ToolTips.h"

#include "engine/operators/display/MP_Graphs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{
constexpr int FIELD_WIDTH = 350;
constexpr int FIELD_HEIGHT = 150;
constexpr int PREVIEW_SIZE = 150;

const char* const LABEL_SHEET = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// The QImage only refers to the vector's buffer, with rows of width * 4 bytes (one 32-bit ARGB
// pixel each). copy() gives an image that owns its pixels before the vector goes away.
QPixmap pixmapOf(std::vector<std::uint32_t>& pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4,
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}
} // namespace

void HDRStyleColorLabel::report(const QMouseEvent* event)
{
    const QPointF position = event->position();
    // The divisor is at least 1, so a zero-size label cannot divide by zero. The clamp keeps drags
    // beyond the border inside the field; for example, x = 400 on a 350-wide label gives 1.14,
    // which is clamped to 0.999.
    const float x = std::clamp(float(position.x()) / float(std::max(1, width())), 0.001f, 0.999f);
    const float y = std::clamp(float(position.y()) / float(std::max(1, height())), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, then the position is reported, both on press and on every move.
    QLabel::mousePressEvent(event);
    report(event);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    report(event);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(group);
    auto* fieldRow = new QHBoxLayout();
    // Both labels come from this lambda with a fixed size of width × FIELD_HEIGHT. The preview is
    // therefore 150 × 150, and its scaled contents stretch any pixmap to fit.
    const auto colorLabel = [this](int width, const QString& tip, Qt::Alignment alignment)
    {
        auto* label = new HDRStyleColorLabel(this);
        label->setAlignment(alignment);
        label->setToolTip(GUI::HeadingToolTip(tip));
        label->setScaledContents(true);
        label->setFixedSize(width, FIELD_HEIGHT);
        label->setStyleSheet(QLatin1String(LABEL_SHEET));
        return label;
    };
    m_pColorFieldLabel = colorLabel(FIELD_WIDTH, tr("Tooltip ColorSelectLabel"), Qt::AlignLeft | Qt::AlignVCenter);
    // Only the field label is connected; the preview's valueSelected is left unconnected, so
    // clicks there change nothing.
    connect(m_pColorFieldLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    m_pColorPreviewLabel = colorLabel(PREVIEW_SIZE, tr("Tooltip ColorLabel"), Qt::AlignRight | Qt::AlignVCenter);
    fieldRow->addWidget(m_pColorFieldLabel);
    fieldRow->addWidget(m_pColorPreviewLabel);
    groupLayout->addLayout(fieldRow);

    auto* boxRow = new QHBoxLayout();
    const auto checkBox = [this, boxRow](const QString& text, const QString& tip)
    {
        auto* box = new QCheckBox(text, this);
        box->setToolTip(GUI::HeadingToolTip(tip));
        // Both boxes start checked. setStyle() then sets the round box, and showEvent() sets the
        // bright box from the colour.
        box->setChecked(true);
        boxRow->addWidget(box, 0, Qt::AlignLeft | Qt::AlignVCenter);
        return box;
    };
    m_pBrightCheckBox = checkBox(tr("helles Design"), tr("Tooltip helles Design"));
    // The slots listen to clicked rather than toggled, so the setChecked calls in setStyle() and
    // showEvent() do not run them.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    m_pRoundCheckBox = checkBox(tr("rundes Design"), tr("Tooltip rundes Design"));
    connect(m_pRoundCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    groupLayout->addLayout(boxRow);
    column->addWidget(group);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->addStretch(1);
    const auto button = [this, buttonRow](const QString& text, const QString& tip)
    {
        auto* pushButton = new QPushButton(text, this);
        pushButton->setFixedSize(86, 34);
        GUI::WidenToText(pushButton);
        pushButton->setToolTip(GUI::HeadingToolTip(tip));
        buttonRow->addWidget(pushButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        return pushButton;
    };
    m_pApplyButton = button(tr("Übernehmen"), tr("tooltip Übernehmen"));
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    m_pDiscardButton = button(tr("Verwerfen"), tr("tooltip Verwerfen"));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    column->addLayout(buttonRow);
}

void HDRStyleSelectWindow::setStyle(int color, bool round)
{
    // The committed and edited values are set together, so pressing Übernehmen with no edits keeps
    // the preset.
    m_iColor = m_iEditColor = color;
    m_bRound = m_bEditRound = round;
    m_pRoundCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // The point is stored so that toggling brightness can redraw at the same spot.
    m_fFieldX = x;
    m_fFieldY = y;
    refreshColor(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    refreshColor(m_fFieldX, m_fFieldY);
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    // The round switch only changes the edited flag; round() stays unchanged until
    // confirmClicked().
    m_bEditRound = m_pRoundCheckBox->isChecked();
}

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iEditColor;
    m_bRound = m_bEditRound;
    close();
}

void HDRStyleSelectWindow::refreshColor(float x, float y)
{
    // The buffer holds FIELD_WIDTH × FIELD_HEIGHT = 52,500 pixels and is filled by
    // MP_UI_CalcStyleColorField. Its return value becomes the edit colour, and the bright box
    // selects 1 or 0.
    std::vector<std::uint32_t> field(std::size_t(FIELD_WIDTH) * FIELD_HEIGHT);
    m_iEditColor = MP_UI_CalcStyleColorField(field.data(), FIELD_WIDTH, FIELD_HEIGHT, FIELD_WIDTH, x, y,
                                             m_pBrightCheckBox->isChecked() ? 1 : 0);
    m_pColorFieldLabel->setPixmap(pixmapOf(field, FIELD_WIDTH, FIELD_HEIGHT));
    // The preview uses the low 24 bits of the edit colour with alpha forced opaque; for example,
    // 0x00336699 becomes 0xFF336699.
    std::vector<std::uint32_t> preview(std::size_t(PREVIEW_SIZE) * PREVIEW_SIZE,
                                       0xFF000000u | std::uint32_t(m_iEditColor & 0xFFFFFF));
    m_pColorPreviewLabel->setPixmap(pixmapOf(preview, PREVIEW_SIZE, PREVIEW_SIZE));
}

void HDRStyleSelectWindow::showEvent(QShowEvent* e)
{
    // The channel sum runs from 0 to 765, and 384 is 3 × 128. The bright box is checked when the
    // average channel is at least 128; for example, 0x808080 gives 384, which counts as bright.
    const int sum = ((m_iColor >> 16) & 0xFF) + ((m_iColor >> 8) & 0xFF) + (m_iColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum >= 384);
    // Writes the field position of the committed colour into m_fFieldX and m_fFieldY. Because it
    // uses the bright flag just set, the order of these lines matters.
    MP_UI_FindStyleColorPosition(400, 100, m_iColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fFieldX,
                                 &m_fFieldY);
    refreshColor(m_fFieldX, m_fFieldY);
    QDialog::showEvent(e);
}
