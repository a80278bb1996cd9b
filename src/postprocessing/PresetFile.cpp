/*
 * Reads and writes a post-processing pipeline as an INI preset file. writePreset stores header
 * keys and one group per operator, each with up to sixteen parameter groups holding their nonzero
 * values scaled by 1000. loadPreset reads them back through a case-insensitive copy of every key
 * and accepts operators and parameters only in unbroken numbered order, stopping at the first gap.
 * savePresetTo and loadPresetFrom swap m_strFilePath for a single call and then restore it.
 * loadPresetFrom also sets m_bAppendOnLoad, so the header and the current operators are kept and
 * the file's operators are added after them.
 */
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// The preset reader matches keys without regard to case, whatever the platform's
// settings object does: every key of the file is looked up by its lower-case path.
class CCaseInsensitiveIni
{
public:
    // Reads every key once into a hash keyed by the lower-cased path, so later lookups never touch
    // the file. When two keys differ only in case, the one inserted last replaces the other.
    explicit CCaseInsensitiveIni(const QString& path)
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            m_values.insert(key.toLower(), settings.value(key));
    }

    // The fallback is returned only when no key of that lower-cased path exists.
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const
    {
        return m_values.value(key.toLower(), fallback);
    }
    bool contains(const QString& key) const { return m_values.contains(key.toLower()); }

    // Names of the groups directly below prefix (lower case, sorted).
    QStringList childGroups(const QString& prefix) const
    {
        // An empty prefix matches every key. Otherwise "Operator_000000" becomes
        // "operator_000000/", and only keys below that group count.
        const QString lead = prefix.isEmpty() ? QString() : prefix.toLower() + "/";
        QStringList groups;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        {
            // Only a slash after the prefix marks a group. "operator_000000/kernel" adds nothing,
            // while "operator_000000/parameter_0/etype" adds "parameter_0". The test slash > 0
            // also drops an empty name from a leading slash.
            if (!it.key().startsWith(lead)) continue;
            const QString rest = it.key().mid(lead.size());
            const qsizetype slash = rest.indexOf('/');
            if (slash > 0) groups.append(rest.left(slash));
        }
        // Every key below a group adds the group's name once, hence the duplicates. Sorting gives
        // the order loadPreset depends on: "parameter_9" sorts before "parameter_a", because '9'
        // sorts before 'a'.
        groups.removeDuplicates();
        groups.sort();
        return groups;
    }

private:
    QHash<QString, QVariant> m_values;
};

