// The device program reads the parameter rows its kernels' descriptors name: every
// __kernel of the OpenCL source is parsed for the layer-effect and geometry rows it
// uses, and each is compared with the descriptor of the kernel of that name.
#include "engine/MP_KernelDescriptor.h"
#include "engine/OpenCLManager.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// The program text as the manager builds it, with the row constants of the declared
// controls ("#define MP_ROW_<Word>_<control> <row>") replaced by their numbers, as the
// device compiler sees them.
QString kernelSource()
{
    QByteArray text;
    if (!OpenCLManager::programSource(text)) return {};
    QString source = QString::fromLocal8Bit(text);
    const QRegularExpression define(QStringLiteral(R"(^#define (MP_ROW_\w+) (\d+)\r?$)"),
                                    QRegularExpression::MultilineOption);
    std::map<QString, QString> rows;
    for (auto it = define.globalMatch(source); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        rows[m.captured(1)] = m.captured(2);
    }
    const QRegularExpression use(QStringLiteral(R"(\bMP_ROW_\w+)"));
    QString resolved;
    qsizetype from = 0;
    for (auto it = use.globalMatch(source); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        if (source.lastIndexOf(QStringLiteral("#define"), m.capturedStart()) ==
            source.lastIndexOf('\n', m.capturedStart()) + 1)
            continue; // the definition itself
        const auto row = rows.find(m.captured(0));
        if (row == rows.end()) continue; // an unknown constant stays and fails the kernel's comparison
        resolved += source.mid(from, m.capturedStart() - from) + row->second;
        from = m.capturedEnd();
    }
    return resolved + source.mid(from);
}

// The text from `from` to the end of the function body that follows it.
QString bodyAfter(const QString& source, qsizetype from)
{
    const qsizetype open = source.indexOf('{', from);
    int depth = 0;
    for (qsizetype i = open; i >= 0 && i < source.size(); ++i)
    {
        if (source[i] == '{') ++depth;
        if (source[i] == '}' && --depth == 0) return source.mid(open, i - open + 1);
    }
    return {};
}

int firstInt(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

struct SClRows
{
    int layer = -1;
    int geometry = -1;
    bool noLayer = false; // finishes with the layer row -1: the kernel has none
};

// The rows of every kernel the source defines, by the kernel's word.
std::map<std::string, SClRows> deviceRows(const QString& source)
{
    std::map<std::string, SClRows> rows;
    // Kernels written out: the geometry row is the literal argument of the geometry
    // opacity, the layer row the literal row index of the layer blend.
    const QRegularExpression written(QStringLiteral(R"(__kernel\s+void\s+MP_calcPixel(\w+)\s*\()"));
    for (auto it = written.globalMatch(source); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        const QString body = bodyAfter(source, m.capturedEnd());
        SClRows& r = rows[m.captured(1).toStdString()];
        r = {
            firstInt(body, QStringLiteral(R"(MP_calcLayerMethodOpacity\([^;]*params->p\[(\d+)\]\[0\])")),
            firstInt(body, QStringLiteral(R"(MP_calcGeometryMethodOpacity\([^;]*,\s*(\d+)\s*,\s*params\))"))};
        // Kernels that end in the shared finish name their layer row there, their
        // geometry row in the shared opacity.
        const QRegularExpressionMatch finish =
            QRegularExpression(
                QStringLiteral(R"(MP_finishPixel\([^;]*,\s*(-?\d+)\s*,\s*[\w.]+\s*,\s*params\))"))
                .match(body);
        if (r.layer < 0 && finish.hasMatch())
        {
            r.layer = finish.captured(1).toInt();
            r.noLayer = r.layer < 0;
        }
        if (r.geometry < 0)
            r.geometry = firstInt(body, QStringLiteral(R"(MP_nlmOpacity\([^;]*,\s*(\d+)\s*,\s*params\))"));
    }
    // The non-local-means kernels: rows 3 and 4 of the filter, moved down by the
    // instance's row shift (its fourth argument).
    const QString filter = bodyAfter(source, source.indexOf(QStringLiteral("void MP_nlmFilter(")));
    const int nlmLayer = firstInt(filter, QStringLiteral(R"(MP_nlmFinish\([^;]*,\s*(\d+)\s*\+\s*rowShift)"));
    const int nlmGeometry =
        firstInt(filter, QStringLiteral(R"(MP_nlmOpacity\([^;]*,\s*(\d+)\s*\+\s*rowShift)"));
    const QRegularExpression nlm(QStringLiteral(R"(^MP_NLM_KERNEL\((\w+),\s*[^,]+,\s*[^,]+,\s*(\d+)\s*,)"),
                                 QRegularExpression::MultilineOption);
    for (auto it = nlm.globalMatch(source); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        const int shift = m.captured(2).toInt();
        rows[m.captured(1).toStdString()] = {nlmLayer + shift, nlmGeometry + shift};
    }
    // The edge-aware kernels share one function and its rows.
    const QString edge = bodyAfter(source, source.indexOf(QStringLiteral("void MP_edgeAwareColour(")));
    const int edgeLayer = firstInt(edge, QStringLiteral(R"(MP_nlmFinish\([^;]*,\s*(\d+)\s*,\s*opacity)"));
    const int edgeGeometry =
        firstInt(edge, QStringLiteral(R"(MP_nlmOpacity\([^;]*,\s*(\d+)\s*,\s*params\))"));
    EXPECT_EQ(firstInt(edge, QStringLiteral(R"(MP_finishPixel\([^;]*,\s*(\d+)\s*,\s*opacity)")), edgeLayer);
    const QRegularExpression edgeKernel(QStringLiteral(R"(^MP_EDGE_KERNEL\((\w+),)"),
                                        QRegularExpression::MultilineOption);
    for (auto it = edgeKernel.globalMatch(source); it.hasNext();)
        rows[it.next().captured(1).toStdString()] = {edgeLayer, edgeGeometry};
    return rows;
}
} // namespace

TEST(OpenCLRows, EveryDeviceKernelReadsTheRowsOfItsDescriptor)
{
    const QString source = kernelSource();
    ASSERT_FALSE(source.isEmpty());
    const std::map<std::string, SClRows> rows = deviceRows(source);
    ASSERT_FALSE(rows.empty());
    for (const auto& [word, device] : rows)
    {
        SCOPED_TRACE(word);
        const std::string name = std::string(MP_KERNEL_PREFIX) + word;
        const SKernelDescriptor* d = MP_findKernel(name.c_str());
        ASSERT_NE(d, nullptr);
        // A kernel with a device twin: one that may run there or is switched off.
        EXPECT_NE(d->device.kind, EKernelDevice::CPUOnly);
        EXPECT_TRUE(device.layer >= 0 || device.noLayer);
        EXPECT_EQ(device.layer, d->rows.layer);
        EXPECT_EQ(device.geometry, d->rows.geometry);
        // Each twin sits inside the switch that can leave it out of the program.
        EXPECT_TRUE(source.contains(QString::fromStdString("#ifndef CL_DISABLE_Pixel" + word)));
    }
}
