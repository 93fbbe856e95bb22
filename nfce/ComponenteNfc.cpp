/*
 * Creates the fiscal component when the caller's pointer is null and reaches its first document.
 */
#include "nfce/ComponenteNfc.h"

#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"

#include <QObject>

#include <memory>

namespace {

// Owns the component for the module it is a child of.
class TPosseComponenteNfc : public QObject {
public:
    explicit TPosseComponenteNfc(QObject* dono)
        : QObject(dono)
        , Componente(std::make_unique<TVEZuNFe>())
    {
    }
    std::unique_ptr<TVEZuNFe> Componente;
};

} // namespace

TVEZuNFe& GaranteComponenteNfc(QObject& dono, TVEZuNFe*& AcNFC)
{
    // Only this pointer is checked, not the children: clearing it makes the next call create a
    // second component.
    if (AcNFC)
        return *AcNFC;
    auto* posse = new TPosseComponenteNfc(&dono);
    // A borrowed pointer; it is valid only while `dono` keeps the holder.
    AcNFC = posse->Componente.get();
    return *AcNFC;
}

TNFe* PrimeiraNotaNfc(TVEZuNFe* componente)
{
    if (!componente || componente->NotasFiscais().Count() == 0)
        return nullptr;
    return &componente->NotasFiscais().Items(0).NFe();
}
