/*
 * Installs itself as the operator interface, records each request and answers by the rule, else
 * the queue, else the default.
 */
#include "tests/support/TOperadorRoteirizado.h"

TOperadorRoteirizado::TOperadorRoteirizado()
{
    DefineInterfaceOperador(this);
}

TOperadorRoteirizado::~TOperadorRoteirizado()
{
    DefineInterfaceOperador(nullptr);
}

TRespostaOperador TOperadorRoteirizado::Atende(const TPedidoOperador& pedido, const TJanelaOperador&)
{
    pedidos_.append(pedido);
    if (regra_)
        return regra_(pedido);
    if (!respostas_.isEmpty())
        return respostas_.takeFirst();
    // The request's own value goes back, so the default decides only the result.
    return { padrao_, pedido.Valor };
}

QStringList TOperadorRoteirizado::Textos() const
{
    QStringList textos;
    for (const TPedidoOperador& p : pedidos_)
        textos << p.Texto;
    return textos;
}
