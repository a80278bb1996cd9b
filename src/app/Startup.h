#pragma once
// The life of the process: start-up, event loop and shutdown. `main` only calls
// nivorelMain; the steps are separate functions so that tests can run them one by one.

#include <QString>
#include <QStringList>

#include <string>

class HDRApplication;
class HDRMainWindow;
class QPixmap;
class QSplashScreen;

namespace Startup
{
// The arguments with every relative path made absolute against the working folder: the
// program later works in its own folder. Options (a leading "-"), addresses with a scheme
// and empty arguments stay as they are, and so does the program name.
QStringList absoluteArguments(const QStringList& arguments, const QString& workingFolder);

// Whether the argument is an address with a scheme ("https://…", "file://…").
bool isAddress(const QString& argument);

// The arguments after the program name, joined with one space.
QString commandLineText(const QStringList& arguments);
QString commandLineText(int argc, char** argv);
// The arguments as the C runtime gives them, the program name first.
QStringList argumentList(int argc, char** argv);

// The locale a maintenance language switch selects: "-Lang_DE" "de_DE", "-Lang_EN"
// "en_GB", "-Lang_FR" "fr_FR"; empty for anything else.
QString maintenanceLocale(const QString& argument);
// True when the first argument is exactly "-InitializeAndExit".
bool isMaintenanceCommand(const QStringList& arguments);
// Stores the language of the maintenance command line in "language.ini".
void runMaintenance(const QStringList& arguments);

// Points standard output (also that of the C functions and of child output written
// through it) at "startup.log" in the state folder, until restoreStartupLog().
void redirectStartupLog();
void restoreStartupLog();

// Counts the starts that found a start page in "oem.ini" and opens the page on the
// first two of them. Returns the count stored (0 when there is no page).
unsigned openFirstStartPage();

// The operating system's name as start-up prints it.
QString windowsVersionText();

// Decides whether OpenCL is used and sets the calculation mode; prints every step.
// The check program is started by its absolute path. Returns the error flag: 0 OpenCL
// in use, -1 a check failed, -2 OpenCL not tried.
int decideCalculationMethod(const QString& checkProgram);
// With OpenCL in use: reads the kernel settings or measures and stores them, then sets
// the pixels per device launch.
void prepareKernelSettings(int siErrorFlag);

// Reads the ceiling of the picture size from "memory.ini" in the user folder (key
// "maxMegapixel"; missing, unreadable or not above 0: no ceiling of its own) and hands
// it to the engine.
void applyMemorySettings();

// What start-up made; endProgram takes it back in the shutdown order.
struct SProgramStart
{
    HDRApplication* app = nullptr;
    QPixmap* splashPixmap = nullptr;
    QSplashScreen* splash = nullptr;
    HDRMainWindow* window = nullptr;
    int exitCode = 0; // the process's exit code when start-up ends early
};
// Every step of start-up, from the application object to the main window (shown once
// the splash time is over). False when the process ends here: a maintenance command, or
// another instance already runs (it was handed the command line), help or version were
// asked for, or there is no display (exitCode says how the process ends).
bool startProgram(int& argc, char** argv, SProgramStart& start);
void endProgram(SProgramStart& start);

// Huge pages for the C library's large blocks. A picture lives in blocks of tens of
// megabytes that the C library maps afresh for each picture (the image library's decoded
// bitmap among them); where the system gives transparent huge pages only to blocks that ask
// for them (its "[madvise]" setting, the common one), such a block is faulted in 4 KB at a
// time, and a third of the decoding of a 12 MP PNG goes to that. The C library asks for
// huge pages when its tunable "glibc.malloc.hugetlb=1" is set, which it reads only as the
// process starts.
//
// The value of GLIBC_TUNABLES that a second start needs, given the value the process has
// (null: none) and the system's setting as /sys/kernel/mm/transparent_hugepage/enabled
// reads; empty when no second start is needed (another setting than "[madvise]", or the
// user's own choice of the tunable).
std::string tunablesForLargePages(const char* current, const std::string& systemSetting);
// Called first in main: starts the program once more, with the same arguments, with the
// tunable set where it helps. In that second start the user's own GLIBC_TUNABLES (or its
// absence) is put back at once, so that every program started from here (the decoding
// helper, programs the user opens) starts as it would have. If the second start cannot be
// made, the program goes on as it is.
void restartWithLargePages(char** argv);
// Whether this process is that second start (for the start-up log).
bool restartedWithLargePages();

// The whole run of the program: start-up, event loop, shutdown.
int nivorelMain(int argc, char** argv);
} // namespace Startup
