#pragma once
// The answer of an interface of the TEF component: the common answer with the interface that made
// it and its payment on the fiscal printer (payment-method index, 899-002, and payment order,
// 899-003); the answers still to be paid, printed and confirmed; and the group of answers that one
// payment registers.

#include "payments/tef/TVEZuTEFDTipos.h"
#include "payments/tef/TVEZuTEFResp.h"

#include <QString>

#include <vector>

class TVEZuTEFDResp : public TVEZuTEFResp {
public:
    TVEZuTEFDTipo TipoGP = gpNenhum;

    const QString& IndiceFPG_ECF() const { return indiceFPG_ECF_; }
    void SetIndiceFPG_ECF(const QString& indice);
    int OrdemPagamento() const { return ordemPagamento_; }
    void SetOrdemPagamento(int ordem);

    void Assign(const TVEZuTEFResp& origem) override;
    void ProcessarTipoInterno(const TVEZuTEFLinha& linha) override;
    void Clear() override;

private:
    QString indiceFPG_ECF_;
    int ordemPagamento_ = 0;
};

class TVEZuTEFDRespostasPendentes : public TVEZuTEFRespostasPendentes {
public:
    // The amount still to pay on the receipt, set by the component.
    double SaldoAPagar = 0.0;
    // SaldoAPagar less what the answers not yet confirmed pay (ValorTotal - Desconto + Saque).
    double SaldoRestante() const;
    TVEZuTEFDResp* Item(int indice) const { return static_cast<TVEZuTEFDResp*>(TVEZuTEFRespostas::Item(indice)); }
};

struct TVEZuTEFDGrupoRespostasPendentes {
    QString IndiceFPG_ECF;
    int OrdemPagamento = 0;
    double Total = 0.0;
};
using TVEZuTEFDArrayGrupoRespostasPendentes = std::vector<TVEZuTEFDGrupoRespostasPendentes>;
