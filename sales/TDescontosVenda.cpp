/*
 * Supplies the discounts of a store that has none and picks the set in use. DescontosVenda answers
 * the set given to DefineDescontosVenda, or the default one while none is given.
 */
#include "sales/TDescontosVenda.h"

#include "platform/maker/NorvaFls.h"

namespace {

TDescontosVenda padrao;
// Not owned: it must outlive its use, and nullptr has to be set before it is destroyed, or
// DescontosVenda would return a dangling reference.
TDescontosVenda* emUso = nullptr;

} // namespace

bool TDescontosVenda::Ativo() const
{
    return false;
}

bool TDescontosVenda::DescontoPromocao(const QString&)
{
    return false;
}

double TDescontosVenda::CalculaDescontoPromocao(int)
{
    return 0.0;
}

bool TDescontosVenda::ConsultaDescontoFidelidade(QChar)
{
    return false;
}

bool TDescontosVenda::AplicaDescontoFidelidade(const QString&)
{
    return false;
}

void TDescontosVenda::ExecutaDescontoPromocao()
{
    GravaLog(QStringLiteral("Fechamento: ExecutaDescontoPromocao não disponível"));
}

void TDescontosVenda::ExecutaDescontoPrepago()
{
    GravaLog(QStringLiteral("Fechamento: ExecutaDescontoPrepago não disponível"));
}

void TDescontosVenda::CarregaScanntech() { }

TDescontosVenda& DescontosVenda()
{
    return emUso ? *emUso : padrao;
}

void DefineDescontosVenda(TDescontosVenda* descontos)
{
    emUso = descontos;
}
