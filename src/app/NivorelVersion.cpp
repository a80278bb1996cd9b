/*
 * Formats the header's version constants into the display text and the base of the single-instance
 * key.
 */
#include "app/NivorelVersion.h"

namespace Nivorel
{
QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_BUILD);
}

QString singleInstanceKey()
{
    return QStringLiteral("NIVOREL_%1_%2_FBC348A0").arg(VERSION_MAJOR).arg(VERSION_GENERATION);
}
} // namespace Nivorel
