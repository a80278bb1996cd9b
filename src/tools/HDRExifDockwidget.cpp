/*
 * Shows the metadata of one image in a dock as up to eight collapsible sections, each a text
 * browser filled from the image's heading and HTML-table maps. It also has a button that opens a
 * web map at the master image's GPS position. The constructor builds every section once and hides
 * it. showExposureExif copies the texts for keys 1 to 8 into the dock's own arrays, shows the
 * sections that have a heading and sizes the content. resizeContent derives each height from the
 * table rows it counts in those copies, and runs again whenever a section collapses or expands and
 * when the dock is shown.
 */
#include "tools/HDRExifDockwidget.h"

#include "display/DisplayHelpers.h"
#include "engine/MP_Settings.h"
#include "gui/DesktopServices.h"
#include "gui/HDRCollapsible.h"
#include "model/ExposureSeries.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace
{
// Fixed width of every shown section; the content width and the dock's maximum width are derived
// from it in resizeContent.
constexpr int kExifSectionWidth = 580;
// Smallest width and height of the dock; a docked (not floating) dock is held at this width in
// showEvent.
constexpr int kExifMinimumSize = 282;

// A text of the image model as a number written anew; empty when it is none.
QString exifNumberText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text that is not a number, or parses to inf or nan, yields an empty string, which mapAddress
    // treats as having no position.
    if (!ok || !std::isfinite(value)) return QString();
    // Only the magnitude is written, with eight decimals, so a sign in the text is dropped and
    // mapAddress takes the sign from the reference letter: " -48.1 " becomes "48.10000000".
    return QString::number(std::fabs(value), 'f', 8);
}
} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kExifMinimumSize, kExifMinimumSize);
    // 16777215 is Qt's largest widget size, so the maximum is lifted here; resizeContent and
    // showEvent cap the width later.
    setMaximumSize(16777215, 16777215);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // All sections are created here; later calls only fill, show or hide them, so m_pSections and
    // m_pBrowsers hold no null entry after construction.
    for (int i = 0; i < kSections; ++i)
    {
        auto* section = new HDRCollapsible(this);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        auto* browser = new QTextBrowser(section);
        section->addWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        for (QWidget* w : std::initializer_list<QWidget*>{browser, browser->verticalScrollBar(),
                                                          browser->horizontalScrollBar()})
            w->setContextMenuPolicy(Qt::NoContextMenu);
        {
            // The blocker keeps the first expand state from emitting collapse while the section is
            // still being set up.
            const QSignalBlocker quiet(section);
            section->setExpanded(i < 2);
        }
        // Each expand or collapse re-runs resizeContent, so the section's fixed height follows its
        // state.
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pSections[i] = section;
        m_pBrowsers[i] = browser;
    }
    // An empty label serves as a 10-pixel gap between the last section and the GPS button.
    auto* gap = new QLabel(m_pContent);
    gap->setFixedHeight(10);
    m_pContentLayout->addWidget(gap);
    // The button is shown by showEvent only when the master image has both a latitude and a
    // longitude.
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), m_pContent);
    m_pGpsButton->setToolTip(WrapToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    m_pContentLayout->addWidget(m_pGpsButton);
    // The dock starts in the reset state: first two sections open, all hidden, plain window title.
    ResetSections();
    clearExif();
}

void HDRExifDockwidget::infoText(QString& text)
{
    text.clear();
}

void HDRExifDockwidget::ResetSections()
{
    for (int i = 0; i < kSections; ++i)
    {
        const QSignalBlocker quiet(m_pSections[i]);
        m_pSections[i]->setExpanded(i < 2);
    }
}

void HDRExifDockwidget::clearExif()
{
    // With m_bShown false, resizeContent returns at once until the next showExposureExif.
    m_bShown = false;
    for (int i = 0; i < kSections; ++i)
    {
        m_strTitles[i].clear();
        m_strTables[i].clear();
        m_pBrowsers[i]->clear();
        m_pSections[i]->setVisible(false);
    }
    setWindowTitle(m_strTitle);
}

void HDRExifDockwidget::setMapBaseUrl(const QString& base)
{
    // Strict parsing rejects malformed text; anything that is not an https address with a host is
    // ignored and the previous base stays, so an http address leaves the old value.
    const QUrl url(base, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) m_strMapBase = base;
}

