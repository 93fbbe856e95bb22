#pragma once
// The sales screen without its start-up over a sales database of users (TBancoSenhas) with the
// sale, cash-movement and department tables that the movement start and the status bar read.

#include "core/TConfigNFE.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TFVendas.h"

#include "tests/core/AutorizacaoBanco.h"

#include <memory>
#include <type_traits>

// The screen made without running the till start-up.
inline std::unique_ptr<TFVendas> TelaSemInicio()
{
    if constexpr (std::is_constructible_v<TFVendas, QWidget*, bool>)
        return std::make_unique<TFVendas>(nullptr, false);
    else
        return std::make_unique<TFVendas>();
}

class TBancoMovimento : public TBancoSenhas {
public:
    TBancoMovimento()
    {
        banco->Execute("CREATE TABLE VND_NOTA (COD_VND_NOTA int NOT NULL PRIMARY KEY, COD_LOJA int, COD_FUNC int, "
                       "COD_CLI int, VENDEDOR int, NF_CHAVE varchar(44), NUM_SERIE varchar(100), ECF int, CCF int, "
                       "VLR_TOTAL float, VLR_DESCONTO float, VLR_ACRESCIMO float, VLR_TICKETS float, VLR_VALE float, "
                       "VLR_CARTAO float, VLR_TROCO float, VLR_PRAZO float, VLR_DINHEIRO float, VLR_CHEQUE float, "
                       "VLR_TAXA_ENTREGA float, CHK_EXPORTADO varchar(1), CHK_CUPOM_EXCLUIDO varchar(1), "
                       "FLG_CONFIRMADA varchar(1), CHK_STS_TELE varchar(1), DOCUMENTO int, DATA_MOVIMENTO datetime, "
                       "DATA_EMISSAO datetime, HORA_EMISSAO datetime, SD_SERIE varchar(2), SD_DOCUMENTO int, "
                       "NF_SERIE int, AUTENTICA int)");
        banco->Execute("CREATE TABLE SAIDA_CAIXA (COD_SCAI int NOT NULL PRIMARY KEY, COD_FUNC int, MOVIMENTO datetime, "
                       "VALOR float, STATUS varchar(1))");
        banco->Execute("CREATE TABLE DEPARTAMENTO (COD_DEPART int NOT NULL PRIMARY KEY, CHK_NAO_VENDER_NEGATIVO varchar(1))");
        DMDados->tbNota->SetSQL("SELECT * FROM VND_NOTA WHERE COD_VND_NOTA = :piNot");
        config.Serie_NF = 1;
        ParametrosSistema.NF_Config = &config;
        ParametrosSistema.Recupera = true;
        ParametrosSistema.LimiteQtde = 1000;
        SessaoVenda.UF_CFe = false;
        SessaoVenda.IsChkNeg = false;
        SessaoVenda.FuncLogon->Codigo = 5;
    }
    ~TBancoMovimento() { ParametrosSistema.NF_Config = nullptr; }

    // A sale of operator 5 on the movement day, with its payments.
    void Venda(int codigo, const QString& confirmada, double total, double cartao, double prazo, double dinheiro,
        double troco, const QDate& movimento = QDate(2026, 12, 21))
    {
        banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, COD_LOJA, COD_FUNC, COD_CLI, VLR_TOTAL, VLR_DESCONTO, "
                       "VLR_TICKETS, VLR_VALE, VLR_CARTAO, VLR_TROCO, VLR_PRAZO, VLR_DINHEIRO, VLR_CHEQUE, "
                       "CHK_EXPORTADO, CHK_CUPOM_EXCLUIDO, FLG_CONFIRMADA, DATA_MOVIMENTO, NUM_SERIE, ECF, CCF, NF_SERIE) "
                       "VALUES (:c, 1, 5, 40, :t, 0, 0, 0, :cartao, :troco, :prazo, :din, 0, 'T', 'F', :conf, :mov, "
                       "'NFC001', 1, 0, 1)",
            {"c", "t", "cartao", "troco", "prazo", "din", "conf", "mov"},
            {codigo, total, cartao, troco, prazo, dinheiro, confirmada, movimento});
    }
    QVariant Valor(const QString& sql) { return banco->Consulta(sql).Linhas.value(0).value(0); }

    TConfigNFE config;
};
