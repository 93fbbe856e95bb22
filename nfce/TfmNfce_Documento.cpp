// The issuing window's document: the NFC-e of the open sale built from its rows and the consumer
// fields, with the tax fields of the DANFCe, and signed.

#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TGeradorNfce.h"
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
    componente.NotasFiscais().Clear();
    NotaFiscal& nota = componente.NotasFiscais().Add();

    TConsultaBanco* tbNota = DMDados->tbNota;
    const bool temLinha = tbNota && tbNota->Active() && !tbNota->IsEmpty();
    const TVendaNfce venda = temLinha ? TVendaNfce::DaLinha(*tbNota) : TVendaNfce::DoBanco(SessaoVenda.iNota);
    const TConsumidorNfce consumidor { edCnpj->text(), edRazao->text(), edEmail->text(), edCep->text(), edEnd->text(),
        edNum->text(), edCpl->text(), edBai->text(), edCid->text(), edUf->text(), edCmu->text() };
    TGeradorNfce(venda, consumidor).Gera(nota.NFe(), NumNFe);

    if (DMImpressao->DanfeNFCEscPos)
        DMImpressao->DanfeNFCEscPos->vTroco = std::abs(venda.VLR_TROCO);
    if (auto* danfe = dynamic_cast<TVEZuNFeDANFCEClass*>(componente.DANFE)) {
        danfe->ImprimeTributos = TImprimeTributos::trbSeparadamente;
        danfe->vTribFed = SessaoVenda.nTribFed;
        danfe->vTribEst = SessaoVenda.nTribEst;
        // The source of the approximate taxes and the version of its table.
        danfe->FonteTributos = QStringLiteral("IBPT");
        danfe->ChaveTributos = QStringLiteral("ca7gi3");
    }
    nota.Assinar();
    SessaoVenda.NFCE.GERADA = true;
}
