#pragma once
// What the crop window needs of the main window: the image it shows, the crop's size on
// the full-size image and the interface style's button sheets. The application installs
// its host at start-up; without one there is no image and buttons keep the plain style.

#include <QSize>

#include <cstdint>

class QPushButton;
struct SCropData;

class ICropWindowHost
{
public:
    virtual ~ICropWindowHost() = default;
    // The image shown (16-bit RGB, rows back to back) and its size; null when there is none.
    virtual const std::uint16_t* displayImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    // The crop's size in pixels of the full-size image of the current series.
    virtual QSize cropSize(const SCropData& /*data*/) { return QSize(); }
    virtual void setGreenButtonStyleSheet(QPushButton* /*button*/) {}
    virtual void setRedButtonStyleSheet(QPushButton* /*button*/) {}
};

ICropWindowHost& CropWindowHost();
// Installs the host (not owned); null restores the neutral one.
void SetCropWindowHost(ICropWindowHost* host);
