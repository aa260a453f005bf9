#include "platform/HlasitaPlocha.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

// A text of the panel that exists only in the accessibility tree. A new one for each text,
// so that the focus always moves to an object the screen reader has not presented yet.
class OhlasRozhrani : public QAccessibleInterface
{
public:
    OhlasRozhrani(HlasitaPlocha *plocha, const QString &text)
        : m_plocha(plocha)
        , m_text(text)
    {
    }

    bool isValid() const override { return m_plocha; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_plocha ? m_plocha->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_plocha); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text druh) const override { return druh == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return m_plocha ? QRect(m_plocha->mapToGlobal(QPoint(0, 0)), m_plocha->size()) : QRect();
    }
    // A plain area: Orca then says the text alone, without a word for the role.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override
    {
        QAccessible::State stav;
        stav.focusable = true;
        stav.focused = m_plocha && m_plocha->hasFocus() && parent() && parent()->child(0) == this;
        stav.invisible = !m_plocha || !m_plocha->isVisible();
        return stav;
    }

private:
    QPointer<HlasitaPlocha> m_plocha;
    QString m_text;
};

// The panel in the accessibility tree: its one child is the newest text.
class PlochaRozhrani : public QAccessibleWidget
{
public:
    explicit PlochaRozhrani(HlasitaPlocha *plocha)
        : QAccessibleWidget(plocha, QAccessible::Client)
    {
    }
    ~PlochaRozhrani() override
    {
        for (QAccessible::Id id : std::as_const(m_texty))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return m_texty.isEmpty() ? 0 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && !m_texty.isEmpty() ? QAccessible::accessibleInterface(m_texty.last()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *dite) const override
    {
        return dite && dite == PlochaRozhrani::child(0) ? 0 : -1;
    }
    QAccessibleInterface *focusChild() const override { return child(0); }

    void NovyText(HlasitaPlocha *plocha, const QString &text)
    {
        // The one before stays a while: the screen reader may still ask about it.
        if (m_texty.size() == 2)
            QAccessible::deleteAccessibleInterface(m_texty.takeFirst());
        m_texty.append(QAccessible::registerAccessibleInterface(new OhlasRozhrani(plocha, text)));
    }

private:
    QList<QAccessible::Id> m_texty;
};

QAccessibleInterface *Rozhrani(const QString &, QObject *objekt)
{
    if (auto *plocha = qobject_cast<HlasitaPlocha *>(objekt))
        return new PlochaRozhrani(plocha);
    return nullptr;
}

} // namespace

HlasitaPlocha *HlasitaPlocha::Vytvor(QWidget *rodic)
{
    static const bool pripraveno = [] {
        QAccessible::installFactory(Rozhrani);
        return true;
    }();
    Q_UNUSED(pripraveno);
    auto *plocha = new HlasitaPlocha;
    plocha->setFocusPolicy(Qt::StrongFocus);
    plocha->setParent(rodic);
    return plocha;
}

void HlasitaPlocha::Ohlas(const QString &text)
{
    m_posledni = text;
    auto *rozhrani = dynamic_cast<PlochaRozhrani *>(QAccessible::queryAccessibleInterface(this));
    if (!rozhrani)
        return;
    rozhrani->NovyText(this, text);
    if (const std::unique_ptr<QAccessibleEvent> udalost = UdalostOhlasu())
        QAccessible::updateAccessibility(udalost.get());
}

std::unique_ptr<QAccessibleEvent> HlasitaPlocha::UdalostOhlasu()
{
    QAccessibleInterface *rozhrani = QAccessible::queryAccessibleInterface(this);
    if (!rozhrani || !rozhrani->child(0))
        return nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader that knows announcements speaks one whatever the focus does meanwhile;
    // a focus claim just after a closed message box's own focus change can be dropped as a
    // flood of focus events (Orca 48 does).
    auto ohlas = std::make_unique<QAccessibleAnnouncementEvent>(this, m_posledni);
    ohlas->setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    return ohlas;
#else
    return std::make_unique<QAccessibleEvent>(rozhrani->child(0), QAccessible::Focus);
#endif
}

} // namespace platform
