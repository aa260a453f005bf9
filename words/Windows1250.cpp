#include "Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Windows1250 {

QString Dekoduj(const QByteArray &bajty)
{
    QStringDecoder dekoder("windows-1250");
    return dekoder.decode(bajty);
}

std::optional<QByteArray> Zakoduj(const QString &text)
{
    QStringEncoder koder("windows-1250");
    QByteArray bajty = koder.encode(text);
    if (koder.hasError())
        return std::nullopt;
    return bajty;
}

bool LzeZakodovat(QChar znak)
{
    return Zakoduj(QString(znak)).has_value();
}

} // namespace Windows1250
