#pragma once
// The printing services of the sale as the terminal has them: the items' order-printing status,
// the kitchen's item summary with the order number, the PDF of the DANFE just issued and the cash
// drawer's sensor, from the printing and NFC-e areas of the data module.

#include "printing/TServicosImpressao.h"

class TServicosImpressaoLoja : public TServicosImpressao {
public:
    bool Ativo() const override { return true; }

    void GravaStatusImpressao(int cupom, const QString& status) override;
    void ImprimeResumoItensSenha(int cupom) override;
    bool GeraDanfeNfcPdf() override;
    bool StatusGaveta() override;
};
