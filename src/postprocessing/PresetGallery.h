#pragma once
// The preset gallery's files: the names its images get and the HTML page that lays them
// out in rows of four. Preset names come from files anyone may have written, so they are
// made safe for the file system (no separators, no control characters) and every text on
// the page is escaped; links are percent-encoded.

#include <QString>
#include <QStringList>

struct SGalleryPage
{
    QString program;     // the program name text
    QString gallery;     // "Gallery", translated
    QString category;    // the category's title (already a plain folder name)
    QString camera;      // the camera paragraph's text; empty: no paragraph
    QString createdWith; // "created with", translated
    QString homepage;    // the maker's web page; a plain text without one
    QString version;     // "V3.32.03498"
    QString date;        // today in the text date form
    QStringList files;   // image file names, in the order written, the source image first
};

// A preset's display name as a file name part: path separators and control characters
// removed; never empty, never "." or "..".
QString galleryFileName(const QString& name);
// The category title as the image folder's and the page's name: "gallery" when shorter
// than 2 characters.
QString galleryCategoryName(const QString& title);
// The image folder relative to the page: "images/" + category + "/".
QString galleryImageFolder(const QString& category);
// The page, line by line.
QString presetGalleryPage(const SGalleryPage& page);
