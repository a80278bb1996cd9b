#pragma once
// Helpers of the add-on and catalogue tests: a scratch folder for user folders and
// small files written by the tests themselves.

#include "CatalogueDefaults.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

// Where the tests make their user folders: the test home that CTest sets, else the
// temporary folder.
inline QString catalogueScratchBase()
{
    const QString base = qEnvironmentVariable("NIVOREL_TEST_HOME");
    return base.isEmpty() ? QDir::tempPath() : base;
}

inline void writeTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}
