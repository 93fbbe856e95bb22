#pragma once
// The operator of a test: every message window, question and dialog that the program opens is
// recorded here instead of shown, and answered from a script. While it lives it is the operator.

#include "platform/ui/InterfaceOperador.h"

#include <QList>

#include <functional>

class TOperadorRoteirizado final : public TInterfaceOperador {
public:
    TOperadorRoteirizado();
    ~TOperadorRoteirizado() override;

    TRespostaOperador Atende(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal) override;

    // Answers given in order, one per request; when they run out, the default answer is given.
    void Responde(int resultado, const QString& valor = QString()) { respostas_.append({ resultado, valor }); }
    void DefineRespostaPadrao(int resultado) { padrao_ = resultado; }
    // Decides the answer from the request (takes precedence over the queued answers).
    void DefineRegra(std::function<TRespostaOperador(const TPedidoOperador&)> regra) { regra_ = std::move(regra); }

    const QList<TPedidoOperador>& Pedidos() const { return pedidos_; }
    QStringList Textos() const;
    void Limpa() { pedidos_.clear(); }

private:
    QList<TPedidoOperador> pedidos_;
    QList<TRespostaOperador> respostas_;
    std::function<TRespostaOperador(const TPedidoOperador&)> regra_;
    int padrao_ = mrOk;
};
