#pragma once
// The benchmark: for 25 seconds five phases of five seconds run the denoise kernels on
// their own 768 x 768 tile of a built-in picture, the processed tile is shown under a
// speedometer and a report grows beside it (megapixels per second per phase, then a
// score in marks with a star rating). Afterwards two geometry kernels keep the tile
// moving until the window is closed. Modal; every frame runs on the GUI thread and puts
// the engine settings it changes back before it returns.

#include "gui/GUI_Dialogs.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>

namespace GUI
{
class CComboBox;
}
struct MP_Params;
class QPushButton;
class QTextBrowser;
class QTimer;

// The processed tile with a speedometer whose needle follows the kernel time per frame.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);

    // Where the needle heads for a frame of this many milliseconds: -120 degrees at rest,
    // +120 at about 0.74 ms.
    static float needleTarget(float frameMs);
    // Red at rest, yellow half way, green at full speed.
    static QColor needleColor(float angle);

    float m_fFrameMs = 1000.0f;
    QImage m_DialImage;
    float m_fNeedleTarget = -120.0f;
    float m_fNeedleAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kTileSide = 768;
    static constexpr int kPhaseCount = 5;
    static constexpr double kPhaseMs = 5000.0;
    static constexpr double kBenchmarkMs = kPhaseCount * kPhaseMs;

    // systemText: the operating-system line of the report; openCLVersionText: the
    // device's OpenCL C version (empty without OpenCL).
    HDRBenchmarkWindow(QWidget* parent, QString systemText, QString openCLVersionText);
    ~HDRBenchmarkWindow() override;

    // Builds the report from the figures so far and shows it.
    void updateResultText();

    // Megapixels per second of a phase: 2560 / (mean kernel ms + 0.001) x 0.589824; 0
    // for a phase without frames.
    static double phaseSpeed(float frames, float sumMs);
    // The score in marks of the five phase speeds.
    static double scoreOf(const double speeds[kPhaseCount]);
    // Five star pictures (full ones first) and the rating text, e.g. " (2.5/5)".
    static QString starRating(double score);
    // The colour that marks the running phase: the accent, moved towards the text colour
    // until it stands out from the background at least 4.5 : 1 (the text colour itself
    // when nothing nearer the accent does).
    static QColor readableAccent(const QColor& accent, const QColor& text, const QColor& background);
    // The contrast of two colours as the web's accessibility guidelines define it (1 to 21).
    static double contrastRatio(const QColor& a, const QColor& b);

    // Elapsed milliseconds since the start of a run come from this clock instead of the
    // engine timer (tests step through the phases with it). An empty function restores
    // the timer.
    void setClock(std::function<double(double startTime)> clock);

    benchmarkQLabel* speedometer() const { return m_pSpeedometer; }
    GUI::CComboBox* textSizeComboBox() const { return m_pTextSizeComboBox; }
    QTextBrowser* resultBrowser() const { return m_pResultBrowser; }
    QPushButton* exitButton() const { return m_pExitButton; }
    const QString& resultHtml() const { return m_strResultHtml; }
    float tileOffset() const { return m_fTileOffset; }
    float phaseFrames(int phase) const { return m_fPhaseStats[2 * phase]; }
    float phaseMs(int phase) const { return m_fPhaseStats[2 * phase + 1]; }
    double elapsedMs() const { return m_dElapsedMs; }
    bool timerRunning() const { return m_pFrameTimer != nullptr; }

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int r) override;
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void copyTile();
    void runKernels(double t, MP_Params& params);
    void panTile(float frameMs);

    benchmarkQLabel* m_pSpeedometer = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pResultBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    std::uint16_t* m_pTile16 = nullptr;
    std::uint32_t* m_pTile32 = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsedMs = 0.0;
    QTimer* m_pFrameTimer = nullptr;
    float m_fFrameInterval = 1.0f;
    float m_fTileOffset = 0.0f;
    float m_fTileTarget = 0.0f;
    QImage m_BenchmarkImage;
    QString m_strResultHtml;
    // Per phase: frames measured and the sum of their kernel milliseconds.
    float m_fPhaseStats[2 * kPhaseCount] = {};

    QString m_strSystemText;
    QString m_strOpenCLVersionText;
    std::function<double(double)> m_Clock;
};
