#include "app/HDRStatistic.h"

#include "app/NivorelVersion.h"

#include "engine/SafeFile.h"
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <climits>
#include <cstdio>

#define HDR_STATISTIC_SUM(name) {#name, &HDRStatistic::name, false},
#define HDR_STATISTIC_MAX(name) {#name, &HDRStatistic::name, true},
const HDRStatistic::SCounter HDRStatistic::kCounters[COUNTER_COUNT] = {
    HDR_STATISTIC_COUNTERS(HDR_STATISTIC_SUM, HDR_STATISTIC_MAX)};
#undef HDR_STATISTIC_SUM
#undef HDR_STATISTIC_MAX

HDRStatistic::HDRStatistic(const QString& folder)
{
    {
        QMutexLocker lock(&m_mutex);
        setFolder(folder);
        load();
        m_bDirty = true;
    }
    save();
}

HDRStatistic::~HDRStatistic() = default;

const char* HDRStatistic::counterName(int index)
{
    return index >= 0 && index < COUNTER_COUNT ? kCounters[index].name : nullptr;
}

const HDRStatistic::SCounter* HDRStatistic::findCounter(const QString& name)
{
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
    return m_strFolder + "statistic.ini";
}

void HDRStatistic::load()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path)) return;
    const QSettings settings(path, QSettings::IniFormat);
    for (const SCounter& c : kCounters)
    {
        const QVariant v = settings.value(QLatin1String(c.name));
        if (!v.isValid()) continue;
        // A damaged counter starts again from 0; the next save writes the file clean.
        bool ok = false;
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
    text += "Title=This values are generated for support and debug purposes.\n";
    text += QByteArray("VERSION_FAMILY=") + Nivorel::PRODUCT_NAME + "\n";
    text += "VERSION=" + QByteArray::number(Nivorel::VERSION_STATISTIC) + "\n";
    text += "VERSION_MAJOR=" + QByteArray::number(Nivorel::VERSION_MAJOR) + "\n";
    text += "VERSION_MINOR=" + QByteArray::number(Nivorel::VERSION_MINOR) + "\n";
    text += "VERSION_BUILD=" + QByteArray::number(Nivorel::VERSION_BUILD) + "\n";
    for (const SCounter& c : kCounters)
        text += QByteArray(c.name) + "=" + QByteArray::number(this->*c.member) + "\n";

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
    for (const QByteArray& line : previous.split('\n'))
    {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            general = trimmed == "[General]";
        else if (general && !trimmed.isEmpty() &&
                 !ownKeys.contains(trimmed.left(trimmed.indexOf('=')).trimmed()))
            text += line + "\n";
        if (!general) others += line + "\n";
    }
    if (!others.trimmed().isEmpty()) text += "\n" + others.trimmed() + "\n";
    return text;
}

void HDRStatistic::save()
{
    const QString path = filePath();
    for (;;)
    {
        if (!m_writeMutex.tryLock()) return;
        for (;;)
        {
            QByteArray text;
            {
                QMutexLocker lock(&m_mutex);
                if (!m_bDirty) break;
                m_bDirty = false;
                QFile previous(path);
                text = fileText(previous.open(QIODevice::ReadOnly) ? previous.readAll() : QByteArray());
            }
            // A complete new file, then one rename: readers see the old or the new file.
            // Write errors are not reported; the next count tries again.
            SafeFile::write(path, text, SafeFile::eNoDiskSync);
        }
        m_writeMutex.unlock();
        // A change that arrived between the last look and the unlock.
        QMutexLocker lock(&m_mutex);
        if (!m_bDirty) return;
    }
}

void HDRStatistic::count(const QString& name, int value)
{
    {
        QMutexLocker lock(&m_mutex);
        if (const SCounter* c = findCounter(name))
        {
            int& counter = this->*c->member;
            if (!c->maximum)
                counter = int(qBound(qint64(INT_MIN), qint64(counter) + value, qint64(INT_MAX)));
            else if (value > counter)
                counter = value;
        }
        m_bDirty = true;
    }
    save();
}

int HDRStatistic::value(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    const SCounter* c = findCounter(name);
    return c ? this->*c->member : 0;
}
