#include "sales/TDescontosVenda.h"

namespace {

TDescontosVenda padrao;
TDescontosVenda* emUso = nullptr;

} // namespace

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

TDescontosVenda& DescontosVenda()
{
    return emUso ? *emUso : padrao;
}

void DefineDescontosVenda(TDescontosVenda* descontos)
{
    emUso = descontos;
}
