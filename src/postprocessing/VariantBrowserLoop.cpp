/*
 * Supplies the default host behaviour for the variants browsers and the session that runs one.
 * VariantBrowserHost hands out the host installed by SetVariantBrowserHost or, without one, a
 * file-local default whose browser() is null. A session remembers the preview mode and saves the
 * view in its constructor. run renders each captioned row through the caller's callbacks, turns
 * the displayed image into an 8-bit thumbnail, gives thumbnails and captions to the browser, and
 * maps the browser's index back to a row. restoreMode toggles the preview mode back only when it
 * differs from the remembered one.
 */
#include "postprocessing/VariantBrowserLoop.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Dialogs.h"
#include "gui/HDRAlgorithmBrowser.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDialog>
#include <QUrl>

#include <cstdio>
#include <new>
#include <vector>

namespace
{
// The fallback host: its browser() is null, so a session's run returns the current row at once.
IVariantBrowserHost s_windowless;
IVariantBrowserHost* s_host = nullptr;

QString dockText(const char* text)
{
    return QCoreApplication::translate("HDRPresetsDockWidget", text);
}
} // namespace

IVariantBrowserHost& VariantBrowserHost()
{
    return s_host != nullptr ? *s_host : s_windowless;
}

void SetVariantBrowserHost(IVariantBrowserHost* host)
{
    s_host = host;
}

int IVariantBrowserHost::runBrowser(HDRAlgorithmBrowser& browser)
{
    browser.exec();
    // The selection is read only after exec returns; run maps -2, -1 and out-of-range indices.
    return browser.m_iSelected;
}

QString IVariantBrowserHost::chooseFolder(const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, start, QFileDialog::ShowDirsOnly);
}

bool IVariantBrowserHost::openPage(const QUrl& url)
{
    return GUI::OpenExternal(url);
}

bool IVariantBrowserHost::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, dockText("Ja"), dockText("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.isYesClicked();
}

void IVariantBrowserHost::information(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), dockText("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

QByteArray thumbnailOf(const std::uint16_t* rgb, int width, int height, bool halved, int* thumbWidth,
                       int* thumbHeight)
{
    // Halving keeps every second pixel of every second row; for width 101, w = 50 and columns 0,
    // 2, …, 98 are read, so an odd last column or row is dropped.
    const int s = halved ? 2 : 1;
    const int w = width / s;
    const int h = height / s;
    *thumbWidth = w;
    *thumbHeight = h;
    QByteArray out;
    // The output sizes are set before this check, so the caller gets them even when the result is
    // empty.
    if (rgb == nullptr || w <= 0 || h <= 0) return out;
    try
    {
        // qsizetype keeps w * h * 3 from overflowing int for large images.
        out.resize(qsizetype(w) * qsizetype(h) * 3);
    }
    catch (const std::bad_alloc&)
    {
        return QByteArray();
    }
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (int y = 0; y < h; ++y)
    {
        // Rows step over the full source width, so the input must hold width * height * 3 samples
        // even when halved.
        const std::uint16_t* row = rgb + qsizetype(y * s) * width * 3;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                *dst++ = static_cast<unsigned char>(row[qsizetype(x * s) * 3 + c] >> 8);
    }
    return out;
}

CVariantBrowserSession::CVariantBrowserSession(IVariantBrowserHost& host)
    : m_host(host), m_bPreviewMode(host.isPreviewMode())
{
    m_host.saveViewState();
}

void CVariantBrowserSession::forcePreviewMode()
{
    m_host.stopPresetPreviews();
    // Toggles only when not already in preview mode; modeChanged then compares against the mode
    // remembered by the constructor.
    if (!m_host.isPreviewMode()) m_host.togglePreviewMode();
}

void CVariantBrowserSession::restoreMode()
{
    if (modeChanged()) m_host.togglePreviewMode();
}

int CVariantBrowserSession::run(const SVariantRows& rows)
{
    HDRAlgorithmBrowser* browser = m_host.browser();
    if (browser == nullptr || rows.count <= 0) return rows.current;
    const int count = rows.count;
    // Decided from the full row count, separators included: 30 rows or more give half-size
    // thumbnails.
    m_bHalved = count >= kBrowserHalvingCount;
    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationTotal(0.0f);
    const double start = MP_TimerStart();

    std::vector<QByteArray> thumbnails;
    std::vector<int> rowOfVariant;
    QList<QString> names;
    thumbnails.reserve(size_t(std::min(count, HDRAlgorithmBrowser::kMaxVariants)));
    // Stops once kMaxVariants variants are collected, so later rows are never offered; skipped
    // separators do not count toward the cap.
    for (int a = 0; a < count && int(rowOfVariant.size()) < HDRAlgorithmBrowser::kMaxVariants; ++a)
    {
        MP_UI_SetPreviewCreationProgress(float(a + 1) / float(count));
        const QString text = rows.text(a);
        if (text.isEmpty()) continue;
        rows.render(a);
        MP_UI_SetPreviewCreationTotal(float(MP_TimerElapsedMs(start)));
        int w = 0, h = 0;
        const std::uint16_t* image = m_host.displayImage(w, h);
        int tw = 0, th = 0;
        thumbnails.push_back(thumbnailOf(image, w, h, m_bHalved, &tw, &th));
        // k is the browser's index of this variant; rowOfVariant[k] leads back to its row.
        const int k = int(rowOfVariant.size());
        // A thumbnail that could not be made stays an empty slot.
        if (!thumbnails.back().isEmpty())
            browser->setVariant(reinterpret_cast<const unsigned char*>(thumbnails.back().constData()), k, tw, th);
        names.append(text);
        // When the current row is a separator or lies past the cap, m_iCurrent is not set here.
        if (a == rows.current) browser->m_iCurrent = k;
        rowOfVariant.push_back(a);
    }
    MP_UI_SetPreviewCreationMode(0);
    std::printf("Create Images: %f ms\n", MP_TimerElapsedMs(start));
    std::fflush(stdout);
    m_host.stopPresetPreviews();

    browser->setVariantCount(int(rowOfVariant.size()));
    browser->setVariantList(names);
    const int chosen = m_host.runBrowser(*browser);
    // The thumbnail buffers live until the browser has closed.
    thumbnails.clear();
    if (chosen == kBrowserCancelled) return kBrowserCancelled;
    // Example: rows 0 "A", 1 separator, 2 "B" give rowOfVariant {0, 2}, so a chosen index 1
    // returns row 2.
    if (chosen >= 0 && chosen < int(rowOfVariant.size())) return rowOfVariant[size_t(chosen)];
    return rows.current;
}
