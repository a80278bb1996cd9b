// Names the series gives things: the camera text of the master and the base name of
// saved files.

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_MTB.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Derives names from the series and scores how well another image fits it. BuildCameraText joins
// make and model of each master exposure, tidies the make against the maker table below, and can
// add the ISO. GetCameraLabel wraps that text and can reduce it to characters usable in a file
// name. BuildResultName builds a base name from the file names of the non-synthetic exposures,
// keeping only the differing tails after the first. CalcSimilarity compares blurred MTB planes of
// a candidate's preview with a sample of the series' previews and scales the result down by how
// far its capture time lies outside the series' span.
const char* const kMakers[] = {
    "Canon",   "Fujifilm", "Leica", "Nikon", "Olympus",  "Panasonic", "Pentax",         "Ricoh",
    "Samsung", "Sigma",    "Sony",  "Apple", "Asus",     "BenQ",      "Casio",          "Epson",
    "Hewlett Packard",     "HTC",   "JVC",   "Kodak",    "Konica",    "Kyocera",        "LG Electronics",
    "Maxell",  "Medion",   "Minolta", "Motorola", "Sanyo", "Sony Ericsson", "Toshiba",
};

// Only these characters survive sanitising; every other character, accented letters and dots
// included, becomes an underscore. The blank is allowed, so a label can start or end with blanks
// until the trim below.
const QString kLabelCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

// Cuts at the last dot: "a.b.tif" gives "a.b", a name without a dot stays whole, and ".tif" gives
// an empty name.
QString BaseName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}
} // namespace

