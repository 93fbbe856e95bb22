// The on-line issue of the sale's NFC-e from the issuing window: built, stored 'G', sent
// synchronously and every outcome settled (authorised, denied, rejected, duplicate, time-out, no
// connection). The authorised document is stored before the sale is marked confirmed, so that a
// sale is never confirmed without its stored document.

#include "core/FerramentasSefaz.h"
#include "core/FerramentasTexto.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/EtapaEmissao.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

TVEZuNFe& Componente()
{
    return GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
}

// No protocol query made yet.
constexpr int kSemConsulta = -999;
// The query found this very document authorised, but it could not be stored.
constexpr int kAutorizadaNaoGuardada = -100;

int CupomAberto()
{
    return DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
}

// Whole seconds from t0 to t1, at least 1.
int Segundos(const QDateTime& t0, const QDateTime& t1)
{
    const qint64 segundos = t0.secsTo(t1);
    return segundos < 1 ? 1 : static_cast<int>(segundos);
}

// The key of the document: the authority's, else the digits of its Id.
QString ChaveDe(const NotaFiscal& nota)
{
    const QString chave = nota.NFe().procNFe().chNFe;
    return chave.isEmpty() ? nota.NumID() : chave;
}

void RegistraDocumento(const NotaFiscal& nota)
{
    TNFCE& nfce = SessaoVenda.NFCE;
    nfce.CHAVE = ChaveDe(nota);
    nfce.DOCUMENTO = nota.NFe().Ide.nNF;
    nfce.MODELO = 65;
}

} // namespace

