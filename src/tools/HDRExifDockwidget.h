#pragma once
// The EXIF dock: the metadata of one image in up to eight collapsible sections (one per
// metadata model of the image file: EXIF main, EXIF advanced, GPS, maker note, ...), each
// an HTML table built by the image model, and a button that opens a web map at the GPS
// position of the series' master image. The dock keeps its own copies of the texts, so
// an image removed from the series leaves nothing behind that the dock still reads.

#include "gui/GUI_Dialogs.h"

#include <QString>
#include <QUrl>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    static constexpr int kSections = 8;
    // The map page used when no other is configured.
    static constexpr const char* kDefaultMapBase = "https://www.openstreetmap.org/";

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void showExposureExif(CExposure* exposure);
    // Sections 1 and 2 expanded, the others collapsed, without a collapse signal.
    void ResetSections();
    // Forgets the shown texts (project reset); the sections hide.
    void clearExif();
    // The map page the GPS button opens; only an https address is taken.
    void setMapBaseUrl(const QString& base);
    QString mapBaseUrl() const { return m_strMapBase; }
    // The address of the map at a position: base + "#map=17/" + signed latitude + "/" +
    // signed longitude; the numbers are parsed and written anew. Invalid without numbers.
    static QUrl mapAddress(const QString& base, const QString& latitudeRef, const QString& longitudeRef,
                           const QString& latitude, const QString& longitude);

    HDRCollapsible* m_pSections[kSections] = {};
    QTextBrowser* m_pBrowsers[kSections] = {};
    QPushButton* m_pGpsButton = nullptr;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void infoText(QString& text) override;

private:
    bool m_bShown = false; // a record was shown since the last reset
    QString m_strTitles[kSections];
    QString m_strTables[kSections];
    QString m_strMapBase = QString::fromLatin1(kDefaultMapBase);
};
