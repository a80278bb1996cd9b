#pragma once
// What the image preview needs from the main window and the post-processing dock. The
// display sits below the application shell, so it reaches them through this interface,
// which the main window installs at start-up. Nothing installed means no main window:
// its slots do nothing, the change counter stays 0 and no images are offered for the
// before/after swap.

#include <QPixmap>

class IImagePreviewHost
{
public:
    virtual ~IImagePreviewHost() = default;

    // Main-window slots driven by the preview's buttons.
    virtual void previewModeToggled(bool /*enabled*/) {}
    virtual void realTimeModeToggled(bool /*enabled*/) {}
    virtual void refreshClicked() {}
    virtual void OnImageCrop() {}
    virtual void Mirror() {}
    virtual void Flip() {}
    virtual void RotateLeft() {}
    virtual void RotateRight() {}

    // The result-changed step: enables the save-project action ("Projekt speichern") and
    // adds one to the change counter, returning the new count.
    virtual int resultChanged() { return 0; }
    // Clears the highlights of the undo timeline.
    virtual void resetTimelineHighlights() {}
    virtual void updateWindowTitle() {}

    // The before/after comparison: the unprocessed image and the current result.
    virtual QPixmap swapToOriginalImage() { return QPixmap(); }
    virtual QPixmap swapToResultImage() { return QPixmap(); }

    // Moves the post-processing dock's radar to a relative position (0..1); false when
    // there is no post-processing dock.
    virtual bool updateRadarLabel(float /*x*/, float /*y*/) { return false; }
};

// The installed host, or one that stands for "no main window".
IImagePreviewHost& ImagePreviewHost();
// Installs a host (null restores the neutral one). The caller keeps ownership.
void SetImagePreviewHost(IImagePreviewHost* host);

// Hands the engine's display renderers to the image model, which draws the pixmaps of
// its images with them. The application calls it once at start-up.
void InstallDisplayRenderers();
