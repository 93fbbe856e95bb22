// The issuing window's document: the NFC-e of the open sale built from its rows and the consumer
// fields, with the tax fields of the DANFCe, and signed; the card kind both documents take.

#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TGeradorNfce.h"
#include "nfce/TServicosCartaoNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFCEClass.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include <QLineEdit>

#include <cmath>

void TfmNfce::GerarNFCe(int NumNFe)
{
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    // Emptied first, so that the note added next is Items(0), the one the issuing methods read
    // back to store and send.
    componente.NotasFiscais().Clear();
    NotaFiscal& nota = componente.NotasFiscais().Add();

    TConsultaBanco* tbNota = DMDados->tbNota;
    const bool temLinha = tbNota && tbNota->Active() && !tbNota->IsEmpty();
    // Without an active, non-empty tbNota the sale is loaded by SessaoVenda.iNota instead.
    TVendaNfce venda = temLinha ? TVendaNfce::DaLinha(*tbNota) : TVendaNfce::DoBanco(SessaoVenda.iNota);
    // Set before Gera runs, since the generator is given the sale with its card kind.
    venda.TipoCartao = AchaTipoPag(venda.COD_VND_NOTA);
    const TConsumidorNfce consumidor { edCnpj->text(), edRazao->text(), edEmail->text(), edCep->text(), edEnd->text(),
        edNum->text(), edCpl->text(), edBai->text(), edCid->text(), edUf->text(), edCmu->text() };
    TGeradorNfce(venda, consumidor, componente.Configuracoes().WebServices().TimeZoneConf()).Gera(nota.NFe(), NumNFe);

    // Only the amount counts, not its sign: a change of -5.00 is handed over as 5.00.
    if (DMImpressao->DanfeNFCEscPos)
        DMImpressao->DanfeNFCEscPos->vTroco = std::abs(venda.VLR_TROCO);
    // With no DANFE, or one of another class, the cast gives null and the tax fields are skipped
    // without an error.
    if (auto* danfe = dynamic_cast<TVEZuNFeDANFCEClass*>(componente.DANFE)) {
        danfe->ImprimeTributos = TImprimeTributos::trbSeparadamente;
        danfe->vTribFed = SessaoVenda.nTribFed;
        danfe->vTribEst = SessaoVenda.nTribEst;
        // The source of the approximate taxes and the version of its table.
        danfe->FonteTributos = QStringLiteral("IBPT");
        danfe->ChaveTributos = QStringLiteral("ca7gi3");
    }
    // Signed last, once the content is complete: a later change would no longer match the digest.
    // If signing raises, GERADA is not set here.
    nota.Assinar();
    SessaoVenda.NFCE.GERADA = true;
}

QString TfmNfce::AchaTipoPag(int Cupom)
{
    const QString credito = QStringLiteral("C");
    if (!ParametrosSistema.TefCartao || !SessaoVenda.TefAprovado)
        return credito;
    TCartaoNfce cartao;
    if (ServicosCartaoNfce().PrimeiroCartao(cartao))
        return cartao.DC;
    try {
        const QString tipo = ServicosCartaoNfce().TipoTef(Cupom);
        // "F" becomes "C"; another letter, such as "D", passes unchanged.
        return tipo == QLatin1String("F") ? credito : tipo;
    } catch (const std::exception&) {
        // Logged and not raised, because an exception here would stop GerarNFCe halfway; the
        // document goes on as credit.
        GravaErroIgnorado(QStringLiteral("Tipo do cartão da venda não lido, crédito"));
    }
    return credito;
}
