#pragma once
// What the batch window asks the program around it: the options it follows, the folders
// its dialogs start in, and the textures the engine needs while the window is shown. The
// application installs its own; without one every option is off and no folder is set.

#include <QString>

class IBatchWindowHost
{
public:
    virtual ~IBatchWindowHost() = default;
    virtual bool batchRecursive() const { return false; }
    virtual bool batchAutoLoad() const { return false; }
    virtual QString seriesFolder() const { return QString(); }
    virtual QString singleImageFolder() const { return QString(); }
    virtual QString resultsFolder() const { return QString(); }
    virtual void ensureSystemTextures() {}
    // Leaving the window: the textures it had loaded are given back (the engine's slots
    // emptied). The application keeps them while its main window shows a picture and tells
    // that window they are gone otherwise, so that the next picture loads them again.
    virtual void releaseSystemTextures();
    virtual int mainWindowHeight() const { return 1000; }
    // The RAW development options, which hold the series' HDR preparation settings: whether
    // the program has them, and showing them without waiting (the window's closed notice
    // comes to rawDevelopmentClosed). False when there are none to show.
    virtual bool rawDevelopmentAvailable() const { return false; }
    virtual bool showRawDevelopment() { return false; }
};

IBatchWindowHost& BatchWindowHost();
void SetBatchWindowHost(IBatchWindowHost* host); // null restores the default
