#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The game's text files are single-byte Windows-1250 (Central European) text.
namespace Windows1250 {

QString Dekoduj(const QByteArray &bajty);

// Encodes the text, or nothing when a character has no Windows-1250 code: such a character
// is never written silently as a substitute.
std::optional<QByteArray> Zakoduj(const QString &text);

bool LzeZakodovat(QChar znak);

} // namespace Windows1250
