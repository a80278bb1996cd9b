/*
 * Routes kernel runs and mask blending through replaceable function pointers, turns result codes
 * into texts for the user, and answers questions about one preset's names and operator stack. The
 * host, the executor and the blend are held in file-wide pointers that start at a built-in
 * default. Passing null to a setter restores that default, so callers use the pointers without a
 * null test. Failures travel as MP_ codes and become words only in PPFailureReason.
 */
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "engine/OpenCLManager.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
IPostProcessingHost g_windowlessHost;
IPostProcessingHost* g_host = &g_windowlessHost;

// The default executor. Without a manager it returns MP_NOTAVAILABLE, an ordinary result code. The
// two 6 arguments are fixed here, so a replacement executor never receives them.
int executeThroughManager(const char* name, int width, int height, std::uint16_t* source,
                          std::uint16_t* destination, MP_Params* params, int progressStage,
                          float progressStart, float progressSpan, bool upload, bool readBack,
                          const SKernelRunOptions& run)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (manager == nullptr) return MP_NOTAVAILABLE;
    return manager->executeKernel(name, width, height, source, destination, 6, 6, params, progressStage,
                                  progressStart, progressSpan, upload, readBack, run);
}
PPKernelExecutor g_executor = &executeThroughManager;
PPMaskBlend g_maskBlend = &MP_MT_BlendRGB16ByGrey16Mask;
} // namespace

// Success gives an empty string. Codes without a wording of their own show their MP_ErrorName, so
// an unusual failure can still be told apart.
QString PPFailureReason(int code)
{
    switch (code)
    {
    case MP_SUCCESS:
        return QString();
    case MP_NOTAVAILABLE:
        return QCoreApplication::translate("CPostProcessing", "nicht verfügbar");
    case MP_OUTOFMEMORY:
        return QCoreApplication::translate("CPostProcessing", "zu wenig Arbeitsspeicher");
    case MP_ZEROPOINTER:
        return QCoreApplication::translate("CPostProcessing", "Bilddaten fehlen");
    case MP_UNKNOWNKERNEL:
        return QCoreApplication::translate("CPostProcessing", "in dieser Version unbekannt");
    default:
        return QCoreApplication::translate("CPostProcessing", "Berechnungsfehler (%1)")
            .arg(QString::fromLatin1(MP_ErrorName(code)));
    }
}

QString SPPKernelFailure::text() const
{
    return failed() ? title + QStringLiteral(": ") + PPFailureReason(code) : QString();
}

// The default report for running without a window: one line on standard output, nothing on
// success. The flush brings it out at once even when the output is buffered.
void IPostProcessingHost::reportRunResult(const SPPKernelFailure& failure)
{
    if (!failure.failed()) return;
    std::printf("Post-processing: %s (%s, %s)\n", failure.text().toLocal8Bit().constData(),
                MP_ErrorName(failure.code), failure.kernel.toLocal8Bit().constData());
    std::fflush(stdout);
}

IPostProcessingHost& PostProcessingHost()
{
    return *g_host;
}

// Stores the pointer without taking ownership; the host must live until another one, or null, is
// set.
void SetPostProcessingHost(IPostProcessingHost* host)
{
    g_host = host != nullptr ? host : &g_windowlessHost;
}

void SetPPKernelExecutor(PPKernelExecutor executor)
{
    g_executor = executor != nullptr ? executor : &executeThroughManager;
}

int PPExecuteKernel(const char* name, int width, int height, std::uint16_t* source,
                    std::uint16_t* destination, MP_Params* params, int progressStage, float progressStart,
                    float progressSpan, bool upload, bool readBack, const SKernelRunOptions& run)
{
    return g_executor(name, width, height, source, destination, params, progressStage, progressStart,
                      progressSpan, upload, readBack, run);
}

void SetPPMaskBlend(PPMaskBlend blend)
{
    g_maskBlend = blend != nullptr ? blend : &MP_MT_BlendRGB16ByGrey16Mask;
}

PPMaskBlend PPCurrentMaskBlend()
{
    return g_maskBlend;
}

CPostProcessing::CPostProcessing() : m_strSearchTagText(QLatin1String("")) {}

CPostProcessing::~CPostProcessing() = default;

// Names in the category "user" are shown as stored. Others serve as translation keys, and a key
// without a translation comes back unchanged.
QString CPostProcessing::displayName() const
{
    if (m_strCategory == QLatin1String("user")) return m_strDisplayName;
    const QByteArray name = m_strDisplayName.toUtf8();
    return QCoreApplication::translate("PPPreset", name.constData());
}

QString CPostProcessing::fullDisplayName() const
{
    if (m_strCategory.isEmpty()) return displayName();
    const QByteArray category = m_strCategory.toUtf8();
    return QCoreApplication::translate("PPPresetCategory", category.constData()) + " " + displayName();
}

void CPostProcessing::setStructureParams(int type, float v0, float v1, float v2, float v3, float v4,
                                         bool flag, unsigned c0, unsigned c1, unsigned c2, unsigned c3)
{
    m_iStructureType = type;
    const float values[5] = {v0, v1, v2, v3, v4};
    std::copy(values, values + 5, m_afStructureValues);
    m_bStructureFlag = flag;
    const unsigned colors[4] = {c0, c1, c2, c3};
    std::copy(colors, colors + 4, m_auiStructureColors);
}

// Gives 0xFFFF for a bad index or an operator without parameters. Otherwise a combo sets the low
// value and a used geometry adds bit 0x80: mode 37 followed by a used geometry gives 2 | 0x80 =
// 0x82.
int CPostProcessing::operatorModeFlags(int index)
{
    if (index < 0 || index >= m_vecOperators.size()) return 0xFFFF;
    const SOperator& op = m_vecOperators[index]; // non-const access: detaches like every stack edit
    if (op.parameters.isEmpty()) return 0xFFFF;
    int result = 0xFFFF;
    for (const SParameter& p : op.parameters)
    {
        if (p.eType == eCOMBO)
        {
            const int c = int(p.pfValues[0]);
            // Assigns rather than adds, so the combo has to come before the geometry, as in
            // newOperatorRecord. Modes other than 0, 37, 38 and 39 all give 1.
            result = c == 0 ? 0 : c == 37 ? 2 : c == 38 ? 3 : c == 39 ? 4 : 1;
        }
        else if (p.eType == eGEO)
        {
            // Each set takes eight values, and a first value other than zero marks it as used. One
            // used set is enough.
            for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
                if (p.pfValues[set * 8] != 0.0f)
                {
                    result |= 0x80;
                    break;
                }
        }
    }
    return result;
}
