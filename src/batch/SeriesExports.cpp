/*
 * Exports the result as a fourteen-frame wipe between the unprocessed and the processed picture,
 * either as a QuickTime movie or as a folder of JPEG files with an HTML page that cycles them.
 * Both exports read the two pictures and ask for a target. Then, inside one progress scope, they
 * compose each frame with ComposeWipeFrame and scale and write it through WriteWipeFrames. Errors
 * gather in one string that goes to the progress log instead of opening the result. The
 * SeriesToolUi functions use a SeriesToolDialogs hook when it is set, else a Qt dialog when a
 * widget application runs, else an empty answer.
 */
#include "batch/SeriesExports.h"
#include "gui/MainWindowText.h"

#include "batch/QuickTimeMovie.h"

#include "project/ImageWriter.h"
#include "project/OpenSaveHost.h"

#include "gui/DesktopServices.h"
#include "gui/GUI_Dialogs.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// The progress stage id shared by both exports; it is registered at the start of each progress
// scope and receives every value and message.
constexpr int kExportStage = 14;

QString ProgramText(const char* key)
{
    return QCoreApplication::translate("Program", key);
}

// Three 16-bit samples per pixel. The allocation does not throw, so callers test for null and give
// up without a message.
std::unique_ptr<std::uint16_t[]> AllocatePixels(int width, int height)
{
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow)
                                                std::uint16_t[std::size_t(width) * std::size_t(height) * 3]);
}

bool WidgetsAvailable()
{
    // Without a QApplication there are no widgets, so the choosers return empty and Question
    // returns -1.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Both source pictures of an export, or a refusal before any dialog.
struct SExportSources
{
    const std::uint16_t* result = nullptr;
    const std::uint16_t* unprocessed = nullptr;
    int width = 0;
    int height = 0;
};
// Both pictures must exist and share one positive size, because ComposeWipeFrame reads both with
// the result's dimensions. Otherwise the user is asked to load a picture and the export stops
// before any dialog.
bool ReadExportSources(ISeriesExportHost& host, SExportSources& sources)
{
    int w = 0, h = 0, sw = 0, sh = 0;
    sources.result = host.resultImage(w, h);
    sources.unprocessed = host.seriesImage(sw, sh);
    sources.width = w;
    sources.height = h;
    if (sources.result == nullptr || sources.unprocessed == nullptr || w <= 0 || h <= 0 || sw != w || sh != h)
    {
        SeriesToolUi::NoImageMessage(host.dialogParent());
        return false;
    }
    return true;
}

// Writes the fourteen frames: compose, scale (place) and write each. False at the first
// frame the writer refused; error names it.
template <typename ScaleFn>
bool WriteWipeFrames(const SExportSources& sources, std::uint16_t* work, const ScaleFn& scaleAndWrite)
{
    for (int k = 0; k < SeriesExports::kFrames; ++k)
    {
        SeriesExports::ComposeWipeFrame(k, sources.result, sources.unprocessed, sources.width, sources.height,
                                        work);
        if (!scaleAndWrite(k)) return false;
        // The frames fill the stage only up to 0.995; the caller sends 1.0 once the movie or the
        // page is written.
        progressSendValue(kExportStage, float(k + 1) / float(SeriesExports::kFrames) * 0.995f);
    }
    return true;
}

QString FrameFailure(const QString& path)
{
    return CMainWindowText::tr("Dateifehler:") + " " + path + " " +
           CMainWindowText::tr("konnte nicht erstellt werden");
}
} // namespace

