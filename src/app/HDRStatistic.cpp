/*
 * Keeps the usage counters as int members reached through a static table of member pointers, so
 * loading, writing, counting and looking up all loop over the same list by name. The constructor
 * reads the INI file and writes it back at once. count changes one counter under m_mutex, sets the
 * dirty flag and calls save, which rebuilds the whole file text from the counters plus the foreign
 * keys and sections of the previous file, then hands it to SafeFile. The write lock lets one
 * thread write at a time, and the dirty flag lets that thread pick up counts made meanwhile.
 * buildReport turns a fixed list of rows, titles and breaks into an HTML page.
 */
#include "app/HDRStatistic.h"

#include "app/NivorelVersion.h"

#include "engine/SafeFile.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <climits>
#include <cstdio>

// Each counter becomes one table entry of member name as text, pointer to member, and whether it
// keeps a maximum; S entries add up, M entries keep the largest value.
#define HDR_STATISTIC_SUM(name) {#name, &HDRStatistic::name, false},
#define HDR_STATISTIC_MAX(name) {#name, &HDRStatistic::name, true},
// Entries follow the order of HDR_STATISTIC_COUNTERS, so the file lists the counters in that order
// and counterName(i) names entry i.
const HDRStatistic::SCounter HDRStatistic::kCounters[COUNTER_COUNT] = {
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_SUM, HDR_STATISTIC_MAX)};
#undef HDR_STATISTIC_SUM
#undef HDR_STATISTIC_MAX

HDRStatistic::HDRStatistic(const QString& folder)
{
    {
        // Loading runs under m_mutex, and the dirty flag is set so the following save writes the
        // file even when nothing changed, giving it every key after each start.
        QMutexLocker lock(&m_mutex);
        setFolder(folder);
        load();
        m_bDirty = true;
    }
    // save is called after the inner block has released m_mutex because save locks m_mutex itself,
    // and a QMutex locked twice by one thread would deadlock.
    save();
}

HDRStatistic::~HDRStatistic() = default;

const char* HDRStatistic::counterName(int index)
{
    // Returns null for any index outside 0 to COUNTER_COUNT - 1, for example -1 or 102.
    return index >= 0 && index < COUNTER_COUNT ? kCounters[index].name : nullptr;
}

