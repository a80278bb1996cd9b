#pragma once
// The start's command line is read in the main window's constructor, before the window is
// shown; a progress window that closes while no other window is up would end the program,
// so loads from the command line wait for the window.

#include <functional>

class QWidget;

// Runs `work` at once when `window` is visible, otherwise once it is (looked at every
// 100 ms; nothing runs if the window goes first).
void RunOnceWindowShown(QWidget* window, const std::function<void()>& work);
