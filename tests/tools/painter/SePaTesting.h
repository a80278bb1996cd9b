#pragma once
// Fixtures of the selective painter's tests: a host with a synthetic photograph, masks
// filled with known samples and a scratch data folder.

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "postprocessing/textures/SeamlessTextures.h"
#include "postprocessing/textures/TextureSets.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <vector>

// The user's texture sets in a scratch user folder, with the file dialogs answered by the
// test: a picture becomes a set without edge blending.
struct SSePaTestTextureSets : ISePa_TextureSets
{
    QString user;
    QString imageToLoad;
    QString databasePath;
    int savedSlot = -1;

    explicit SSePaTestTextureSets(const QString& userFolder) : user(userFolder) {}
    STextureFolders folders() const { return textureFolders(user, user + QStringLiteral("program")); }
    bool textureSetFileExists(int slot) const override { return ::textureSetFileExists(user, slot); }
    int deleteTextureSet(int slot) override { return ::deleteTextureSet(user, slot); }
    int deleteAllTextureSets() override { return ::deleteAllTextureSets(user); }
    void reloadTextureSets() override { ::reloadTextureSets(folders()); }
    QString openImageFileName() override { return imageToLoad; }
    int loadTextureWithEdgeBlending(const QString& path, int slot) override
    {
        return createSeamlessTextureSet(user, folders(), path, slot, eSEAMLESS_NONE, 0.1f, false);
    }
    int saveTextureAsImage(int slot) override
    {
        savedSlot = slot;
        return 0;
    }
    QString askTextureDatabaseSavePath() override { return databasePath; }
    QString askTextureDatabaseLoadPath() override { return databasePath; }
    int saveTextureDatabase(const QString& path) override
    {
        return writeTextureDatabase(user, withTextureDatabaseSuffix(path));
    }
    int loadTextureDatabase(const QString& path) override
    {
        return readTextureDatabase(user, folders(), withTextureDatabaseSuffix(path));
    }
};

// A host holding a series image and a post-processing image of one size (or two sizes).
struct SSePaTestHost : ISePa_PainterHost
{
    std::vector<std::uint16_t> series, image;
    int width = 0, height = 0;
    int seriesWidth = 0, seriesHeight = 0;
    QString fileToLoad;
    int loadResult = 0;
    int saved = 0;
    ISePa_TextureSets* sets = nullptr;

    SSePaTestHost(int w, int h) { Resize(w, h, w, h); }
    void Resize(int w, int h, int sw, int sh)
    {
        width = w;
        height = h;
        seriesWidth = sw;
        seriesHeight = sh;
        image.assign(size_t(w) * h * 3, 0);
        series.assign(size_t(sw) * sh * 3, 0);
        // Smooth gradients: the brush and the similarity masks find no edges in them.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                std::uint16_t* p = &image[(size_t(y) * w + x) * 3];
                p[0] = std::uint16_t(20000 + x * 300);
                p[1] = std::uint16_t(20000 + y * 300);
                p[2] = 30000;
            }
        for (size_t i = 0; i < series.size(); ++i)
            series[i] = std::uint16_t((i * 331u) & 0xFFFFu);
    }
    Helper::SImageView seriesImage() const override
    {
        return Helper::SImageView(const_cast<std::uint16_t*>(series.data()),
                                  QSize(seriesWidth, seriesHeight));
    }
    Helper::SImageView postProcessingImage() const override
    {
        return Helper::SImageView(const_cast<std::uint16_t*>(image.data()), QSize(width, height));
    }
    QString imageFileToLoad() override { return fileToLoad; }
    int loadImageIntoMask(const QString&, int w, int h, std::uint16_t* mask) override
    {
        if (loadResult == 0)
            for (int i = 0; i < w * h; ++i)
                mask[i] = 4242;
        return loadResult;
    }
    int saveMaskImage(const std::uint16_t*, int, int) override
    {
        ++saved;
        return 0;
    }
    ISePa_TextureSets* textureSets() override { return sets; }
};

// Every sample of a mask set to its index times a factor.
inline void sepaFillPattern(TSePa_MaskBuffer& mask, unsigned factor)
{
    std::uint16_t* p = mask.Samples();
    for (int i = 0; i < mask.GetWidth() * mask.GetHeight(); ++i)
        p[i] = std::uint16_t((unsigned(i) * factor + 1u) & 0xFFFFu);
    mask.m_pParam->bOccupied = true;
}

inline std::vector<std::uint16_t> sepaSamples(TSePa_MaskBuffer& mask)
{
    return std::vector<std::uint16_t>(mask.Samples(),
                                      mask.Samples() + size_t(mask.GetWidth()) * mask.GetHeight());
}

// The painter data prepared for editing at the host's size with one mask selected.
inline void sepaOpenPainter(CSePa_PainterData& data, SSePaTestHost& host,
                            const CSePa_MaskDescription& selected)
{
    data.SetHost(&host);
    data.PrepareEditing(SEPA_ALL_TYPES);
    data.Masks().OnSelectMask(selected);
}

// The widget kit's checkerboard, as the painter installs it.
inline void sepaInstallCheckerboard()
{
    Helper::SetCheckerboardPainter([](QImage& image, int count, QColor background, QColor cells)
                                   { return GUI::DrawCheckerboard(image, count, background, cells); });
}

// Safety questions switched off while it lives: they answer yes without asking.
struct SSePaNoQuestions : GUI::IOptionsHooks
{
    SSePaNoQuestions() { GUI::SetOptionsHooks(this); }
    ~SSePaNoQuestions() override { GUI::SetOptionsHooks(nullptr); }
    bool IsSafetyQueryEnabled() const override { return false; }
};

// A left-button press, release, double click or a move without buttons, sent to the widget.
inline void sepaSendMouse(QWidget* w, QEvent::Type type, QPoint pos)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton
                                                                                          : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
