/*
 * Derives the table's read and write paths from one relative name and passes the atomic write to
 * words::ZapisAtomicky, returning its answer as it stands.
 */
#include "scores/UlozeniTabulky.h"

#include "platform/DataPaths.h"
#include "words/ZapisSouboru.h"

namespace scores {

namespace {
const QString Soubor = QStringLiteral("Main/HighScore.dat");
} // namespace

QString CestaCteniTabulky()
{
    return platform::NajdiSoubor(Soubor);
}

QString CestaZapisuTabulky()
{
    return platform::HracuvSoubor(Soubor);
}

std::optional<QString> ZapisTabulku(const QString &cesta, const QByteArray &obsah)
{
    return words::ZapisAtomicky(cesta, obsah);
}

} // namespace scores