namespace SeriesExports
{
// Fits the picture into the 800 × 600 video frame, keeping its aspect and centring it. For 3000 ×
// 4000, H = 1066 > 600, so W = int(480000 / 1066) = 450, H = 600, x0 = 175 and y0 = 0. A zero or
// negative size returns the placement as default-constructed.
SPlacement VideoPicture(int width, int height)
{
    SPlacement p;
    if (width <= 0 || height <= 0) return p;
    int W = 800;
    int H = int(800.0 * double(height) / double(width));
    if (H > 600)
    {
        W = int(800.0 * 600.0 / double(H));
        H = 600;
    }
    p.width = std::clamp(W, 1, 800);
    p.height = std::clamp(H, 1, 600);
    p.x0 = std::max(0, (800 - p.width) / 2);
    p.y0 = std::max(0, (600 - p.height) / 2);
    return p;
}

// Portrait pictures are capped at 1024 pixels high and all others, squares included, at 1280 wide;
// 2000 × 3000 gives 682 × 1024. The products are taken in 64 bits, and max(1, ...) keeps a very
// thin side at one pixel at least.
QSize WebFrameSize(int width, int height)
{
    if (height > width)
    {
        if (height > 1024) return QSize(std::max(1, int(std::int64_t(width) * 1024 / height)), 1024);
        return QSize(width, height);
    }
    if (width > 1280) return QSize(1280, std::max(1, int(std::int64_t(height) * 1280 / width)));
    return QSize(width, height);
}

// Returns the wipe position as j fifths of the width: frames 1–4 and 10–13 give j = 1–4, and every
// other frame gives 0. For width 1000, k = 3 and k = 12 both give 600.
int WipeBoundary(int k, int width)
{
    int j = 0;
    if (k >= 1 && k <= 4)
        j = k;
    else if (k >= 10 && k <= 13)
        j = k - 9;
    return int(std::int64_t(j) * width / 5);
}

void ComposeWipeFrame(int k, const std::uint16_t* result, const std::uint16_t* unprocessed, int width,
                      int height, std::uint16_t* frame)
{
    // Frame 0 is all unprocessed, frames 1–4 show the result growing from the left, frames 5–9 are
    // all result, and frames 10–13 show the unprocessed picture growing from the left before the
    // loop returns to frame 0. Each row takes n pixels from first and the rest from rest at the
    // same offsets; frame must hold width × height × 3 samples.
    const int n = WipeBoundary(k, width);
    // Frames 0-4 end each row with the unprocessed image, 5-13 with the result.
    const std::uint16_t* first = k <= 4 ? result : unprocessed;
    const std::uint16_t* rest = k <= 4 ? unprocessed : result;
    const std::size_t row = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y)
    {
        const std::size_t at = std::size_t(y) * row;
        std::memcpy(frame + at, first + at, std::size_t(n) * 3 * sizeof(std::uint16_t));
        std::memcpy(frame + at + std::size_t(n) * 3, rest + at + std::size_t(n) * 3,
                    (row - std::size_t(n) * 3) * sizeof(std::uint16_t));
    }
}

QString ExportStamp(const QDateTime& moment)
{
    // Eight date digits, an underscore, then the time text with its colons removed, so 14:05:09
    // becomes 140509.
    const QDate d = moment.date();
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + "_" +
           moment.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
}

QString Caption(const QString& title, const QString& author)
{
    // Two texts give "title - author"; with one of them empty the other stands alone, and with
    // both empty the caption is empty.
    if (!title.isEmpty() && !author.isEmpty()) return title + " - " + author;
    return title.isEmpty() ? author : title;
}

