/*
 * Answers with the reprint service last put in use, or with the built-in one while the pointer is
 * null; the built-in one only logs the sale number it was asked for.
 */
#include "restaurant/TServicosReimpressao.h"

#include "platform/maker/NorvaFls.h"

#include <QString>

namespace {

TServicosReimpressao padrao;
TServicosReimpressao* emUso = nullptr;

} // namespace

bool TServicosReimpressao::Ativo() const
{
    return false;
}

void TServicosReimpressao::MostraImprimirDanfe(int venda)
{
    GravaLog(QString::fromUtf8("Pedido delivery: impressão do documento %1 não disponível").arg(venda));
}

TServicosReimpressao& ServicosReimpressao()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosReimpressao(TServicosReimpressao* servicos)
{
    emUso = servicos;
}
