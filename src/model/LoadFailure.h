#pragma once
// Why an image file could not be loaded, for the messages that name the file. The code
// that reads a file may note its own finding (a header that claims too large a picture,
// a format that is not allowed, the decoder's message); otherwise the reason is worked
// out from the file itself.

#include <QString>

#include <cstdint>

// Notes the reason for path; it is handed out once by LoadFailureReason.
void NoteLoadFailure(const QString& path, const QString& reason);

// The noted reason, else: the system's message when the file cannot be read (missing,
// a folder, no permission), "leere Datei", "keine Bilddatei" when the library does not
// know its content, "Dateiformat wird nicht unterstützt" when it cannot read that
// format, else "Bilddaten nicht lesbar".
QString LoadFailureReason(const QString& path);

// Why a file cannot hold a picture at all, judged by the file alone: the system's message
// when it cannot be read, "leere Datei", or "keine Bilddatei" when its content is of no
// known type. Empty when its content is a known image type.
QString ContentFailureReason(const QString& path);

// "Dateiformat wird nicht unterstützt": a format the program does not open.
QString UnsupportedFormatReason();

// Why a path named to be opened (on the command line, in a drop, in a batch's folder) is
// not taken: "ein Ordner, keine Bilddatei" for a folder, the system's message when nothing
// is there, else "Dateiformat wird nicht unterstützt".
QString RefusalReason(const QString& path);

// "Bild zu groß: W×H".
QString ImageTooLargeReason(long long width, long long height);
// "Bild zu groß für den verfügbaren Arbeitsspeicher: W×H Pixel brauchen <needed>,
// verfügbar sind <available>", the byte counts in the locale's units.
QString ImageTooLargeForMemoryReason(long long width, long long height, std::uint64_t neededBytes,
                                     std::uint64_t availableBytes);
// "Bild zu groß: W×H Pixel, höchstens <most> Megapixel".
QString ImageTooManyPixelsReason(long long width, long long height, double mostMegapixels);
// "Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als
// <available>": a decoder that ran out of memory within its limit.
QString DecoderOutOfMemoryReason(std::uint64_t availableBytes);
