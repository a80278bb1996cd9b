#pragma once
// Reading and writing small INI settings files safely. The readers accept a value only when
// it is present and has the expected form, so a damaged or hand-edited file cannot put
// nonsense into a widget; the caller then treats the key as missing. The writer never
// leaves a half-written file behind.

#include <QSettings>
#include <QString>

#include <functional>

namespace OptionsIni
{
// A text value (a bare list, such as an unquoted a,b, is not one).
bool readString(const QSettings& settings, const QString& key, QString& value);
// true/false in any letter case, or a whole number (non-zero is true).
bool readBool(const QSettings& settings, const QString& key, bool& value);
bool readInt(const QSettings& settings, const QString& key, int& value);
// Finite numbers only.
bool readFloat(const QSettings& settings, const QString& key, float& value);
bool readDouble(const QSettings& settings, const QString& key, double& value);

// Writes the INI file at path with exactly the keys that fill sets: into a new file beside
// it first, which then replaces the old one in one rename. fill always runs. False (and the
// old file untouched) when the new file cannot be written or renamed.
bool writeAtomically(const QString& path, const std::function<void(QSettings&)>& fill);
} // namespace OptionsIni
