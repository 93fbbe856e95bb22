/*
 * Turns the payment forms of an NFC-e into numeric codes and writes them as the payment rows of
 * its sale, replacing the rows already there. The overload that takes the component picks its
 * first document and hands it to the one that does the writing, which runs the deletion and the
 * inserts as a single transaction. A separate lookup fetches the card data of a sale and falls
 * back on the acquirer table for a missing CNPJ. Both sides use the module's sales connection, or
 * the shared one when the module has none.
 */
#include "nfce/TDMFiscal.h"

#include "core/RotinasEstrutura.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/CodigosNfce.h"
#include "nfce/TAdquirentes.h"
#include "nfce/TNotaComponente.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TTransacaoEtapa.h"
#include "platform/maker/NorvaFls.h"

// The result is stored as the payment code and also selects the group in GravaFormaPag, so a
// changed number affects both. Any form not listed, including one added to the enumeration later,
// becomes 99.
int TDMFiscal::TPagToPag(TnfFormaPagamento forma)
{
    using F = TnfFormaPagamento;
    switch (forma) {
    case F::fpDinheiro:
        return 1;
    case F::fpCheque:
        return 2;
    case F::fpCartaoCredito:
        return 3;
    case F::fpCartaoDebito:
        return 4;
    case F::fpCreditoLoja:
        return 5;
    case F::fpValeAlimentacao:
        return 10;
    case F::fpValeRefeicao:
        return 11;
    case F::fpValePresente:
        return 12;
    case F::fpValeCombustivel:
        return 13;
    case F::fpDuplicataMercantil:
        return 14;
    case F::fpBoletoBancario:
        return 15;
    case F::fpDepositoBancario:
        return 16;
    case F::fpPagamentoInstantaneo:
        return 17;
    case F::fpTransfBancario:
        return 18;
    case F::fpProgramaFidelidade:
        return 19;
    case F::fpSemPagamento:
        return 90;
    default:
        return 99;
    }
}

// When there is no first document nothing is called, so the sale's existing payment rows stay.
void TDMFiscal::GravaFormaPag(int cupom, TVEZuNFe* NF)
{
    if (const TNFe* nota = PrimeiraNota(NF))
        GravaFormaPag(cupom, *nota);
}

void TDMFiscal::GravaFormaPag(int cupom, const TNFe& NFe)
{
    TConexaoBanco& venda = ConexaoVenda ? *ConexaoVenda : TDMDados::ConexaoVenda();
    // The payments of the document replace the sale's rows as one step: never the old rows gone
    // without the new ones, and one wait for the disk; a failure leaves the old rows and raises.
    try {
        TTransacaoEtapa etapa(venda);
        venda.Execute(QStringLiteral("DELETE FROM vnd_nota_forma_pag WHERE cod_vnd_nota = :piCup"),
            { QStringLiteral("piCup") }, { cupom });
        for (const TpagCollectionItem& pagamento : NFe.pag) {
            const int codigo = TPagToPag(pagamento.tPag);
            // Card and voucher codes 3, 4, 10 and 11 share group 4, and 17 goes to group 2; other
            // codes are their own group. A credit card is stored with code 3 and group 4.
            int primaria = codigo;
            if (codigo == 3 || codigo == 4 || codigo == 10 || codigo == 11)
                primaria = 4;
            else if (codigo == 17)
                primaria = 2;
            venda.Execute(QStringLiteral("INSERT INTO vnd_nota_forma_pag (cod_vnd_nota, cod_forma_nfe, "
                                         "forma_primaria, vlr_total) VALUES (:piCup, :piFor, :piPri, :pnVal)"),
                { QStringLiteral("piCup"), QStringLiteral("piFor"), QStringLiteral("piPri"), QStringLiteral("pnVal") },
                { cupom, codigo, primaria, pagamento.vPag.ParaDouble() });
        }
        // Without this call the transaction is not kept: an error in any insert also undoes the
        // deletion above.
        etapa.Conclui();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
        throw;
    }
}

// True means that a CNPJ was found. On false the other three outputs may still be filled, when the
// sale has a card row but no CNPJ could be determined for it.
bool TDMFiscal::DadosTef(int cupom, QString& cnpj, QString& bandeira, QString& autorizacao, QString& flg_dc)
{
    cnpj.clear();
    bandeira.clear();
    autorizacao.clear();
    flg_dc.clear();
    try {
        const TResultadoSql linha
            = (ConexaoVenda ? *ConexaoVenda : TDMDados::ConexaoVenda())
                  .Consulta(QStringLiteral("SELECT rede_cartao, flg_dc, autorizacao, cnpj, cod_rede, "
                                           "rede_adquirente FROM cad_tef WHERE cod_vnd_nota = :piCup"),
                      { QStringLiteral("piCup") }, { cupom });
        if (linha.Linhas.isEmpty())
            return false;
        const auto& v = linha.Linhas.first();
        bandeira = v.value(0).toString().trimmed();
        flg_dc = v.value(1).toString().trimmed();
        autorizacao = v.value(2).toString().trimmed();
        cnpj = v.value(3).toString().trimmed();
        // The CNPJ is sought in three steps: the row's own, then by cod_rede, then by
        // rede_adquirente when cod_rede is blank.
        if (cnpj.isEmpty()) {
            const QString codigo = v.value(4).toString().trimmed();
            cnpj = TAdquirentes().AchaCnpjAdquirente(codigo.isEmpty() ? v.value(5).toString().trimmed() : codigo);
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("DadosTef: ") + MensagemErro(erro));
        cnpj.clear();
        bandeira.clear();
        autorizacao.clear();
        flg_dc.clear();
        return false;
    }
    return !cnpj.isEmpty();
}

TnfBandeiraCartao TDMFiscal::AchaBandeira(const QString& Bandeira)
{
    // The leading :: is needed; without it the member would call itself endlessly.
    return ::AchaBandeira(Bandeira);
}