// Builds the whole page in memory and returns it as UTF-8, with every user text passed through
// toHtmlEscaped. The script starts on window load. Each time the visible image finishes loading,
// it waits DelayMs and then shows the next of the hidden FP images, wrapping after kFrames.
QByteArray WebAnimationPage(const SPageTexts& t)
{
    QString page;
    auto line = [&page](const QString& text) { page += text + "\n"; };
    line(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    line(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
    line(QStringLiteral("<head>"));
    line(QStringLiteral(" <meta charset=\"utf-8\" />"));
    line(" <title>" + t.pageTitle.toHtmlEscaped() + "</title>");
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">;"));
    line(QString::asprintf("var DelayMs = %d;", 1000));
    line(QStringLiteral("var AnimationArr = new Array ();"));
    line(QStringLiteral("    AnimationArr[0] = new Array ();"));
    line(QString::asprintf("    AnimationArr[0][1] = %d;", kFrames));
    for (const char* text :
         {"    AnimationArr[0][2] = 0;",
          "    AnimationArr[0][3] = null;",
          "function StartAnimation() {",
          "    for (var i = 0; i < AnimationArr.length; i++)",
          "        Next(i);",
          "}",
          "function ShowImage(idx) {",
          "    var ImageAnimator = window.document.getElementById(\"Animation\");",
          "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
          "    ImageAnimator.onload = NextImage;",
          "    ImageAnimator.src = CurrentImage.src;",
          "}",
          "function Next(idx) {",
          "    AnimationArr[idx][2]++;",
          "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
          "        AnimationArr[idx][2] = 0;",
          "    ShowImage(idx);",
          "}",
          "function NextImage(idx) {",
          "    if (isNaN(parseInt(idx)))",
          "        idx = 0;",
          "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
          "}",
          "</SCRIPT>",
          "<style>",
          "    BR.clear {",
          "        height: 2px;",
          "        font-size: 2px;",
          "        clear: both;",
          "    }",
          "    #LoadAllImages {",
          "        display: none;",
          "    }",
          "    #ImageStart {",
          "        float: left;",
          "        margin: 0 0px;",
          "        padding: 3px;",
          "        border: 3px solid #808080;",
          "    }",
          "    #resolution {",
          "        float: left;",
          "        margin: 0 0px;",
          "        padding: 3px;",
          "        border: 3px solid #808080;",
          "        display: none;",
          "    }",
          "</style>",
          "</head>",
          "<body bgcolor=\"#272727\">",
          "<font face=Arial,Verdana>"})
        line(QString::fromLatin1(text));
    const QString caption = Caption(t.title, t.author);
    if (!caption.isEmpty()) line(" <font size=\"6\" color=\"#cfcfcf\"> " + caption.toHtmlEscaped() + "</br>");
    for (const char* text : {"<div id=\"frame\">", " <br class=\"clear\" />", " <div id=\"content\">",
                             "  <br class=\"clear\"/>", "  <div id=\"images-container\">",
                             "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" "
                             "align=\"left\" valign=\"top\" /></div>",
                             "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
                             "    <br class=\"clear\"/>", "  </div>", " <br class=\"clear\"/>", " </div>",
                             " <br class=\"clear\"/>", "</div>"})
        line(QString::fromLatin1(text));
    // One hidden image per frame, so every frame is loaded up front and ShowImage can copy its src
    // by id.
    QString images = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int i = 0; i < kFrames; ++i)
        images += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i);
    line(images + "</div>");
    line(" <font size=\"4\" color=\"#cfcfcf\">" + t.dateLine.toHtmlEscaped() + "</font></br></br>");
    const QUrl home(QStringLiteral("http://") + t.homepage, QUrl::StrictMode);
    const bool link = !t.homepage.isEmpty() && home.isValid() && !home.host().isEmpty() &&
                      (home.scheme() == QLatin1String("http") || home.scheme() == QLatin1String("https"));
    const QString anchor = link ? "<a href=\"" + home.toString(QUrl::FullyEncoded).toHtmlEscaped() + "\">" +
                                      t.pageTitle.toHtmlEscaped() + "</a>"
                                : t.pageTitle.toHtmlEscaped();
    line(" <font size=\"5\" color=\"#cfcfcf\">" + t.createdWith.toHtmlEscaped() + " " + anchor +
         "</font></br>");
    line(QStringLiteral("</font>"));
    line(QStringLiteral("</body>"));
    line(QStringLiteral("<SCRIPT language=\"JavaScript\">"));
    line(QStringLiteral("    window.onload = function() \t{"));
    line(QStringLiteral("        StartAnimation();"));
    line(QStringLiteral("    }"));
    line(QStringLiteral("</SCRIPT>"));
    line(QStringLiteral("</html>"));
    return page.toUtf8();
}
} // namespace SeriesExports

// A function-local static, so the process has one set of hooks; a hook left empty falls through to
// the real dialog.
SSeriesToolDialogs& SeriesToolDialogs()
{
    static SSeriesToolDialogs dialogs;
    return dialogs;
}

namespace SeriesToolUi
{
QString SaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                     QString* selectedFilter)
{
    if (SeriesToolDialogs().saveFileName)
        return SeriesToolDialogs().saveFileName(caption, path, filter, selectedFilter);
    if (!WidgetsAvailable()) return QString();
    return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter);
}

QString Folder(QWidget* parent, const QString& caption, const QString& folder)
{
    if (SeriesToolDialogs().folder) return SeriesToolDialogs().folder(caption, folder);
    if (!WidgetsAvailable()) return QString();
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter)
{
    if (SeriesToolDialogs().openFileNames) return SeriesToolDialogs().openFileNames(caption, folder, filter);
    if (!WidgetsAvailable()) return {};
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

int Question(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons)
{
    if (SeriesToolDialogs().question) return SeriesToolDialogs().question(title, text, buttons);
    if (!WidgetsAvailable()) return -1;
    // Buttons are added in the given order; all accept except the last, which rejects.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        added.append(box.addButton(buttons[i], i + 1 < buttons.size() ? QMessageBox::AcceptRole
                                                                      : QMessageBox::RejectRole));
    // The last answer is the box's way out: Escape and the title-bar button choose it.
    if (!added.isEmpty()) box.setEscapeButton(added.last());
    box.exec();
    // The answer is the index of the clicked button in the given list; indexOf gives -1 when no
    // button was clicked.
    return int(added.indexOf(box.clickedButton()));
}

void Message(QWidget* parent, const QString& title, const QString& text)
{
    if (SeriesToolDialogs().message)
    {
        SeriesToolDialogs().message(title, text);
        return;
    }
    // Without a hook the text always goes to standard output as well, so a run without widgets
    // still shows it.
    std::printf("%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    if (!WidgetsAvailable()) return;
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, QString(), CMainWindowText::tr("OK"));
    box.exec();
}

