// The payments of an issued CF-e in vnd_nota_forma_pag.

#include "nfce/TDMFiscal.h"

#include "core/RotinasEstrutura.h"
#include "core/TDMDados.h"
#include "fiscal/model/ConversaoCFe.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TTransacaoEtapa.h"
#include "platform/maker/NorvaFls.h"
#include "sat/TCFe.h"

// Does for a CF-e what GravaFormaPag does for an NFC-e, with the same groups: code 11 is stored
// with group 4, code 17 with group 2 and code 1 with group 1.
void TDMFiscal::GravaFormaPagCFe(int cupom, const TCFe& CFe)
{
    TConexaoBanco& banco = ConexaoVenda ? *ConexaoVenda : TDMDados::ConexaoVenda();
    // The sale's rows are written anew: a repeated confirmation leaves one row per payment.
    try {
        TTransacaoEtapa etapa(banco);
        banco.Execute(QStringLiteral("DELETE FROM vnd_nota_forma_pag WHERE cod_vnd_nota = :piCup"),
            { QStringLiteral("piCup") }, { cupom });
        for (int i = 0; i < CFe.Pagto.Count(); ++i) {
            const TCFe::TMPCollectionItem& pagamento = CFe.Pagto[i];
            // The code passes through its text form, so "03" becomes 3; a text that is not a
            // number would give 0.
            const int codigo = CodigoMPToStr(pagamento.cMP).toInt();
            int primaria = codigo;
            if (codigo == 3 || codigo == 4 || codigo == 10 || codigo == 11)
                primaria = 4;
            else if (codigo == 17)
                primaria = 2;
            banco.Execute(QStringLiteral("INSERT INTO vnd_nota_forma_pag (cod_vnd_nota, cod_forma_nfe, forma_primaria, "
                                         "vlr_total) VALUES (:piCup, :piFor, :piPri, :pnVal)"),
                { QStringLiteral("piCup"), QStringLiteral("piFor"), QStringLiteral("piPri"), QStringLiteral("pnVal") },
                { cupom, codigo, primaria, pagamento.vMP.ParaDouble() });
        }
        etapa.Conclui();
    } catch (const std::exception& erro) {
        // The error ends here instead of being raised, so the caller carries on. As Conclui was
        // not reached, the sale keeps its former rows.
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
    }
}
