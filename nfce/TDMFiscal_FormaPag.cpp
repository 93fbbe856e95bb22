#include "nfce/TDMFiscal.h"

#include "core/RotinasEstrutura.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/TNotaComponente.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"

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

void TDMFiscal::GravaFormaPag(int cupom, TVEZuNFe* NF)
{
    if (const TNFe* nota = PrimeiraNota(NF))
        GravaFormaPag(cupom, *nota);
}

void TDMFiscal::GravaFormaPag(int cupom, const TNFe& NFe)
{
    for (const TpagCollectionItem& pagamento : NFe.pag) {
        const int codigo = TPagToPag(pagamento.tPag);
        int primaria = codigo;
        if (codigo == 3 || codigo == 4 || codigo == 10 || codigo == 11)
            primaria = 4;
        else if (codigo == 17)
            primaria = 2;
        try {
            (ConexaoVenda ? *ConexaoVenda : TDMDados::ConexaoVenda())
                .Execute(QStringLiteral(
                             "INSERT INTO vnd_nota_forma_pag (cod_vnd_nota, cod_forma_nfe, forma_primaria, vlr_total) "
                             "VALUES (:piCup, :piFor, :piPri, :pnVal)"),
                    { QStringLiteral("piCup"), QStringLiteral("piFor"), QStringLiteral("piPri"),
                        QStringLiteral("pnVal") },
                    { cupom, codigo, primaria, pagamento.vPag.ParaDouble() });
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemErro(erro));
        }
    }
}
