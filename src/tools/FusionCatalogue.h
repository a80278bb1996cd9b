#pragma once
// The fusion operator catalogue ":/operators/HDROperators.xml": each operator names the
// weight kernel that computes its fusion weights and up to eleven parameters, each shown as
// a slider on the operator's page. Reading gives the accepted operators; a page of sliders
// is built per operator, and a row of eleven slider entries ties parameter k to row k of the
// parameter array the series fuses with.

#include "model/FusionOperator.h"

#include <QList>
#include <QString>

#include <array>

class CAddonTable;
class HDRSlider;
class QIODevice;
class QWidget;

inline constexpr const char* FUSION_CATALOGUE_RESOURCE = ":/operators/HDROperators.xml";
// Translation context of the catalogue's texts.
inline constexpr const char* FUSION_CATALOGUE_CONTEXT = "HDROperators.xml";
inline constexpr int kFusionParameterCount = kFusionParameterRows;

struct SFusionParameter
{
    bool visible = false; // visible "1"
    int order = 0;
    QString type;    // only "slider" creates a control
    QString style;   // groove gradient stops; one character: none
    QString tooltip; // translated
    QString name;    // translated
    QString low;     // translated
    QString high;    // translated
    QString unit;
    int min = 0;
    int max = 0;
    float defaultValue = 0.0f; // relative position 0..1
    int grating = 0;           // value raster, 0 meaning 1
};

struct SFusionOperator
{
    QString name;   // translated
    QString kernel; // not translated
    int whiteOpacity = 0;
    // In document order: the position is the parameter's row. At most kFusionParameterCount.
    QList<SFusionParameter> parameters;
};

// The accepted operators (visible "1", version at most 200) in document order. A parse error
// prints "ERROR in HDROperators.xml: <message> at line <l> column <c>" and yields none; an
// operator with more than eleven parameters keeps the first eleven and prints one line.
QList<SFusionOperator> ReadFusionCatalogue(QIODevice* device);
// The same from the program's resource; none when it cannot be opened.
QList<SFusionOperator> ReadFusionCatalogue();

// The fusion operators of an add-on catalogue: those of its operators that have no type word
// (which the operator catalogue passes over), state a white opacity and name a fusion weight
// kernel; an add-on's post-processing operators stay out. Read like the built-in catalogue.
QList<SFusionOperator> ReadAddonFusionOperators(QIODevice* device);
// The built-in catalogue followed by the fusion operators of every active add-on's catalogue
// (userFolder + "Addons/xml/" + its catalogue name), in the order of the add-on table; an
// operator whose kernel an earlier one already has is left out.
QList<SFusionOperator> ReadFusionCatalogues(const CAddonTable& addons, const QString& userFolder);

// Entry k: the slider of parameter k, or null.
using FusionSliderRow = std::array<HDRSlider*, kFusionParameterCount>;

// Fills the operator's page (a plain widget without layout): a vertical layout aligned to
// the top, centred, holding the sliders from the top by their order (equal orders in
// document order). Every slider starts at its default and resets to it.
FusionSliderRow BuildFusionParameterPage(QWidget* page, const SFusionOperator& op);

// The parameter array of a slider row: zeros, and element 0 of row k the relative value of
// slider k where there is one.
void FusionParametersOf(const FusionSliderRow& row, FusionParameterArray& parameters);
