/*
 * Stands in for the shell that the variants browser loop talks to, and registers itself as the
 * variant browser host for its lifetime. The browser widget is created on first request.
 * runBrowser records the number of variants, the starting variant and the first sample of each
 * thumbnail, then returns the scripted answer. displayImage fills a flat image whose grey level
 * comes from the test's callback, so each recorded thumbnail sample shows which choice produced
 * it. Dialogs, folder choice, page opening and JPEG writing return preset answers and log their
 * arguments.
 */
#pragma once
// A stand-in for the shell behind the variants browsers: a preview mode with its switch,
// a displayed image whose grey level the test decides (so each thumbnail tells which
// choice made it), and a browser run that answers for the user.
#include "postprocessing/VariantBrowserLoop.h"

#include "gui/GUI_Helpers.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class CFakeBrowserHost : public IVariantBrowserHost
{
public:
    CFakeBrowserHost() { SetVariantBrowserHost(this); }
    ~CFakeBrowserHost() override { SetVariantBrowserHost(nullptr); }

    HDRAlgorithmBrowser* browser() override
    {
        if (!m_pBrowser)
        {
            // Cursors are initialised just before the first browser is built; later calls reuse
            // m_pBrowser.
            GUI::InitCursors();
            m_pBrowser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
        }
        return m_pBrowser.get();
    }
    // Records what the browser was given, then answers.
    int runBrowser(HDRAlgorithmBrowser& b) override
    {
        shownCount = b.variantCount();
        startVariant = b.m_iCurrent;
        greys.clear();
        // A thumbnail without pixels is recorded as -1; otherwise its first sample is recorded.
        for (int k = 0; k < b.variantCount(); ++k)
            greys.push_back(b.variantPixels(k) != nullptr ? b.variantPixels(k)[0] : -1);
        return answer;
    }
    bool isPreviewMode() const override { return preview; }
    void togglePreviewMode() override
    {
        preview = !preview;
        ++toggles;
    }
    void saveViewState() override { ++viewSaves; }
    void restoreViewState() override { ++viewRestores; }
    void stopPresetPreviews() override { ++previewStops; }
    const std::uint16_t* displayImage(int& width, int& height) override
    {
        width = imageWidth;
        height = imageHeight;
        // The callback's grey goes into the high byte, so grey 3 gives 0x0300 = 768 in every
        // sample; without a callback every sample is 0. The buffer's contents are rewritten on
        // each call.
        const std::uint16_t v = std::uint16_t((grey ? grey() : 0) << 8);
        image.assign(size_t(width) * size_t(height) * 3, v);
        return image.data();
    }
    const std::uint16_t* originalImage(int& width, int& height) override
    {
        // With loaded false, the base class answers instead of the flat mid-grey source.
        if (!loaded) return IVariantBrowserHost::originalImage(width, height);
        width = imageWidth;
        height = imageHeight;
        source.assign(size_t(width) * size_t(height) * 3, 0x8000);
        return source.data();
    }
    QString cameraModel() const override { return camera; }
    int cameraIso() const override { return iso; }
    bool writeJpeg(const QString& path, const std::uint16_t*, int, int) override
    {
        written << path;
        QFile file(path);
        // The file gets the four bytes "jpeg" instead of an image, so tests can check that it
        // exists; the path is logged even when opening fails.
        return file.open(QIODevice::WriteOnly) && file.write("jpeg") == 4;
    }
    QString chooseFolder(const QString&, const QString&) override { return folder; }
    bool openPage(const QUrl& url) override
    {
        opened << url;
        return opens;
    }
    bool askYesNo(QWidget*, const QString& title, const QString&) override
    {
        questions << title;
        return yes;
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        // Information boxes also add their title to questions, so questions holds both kinds of
        // box in call order.
        questions << title;
        informed << text;
    }

    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    int answer = -1;
    bool preview = false;
    bool loaded = true;
    bool yes = true;
    int toggles = 0, viewSaves = 0, viewRestores = 0, previewStops = 0;
    int imageWidth = 60, imageHeight = 40;
    std::function<int()> grey;
    std::vector<std::uint16_t> image, source;
    int shownCount = -1;
    int startVariant = -1;
    std::vector<int> greys;
    QString camera;
    int iso = 0;
    QString folder;
    QStringList written;
    QList<QUrl> opened;
    bool opens = true;    // what openPage answers
    QStringList informed; // the texts of the information boxes
    QStringList questions;
};
