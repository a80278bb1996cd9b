/*
 * Reads the film-type catalogue from an XML file into two parallel lists: rows for the dock's
 * combo box and numeric records for the film-type pass. Each visible "operator" element of version
 * 200 or lower becomes a row. A row is either a separator or a film type whose 25 attributes fill
 * one record, and the row keeps that record's index. A load always starts from empty lists, so a
 * failed read leaves nothing behind.
 */
#include "postprocessing/FilmTypes.h"

#include "engine/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <cstdio>

// Order must match EFilmTypeValue: index 6, "grainstrength", is eFT_grainstrength, which the dock
// reads as the graining default.
const char* const CFilmTypeCatalogue::kAttributeNames[FILMTYPE_VALUES] = {
    "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",    "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared",   "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

namespace
{
// Missing, empty or non-numeric attributes read as 0.
float number(const QDomElement& element, const char* name)
{
    bool ok = false;
    const float value = element.attribute(QString::fromLatin1(name)).toFloat(&ok);
    return ok ? value : 0.0f;
}
} // namespace

QString CFilmTypeCatalogue::defaultPath()
{
    return SystemFolders::dataFolder() + "/settings/" + "/filmtypes_nivorel.xml";
}

const SFilmTypeRecord* CFilmTypeCatalogue::record(int index) const
{
    return index >= 0 && index < m_records.size() ? &m_records[index] : nullptr;
}

// A missing file or a parse error leaves an empty document, so the loop finds no elements. A
// missing version attribute reads as 0 and passes the version test. Once FILMTYPE_MAX records
// exist, every further element is rejected, separators included.
void CFilmTypeCatalogue::load(const QString& path)
{
    m_rows.clear();
    m_records.clear();
    QDomDocument document;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
    {
        QString message;
        int line = 0, column = 0;
        if (!document.setContent(&file, &message, &line, &column))
        {
            std::printf("ERROR in filmtypes.xml: %s at line %d column %d\n",
                        message.toLocal8Bit().constData(), line, column);
            document = QDomDocument();
        }
        file.close();
    }

    std::printf("filmtypes: ");
    const QDomNodeList operators = document.documentElement().elementsByTagName("operator");
    for (int i = 0; i < operators.count(); ++i)
    {
        const QDomElement element = operators.at(i).toElement();
        const bool accepted = element.attribute("visible") == "1" && number(element, "version") <= 200.0f &&
                              m_records.size() < FILMTYPE_MAX;
        if (!accepted) continue;
        const QString name = element.attribute("name");
        SFilmTypeRow row;
        // The untranslated name decides whether the row is a separator; the translation is only
        // what the combo shows.
        row.strName = QCoreApplication::translate(FILM_TYPE_CATALOGUE_CONTEXT, name.toUtf8().constData());
        if (name.contains("Separator"))
        {
            row.bSeparator = true;
        }
        else
        {
            SFilmTypeRecord record;
            for (int v = 0; v < FILMTYPE_VALUES; ++v)
                record.values[v] = number(element, kAttributeNames[v]);
            // The record's position in m_records, which is what currentFilmType later returns.
            row.iIndex = m_records.size();
            m_records.append(record);
        }
        m_rows.append(row);
        std::printf("%s, ", name.toLocal8Bit().constData());
    }
    std::printf("\n");
}
