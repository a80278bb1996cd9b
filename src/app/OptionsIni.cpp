/*
 * Typed readers over a QSettings object, plus an INI writer. Each reader fetches the key through
 * plainValue, which turns a missing key or a list value into an invalid variant. It then checks
 * the value's form and assigns the output only on success, so on failure the caller's variable
 * keeps what it held. readFloat is built on readDouble. writeAtomically creates the target's
 * folder, hands the writing to SafeFile::writeIni and prints the reason when that fails.
 */
#include "app/OptionsIni.h"

#include "engine/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>

namespace OptionsIni
{
namespace
{
// The stored value, or an invalid variant when the key is missing or holds a list.
QVariant plainValue(const QSettings& settings, const QString& key)
{
    if (!settings.contains(key)) return QVariant();
    const QVariant v = settings.value(key);
    // An unquoted comma in an INI value makes QSettings return a list, so a single-valued reader
    // gets no joined text or first element from it.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) return QVariant();
    return v;
}
} // namespace

bool readString(const QSettings& settings, const QString& key, QString& value)
{
    const QVariant v = plainValue(settings, key);
    if (!v.isValid() || !v.canConvert<QString>()) return false;
    value = v.toString();
    return true;
}

bool readBool(const QSettings& settings, const QString& key, bool& value)
{
    const QVariant v = plainValue(settings, key);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::Bool)
    {
        value = v.toBool();
        return true;
    }
    // After trimming and case folding, " True " matches. "2" falls through to toInt and gives
    // true, while "yes" fails toInt and the call returns false.
    const QString text = v.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    {
        value = false;
        return true;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok) return false;
    value = number != 0;
    return true;
}

bool readInt(const QSettings& settings, const QString& key, int& value)
{
    const QVariant v = plainValue(settings, key);
    bool ok = false;
    const int number = v.isValid() ? v.toInt(&ok) : 0;
    if (!ok) return false;
    value = number;
    return true;
}

bool readDouble(const QSettings& settings, const QString& key, double& value)
{
    const QVariant v = plainValue(settings, key);
    bool ok = false;
    const double number = v.isValid() ? v.toDouble(&ok) : 0.0;
    // Text that parses to an infinity or NaN is refused like text that does not parse.
    if (!ok || !std::isfinite(number)) return false;
    value = number;
    return true;
}

bool readFloat(const QSettings& settings, const QString& key, float& value)
{
    double number = 0.0;
    // A finite double beyond float's range, such as 1e300, is not finite as a float and is
    // refused.
    if (!readDouble(settings, key, number) || !std::isfinite(float(number))) return false;
    value = float(number);
    return true;
}

bool writeAtomically(const QString& path, const std::function<void(QSettings&)>& fill)
{
    // The folder must exist before a file can be created beside the target. mkpath's result is not
    // checked, so a failure here surfaces as a failed write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const SafeFile::SOutcome outcome = SafeFile::writeIni(path, fill);
    if (!outcome.ok())
        std::printf("Could not write %s: %s\n", path.toLocal8Bit().constData(),
                    outcome.reason.toLocal8Bit().constData());
    return outcome.ok();
}
} // namespace OptionsIni
