#pragma once
// What the selective painter's data side asks of the program around it: the overlay
// colour of the mask display, the series and post-processing images, and the file
// dialogs and image routines behind loading and saving a mask as a picture, and the
// remembered state of the window's sections. The painter
// window installs the program's host; tests install their own. Without a host the
// painter works on no images, shows red overlays and loads or saves no pictures.

#include "model/HelperBuffers.h"

#include <QColor>
#include <QString>

#include <cstdint>

class ISePa_PainterHost
{
public:
    virtual ~ISePa_PainterHost() = default;

    // The colour the mask overlay and the brush cursor are tinted with.
    virtual QColor overlayColor() const { return QColor(255, 0, 0); }
    // The series' own image and the post-processed image the painter works on.
    virtual Helper::SImageView seriesImage() const { return {}; }
    virtual Helper::SImageView postProcessingImage() const { return {}; }
    // Asks the user for a picture to load into a mask; empty when none was chosen.
    virtual QString maskImageToLoad() { return {}; }
    // Reads a picture into a width x height mask: 0, or an engine error code.
    virtual int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask);
    // Asks for a file and saves the mask as a picture: 0, or an engine error code.
    virtual int saveMaskImage(const std::uint16_t* mask, int width, int height);
    // The remembered expanded state of a collapsible section ("SelectivePainter/Radar").
    virtual bool sectionExpanded(const QString& /*key*/) const { return true; }
    virtual void saveSectionExpanded(const QString& /*key*/, bool /*expanded*/) {}
};
