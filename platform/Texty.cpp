#include "platform/Texty.h"

#include <QLocale>

namespace platform {

QString CeskeCislo(qsizetype cislo)
{
    static const QLocale cestina(QLocale::Czech, QLocale::Czechia);
    QString text = cestina.toString(qlonglong(cislo));
    // The no-break space whatever the system's locale data holds: a number never breaks.
    return text.replace(cestina.groupSeparator(), QString(QChar(0xA0)));
}

QString TvarPoctu(qsizetype pocet, const QString &jeden, const QString &dva, const QString &pet)
{
    const qsizetype kolik = qAbs(pocet);
    if (kolik == 1)
        return jeden;
    if (kolik >= 2 && kolik <= 4)
        return dva;
    return pet;
}

QString Citace(const QString &text, int radkuOkna)
{
    int radku = 1;
    int vRadku = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone CR or LF is one break each.
        const QChar znak = text.at(i);
        if (znak == QLatin1Char('\r') || znak == QLatin1Char('\n')) {
            ++radku;
            vRadku = 0;
        } else if (++vRadku > ZnakuNaRadekCitace) {
            ++radku;
            vRadku = 1;
        }
        if (radku > radkuOkna) {
            // Never cut between the halves of a character outside the basic plane.
            const qsizetype konec = i > 0 && text.at(i - 1).isHighSurrogate() ? i - 1 : i;
            return text.left(konec) + QChar(0x2026);
        }
    }
    return text;
}

} // namespace platform
