#pragma once
// The film-type catalogue: named film looks of 25 values each, read once from an XML
// file. The post-processing dock owns one; the film-type pass reads its records.

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int FILMTYPE_VALUES = 25;
constexpr int FILMTYPE_MAX = 512;

// Values in the catalogue's attribute order.
enum EFilmTypeValue
{
    eFT_gradation,
    eFT_brightness,
    eFT_contrast,
    eFT_denoisesharp,
    eFT_saturation,
    eFT_temperature,
    eFT_grainstrength,
    eFT_grainsize,
    eFT_pal_red, // eight palette values: red, orange, yellow, green, cyan, blue, purple, magenta
    eFT_pal_mag = eFT_pal_red + 7,
    eFT_infrared,
    eFT_colorize_i,
    eFT_colorize_r,
    eFT_colorize_g,
    eFT_colorize_b,
    eFT_aura,
    eFT_vignette,
    eFT_blackpoint,
    eFT_whitepoint
};
static_assert(eFT_whitepoint == FILMTYPE_VALUES - 1);

struct SFilmTypeRecord
{
    float values[FILMTYPE_VALUES] = {};
};

// The translation context of the film-type names (the catalogue's names are the keys).
inline constexpr const char* FILM_TYPE_CATALOGUE_CONTEXT = "filmtypes_nivorel.xml";

// One row of the film-type combo: a separator or a film type with its record index.
struct SFilmTypeRow
{
    QString strName; // shown name: the catalogue's name translated in FILM_TYPE_CATALOGUE_CONTEXT
    bool bSeparator = false;
    int iIndex = -1; // record index; -1 for separators
};

class CFilmTypeCatalogue
{
public:
    // Reads the catalogue; a missing or malformed file leaves it empty (the latter with
    // one console line). Prints "filmtypes: " and the accepted names.
    void load(const QString& path);
    // "settings/filmtypes_nivorel.xml" beside the program (its data folder when installed)
    static QString defaultPath();

    const QVector<SFilmTypeRow>& rows() const { return m_rows; }
    int count() const { return m_records.size(); }
    // Null for an index outside the accepted film types.
    const SFilmTypeRecord* record(int index) const;

    static const char* const kAttributeNames[FILMTYPE_VALUES];

private:
    QVector<SFilmTypeRow> m_rows;
    QVector<SFilmTypeRecord> m_records;
};