bool TfmNfce::EnviarNotaOnline()
{
    if (enviando_ || !DMDados)
        return false;
    TNFCE& nfce = SessaoVenda.NFCE;
    TVEZuNFe& nfc = Componente();
    const int cupom = CupomAberto();
    GravaLog(QStringLiteral("Gerando nfc-e 1..."));
    try {
        AbreGavetaImpressora();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    nfce.MODO = TTipoNFC::NFC;
    StatusTerminal.modo_envio_atual = 1;
    Aguarda(true, true);
    lbStatus->setText(QStringLiteral("Gerando a nota fiscal..."));

    bool resultado = false;
    QString guardada; // the text kept by the handling of a failed sending
    try {
        nfc.Configuracoes().Geral().FormaEmissao = TnfTipoEmissao::teNormal;
        // After a time-out the document may have arrived: it is sent again unchanged (the one the
        // component holds, else the stored one), never rebuilt with a new digest.
        // The row keeps it, or this window does when even that could not be written.
        const bool tempoEsgotado = nfce.ULTIMO_ERRO == 12002 || DMNfce->AchaDocNfc(cupom, 1) == 12002;
        if (tempoEsgotado && nfc.NotasFiscais().Count() == 0)
            DMNfce->CarregaXmlBco(cupom, false);
        if (!tempoEsgotado || nfc.NotasFiscais().Count() == 0) {
            try {
                EtapaEmissao(TEtapaEmissao::GeraDocumento);
                GerarNFCe(DMDados->tbNota->FieldByName(QStringLiteral("NF_NUMERO")).AsInteger());
                DMDados->tbNota->FieldByName(QStringLiteral("NF_MODELO")).SetValue(QStringLiteral("65"));
                NotaFiscal& nota = nfc.NotasFiscais().Items(0);
                EtapaEmissao(TEtapaEmissao::GravaGerada);
                if (!DMNfce->GravaDocNfc(cupom, nota.NumID(), nota.XMLAssinado(), QStringLiteral("G"), QString(),
                        nota.NFe().signature().DigestValue, 1, 0))
                    throw std::runtime_error("Documento não gravado: a NFC-e não foi enviada.");
            } catch (const std::exception& erro) {
                MensagemEsc(MensagemErro(erro));
                Aguarda(false);
                DMNfce->AtualizaStatusTerminal();
                return false;
            }
        }
        NotaFiscal& nota = nfc.NotasFiscais().Items(0);
        lbStatus->setText(QStringLiteral("Transmitindo a NFC-e..."));
        imTransmite->show();
        imProgress->show();
        if (SessaoVenda.Empresa && SessaoVenda.Empresa->Endereco->UF == QLatin1String("GO"))
            BotaoOffLine(true); // shown, but not usable while the document travels
        // On the screen before the answer: the sending processes the window's events as it starts
        // (the component's status) and while it waits.

        EtapaEmissao(TEtapaEmissao::TransmiteDocumento);
        const QDateTime t0 = Agora();
        try {
            // Sent as it was signed and stored: signed once, and checked once against the schema
            // (the check begun while it was signed is concluded here; a document read back from the
            // store is checked whole), so that the authority receives the stored text.
            if (!nota.EstaAssinada())
                nota.Assinar();
            nota.Validar();
            nfc.WebServices().Envia(1, true, false);
        } catch (const std::exception& erro) {
            const QString E = MensagemErro(erro);
            resultado = TrataErroEnvio(cupom, E, guardada);
            Aguarda(false);
            if (!resultado)
                btNfc->setFocus();
            DMNfce->AtualizaStatusTerminal();
            imTransmite->hide();
            imProgress->hide();
            return resultado;
        }
        const QDateTime t1 = Agora();
        StatusTerminal.ultima_nota_online = t1;
        StatusTerminal.ultimo_tempo_transmissao = Segundos(t0, t1);
        if (t0.secsTo(t1) >= 7)
            BotaoOffLine(true);
        else if (btNfcOff->isVisible() && !ParametrosSistema.ContingenciaUF)
            BotaoOffLine(false);

        const QString msg = nota.Msg();
        lbStatus->setText(msg);
        imTransmite->hide();
        imProgress->hide();
        // Confirmed only once the authorised document is stored.
        nfce.CONFIRMADA = false;
        nfce.ULTIMO_ERRO = 0;
        nfce.CONTINGENCIA = false;
        nfce.EMAIL_ENVIADO = false;
        GravaLog(msg.left(255));
        if (nota.Denegada() || msg.contains(QLatin1String("Denegad"))) {
            MensagemEsc(msg);
        } else if (nota.Confirmada()) {
            btNfc->setProperty("Tag", 0);
            RegistraDocumento(nota);
            EtapaEmissao(TEtapaEmissao::GravaAutorizada);
            if (!DMNfce->GravaDocNfc(cupom, nfce.CHAVE, nota.XMLOriginal(), QStringLiteral("C"),
                    nota.NFe().procNFe().nProt, QString(), 1, StatusTerminal.ultimo_tempo_transmissao)) {
                // Authorised but not stored: the sale stays open; the next attempt sends this same
                // document again (never one built anew) and the duplicate's query settles it.
                DMNfce->GravaCodErroDocNfc(cupom, 1, 12002);
                nfce.ULTIMO_ERRO = 12002;
            } else {
                resultado = true;
                ConcluiAutorizada(msg, nota.NFe().procNFe().chNFe);
            }
        } else {
            MensagemEsc(msg);
        }
    } catch (const std::exception& erro) {
        resultado = GuardaExterna(cupom, MensagemErro(erro), guardada);
    }
    Aguarda(false);
    imTransmite->hide();
    imProgress->hide();
    DMNfce->AtualizaStatusTerminal();
    if (!resultado)
        btNfc->setFocus();
    return resultado;
}

bool TfmNfce::EmailConfigurado()
{
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    const TConfigEmail* mail = config ? config->ConfigEmail.get() : nullptr;
    if (mail && mail->Automatico && !mail->SmtpHost.trimmed().isEmpty())
        return true;
    const QString email = edEmail->text().trimmed();
    if (!email.isEmpty() && VerificaEmail(email)) {
        GravaLog(QStringLiteral("E-mail do consumidor não enviado: envio de e-mail não configurado"));
        MensagemEnter(QStringLiteral("E-mail não enviado: a loja não tem o envio de e-mail configurado."));
    }
    return false;
}

void TfmNfce::EnviaEmailNfce()
{
    const QString email = edEmail->text().trimmed();
    if (email.isEmpty() || !VerificaEmail(email) || !EmailConfigurado())
        return;
    lbStatus->setText(QStringLiteral("Enviando email..."));
    SessaoVenda.NFCE.EMAIL_ENVIADO = true;
    // A mail that fails is shown once by the data module; the sale goes on.
    if (!DMNfce->EnviaEmail(email))
        GravaLog(QStringLiteral("Email não enviado: ") + email);
}

void TfmNfce::ConcluiAutorizada(const QString& msg, const QString& chave)
{
    TNFCE& nfce = SessaoVenda.NFCE;
    nfce.CONFIRMADA = true;
    nfce.ULTIMO_ERRO = 0;
    btNfc->setProperty("Tag", 0);
    lbStatus->setText(msg);
    EtapaEmissao(TEtapaEmissao::ConfirmaVenda);
    // The row is posted confirmed by the closing, in one transaction with the document's item data
    // and payments: a sale is never confirmed without them. The authorised document is on the disk
    // already: a sale left unconfirmed is confirmed from it by the next start.
    TConsultaBanco& venda = *DMDados->tbNota;
    if (venda.State() == dsBrowse)
        venda.Edit();
    venda.FieldByName(QStringLiteral("FLG_CONFIRMADA")).SetValue(QStringLiteral("T"));
    venda.FieldByName(QStringLiteral("NF_CHAVE")).SetValue(nfce.CHAVE);
    EnviaEmailNfce();
    if (std::abs(venda.FieldByName(QStringLiteral("VLR_TROCO")).AsFloat()) > 0)
        MensagemEnter(msg + QLatin1Char('\r') + chave);
}

bool TfmNfce::TrataErroEnvio(int cupom, const QString& E, QString& guardada)
{
    TNFCE& nfce = SessaoVenda.NFCE;
    if (E.contains(QLatin1String("12007 - "))) {
        FalhaConexao(12007,
            QStringLiteral("Falha na conexão de internet (12007)\rVerifique a conexão e tente enviar novamente!"));
        DMNfce->GravaCodErroDocNfc(cupom, 1, 12007);
        return false;
    }
    // No connection could be made: a network failure, for which the off-line issue is offered.
    if (E.contains(QLatin1String("12029 - "))) {
        FalhaConexao(12029,
            QStringLiteral("Não foi possível conectar à SEFAZ (12029)\rVerifique a conexão de internet e o "
                           "certificado digital e tente enviar novamente!"));
        DMNfce->GravaCodErroDocNfc(cupom, 1, 12029);
        return false;
    }
    if (E.contains(QLatin1String("12002 - "))) {
        DMNfce->GravaCodErroDocNfc(cupom, 1, 12002);
        FalhaConexao(12002, QStringLiteral("O servidor da SEFAZ não respondeu! (12002)\rTente enviar novamente!"));
        return false;
    }
    // The authority answered: whatever the answer, the earlier time-out no longer holds the window.
    nfce.ULTIMO_ERRO = 0;
    guardada = E;
    LeProtNFe(Componente().WebServices().Enviar().RetWS);
    int consulta = kSemConsulta;
    if (RetornoSefaz.Cod_status == 204 || Componente().WebServices().Enviar().cStat == 204) {
        consulta = ConsultaProtocoloOnLine(cupom);
        if (consulta == -2) {
            FalhaConexao(12002, QStringLiteral("O servidor da SEFAZ não respondeu! (12002)\rTente enviar novamente!"));
            return false;
        }
        if (consulta == -3) {
            FalhaConexao(12007,
                QStringLiteral("Falha na conexão de internet (12007)\rVerifique a conexão e tente enviar novamente!"));
            return false;
        }
        if (consulta == 100 || consulta == kAutorizadaNaoGuardada)
            return AutorizadaNaConsulta(consulta);
    }
    if (E.toUpper().contains(QLatin1String("ERRO NAO CATALOGADO - "))) {
        DMNfce->GravaCodErroDocNfc(cupom, 1, 99999);
        nfce.ULTIMO_ERRO = 99999;
        return false;
    }
    if (E.contains(QLatin1String("Duplicidade")))
        return TrataDuplicidade(cupom, E, consulta);
    MensagemEsc(QString(E).remove(QStringLiteral("{http://www.portalfiscal.inf.br/nfe}")));
    ClassificaFalha(E);
    return false;
}

void TfmNfce::ClassificaFalha(const QString& E)
{
    const QString texto = RemoveAcentos(E).toUpper();
    if (texto.contains(QLatin1String("VALIDACAO")))
        return;
    if (texto.contains(QLatin1String("REJEICAO")) && !texto.contains(QLatin1String("CATALOGADO"))) {
        IsRejeitada = true;
        return;
    }
    try {
        SessaoVenda.NFCE.OFF_NET = !TemNet();
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    BotaoOffLine(true);
}

void TfmNfce::FalhaConexao(int codigo, const QString& mensagem)
{
    MensagemEsc(mensagem);
    SessaoVenda.NFCE.ULTIMO_ERRO = codigo;
    BotaoOffLine(true);
    ++SessaoVenda.QtdeErroEnvio;
}

int TfmNfce::ConsultaProtocoloOnLine(int cupom)
{
    TVEZuNFe& nfc = Componente();
    if (nfc.NotasFiscais().Count() == 0)
        return 0;
    NotaFiscal& nota = nfc.NotasFiscais().Items(0);
    EtapaEmissao(TEtapaEmissao::ConsultaProtocolo);
    TNFeConsulta& consulta = nfc.WebServices().Consulta();
    try {
        consulta.Clear();
        consulta.SetNFeChave(nota.NumID());
        consulta.Executar();
    } catch (const std::exception& erro) {
        const QString texto = MensagemErro(erro);
        GravaLog(QStringLiteral("Consulta: ") + texto);
        if (texto.contains(QLatin1String("12002 - ")))
            return -2;
        if (texto.contains(QLatin1String("12007 - ")) || texto.contains(QLatin1String("12029 - ")))
            return -3;
        return 0;
    }
    if (!TVEZuNFe::CstatConfirmada(consulta.cStat))
        return consulta.cStat;
    // Authorised, but only this very document settles the sale: the digest it was signed with.
    const QString digest = nota.NFe().signature().DigestValue;
    if (!nota.Confirmada() || digest.isEmpty() || consulta.protNFe().digVal != digest) {
        GravaLog(QStringLiteral("Consulta: a SEFAZ autorizou outro documento com a chave ") + nota.NumID());
        return 0;
    }
    RegistraDocumento(nota);
    EtapaEmissao(TEtapaEmissao::GravaConsultada);
    if (!DMNfce->GravaDocNfc(cupom, SessaoVenda.NFCE.CHAVE, nota.XMLOriginal(), QStringLiteral("C"), consulta.Protocolo,
            QString(), 1, 0)) {
        // Authorised but not stored (the store showed why): never a rejection. The sale stays open
        // and the next sending, of this same document, settles it by the same query.
        DMNfce->GravaCodErroDocNfc(cupom, 1, 12002);
        SessaoVenda.NFCE.ULTIMO_ERRO = 12002;
        return kAutorizadaNaoGuardada;
    }
    SessaoVenda.NFCE.CONFIRMADA = true;
    SessaoVenda.NFCE.ULTIMO_ERRO = 0;
    return 100;
}

bool TfmNfce::AutorizadaNaConsulta(int consulta)
{
    if (consulta != 100)
        return false;
    // Shown as the authorisation it is, as a sending answered at once shows it.
    const TNFeConsulta& resposta = Componente().WebServices().Consulta();
    ConcluiAutorizada(resposta.protNFe().xMotivo, SessaoVenda.NFCE.CHAVE);
    return true;
}

bool TfmNfce::TrataDuplicidade(int cupom, const QString& E, int consulta)
{
    // The authority has a document with this key: asked what it holds, its protocol is taken when
    // it is this very document (the same digest); otherwise the row stays '?' for the send queue.
    if (consulta == kSemConsulta)
        consulta = ConsultaProtocoloOnLine(cupom);
    if (consulta == 100 || consulta == kAutorizadaNaoGuardada)
        return AutorizadaNaConsulta(consulta);
    TNFeConsulta& resposta = Componente().WebServices().Consulta();
    if (consulta == 217 || consulta == 539) {
        MensagemEsc(QStringLiteral("NFC-e já utilizada!\rEntre em contato com o suporte técnico."));
        ClassificaFalha(E);
        return false;
    }
    NotaFiscal& nota = Componente().NotasFiscais().Items(0);
    MensagemEsc(E);
    RegistraDocumento(nota);
    EtapaEmissao(TEtapaEmissao::GravaConsultada);
    if (!DMNfce->GravaDocNfc(cupom, SessaoVenda.NFCE.CHAVE, nota.XMLAssinado(), QStringLiteral("?"), resposta.Protocolo,
            QString(), 1, 0))
        return false;
    SessaoVenda.NFCE.CONFIRMADA = true;
    return true;
}

bool TfmNfce::GuardaExterna(int cupom, const QString& texto, const QString& guardada)
{
    imTransmite->hide();
    imProgress->hide();
    lbStatus->setText(QStringLiteral("Erro ao enviar a NFC-e!"));
    TVEZuNFe& nfc = Componente();
    const QString R = nfc.NotasFiscais().Count() > 0 ? nfc.NotasFiscais().Items(0).Msg().trimmed() : QString();
    const QString limpo = TrataMsg(texto.trimmed());
    MensagemEsc(
        QStringLiteral("Erro ao enviar a NFC!\r") + guardada + QLatin1Char('\r') + R + QLatin1Char('\r') + limpo);
    if ((R + guardada).contains(QLatin1String("Duplicidade")) && nfc.NotasFiscais().Count() > 0)
        return TrataDuplicidade(cupom, R + guardada, kSemConsulta);
    if ((R + limpo + guardada).contains(QLatin1String("Rejeicao")))
        return false;
    try {
        SessaoVenda.NFCE.OFF_NET = !TemNet();
        QString status;
        SessaoVenda.NFCE.OFF_SEF = WSSatus(status);
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
    }
    BotaoOffLine(true);
    return false;
}
