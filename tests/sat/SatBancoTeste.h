#pragma once
// The SAT hand-off tables of the sales database, the terminal's connections and modules, the fake
// SAT service watching them on the program's clock, and a sale's CF-e of two items in the SAT
// holder, as the issuing window leaves it.

#include "tests/fakes/sat/TServicoSatFalso.h"
#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

#include "core/RegistrosSistema.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

class TBancoSatTeste : public TBancoFiscalTeste {
protected:
    void SetUp() override
    {
        TBancoFiscalTeste::SetUp();
        for (const char* tabela : { "nfe_sat_documento", "nfe_sat_cfg", "nfe_sat_pagamento", "CAD_POS" })
            CriaTabelaCatalogo(banco, tabela);
        config_ = ConfigSat;
        servico = std::make_unique<TServicoSatFalso>(home.Caminho(), ParametrosSistema.StringSatFiscal);
        servico->AcompanhaRelogio();
        PreencheCFe(AcSAT().CFe);
    }
    void TearDown() override
    {
        servico.reset();
        AcSAT().CFe.Clear();
        AcSAT().CFeCanc.Clear();
        ConfigSat = config_;
        TBancoFiscalTeste::TearDown();
    }

    // The application form of a sale: two items, paid in cash.
    static void PreencheCFe(TCFe& cfe)
    {
        cfe.Clear();
        cfe.infCFe.versaoDadosEnt = TCurrency(0.08);
        cfe.ide.CNPJ = QStringLiteral("16716114000172");
        cfe.ide.signAC = QString(344, QLatin1Char('A'));
        cfe.ide.numeroCaixa = 1;
        cfe.Emit.CNPJ = QStringLiteral("14200166000166");
        cfe.Emit.IE = QStringLiteral("111111111111");
        cfe.Emit.cRegTrib = TnfRegTrib::RTRegimeNormal;
        cfe.Emit.indRatISSQN = TnfindRatISSQN::irNao;
        for (int i = 1; i <= 2; ++i) {
            TCFe::TDetCollectionItem& d = cfe.Det.New();
            d.nItem = i;
            d.Prod.cProd = QString::number(i);
            d.Prod.xProd = i == 1 ? QStringLiteral("ARROZ 5KG") : QStringLiteral("FEIJÃO 1KG");
            d.Prod.NCM = QStringLiteral("10063021");
            d.Prod.CFOP = QStringLiteral("5102");
            d.Prod.uCom = QStringLiteral("UN");
            d.Prod.qCom = TCurrency(1);
            d.Prod.vUnCom = 10.0 * i;
            d.Prod.vProd = TCurrency(10.0 * i);
            d.Imposto.ICMS.CST = TnfCSTIcms::cst00;
            d.Imposto.ICMS.pICMS = TCurrency(18);
            d.Imposto.PIS.CST = TnfCstPis::pis49;
            d.Imposto.COFINS.CST = TnfCstCofins::cof49;
        }
        TCFe::TMPCollectionItem& mp = cfe.Pagto.New();
        mp.cMP = TnfCodigoMP::mpDinheiro;
        mp.vMP = TCurrency(50);
    }

    // The sale's row of the hand-off table.
    QVariantList Linha(int cupom, const char* colunas = "FLG_ENVIADA, FLG_TIPO, COD_RESPOSTA, DATA_EMISSAO")
    {
        return banco
            ->Consulta(QStringLiteral("SELECT %1 FROM nfe_sat_documento WHERE COD_VND_NOTA = :c").arg(colunas), { "c" },
                { cupom })
            .Linhas.value(0);
    }

    std::unique_ptr<TServicoSatFalso> servico;

private:
    TConfigSat config_;
};
