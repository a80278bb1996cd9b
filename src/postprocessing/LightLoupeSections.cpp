// Three small sections of the post-processing dock: the light effect (multiple tone
// mapping and edge protection, engine-wide settings), the loupe over the preview, and the
// web animation export of the result.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/display/MP_CompareViews.h"
#include "engine/operators/display/MP_ToolViews.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// ---- Light effect -------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    // Builds the light-effect section: three mode buttons in one row and a detail-protection
    // slider, all hidden at first. The last two calls push the checked mode and the slider value
    // to the engine, so the engine starts in step with the controls.
    m_pTonemappingMultipleGroupBox = addSectionGroup(tr("Lichtwirkung"), tr("tooltip Lichtwirkung im Tonemapping"));
    auto* layout = static_cast<QVBoxLayout*>(m_pTonemappingMultipleGroupBox->layout());
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // Every mode button gets the same size and the same clicked slot, which tells the buttons
    // apart through sender().
    auto modeButton = [this, row](const QString& text, const QString& tip)
    {
        QPushButton* button = MakeDockButton(content(), GUI::IconName(), tip, false, true, 0, 20);
        button->setText(text);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(button);
        return button;
    };
    m_pTonemappingDaylightButton = modeButton(tr("Tageslicht"), tr("tooltip Lichtwirkung Tageslicht"));
    m_pTonemappingDuskButton = modeButton(tr("Dämmerung"), tr("tooltip Lichtwirkung Dämmerung"));
    m_pTonemappingNightButton = modeButton(tr("Nacht"), tr("tooltip Lichtwirkung Nacht"));
    // Daylight is the starting mode; applyTonemappingMultipleMode below sends it to the engine as
    // mode 0.
    m_pTonemappingDaylightButton->setChecked(true);
    m_pTonemappingEdgeProtectSlider =
        MakeDockSlider(content(), tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                       100, "stop:0 #7f7f7f, stop:1 #2f2f2f", tr("tooltip TM Detailschutz Slider"));
    // A relative default of 0 sets the low end of the 0 to 100 % range as the default, and
    // resetToDefault then moves the slider to that value.
    m_pTonemappingEdgeProtectSlider->setRelativeDefaultValue(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    m_pTonemappingEdgeProtectSlider->hide();
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    layout->addWidget(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingMultipleGroupBox->hide();
    applyTonemappingMultipleMode();
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
}

void HDRPostProcessingDockWidget::applyTonemappingMultipleMode()
{
    // The index in this array is the engine mode number: 0 daylight, 1 dusk, 2 night.
    const QPushButton* buttons[3] = {m_pTonemappingDaylightButton, m_pTonemappingDuskButton,
                                     m_pTonemappingNightButton};
    // Sends the mode of each checked button. With none checked nothing is sent; with several
    // checked, the highest index is sent last.
    for (int mode = 0; mode < 3; ++mode)
        if (buttons[mode]->isChecked()) MP_UI_SetTonemappingMultipleMode(mode);
}

// Shows the engine's current mode on the buttons. Any value other than 1 or 2 shows as daylight.
void HDRPostProcessingDockWidget::showTonemappingMultipleMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    m_pTonemappingDaylightButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingDuskButton->setChecked(mode == 1);
    m_pTonemappingNightButton->setChecked(mode == 2);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // The mode is read before and after, so a click on the button that is already current starts
    // no recomputation.
    const int before = MP_UI_GetTonemappingMultipleMode();
    // Leaves only the clicked button checked, so the three buttons act as one exclusive group.
    for (QPushButton* button : {m_pTonemappingDaylightButton, m_pTonemappingDuskButton, m_pTonemappingNightButton})
        button->setChecked(button == sender());
    applyTonemappingMultipleMode();
    if (MP_UI_GetTonemappingMultipleMode() != before) requestSectionRecompute();
}

// Each slider update sends the relative value to the engine and asks for a full recalculation. A
// mode change only requests a section recompute.
void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
    requestRecalculation();
}

// ---- Loupe --------------------------------------------------------------------------------