// Values are stored as value x 1000 truncated toward zero, read back as a signed
// 32-bit number, so negative values survive (older files hold only positive ones).
qint32 encodeValue(float value)
{
    // The value is scaled in double so a large float cannot overflow before the clamp. The
    // conversion then truncates toward zero: 1.5 gives 1500, and -0.0015 gives -1.5 and then -1.
    const double scaled = double(value) * 1000.0;
    return qint32(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

float decodeValue(const QVariant& stored)
{
    // A stored 1234 reads back as 1.234. The 32-bit narrowing is what lets stored negative numbers
    // come back negative.
    return float(qint32(stored.toLongLong())) * 0.001f;
}

void writePreset(QSettings& settings, const CPostProcessing& pp, bool asUserPreset)
{
    // A preset already in category "user" keeps its timestamp. Any other preset saved as a user
    // preset gets category "user" and a fresh timestamp. checkPresetFile identifies a preset by
    // its timestamp, name and category.
    const bool makeUser = asUserPreset && pp.m_strCategory != QLatin1String("user");
    settings.setValue("TimeStamp", makeUser ? CPostProcessing::currentTimeStampUtc() : pp.m_uiTimeStamp);
    settings.setValue("DisplayName", pp.m_strDisplayName);
    settings.setValue("Category", makeUser ? QString("user") : pp.m_strCategory);
    settings.setValue("SearchTag", pp.m_strSearchTag);
    // These fixed version keys are what checkPresetFile compares with the running program's
    // version.
    settings.setValue("VersionMajor", 3);
    settings.setValue("VersionMinor", 32);
    settings.setValue("VersionBuild", 3498);
    settings.setValue("VersionFamily", 5);
    for (qsizetype i = 0; i < pp.m_vecOperators.size(); ++i)
    {
        const SOperator& op = pp.m_vecOperators[i];
        // The six-digit zero padding makes name order equal operator order, so Operator_000002
        // sorts before Operator_000010 when loadPreset reads them back.
        settings.beginGroup(QString::asprintf("Operator_%06i", int(i)));
        settings.setValue("Kernel", op.strKernel);
        settings.setValue("eType", op.eType);
        settings.setValue("bActive", op.bActive);
        settings.setValue("iprecalcSmooth", op.iprecalcSmooth);
        settings.setValue("bReadBWPoint", op.bReadBWPoint);
        settings.setValue("bCalcBW", op.bCalcBW);
        settings.setValue("bCalcGradation", op.bCalcGradation);
        // The format has names for sixteen parameters; any further ones are not stored.
        for (qsizetype j = 0; j < op.parameters.size() && !CPostProcessing::parameterKey(int(j)).isEmpty();
             ++j)
        {
            const SParameter& p = op.parameters[j];
            settings.beginGroup(CPostProcessing::parameterKey(int(j)));
            settings.setValue("eType", p.eType);
            // n is one past the last nonzero value, so trailing zeros are not written. For
            // example, values {0.5, 0, 2, 0, ...} give n = 3.
            int n = 0;
            for (int k = 0; k < SPARAMETER_VALUES; ++k)
                if (p.pfValues[k] != 0.0f) n = k + 1;
            // Zero values inside the first n are skipped and get no uiValue key. The reader finds
            // nothing for them and leaves that slot as the SParameter was constructed. QSettings
            // numbers array entries from 1 in the file.
            settings.beginWriteArray("pfValues", n);
            for (int k = 0; k < n; ++k)
            {
                if (p.pfValues[k] == 0.0f) continue;
                settings.setArrayIndex(k);
                settings.setValue("uiValue", encodeValue(p.pfValues[k]));
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
}
} // namespace

QString CPostProcessing::parameterKey(int index)
{
    // Indexes 0 to 9 give Parameter_0 to Parameter_9, and 10 to 15 give Parameter_a to
    // Parameter_f. Any other index gives an empty string, which ends the parameter loops of both
    // writePreset and loadPreset.
    if (index < 0 || index >= 16) return QString();
    if (index < 10) return QString("Parameter_%1").arg(index);
    return QString("Parameter_") + QChar('a' + (index - 10));
}

unsigned CPostProcessing::currentTimeStampUtc()
{
    // Seconds since the epoch in UTC, narrowed to unsigned.
    return unsigned(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
}

bool CPostProcessing::savePreset(bool asUserPreset)
{
    // Without a path, nothing is written and the result is false.
    if (m_strFilePath.isEmpty()) return false;
    const SafeFile::SOutcome outcome = SafeFile::writeIni(
        m_strFilePath, [this, asUserPreset](QSettings& settings) { writePreset(settings, *this, asUserPreset); });
    if (!outcome.ok())
        std::printf("Preset %s not saved: %s\n", m_strFilePath.toLocal8Bit().constData(),
                    outcome.reason.toLocal8Bit().constData());
    return outcome.ok();
}

bool CPostProcessing::savePresetTo(const QString& path, bool asUserPreset)
{
    // The path is restored whether or not the save succeeded, so the preset keeps pointing at its
    // own file.
    const QString kept = m_strFilePath;
    m_strFilePath = path;
    const bool saved = savePreset(asUserPreset);
    m_strFilePath = kept;
    return saved;
}

void CPostProcessing::loadPresetFrom(const QString& path)
{
    const QString kept = m_strFilePath;
    m_strFilePath = path;
    // The append flag is set only for this call. With it, loadPreset neither clears the operators
    // nor reads the header.
    m_bAppendOnLoad = true;
    loadPreset();
    m_bAppendOnLoad = false;
    m_strFilePath = kept;
}

bool CPostProcessing::loadPreset()
{
    // A missing file yields no keys. With append off, loadPreset then clears all operators, resets
    // the header fields to empty or zero, and still returns true.
    const CCaseInsensitiveIni ini(m_strFilePath);
    bool result = true;
    if (!m_bAppendOnLoad)
    {
        m_vecOperators.clear();
        m_uiTimeStamp = ini.value("TimeStamp", 0).toUInt();
        m_strDisplayName = ini.value("DisplayName").toString();
        m_strCategory = ini.value("Category").toString();
        if (ini.contains("SearchTag"))
        {
            m_strSearchTag = ini.value("SearchTag").toString();
            const QByteArray tag = m_strSearchTag.toUtf8();
            // The tag is translated in context "PPPresetCategory". A tag without a translation
            // comes back unchanged.
            m_strSearchTagText = QCoreApplication::translate("PPPresetCategory", tag.constData());
        }
        else
        {
            m_strSearchTag = QString();
            m_strSearchTagText = QLatin1String("");
        }
    }

    // Without a dock, every kernel name is accepted.
    IPostProcessingDock* dock = PostProcessingHost().dock();
    // The i-th sorted top-level group must be exactly "operator_%06i" of i. If the groups are
    // operator_000000 and operator_000002, loading stops at i = 1 and the second one is ignored. A
    // group that sorts before "operator_" stops loading at i = 0.
    const QStringList groups = ini.childGroups(QString());
    for (int i = 0; i < groups.size(); ++i)
    {
        const QString group = QString::asprintf("Operator_%06i", i);
        if (groups[i] != group.toLower()) break;
        const QString kernel = ini.value(group + "/Kernel").toString();
        // An unknown kernel is printed, skipped and makes the result false. Its index is still
        // used up, so the operators after it still load.
        if (dock != nullptr && !dock->isKnownKernel(kernel))
        {
            std::printf("%s - Missing Effect: %s\n", m_strFilePath.toLocal8Bit().constData(),
                        kernel.toLocal8Bit().constData());
            result = false;
            continue;
        }
        auto op = std::make_unique<SOperator>();
        op->setKernel(kernel);
        op->eType = ini.value(group + "/eType", 0).toInt();
        op->bActive = ini.value(group + "/bActive", false).toBool();
        op->iprecalcSmooth = ini.value(group + "/iprecalcSmooth", 0).toInt();
        op->bReadBWPoint = ini.value(group + "/bReadBWPoint", false).toBool();
        op->bCalcBW = ini.value(group + "/bCalcBW", false).toBool();
        op->bCalcGradation = ini.value(group + "/bCalcGradation", false).toBool();

        bool hasGeometry = false;
        const QStringList parameters = ini.childGroups(group);
        // Parameters follow the same rule as operators. The j-th sorted group must equal
        // parameterKey(j), and loading stops after sixteen.
        for (int j = 0; j < parameters.size(); ++j)
        {
            const QString key = parameterKey(j);
            if (key.isEmpty() || parameters[j] != key.toLower()) break;
            const QString prefix = group + "/" + key;
            const int kind = ini.value(prefix + "/eType", 0).toInt();
            // A kind with no kept values is left out, but j still advances. Every later parameter
            // therefore sits one place earlier in op->parameters than its key number.
            const int keep = parameterValueCount(kind);
            if (keep == 0) continue; // unknown kind: the parameter is left out
            // The stored count is capped at what the kind keeps. A missing size key means no
            // values are read.
            const int size = std::min(ini.value(prefix + "/pfValues/size", 0).toInt(), keep);
            SParameter parameter;
            parameter.eType = kind;
            for (int k = 0; k < size; ++k)
            {
                // k + 1 matches the 1-based entries that beginWriteArray wrote.
                const QVariant stored = ini.value(prefix + QString("/pfValues/%1/uiValue").arg(k + 1));
                if (stored.isValid()) parameter.pfValues[k] = decodeValue(stored);
            }
            hasGeometry = hasGeometry || kind == eGEO;
            op->parameters.append(parameter);
        }
        // An operator that read no eGEO parameter gets one appended at the end, so each loaded
        // operator has at least one.
        if (!hasGeometry)
        {
            std::printf("%s - added missing eGEO Param\n", kernel.toLocal8Bit().constData());
            SParameter geometry;
            geometry.eType = eGEO;
            op->parameters.append(geometry);
        }
        m_vecOperators.append(*op);
    }
    return result;
}
