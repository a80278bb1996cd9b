// The generated inputs of a harness that makes none.
#include "FuzzSupport.h"

std::vector<QByteArray> FuzzGeneratedInputs()
{
    return {};
}
