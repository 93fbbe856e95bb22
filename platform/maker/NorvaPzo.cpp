#include "platform/maker/NorvaPzo.h"

#include "platform/maker/NorvaFls.h"

namespace {

TBibliotecaPrazo* emUso = nullptr;

} // namespace

bool SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
{
    if (!emUso) {
        GravaLog(QStringLiteral("Biblioteca de venda a prazo ausente: crédito não concedido"));
        return false;
    }
    return emUso->SaldoPrazo(Cliente, ValorCompra, Data, Debito, DataPrimeiroCupom, Status);
}

void DefineBibliotecaPrazo(TBibliotecaPrazo* biblioteca)
{
    emUso = biblioteca;
}
