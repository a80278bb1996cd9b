#pragma once
// A rectangle in relative or fractional coordinates (x, y, width, height).

#include <QMetaType>
#include <QRectF>

namespace Helper
{
using CRectF = QRectF;
} // namespace Helper
