#include "words/Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace words {

QString TextZWindows1250(const QByteArray &bajty)
{
    QStringDecoder dekoder("windows-1250");
    return dekoder.decode(bajty);
}

std::optional<QByteArray> TextDoWindows1250(const QString &text)
{
    QStringEncoder koder("windows-1250");
    QByteArray bajty = koder.encode(text);
    if (koder.hasError())
        return std::nullopt;
    return bajty;
}

bool LzeZapsatVeWindows1250(QChar znak)
{
    // Half of a pair of surrogates is no character at all.
    return !znak.isSurrogate() && TextDoWindows1250(QString(znak)).has_value();
}

} // namespace words