QString CExposureSeries::BuildCameraText(bool withIso) const
{
    // Each exposure marked master adds its make and model here; the loop does not stop at the
    // first one.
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
        // The parts are cut to 25 and 20 characters before the length checks below, so a part of
        // zero or one character is left out altogether.
        model = model.left(25);
        make = make.left(20);
        if (make.size() > 1) text += make + " ";
        if (model.size() > 1)
        {
            text += model;
            // The ISO follows only a model that was kept, and only when the ISO is positive.
            if (withIso && exposure->m_iISO > 0) text += QString::asprintf(" - ISO %d", exposure->m_iISO);
        }
        // Runs over the finished text, so a maker written all in capitals in either part takes the
        // table's spelling; this pass is case-sensitive, so a mixed-case spelling stays as
        // written.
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
    // A series without a master, or whose master kept neither part, is labelled "Unknown" whether
    // or not sanitising was asked for.
    if (text.isEmpty()) return QStringLiteral("Unknown");
    if (!sanitise) return text;
    for (QChar& c : text)
        if (!kLabelCharacters.contains(c, Qt::CaseSensitive)) c = '_';
    text = text.trimmed();
    // A text of blanks alone would name a file ".prf".
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

// Example: IMG_0101, IMG_0102 and IMG_0103 sort ascending, share the seven-character prefix
// IMG_010 and give IMG_0101_2_3; only the first name keeps its prefix. An empty string comes back
// when every exposure is synthetic.
QString CExposureSeries::BuildResultName(int maximumLength) const
{
    QStringList names;
    for (const CExposure* exposure : m_vecExposures)
        if (!exposure->m_bSynthetic) names.append(BaseName(exposure->GetFileName()));
    if (names.isEmpty()) return QString();
    // One host application name turns the order to descending; in either order, names that differ
    // only in case keep their series order, because the sort is stable.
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
    // The prefix test is case-sensitive, unlike the sort, and stops at the shortest name; two
    // identical names IMG and IMG give IMG_.
    while (common < shortest &&
           std::all_of(names.begin(), names.end(), [&](const QString& n) { return n[common] == names.first()[common]; }))
        ++common;
    QString result = names.first();
    for (qsizetype i = 1; i < names.size(); ++i)
        result += "_" + names[i].mid(common);
    // A name that is too long keeps the first name, the second's tail and, from three names on,
    // the last's tail after three underscores: IMG_0101 to IMG_0110 share IMG_01 and give
    // IMG_0101_02___10. This form is returned even if it still exceeds maximumLength.
    if (result.size() > maximumLength)
    {
        result = names.first();
        if (names.size() >= 2) result += "_" + names[1].mid(common);
        if (names.size() >= 3) result += "___" + names.last().mid(common);
    }
    return result;
}

// Returns 0 for a candidate that cannot be compared; otherwise it returns the mean MTB similarity
// to a sample of the series, scaled by the square root of the time factor t.
float CExposureSeries::CalcSimilarity(CExposure* candidate)
{
    if (candidate == nullptr || m_vecExposures.isEmpty()) return 0.0f;
    // Images of another size (a batch image keeps only a small preview) do not compare.
    const CExposure* first = m_vecExposures.first();
    // The sizes are compared with the series' own sizes, not with those of any one exposure.
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight ||
        candidate->m_iPreviewWidth != m_iPreviewWidth || candidate->m_iPreviewHeight != m_iPreviewHeight ||
        candidate->m_pPreviewBuffer == nullptr)
        return 0.0f;
    auto extension = [](const QString& name)
    {
        const qsizetype dot = name.lastIndexOf('.');
        return dot < 0 ? name : name.mid(dot + 1);
    };
    // The extension test is case-sensitive and looks only at the first exposure's file name.
    if (extension(candidate->GetFileName()) != extension(first->GetFileName())) return 0.0f;

    float t = 1.0f;
    // t falls linearly with the distance outside the span of known capture times: 600 before the
    // earliest gives t = 0.5, 1200 or more gives 0, and a time inside the span keeps 1. A series
    // of one or two images, or a candidate with a negative time, skips this step.
    if (candidate->m_iCaptureTime >= 0 && m_vecExposures.size() > 2)
    {
        qint64 earliest = INT_MAX, latest = 0;
        for (const CExposure* e : m_vecExposures)
            if (e->m_iCaptureTime >= 0)
            {
                earliest = std::min(earliest, e->m_iCaptureTime);
                latest = std::max(latest, e->m_iCaptureTime);
            }
        if (candidate->m_iCaptureTime < earliest)
            t = 1.0f - float(earliest - candidate->m_iCaptureTime) / 1200.0f;
        else if (candidate->m_iCaptureTime > latest)
            t = 1.0f - float(candidate->m_iCaptureTime - latest) / 1200.0f;
        t = std::max(t, 0.0f);
    }
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    const std::uint64_t bytes = std::uint64_t(w) * std::uint64_t(h);
    auto* plane = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    auto* blur = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    auto* compare = static_cast<std::uint8_t*>(MP_Alloc(bytes));
    float result = 0.0f;
    if (plane != nullptr && blur != nullptr && compare != nullptr)
    {
        // The MTB size is set to 4 for the comparison and restored afterwards, but only when all
        // three planes were allocated.
        const int mtbSize = MP_UI_GetAlignMTBSize();
        MP_UI_SetAlignMTBSize(4);
        MP_CalcMTB(-1, candidate->m_pPreviewBuffer, plane, w, h);
        MP_BlurMTB(-1, 2, w, h, plane, blur);
        const int count = int(m_vecExposures.size());
        // Only every step-th exposure is compared: nine exposures give step 3 and indices 0, 3 and
        // 6, while up to three exposures are all compared.
        const int step = std::max(1, int(std::sqrt(float(count))));
        float sum = 0.0f;
        int values = 0;
        for (int i = 0; i < count; i += step)
        {
            const CExposure* e = m_vecExposures[i];
            if (e->m_pPreviewBuffer == nullptr) continue;
            sum += MP_CalcMTBSimilarity(-1, plane, blur, compare, e->m_pPreviewBuffer, w, h);
            ++values;
        }
        // With t = 0.5 and a mean similarity of 0.8 the result is about 0.57; if no sampled
        // exposure had a preview, the sum stays 0 and so does the result.
        result = std::sqrt(t) * (sum / float(std::max(1, values)));
        MP_UI_SetAlignMTBSize(mtbSize);
    }
    MP_Free(plane);
    MP_Free(blur);
    MP_Free(compare);
    return result;
}
