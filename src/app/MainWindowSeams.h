#pragma once
// What the main window needs from code that is brought in by other parts of the program:
// the project and image-file commands and the presets dock's tile-preview timer. Each
// piece installs its implementation; until then the main window's commands report that
// they are not available, and no timer runs.

#include <QString>

#include <functional>

// The image-file commands behind the main window's actions.
struct SFileCommandHooks
{
    std::function<void()> newProject;
    std::function<void()> loadImage;
    std::function<void()> exposureSeriesBrowse;
    std::function<void()> saveResultImage;
    std::function<void()> printResultImage;
    std::function<void()> clipboardResultImage;
    std::function<void()> sendResultImageToPellmora;
    std::function<void()> sendResultImageTo;             // the editor of the options' default slot
    std::function<void(int editor)> sendResultImageToNo; // 0..11
    // Opens what a command line or a second start names; `startup` is true for the
    // program's own command line.
    std::function<void(const QString& text, bool startup)> interpretReceivedMessage;
    // Imports a host application's exchange file (".lif"); true when it was imported.
    std::function<bool(const QString& path, bool commandLine)> importExchangeFile;
    // What a host application handed over, as sending the result reads it: the folder of its
    // source images (SourcePath) and, in filter plug-in mode, the folder and file name of the
    // result it expects (ExportPath, ExportImage). Empty without a host.
    std::function<void(QString& sourcePath, QString& exportPath, QString& exportImage)> hostHandOff;
};

// Installed once by the project and file code; the main window reads it on every command.
SFileCommandHooks& FileCommandHooks();

// The presets dock's tile-preview timer, as the calculation control sees it.
class IPresetPreviewTimer
{
public:
    virtual ~IPresetPreviewTimer() = default;
    virtual void stopPreviewTimer() = 0;
    virtual void startPreviewTimer(int milliseconds) = 0;
};
