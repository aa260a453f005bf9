#include "platform/Oznameni.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface *Rozhrani(const QString &, QObject *objekt)
{
    if (auto *oznameni = qobject_cast<Oznameni *>(objekt))
        return new QAccessibleWidget(oznameni, QAccessible::Notification);
    return nullptr;
}

} // namespace

Oznameni *Oznameni::Vytvor(QWidget *rodic)
{
    static const bool pripraveno = [] {
        QAccessible::installFactory(Rozhrani);
        return true;
    }();
    Q_UNUSED(pripraveno);
    auto *oznameni = new Oznameni;
    oznameni->setTextFormat(Qt::PlainText);
    oznameni->setParent(rodic);
    return oznameni;
}

void Oznameni::Oznam(const QString &text)
{
    if (text == this->text())
        return;
    // The name is what is spoken; showing the object again is what makes it heard.
    const bool viditelne = isVisibleTo(parentWidget());
    setVisible(false);
    setText(text);
    setAccessibleName(text);
    setVisible(viditelne);
}

} // namespace platform
