/*
 * Runs the benchmark dialog frame by frame. Each show loads the built-in picture, resets the clock
 * and the per-phase sums, and starts a 1 ms timer that calls calcView. A frame copies a window of
 * the picture into a 16-bit RGB tile and runs the current phase's kernels over it through the
 * OpenCL manager, using parameter records built by the small helpers below. It then converts the
 * tile to 32-bit for the speedometer label and adds the frame and its kernel milliseconds to that
 * phase's sums. updateResultText turns those sums into speeds, a score and stars, and done deletes
 * the timer so that nothing runs while the dialog is hidden.
 */
#include "app/HDRBenchmarkWindow.h"
#include "gui/GUI_Widgets.h"

#include "display/DisplayHelpers.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Inputs.h"

#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/ThreadSafePixmap.h"
#include "app/ToolWindows.h"

#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "engine/operators/display/MP_ToolViews.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kSide = HDRBenchmarkWindow::kTileSide;

// The kernel records of one frame. Records given with eight values are cleared before
// they are set; the others are only written where listed.
struct SRecord
{
    // Which of params.p is written. count is how many leading floats of values are copied; a count
    // of 8 also clears the record first.
    int index;
    std::array<float, 12> values;
    int count;
};

// A count of 8 zeroes all MP_MAX_PARAMETERSETS floats of the record before copying, so nothing
// from an earlier kernel stays past the eighth place. Any other count overwrites only its first
// count floats and keeps the rest as they were.
void setRecord(MP_Params& params, const SRecord& r)
{
    float* p = params.p[r.index];
    if (r.count == 8) std::fill(p, p + MP_MAX_PARAMETERSETS, 0.0f);
    std::copy(r.values.begin(), r.values.begin() + r.count, p);
}

// The curve record: five knots from (0, 1) to (1, 1).
constexpr std::array<float, 12> kCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

SRecord curve(int index)
{
    // All twelve floats are copied, so this record is written without being cleared.
    return {index, kCurve, 12};
}

SRecord range(int index)
{
    // Writes two floats, 0 and 100, into the first two places.
    return {index, {0.0f, 100.0f}, 2};
}

SRecord one(int index, float value)
{
    // Writes only place 0 and leaves the rest of the record untouched.
    return {index, {value}, 1};
}

// The eight-value weight record, strong on luminance (a = 0.75, b = 0.25) or the other
// way round; the moving value s sits in one of the last two places.
SRecord weights(int index, float a, float b, float seventh, float eighth)
{
    // Places 0 and 3 to 5 are always 1, and a and b go into places 1 and 2.
    return {index, {1.0f, a, b, 1.0f, 1.0f, 1.0f, seventh, eighth}, 8};
}

// Returns -1 without a manager, otherwise whatever executeKernel returns; the callers ignore it.
// The same tile buffer is passed as both source and destination, kSide by kSide.
int runKernel(const char* name, std::uint16_t* tile, MP_Params& params)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (manager == nullptr) return -1;
    return manager->executeKernel(name, kSide, kSide, tile, tile, 6, 6, &params, 0, 0.0f, 1.0f, true, true);
}

// The phase (0..4) whose open interval holds t, or -1 (before, between, after).
int phaseAt(double t)
{
    // The bounds are open, so exact multiples of kPhaseMs fall between phases: t = 5000 gives -1,
    // t = 7300 gives 1, and any t of 25000 or more gives -1.
    for (int i = 0; i < HDRBenchmarkWindow::kPhaseCount; ++i)
        if (t > i * HDRBenchmarkWindow::kPhaseMs && t < (i + 1) * HDRBenchmarkWindow::kPhaseMs) return i;
    return -1;
}
} // namespace

// ---- the speedometer -------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent), m_DialImage(QStringLiteral(":/images/Tacho.png"))
{
}

