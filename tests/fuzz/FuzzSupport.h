#pragma once
// What the fuzz harnesses share: an application object, a private folder and the input
// written to a file there, since the program reads these inputs from disk.
// The functions are compiled once, in tests/fuzz/FuzzSupport.cpp (the fuzz programs' shared objects).

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace FuzzSupport
{
// Creates the application object once (offscreen); the program's readers expect one.
void EnsureApplication();

// Ends the application object as the program's main does, so that what runs only while it
// lives (the decoding helper started ahead, on a thread of its own) has stopped before
// the process exits.
void EndApplication();

// The application object and the engine at its start state, once.
void PrepareEngine();

// A folder of this process, emptied of nothing: each input overwrites its own files.
QString Folder();

QString WriteInput(const QString& relativePath, const QByteArray& bytes);

QByteArray Bytes(const std::uint8_t* data, std::size_t size);

// Inputs that stand for several files: a leading part without a name, then each file
// after a line "@@file <name>@@". Names are relative paths of letters, digits, '.', '_'
// and '-' with at most one '/'; a part with any other name is dropped.
struct SFile
{
    QString name;
    QByteArray bytes;
};
inline constexpr char kFileMarker[] = "\n@@file ";

std::vector<SFile> SplitFiles(const QByteArray& input);

QByteArray JoinFiles(const std::vector<SFile>& files);

// The files of a folder and of its sub-folders one level down, as SplitFiles names them.
std::vector<SFile> ReadFolder(const QString& folder);

// Empties folder and writes the named files into it.
void WriteFolder(const QString& folder, const std::vector<SFile>& files);
} // namespace FuzzSupport

// Inputs a harness makes itself (rebuilt crash cases); the regression driver runs them
// beside the corpus files and can write them out as seeds. Harnesses without any leave
// it to the default, which gives none.
std::vector<QByteArray> FuzzGeneratedInputs();