void NoImageMessage(QWidget* parent)
{
    Message(parent, CMainWindowText::tr("Hinweis"), CMainWindowText::tr("Bitte zuerst ein Bild laden."));
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    if (SeriesToolDialogs().startProgram) return SeriesToolDialogs().startProgram(program, arguments);
    return QProcess::startDetached(QDir::toNativeSeparators(program), arguments);
}

bool OpenWrittenFile(const QString& path)
{
    // Registers the path with GUI::AllowLocalFile before handing its file URL to
    // GUI::OpenExternal; the return value is that of the open request.
    GUI::AllowLocalFile(path);
    return GUI::OpenExternal(QUrl::fromLocalFile(path));
}
} // namespace SeriesToolUi

void saveVideo(ISeriesExportHost& host, int quality, const QString& title, const QString& author)
{
    using namespace SeriesExports;
    MP_ClearBuffer();
    SExportSources sources;
    if (!ReadExportSources(host, sources)) return;
    const SPlacement picture = VideoPicture(sources.width, sources.height);
    auto frame = AllocatePixels(sources.width, sources.height);
    auto canvas = AllocatePixels(QuickTimeMovie::kFrameWidth, QuickTimeMovie::kFrameHeight);
    // Running out of memory ends the export silently, before any dialog.
    if (!frame || !canvas) return;

    const QString proposed = host.startFolder() + "/" + ProgramText("VERSION_NAME NIVOREL") + "_" +
                             ExportStamp(QDateTime::currentDateTime());
    QString path = SeriesToolUi::SaveFileName(host.dialogParent(), CMainWindowText::tr("Video speichern"),
                                              proposed, QStringLiteral(";;Quicktime (*.mov)"));
    if (path.isEmpty()) return;
    // The count happens only once a path is chosen, so a cancelled dialog leaves the statistic
    // unchanged.
    host.countStatistic(QStringLiteral("m_iVideoCreated"));
    const SCropStageData captionStage = host.captionStage(Caption(title, author));

    QString error;
    {
        // The progress scope ends at the closing brace, before the movie is opened, and
        // QTemporaryDir removes its folder there as well.
        const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 0);
        progressRegisterStage(kExportStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
        // The frames live in a private folder of this run only.
        QTemporaryDir frames(QDir::tempPath() + "/nivorel-video-XXXXXX");
        if (!frames.isValid())
            error = FrameFailure(frames.path());
        else
        {
            const QString folder = frames.path() + "/";
            std::uint16_t* pixels = canvas.get();
            const std::size_t canvasBytes = std::size_t(QuickTimeMovie::kFrameWidth) *
                                            QuickTimeMovie::kFrameHeight * 3 * sizeof(std::uint16_t);
            const float w = float(sources.width), h = float(sources.height);
            QStringList written;
            const bool framesDone = WriteWipeFrames(
                sources, frame.get(),
                [&](int k)
                {
                    // The canvas is cleared for every frame because a picture narrower or lower
                    // than 800 × 600 covers only its placed rectangle.
                    std::memset(pixels, 0, canvasBytes);
                    const QString file = QuickTimeMovie::FramePath(folder, k);
                    // A frame that cannot be made small is a frame that could not be written.
                    if (MP_MT_ResampleRGB16Rect(
                            float(picture.width), float(picture.height), float(QuickTimeMovie::kFrameWidth),
                            w, h, 0.03f * w, 0.03f * h, 0.97f * w, 0.97f * h, frame.get(),
                            pixels + (std::size_t(picture.y0) * QuickTimeMovie::kFrameWidth +
                                      std::size_t(picture.x0)) *
                                         3) != MP_SUCCESS)
                    {
                        error = FrameFailure(file);
                        return false;
                    }
                    if (!SaveImageToFile(file, pixels, quality, false, nullptr, QuickTimeMovie::kFrameWidth,
                                         QuickTimeMovie::kFrameHeight, QString(), &captionStage))
                    {
                        error = FrameFailure(file);
                        return false;
                    }
                    // Only frames that were actually written are listed, so the cleanup below
                    // removes exactly those.
                    written.append(file);
                    return true;
                });
            // path may gain ".mov" here, so the file opened afterwards is the one written; a
            // failure fills error directly.
            if (framesDone) writeQuickTimeMovie(folder, path, &error);
            // Each frame is removed and the outcome printed; the temporary folder itself goes when
            // frames is destroyed.
            for (const QString& file : written)
            {
                const bool removed = QFile::remove(file);
                std::printf("Removed: %d - %s\n", removed ? 1 : 0, file.toLocal8Bit().constData());
            }
        }
        if (!error.isEmpty()) progressMessage(kExportStage, error, 2);
        progressSendValue(kExportStage, 1.0f);
    }
    // A failure stands in the progress log, which waits for the user to read it.
    if (!error.isEmpty()) return;
    SeriesToolUi::OpenWrittenFile(path);
}

