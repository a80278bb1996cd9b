/*
 * Builds the two collapsible boxes of the RAW window's right column and keeps them in step with
 * the preview image reached through g_pRawModule. The options box turns its zoom and brightness
 * sliders into positions on the image and asks the window to refresh its controls. UpdateFromImage
 * reads the image's state back into the sliders. The histogram label redraws its own ARGB buffer
 * from a source buffer and shows the result as a pixmap. The histogram box also shows the colour
 * under the pointer as a swatch and as read-only RGB and HSL fields.
 */
#include "raw/RawModuleAreas.h"

#include "engine/operators/display/MP_Graphs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleImage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

namespace
{
// The content widget of an area, registered to collapse with it.
QVBoxLayout* areaContent(HDRCollapsible* area)
{
    auto* content = new QWidget(area);
    // Maximum vertical policy lets the content take no more height than its layout asks for, so a
    // collapsed or short area does not stretch.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    area->addWidget(content, true, true);
    return layout;
}

void areaFrame(HDRCollapsible* area, const QString& title)
{
    // 370 is the same fixed width as the control panel's scroll area, so both columns line up.
    area->setFixedWidth(370);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    area->setStyleSheet("QGroupBox { padding-top: 0px; }");
    area->setTitle(title);
}
} // namespace

CRawModuleOptionsAera::CRawModuleOptionsAera(CRawModule* parent) : HDRCollapsible(parent)
{
    areaFrame(this, tr("Optionen"));
    QVBoxLayout* layout = areaContent(this);
    layout->addSpacing(6);
    // Each call appends one row to the content layout; the start value becomes both the slider's
    // default and its current value.
    auto makeSlider = [&](const QString& title, const char* gradient, float start, const QString& toolTip)
    {
        auto* row = new QHBoxLayout();
        row->addSpacing(2);
        auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
        slider->SetGrooveGradient(QLatin1String(gradient));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetRelativeDefaultValue(start);
        slider->SetRelativeValue(start, true);
        slider->SetTracking(true);
        slider->setToolTip(RawModuleToolTip(toolTip));
        row->addWidget(slider);
        layout->addLayout(row);
        return slider;
    };
    // Zoom starts at the left end (0.0) and brightness in the middle (0.5); UpdateFromImage later
    // overwrites both from the image.
    m_pZoomSlider = makeSlider(tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f, tr("tooltip Raw Adjust Window Zoom"));
    m_pBrightnessSlider = makeSlider(tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
                                     tr("tooltip Raw Adjust Window Brightness"));
    layout->addSpacing(2);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

void CRawModuleOptionsAera::OnZoom()
{
    // Returns early while the window or its image does not exist yet, so slider signals fired
    // during construction do no harm.
    if (g_pRawModule == nullptr || g_pRawModule->m_pImage == nullptr) return;
    g_pRawModule->m_pImage->SetZoomPosition(m_pZoomSlider->GetRelativeValue());
    // 4 is eUPDATE_CONTROLS in the window's update flags.
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (g_pRawModule == nullptr || g_pRawModule->m_pImage == nullptr) return;
    g_pRawModule->m_pImage->SetBrightnessPosition(m_pBrightnessSlider->GetRelativeValue());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::UpdateFromImage()
{
    if (g_pRawModule == nullptr || g_pRawModule->m_pImage == nullptr) return;
    const CRawModuleImage* image = g_pRawModule->m_pImage;
    m_pZoomSlider->SetRelativeValue(image->GetZoomPosition(), true);
    // The zoom slider is disabled whenever the image reports it cannot be zoomed, but its position
    // is still updated first.
    m_pZoomSlider->SetEnabled(image->IsZoomable());
    const float g = image->m_fBrightness;
    // Turns the image's brightness factor back into a slider position: a fourth root above 1, a
    // square root below. For example 1.0 gives 1.0, the middle of 0.6 to 1.4; 2.0 gives about
    // 1.19; 0.49 gives 0.7.
    const float b = g >= 1.0f ? std::pow(g, 0.25f) : std::pow(g, 0.5f);
    m_pBrightnessSlider->SetRelativeValue(GUI::NormalizedPosition(0.6f, 1.4f, b), true);
}

// ---- histogram ---------------------------------------------------------------------------

CRawModuleHistogramm::CRawModuleHistogramm(QSize size, QWidget* parent)
    : QLabel(parent), m_iWidth(size.width()), m_iHeight(size.height())
{
    setFixedSize(size);
}

void CRawModuleHistogramm::ShowBuffer()
{
    // The QImage wraps the buffer without copying, with a stride of 4 bytes per pixel.
    // QPixmap::fromImage then copies the pixels, so the buffer can be rebuilt afterwards.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.RawData()), m_iWidth, m_iHeight, 4 * m_iWidth,
                       QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
}

void CRawModuleHistogramm::Clear()
{
    // Recreates the buffer at the label's size and draws the graph with no source image (null
    // data, zero size), giving an empty histogram.
    m_Buffer.Create(QSize(m_iWidth, m_iHeight), Helper::eCP_ON_CREATE);
    MP_UI_DrawGraph(nullptr, m_Buffer.RawData(), m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
    ShowBuffer();
}

void CRawModuleHistogramm::SetImage(const SRawModuleBuffer& buffer)
{
    // Invalid or empty input leaves the previously shown histogram in place.
    if (width() <= 0 || height() <= 0 || buffer.pData == nullptr || buffer.iWidth <= 0 || buffer.iHeight <= 0)
        return;
    m_Buffer.Create(QSize(m_iWidth, m_iHeight), Helper::eCP_ON_CREATE);
    // A nonzero result from the drawing call returns before ShowBuffer, so a failed draw never
    // replaces the old pixmap.
    if (MP_UI_DrawGraph(buffer.pData, m_Buffer.RawData(), m_iWidth, buffer.iWidth, buffer.iHeight, m_iWidth,
                        m_iHeight, 1, 1, 1, 1, 0, 1) != 0)
        return;
    ShowBuffer();
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(CRawModule* parent) : HDRCollapsible(parent)
{
    areaFrame(this, tr("Histogramm"));
    QVBoxLayout* layout = areaContent(this);
    layout->addSpacing(6);
    // The histogram has a fixed size of 346 x 138; its buffer always has this size.
    m_pHistogramm = new CRawModuleHistogramm(QSize(346, 138), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    m_pColorLabel = new QLabel(this);
    m_pColorLabel->setFixedSize(20, 20);
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setStyleSheet(
        GUI::ApplyStyleCodes("border: 2px solid; border-color: #STYLE_BACKGROUND+1;", INT_MAX));
    // The 4 x 4 pixmap is scaled up to the 20 x 20 label. It is held by a raw pointer and deleted
    // in the destructor.
    m_pColorPixmap = new QPixmap(4, 4);
    m_Color = QColor(0, 0, 0, 255);
    m_pColorPixmap->fill(m_Color);
    m_pColorLabel->setPixmap(*m_pColorPixmap);
    row->addWidget(m_pColorLabel);
    row->addWidget(new QLabel(tr("RGB:"), this));
    row->addSpacing(5);
    m_pRgbElement = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, false, this);
    m_pRgbElement->SetReadOnly(true);
    m_pRgbElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRgbElement);
    row->addWidget(new QLabel(tr("HSL:"), this));
    row->addSpacing(5);
    m_pHslElement = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, false, this);
    m_pHslElement->SetReadOnly(true);
    m_pHslElement->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHslElement);
    row->addSpacing(2);
    layout->addLayout(row);
}

CRawModuleHistogrammAera::~CRawModuleHistogrammAera()
{
    // The pixmap is not a QObject child, so it must be deleted here.
    delete m_pColorPixmap;
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool bVisible, QColor color)
{
    // When the pointer is off the image, the swatch and both fields show opaque black and are
    // disabled.
    const QColor shown = bVisible ? color : QColor(0, 0, 0, 255);
    m_pColorLabel->setEnabled(bVisible);
    // The pixmap is refilled only when the colour actually changes.
    if (shown != m_Color)
    {
        m_pColorPixmap->fill(shown);
        m_pColorLabel->setPixmap(*m_pColorPixmap);
        m_Color = shown;
    }
    for (GUI::CColorElement* element : {m_pRgbElement, m_pHslElement})
    {
        element->setEnabled(bVisible);
        // Signals are blocked while the read-only fields are set, so showing a colour never emits
        // a change. The earlier blocking state is restored afterwards.
        const bool blocked = element->blockSignals(true);
        element->SetColor(shown);
        element->blockSignals(blocked);
    }
    update();
}
