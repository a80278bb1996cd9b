/*
 * Keeps one process-wide host pointer and falls back to a built-in windowless host while it is
 * null.
 */
#include "model/ModelHost.h"

SRawImportSettings::SRawImportSettings() = default;

namespace
{
IModelHost s_windowless;
IModelHost* s_pHost = nullptr;
} // namespace

IModelHost& ModelHost()
{
    return s_pHost != nullptr ? *s_pHost : s_windowless;
}

void SetModelHost(IModelHost* host)
{
    s_pHost = host;
}
