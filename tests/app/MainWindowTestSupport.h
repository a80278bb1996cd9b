#pragma once
// Shared pieces of the tests that build the real main window.

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/MainWindowSeams.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace MainWindowTest
{
inline QString userFile(const char* name)
{
    return AppPaths::userFolder() + name;
}

// A fresh start: no window layout, no section states, no recovery project, no hooks.
inline void cleanStart()
{
    QDir(AppPaths::userFolder()).mkpath(".");
    for (const char* name : {"window.ini", "collapsibles.ini", "Recover.nivorelProject"})
        QFile::remove(userFile(name));
    QDir(userFile("Recover.nivoreldata")).removeRecursively();
    FileCommandHooks() = SFileCommandHooks();
    HDRMainWindow::setRecoveryQuestion(nullptr);
    CRuntimeSettings::instance()->bPreviewMode = true;
    CRuntimeSettings::instance()->bRealtimeMode = true;
}
} // namespace MainWindowTest
