#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The game's text files are single-byte Windows-1250 (Central European) text.
namespace words {

QString TextZWindows1250(const QByteArray &bajty);

// Encodes the text, or nothing when a character has no Windows-1250 code: such a character
// is never written silently as a substitute.
std::optional<QByteArray> TextDoWindows1250(const QString &text);

bool LzeZapsatVeWindows1250(QChar znak);

} // namespace words
