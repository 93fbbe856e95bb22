#pragma once
// The card services of the program for the Pix and prepaid windows: the sale's card rows, the TEF
// window's payment outside a sale and the receipt data of a stand-alone terminal (TfmDadosPos).

#include "payments/TServicosCartao.h"

class TServicosCartaoTef : public TServicosCartao {
public:
    bool Ativo() const override { return true; }

    bool GravaTEF(int Cupom, int TipoCartao, double Valor, const QString& Rede, const QString& CodRede,
        const QString& DebCre, const QString& Nsu, const QString& Aut, const QString& Adquirente, const QString& status,
        const QString& cnpj, int Parcelas) override;
    bool TefConfigurado() override;
    bool GeraTEF(int documento, const QString& operacao, double valor, QString& dc, QString& nsu) override;
    void MostraDadosPos() override;
};
