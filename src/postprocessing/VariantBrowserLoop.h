#pragma once
// The one loop behind every variants browser of the docks (film types, layer modes,
// optimiser settings, presets): force the small preview, compute the result once per
// choice, keep an 8-bit thumbnail of each, let the user pick one in the main window's
// variants browser, and give the caller the chosen choice back. The shell lends the
// browser, the preview mode, the view state and the displayed result through
// IVariantBrowserHost; the presets' gallery reaches the shell's image writer and the
// desktop through the same host.

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class HDRAlgorithmBrowser;
class QUrl;
class QWidget;

class IVariantBrowserHost
{
public:
    virtual ~IVariantBrowserHost() = default;
    // The main window's variants browser; null without one (the browsers then do nothing).
    virtual HDRAlgorithmBrowser* browser() { return nullptr; }
    // Runs the browser modally; the chosen variant, -1 for none, -2 after a project reset.
    virtual int runBrowser(HDRAlgorithmBrowser& browser);
    // The preview-size mode and its switch (the preview's button, toggled; it recomputes).
    virtual bool isPreviewMode() const { return true; }
    virtual void togglePreviewMode() {}
    // The image preview's zoom and scroll positions.
    virtual void saveViewState() {}
    virtual void restoreViewState() {}
    virtual void stopPresetPreviews() {}
    // The displayed result (16-bit RGB) and the source image at the current preview mode;
    // null without an image.
    virtual const std::uint16_t* displayImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    virtual const std::uint16_t* originalImage(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }

    // ---- The gallery ----
    // The source image's camera model and ISO value (0 when unknown).
    virtual QString cameraModel() const { return QString(); }
    virtual int cameraIso() const { return 0; }
    // Writes a 16-bit RGB picture as a JPEG of quality 100; false when it was not written
    // (the writer has reported why).
    virtual bool writeJpeg(const QString& /*path*/, const std::uint16_t* /*rgb*/, int /*width*/, int /*height*/)
    {
        return false;
    }
    // The folder the file dialogs last used ("lastDialogPath").
    virtual QString lastDialogFolder() const { return QString(); }
    // The maker's web page for the gallery's footer; empty: none.
    virtual QString homepage() const { return QString(); }
    // A folder chosen by the user; empty when cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& start);
    // Opens a page the program wrote in the desktop's web browser; false when the desktop
    // could not open it.
    virtual bool openPage(const QUrl& url);
    // A yes/no question ("Ja", "Nein") and an information box ("Ok") over the parent.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text);
    virtual void information(QWidget* parent, const QString& title, const QString& text);
};

IVariantBrowserHost& VariantBrowserHost();
void SetVariantBrowserHost(IVariantBrowserHost* host); // null restores the windowless host

inline constexpr int kBrowserCancelled = -2;
// From this many choices on, thumbnails are taken at half the width and height.
inline constexpr int kBrowserHalvingCount = 30;

// The choices a browser offers, as rows of the caller's list (a combo box, the tiles).
struct SVariantRows
{
    int count = 0;
    int current = -1; // the row current before; the browser starts on it
    // A row's caption; rows with an empty one (separators) are skipped.
    std::function<QString(int row)> text;
    // Makes the row's result the displayed one (computes it before returning).
    std::function<void(int row)> render;
};

// One run of a browser. The constructor remembers the preview mode and saves the view;
// forcePreviewMode stops the tile previews and switches to the small preview; run
// computes every variant and runs the browser; restoreMode and restoreView undo the
// switches.
class CVariantBrowserSession
{
public:
    explicit CVariantBrowserSession(IVariantBrowserHost& host);
    void forcePreviewMode();
    // The chosen row; the current row when the browser was closed without a choice (-1
    // when there was none); kBrowserCancelled after a project reset.
    int run(const SVariantRows& rows);
    bool modeChanged() const { return m_host.isPreviewMode() != m_bPreviewMode; }
    void restoreMode();
    void restoreView() { m_host.restoreViewState(); }
    // The thumbnails of the last run had half the display image's size.
    bool halved() const { return m_bHalved; }

private:
    IVariantBrowserHost& m_host;
    bool m_bPreviewMode;
    bool m_bHalved = false;
};

// An 8-bit thumbnail of a 16-bit RGB image: the high byte of every sample, of every
// pixel or (halved) of every second pixel of every second row. Empty when it cannot be
// allocated.
QByteArray thumbnailOf(const std::uint16_t* rgb, int width, int height, bool halved, int* thumbWidth,
                       int* thumbHeight);
