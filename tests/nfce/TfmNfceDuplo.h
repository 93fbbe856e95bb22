#pragma once
// The issuing window of the tests: shown by the closing, it answers as told, issued on line, issued
// off line in contingency or not issued, instead of building and sending a document. An issued
// document is stored in the XML database of the half-year as the window stores it (emission mode 1
// or 9) and held as the fiscal component's first document, with the sale's items and payments.
// It records what it saw when it was shown; the document's recipient is the consumer identified.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TDMVendas.h"

#include "tests/nfce/TNotaComponenteFixa.h"

#include <functional>

class TfmNfceDuplo final : public TfmNfce {
public:
    enum class TResposta { Emitida, Contingencia, NaoEmitida };

    TfmNfceDuplo() { DefineNotaComponente(&componente_); }
    ~TfmNfceDuplo() override { DefineNotaComponente(nullptr); }

    // The answers of the next showings, in order; then Padrao.
    QList<TResposta> Respostas;
    TResposta Padrao = TResposta::Emitida;
    int Numero = 0; // number of the next document; 0: the sale's NF_NUMERO
    // Runs when the document was stored, before the window closes (a test may end the program here).
    std::function<void()> AoEmitir;

    // What the window saw at each showing.
    struct TVisto {
        int Cupom = 0;
        int TelaEnvio = -1;
        bool Contingencia = false;
        bool InicioDoProcesso = false;
        QString ConfirmadaNoBanco; // FLG_CONFIRMADA of the sale's row in the database
        double DinheiroNoBanco = 0.0;
    };
    QList<TVisto> Vistos;
    TNFe Nota;

    int exec() override
    {
        TVisto visto;
        visto.Cupom = DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
        visto.TelaEnvio = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Tela_Envio : -1;
        visto.Contingencia = SessaoVenda.NFCE.CONTINGENCIA;
        visto.InicioDoProcesso = InicioDoProcesso();
        const TResultadoSql linha = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT FLG_CONFIRMADA, VLR_DINHEIRO FROM VND_NOTA WHERE COD_VND_NOTA = :c"),
            { QStringLiteral("c") }, { visto.Cupom });
        visto.ConfirmadaNoBanco = linha.Linhas.value(0).value(0).toString();
        visto.DinheiroNoBanco = linha.Linhas.value(0).value(1).toDouble();
        Vistos << visto;
        IsInicioDoProcesso = false;
        const TResposta resposta = Respostas.isEmpty() ? Padrao : Respostas.takeFirst();
        if (resposta == TResposta::NaoEmitida) {
            SessaoVenda.NFCE.ULTIMO_ERRO = 12007;
            return mrCancel;
        }
        const bool offline = resposta == TResposta::Contingencia;
        const int numero
            = Numero > 0 ? Numero++ : DMDados->tbNota->FieldByName(QStringLiteral("NF_NUMERO")).AsInteger();
        MontaNota(visto.Cupom, numero, offline);
        const QString chave = QStringLiteral("4326121122233300018165002%1%2%3")
                                  .arg(numero, 9, 10, QLatin1Char('0'))
                                  .arg(offline ? 9 : 1)
                                  .arg(visto.Cupom % 100000000, 8, 10, QLatin1Char('0'))
                                  .left(43)
            + QLatin1Char('7');
        DMConnect->dbXml->Execute(
            QStringLiteral("INSERT INTO nfe_documento (cod_vnd_nota, modo_emissao, cod_status, flg_enviada, nf_chave, "
                           "nf_modelo) VALUES (:c, :m, :s, :f, :k, '65')"),
            { QStringLiteral("c"), QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("f"), QStringLiteral("k") },
            { visto.Cupom, offline ? 9 : 1, offline ? 0 : 100, offline ? QStringLiteral("F") : QStringLiteral("T"),
                chave });
        TNFCE& nfce = SessaoVenda.NFCE;
        nfce.CONFIRMADA = true;
        nfce.CHAVE = chave;
        nfce.MODELO = 65;
        nfce.DOCUMENTO = numero;
        nfce.MODO = offline ? TTipoNFC::OFF : TTipoNFC::NFC;
        nfce.CONTINGENCIA = offline;
        if (AoEmitir)
            AoEmitir();
        return mrOk;
    }

private:
    TNotaComponenteFixa componente_ { &Nota };

    // The document of the sale: its live items and its payments.
    void MontaNota(int cupom, int numero, bool offline)
    {
        // As the building of the document numbers them.
        DMVendas->AtualizaNumeroItem(cupom);
        Nota = TNFe();
        Nota.Ide.modelo = 65;
        Nota.Ide.serie = 2;
        Nota.Ide.nNF = numero;
        Nota.Ide.tpEmis = offline ? TnfTipoEmissao::teOffLine : TnfTipoEmissao::teNormal;
        // The consumer identified during the sale, as the window takes it into its boxes.
        const TClienteNF& consumidor = SessaoVenda.VClienteNF;
        Nota.Dest.CNPJCPF = consumidor.Documento.trimmed();
        Nota.Dest.xNome = consumidor.Nome.trimmed();
        Nota.Dest.Email = consumidor.Email.trimmed();
        Nota.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;
        const TResultadoSql itens = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT NF_ITEM, VLR_PRECO_TOTAL FROM VND_ITEM WHERE COD_VND_NOTA = :c "
                           "AND ISNULL(CHK_EXCLUIDO, 'F') = 'F' ORDER BY NF_ITEM"),
            { QStringLiteral("c") }, { cupom });
        for (const auto& linha : itens.Linhas) {
            TDetCollectionItem& item = Nota.Det.Add();
            item.Prod.nItem = linha.value(0).toInt();
            item.Prod.vProd = linha.value(1).toDouble();
            item.Imposto.ICMS.CST = TnfCSTIcms::cst00;
        }
        auto paga = [this](TnfFormaPagamento forma, double valor) {
            if (valor > 0.005) {
                TpagCollectionItem& pagamento = Nota.pag.Add();
                pagamento.tPag = forma;
                pagamento.vPag = valor;
            }
        };
        TConsultaBanco& venda = *DMDados->tbNota;
        auto valor = [&venda](const char* coluna) { return venda.FieldByName(QLatin1String(coluna)).AsFloat(); };
        paga(TnfFormaPagamento::fpDinheiro, valor("VLR_DINHEIRO") + valor("VLR_TROCO"));
        paga(TnfFormaPagamento::fpCartaoCredito, valor("VLR_CARTAO"));
        paga(TnfFormaPagamento::fpCartaoDebito, valor("VLR_TICKETS"));
        paga(TnfFormaPagamento::fpPagamentoInstantaneo, valor("VLR_CHEQUE"));
    }
};
