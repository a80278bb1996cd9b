#pragma once
// The tool tips of the windows' buttons and labels: the text as a small heading.

#include <QString>

namespace GUI
{
inline QString HeadingToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace GUI