void saveWebAnimation(ISeriesExportHost& host, int quality, const QString& title, const QString& author)
{
    using namespace SeriesExports;
    MP_ClearBuffer();
    SExportSources sources;
    if (!ReadExportSources(host, sources)) return;
    const QSize size = WebFrameSize(sources.width, sources.height);
    auto work = AllocatePixels(sources.width, sources.height);
    auto scaled = AllocatePixels(size.width(), size.height());
    if (!work || !scaled) return;

    const QString target = SeriesToolUi::Folder(
        host.dialogParent(), CMainWindowText::tr("Speicherpfad auswählen"), host.startFolder());
    if (target.isEmpty()) return;
    ResultSaving::SSaveCropChoice crop;
    // A crop hook, when set, replaces the host's crop window; cancelling either ends the export
    // before anything is written.
    const bool cropAccepted =
        SeriesToolDialogs().crop ? SeriesToolDialogs().crop(crop) : host.runCropWindow(crop);
    if (!cropAccepted) return;
    host.countStatistic(QStringLiteral("m_iWebAnimCreated"));
    // The crop data reaches the frames only when cropping is on or a caption text is set;
    // otherwise the frames are saved without a stage.
    const SCropStageData* stage = crop.bCrop || !crop.data.strText.isEmpty() ? &crop.data : nullptr;

    QString error;
    QString page;
    {
        const std::unique_ptr<CProgressScope> progress = OpenSaveHost().openProgress(1, 0);
        progressRegisterStage(kExportStage, 0);
        progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
        const QString name =
            ProgramText("VERSION_NAME NIVOREL") + "_html_" + ExportStamp(QDateTime::currentDateTime());
        // Each run writes into a new subfolder named from the program name, "_html_" and the time
        // stamp; mkpath creates it together with ImageSequence.
        const QString folder = target + "/" + name;
        const QString images = folder + "/ImageSequence";
        if (!QDir().mkpath(images))
            error = FrameFailure(images);
        else
        {
            const float w = float(sources.width), h = float(sources.height);
            const bool framesDone =
                WriteWipeFrames(sources, work.get(),
                                [&](int k)
                                {
                                    const QString file = images + QString::asprintf("/%04d.jpg", k);
                                    // Scales the whole picture to the web size, then writes it; a
                                    // failure in either step names the frame in error and stops
                                    // the loop.
                                    if (MP_MT_ResampleRGB16Rect(float(size.width()), float(size.height()),
                                                                float(size.width()), w, h, 0.0f, 0.0f, w, h,
                                                                work.get(), scaled.get()) == MP_SUCCESS &&
                                        SaveImageToFile(file, scaled.get(), quality, false, nullptr,
                                                        size.width(), size.height(), QString(), stage))
                                        return true;
                                    error = FrameFailure(file);
                                    return false;
                                });
            // The page is written only after all fourteen frames exist, and its image paths are
            // relative to the ImageSequence folder beside it.
            if (framesDone)
            {
                SPageTexts texts;
                texts.pageTitle =
                    QStringLiteral("%1 %2 - %3")
                        .arg(ProgramText("VERSION_NAME NIVOREL"), ProgramText("NIVOREL VERSION_NORMAL"),
                             QStringLiteral("V3.32.03498"));
                texts.createdWith = CMainWindowText::tr("Erstellt mit");
                texts.homepage = host.homepageUrl();
                const QDateTime now = QDateTime::currentDateTime();
                texts.dateLine = now.date().toString(Qt::TextDate) + ", " + now.time().toString(Qt::TextDate);
                texts.title = title;
                texts.author = author;
                page = folder + "/Web.html";
                // Unlike the video, the frames stay on disk because the page loads them.
                const SafeFile::SOutcome outcome = SafeFile::write(page, WebAnimationPage(texts));
                if (!outcome.ok()) error = SafeFile::withReason(FrameFailure(page), outcome.reason);
            }
        }
        if (!error.isEmpty()) progressMessage(kExportStage, error, 2);
        progressSendValue(kExportStage, 1.0f);
    }
    // A failure stands in the progress log, which waits for the user to read it.
    if (!error.isEmpty()) return;
    SeriesToolUi::OpenWrittenFile(page);
}
