/*
 * Checks the operator records: a default SOperator's fields, and copy construction and assignment
 * (self-assignment included) carrying every field and every parameter value. It also covers
 * parameter lists longer than SOPERATOR_MAX_INLINE, QVector copies and removals, and the tables
 * that map a parameter kind to its value count and an operator type to its name and colour. Two
 * helpers build parameters with distinct values and compare parameter lists value by value.
 */
#include "model/OperatorRecords.h"
#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

#include <QVector>

#include <memory>

namespace
{
SParameter makeParameter(int kind, float base)
{
    SParameter p;
    p.eType = kind;
    for (int i = 0; i < SPARAMETER_VALUES; ++i)
        p.pfValues[i] = base + i * 0.001f;
    return p;
}

// The sizes must match first, because the loop indexes b with a's indices.
void expectSameParameters(const SOperator& a, const SOperator& b)
{
    ASSERT_EQ(a.parameters.size(), b.parameters.size());
    for (qsizetype i = 0; i < a.parameters.size(); ++i)
    {
        EXPECT_EQ(a.parameters[i].eType, b.parameters[i].eType);
        for (int v = 0; v < SPARAMETER_VALUES; ++v)
            ASSERT_EQ(a.parameters[i].pfValues[v], b.parameters[i].pfValues[v]) << i << " " << v;
    }
}
} // namespace

TEST(OperatorRecords, DefaultRecord)
{
    auto op = std::make_unique<SOperator>();
    EXPECT_TRUE(op->strKernel.isEmpty());
    EXPECT_TRUE(op->strName.isEmpty());
    EXPECT_EQ(op->iKernelId, 0);
    EXPECT_EQ(op->eType, 0);
    EXPECT_TRUE(op->bActive);
    EXPECT_EQ(op->iprecalcSmooth, 0);
    EXPECT_FALSE(op->bReadBWPoint || op->bCalcBW || op->bCalcGradation || op->bPano);
    EXPECT_EQ(op->parameters.size(), 0);

    // New parameter slots are sliders with all values 0.
    op->parameters.resize(3);
    // Resizing to three default-constructs the new slots, and the third one shows that the default
    // kind is eSLIDER.
    EXPECT_EQ(op->parameters[2].eType, eSLIDER);
    for (float v : op->parameters[2].pfValues)
        ASSERT_EQ(v, 0.0f);
}

TEST(OperatorRecords, CopyAndAssignKeepEveryFieldAndAllValues)
{
    auto src = std::make_unique<SOperator>();
    src->setKernel(MP_Kernel::TMfattal);
    src->strName = "Fattal";
    src->eType = 4;
    src->bActive = false;
    src->iprecalcSmooth = 2;
    src->bReadBWPoint = src->bCalcBW = src->bCalcGradation = src->bPano = true;
    src->parameters.append(makeParameter(eSLIDER, 0.25f));
    src->parameters.append(makeParameter(eGEO, 0.5f));

    auto copy = std::make_unique<SOperator>(*src);
    EXPECT_EQ(copy->strKernel, src->strKernel);
    EXPECT_EQ(copy->iKernelId, operatorKernelId(MP_Kernel::TMfattal));
    EXPECT_EQ(copy->strName, "Fattal");
    EXPECT_EQ(copy->eType, 4);
    EXPECT_FALSE(copy->bActive);
    EXPECT_EQ(copy->iprecalcSmooth, 2);
    EXPECT_TRUE(copy->bReadBWPoint && copy->bCalcBW && copy->bCalcGradation && copy->bPano);
    // Values past the count the kind uses are kept as well.
    expectSameParameters(*copy, *src);

    auto target = std::make_unique<SOperator>();
    target->parameters.append(makeParameter(eCOLOR, 0.9f));
    *target = *src;
    EXPECT_TRUE(target->bPano);
    expectSameParameters(*target, *src);

    // Assigning a record to itself must leave its parameters intact.
    SOperator& self = *target;
    *target = self;
    expectSameParameters(*target, *src);

    auto empty = std::make_unique<SOperator>();
    auto emptyCopy = std::make_unique<SOperator>(*empty);
    EXPECT_EQ(emptyCopy->parameters.size(), 0);
}

TEST(OperatorRecords, MoreThanInlineParametersGoToTheHeap)
{
    auto op = std::make_unique<SOperator>();
    // Adds two more than SOPERATOR_MAX_INLINE, with kinds cycling 0 to 6 and base i, so the copy
    // must carry every entry past that limit.
    for (int i = 0; i < SOPERATOR_MAX_INLINE + 2; ++i)
        op->parameters.append(makeParameter(i % 7, float(i)));
    auto copy = std::make_unique<SOperator>(*op);
    expectSameParameters(*copy, *op);
    // Shrinking keeps the first entry, which was built with base 0, so its first value is 0 + 0 ×
    // 0.001 = 0.
    op->parameters.resize(1);
    EXPECT_EQ(op->parameters[0].pfValues[0], 0.0f);
    op->parameters.clear();
    EXPECT_EQ(op->parameters.size(), 0);
}

TEST(OperatorRecords, VectorRemoveKeepsOrderAndCopiesAreIndependent)
{
    QVector<SOperator> stack;
    for (const char* name : {"A", "B", "C"})
    {
        auto op = std::make_unique<SOperator>();
        op->setKernel(name);
        op->parameters.append(makeParameter(eSLIDER, 0.1f));
        stack.append(*op);
    }
    // QVector copies share storage until one is written, so writing stack[1] must not reach saved.
    QVector<SOperator> saved = stack;
    stack[1].parameters[0].pfValues[0] = 0.75f;
    EXPECT_FLOAT_EQ(saved[1].parameters[0].pfValues[0], 0.1f);

    stack.remove(0);
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack[0].strKernel, "B");
    EXPECT_EQ(stack[1].strKernel, "C");
    EXPECT_EQ(saved.size(), 3);

    // Removing the only element of a one-element vector leaves it empty.
    QVector<SOperator> single(1);
    single.remove(0);
    EXPECT_TRUE(single.isEmpty());
}

TEST(OperatorRecords, KindsAndTypes)
{
    // These are the value counts for kinds 0 to 6, in order; kinds outside that range count 0.
    const int counts[] = {1, 2, 12, 5, 4, 2, 256};
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(parameterValueCount(kind), counts[kind]) << kind;
    EXPECT_EQ(parameterValueCount(7), 0);
    EXPECT_EQ(parameterValueCount(-1), 0);

    // For every type below SOPERATOR_TYPES, its name and its colour each map back to the same
    // type.
    for (int t = 0; t < SOPERATOR_TYPES; ++t)
    {
        EXPECT_EQ(operatorTypeFromName(operatorTypeName(t)), t);
        EXPECT_EQ(operatorTypeFromColor(operatorTypeColor(t)), t);
    }
    EXPECT_EQ(operatorTypeName(0), "tonemapping");
    EXPECT_EQ(operatorTypeName(7), "mask");
    EXPECT_EQ(operatorTypeColor(4), QColor(57, 99, 255, 28));
    EXPECT_EQ(operatorTypeFromName("unknown"), -1);
    EXPECT_FALSE(operatorTypeColor(8).isValid());
    // This is the same RGB as type 4's colour, but with alpha 255 instead of 28, so no type
    // matches: the alpha is part of the lookup.
    EXPECT_EQ(operatorTypeFromColor(QColor(57, 99, 255, 255)), -1);
}
