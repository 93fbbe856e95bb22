#pragma once
// The till's cash office over the test sales database: the logged operator 15 (MARIA) with the
// supervisor 25 who authorised the window, the employees of the authorisation tests, two payment
// groups, the sales and movements helpers, and the receipt printer on COM1 recording what it is sent.

#include "tests/core/AutorizacaoBanco.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/CupomBancoTeste.h"
#include "tests/support/TPortaGravadora.h"

#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TVEZuPosPrinter.h"

#include <QCoreApplication>

class TCaixaTeste : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        TBancoVendasTeste::SetUp();
        CriaUsuariosTeste(*banco);
        banco->Execute("INSERT INTO GRUPO_PAG VALUES (7, 'LIMPEZA'), (3, 'FORNECEDORES')");
        SessaoVenda.Codigo_Autorizacao = 25;
        SessaoVenda.dDataMov = QDateTime(QDate(2026, 12, 21), QTime(0, 0));
        config->Empresa->Razao = QStringLiteral("MERCADO TESTE LTDA");
        config->Empresa->Fantasia = QStringLiteral("MERCADO TESTE");
        config->Impressao_Esc_Pos = true;
        config->LinhasFinalCupom = 2;
        impressora.SetModelo(ppEscPosEpson);
        impressora.SetPorta(QStringLiteral("COM1"));
        impressao.IniciaComponente(&impressora);
        impressao.LeConfiguracao = [] {
            TConfigImpressao configuracao;
            configuracao.Impressora_Danfe = QStringLiteral("COM1");
            return configuracao;
        };
        Impressao = &impressao;
        // The data module's own jobs (the till-closing reports) print on the same port.
        config->Impressora_Danfe = QStringLiteral("COM1");
        DMImpressao->CriaComponentesImpressao();
        DMImpressao->VEZuPosPrinter1->SetModelo(ppEscPosEpson);
        DMImpressao->VEZuPosPrinter1->SetPorta(QStringLiteral("COM1"));
    }
    void TearDown() override
    {
        Impressao = nullptr;
        TBancoVendasTeste::TearDown();
    }

    // A sale of the logged operator on the movement day.
    void Venda(int codigo, double dinheiro, double troco, double cheque, double cartao, double tickets,
        const char* excluido = "F")
    {
        banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, COD_LOJA, COD_FUNC, VLR_TOTAL, VLR_DINHEIRO, VLR_TROCO, "
                       "VLR_CHEQUE, VLR_CARTAO, VLR_TICKETS, CHK_CUPOM_EXCLUIDO, DATA_MOVIMENTO) VALUES (:c, 1, 15, "
                       ":t, :d, :tr, :ch, :ca, :ti, :ex, :mov)",
            { "c", "t", "d", "tr", "ch", "ca", "ti", "ex", "mov" },
            { codigo, dinheiro + troco + cheque + cartao + tickets, dinheiro, troco, cheque, cartao, tickets, excluido,
                SessaoVenda.dDataMov });
    }
    // A movement of the logged operator already recorded on the movement day.
    void Movimento(const char* status, double valor, const QVariant& forma = {})
    {
        banco->Execute("INSERT INTO SAIDA_CAIXA (COD_FUNC, MOVIMENTO, VALOR, STATUS, FORMA_PAG) VALUES (15, :m, :v, "
                       ":s, :f)",
            { "m", "v", "s", "f" }, { SessaoVenda.dDataMov, valor, QString::fromLatin1(status), forma });
    }
    // The lines printed on the receipt printer since the last call.
    QStringList Impresso()
    {
        QCoreApplication::processEvents();
        const QByteArray escrito = portas.Escrito(QStringLiteral("COM1"));
        const QStringList linhas = TDecodificadorEscPos(escrito.mid(lidos_)).Textos();
        lidos_ = static_cast<int>(escrito.size());
        return linhas;
    }

    TFabricaPortaTeste portas;
    TVEZuPosPrinter impressora;
    TImpressao impressao;

private:
    int lidos_ = 0;
};