void HDRExifDockwidget::showExposureExif(CExposure* exposure)
{
    // A null exposure leaves the previously shown record unchanged.
    if (exposure == nullptr) return;
    setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->GetFileName());
    const CExposure::SExifMaps& exif = exposure->GetExif();
    m_bShown = true;
    for (int i = 0; i < kSections; ++i)
    {
        // The image model's maps use keys 1 to 8, so section i shows key i+1; a missing heading
        // hides the section and empties its kept texts.
        const int key = i + 1;
        const bool present = exif.headings.contains(key);
        m_strTitles[i] = present ? exif.headings.value(key) : QString();
        // The tables are copied into the dock so that resizeContent can count rows later without
        // the exposure.
        m_strTables[i] = present ? exif.tables.value(key) : QString();
        if (present)
        {
            m_pSections[i]->setTitle(m_strTitles[i]);
            m_pBrowsers[i]->setHtml(m_strTables[i]);
        }
        m_pSections[i]->setVisible(present);
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bShown) return;
    int sum = 0;
    for (int i = 0; i < kSections; ++i)
    {
        HDRCollapsible* section = m_pSections[i];
        if (section->isHidden()) continue;
        // Each "<tr>" in the kept HTML, in any case, counts as one table row.
        const int rows = int(m_strTables[i].count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
        // An expanded section with 10 rows is 17*10+67 = 237 px high; a collapsed one is 50 px
        // whatever its rows.
        section->setFixedHeight(section->isExpanded() ? 17 * rows + 67 : 50);
        section->setFixedWidth(kExifSectionWidth);
        sum += section->height();
    }
    // With section 0 at 580 px the content is 600 px wide, and the dock may grow to 620 px.
    m_pContent->setFixedWidth(m_pSections[0]->width() + 20);
    // Shown sections of 237 and 50 px give a content height of 337+50 = 387 px.
    m_pContent->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContent->width() + 20);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    const CExposure* master = g_pExposureSeries != nullptr ? g_pExposureSeries->GetMaster() : nullptr;
    m_pGpsButton->setVisible(master != nullptr && !master->GetGpsLatitude().isEmpty() &&
                             !master->GetGpsLongitude().isEmpty());
    // The base class handles the event first; the width rules below apply only if the dock
    // actually became visible.
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (!isVisible()) return;
    // A floating dock may widen up to the content plus 20 px; a docked one is fixed at 282 px
    // wide.
    if (isFloating())
    {
        setMinimumWidth(kExifMinimumSize);
        setMaximumWidth(m_pContent->width() + 20);
    }
    else
        setFixedWidth(kExifMinimumSize);
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

QUrl HDRExifDockwidget::mapAddress(const QString& base, const QString& latitudeRef,
                                   const QString& longitudeRef, const QString& latitude,
                                   const QString& longitude)
{
    const QString lat = exifNumberText(latitude), lon = exifNumberText(longitude);
    if (lat.isEmpty() || lon.isEmpty()) return QUrl();
    // Only an exact "S" or "W" after trimming gives a minus sign; any other reference, empty
    // included, leaves the value positive.
    const QString latSign = latitudeRef.trimmed() == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString lonSign = longitudeRef.trimmed() == QLatin1String("W") ? QStringLiteral("-") : QString();
    QUrl url(base);
    // Latitude 48.5 with "N" and longitude 11.25 with "W" give the fragment
    // "map=17/48.50000000/-11.25000000" on the base.
    url.setFragment(QStringLiteral("map=17/") + latSign + lat + QLatin1Char('/') + lonSign + lon);
    return url;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    const CExposure* master = g_pExposureSeries != nullptr ? g_pExposureSeries->GetMaster() : nullptr;
    if (master == nullptr) return;
    const QUrl url = mapAddress(m_strMapBase, master->m_strGpsLatitudeRef, master->m_strGpsLongitudeRef,
                                master->GetGpsLatitude(), master->GetGpsLongitude());
    // The empty address mapAddress returns without both numbers ends the click here, so nothing is
    // opened.
    if (!url.isValid() || url.isEmpty()) return;
    // The encoded address is printed only when timing output is switched on.
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("OpenURL: %s\n", url.toString(QUrl::FullyEncoded).toLocal8Bit().constData());
    GUI::OpenExternal(url);
}
