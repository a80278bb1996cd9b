#pragma once
// The colour-adjustment window over the main window's current post-processing image. No
// menu or button of the program opens the window; this is the one way to build it on the
// main window's image (each calculation reads the image again, so it follows the main
// window's latest result).

#include <memory>

class CColorModule;
class HDRMainWindow;
class QWidget;

// A window with its working images sized to the post-processing image (empty while the
// main window has none).
std::unique_ptr<CColorModule> CreateColorModuleOnMainWindow(HDRMainWindow& window, QWidget* parent);
