#pragma once
// The road from the wish to open pictures to a loaded, measured and shown exposure
// series. The main window's slots (loadImage, loadExposureLatitude, their action
// wrappers and the record-list loader) call these; everything the main window owns is
// reached through IOpenSaveHost. The current series is g_pExposureSeries.
//
// forceNewProject (the default) replaces the current series; without it the new images
// are added to it.

#include "model/ExposureSeries.h"

#include <QString>
#include <QStringList>

namespace ImageOpening
{
// The largest number of images one load takes.
constexpr int kMaxImages = 3;

// The filter string of the image-open dialogs.
QString ImageFileFilter();

// One image: with an empty path the user picks it in a dialog (after the project was
// reset, so cancelling the dialog leaves the program empty).
void loadImage(const QString& filePath = QString(), bool forceNewProject = true);
// The same, refused in filter plug-in mode (the main window's "Nivorel Einzelbild laden...").
void loadImageFromAction(const QString& filePath = QString(), bool forceNewProject = true);

// Up to three images; with an empty list the user picks them in a dialog. Files that are
// not readable pictures are reported in the progress log and left out. A list passed in
// is examined before the current series is given up: when none of its files can be
// read, the current series stays as it was.
void loadExposureLatitude(const QStringList& filePaths = QStringList(), bool forceNewProject = true);
void loadExposureLatitudeFromAction(const QStringList& filePaths = QStringList(),
                                    bool forceNewProject = true);

// Loads checked records into the series, measures the noise of a newly opened image,
// activates the series and adds the history entry.
void loadExposureLatitudeVecSExp(VecSExp& vSExp, bool forceNewProject = true);

// The entry point for paths from outside (command line, drop, the main window's own
// code): loadExposureLatitude with the list. True when the series holds an image of
// these files afterwards.
bool OpenImageFiles(const QStringList& filePaths, bool forceNewProject = true);
} // namespace ImageOpening
