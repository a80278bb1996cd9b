#pragma once
// Shared pieces of the tests that build the real main window.

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/MainWindowSeams.h"
#include "engine/MP_Params.h"

#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace MainWindowTest
{
// A home folder of the test's own while it lives: tests that run at the same time never
// see the files it writes.
class CPrivateHome
{
public:
    CPrivateHome() : m_previous(qgetenv("NIVOREL_TEST_HOME"))
    {
        qputenv("NIVOREL_TEST_HOME", QFile::encodeName(m_home.path()));
        QDir(AppPaths::userFolder()).mkpath(".");
    }
    ~CPrivateHome() { qputenv("NIVOREL_TEST_HOME", m_previous); }
    CPrivateHome(const CPrivateHome&) = delete;
    CPrivateHome& operator=(const CPrivateHome&) = delete;

private:
    QTemporaryDir m_home;
    QByteArray m_previous;
};

inline QString userFile(const char* name)
{
    return AppPaths::userFolder() + name;
}

// A fresh start: no window layout, no section states, no recovery project, no hooks.
inline void cleanStart()
{
    QDir(AppPaths::userFolder()).mkpath(".");
    for (const char* name : {"window.ini", "collapsibles.ini", "stylecode.ini", "Recover.nivorelProject"})
        QFile::remove(userFile(name));
    QDir(userFile("Recover.nivoreldata")).removeRecursively();
    FileCommandHooks() = SFileCommandHooks();
    HDRMainWindow::setRecoveryQuestion(nullptr);
    CRuntimeSettings::instance()->bPreviewMode = true;
    CRuntimeSettings::instance()->bRealtimeMode = true;
}

// Gives the series one width x height image (preview at half size) as its master, with
// the series' own planes allocated; the planes' content is left to the caller.
inline CExposure* addTestImage(CExposureSeries& series, int width, int height)
{
    auto* exposure = new CExposure;
    exposure->m_iWidth = width;
    exposure->m_iHeight = height;
    exposure->m_iPreviewWidth = width / 2;
    exposure->m_iPreviewHeight = height / 2;
    EXPECT_TRUE(exposure->AllocateBuffers());
    series.AppendExposure(exposure);
    series.m_pMaster = exposure;
    EXPECT_TRUE(series.AllocateBuffers());
    return exposure;
}

// A kernel executor of the pipeline that computes nothing: its work without the pictures.
inline int noKernel(const char*, int, int, std::uint16_t*, std::uint16_t*, MP_Params*, int, float, float,
                    bool, bool, const SKernelRunOptions&)
{
    return 0;
}
} // namespace MainWindowTest
