#pragma once
// The main window's series tools: the before-and-after movie and web animation of the
// result, a series of brighter and darker copies of the result, and the current series
// written as numbered RGBA TIFFs. Dialogs go through SeriesToolDialogs() (batch layer).

#include <QString>

class HDRMainWindow;
struct SCropStageData;

namespace SeriesTools
{
// JPEG quality 1..100; title and author form the caption.
void saveVideo(HDRMainWindow& window, int quality, const QString& title, const QString& author);
void saveWebAnimation(HDRMainWindow& window, int quality, const QString& title, const QString& author);
// With an empty path the save dialog asks for it.
void createExposureSeries(HDRMainWindow& window, QString filePath);
void exportExposureSeries(HDRMainWindow& window, QString filePath);
} // namespace SeriesTools

// The image writer's caption for an export frame: at the bottom on its box, in the
// smallest size, nothing cut (the crop window's caption painter).
SCropStageData FrameCaptionStage(const QString& caption);
