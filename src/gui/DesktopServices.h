#pragma once
// Handing addresses to the desktop: web pages go to the user's browser, files to the
// application the desktop associates with them (xdg-open on Linux, through Qt).
//
// Only two kinds of address leave the program: http and https pages, and local files the
// program wrote itself or ships beside itself (made known with AllowLocalFile). Anything
// else (other schemes, files a download or a preset merely names) is refused, so text from
// outside cannot make the desktop run or open something of its choosing.

#include <QString>
#include <QUrl>

#include <functional>

namespace GUI
{

// Makes a local file openable: its canonical path is remembered for the program's run.
// Call it after writing the file (or for a file shipped beside the program). Returns false
// when the file does not exist.
bool AllowLocalFile(const QString& path);
// The same for a folder the program shows to the user (such as the one holding its
// manual); false when it is not an existing folder.
bool AllowLocalFolder(const QString& path);

// True when OpenExternal would hand this address on.
bool IsOpenableExternally(const QUrl& url);

// Hands an http/https address or an allowed local file to the desktop. Returns false and
// opens nothing for any other address, or when the desktop could not open it.
bool OpenExternal(const QUrl& url);

// Tests replace what really opens an address (the default is QDesktopServices::openUrl);
// an empty function restores it. The checks above run before it is called.
using DesktopOpener = std::function<bool(const QUrl&)>;
void SetDesktopOpener(DesktopOpener opener);

} // namespace GUI
