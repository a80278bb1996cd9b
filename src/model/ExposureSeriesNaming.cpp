// Names the series gives things: the camera text of the master and the base name of
// saved files.

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include <QStringList>

#include <algorithm>

namespace
{
const char* const kMakers[] = {
    "Canon",   "Fujifilm", "Leica", "Nikon", "Olympus",  "Panasonic", "Pentax",         "Ricoh",
    "Samsung", "Sigma",    "Sony",  "Apple", "Asus",     "BenQ",      "Casio",          "Epson",
    "Hewlett Packard",     "HTC",   "JVC",   "Kodak",    "Konica",    "Kyocera",        "LG Electronics",
    "Maxell",  "Medion",   "Minolta", "Motorola", "Sanyo", "Sony Ericsson", "Toshiba",
};

const QString kLabelCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

QString BaseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}
} // namespace

QString CExposureSeries::BuildCameraText(bool withIso) const
{
    QString text;
    for (const CExposure* exposure : m_vecExposures)
    {
        if (!exposure->m_bMaster) continue;
        const QString stated = exposure->m_strMake.trimmed();
        QString make = stated;
        QString model = exposure->GetCameraModel().trimmed();
        // The last maker the make names wins ("SONY ERICSSON" is "Sony Ericsson").
        for (const char* maker : kMakers)
            if (stated.contains(QLatin1String(maker), Qt::CaseInsensitive)) make = QLatin1String(maker);
        // A model that names its maker needs no make in front of it.
        for (const char* maker : kMakers)
            if (model.contains(QLatin1String(maker), Qt::CaseInsensitive)) make.clear();
        model = model.left(25);
        make = make.left(20);
        if (make.size() > 1) text += make + " ";
        if (model.size() > 1)
        {
            text += model;
            if (withIso && exposure->m_iISO > 0) text += QString::asprintf(" - ISO %d", exposure->m_iISO);
        }
        for (const char* maker : kMakers)
        {
            const QString name = QLatin1String(maker);
            const QString capitals = name.toUpper();
            if (text.contains(capitals, Qt::CaseSensitive)) text.replace(capitals, name, Qt::CaseSensitive);
        }
    }
    return text;
}

QString CExposureSeries::GetCameraLabel(bool sanitise) const
{
    QString text = BuildCameraText(true);
    if (text.isEmpty()) return QStringLiteral("Unknown");
    if (!sanitise) return text;
    for (QChar& c : text)
        if (!kLabelCharacters.contains(c, Qt::CaseSensitive)) c = '_';
    return text.trimmed();
}

QString CExposureSeries::BuildResultName(int maximumLength) const
{
    QStringList names;
    for (const CExposure* exposure : m_vecExposures)
        if (!exposure->m_bSynthetic) names.append(BaseName(exposure->GetFileName()));
    if (names.isEmpty()) return QString();
    const bool descending = ModelHost().hostApplication() == QLatin1String("Lightroom");
    std::stable_sort(names.begin(), names.end(),
                     [descending](const QString& a, const QString& b)
                     {
                         const int order = a.compare(b, Qt::CaseInsensitive);
                         return descending ? order > 0 : order < 0;
                     });
    qsizetype shortest = names.first().size();
    for (const QString& name : names)
        shortest = std::min(shortest, name.size());
    qsizetype common = 0;
    while (common < shortest &&
           std::all_of(names.begin(), names.end(), [&](const QString& n) { return n[common] == names.first()[common]; }))
        ++common;
    QString result = names.first();
    for (qsizetype i = 1; i < names.size(); ++i)
        result += "_" + names[i].mid(common);
    if (result.size() > maximumLength)
    {
        result = names.first();
        if (names.size() >= 2) result += "_" + names[1].mid(common);
        if (names.size() >= 3) result += "___" + names.last().mid(common);
    }
    return result;
}
