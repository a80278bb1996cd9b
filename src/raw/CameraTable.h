#pragma once
// The fixed list of camera models named as supported for RAW import: each entry is the
// maker word, one blank and the model text.

#include <QStringList>

// The 1,097 entries in their fixed order.
QStringList RawCameraTable();
// The maker words in the order of their first appearance, each once (case ignored).
QStringList RawCameraMakers(const QStringList& cameras);
