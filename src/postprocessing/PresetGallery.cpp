/*
 * Builds the gallery's file names and its HTML page. galleryFileName removes path separators and
 * control characters, trims the result and falls back to "_". galleryCategoryName uses it but
 * falls back to "gallery". presetGalleryPage writes the page line by line: it escapes every text
 * field, percent-encodes the image links under galleryImageFolder and puts the images into tables
 * of four. The homepage becomes a link only when it is an http or https URL.
 */
#include "postprocessing/PresetGallery.h"

#include <QUrl>

QString galleryFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            out.append(c);
    out = out.trimmed();
    // "." and ".." would name the current or parent folder. For example, " / " cleans to "" and
    // becomes "_".
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String("..")) out = QStringLiteral("_");
    return out;
}

QString galleryCategoryName(const QString& title)
{
    const QString name = galleryFileName(title);
    // The length is measured before cleaning. Any one-character title, or one that cleans to "_",
    // becomes "gallery".
    return title.size() < 2 || name == QLatin1String("_") ? QStringLiteral("gallery") : name;
}

QString galleryImageFolder(const QString& category)
{
    return QStringLiteral("images/") + category + QLatin1Char('/');
}

QString presetGalleryPage(const SGalleryPage& page)
{
    const QString R = galleryImageFolder(page.category);
    const QString title = page.program.toHtmlEscaped() + " - " + page.gallery.toHtmlEscaped();
    QString html;
    auto line = [&html](const QString& text) { html += text + QLatin1Char('\n'); };
    line(QStringLiteral("<!DOCTYPE html>"));
    line(QStringLiteral("    <html>"));
    line(QStringLiteral("    <font face=\"Arial\">"));
    line(QStringLiteral("    <head>"));
    line("        <title>" + title + "</title>");
    line(QStringLiteral("    </head>"));
    line(QString());
    line("    <h1 align=\"center\">" + title + " '" + page.category.toHtmlEscaped() + "'</h1>");
    line(QStringLiteral("    <hr>"));
    line(QString());
    if (!page.camera.isEmpty())
    {
        line("    <p align=\"center\">" + page.camera.toHtmlEscaped() + "</p>");
        line(QString());
    }
    line(QStringLiteral("    <body bgcolor=\"#bebebe\">"));
    for (int i = 0; i < page.files.size(); ++i)
    {
        // Each group of four images gets its own one-row table.
        const int col = i % 4;
        const QString& f = page.files[i];
        // The first four and last four characters are cut. For example, "001_Warm.jpg" becomes
        // "001_Warm" and then "Warm".
        const QString caption = f.left(f.size() - 4).mid(4);
        // "/" stays unencoded so the folder structure survives. A space becomes %20 and a quote
        // becomes %22, so a link cannot end the attribute early.
        const QString link = QString::fromLatin1(QUrl::toPercentEncoding(R + f, "/"));
        if (col == 0 && i != 0) line(QString());
        if (col == 0)
        {
            line(QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"));
            line(QStringLiteral("            <tr>"));
        }
        line("                <td align=\"center\"><a href=\"" + link + "\"><img border=\"0\" src=\"" + link +
             "\" alt=\"" + f.toHtmlEscaped() + "\" width=\"400\"></a>");
        line("                    <br/> <a href=\"" + link + "\">" + caption.toHtmlEscaped() + "</a>");
        line(QStringLiteral("                </td>"));
        // The row closes after the fourth image or after the last one, so six files give tables of
        // 4 and 2. No files means no table.
        if (col == 3 || i == page.files.size() - 1)
        {
            line(QStringLiteral("            </tr>"));
            line(QStringLiteral("        </table>"));
        }
    }
    line(QStringLiteral("    </body>"));
    line(QString());
    line(QStringLiteral("    <hr>"));
    const QString name = page.program.toHtmlEscaped() + " " + page.version.toHtmlEscaped();
    const QUrl home(page.homepage);
    // Any other scheme, or an invalid URL, leaves the program name as plain text.
    const bool web = home.isValid() && (home.scheme() == QLatin1String("http") || home.scheme() == QLatin1String("https"));
    const QString credit =
        web ? " <a href=\"" + QString::fromLatin1(home.toEncoded()).toHtmlEscaped() + "\">" + name + "</a>" : " " + name;
    line("    <p align=\"center\">" + page.createdWith.toHtmlEscaped() + credit + " - " +
         page.date.toHtmlEscaped() + "</p>");
    line(QString());
    line(QStringLiteral("</font>"));
    line(QStringLiteral("</html>"));
    return html;
}
