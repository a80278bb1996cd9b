/*
 * Runs the modal crop dialog and hands its caller a filtered copy of the settings. m_CropData
 * lives as long as the window and is shared with the scale window, so settings carry over from one
 * Show to the next. During a session the frame inside the crop label holds the current rectangle;
 * Show writes it back to the record after the dialog ends. Changes reach UpdateView, which renders
 * the image, places the frame and then refreshes the controls, the status text and the scale
 * window's source size. Resetting or changing the aspect clears the image area, so an UpdateView
 * has to follow before the frame is placed again.
 */
#include "tools/CropWindow.h"

#include "tools/CropControls.h"
#include "tools/CropLabel.h"
#include "tools/CropWindowHost.h"
#include "tools/ScaleAndSaveWindow.h"

#include "display/DisplayHelpers.h"

#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"

#include "engine/operators/display/MP_ToolViews.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
const char* const kStatusStyle = "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                 "padding: 2px; border-color: #STYLE_BORDERCOLOR; }";
const char* const kSeparatorStyle = "background-color: #STYLE_BORDERCOLOR;";

// Expands the style codes on each call but sets the sheet only when the result differs.
// UpdateStatus calls this at every view update, and setting a style sheet makes Qt restyle the
// widget even if the text is the same.
void SetStyleWhenChanged(QWidget* widget, const char* style)
{
    const QString expanded = GUI::ApplyStyleCodes(QLatin1String(style), 0);
    if (widget->styleSheet() != expanded) widget->setStyleSheet(expanded);
}
} // namespace

CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent)
{
    // Example: a 1920 x 1080 screen gives a dialog of 1536 x 864 and a grip size of 4; a width of
    // 1280 gives round(2.67) = 3, which is also the minimum.
    const QSize screen = GUI::PrimaryScreenSize(QSize(1280, 1024));
    const QSize size = CropWindowSizeForScreen(screen);
    m_iWidth = size.width();
    m_iHeight = size.height();
    m_iGripSize = CropGripSizeForScreen(screen.width());

    GUI::MakeFixedToolDialog(this, size);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    layout->addWidget(m_pTopControls);

    auto* inner = new QVBoxLayout();
    inner->setSpacing(2);
    m_pCropLabel = new CCropLabel(this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    inner->addWidget(m_pCropLabel);

    auto* status = new QHBoxLayout();
    status->setContentsMargins(0, 0, 0, 8);
    status->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pStatusLabel = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    SetStyleWhenChanged(m_pStatusLabel, kStatusStyle);
    m_pStatusLabel->setToolTip(WrapToolTip(tr("tooltip Crop Window Image Crop Size")));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The fixed width keeps the label from changing size as the digits change; the expanding
    // spacers on both sides keep it centred.
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    status->addWidget(m_pStatusLabel);
    status->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(status);

    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    SetSeparatorStyle();
    inner->addWidget(m_pSeparator);
    layout->addLayout(inner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    layout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    layout->addWidget(m_pBottomControls);

    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);

    // A sibling, not a child: the crop window disables itself while the scale window runs.
    m_pScaleAndSaveWindow = new CScaleAndSaveWindow(parent, &m_CropData);
    m_pScaleAndSaveWindow->setObjectName(QStringLiteral("scale_save_window"));

    // Has to come last: resetting the data calls into the crop label, the top and subtitle
    // controls and the scale window, which must all exist by now. The creation flag skips the
    // query for the displayed image; showEvent makes up for that.
    Reset(true, true);
}

CCropWindow::~CCropWindow()
{
    // Without a parent nobody else owns the scale window.
    if (parentWidget() == nullptr) delete m_pScaleAndSaveWindow;
}

void CCropWindow::SetSeparatorStyle()
{
    SetStyleWhenChanged(m_pSeparator, kSeparatorStyle);
}

// Blocks until the dialog ends. The mode is stored first because showEvent, GetResultData and
// UpdateStatus depend on it. Unless the dialog is accepted, the result stays cancelled and its
// data keeps the defaults, even though the record may have taken over a new frame.
SCropResult CCropWindow::Show(int mode)
{
    SCropResult result;
    m_iMode = mode;
    if (mode == eSAVE)
        setWindowTitle(tr("Crop Window Title"));
    else if (mode == eSERIES)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle(QStringLiteral("___UNKNOWN___"));
    if (mode == eSAVE || mode == eSERIES)
    {
        m_pBottomControls->SelectMode(mode);
        m_pSeparator->setVisible(mode == eSAVE);
        m_pSubtitleControls->setVisible(mode == eSAVE);
    }
    EResult answer = eREJECTED;
    if (m_pCropLabel != nullptr)
    {
        GUI::WriteLine(
            QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(int(CAspectRatio::eCOUNT)));
        // Installed on the application, so it sees key presses for every widget, including those
        // of the scale window, which runs inside this call. It is removed before Show returns;
        // otherwise Return and Enter would stay dead in the whole program.
        qApp->installEventFilter(this);
        answer = GUI::CDialog::Show();
    }
    // The record follows the frame: a frame in use is remembered whatever the answer; an
    // accepted frame that covers the whole image (discarded by a double click or an aspect
    // reset) ends an earlier crop, so the caller never receives a crop the user removed.
    const CCropFrame& frame = m_pCropLabel->Frame();
    if (frame.IsCropUsed())
    {
        m_CropData.bCrop = true;
        m_CropData.rectCrop = frame.GetRelativeRect();
    }
    else if (answer == eACCEPTED)
    {
        // With an unused frame and no acceptance neither branch runs, so a crop remembered from an
        // earlier session stays in the record and is loaded again at the next Show.
        m_CropData.bCrop = false;
        m_CropData.rectCrop.SetCoords(0.0f, 0.0f, 1.0f, 1.0f);
    }
    if (answer == eACCEPTED)
    {
        result.bCancelled = false;
        result.data = GetResultData(m_CropData);
        if (result.data.bCrop) GUI::WriteLine(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
        if (result.data.bScale) GUI::WriteLine(QStringLiteral("CCropWindow::Show() -> Scale is used..."));
    }
    qApp->removeEventFilter(this);
    return result;
}

// Swallows Return and Enter so that they cannot trigger a button and end the dialog by accident,
// for example after typing a number or a caption. Other events go on to the base class.
bool CCropWindow::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return GUI::CDialog::eventFilter(object, event);
}

// Builds the caller's copy field by field. Caption and scaling are taken over in save mode only;
// in series mode they keep their defaults, so a caption typed in an earlier save session does not
// leak into a series. The scale factor, the preset row and the user's own size are not copied in
// either mode. A new setting reaches callers only if it is added here.
SCropData CCropWindow::GetResultData(const SCropData& in) const
{
    SCropData out;
    out.bCrop = in.bCrop;
    out.rectCrop = in.rectCrop;
    out.fAspect = in.fAspect;
    out.fHelpLineRatio = in.fHelpLineRatio;
    out.bCenterMark = in.bCenterMark;
    out.bCenterCrop = in.bCenterCrop;
    out.bFlipX = in.bFlipX;
    out.bFlipY = in.bFlipY;
    out.iHelpLines = in.iHelpLines;
    out.aspectRatio = in.aspectRatio;
    if (m_iMode == eSAVE)
    {
        out.bSubTitleBottom = in.bSubTitleBottom;
        out.bSubTitleBackground = in.bSubTitleBackground;
        out.bScale = in.bScale;
        out.iSourceWidth = in.iSourceWidth;
        out.iSourceHeight = in.iSourceHeight;
        out.iScaleWidth = in.iScaleWidth;
        out.iScaleHeight = in.iScaleHeight;
        out.iSubTitleSize = in.iSubTitleSize;
        out.strText = in.strText;
        out.strFont = in.strFont;
    }
    return out;
}

void CCropWindow::showEvent(QShowEvent* e)
{
    setFocus();
    // Keeps the settings but measures the displayed image again, since it may have changed since
    // the last Show. This comes before the controls and the frame are loaded, so they work with
    // the current image aspect.
    Reset(false, false);
    m_pTopControls->LoadFromData(m_CropData);
    m_pCropLabel->Frame().LoadRelativeRect(m_CropData.rectCrop);
    if (m_iMode == eSAVE) m_pSubtitleControls->LoadFromData(m_CropData);
    m_pTopControls->SetUpAspectRatios();
    // Qt marks a widget visible before it delivers the show event, so the isVisible test in
    // UpdateView already passes here.
    UpdateView(3);
    GUI::CDialog::showEvent(e);
}

void CCropWindow::hideEvent(QHideEvent* e)
{
    // Frees the pixmap while the window is hidden; the next showEvent renders a new one. The frame
    // must be left alone, because Show reads it after the dialog has closed.
    m_pCropLabel->SetViewPixmap(QPixmap());
    GUI::CDialog::hideEvent(e);
}

void CCropWindow::Reset(bool bResetData, bool bCreation)
{
    GUI::WriteLine(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
                       .arg(m_iMode)
                       .arg(GUI::BitText(bResetData), GUI::BitText(bCreation)));
    if (bResetData)
    {
        m_CropData.reset();
        m_pCropLabel->ClearImageArea();
        m_pSubtitleControls->Reset();
        m_pTopControls->ResetControls();
        m_pScaleAndSaveWindow->Reset();
    }
    if (!bCreation)
    {
        int w = 0, h = 0;
        CropWindowHost().displayImage(w, h);
        CAspectRatio& aspect = m_CropData.aspectRatio;
        // Scales the aspect so that the smaller number is 1: 6000 x 4000 gives 1.5 : 1, 4000 x
        // 6000 gives 1 : 1.5. Without an image it is square.
        if (w <= 0 || h <= 0)
            aspect.fImageA = aspect.fImageB = 1.0f;
        else if (float(w) / float(h) >= 1.0f)
            aspect.fImageA = float(w) / float(h), aspect.fImageB = 1.0f;
        else
            aspect.fImageA = 1.0f, aspect.fImageB = float(h) / float(w);
        // Twice the frame's minimum side of 12 k + 4. With a grip size of 3 that is 80, so an
        // image of 79 x 500 pixels cannot be cropped.
        const int least = 24 * m_iGripSize + 8;
        m_pCropLabel->Frame().m_bCropPossible = w >= least && h >= least;
        m_pTopControls->SetUpAspectRatios();
    }
}

// Derives the single ratio that binds the frame, for example 3 : 2 gives 1.5, and -1 for the free
// preset or numbers that are not positive. Clearing the image area makes the next placement start
// from the largest rectangle of the new aspect, so both callers run UpdateView afterwards.
void CCropWindow::FitAspectToRecord()
{
    const CAspectRatio& aspect = m_CropData.aspectRatio;
    m_CropData.fAspect = aspect.eRatio != CAspectRatio::eFREE && aspect.fA > 0.0f && aspect.fB > 0.0f
                             ? aspect.fA / aspect.fB
                             : -1.0f;
    m_pCropLabel->ClearImageArea();
}

void CCropWindow::SetAspect(CAspectRatio::ERatios e)
{
    GUI::WriteLine(QStringLiteral("CCropWindow::SetAspect(): %1").arg(int(e)));
    m_CropData.aspectRatio.SetPreset(e);
    FitAspectToRecord();
    UpdateView(3);
}

void CCropWindow::SetAspect(float a, float b)
{
    GUI::WriteLine(QStringLiteral("CCropWindow::SetAspect(): %1 / %2").arg(a).arg(b));
    m_CropData.aspectRatio.fA = GUI::Clamp(a, CAspectRatio::MIN_VALUE, CAspectRatio::MAX_VALUE);
    m_CropData.aspectRatio.fB = GUI::Clamp(b, CAspectRatio::MIN_VALUE, CAspectRatio::MAX_VALUE);
    FitAspectToRecord();
    UpdateView(1);
}

void CCropWindow::InitShortcuts(CShortcutRegistry* registry)
{
    if (m_pCropLabel != nullptr) m_pCropLabel->InitShortcuts(registry);
}

void CCropWindow::CloseAll()
{
    // The scale window runs nested inside OnScaleAndSave, within this window's own Show, so the
    // inner one is closed first.
    m_pScaleAndSaveWindow->CloseControlled();
    CloseControlled();
}

void CCropWindow::OnUpdate(quint32 uiUpdateFlags)
{
    UpdateView(uiUpdateFlags);
}

// Renders in two passes when the window is visible and both image and view have a size. Otherwise
// the picture stays as it was, but controls and status are still refreshed.
void CCropWindow::UpdateView(quint32 uiUpdateFlags)
{
    int w = 0, h = 0;
    const std::uint16_t* image = isVisible() ? CropWindowHost().displayImage(w, h) : nullptr;
    // The label keeps a margin of 2 k on each side, hence 4 k in total: 12 pixels for a grip size
    // of 3.
    const int margin = 4 * m_iGripSize;
    const int vw = m_pCropLabel->width() - margin, vh = m_pCropLabel->height() - margin;
    if (image != nullptr && w > 0 && h > 0 && vw > 0 && vh > 0)
    {
        const size_t pixels = size_t(vw) * size_t(vh);
        // The buffer grows but never shrinks. A smaller view uses its front part, which works
        // because the rows are packed at 4 * vw bytes.
        if (m_ViewBuffer.size() < pixels) m_ViewBuffer.assign(pixels, 0u);
        float fit[4] = {0, 0, 0, 0};
        // The first pass covers the whole image and reports where it lies in the view. The frame
        // needs this placement before it can give a rectangle relative to the image, which the
        // second pass then takes.
        if (MP_UI_CalcCropView(vw, vh, m_ViewBuffer.data(), w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &fit[0],
                               &fit[1], &fit[2], &fit[3]) == 1)
        {
            CClampedRectF placement;
            placement.SetHorizontalRange(0.0f, 1.0f);
            placement.SetVerticalRange(0.0f, 1.0f);
            placement.SetCoords(fit[0], fit[1], fit[2], fit[3]);
            m_pCropLabel->SetView(placement);
            CCropFrame& frame = m_pCropLabel->Frame();
            frame.UpdateHandles();
            const CClampedRectF crop = frame.GetRelativeRect();
            MP_UI_CalcCropView(vw, vh, m_ViewBuffer.data(), w, h, image, crop.Left(), crop.Top(),
                               crop.Right(), crop.Bottom(), nullptr, nullptr, nullptr, nullptr);
            // The image only wraps the buffer; fromImage makes the pixmap's own copy, so the next
            // update may overwrite the buffer.
            const QImage view(reinterpret_cast<const uchar*>(m_ViewBuffer.data()), vw, vh, 4 * vw,
                              QImage::Format_ARGB32);
            m_pCropLabel->SetViewPixmap(QPixmap::fromImage(view));
        }
    }
    if (uiUpdateFlags & eUPDATE_CONTROLS)
    {
        m_pTopControls->UpdateControls((uiUpdateFlags & eUPDATE_FOCUS) != 0);
        m_pBottomControls->UpdateButtons();
    }
    UpdateStatus();
    update();
}

void CCropWindow::UpdateStatus()
{
    SetStyleWhenChanged(m_pStatusLabel, kStatusStyle);
    SetSeparatorStyle();
    const CCropFrame& frame = m_pCropLabel->Frame();
    // Without a placed image, or with a frame that is neither at its default nor in use, the old
    // text and source size remain.
    if (!IsValidRect(frame.m_rectImage) || !(frame.IsCropDefault() || frame.IsCropUsed())) return;
    // The record's rectangle is only brought up to date when Show ends, so the live frame is put
    // into a copy to measure the size.
    SCropData copy = GetResultData(m_CropData);
    copy.rectCrop = frame.GetRelativeRect();
    copy.bCrop = frame.IsCropUsed();
    const QSize size = CropWindowHost().cropSize(copy);
    m_pStatusLabel->setText(tr("%1 x %2  Pixel").arg(size.width()).arg(size.height()));
    m_pScaleAndSaveWindow->SetSourceSize(size.width(), size.height());
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    UpdateView(3);
}

// Acceptance in the scale window also accepts this dialog and thereby ends Show; a rejection
// returns to cropping with the frame unchanged.
void CCropWindow::OnScaleAndSave()
{
    GUI::WriteLine(QStringLiteral("CCropWindow::OnScaleAndSave()"));
    setEnabled(false);
    const EResult answer = m_pScaleAndSaveWindow->Show();
    setEnabled(true);
    if (answer == eACCEPTED)
    {
        GUI::WriteLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Accepted."));
        accept();
    }
    else
        GUI::WriteLine(QStringLiteral("CCropWindow::OnScaleAndSave() -> Rejected."));
}

void CCropWindow::OnAccept()
{
    accept();
}

void CCropWindow::OnReject()
{
    reject();
}

// Draws the caption for the full area of the painter's device, without the grey preview box. Does
// nothing for a null argument, a painter that is not active (its device is null) or an empty
// device.
void CCropWindow::PaintSubtitle(QPainter* painter, const SCropData* data)
{
    if (painter == nullptr || data == nullptr || painter->device() == nullptr) return;
    const int w = painter->device()->width(), h = painter->device()->height();
    if (w <= 0 || h <= 0) return;
    CClampedRect rect;
    rect.SetRanges({0, w}, {0, h});
    rect.SetCoords(0, 0, w, h);
    CCropLabel::DrawSubtitle(*painter, rect, *data, false);
}
