#pragma once
// A batch from the command line: "nivorel -Batch <source> <target> [options]" processes
// every image of the source folder as the batch window's run would, with no window and
// no display, and ends with an exit code (0 every series written, 1 one failed, 2 bad
// arguments, with the usage text). Standard output carries one line per image and a
// summary; the engine's diagnostics only with "--verbose".

#include <QString>
#include <QStringList>

struct SBatchCommand
{
    QString source;
    QString target;
    QString preset;    // -Preset: a preset title or a preset file
    int autoLevel = 2; // -Auto (the window's default when neither is given)
    bool autoDenoise = true;
    bool fusion = false;
    QString format; // -Format: empty for the mode's remembered choice, else ".ext" in lower case
    bool recursive = false;
    int typeIndex = 0; // -Type: index of the window's file-type list
    QString filter;
    bool verbose = false; // --verbose: the run's diagnostics too
    bool help = false;    // --help or -h: the usage text, nothing else
    QString error;        // why the arguments were refused; empty when they were accepted
};

namespace BatchCommandLine
{
// True when the first argument is exactly "-Batch".
bool isBatchCommand(int argc, char** argv);
// Reads the arguments after "-Batch"; paths are taken from the working folder.
SBatchCommand parse(const QStringList& arguments, const QString& workingFolder);
// The first usage line and the options with the exit codes (in the user's language).
QString usage();
// The options and exit codes alone, for the program's --help.
QString optionsText();
// Runs the batch and returns the program's exit code.
int run(int argc, char** argv);
} // namespace BatchCommandLine
