// The engine library's objects with mutable static storage against the list of those that
// stay (static_storage.txt beside this file): `nm -C` reads the library the tests link.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace
{
struct SListedStaticObject
{
    QString category;
    QString reason;
    int line = 0;
};

// The engine library, nm and the list, as the build wrote them beside the test program.
QStringList staticStoragePaths()
{
    QFile file(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
               QStringLiteral("/engine_static_storage.paths"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Objects the compiler and its libraries add to every file: not the engine's state.
bool isToolchainObject(const QString& name)
{
    static const QStringList prefixes = {
        QStringLiteral("guard variable for "), QStringLiteral("vtable for "),   QStringLiteral("VTT for "),
        QStringLiteral("construction vtable for "), QStringLiteral("typeinfo for "),
        QStringLiteral("typeinfo name for "),  QStringLiteral("__odr_asan."),   QStringLiteral("__tls_guard"),
        QStringLiteral("std::__ioinit")};
    for (const QString& p : prefixes)
        if (name.startsWith(p)) return true;
    return false;
}

// Every object of the b, B, d and D sections, once per name, or an error text.
std::set<QString> staticObjectsOf(const QString& nm, const QString& library, QString* error)
{
    QProcess process;
    process.start(nm, {QStringLiteral("-C"), library});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        *error = QStringLiteral("%1 -C %2 failed: %3").arg(nm, library, QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    static const QRegularExpression symbol(QStringLiteral("^[0-9a-f]+ ([bBdD]) (.+)$"));
    std::set<QString> names;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n')))
    {
        const QRegularExpressionMatch m = symbol.match(line);
        if (m.hasMatch() && !isToolchainObject(m.captured(2))) names.insert(m.captured(2));
    }
    return names;
}

// The list: "<category> | <object> | <reason>" lines; '#' lines and empty lines aside.
std::map<QString, SListedStaticObject> readStaticStorageList(const QString& path, QStringList* faults)
{
    static const std::set<QString> categories = {
        QStringLiteral("read-only table"), QStringLiteral("scratch pool"), QStringLiteral("table cache"),
        QStringLiteral("settings store"), QStringLiteral("program service")};
    std::map<QString, SListedStaticObject> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        faults->append(QStringLiteral("cannot read ") + path);
        return list;
    }
    int number = 0;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
    {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QStringLiteral(" | "));
        if (fields.size() != 3 || fields[1].trimmed().isEmpty() || fields[2].trimmed().isEmpty())
        {
            faults->append(QStringLiteral("line %1: not <category> | <object> | <reason>").arg(number));
            continue;
        }
        if (categories.count(fields[0].trimmed()) == 0)
            faults->append(QStringLiteral("line %1: unknown category \"%2\"").arg(number).arg(fields[0]));
        const QString name = fields[1].trimmed();
        if (list.count(name) != 0)
            faults->append(QStringLiteral("line %1: %2 is listed twice").arg(number).arg(name));
        list[name] = {fields[0].trimmed(), fields[2].trimmed(), number};
    }
    return list;
}
} // namespace

// Every object with mutable static storage is listed with its category and reason, and every
// listed object still exists: a new global fails, and so does a line left behind by a change
// that removed its object.
TEST(EngineStaticStorage, EveryObjectIsListed)
{
    const QStringList paths = staticStoragePaths();
    ASSERT_EQ(paths.size(), 3) << "engine_static_storage.paths missing beside the test program";
    QString error;
    const std::set<QString> objects = staticObjectsOf(paths[1], paths[0], &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The library always holds the settings store and the scratch pool: an empty reading is a
    // broken reading, not a clean engine.
    ASSERT_TRUE(objects.count(QStringLiteral("MP_thread_count")) == 1 &&
                objects.count(QStringLiteral("(anonymous namespace)::s_workBlocks")) == 1)
        << "nm read no engine objects from " << paths[0].toStdString();

    QStringList faults;
    const std::map<QString, SListedStaticObject> list = readStaticStorageList(paths[2], &faults);
    for (const QString& name : objects)
        if (list.count(name) == 0) faults.append(QStringLiteral("not listed: ") + name);
    for (const auto& [name, entry] : list)
        if (objects.count(name) == 0)
            faults.append(QStringLiteral("line %1: %2 is gone, drop its line").arg(entry.line).arg(name));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
