#include "app/AppResources.h"

#include <QtGlobal>

// Outside any namespace: the resource initialisers are plain global functions.
static void registerAppResources()
{
    Q_INIT_RESOURCE(app_resources);
}

void initAppResources()
{
    static const bool registered = (registerAppResources(), true);
    (void)registered;
}
