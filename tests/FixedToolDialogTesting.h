#pragma once
// What the large tool windows share as their frame (gui/FixedToolDialog.h): a dialog of
// the given fixed size with a title and a close button only, modal to the window that
// opens it.
// The functions are compiled once, in tests/support/FixedToolDialogTesting.cpp (a test-support library).

#include <QDialog>
#include <QSizePolicy>

#include <gtest/gtest.h>

void ExpectFixedToolDialogFrame(const QDialog& dialog, QSize size);
