#include "Klavesnice.h"

#include "Abeceda.h"

#include <Qt>
#include <algorithm>

namespace {
// The Czech letters that a key can type, capitals and small letters; each folds to its button.
const QString PismenaKlavesnice = mdlHlavni::CeskaAbeceda + mdlHlavni::CeskaAbeceda.toLower();

constexpr std::array<int, Klavesnice::PocetKlavesNapovedy> KlavesyNapovedy{Qt::Key_K, Qt::Key_O, Qt::Key_L,
                                                                           Qt::Key_V};
} // namespace

int Klavesnice::IndexTlacitka(QChar znak)
{
    if (!PismenaKlavesnice.contains(znak))
        return -1;
    return mdlHlavni::ZakladniPismeno(znak).unicode() - 'A';
}

int Klavesnice::IndexKlavesyNapovedy(int klavesa)
{
    const auto it = std::find(KlavesyNapovedy.begin(), KlavesyNapovedy.end(), klavesa);
    return it == KlavesyNapovedy.end() ? -1 : int(it - KlavesyNapovedy.begin());
}

QList<int> Klavesnice::PismenaUvnitr(const QString &tajenka)
{
    const QString slozene = mdlHlavni::OdstranDiakritiku(tajenka);
    const QString uvnitr = slozene.mid(1, slozene.size() - 2);
    QList<int> indexy;
    for (int index = 0; index < 26; ++index) {
        if (uvnitr.contains(QChar('A' + index)))
            indexy.append(index);
    }
    return indexy;
}

bool Klavesnice::KlavesaDolu(int klavesa, bool ctrl)
{
    StiskCtrl = ctrl;
    const int index = IndexKlavesyNapovedy(klavesa);
    if (StiskCtrl && index >= 0)
        StiskKlaves[index] = true;
    return std::all_of(StiskKlaves.begin(), StiskKlaves.end(), [](bool stisk) { return stisk; });
}

bool Klavesnice::KlavesaNahoru(int klavesa, bool ctrl)
{
    StiskCtrl = ctrl;
    const int index = IndexKlavesyNapovedy(klavesa);
    const bool pocita = (index == 0 && StiskCtrl) || index > 0;
    if (pocita)
        StiskKlaves[index] = false;
    return pocita;
}
