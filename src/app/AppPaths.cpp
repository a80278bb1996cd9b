#include "app/AppPaths.h"

#include "app/NivorelVersion.h"

#include <QCoreApplication>
#include <QDir>

namespace AppPaths
{
namespace
{
QString xdgFolder(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return homeFolder() + "/" + fallback;
}
} // namespace

QString homeFolder()
{
    const QString testHome = qEnvironmentVariable("NIVOREL_TEST_HOME");
    if (!testHome.isEmpty()) return QDir::cleanPath(testHome);
    return QDir::homePath();
}

QString userFolder()
{
    return homeFolder() + "/" + Nivorel::PRODUCT_FOLDER + "/";
}

QString familyFolder()
{
    return homeFolder() + "/" + Nivorel::FAMILY_FOLDER + "/";
}

bool ensureUserFolder()
{
    return QDir().mkpath(userFolder());
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString dataHome()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString configHome()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}
} // namespace AppPaths