const HDRStatistic::SCounter* HDRStatistic::findCounter(const QString& name)
{
    // Linear search by exact, case-sensitive name; a miss returns null, which count and value
    // treat as an unknown counter.
    for (const SCounter& c : kCounters)
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

void HDRStatistic::setFolder(const QString& folder)
{
    m_strFolder = folder;
}

QString HDRStatistic::filePath() const
{
    // The folder is joined as given, so it must end with a separator: "/data/" gives
    // "/data/statistic.ini", while "/data" would give "/datastatistic.ini".
    return m_strFolder + "statistic.ini";
}

void HDRStatistic::load()
{
    // Called with m_mutex held. A missing file leaves every counter at its initial 0, and a key
    // missing from the file leaves that counter as it is.
    const QString path = filePath();
    if (!QFileInfo::exists(path)) return;
    const QSettings settings(path, QSettings::IniFormat);
    for (const SCounter& c : kCounters)
    {
        const QVariant v = settings.value(QLatin1String(c.name));
        if (!v.isValid()) continue;
        // A damaged counter starts again from 0; the next save writes the file clean.
        bool ok = false;
        // The text is trimmed first, so " 12 " reads as 12, while "12x" or a number beyond the int
        // range fails and that counter becomes 0.
        const int value = v.toString().trimmed().toInt(&ok);
        if (!ok) std::printf("statistic.ini: ignored the damaged value of %s\n", c.name);
        this->*c.member = ok ? value : 0;
    }
}

QByteArray HDRStatistic::fileText(const QByteArray& previous) const
{
    // The general section with the header and the counters; keys of other names and
    // other sections of the previous file are kept as they were.
    QByteArray text = "[General]\n";
    // The text is built from scratch: the header keys and every counter in table order come first,
    // then the previous [General] lines whose key is neither, then all other sections.
    text += "Title=This values are generated for support and debug purposes.\n";
    text += QByteArray("VERSION_FAMILY=") + Nivorel::PRODUCT_NAME + "\n";
    text += "VERSION=" + QByteArray::number(Nivorel::VERSION_STATISTIC) + "\n";
    text += "VERSION_MAJOR=" + QByteArray::number(Nivorel::VERSION_MAJOR) + "\n";
    text += "VERSION_MINOR=" + QByteArray::number(Nivorel::VERSION_MINOR) + "\n";
    text += "VERSION_BUILD=" + QByteArray::number(Nivorel::VERSION_BUILD) + "\n";
    for (const SCounter& c : kCounters)
        text += QByteArray(c.name) + "=" + QByteArray::number(this->*c.member) + "\n";

    // Built once, on the first call; these are the keys this method writes itself, so the previous
    // file's copies of them are dropped rather than written twice.
    static const QByteArrayList ownKeys = []
    {
        QByteArrayList keys{"Title",         "VERSION_FAMILY", "VERSION",
                            "VERSION_MAJOR", "VERSION_MINOR",  "VERSION_BUILD"};
        for (const SCounter& c : kCounters)
            keys << c.name;
        return keys;
    }();
    QByteArray others;
    bool general = true;
    // Lines before any section header count as [General]. Example:
    // "[General]\nm_iHelpOpened=3\nFoo=1\n[Extra]\nA=2" keeps "Foo=1" after the counters and
    // appends "[Extra]\nA=2" after one blank line.
    for (const QByteArray& line : previous.split('\n'))
    {
        const QByteArray trimmed = line.trimmed();
        // A header line only switches the mode; the header of another section is copied into
        // others by the check further down, together with its lines.
        if (trimmed.startsWith('['))
            general = trimmed == "[General]";
        else if (general && !trimmed.isEmpty() &&
                 !ownKeys.contains(trimmed.left(trimmed.indexOf('=')).trimmed()))
            text += line + "\n";
        if (!general) others += line + "\n";
    }
    // Trimming drops the blank lines at both ends, so saving again and again does not add blank
    // lines before the other sections.
    if (!others.trimmed().isEmpty()) text += "\n" + others.trimmed() + "\n";
    return text;
}

void HDRStatistic::save()
{
    // Two loops. The inner one writes while the dirty flag is set and holds m_mutex only to clear
    // the flag and build the text, so counts can go on during the disk write. The outer one
    // catches a count that set the flag after the inner loop found it clear but before the write
    // lock was released; that count's own tryLock failed.
    const QString path = filePath();
    for (;;)
    {
        // Another thread is writing and will see the dirty flag this caller set, so returning
        // loses no count.
        if (!m_writeMutex.tryLock()) return;
        for (;;)
        {
            QByteArray text;
            {
                QMutexLocker lock(&m_mutex);
                if (!m_bDirty) break;
                // Clearing the flag before the text is built means a count arriving during the
                // write sets it again and forces one more pass.
                m_bDirty = false;
                QFile previous(path);
                // A missing or unreadable previous file gives an empty array, so only the header
                // and the counters are written.
                text = fileText(previous.open(QIODevice::ReadOnly) ? previous.readAll() : QByteArray());
            }
            // A complete new file, then one rename: readers see the old or the new file.
            // Write errors are not reported; the next count tries again.
            SafeFile::write(path, text, SafeFile::eNoDiskSync);
        }
        m_writeMutex.unlock();
        // A change that arrived between the last look and the unlock.
        QMutexLocker lock(&m_mutex);
        // Still dirty: the loop takes the write lock again, and if another thread took it first,
        // tryLock fails and that thread writes the change.
        if (!m_bDirty) return;
    }
}

void HDRStatistic::count(const QString& name, int value)
{
    {
        QMutexLocker lock(&m_mutex);
        // Sum counters add in 64 bits and clamp to the int range: INT_MAX - 1 plus 5 stays
        // INT_MAX. Maximum counters take the value only when it is larger: 3000 then 2500 keeps
        // 3000.
        if (const SCounter* c = findCounter(name))
        {
            int& counter = this->*c->member;
            if (!c->maximum)
                counter = int(qBound(qint64(INT_MIN), qint64(counter) + value, qint64(INT_MAX)));
            else if (value > counter)
                counter = value;
        }
        // The flag is set even for an unknown name, so the file is rewritten anyway.
        m_bDirty = true;
    }
    save();
}

int HDRStatistic::value(const QString& name) const
{
    // Reading under m_mutex means a count in progress is never seen half done; an unknown name
    // gives 0, the same as a counter never counted.
    QMutexLocker lock(&m_mutex);
    const SCounter* c = findCounter(name);
    return c ? this->*c->member : 0;
}

namespace
{
// One piece of the report: a row (label and counter), a title, or breaks (label null).
struct SReportPiece
{
    // eROW prints the counter as it is, eMEGAPIXELS and eSECONDS scale it, eTITLE prints bold
    // text, eBREAKS adds the given number of line breaks.
    enum EKind
    {
        eROW,
        eMEGAPIXELS,
        eSECONDS,
        eTITLE,
        eBREAKS
    } kind;
    const char* text;
    // Null for titles and breaks, which never read it.
    int HDRStatistic::*counter;
    int breaks;
};
} // namespace

const QString& HDRStatistic::buildReport()
{
    using P = SReportPiece;
    using S = HDRStatistic;
    const auto row = [](const char* text, int S::*counter) { return P{P::eROW, text, counter, 0}; };
    const auto title = [](const char* text) { return P{P::eTITLE, text, nullptr, 0}; };
    const auto breaks = [](int count) { return P{P::eBREAKS, nullptr, nullptr, count}; };
    // The pieces show some of the counters, in their own order rather than file order;
    // QT_TRANSLATE_NOOP only marks the labels for translation, and they are translated when the
    // page is built.
    const P pieces[] = {
        row(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), &S::m_iProgramStarted),
        breaks(1),
        title(QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern")),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), &S::m_iSingleImagesLoaded),
        row(QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), &S::m_iImagesSaved),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), &S::m_iProjectsLoaded),
        row(QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), &S::m_iProjectsSaved),
        breaks(1),
        P{P::eMEGAPIXELS, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
          &S::m_iLargestImageLoaded, 0},
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), &S::m_iImagesExported),
        row(QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), &S::m_iImagesFromPlugin),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), &S::m_iUndoSaved),
        row(QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), &S::m_iUndoLoaded),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), &S::m_iDragDropLoadImage),
        row(QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), &S::m_iDragDropLoadProject),
        row(QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), &S::m_iDragDropLoadFolder),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), &S::m_iAddonImported),
        row(QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), &S::m_iAddonDeleted),
        breaks(2),
        title(QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen")),
        breaks(1),
        P{P::eSECONDS, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
          &S::m_iHighestPPCalcTime, 0},
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), &S::m_iPresetCreated),
        row(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), &S::m_iPresetDeleted),
        row(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), &S::m_iPresetsImported),
        row(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), &S::m_iPresetsExported),
        row(QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), &S::m_iPresetRenamed),
        breaks(3),
        title(QT_TRANSLATE_NOOP("Statistic", "Modulnutzung")),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), &S::m_iImageBrowserOpened),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), &S::m_iExifViewed),
        row(QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), &S::m_iHistogramViewed),
        row(QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), &S::m_iStencilWindowOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), &S::m_iSelectivePaintWindowOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), &S::m_iHistoryBrowserOpened),
        breaks(2),
        row(QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), &S::m_iOptionsOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), &S::m_iBenchmarkOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), &S::m_iHelpOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), &S::m_iHomepageOpened),
        row(QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), &S::m_iAboutOpened),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), &S::m_iWindowsResetted),
        breaks(2),
        title(QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen")),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), &S::m_iOriginalImageCropOpened),
        breaks(1),
        row(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), &S::m_iHMirrorClicked),
        row(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), &S::m_iVMirrorClicked),
        row(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), &S::m_iRotateLeftClicked),
        row(QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), &S::m_iRotateRightClicked),
    };

    // The lock covers reading the counters and rewriting m_strReport; the returned reference stays
    // valid until the next call rewrites the same string.
    QMutexLocker lock(&m_mutex);
    const auto translated = [](const char* text) { return QCoreApplication::translate("Statistic", text); };
    QString& report = m_strReport;
    report.clear();
    report += "<center><font size=\"5\">";
    report += QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + " " +
              QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL") + " - V3.32.03498 - " +
              translated(QT_TRANSLATE_NOOP("Statistic", "Statistik")) + "<br/><br/>";
    report += "</font><font size=\"4\">";
    for (const P& piece : pieces)
    {
        switch (piece.kind)
        {
        case P::eROW:
            report += translated(piece.text) + ": " + QString::number(this->*piece.counter) + "<br/>";
            break;
        case P::eMEGAPIXELS:
            // The counter is in pixels: 24000000 prints as " 24.00", padded to six characters.
            report += translated(piece.text) + QString::asprintf(": %6.2f", double(this->*piece.counter) / 1000000.0) +
                      "<br/>";
            break;
        case P::eSECONDS:
            // The counter is in milliseconds: 1500 prints as "1.50".
            report += translated(piece.text) + QString::asprintf(": %.2f", double(this->*piece.counter) / 1000.0) + "<br/>";
            break;
        case P::eTITLE:
            report += "<b>" + translated(piece.text) + "</b><br/>";
            break;
        case P::eBREAKS:
            // A count of 2 gives two empty line breaks, which widens the gap between groups.
            for (int i = 0; i < piece.breaks; ++i)
                report += "<br/>";
            break;
        }
    }
    report += "</font></center>";
    return report;
}
