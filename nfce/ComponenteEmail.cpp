/*
 * Finds or creates a holder object among the module's children and shares its mail component; a
 * caller that keeps the pointer keeps the component alive after the module.
 */
#include "nfce/ComponenteEmail.h"

#include "fiscal/services/TVEZuMailSmtp.h"

#include <QObject>

namespace {

// Owns the mail component for the module it is a child of.
class TPosseComponenteEmail : public QObject {
public:
    explicit TPosseComponenteEmail(QObject* dono)
        : QObject(dono)
        , Componente(std::make_shared<TVEZuMailSmtp>())
    {
        setObjectName(QStringLiteral("VEZuMail1"));
    }
    std::shared_ptr<TVEZuMailSmtp> Componente;
};

} // namespace

std::shared_ptr<TVEZuMailSmtp> GaranteComponenteEmail(QObject& dono)
{
    for (QObject* filho : dono.children()) {
        // The holder has no Q_OBJECT, so qobject_cast cannot identify it.
        if (auto* posse = dynamic_cast<TPosseComponenteEmail*>(filho))
            return posse->Componente;
    }
    return (new TPosseComponenteEmail(&dono))->Componente;
}
