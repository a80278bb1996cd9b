#pragma once
// What the selective painter's data side asks of the program around it: the overlay
// colour of the mask display, the series and post-processing images, and the file
// dialogs and image routines behind loading and saving a mask as a picture, and the
// remembered state of the window's sections, the composite pictures and the user's texture
// sets. The painter window installs the program's host; tests install their own. Without
// a host the painter works on no images, shows red overlays, loads or saves no pictures
// and offers no texture sets.

#include "model/HelperBuffers.h"

#include <QColor>
#include <QString>

#include <cstdint>

// The user's texture sets in the engine's slots 800..863 (one set file "sp_%03d.dat" per
// slot in the user's texture folder) and the texture database that bundles them. Results
// are 0 on success, else an error code of the texture sets.
class ISePa_TextureSets
{
public:
    virtual ~ISePa_TextureSets() = default;

    virtual bool textureSetFileExists(int slot) const = 0;
    virtual int deleteTextureSet(int slot) = 0;
    virtual int deleteAllTextureSets() = 0;
    // Frees the set slots and loads every existing set file again.
    virtual void reloadTextureSets() = 0;
    // Asks for a picture ("Bild einladen"); empty when none was chosen.
    virtual QString openImageFileName() = 0;
    // Makes the slot's set from a picture, asking for the edge blending.
    virtual int loadTextureWithEdgeBlending(const QString& path, int slot) = 0;
    // Asks for a file and saves the slot as a picture.
    virtual int saveTextureAsImage(int slot) = 0;
    // Ask for a ".tdb" path; empty when cancelled.
    virtual QString askTextureDatabaseSavePath() = 0;
    virtual QString askTextureDatabaseLoadPath() = 0;
    virtual int saveTextureDatabase(const QString& path) = 0;
    // A damaged database changes no set file.
    virtual int loadTextureDatabase(const QString& path) = 0;
};

class ISePa_PainterHost
{
public:
    virtual ~ISePa_PainterHost() = default;

    // The colour the mask overlay and the brush cursor are tinted with.
    virtual QColor overlayColor() const { return QColor(255, 0, 0); }
    // The series' own image and the post-processed image the painter works on.
    virtual Helper::SImageView seriesImage() const { return {}; }
    virtual Helper::SImageView postProcessingImage() const { return {}; }
    // Asks the user for a picture to load into a mask or a composite image; empty when
    // none was chosen.
    virtual QString imageFileToLoad() { return {}; }
    // Reads a picture into a width x height mask: 0, or an engine error code.
    virtual int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask);
    // Asks for a file and saves the mask as a picture: 0, or an engine error code.
    virtual int saveMaskImage(const std::uint16_t* mask, int width, int height);
    // Reads a picture stretched into a width x height RGB48 image; the picture's own size
    // goes to the out pointers. 0, or an engine error code (-8 no path, -7 no size, -2 no
    // destination, -1 unreadable).
    virtual int loadImageIntoImage(const QString& path, int width, int height, std::uint16_t* rgb,
                                   int* imageWidth, int* imageHeight, bool showProgress);
    // The user's texture sets; none without a program around the painter.
    virtual ISePa_TextureSets* textureSets() { return nullptr; }
    // The remembered expanded state of a collapsible section ("SelectivePainter/Radar").
    virtual bool sectionExpanded(const QString& /*key*/) const { return true; }
    virtual void saveSectionExpanded(const QString& /*key*/, bool /*expanded*/) {}
};
