// The self-contained card payment of the windows outside a sale (top-ups, free-standing receipts):
// the TEF window, the receipt of every card, then the confirmation or the undo.

#include "core/Mensagens.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "payments/tef/TrocaTef.h"
#include "platform/ui/InterfaceOperador.h"

#include <QPlainTextEdit>

namespace {

// Prints the receipt of one card until it prints or the operator gives up.
bool ImprimeCartao(TItemTEF& item)
{
    // The answer file holds only the last card's answer; each card prints the answer it was
    // approved with.
    CarregaRespostaItemTef(item);
    for (;;) {
        if (DMTef && DMTef->PrintTEF_NF_Texto(item.Texto(), item.CupomTef2V, vTOTAL)) {
            ApagaArquivoTef(CaminhoPastaTef(SessaoVenda.TEF->PathTEF) + QStringLiteral("Resp/IntPos.sts"));
            return true;
        }
        if (MensagemBox(
                QStringLiteral("ERRO NO CUPOM TEF, Tenta novamente?"), QStringLiteral("TEF"), MB_YESNO | MB_ICONSTOP)
            != IDYES)
            return false;
    }
}

} // namespace

bool TfmTef::GeraTEF(int documento, const QString& operacao, double valor, const std::function<bool()>& liquida)
{
    TTef& tef = GaranteTefVenda();
    tef.Clear();
    tef.Tipo = operacao;
    tef.Numero = documento;
    tef.Coo = 0;
    tef.Valor = valor;
    fmTef->InicializaTelaTef();
    if (fmTef->exec() != mrYes)
        return false;
    const QString linhas = ExtraiCampoTef(QStringLiteral("028-000"), fmTef->mmRead->toPlainText()).trimmed();
    if (linhas.isEmpty() || linhas == QLatin1String("0"))
        return false;

    bool impressos = true;
    for (const auto& item : tef.Itens) {
        if (!ImprimeCartao(*item)) {
            impressos = false;
            break;
        }
    }
    // What was paid for is settled before the cards are confirmed, so that a settlement that fails
    // leaves no card taken.
    if (impressos && liquida && !liquida())
        impressos = false;
    if (impressos) {
        for (const auto& item : tef.Itens) {
            EnviaConfirmacaoTef(item->ID, QStringLiteral("S"), item->Path, true, item->Texto());
            if (DMTef)
                DMTef->GravaTEFAvulso(
                    item->TipoCartao, item->Rede, item->Adquirente, item->NSU, item->DC, item->CodRede, item->Valor);
        }
        return true;
    }
    for (const auto& item : tef.Itens)
        EnviaConfirmacaoTef(item->ID, QStringLiteral("N"), item->Path, true, item->Texto());
    if (!tef.Itens.empty())
        MensagemEsc(QStringLiteral("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
    return false;
}