namespace
{
// The fixed loupe size in pixels. The ARGB buffers and the QImage stride (kRadarWidth x 4 bytes)
// are derived from it, so 230 x 172 needs 39560 pixels.
constexpr int kRadarWidth = 230;
constexpr int kRadarHeight = 172;

// The loupe's picture: a click switches its view.
class _QRadarLabel : public QLabel
{
public:
    _QRadarLabel(QWidget* parent, std::function<void()> clicked) : QLabel(parent), m_clicked(std::move(clicked)) {}

protected:
    // Any mouse button pressed on the picture runs the callback, after the base handling.
    void mousePressEvent(QMouseEvent* e) override
    {
        QLabel::mousePressEvent(e);
        m_clicked();
    }

private:
    std::function<void()> m_clicked;
};

// The QImage wraps the vector's memory without copying it; QPixmap::fromImage makes the pixmap's
// own copy. The vector must hold at least kRadarWidth x kRadarHeight pixels.
void showArgb(QLabel* label, const std::vector<uint32_t>& pixels)
{
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kRadarWidth, kRadarHeight, kRadarWidth * 4,
                       QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}
} // namespace

// Builds the loupe section: a compare-window button, a 5-pixel spacer and the clickable picture.
// It then sets the loupe to its starting state.
void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    m_pRadarSection = new HDRCollapsible(content());
    m_pRadarSection->setTitle(tr("Lupe"));
    m_pRadarSection->setMinimumWidth(kColumnWidth);
    m_pRadarSection->setMaximumWidth(kColumnWidth);
    m_pRadarSection->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    contentLayout()->addWidget(m_pRadarSection);
    // Starts with empty text, which arg inserts into the translated tooltip.
    updateRadarToolTip(QString());

    m_pRadarWindowButton = MakeDockButton(m_pRadarSection, "RadarCompareWindow", tr("Tooltip RadarWindow Button"),
                                          false, false, 0, 24);
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    connect(m_pRadarWindowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    updateCompareWindowButton();
    m_pRadarSection->addWidget(m_pRadarWindowButton, true, true);
    auto* spacer = new QLabel(m_pRadarSection);
    spacer->setFixedHeight(5);
    m_pRadarSection->addWidget(spacer, true, true);
    m_pRadarLabel = new _QRadarLabel(m_pRadarSection, [this] { RadarLabelClicked(); });
    m_pRadarLabel->setFixedSize(kRadarWidth, kRadarHeight);
    m_pRadarSection->addWidget(m_pRadarLabel, true, true);
    resetRadarPosition();
}

void HDRPostProcessingDockWidget::updateCompareWindowButton()
{
    // The button is enabled only when the host offers a compare window. Otherwise its tooltip says
    // the function comes in a later version.
    const bool available = PostProcessingDockHost().hasCompareWindow();
    m_pRadarWindowButton->setEnabled(available);
    m_pRadarWindowButton->setToolTip(DockToolTip(available ? tr("Tooltip RadarWindow Button")
                                                           : tr("Diese Funktion folgt in einer späteren Version.")));
}

void HDRPostProcessingDockWidget::updateRadarToolTip(const QString& text)
{
    m_pRadarSection->setToolTip(DockToolTip(tr("tooltip Radar groupBox").arg(text)));
    m_pRadarSection->moveToolTipToHeader();
}

void HDRPostProcessingDockWidget::resetRadarPosition()
{
    // The centre of the image in relative coordinates, view mode 0, unlocked.
    m_fRadarX = m_fRadarY = 0.5f;
    m_fRadarLastX = m_fRadarLastY = 0.5f;
    m_iRadarMode = 0;
    m_bRadarLocked = false;
}

void HDRPostProcessingDockWidget::clearRadarLabel()
{
    // Fills one loupe-sized buffer through the engine and shows it, without reading either image.
    std::vector<uint32_t> pixels(size_t(kRadarWidth) * kRadarHeight);
    MP_UI_FillARGB32(pixels.data(), kRadarWidth, kRadarHeight, kRadarWidth);
    showArgb(m_pRadarLabel, pixels);
}

