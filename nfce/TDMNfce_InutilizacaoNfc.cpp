#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <exception>

bool TDMNfce::InutilizaNFCFaixa(int NFCIni, int NFCFin, bool Lista)
{
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
    const QString cnpj = SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString();
    try {
        if (!componente.WebServices().Inutiliza(
                cnpj, QStringLiteral("Quebra de sequencia de numeracao"), Hoje().year(), 65, serie, NFCIni, NFCFin))
            return false;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("InutilizaNFCFaixa: ") + MensagemErro(erro));
        MensagemEsc(MensagemErro(erro));
        return false;
    }
    if (!GravaDocNfcInutilizada(NFCIni, NFCFin))
        return false;
    if (!Lista) {
        const TNFeInutilizacao& resposta = componente.WebServices().Inutilizacao();
        MensagemEsc(QStringLiteral("NFC-e inutilizada com sucesso!\rModelo.: ") + QString::number(resposta.Modelo)
            + QStringLiteral("   Serie..: ") + QString::number(resposta.Serie) + QStringLiteral("   Numeros: ")
            + QString::number(resposta.NumeroInicial) + QStringLiteral(" até ") + QString::number(resposta.NumeroFinal)
            + QStringLiteral("\rRecebimento: ") + DateTimeToStr(resposta.dhRecbto) + QStringLiteral("\rProtocolo...: ")
            + resposta.Protocolo + QStringLiteral("\r"));
    }
    return true;
}

int TDMNfce::InutilizaNFCLista(const QStringList& Lista)
{
    int inutilizados = 0;
    for (const QString& linha : Lista) {
        bool numero = false;
        const int n = linha.trimmed().toInt(&numero);
        if (numero && InutilizaNFCFaixa(n, n, true))
            ++inutilizados;
    }
    return inutilizados;
}
