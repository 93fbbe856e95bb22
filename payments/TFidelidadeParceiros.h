#pragma once
// The loyalty partners of the program: the discount partner (Cresce Vendas) and the loyalty partner
// (Fidelimax) through their clients, each used when the store switches it on.

#include "payments/TServicosFidelidade.h"

class TFidelidadeParceiros final : public TServicosFidelidade {
public:
    bool Ativo() const override { return true; }
    bool ConsultaDescontoCresce(int cupom, const QString& documento) override;
    double SubtotalDescontoCresce() override;
    int RegistraCompraCresce(int venda, const QString& documento) override;
    int CancelaCompraCresce(int venda) override;
    bool Max_PontuaConsumidor(
        const QString& documento, int venda, double valor, int& codigo, QString& mensagem, double& saldo) override;
};
