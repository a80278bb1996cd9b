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
    SPublishedFusionOperator op;
};

SPublished& published()
{
    // The function-local static is built on first use, so the mutex exists before any thread locks
    // it, whatever the order in which statics start.
    static SPublished p;
    return p;
}

std::atomic<float> s_publishedCompression{0.5f};
} // namespace

void PublishFusionCompression(float value)
{
    // NaN or an infinity falls back to 0.5, the neutral middle; finite values outside 0..1 are
    // stored unchanged.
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
    p.op.kernel = kernel;
    // With no kernel the caller's array is ignored, so readers always see zeros for "none".
    if (kernel.isEmpty())
        std::memset(p.op.parameters, 0, sizeof(p.op.parameters));
    else
        std::memcpy(p.op.parameters, parameters, sizeof(p.op.parameters));
}

SPublishedFusionOperator PublishedFusionOperator()
{
    SPublished& p = published();
    QMutexLocker lock(&p.mutex);
    // The copy is taken while the lock is held, so kernel and parameters come from the same
    // publish.
    return p.op;
}

QString PublishedFusionKernel()
{
    return PublishedFusionOperator().kernel;
}

void PublishedFusionParameters(FusionParameterArray& parameters)
{
    // The whole record is copied first, so the array comes from one publish even if another
    // happens during the call.
    const SPublishedFusionOperator op = PublishedFusionOperator();
    std::memcpy(parameters, op.parameters, sizeof(op.parameters));
}

bool IsFusionWeightKernel(const QString& kernel)
{
    const QByteArray name = kernel.toLatin1();
    // A linear scan compares Latin-1 bytes with each table entry; the entry named
    // MP_Kernel::HDRlinBlurHorVer is in the table but never counts as a weight kernel.
    for (const SKernelDescriptor& d : MP_fusionKernels)
        if (std::string_view(d.name) == std::string_view(name.constData(), std::size_t(name.size())) &&
            std::string_view(d.name) != MP_Kernel::HDRlinBlurHorVer)
            return true;
    return false;
}