float benchmarkQLabel::needleTarget(float frameMs)
{
    // Long frames give low angles and the angle rises with the logarithm of the frame rate. With
    // 10 ms: 1000/10 + 1 = 101, ln 101 / ln 1.35 ≈ 15.38, so 153.8 - 120 ≈ 33.8 degrees. As
    // frameMs grows without bound the angle approaches -120.
    return 10.0f * std::log(1000.0f / frameMs + 1.0f) / std::log(1.35f) - 120.0f;
}

QColor benchmarkQLabel::needleColor(float angle)
{
    static constexpr int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..+120 degrees onto 0..2 and clamps just below 2, so i is 0 or 1 and stops[i + 1]
    // stays inside the table. At angle 60: x = 1.5, i = 1, f = 0.5, which gives (127, 255, 0).
    const float x = std::clamp((angle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = static_cast<int>((1.0f - f) * static_cast<float>(stops[i][k]) + f * static_cast<float>(stops[i + 1][k]));
    return QColor(c[0], c[1], c[2]);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode replaces the label's pixels with the tile instead of blending it; the dial and
    // needle are then blended on top with SourceOver.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap tile = pixmap();
    if (!tile.isNull()) painter.drawPixmap(rect(), tile);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(4, 4, m_DialImage);

    // The target is recomputed from the last frame time on every paint, so a target written from
    // outside lasts only until the next repaint.
    m_fNeedleTarget = needleTarget(m_fFrameMs);
    // Eases the needle by 7.5 % of the remaining gap on each paint. From -120 towards 33.8 the
    // first step moves it to about -108.5. It therefore moves only when the label repaints, which
    // each new pixmap causes.
    m_fNeedleAngle += (m_fNeedleTarget - m_fNeedleAngle) * 0.075f;

    const QPolygonF needle({QPointF(0, -26), QPointF(-5, 10), QPointF(0, 5), QPointF(5, 10)});
    // Moves the origin to the centre of the dial, which is drawn 4 pixels in from the corner, so
    // the needle turns about that centre.
    painter.translate(m_DialImage.width() / 2 + 4, m_DialImage.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(needleColor(m_fNeedleAngle), Qt::SolidPattern));
    painter.drawPolygon(needle, Qt::OddEvenFill);
}

// ---- the window ------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent, QString systemText, QString openCLVersionText)
    : HDRInfoDialog(parent), m_strSystemText(std::move(systemText)),
      m_strOpenCLVersionText(std::move(openCLVersionText))
{
    setWindowTitle(tr("Benchmark Window Title"));
    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* sizeRow = new QHBoxLayout();
    column->addLayout(sizeRow);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    sizeRow->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pTextSizeComboBox->setFixedSize(450, 24);
    m_pTextSizeComboBox->setToolTip(WrapToolTip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    for (const char* text : {QT_TR_NOOP("textgröße: klein"), QT_TR_NOOP("textgröße: normal"),
                             QT_TR_NOOP("textgröße: groß"), QT_TR_NOOP("textgröße: sehr groß")})
        m_pTextSizeComboBox->addItem(QIcon(), tr(text), QVariant());
    // Set before the connect below, because the slot builds the report and the result browser is
    // only created further down.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBenchmarkWindow::textSizeComboBoxChanged);

    auto* viewRow = new QHBoxLayout();
    column->addLayout(viewRow);
    m_pSpeedometer = new benchmarkQLabel(this);
    m_pSpeedometer->setScaledContents(true);
    // The label matches the tile, so the scaled pixmap is shown at one pixel per tile pixel.
    m_pSpeedometer->setFixedSize(kSide, kSide);
    viewRow->addWidget(m_pSpeedometer);
    m_pResultBrowser = new QTextBrowser(this);
    m_pResultBrowser->setReadOnly(true);
    m_pResultBrowser->setFixedSize(450, kSide);
    m_pResultBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links leave the program for the desktop's browser, and only for the web.
    m_pResultBrowser->setOpenLinks(false);
    connect(m_pResultBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenExternal(url); });
    viewRow->addWidget(m_pResultBrowser);

    auto* exitRow = new QHBoxLayout();
    column->addLayout(exitRow);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    exitRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pExitButton->setFixedSize(76, 34);
    GUI::WidenToText(m_pExitButton);
    m_pExitButton->setToolTip(WrapToolTip(tr("tooltip BenchnarkWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // Three 16-bit channels (6 bytes) per pixel for the kernels and 4 bytes per pixel for the
    // converted view. calcView checks both pointers and runs no frame while either is null; the
    // destructor frees both.
    m_pTile16 = static_cast<std::uint16_t*>(std::malloc(std::size_t(kSide) * kSide * 6));
    m_pTile32 = static_cast<std::uint32_t*>(std::malloc(std::size_t(kSide) * kSide * 4));
    m_strResultHtml.clear();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    std::free(m_pTile16);
    std::free(m_pTile32);
}

void HDRBenchmarkWindow::setClock(std::function<double(double)> clock)
{
    m_Clock = std::move(clock);
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // Loaded once per window and converted to RGB32, so copyTile can read each scanline as QRgb
    // values.
    if (m_BenchmarkImage.isNull())
        m_BenchmarkImage = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
    // Every show restarts the whole run: a new start time, cleared phase sums, the tile back at
    // offset 0, and one frame plus the report built before the timer starts.
    m_dStartTime = MP_TimerStart();
    m_dElapsedMs = 0.0;
    std::fill(std::begin(m_fPhaseStats), std::end(m_fPhaseStats), 0.0f);
    m_fTileOffset = 0.0f;
    m_fTileTarget = 0.0f;
    calcView();
    updateResultText();
    m_fFrameInterval = 1.0f;
    // done already deletes the timer and sets it to null; deleting here also covers a show without
    // a done in between.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // The interval truncates to 1 ms, so frames run as fast as the event loop allows.
    m_pFrameTimer->start(static_cast<int>(m_fFrameInterval));
    QDialog::showEvent(event);
}

// Fills the tile from picture columns offset..offset + kSide - 1 of the first kSide rows. Each
// 8-bit channel is scaled by 256, so 255 becomes 65280. Rows are kSide * 3 values apart.
void HDRBenchmarkWindow::copyTile()
{
    // A missing or short picture leaves black where it has no pixels.
    const int offset = static_cast<int>(m_fTileOffset);
    for (int y = 0; y < kSide; ++y)
    {
        std::uint16_t* out = m_pTile16 + std::size_t(y) * kSide * 3;
        const bool rowInside = y < m_BenchmarkImage.height();
        const auto* in = rowInside ? reinterpret_cast<const QRgb*>(m_BenchmarkImage.constScanLine(y)) : nullptr;
        for (int x = 0; x < kSide; ++x)
        {
            const int sx = x + offset;
            const QRgb c = (in != nullptr && sx >= 0 && sx < m_BenchmarkImage.width()) ? in[sx] : qRgb(0, 0, 0);
            out[3 * x] = static_cast<std::uint16_t>(qRed(c) * 256);
            out[3 * x + 1] = static_cast<std::uint16_t>(qGreen(c) * 256);
            out[3 * x + 2] = static_cast<std::uint16_t>(qBlue(c) * 256);
        }
    }
}

void HDRBenchmarkWindow::runKernels(double t, MP_Params& params)
{
    // s swings between 0.05 and 0.95 with a period of about 4189 ms (2π / 0.0015) and feeds one
    // place of the weight record.
    const float s = 0.5f + 0.45f * static_cast<float>(std::sin(0.0015 * t));
    // params is shared by every kernel of a frame. Records that a later kernel does not list keep
    // what the earlier one left, and records given with 8 values are cleared first.
    const auto run = [&](const char* kernel, std::initializer_list<SRecord> records)
    {
        for (const SRecord& r : records)
            setRecord(params, r);
        runKernel(kernel, m_pTile16, params);
    };
    // Each phase moves the pan target to its own 768-pixel block of the picture (0, 768, 1536,
    // 2304, 3072), which panTile then glides to.
    switch (phaseAt(t))
    {
    case 0:
        m_fTileTarget = 0.0f;
        run("MP_calcPixelDeNoiseLumHD",
            {one(0, 0.9f), one(1, 0.334f), curve(2), range(3), weights(4, 0.75f, 0.25f, 0.5f, s)});
        return;
    case 1:
        m_fTileTarget = 768.0f;
        // Both kernels of this phase get the same records, rewritten before each run.
        for (const char* kernel : {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseBanding"})
            run(kernel, {one(0, 1.0f), one(1, 1.0f), curve(2), range(3), weights(4, 0.25f, 0.75f, s, 0.5f)});
        return;
    case 2:
        m_fTileTarget = 1536.0f;
        run("MP_calcPixelColorClouds",
            {one(0, 0.5f), one(1, 1.0f), curve(2), range(3), weights(4, 0.75f, 0.25f, 0.5f, s)});
        return;
    case 3:
        // The median keeps its curve one record earlier.
        m_fTileTarget = 2304.0f;
        run("MP_calcPixelDeNoiseMedian", {one(0, 1.0f), curve(1), range(2), weights(3, 0.25f, 0.75f, s, 0.5f)});
        return;
    case 4:
        // Phase 4 runs four kernels each frame, so its frame time, and with it its speed figure,
        // covers all four.
        m_fTileTarget = 3072.0f;
        run("MP_calcPixelDeNoiseColor",
            {one(0, 1.0f), one(1, 0.5f), curve(2), range(3), weights(4, 0.75f, 0.25f, 0.5f, s)});
        run("MP_calcPixelDeNoiseLumHD",
            {one(0, 0.232f), one(1, 0.334f), curve(2), range(3), weights(4, 0.75f, 0.25f, 0.5f, s)});
        run("MP_calcPixelDeNoiseFlatten",
            {one(0, 1.0f), one(1, 0.25f), curve(2), range(3), weights(4, 0.75f, 0.25f, 0.5f, s)});
        run("MP_calcPixelmanualbwpoint", {one(0, 0.2f), one(1, 0.8f), range(2), weights(3, 0.75f, 0.25f, 0.5f, s)});
        return;
    default:
        break;
    }
    if (t <= kBenchmarkMs) return; // the phase borders run nothing
    // After the measurement the view sweeps slowly across the whole picture.
    const float sweep = static_cast<float>((0.5 + 0.5 * std::cos(0.000057 * (t - kBenchmarkMs))) * 3071.0);
    // Setting both offset and target leaves panTile nothing to do after the run; the sweep drives
    // the view directly.
    m_fTileOffset = sweep;
    m_fTileTarget = sweep;
    const auto f = [t](double a) { return static_cast<float>(std::sin(a * t)); };
    const auto g = [t](double a) { return static_cast<float>(std::cos(a * t)); };
    // Record 5 is zeroed before each geometry kernel; the records listed below write only places 0
    // to 4.
    std::fill(params.p[5], params.p[5] + MP_MAX_PARAMETERSETS, 0.0f);
    run("MP_calcPixelRotate", {one(0, 0.5f), one(1, 0.5f + 0.05f * f(0.00031)), one(2, 0.3f + 0.1f * f(0.00043)),
                               {3, {0.5f, 0.5f}, 2}, range(4)});
    std::fill(params.p[5], params.p[5] + MP_MAX_PARAMETERSETS, 0.0f);
    // The two values in record 2 move between 0.15 and 0.85 on a sine and a cosine of different
    // rates.
    run("MP_calcPixelWarp", {one(0, 0.4f), one(1, 0.9f), {2, {0.5f + 0.35f * f(0.00051), 0.5f + 0.35f * g(0.00063)}, 2},
                             curve(3), range(4)});
}

void HDRBenchmarkWindow::panTile(float frameMs)
{
    // The step grows with the frame's kernel time and with the remaining distance. It is at least
    // one pixel in the right direction and never passes the target. From 0 towards 768 with a 2 ms
    // frame: 2 × 768 × 0.005 = 7.68 pixels; with 0.1 ms the 0.384 is raised to 1.
    float step = frameMs * (m_fTileTarget - m_fTileOffset) * 0.005f;
    if (step == 0.0f) return;
    if (step > 0.0f)
        m_fTileOffset = std::min(m_fTileOffset + std::max(step, 1.0f), m_fTileTarget);
    else
        m_fTileOffset = std::max(m_fTileOffset + std::min(step, -1.0f), m_fTileTarget);
}

void HDRBenchmarkWindow::calcView()
{
    // The engine settings are read here and put back at the end of the frame, so the benchmark
    // values set below affect only this frame's kernels.
    const float unitMultiplier = MP_UI_GetUnitKernelMultiplier();
    const float loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
    const float exponent = MP_UI_GetKernelExponent();
    const int flags = MP_UI_GetOptionFlags();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetTimingOutput(0);
    MP_UI_SetOptionFlags(0);

    const bool tiles = m_pTile16 != nullptr && m_pTile32 != nullptr;
    if (tiles) copyTile();
    // A clock set with setClock receives the start time and returns the elapsed milliseconds;
    // otherwise the engine timer measures them.
    const double t = m_Clock ? m_Clock(m_dStartTime) : MP_TimerElapsedMs(m_dStartTime);
    m_dElapsedMs = t;

    float ms = 0.0f;
    if (tiles)
    {
        // Only runKernels is timed. Converting the tile and setting the pixmap are left out of the
        // frame milliseconds.
        const double kernelStart = MP_TimerStart();
        // A fresh, zeroed parameter block each frame, so records never carry over from one frame
        // to the next.
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        runKernels(t, *params);
        ms = static_cast<float>(MP_TimerElapsedMs(kernelStart));

        MP_UI_CalcBenchmarkView(kSide, kSide, kSide, kSide, kSide, 0.0f, 0.0f, kSide, kSide, m_pTile16, m_pTile32);
        // The QImage wraps m_pTile32 without owning it; the pixmap is taken from it before the
        // buffer is written again.
        const QImage view(reinterpret_cast<const uchar*>(m_pTile32), kSide, kSide, kSide * 4, QImage::Format_RGB32);
        SThreadSafePixmap pixmap(&view);
        m_pSpeedometer->setPixmap(pixmap.pixmap);

        panTile(ms);
        const int phase = phaseAt(t);
        // Frames on a phase border or after the run are neither counted nor timed.
        if (phase >= 0)
        {
            m_fPhaseStats[2 * phase] += 1.0f;
            m_fPhaseStats[2 * phase + 1] += ms;
        }
        m_pSpeedometer->m_fFrameMs = ms;
    }
    // The report is rebuilt every frame until 250 ms after the run, so the final score appears
    // once and then stays fixed unless the text size changes.
    if (t < kBenchmarkMs + 250.0) updateResultText();

    MP_UI_SetTimingOutput(1);
    MP_UI_SetLoopstepMultiplier(loopstepMultiplier);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetUnitKernelMultiplier(unitMultiplier);
    MP_UI_SetOptionFlags(flags);
}

double HDRBenchmarkWindow::phaseSpeed(float frames, float sumMs)
{
    // A phase without frames (and a NaN count) gives 0 and adds nothing to the score.
    if (!(frames > 0.0f)) return 0.0;
    // The mean kernel ms per frame plus 0.001, which keeps a 0 ms mean from dividing by zero. For
    // example, 10 frames in 50 ms: 2560 / 5.001 × 0.589824 ≈ 301.9.
    return 2560.0 / (double(sumMs) / double(frames) + 0.001) * double(kSide) * kSide / 1000000.0;
}

double HDRBenchmarkWindow::scoreOf(const double speeds[kPhaseCount])
{
    double sum = 0.0;
    for (int i = 0; i < kPhaseCount; ++i)
        sum += speeds[i];
    // Five speeds of 300 each give 1500 × 9.80665 ≈ 14710 marks.
    return sum * 9.80665;
}

QString HDRBenchmarkWindow::starRating(double score)
{
    // Score limits of the quarter steps from 1/5 to 5/5.
    static constexpr double limits[] = {1000,  1300,  1700,  2200,  2800,  3500,  4300,  5200,
                                        6200,  7300,  8500,  9800,  11200, 12700, 14300, 16000};
    // Each limit reached adds a quarter star, so the result runs from 4 to 20 quarters. A score of
    // 14710 reaches 15 limits, which gives 19 quarters: four full stars, one three-quarter star
    // and the text "(4.75/5)". A score of 0 gives one full star and "(1/5)".
    int quarters = 4; // one full star at least
    for (double limit : limits)
        if (score >= limit) ++quarters;
    static const char* const pictures[] = {"Star000", "Star025", "Star050", "Star075", "Star100"};
    QString html;
    int left = quarters;
    for (int star = 0; star < 5; ++star)
    {
        // Each star takes up to four of the remaining quarters, so full stars come first, then at
        // most one partial star, then empty ones.
        const int part = std::clamp(left, 0, 4);
        html += QStringLiteral("<img src=\":images/%1.png\">").arg(QLatin1String(pictures[part]));
        left -= part;
    }
    const int whole = quarters / 4;
    const int rest = quarters % 4;
    const QString rating = rest == 0 ? QString::number(whole)
                                     : QString::number(whole) + QLatin1String(rest == 2 ? ".5" : rest == 1 ? ".25" : ".75");
    return html + QStringLiteral(" (%1/5)").arg(rating);
}

double HDRBenchmarkWindow::contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c)
    {
        const auto linear = [](double v)
        { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21, and equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor HDRBenchmarkWindow::readableAccent(const QColor& accent, const QColor& text, const QColor& background)
{
    if (contrastRatio(accent, background) >= 4.5) return accent;
    // Tries mixes of 10 % to 100 % towards the text colour and returns the first one that reaches
    // 4.5 : 1 against the background.
    for (int step = 1; step <= 10; ++step)
    {
        const double t = step / 10.0;
        const QColor mixed = QColor::fromRgbF(float(accent.redF() + (text.redF() - accent.redF()) * t),
                                              float(accent.greenF() + (text.greenF() - accent.greenF()) * t),
                                              float(accent.blueF() + (text.blueF() - accent.blueF()) * t));
        if (contrastRatio(mixed, background) >= 4.5) return mixed;
    }
    return text;
}

void HDRBenchmarkWindow::updateResultText()
{
    // The size combo's index shifts every font size. The default index 1 gives sizes 4 for body
    // text, 6 for the title and 3 for the spacer lines.
    const int a = m_pTextSizeComboBox->currentIndex();
    const auto font = [](int size) { return QStringLiteral("<font size=\"%1\">").arg(size); };
    const double t = m_dElapsedMs;
    QString html = "<center>";
    html += font(a + 3) + "<u>" +
            QStringLiteral("%1 %2 - %3%4")
                .arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                     QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"), QStringLiteral("V3.32.03498"),
                     QString()) +
            "</u><br/><br/></font>";
    html += font(a + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + "<br/></font>";
    html += font(a + 3) + m_strSystemText.toHtmlEscaped();
    // The OpenCL version is shown only when it is known and the engine's calculation mode is 3;
    // otherwise the count of logical cores is shown.
    if (!m_strOpenCLVersionText.isEmpty() && MP_UI_GetCalcMode() == 3)
        html += " - " + m_strOpenCLVersionText.toHtmlEscaped();
    else
        html += tr(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount());
    // The date in the interface's language, as that language writes it.
    const QString locale = CRuntimeSettings::instance()->strLocale;
    html +=
        "<br/>" +
        (locale.isEmpty() ? QLocale() : QLocale(locale)).toString(QDate::currentDate(), QLocale::LongFormat) +
        " - " + QTime::currentTime().toString(Qt::TextDate) + "<br/><br/></font>";

    // The running phase stands out in the browser's highlight colour, made readable on
    // its background.
    m_pResultBrowser->ensurePolished();
    // The palette is read after polishing, so it carries the colours of the style in use.
    const QPalette palette = m_pResultBrowser->palette();
    const QColor runningColour = readableAccent(palette.color(QPalette::Highlight),
                                                palette.color(QPalette::Text), palette.color(QPalette::Base));
    static const char* const labels[kPhaseCount] = {
        QT_TRANSLATE_NOOP("Benchmark", "Entrauschen"), QT_TRANSLATE_NOOP("Benchmark", "Banding entfernen"),
        QT_TRANSLATE_NOOP("Benchmark", "Farbwolkung entfernen"), QT_TRANSLATE_NOOP("Benchmark", "Hotpixel entfernen"),
        QT_TRANSLATE_NOOP("Benchmark", "Entrauschen & Optimieren")};
    double speeds[kPhaseCount] = {};
    for (int i = 0; i < kPhaseCount; ++i)
    {
        // Phases without frames are left out of the report but still enter the score as 0.
        speeds[i] = phaseSpeed(phaseFrames(i), phaseMs(i));
        if (!(phaseFrames(i) > 0.0f)) continue;
        html += font(a + 3) + "<b>" + QCoreApplication::translate("Benchmark", labels[i]) + "</b><br/>";
        // Unlike phaseAt this test is half-open, so at exactly t = 5000 phase 1 is already marked
        // as running.
        const bool running = t >= i * kPhaseMs && t < (i + 1) * kPhaseMs;
        if (running) html += QStringLiteral("<font color=\"%1\">").arg(runningColour.name());
        html += QString::asprintf("%6.2f ", speeds[i]) + QCoreApplication::translate("Statistic", "Megapixel/Sekunde") +
                "<br/>";
        if (running) html += "</font>";
        html += "</font>" + font(a + 2) + "<br/></font>";
    }
    // The score and stars appear only once the clock has passed the whole run.
    if (t > kBenchmarkMs)
    {
        const double score = scoreOf(speeds);
        html += "<br/>" + font(a + 4) + "<b>" + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        html += QString::asprintf("%6.0f ", score) + " " + QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") +
                "-" + QCoreApplication::translate("Benchmark", "Marks") + "<br/>";
        html += starRating(score) + "<br/>";
    }
    html += "</font></center>";
    m_strResultHtml = html;
    m_pResultBrowser->setHtml(m_strResultHtml);
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int)
{
    // Rebuilds the report so the new size also applies after calcView has stopped rebuilding it.
    updateResultText();
}

void HDRBenchmarkWindow::exitClicked()
{
    // Puts the needle back at rest for the next show. The next paint sets the target again from
    // the last frame time.
    m_pSpeedometer->m_fNeedleTarget = -120.0f;
    m_pSpeedometer->m_fNeedleAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::done(int r)
{
    // Every way of closing ends in done, so the frame timer stops here and timerRunning then
    // reports false.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}

// ---- the main window's side ------------------------------------------------------------

QObject* CToolWindows::createBenchmarkWindow(HDRMainWindow& window)
{
    // Created once and kept hidden; the main window keeps the pointer for benchmark().
    auto* benchmark = new HDRBenchmarkWindow(&window, window.systemText(), window.openCLVersionText());
    window.m_pBenchmarkWindow = benchmark;
    benchmark->hide();
    return benchmark;
}

void HDRMainWindow::benchmark()
{
    countStatistic("m_iBenchmarkOpened", 1);
    // exec shows the dialog modally, and its showEvent starts a new run. The counter is raised
    // even when no window exists.
    if (m_pBenchmarkWindow != nullptr) m_pBenchmarkWindow->exec();
}
