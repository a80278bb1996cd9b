#include "gui/ThemeIcons.h"

// Outside any namespace: the resource initialiser is a plain global function.
static void registerIconTheme()
{
    Q_INIT_RESOURCE(silk_icons);
}

namespace GUI
{

QIcon ThemeIcon(IconName icon)
{
    if (icon.isNull()) return QIcon();
    return QIcon::fromTheme(icon.name());
}

void UseIconTheme()
{
    static const bool registered = (registerIconTheme(), true);
    (void)registered;
    QIcon::setThemeName(QStringLiteral("silk"));
}

} // namespace GUI
