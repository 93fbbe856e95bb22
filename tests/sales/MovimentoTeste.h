#pragma once
// The sales screen over the test sales database of ringing up, with the users of the logon and
// authorization tests, the cash movements, and a sale helper for the till's last sales.

#include "platform/db/TConsultaBanco.h"

#include "tests/core/AutorizacaoBanco.h"
#include "tests/sales/ItensTelaTeste.h"

class TMovimentoTeste : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        CriaUsuariosTeste(*banco);
        ParametrosSistema.Recupera = true;
        ParametrosSistema.GravaLog = false;
        SessaoVenda.UF_CFe = false;
        SessaoVenda.IsChkNeg = false;
        SessaoVenda.iNota = 0;
        CapturaLog(&log);
    }
    void TearDown() override
    {
        CapturaLog(nullptr);
        TItensTelaTeste::TearDown();
    }

    // A sale of the logged operator on a movement day, with its payments.
    void Venda(int codigo, const QString& confirmada, double total, double cartao, double prazo, double dinheiro,
        double troco, const QDate& movimento = QDate(2026, 12, 21))
    {
        banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, COD_LOJA, COD_FUNC, COD_CLI, VLR_TOTAL, VLR_DESCONTO, "
                       "VLR_TICKETS, VLR_VALE, VLR_CARTAO, VLR_TROCO, VLR_PRAZO, VLR_DINHEIRO, VLR_CHEQUE, "
                       "CHK_EXPORTADO, CHK_CUPOM_EXCLUIDO, FLG_CONFIRMADA, DATA_MOVIMENTO, NUM_SERIE, ECF, CCF, "
                       "NF_SERIE) VALUES (:c, 1, :f, 40, :t, 0, 0, 0, :cartao, :troco, :prazo, :din, 0, 'T', 'F', "
                       ":conf, :mov, 'NFC002', 1, 0, 2)",
            { "c", "f", "t", "cartao", "troco", "prazo", "din", "conf", "mov" },
            { codigo, operador.Codigo, total, cartao, troco, prazo, dinheiro, confirmada, movimento });
    }

    QStringList log;
};
