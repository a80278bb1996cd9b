#pragma once
// The before-and-after exports of the current result: a QuickTime movie of fourteen
// 800 x 600 frames and a small web page that plays fourteen JPEG frames in a loop. In
// both, the result wipes in over the unprocessed image from the left, stays, and the
// unprocessed image wipes back. The main window runs them through ISeriesExportHost;
// question boxes and file dialogs go through SeriesToolDialogs(), which tests answer.

#include "project/ResultSaving.h"

#include <QDateTime>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace SeriesExports
{
constexpr int kFrames = 14;

// Where the scaled picture sits on the 800 x 600 movie canvas.
struct SPlacement
{
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
};
SPlacement VideoPicture(int width, int height);
// The web frames: at most 1280 wide (landscape and square) or 1024 high (portrait).
QSize WebFrameSize(int width, int height);
// How many pixels of each row frame k takes from its first image, and whether that
// first image is the result (frames 1-4) or the unprocessed image (10-13).
int WipeBoundary(int k, int width);
// Composes frame k (0..13) of two width x height engine pictures into frame.
void ComposeWipeFrame(int k, const std::uint16_t* result, const std::uint16_t* unprocessed, int width,
                      int height, std::uint16_t* frame);
// "yyyyMMdd_hhmmss" of the moment.
QString ExportStamp(const QDateTime& moment);
// "title - author", or the one given, or empty.
QString Caption(const QString& title, const QString& author);

struct SPageTexts
{
    QString pageTitle;   // program, edition and version
    QString createdWith; // "Erstellt mit", translated
    QString homepage;    // the home page address without its scheme
    QString dateLine;    // date and time of writing
    QString title;       // the user's title and author
    QString author;
};
// The animation page (UTF-8); every text from outside is escaped, and the home page
// becomes a link only when it forms an http address with a host.
QByteArray WebAnimationPage(const SPageTexts& texts);
} // namespace SeriesExports

// What the exports read of the main window.
class ISeriesExportHost
{
public:
    virtual ~ISeriesExportHost() = default;
    // The current result and the series' own image (engine RGB48 of the same size); null
    // when no image is loaded.
    virtual const std::uint16_t* resultImage(int& width, int& height) = 0;
    virtual const std::uint16_t* seriesImage(int& width, int& height) = 0;
    // The folder the dialogs start in.
    virtual QString startFolder() const { return QString(); }
    virtual QWidget* dialogParent() { return nullptr; }
    // The crop window in crop mode; false when cancelled.
    virtual bool runCropWindow(ResultSaving::SSaveCropChoice& /*choice*/) { return true; }
    // The writer's caption stage for a movie frame: the caption at the bottom on its box,
    // in the smallest size, nothing cut.
    virtual SCropStageData captionStage(const QString& caption)
    {
        SCropStageData stage;
        stage.strText = caption;
        stage.bTextBackground = true;
        return stage;
    }
    virtual void countStatistic(const QString& /*name*/) {}
    virtual QString homepageUrl() const { return QString(); }
};

// The dialogs of the series tools; an empty function shows the real one.
struct SSeriesToolDialogs
{
    std::function<QString(const QString& caption, const QString& path, const QString& filter,
                          QString* selectedFilter)>
        saveFileName;
    std::function<QString(const QString& caption, const QString& folder)> folder;
    std::function<QStringList(const QString& caption, const QString& folder, const QString& filter)>
        openFileNames;
    // Replaces the host's crop window.
    std::function<bool(ResultSaving::SSaveCropChoice& choice)> crop;
    // A question with the given buttons (texts in order); the index of the answer, -1 when
    // the box was closed.
    std::function<int(const QString& title, const QString& text, const QStringList& buttons)> question;
    // A warning the user confirms.
    std::function<void(const QString& title, const QString& text)> message;
    // Starts a program detached with the arguments; false when it did not start.
    std::function<bool(const QString& program, const QStringList& arguments)> startProgram;
};
SSeriesToolDialogs& SeriesToolDialogs();

namespace SeriesToolUi
{
QString SaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                     QString* selectedFilter = nullptr);
QString Folder(QWidget* parent, const QString& caption, const QString& folder);
QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter);
// A question with the buttons in order; the index of the answer. The last button is the
// way out (cancel, no): Escape and the title-bar button answer with it.
int Question(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons);
void Message(QWidget* parent, const QString& title, const QString& text);
// The refusal without a loaded image.
void NoImageMessage(QWidget* parent);
// Starts the external editor detached (no shell) with the files as its arguments.
bool StartProgram(const QString& program, const QStringList& arguments);
// Hands a file this run wrote to the desktop's application for it.
bool OpenWrittenFile(const QString& path);
} // namespace SeriesToolUi

// The movie of the result (JPEG quality 1..100, 100: the options' quality), asked for with
// a save dialog and opened when written.
void saveVideo(ISeriesExportHost& host, int quality, const QString& title, const QString& author);
// The web page with its frames in a new folder below the folder the user picks.
void saveWebAnimation(ISeriesExportHost& host, int quality, const QString& title, const QString& author);
