#pragma once
// Turns a message (the program's command line joined with blanks, or what a second start
// hands over) into loads: a project, a host's exchange file, one image or several images
// of one kind, with or without the RAW development request. The loads and everything the
// interpretation asks of the program are calls of SMessageLoaders, so the rules can be
// checked without a window; the main window fills them with its own operations.
//
// Engine flags: the RAW development flag and the project-changed flag have their entry
// values again on return; the load-option flag is 1 while a non-empty message is read.
// Image and exchange-file loads see the project-changed flag as it was, so replacing
// unsaved work still asks its question.

#include <QString>
#include <QStringList>

#include <functional>

namespace MessageInterpretation
{
// The request for RAW development, anywhere in the message (with its blank).
inline constexpr char kRawDevelopmentToken[] = "-rawdevelopment ";

// The image endings, in the order they are tried on the lower-cased message: every ending
// of a format the image loader opens. None begins with an earlier one (a message of two
// ".tif32" files must not be read as ".tif" files).
const QStringList& ImageExtensions();

// A path that is not opened, and why.
struct SRefusal
{
    QString path;
    QString reason;
};
struct SSortedArguments
{
    QStringList accepted; // options, addresses, projects, exchange files, images
    QList<SRefusal> refused;
};
// Sorts a start's arguments (without the program name): folders, and files whose ending
// is not one the program opens, are refused with the reason; the rest keep their order.
SSortedArguments SortArguments(const QStringList& arguments);
// Whether the path ends with one of ImageExtensions (letter case aside).
bool HasImageExtension(const QString& path);
// The refusals as lines "path: reason".
QString RefusalLines(const QList<SRefusal>& refused);

struct SMessageLoaders
{
    // Refusals: a calculation runs (its box), filter plug-in mode (its message code).
    std::function<bool()> calculationRunning;
    std::function<void()> refuseDuringCalculation;
    std::function<bool()> filterMode;
    std::function<void(int code)> filterModeMessage;
    // The option "Bildvorbereitung bei Import anzeigen".
    std::function<bool()> rawDevelopmentOnImport;
    // The RAW development window's option groups.
    std::function<void()> saveRawCheckStates;
    std::function<void()> clearRawCheckStates;
    std::function<void()> restoreRawCheckStates;
    // Activates and raises the window and marks the welcome window as shown.
    std::function<void()> bringToFront;
    std::function<void(const QString& path)> openProject;
    // True when the exchange file was imported (the message is used up).
    std::function<bool(const QString& path, bool commandLine)> importExchangeFile;
    std::function<void(const QString& path, bool forceNewProject)> loadImage;
    std::function<void(const QStringList& paths, bool forceNewProject)> loadExposureLatitude;
    std::function<void(const QString& counter, int value)> count;
    // Drops only: an add-on package to install, a folder for the image browser.
    std::function<void(const QString& path)> importAddon;
    std::function<void(const QString& folder)> browseFolder;
};

// Whether the message names a project (case-sensitive ending).
bool IsProjectMessage(const QString& message);

// Interprets the message with the loaders (every one but the drop's must be set).
void Interpret(QString message, bool commandLine, const SMessageLoaders& loaders);
} // namespace MessageInterpretation
