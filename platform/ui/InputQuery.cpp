/*
 * Packs caption, prompt and proposed value into an operator request and reports whether it was
 * confirmed.
 */
#include "platform/ui/InputQuery.h"

#include "platform/ui/InterfaceOperador.h"

#include <QInputDialog>

bool InputQuery(const QString& Titulo, const QString& Rotulo, QString& Valor)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("InputQuery");
    pedido.Titulo = Titulo;
    pedido.Texto = Rotulo;
    pedido.Valor = Valor;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [](const TPedidoOperador& p) {
        bool confirmou = false;
        const QString texto = QInputDialog::getText(nullptr, p.Titulo, p.Texto, QLineEdit::Normal, p.Valor, &confirmou);
        return TRespostaOperador { confirmou ? mrOk : mrCancel, texto };
    });
    // `Valor` is written only after mrOk; a confirmed empty text therefore replaces the old value,
    // while a cancel does not.
    if (resposta.Resultado != mrOk)
        return false;
    Valor = resposta.Valor;
    return true;
}
