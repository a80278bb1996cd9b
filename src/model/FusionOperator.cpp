// The published fusion operator, guarded by a mutex: written on the GUI thread, read by the
// series and the batch threads.

#include "model/FusionOperator.h"

#include "engine/operators/fusion/MP_FusionKernels.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>

namespace
{
struct SPublished
{
    QMutex mutex;
    QString kernel;
    FusionParameterArray parameters = {};
};

SPublished& published()
{
    static SPublished p;
    return p;
}

std::atomic<float> s_publishedCompression{0.5f};
} // namespace

void PublishFusionCompression(float value)
{
    s_publishedCompression.store(std::isfinite(value) ? value : 0.5f);
}

float PublishedFusionCompression()
{
    return s_publishedCompression.load();
}

void PublishFusionOperator(const QString& kernel, const FusionParameterArray& parameters)
{
    SPublished& p = published();
    QMutexLocker lock(&p.mutex);
    p.kernel = kernel;
    if (kernel.isEmpty())
        std::memset(p.parameters, 0, sizeof(p.parameters));
    else
        std::memcpy(p.parameters, parameters, sizeof(p.parameters));
}

QString PublishedFusionKernel()
{
    SPublished& p = published();
    QMutexLocker lock(&p.mutex);
    return p.kernel;
}

void PublishedFusionParameters(FusionParameterArray& parameters)
{
    SPublished& p = published();
    QMutexLocker lock(&p.mutex);
    std::memcpy(parameters, p.parameters, sizeof(p.parameters));
}

bool IsFusionWeightKernel(const QString& kernel)
{
    const QByteArray name = kernel.toLatin1();
    for (const SKernelDescriptor& d : MP_fusionKernels)
        if (std::string_view(d.name) == std::string_view(name.constData(), std::size_t(name.size())) &&
            std::string_view(d.name) != MP_Kernel::HDRlinBlurHorVer)
            return true;
    return false;
}
