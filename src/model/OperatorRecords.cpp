/*
 * Holds the lookup tables and conversions behind operator records. A type number indexes one table
 * of word and colour, and the reverse lookups scan that table, so both directions stay consistent.
 * The kernel name and its identifier belong together, and setKernel is the call that updates both.
 */
#include "model/OperatorRecords.h"

#include <QHash>

namespace
{
struct STypeEntry
{
    const char* name;
    int r, g, b, a;
};

// Distinct colours: the operator filter tells types apart by them.
constexpr STypeEntry kTypes[SOPERATOR_TYPES] = {
    {"tonemapping", 255, 127, 57, 28}, {"enhance", 248, 255, 57, 28}, {"geometry", 118, 255, 57, 28},
    {"exposure", 57, 255, 211, 28},    {"color", 57, 99, 255, 28},    {"smooth", 187, 57, 255, 28},
    {"artwork", 255, 57, 178, 28},     {"mask", 128, 128, 128, 28},
};
} // namespace

int parameterValueCount(int kind)
{
    switch (kind)
    {
    case eSLIDER:
        return 1;
    case ePOS:
        return 2;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    case eLINE:
        return 4;
    case eCOMBO:
        return 2;
    case eGEO:
        // This kind claims the whole value array, so code that loops up to the count stays within
        // pfValues.
        return SPARAMETER_VALUES;
    default:
        return 0;
    }
}

std::int32_t operatorKernelId(const QString& kernel)
{
    // Goes through the unsigned 32-bit type first, so a wider hash loses its upper half and the
    // remaining bits are kept as they are, possibly as a negative number.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(qHash(kernel)));
}

SOperator::SOperator() = default;
SOperator::SOperator(const SOperator& other) = default;
SOperator::SOperator(SOperator&& other) noexcept = default;
SOperator& SOperator::operator=(const SOperator& other) = default;
SOperator& SOperator::operator=(SOperator&& other) noexcept = default;
SOperator::~SOperator() = default;

void SOperator::setKernel(const QString& kernel)
{
    strKernel = kernel;
    iKernelId = operatorKernelId(kernel);
}

QString operatorTypeName(int type)
{
    if (type < 0 || type >= SOPERATOR_TYPES) return QString();
    return QString::fromLatin1(kTypes[type].name);
}

int operatorTypeFromName(const QString& name)
{
    for (int i = 0; i < SOPERATOR_TYPES; ++i)
        if (name == QLatin1String(kTypes[i].name)) return i;
    return -1;
}

QColor operatorTypeColor(int type)
{
    if (type < 0 || type >= SOPERATOR_TYPES) return QColor();
    const STypeEntry& t = kTypes[type];
    return QColor(t.r, t.g, t.b, t.a);
}

int operatorTypeFromColor(const QColor& color)
{
    // Compares the packed 8-bit channels, alpha included: 255, 127, 57 gives type 0 with alpha 28
    // but -1 with alpha 255.
    for (int i = 0; i < SOPERATOR_TYPES; ++i)
        if (operatorTypeColor(i).rgba() == color.rgba()) return i;
    return -1;
}
