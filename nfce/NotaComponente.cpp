/*
 * Passes the request for the first document to a reader set at run time, and answers nullptr
 * before that.
 */
#include "nfce/NotaComponente.h"

namespace {

std::function<const TNFe*(TVEZuNFe*)>& Leitor()
{
    static std::function<const TNFe*(TVEZuNFe*)> leitor;
    return leitor;
}

} // namespace

const TNFe* PrimeiraNota(TVEZuNFe* NF)
{
    return Leitor() ? Leitor()(NF) : nullptr;
}

void DefineLeitorPrimeiraNota(std::function<const TNFe*(TVEZuNFe*)> leitor)
{
    Leitor() = std::move(leitor);
}