void HDRPostProcessingDockWidget::updateRadarLabel(float x, float y)
{
    // A negative x, or a y of 0 or less, keeps the current centre, and so does the lock. The
    // position is scaled by the preview reduce factor and clamped to 0..1: with factor 2, x 0.3
    // gives 0.6, and x 0.7 gives 1.4, clamped to 1.
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f)
    {
        const float f = float(MP_UI_GetPreviewReduceFactor());
        m_fRadarX = std::clamp(x * f, 0.0f, 1.0f);
        m_fRadarY = std::clamp(y * f, 0.0f, 1.0f);
    }
    // The raw coordinates are stored even when negative, so OnRadarLock redraws with the last
    // values received.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    IPostProcessingDockHost& host = PostProcessingDockHost();
    int w = 0, h = 0, rw = 0, rh = 0;
    const std::uint16_t* original = host.originalImage(w, h);
    const std::uint16_t* result = host.resultImage(rw, rh);
    // Nothing is drawn unless both images exist and have the same size; the label then keeps its
    // previous picture.
    if (original == nullptr || result == nullptr || w != rw || h != rh) return;
    std::vector<uint32_t> pixels(size_t(kRadarWidth) * kRadarHeight);
    MP_UI_CalcRadarView(pixels.data(), kRadarWidth, kRadarHeight, kRadarWidth, m_fRadarX, m_fRadarY, w, h, original,
                        result, m_iRadarMode, m_bRadarLocked);
    showArgb(m_pRadarLabel, pixels);
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    // Toggles between view 0 and view 1 and redraws; the negative coordinates leave the centre
    // where it is.
    m_iRadarMode = 1 - m_iRadarMode;
    updateRadarLabel(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // Acts only while the dock is visible and the mouse is over the preview. It toggles the lock
    // and redraws at the last position; while locked, the centre stays fixed.
    if (!isVisible() || !PostProcessingDockHost().isMouseOverPreview()) return;
    m_bRadarLocked = !m_bRadarLocked;
    updateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Does nothing when the host has no compare window.
    if (host.hasCompareWindow()) host.showCompareWindow(tr("Vergleichsansicht"));
}

// ---- Web animation ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    // Builds the hidden web-animation section: title and author fields, a 1-pixel line, a JPEG
    // quality slider and a save button.
    m_pWebAnimGroupBox = addSectionGroup(tr("Web-Animationen"), tr("tooltip Web-Animationen"));
    auto* layout = static_cast<QVBoxLayout*>(m_pWebAnimGroupBox->layout());
    // Each call adds one row with a 50-pixel caption and a 22-pixel-high line edit, and returns
    // the edit.
    auto fieldRow = [this, layout](const QString& caption, const QString& tip)
    {
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(caption, m_pWebAnimGroupBox);
        label->setFixedWidth(50);
        auto* edit = new GUI::CLineEdit(0, GUI::IconName(), m_pWebAnimGroupBox);
        edit->setToolTip(DockToolTip(tip));
        edit->setFixedHeight(22);
        row->addWidget(label);
        row->addWidget(edit);
        layout->addLayout(row);
        return edit;
    };
    m_pWebAnimTitleEdit = fieldRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorEdit = fieldRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));
    auto* line = new QWidget(m_pWebAnimGroupBox);
    line->setFixedHeight(1);
    line->setStyleSheet(GUI::ApplyStyleCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"), 0));
    layout->addWidget(line);
    m_pWebAnimQualitySlider = new HDRSlider(
        m_pWebAnimGroupBox, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false);
    m_pWebAnimQualitySlider->setToolTip(DockToolTip(tr("tooltip Jpg-Qualität")));
    // startWebExport turns 0.778 into quality 80: 0.778 x 90 + 10 = 80.02, truncated.
    m_pWebAnimQualitySlider->setRelativeValue(0.778f);
    m_pWebAnimQualitySlider->setRelativeDefaultValue(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton = MakeDockButton(m_pWebAnimGroupBox, "AnimWeb", tr("tooltip Web-Animation speichern"), false,
                                          false, 0, 40);
    m_pWebAnimSaveButton->setText(tr("Web-Animation speichern"));
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    // Without web export on the host, the button stays visible but disabled, with the
    // later-version tooltip.
    if (!PostProcessingDockHost().hasWebExport())
    {
        m_pWebAnimSaveButton->setEnabled(false);
        m_pWebAnimSaveButton->setToolTip(DockToolTip(tr("Diese Funktion folgt in einer späteren Version.")));
    }
    layout->addWidget(m_pWebAnimSaveButton);
    m_pWebAnimGroupBox->hide();
}

void HDRPostProcessingDockWidget::startWebExport(bool video)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.hasWebExport()) return;
    // Maps the slider's relative value 0..1 onto quality 10..100 and truncates it. The clamp keeps
    // values outside 0..1 within 1..100.
    const int quality = int(std::clamp(m_pWebAnimQualitySlider->relativeValue() * 90.0f + 10.0f, 1.0f, 100.0f));
    const QString author = m_pWebAnimAuthorEdit->text();
    const QString title = m_pWebAnimTitleEdit->text();
    // Both exports get the same fixed arguments; only quality, author and title vary.
    if (video)
        host.saveVideo(false, 1, quality, 0, 0, 0, 0, 0, author, title);
    else
        host.saveWebAnimation(false, 1, quality, 0, 0, 0, 0, 0, author, title);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    startWebExport(false);
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    // Runs the same export as a video.
    startWebExport(true);
}
