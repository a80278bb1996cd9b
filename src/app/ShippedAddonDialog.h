#pragma once
// The first step of "Addon importieren": the packages that come with the program, one line
// each (marked when already installed), installed with one click; "Andere Datei..." leads on
// to the file dialog for a package from elsewhere.

#include "postprocessing/AddonImport.h"

#include <QList>
#include <QStringList>

class QWidget;

// What the user chose: a package's index, kOtherAddonFile for a package from a file, or
// kNoAddon when the dialog was closed.
constexpr int kOtherAddonFile = -2;
constexpr int kNoAddon = -1;

// Tests answer the question themselves: the hook gets the shipped packages and which of
// them are installed and returns the choice. Null shows the dialog.
using ShippedAddonQuestion = int (*)(const QList<SShippedAddon>& packages, const QList<bool>& installed);
void setShippedAddonQuestion(ShippedAddonQuestion question);

int chooseShippedAddon(QWidget* parent, const QList<SShippedAddon>& packages, const QList<bool>& installed);
