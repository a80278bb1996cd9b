/*
 * Keeps one process-wide host pointer and supplies the behaviour that applies until another host
 * is installed. Callers reach the current host through OpenSaveHost(), and a derived host inherits
 * each default it does not override. The dialog and question functions first test for a widget
 * application and otherwise return the answer that changes nothing: no path, or No. Progress and
 * series handling work in both cases, with an engine-only progress scope in place of the window.
 * The two suffix helpers at the end serve the save dialog and depend on no host.
 */
#include "project/OpenSaveHost.h"
#include "gui/MainWindowText.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Dialogs.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRProgressWindow.h"

#include "engine/MP_Progress.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace
{
// Being a static object, this host gives the pointer below a valid target from the start, so
// OpenSaveHost() can dereference it without a null test.
IOpenSaveHost g_neutralHost;
IOpenSaveHost* g_openSaveHost = &g_neutralHost;

// Dialogs need a widget application; tests and tools may run without one.
bool widgetsAvailable()
{
    // The cast gives null both when no application object exists and when it is a plain
    // QCoreApplication, so console tools count as having no widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QWidget* dialogParent()
{
    // May be null even with widgets, when no window of the program is active; the dialogs then
    // open without a parent.
    return widgetsAvailable() ? QApplication::activeWindow() : nullptr;
}

class CWindowProgress : public CProgressScope
{
public:
    CWindowProgress(int stages, int delayMs) : m_thread(stages, delayMs) {}

    void offerStop(std::function<void()> onStop) override
    {
        HDRProgressWindow* window = m_thread.window();
        if (window == nullptr) return;
        QPushButton* stop = window->enableCancel(false);
        // The button is sender and context, so the connection ends with it. Whatever onStop
        // captures must stay valid until then, and onStop must not be empty, since calling an
        // empty std::function throws.
        QObject::connect(stop, &QPushButton::clicked, stop, [onStop = std::move(onStop)] { onStop(); });
    }

private:
    HDRProgressThread m_thread;
};

class CEngineProgress : public CProgressScope
{
public:
    CEngineProgress(int stages, int delayMs) : m_operation(stages, delayMs) {}

private:
    CProgressOperation m_operation;
};

// Without a series this deletes null, which does nothing. Nobody is asked here, so the result is
// never the "cancelled" false.
bool deleteCurrentSeries()
{
    delete g_pExposureSeries; // its destructor clears g_pExposureSeries
    return true;
}
} // namespace

IOpenSaveHost& OpenSaveHost()
{
    return *g_openSaveHost;
}

void SetOpenSaveHost(IOpenSaveHost* host)
{
    // The previous host is dropped, not deleted. An owner must install another host or null before
    // destroying its own, or the pointer dangles.
    g_openSaveHost = host != nullptr ? host : &g_neutralHost;
}

bool IOpenSaveHost::newProject()
{
    return deleteCurrentSeries();
}

bool IOpenSaveHost::resetProject()
{
    return deleteCurrentSeries();
}

bool IOpenSaveHost::ensureExposureSeries()
{
    // The pointer is not lost: the series is reached through the global and freed by
    // deleteCurrentSeries().
    if (g_pExposureSeries == nullptr) new CExposureSeries; // becomes g_pExposureSeries
    return true;
}

std::unique_ptr<CProgressScope> IOpenSaveHost::openProgress(int stageCount, int delayMs)
{
    if (widgetsAvailable()) return std::make_unique<CWindowProgress>(stageCount, delayMs);
    return std::make_unique<CEngineProgress>(stageCount, delayMs);
}

bool IOpenSaveHost::askFullSizeRecalculation(bool sendTo)
{
    if (!widgetsAvailable()) return false; // nobody to ask: the preview-size result is saved
    HDRMessageBox box(dialogParent(), QMessageBox::Question, CMainWindowText::tr("Warnung"),
                      sendTo ? CMainWindowText::tr("Preview-Modus! Neu berechnen für SendTo?")
                             : CMainWindowText::tr("Preview-Modus! Neu berechnen?"),
                      CMainWindowText::tr("Ja"), CMainWindowText::tr("Nein"));
    box.setYesDefault();
    box.exec();
    return box.isYesClicked();
}

bool IOpenSaveHost::askReplaceWriteProtected(const QString& path)
{
    if (!widgetsAvailable()) return false; // nobody to ask: the protection holds
    HDRMessageBox box(
        dialogParent(), QMessageBox::Question, CMainWindowText::tr("Warnung"),
        CMainWindowText::tr("Die Datei %1 ist schreibgeschützt. Soll sie trotzdem ersetzt werden?").arg(path),
        CMainWindowText::tr("Ja"), CMainWindowText::tr("Nein"));
    box.setTextFormat(Qt::PlainText); // the name is shown as it is, never as markup
    box.exec();
    return box.isYesClicked();
}

void IOpenSaveHost::showTooManyImagesWarning(int maximum)
{
    if (!widgetsAvailable()) return;
    HDRMessageBox box(dialogParent(), QMessageBox::Warning, CMainWindowText::tr("Hinweis"),
                      CMainWindowText::tr("Es können maximal %1 Bilder geladen werden.").arg(maximum),
                      QString(), CMainWindowText::tr("Ok"));
    box.exec();
}

QString IOpenSaveHost::getOpenFileName(const QString& caption, const QString& folder, const QString& filter,
                                       QString* selectedFilter)
{
    // Looks the same to the caller as a cancelled dialog: an empty path.
    if (!widgetsAvailable()) return QString();
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter, selectedFilter);
}

QStringList IOpenSaveHost::getOpenFileNames(const QString& caption, const QString& folder,
                                            const QString& filter, QString* selectedFilter)
{
    if (!widgetsAvailable()) return QStringList();
    return QFileDialog::getOpenFileNames(dialogParent(), caption, folder, filter, selectedFilter);
}

QString IOpenSaveHost::getSaveFileName(const QString& caption, const QString& path, const QString& filter,
                                       QString* selectedFilter)
{
    if (!widgetsAvailable()) return QString();
    QFileDialog dialog(dialogParent(), caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Must come before the default suffix is set, because that is read from the filter selected at
    // that moment.
    if (selectedFilter != nullptr && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    // A name typed without suffix gets the one of the filter chosen at that moment.
    dialog.setDefaultSuffix(DefaultSuffixOfFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosen)
                     { dialog.setDefaultSuffix(DefaultSuffixOfFilter(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    // Written only after acceptance, so cancelling leaves the caller's filter as it was.
    if (selectedFilter != nullptr) *selectedFilter = dialog.selectedNameFilter();
    return WithDefaultSuffix(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString DefaultSuffixOfFilter(const QString& filter)
{
    // Takes letters and digits after the first "*.": "Tiff (*.tif *.tiff)" gives "tif", while
    // "(*.*)" does not match and gives an empty suffix.
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithDefaultSuffix(const QString& path, const QString& filter)
{
    // Anything after the last dot of the file name counts as a suffix, so "result.v2" stays
    // unchanged, whereas a dot in a folder name does not count.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    const QString suffix = DefaultSuffixOfFilter(filter);
    if (suffix.isEmpty()) return path;
    // "result." has an empty suffix too; its dot is reused, giving "result.jpg" and not
    // "result..jpg".
    return (path.endsWith('.') ? path : path + '.') + suffix;
}
