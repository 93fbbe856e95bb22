// The off-line issue of the sale's NFC-e (emission type 9): built, signed, validated and stored 'F'
// for the send queue, never sent here. Before the twin is made, an on-line document of the sale
// that may have reached the authority is asked for, so that one sale never has two authorised
// documents; and whatever fails, the window gives the operator its buttons back.

#include "core/Mensagens.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/EtapaEmissao.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QLabel>
#include <QPushButton>

bool TfmNfce::OnLineJaAutorizada(int cupom)
{
    // No on-line row: nothing of this sale ever travelled.
    if (DMNfce->AchaDocNfc(cupom, 1) == -777)
        return false;
    TVEZuNFe& nfc = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    const bool temDocumento
        = nfc.NotasFiscais().Count() > 0 && nfc.NotasFiscais().Items(0).NFe().Ide.tpEmis == TnfTipoEmissao::teNormal;
    if (!temDocumento && !DMNfce->CarregaXmlBco(cupom, false))
        return false;
    if (nfc.NotasFiscais().Count() == 0 || nfc.NotasFiscais().Items(0).NFe().Ide.tpEmis != TnfTipoEmissao::teNormal)
        return false;
    lbStatus->setText(QStringLiteral("Consultando a NFC-e enviada..."));
    if (ConsultaProtocoloOnLine(cupom) != 100)
        return false;
    GravaLog(QStringLiteral("NFC-e on-line já autorizada: ") + SessaoVenda.NFCE.CHAVE);
    SessaoVenda.NFCE.MODO = TTipoNFC::NFC;
    SessaoVenda.NFCE.CONTINGENCIA = false;
    StatusTerminal.modo_envio_atual = 1;
    MensagemEnter(QStringLiteral("A NFC-e enviada antes já estava autorizada pela SEFAZ.\r") + SessaoVenda.NFCE.CHAVE);
    return true;
}

bool TfmNfce::EnviarNotaOffline()
{
    if (enviando_ || !DMDados)
        return false;
    TNFCE& nfce = SessaoVenda.NFCE;
    try {
        AbreGavetaImpressora();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    GravaLog(QStringLiteral("Gerando nfc-e 9..."));
    nfce.CONTINGENCIA = true;
    nfce.MODO = TTipoNFC::OFF;
    StatusTerminal.modo_envio_atual = 9;
    if (SessaoVenda.UF_CFe || !ValidaCampos())
        return false;
    const int cupom = DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    TVEZuNFe& nfc = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    Aguarda(true);
    lbStatus->setText(QStringLiteral("Gerando a nota fiscal..."));
    repaint();

    bool resultado = false;
    if (OnLineJaAutorizada(cupom)) {
        resultado = true;
    } else {
        nfce.MODO = TTipoNFC::OFF;
        nfce.CONTINGENCIA = true;
        try {
            nfc.Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teOffLine;
            EtapaEmissao(TEtapaEmissao::GeraContingencia);
            GerarNFCe(DMDados->tbNota->FieldByName(QStringLiteral("NF_NUMERO")).AsInteger());
            DMDados->tbNota->FieldByName(QStringLiteral("NF_MODELO")).SetValue(QStringLiteral("65"));
            nfc.NotasFiscais().Assinar();
            nfc.NotasFiscais().Validar();
            NotaFiscal& nota = nfc.NotasFiscais().Items(0);
            const QString chave = nota.NumID();
            lbStatus->setText(nota.Msg());
            repaint();
            // An on-line row of the sale goes to the send queue first, so that no row is left in
            // generation whatever happens next.
            EtapaEmissao(TEtapaEmissao::MarcaOnLineContingencia);
            DMNfce->AlteraStatusDocNfc(cupom, 1, QStringLiteral("F"));
            EtapaEmissao(TEtapaEmissao::GravaContingencia);
            // The document exists only here: unless it is stored the sale is not confirmed.
            if (!DMNfce->GravaDocNfc(cupom, chave, nota.XMLAssinado(), QStringLiteral("F"), QStringLiteral("OFF"),
                    nota.NFe().signature().DigestValue, 9, 0))
                throw std::runtime_error("Documento off-line não gravado.");
            // Stored: the sale has its document from here on.
            nfce.CONFIRMADA = true;
            nfce.CHAVE = chave;
            nfce.DOCUMENTO = nota.NFe().Ide.nNF;
            nfce.MODELO = 65;
            nfce.ULTIMO_ERRO = 0;
            resultado = true;
            StatusTerminal.ultima_nota_offline = Agora();
            // The document is mailed only once authorised; an address the store cannot mail is said now.
            (void)EmailConfigurado();
            if (!SessaoVenda.TefAprovado)
                MensagemEnter(QStringLiteral("NFC-e emitida off-line deverá ser transmitida em no máximo 24 horas!\r")
                    + chave + QLatin1Char('\r') + nota.Msg() + QLatin1Char('\r') + nota.NFe().procNFe().chNFe);
            EtapaEmissao(TEtapaEmissao::GeraDanfeContingencia);
            // The file of the off-line DANFCe, through the report form whatever prints the receipts;
            // a file not made is logged there and the issue stands.
            if (!DMNfce->GeraDanfeNfcPdf())
                GravaLog(QStringLiteral("DANFCe off-line: PDF não gerado"));
        } catch (const std::exception& erro) {
            lbStatus->setText(QStringLiteral("Erro ao gerar a NFC-e!"));
            const QString msg
                = nfc.NotasFiscais().Count() > 0 ? nfc.NotasFiscais().Items(0).Msg().trimmed() : QString();
            MensagemEsc(QStringLiteral("Erro ao enviar a NFC!\r") + TrataMsg(MensagemErro(erro).trimmed())
                + QLatin1Char('\r') + msg);
        }
    }
    // Both ways stay open: send again, or try the off-line issue once more.
    Aguarda(false);
    DMNfce->AtualizaStatusTerminal();
    if (!resultado)
        btNfcOff->setFocus();
    return resultado;
}
