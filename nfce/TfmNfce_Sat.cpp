// The issuing window's CF-e: the sale's CF-e built into the SAT holder, handed to the SAT service
// through the database, stored once issued, and the MF-e fiscal answer of a card paid on a POS.

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "nfce/GeracaoCFe.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "printing/TDMImpressao.h"
#include "sat/ComponenteSat.h"
#include "sat/TDMSat.h"
#include "sat/TVEZuSAT.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

// Refills the component's CFe from the sale that tbNota stands on. The int parameter has no name
// and takes no part, so the number the caller passes does not choose the sale. The customer's
// number and name come from the window's edits, or go empty when the window has no such edit.
void TfmNfce::GerarSat(int)
{
    GeraCFeVenda(AcSAT().CFe, edCnpj ? edCnpj->text() : QString(), edRazao ? edRazao->text() : QString(),
        AchaTipoPag(DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger()));
}

// Puts the session's SAT document back to an unanswered state that holds only the sale's code. It
// must run before the transmission, because EnviarNotaSat reads the answer, its code and the XML
// from this same object afterwards and could take the previous sale's answer for the new one.
void TfmNfce::InicializaSatDocumento(int Cupom)
{
    TSatXml& doc = SessaoVenda.NFCE.SAT_DOCUMENTO;
    doc.COD_VND_NOTA = Cupom;
    doc.SAT_CFE = 0;
    doc.COD_RESPOSTA = 0;
    doc.DATA_EMISSAO = QDateTime();
    doc.DATA_RESPOSTA = QDateTime();
    doc.FLG_ENVIADA.clear();
    doc.DOCUMENTO_XML.clear();
    doc.RESPOSTA.clear();
    doc.SAT_SERIE.clear();
}

// Fails in two different ways. When building the CF-e throws, the buttons come back and nothing is
// transmitted; when the service does not confirm, IsRejeitada is set as well. Once CONFIRMADA is
// true the result is true: XML that cannot be reloaded or stored is only logged, since the CF-e is
// already issued.
bool TfmNfce::EnviarNotaSat()
{
    TNFCE& nfce = SessaoVenda.NFCE;
    TConsultaBanco& nota = *DMDados->tbNota;
    const int cupom = nota.FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    bool resultado = false;
    GravaLog(QStringLiteral("Gerando cf-e..."));
    try {
        DMImpressao->AbreGavetaImpressora();
    } catch (const std::exception&) {
        // The drawer does not hold the document back.
        GravaErroIgnorado(QStringLiteral("Gaveta não aberta"));
    }
    nfce.MODO = TTipoNFC::SAT;
    StatusTerminal.modo_envio_atual = 2;
    btNfcOff->setEnabled(false);
    lbStatus->setText(QStringLiteral("Gerando a nota fiscal..."));
    repaint();
    try {
        GerarSat(nota.FieldByName(QStringLiteral("NF_NUMERO")).AsInteger());
        // Edit is called only from browse, so a record already being edited or inserted stays in
        // its state and NF_MODELO joins its pending values.
        if (nota.State() == dsBrowse)
            nota.Edit();
        nota.FieldByName(QStringLiteral("NF_MODELO")).SetValue(QStringLiteral("59"));
    } catch (const std::exception& erro) {
        MensagemEsc(MensagemErro(erro));
        btNfcOff->setEnabled(true);
        btNfc->setEnabled(true);
        DMNfce->AtualizaStatusTerminal();
        return false;
    }
    lbStatus->setText(QStringLiteral("Transmitindo S@T Fiscal..."));
    repaint();
    InicializaSatDocumento(cupom);
    const QDateTime inicio = Agora();
    nfce.CONFIRMADA = DMSat->EnviarNotaSat(QStringLiteral("V"), cupom);
    StatusTerminal.ultimo_tempo_transmissao = static_cast<int>(inicio.secsTo(Agora()));
    const TSatXml& doc = nfce.SAT_DOCUMENTO;
    lbStatus->setText(doc.RESPOSTA);
    if (nfce.CONFIRMADA) {
        resultado = true;
        if (doc.COD_VERSAO_SAT < 201)
            MensagemEnter(QStringLiteral("Atualize a versão do NorvaS@T!"));
        // The issued CF-e is the one printed and stored.
        try {
            AcSAT().CFe.SetXMLString(doc.DOCUMENTO_XML.toUtf8());
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("CF-e emitido ilegível: ") + MensagemErro(erro));
        }
        if (!DMNfce->GravaDocNfc(cupom, QString(), doc.DOCUMENTO_XML, QStringLiteral("C"), QString(), QString(), 2,
                StatusTerminal.ultimo_tempo_transmissao))
            GravaLog(QStringLiteral("CF-e emitido não guardado: cupom ") + QString::number(cupom));
        nfce.EMAIL_ENVIADO = false;
        const TConfigNFE* nf = ParametrosSistema.NF_Config;
        // A dataset without VLR_TROCO counts as no change given. The absolute value lets the sign
        // of the stored change not matter: -7.50 brings up the message just as 7.50 does.
        if (nf && nf->Imp_Forma == 0
            && std::abs(nota.FindField(QStringLiteral("VLR_TROCO"))
                       ? nota.FieldByName(QStringLiteral("VLR_TROCO")).AsFloat()
                       : 0.0)
                > 0)
            MensagemEnter(doc.RESPOSTA.left(19) + QLatin1Char('\r') + nfce.CHAVE);
        // Only a payment with a POS id goes on from here. The key is recorded before the fiscal
        // answer is requested, and the outcome of that request does not alter the result of the
        // issue.
        if (RespostaPos.IDPagamento > 0) {
            DMSat->GravarChavePos(cupom, nfce.CHAVE);
            EnviarRespostaFiscal();
        }
    } else {
        MensagemEsc(QStringLiteral("Erro ao enviar CF-e:\r") + QString::number(doc.COD_RESPOSTA) + QLatin1Char('-')
            + doc.RESPOSTA);
        btNfc->setEnabled(true);
        btNfcOff->setEnabled(true);
        btNfcOff->setFocus();
        IsRejeitada = true;
    }
    btNfcOff->setEnabled(true);
    btNfc->setEnabled(true);
    DMNfce->AtualizaStatusTerminal();
    return resultado;
}

bool TfmNfce::EnviarRespostaFiscal()
{
    lbStatus->setText(QStringLiteral("Enviando Resposta Fiscal..."));
    repaint();
    // The sale is taken from the session's SAT document, so InicializaSatDocumento must have run
    // for it first. The outcome is read from RespostaPos.Resposta_Fiscal: a text there closes the
    // window as accepted, an empty one shows the error and leaves it open.
    DMSat->EnviarRespostaFiscalSAT(SessaoVenda.NFCE.SAT_DOCUMENTO.COD_VND_NOTA);
    if (!RespostaPos.Resposta_Fiscal.isEmpty())
        accept();
    else
        MensagemEsc(QStringLiteral("Erro Resposta Fiscal!"));
    return false;
}
