#pragma once
// Small helpers shared by the display widgets.

#include <QString>

// A tool tip as the program shows them: "<H4><p>" + text + "</p></H4><p></p>".
inline QString WrapToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
