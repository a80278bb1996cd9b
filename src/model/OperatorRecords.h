#pragma once
// Operator records: one operation of the post-processing chain (kernel name, type,
// flags, parameters) as the catalogue, the stack, presets and the pipeline pass it on.
// Records are plain values; the stack owns them in a QVector<SOperator>.

#include <QColor>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

// Parameter kinds (SParameter::eType).
enum EParameterType : std::int32_t
{
    eSLIDER = 0,
    ePOS = 1,
    eSPLINE = 2,
    eCOLOR = 3,
    eLINE = 4,
    eCOMBO = 5,
    eGEO = 6
};

constexpr int SPARAMETER_VALUES = 256;    // values of one parameter
constexpr int SOPERATOR_MAX_INLINE = 16; // parameters kept inside the record (a preset holds at most this many)
constexpr int SOPERATOR_TYPES = 8;        // operator types 0..7

struct SParameter
{
    std::int32_t eType = eSLIDER;
    float pfValues[SPARAMETER_VALUES] = {};
};

// How many values a parameter kind uses; 0 for an unknown kind.
int parameterValueCount(int kind);

struct SOperator
{
    // Out of line: making, copying and moving a record compile once, not in every file.
    SOperator();
    SOperator(const SOperator& other);
    SOperator(SOperator&& other) noexcept;
    SOperator& operator=(const SOperator& other);
    SOperator& operator=(SOperator&& other) noexcept;
    ~SOperator();

    QString strKernel;
    std::int32_t iKernelId = 0; // bits of qHash(strKernel)
    QString strName;
    std::int32_t eType = 0;
    bool bActive = true;
    std::int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;
    // Up to 16 parameters live inside the record; more move to the heap.
    QVarLengthArray<SParameter, SOPERATOR_MAX_INLINE> parameters;

    // Sets the kernel name and the identifier derived from it.
    void setKernel(const QString& kernel);
};

// The identifier of an operator kind: the bits of Qt's string hash of its kernel name.
std::int32_t operatorKernelId(const QString& kernel);

// Operator types: the catalogue's type word and the background colour of list items.
// Unknown types give an empty word / an invalid colour; an unknown word gives -1.
QString operatorTypeName(int type);
int operatorTypeFromName(const QString& name);
QColor operatorTypeColor(int type);
// The type whose colour (red, green, blue and alpha) is this one; -1 if none.
int operatorTypeFromColor(const QColor& color);
