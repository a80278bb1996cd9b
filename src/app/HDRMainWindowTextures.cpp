// The main window's textures: the system textures of the active add-ons and the grain
// textures in the engine's slots, loaded when the first image becomes active and freed
// with the project, and the images the painter and the texture sets bring in.
#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"

#include "project/FileDialogMemory.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace
{
HDRMainWindow::OpenFileQuestion s_openFileQuestion = nullptr;
} // namespace

void HDRMainWindow::setOpenFileQuestion(OpenFileQuestion question)
{
    s_openFileQuestion = question;
}

STextureFolders HDRMainWindow::textureFolders() const
{
    return ::textureFolders(m_strUserFolder, AppPaths::dataFolder());
}

void HDRMainWindow::loadTextureFile(const QString& name, int slot, int width, int height, int bytesPerPixel,
                                    int kind, bool halved, bool eightBit)
{
    ::loadTextureFile(textureFolders(), name, slot, width, height, bytesPerPixel, kind, halved, eightBit);
}

void HDRMainWindow::LoadAllTextures()
{
    ::LoadAllTextures(textureFolders(), textureGroupsOf(m_AddonTable), progressDelay());
    m_bSystemTexturesLoaded = true;
}

void HDRMainWindow::ensureSystemTextures()
{
    if (!m_bSystemTexturesLoaded) LoadAllTextures();
}

void HDRMainWindow::FreeAllTextures()
{
    ::FreeAllTextures();
    m_bSystemTexturesLoaded = false;
}

int HDRMainWindow::loadImageIntoTexture(const QString& path, int width, int height, std::uint16_t* destination,
                                        int* imageWidth, int* imageHeight, bool showProgress)
{
    return ::loadImageIntoTexture(path, width, height, destination, imageWidth, imageHeight, showProgress);
}

int HDRMainWindow::loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask)
{
    return ::loadImageIntoMask(path, width, height, mask);
}

QString HDRMainWindow::getOpenImageFileName()
{
    const QString single = singleImagePath();
    QString folder = single.isEmpty() ? lastDialogPath(QStringLiteral("lastDialogPath")) : single;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString caption = tr("Bild einladen");
    const QString chosen = s_openFileQuestion != nullptr
                               ? s_openFileQuestion(caption, folder, m_strOpenImageFilter)
                               : QFileDialog::getOpenFileName(this, caption, folder, m_strOpenImageFilter);
    if (!chosen.isEmpty() && single.isEmpty())
        saveLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);
    return chosen;
}
