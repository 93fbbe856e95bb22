// The sending of the send queue: the contingency send of a stored document, the protocol query of
// a stored document, the readers of the authority's answers, the stored protocol and the deferred
// cancellation of a sale.

#include "core/ErroIgnorado.h"
#include "core/FerramentasSefaz.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/AgoraFiscal.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeEnvEvento.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/security/EVEZuException.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// The parameter names pair by position with the value list of each call, so every statement that
// uses them passes the sale first and the emission mode second.
const QStringList kCupMod = { QStringLiteral("piCup"), QStringLiteral("piMod") };

// Gives one text for both kinds of exception. The sending code searches this text for transport
// codes such as "12002 - ", so the wording decides the outcome as well as the log entry.
QString TextoErro(const std::exception& erro)
{
    // The cast on a pointer yields null for any other exception type, which then falls through to
    // MensagemErro instead of raising again.
    if (const auto* fiscal = dynamic_cast<const EVEZuException*>(&erro))
        return fiscal->Mensagem();
    return MensagemErro(erro);
}

// The authorisation protocol (infProt with cStat 100 or 150) of a stored document: its nProt and
// chNFe; empty when it carries none (a denial's protocol is no authorisation).
struct TProtocoloGuardado {
    QString nProt;
    QString chNFe;
};

// Reads the whole text as XML and tells whether it parsed to the end. Blank text counts as
// malformed, and so does an answer cut off in the middle, such as "<a><b></b>", because the outer
// element is never closed.
bool XmlBemFormado(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return false;
    QXmlStreamReader leitor(texto);
    // atEnd() also turns true once the reader meets an error, so malformed text ends the loop and
    // hasError() then tells the two endings apart.
    while (!leitor.atEnd())
        leitor.readNext();
    return !leitor.hasError();
}

// Finds the first infProt block and picks the three fields inside it only, so a cStat elsewhere in
// the document is never mistaken for the protocol's own.
TProtocoloGuardado ProtocoloDoXml(const QString& xml)
{
    // The character after the name must be a blank or ">", which admits a tag with attributes but
    // not a longer tag name. The lazy match stops at the first closing tag, and the dot option
    // lets the block span several lines.
    static const QRegularExpression infProt(
        QStringLiteral("<infProt[\\s>].*?</infProt>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression campo(QStringLiteral("<(nProt|chNFe|cStat)>([^<]*)</"));
    TProtocoloGuardado p;
    const QRegularExpressionMatch m = infProt.match(xml);
    if (!m.hasMatch())
        return p;
    // The code is judged only after the loop, because cStat may come before or after nProt and
    // chNFe. A block with nProt filled in and cStat 110 therefore still gives an empty result.
    QString cStat;
    for (auto it = campo.globalMatch(m.captured(0)); it.hasNext();) {
        const QRegularExpressionMatch c = it.next();
        if (c.captured(1) == QLatin1String("nProt"))
            p.nProt = c.captured(2).trimmed();
        else if (c.captured(1) == QLatin1String("chNFe"))
            p.chNFe = c.captured(2).trimmed();
        else
            cStat = c.captured(2).trimmed();
    }
    if (cStat != QLatin1String("100") && cStat != QLatin1String("150"))
        return {};
    return p;
}

} // namespace

// Applies the payment corrections to the first document of the component, in memory only, and
// tells whether anything really changed. EnviaNotaContingencia signs an already signed document
// again when this gives true, so a change left unreported would go out under the old signature. A
// document must be loaded before the call.
bool TDMFiscal::AjustaPagamentosContingencia()
{
    TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
    bool mudou = false;
    // A document without payments gets a single cash payment of the products' total with no
    // change: products of 25.00 give cash of 25.00. This also guarantees that Items(0) exists for
    // the code below.
    if (nfe.pag.Count() == 0) {
        TpagCollectionItem& pag = nfe.pag.New();
        pag.tPag = TnfFormaPagamento::fpDinheiro;
        pag.vPag = nfe.Total.ICMSTot.vProd;
        nfe.pag.vTroco = TCurrency();
        mudou = true;
    }
    // The change is noted only when the value differs. A payment already marked as not integrated
    // leaves the flag alone, so the document can still go out as it was signed.
    auto naoIntegrado = [&mudou](TpagCollectionItem& pag) {
        mudou = mudou || pag.tpIntegra != TtpIntegra::tiPagNaoIntegrado;
        pag.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    };
    // This rule holds in every state but looks at the first payment only, and only when the
    // integration type was not informed. The rules in the loop below depend on the state and cover
    // all card payments.
    TpagCollectionItem& primeira = nfe.pag.Items(0);
    if ((primeira.tPag == TnfFormaPagamento::fpCartaoCredito || primeira.tPag == TnfFormaPagamento::fpValeRefeicao)
        && primeira.tpIntegra == TtpIntegra::tiNaoInformado)
        naoIntegrado(primeira);
    // With no company or address loaded the state is empty, so none of the state rules below
    // applies; the "Voucher" description is still set.
    const QString uf = SessaoVenda.Empresa && SessaoVenda.Empresa->Endereco
        ? SessaoVenda.Empresa->Endereco->UF.toUpper()
        : QString();
    for (TpagCollectionItem& pag : nfe.pag) {
        if (pag.tPag == TnfFormaPagamento::fpOutro && pag.xPag != QLatin1String("Voucher")) {
            pag.xPag = QStringLiteral("Voucher");
            mudou = true;
        }
        const bool cartao
            = pag.tPag == TnfFormaPagamento::fpCartaoCredito || pag.tPag == TnfFormaPagamento::fpCartaoDebito;
        if (cartao && (uf == QLatin1String("GO") || uf == QLatin1String("RJ") || uf == QLatin1String("RN"))
            && pag.CNPJ.isEmpty())
            naoIntegrado(pag);
        // Runs after the test for an empty CNPJ, so clearing the field here does not trigger that
        // rule in the same pass. The change is flagged explicitly because the payment may already
        // be marked as not integrated, while the CNPJ is altered in any case.
        if (cartao && uf == QLatin1String("RN") && pag.CNPJ == QLatin1String("XXXXXXXXXXXXXX")) {
            naoIntegrado(pag);
            pag.CNPJ.clear();
            mudou = true;
        }
    }
    return mudou;
}

// Turns the negative results of ConsultaNFCSefaz into the text kept in motivoFalha_. The last text
// serves -1 and any value without a text of its own.
QString TDMFiscal::MotivoConsulta(int Consulta)
{
    if (Consulta == -2)
        return QStringLiteral("A SEFAZ não respondeu à consulta (12002)");
    if (Consulta == -3)
        return QStringLiteral("Sem conexão com a SEFAZ");
    return QStringLiteral("A SEFAZ não respondeu à consulta do documento");
}

// Sends the sale's mode 9 document, asking the authority first when an earlier sending timed out.
// It gives 1 when the document is settled, whether authorised or denied, 0 when the query got no
// usable answer, and otherwise the result of EnviaNotaContingencia.
int TDMFiscal::EnviaGemeoOff(int Cupom, const QString& Xml, int CodRejeicao)
{
    int status = 0;
    try {
        const TResultadoSql linha = ConexaoXml->Consulta(
            QStringLiteral("select cod_status from nfe_documento where cod_vnd_nota = :piCup and modo_emissao = 9"),
            { QStringLiteral("piCup") }, { Cupom });
        status = linha.Linhas.isEmpty() ? 0 : linha.Linhas.first().value(0).toInt();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaGemeoOff: ") + MensagemErro(erro));
    }
    // EnviaNotaContingencia writes this mark when a sending times out and removes it once a later
    // sending is answered.
    if (status == 12002) {
        // Sent before without an answer: sent again only to an authority that does not have it.
        const int q = ConsultaNFCSefaz(Cupom, 9);
        if (q == 100) {
            AtualizaDocumentoXML(Cupom, 9);
            AddLog(QStringLiteral("Nota cont na base da sefaz ") + QString::number(Cupom));
            GravaLog(QStringLiteral("Achou na sefaz emiss 9"));
            return 1;
        }
        if (TVEZuNFe::CstatDenegada(q)) {
            AtualizaStatusDenegada(Cupom, 9, q);
            return 1;
        }
        // Nothing is sent while it is unknown whether the authority has the document. The 12002
        // mark stays in the row, so the next pass starts with the query again.
        if (q == -1 || q == -2 || q == -3) {
            motivoFalha_ = MotivoConsulta(q);
            return 0;
        }
    }
    GravaLog(QStringLiteral("Enviando emiis 9"));
    // The query may have replaced the document loaded in the component. That does no harm here,
    // since the call clears the list and loads Xml afresh.
    const int r = EnviaNotaContingencia(Cupom, 9, Xml, CodRejeicao);
    GravaLog(QStringLiteral("Status: ") + QString::number(r));
    return r;
}

// Loads the stored text, turns it into an off-line document, applies the payment fixes and the
// correction for CodRejeicao, then validates, sends and records the outcome. It gives 1 when
// authorised or denied, -1 when the document fails validation and nothing is sent, 0 when there is
// no document, no status code or an unexpected error, and otherwise the status code of the answer.
int TDMFiscal::EnviaNotaContingencia(int Cupom, int tpEmiss, const QString& Xml, int CodRejeicao)
{
    const QString sale = QString::number(Cupom);
    TNotasFiscais& notas = acNfc_->NotasFiscais();
    // Kept for the whole method, because the document may have to be loaded a second time from the
    // same text after a trial correction.
    const QString texto = XmlDoBanco(Xml);
    try {
        notas.Clear();
        notas.LoadFromString(texto);
        if (notas.Count() == 0)
            return 0;
        NotaFiscal& nota = notas.Items(0);
        TNFe& nfe = nota.NFe();
        // A signed off-line document is sent as it was signed, so that the document authorised is
        // the one whose DANFCe and QR code the consumer holds; it is rebuilt and signed again only
        // when the payment fixes or the correction of the last rejection change it.
        const bool assinadaOff = nfe.Ide.tpEmis == TnfTipoEmissao::teOffLine && nota.EstaAssinada();
        // The signed state was taken just above, before the mode is overwritten here. A document
        // stored in another mode therefore always counts as changed and is signed again, even if
        // it already carried a signature.
        if (nfe.Ide.tpEmis != TnfTipoEmissao::teOffLine) {
            nfe.Ide.dhCont = nfe.Ide.dEmi;
            nfe.Ide.tpEmis = TnfTipoEmissao::teOffLine;
            nfe.Ide.xJust = QStringLiteral("Problemas tecnicos de conexao");
        }
        bool mudou = !assinadaOff;
        try {
            // The call stands on the left of the "or" on purpose: with mudou first, a document
            // already marked as changed would skip its payment fixes.
            mudou = AjustaPagamentosContingencia() || mudou;
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("Contingência: pagamentos do documento não ajustados"));
        }
        // A correction may leave the document as it was: then it is still sent as signed.
        if (CodRejeicao > 0 && !mudou) {
            // The correction is tried on the loaded document and the XML before and after is
            // compared. Only a real difference costs the document its original signature.
            const QString antes = nota.GerarXML();
            if (TrataRejeicao(CodRejeicao))
                mudou = nota.GerarXML() != antes;
            // The trial copy is dropped and the stored text loaded again, so an unchanged document
            // goes out exactly as stored. The references nota and nfe were taken before this
            // Clear; the code below fetches Items(0) anew and must go on doing so.
            notas.Clear();
            notas.LoadFromString(texto);
            if (mudou)
                TrataRejeicao(CodRejeicao);
        } else if (CodRejeicao > 0) {
            // The document is to be signed again anyway, so the correction is applied directly,
            // without the trial.
            TrataRejeicao(CodRejeicao);
        }
        // Removes the result of any earlier protocol, so that what is read after the sending
        // belongs to this attempt.
        notas.Items(0).NFe().procNFe().cStat = 0;
        notas.Items(0).NFe().procNFe().nProt.clear();
        const bool comoAssinada = !mudou;
        NotaFiscal& envio = notas.Items(0);
        try {
            if (!comoAssinada) {
                try {
                    envio.Assinar();
                } catch (const std::exception&) {
                    // The validation below refuses a document left unsigned.
                    GravaErroIgnorado(QStringLiteral("Contingência: documento não assinado de novo"));
                }
            }
            // Runs for the document sent as signed too. A failure here gives -1 before any
            // transmission, which keeps it apart from the 0 of a sending without a usable answer.
            envio.Validar();
        } catch (const std::exception& erro) {
            const QString msg = TextoErro(erro);
            GravaLog(msg.left(255));
            AddLog(sale + QStringLiteral(" - ") + msg);
            motivoFalha_ = msg;
            return -1;
        }

        const QDateTime inicio = Agora();
        bool levantou = false;
        QString emsg;
        try {
            // An unchanged document goes straight to the web service, while a changed one goes
            // through the component's Enviar.
            if (comoAssinada)
                acNfc_->WebServices().Envia(Cupom, true, false);
            else
                acNfc_->Enviar(Cupom, false, true, false);
        } catch (const std::exception& erro) {
            // The exception is only noted, not returned, because a refusal by the authority may
            // also arrive this way. The document's state and the raw answer are still examined
            // below.
            levantou = true;
            emsg = TextoErro(erro).trimmed();
        }
        const NotaFiscal& enviada = notas.Items(0);
        // A transport failure ("12002 - ", "12029 - " ...) delivered nothing, or nothing the
        // authority answered; any other outcome is its answer.
        static const QRegularExpression transporte(QStringLiteral("\\b12\\d{3} - "));
        // No exception means delivered. With one, "12029 - ..." gives false, while a text without
        // such a code gives true. The word boundary keeps the pattern from matching the tail of a
        // longer number, as in "312029 - ".
        entregue_ = !levantou || !emsg.contains(transporte);
        if (levantou && !entregue_)
            motivoFalha_ = emsg;
        // Past the time-out the document may have arrived: the next pass asks before it sends it
        // again. Once the authority answered a sending, the mark goes.
        if (emsg.contains(QLatin1String("12002 - ")))
            (void)ExecutaXml(QStringLiteral("update nfe_documento set cod_status = 12002 where cod_vnd_nota = :piCup "
                                            "and modo_emissao = :piMod"),
                kCupMod, { Cupom, tpEmiss });
        else if (entregue_)
            (void)ExecutaXml(QStringLiteral("update nfe_documento set cod_status = 0 where cod_vnd_nota = :piCup and "
                                            "modo_emissao = :piMod and cod_status = 12002"),
                kCupMod, { Cupom, tpEmiss });
        if (!levantou) {
            const QDateTime fim = Agora();
            StatusTerminal.modo_envio_atual = 1;
            StatusTerminal.ultima_nota_online = fim;
            // secsTo counts whole seconds, so a sending that took 0.7 s would give 0; it is
            // recorded as 1, and one of 3.4 s as 3.
            StatusTerminal.ultimo_tempo_transmissao = std::max<qint64>(1, inicio.secsTo(fim));
        }
        // Both tests are needed: a document for which Denegada() holds must reach the denial
        // branch below, whatever Confirmada() says.
        if (enviada.Confirmada() && !enviada.Denegada()) {
            const QString chave = enviada.NFe().procNFe().chNFe;
            AddLog(QStringLiteral("Confirmada - ") + chave);
            GravaLog(QStringLiteral("Confirmada - ") + chave);
            AtualizaDocumentoXML(Cupom, tpEmiss);
            AtualizaStatusTerminal();
            return 1;
        }
        if (enviada.Denegada()) {
            // A denial is final: the document is recorded as denied, never as authorised.
            AtualizaStatusDenegada(Cupom, tpEmiss, enviada.cStat());
            return 1;
        }
        // The code is taken from the raw answer first, and from the document only when the answer
        // yields none. This has to come before the tests below, which all rely on Cod_status.
        LeRetornoProtNFe(acNfc_->WebServices().Enviar().RetornoWS);
        if (RetornoSefaz.Cod_status == 0 && enviada.cStat() > 0)
            RetornoSefaz.Cod_status = enviada.cStat();
        const QString msg = enviada.Msg().trimmed();
        // The sending raised nothing, yet no code was found: there is no rejection to record or
        // correct, so the reason is kept and 0 returned.
        if (!levantou && RetornoSefaz.Cod_status == 0) {
            motivoFalha_ = msg.isEmpty() ? QStringLiteral("A SEFAZ não autorizou o documento") : msg;
            return 0;
        }
        const QString linha
            = QStringLiteral("Erro: ") + sale + QStringLiteral(" - ") + emsg + QStringLiteral(" / ") + msg;
        // After a transport failure motivoFalha_ already holds the exception text and is kept. For
        // an answered sending the document's own message is preferred to that of the exception.
        if (entregue_)
            motivoFalha_ = msg.isEmpty() ? emsg : msg;
        // Code 204 is kept out of the visible log and, below, is not recorded as a rejection. It
        // still reaches the file log, and the caller through the return value.
        if (RetornoSefaz.Cod_status != 204)
            AddLog(linha);
        GravaLog(linha.left(255));
        GravaLog(QStringLiteral("Rejeicao:") + QString::number(RetornoSefaz.Cod_status));
        // Accents and case are removed before the search, so "Rejeição", "REJEIÇÃO" and "Rejeicao"
        // all match.
        if (RemoveAcentos(msg + emsg).toUpper().contains(QLatin1String("REJEICAO")) && RetornoSefaz.Cod_status != 204)
            AtualizaStatusRejeicao(Cupom, tpEmiss);
        return RetornoSefaz.Cod_status;
    } catch (const std::exception& erro) {
        const QString msg = TextoErro(erro);
        GravaLog(msg.left(255));
        AddLog(sale + QStringLiteral(" - ") + msg);
        motivoFalha_ = msg;
        return 0;
    }
}

// Loads the stored document into the component, replacing the one there, and asks the authority
// about its key. A positive result is the status code of the answer; -1 means no document or no
// usable answer, -2 a time-out and -3 no connection.
int TDMFiscal::ConsultaNFCSefaz(int Cupom, int TipoEmissao)
{
    if (!CarregaXmlBco(Cupom, TipoEmissao) || acNfc_->NotasFiscais().Count() == 0)
        return -1;
    int resultado = -1;
    TNFeConsulta& consulta = acNfc_->WebServices().Consulta();
    try {
        // The Id is "NFe" followed by the 44 digits of the access key, and the query takes the
        // digits alone.
        const QString chave = SoNumeros(acNfc_->NotasFiscais().Items(0).NFe().infNFe.ID);
        consulta.Clear();
        consulta.SetNFeChave(chave);
        bool levantou = false;
        try {
            consulta.Executar();
        } catch (const std::exception& erro) {
            // Any error other than the three transport codes below may have been raised after an
            // answer arrived, so the method goes on to look at RetornoWS.
            levantou = true;
            const QString msg = TextoErro(erro);
            GravaLog(msg.left(255));
            if (msg.contains(QLatin1String("12002 - ")))
                return -2;
            if (msg.contains(QLatin1String("12007 - ")) || msg.contains(QLatin1String("12029 - ")))
                return -3;
            // A digest that differs from the authorised one is not papered over with the stored
            // digest: the answer is read as it came.
        }
        // An answer cut short or not XML is no answer: its code is not read.
        if (levantou && !XmlBemFormado(consulta.RetornoWS))
            return -1;
        const int c = LeCStatRetorno(consulta.RetornoWS);
        GravaLog(
            QStringLiteral("Consulta sefaz: ") + chave + QStringLiteral("  [") + QString::number(c) + QLatin1Char(']'));
        resultado = c;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ConsultaNFCSefaz: ") + TextoErro(erro).left(200));
    }
    return resultado;
}

int TDMFiscal::LeCStatRetorno(const QString& Texto)
{
    return LeCStat(Texto);
}

// Motivo is emptied after the reading, so callers must not expect a reason there;
// EnviaNotaContingencia takes it from the document's Msg().
void TDMFiscal::LeRetornoProtNFe(const QString& Texto)
{
    LeProtNFe(Texto);
    RetornoSefaz.Motivo.clear();
}

// Gives an empty text for a missing connection, a missing row and a database error alike; only the
// error leaves a log entry.
QString TDMFiscal::AchaDigestValueBco(int Cupom, int TipoEmissao)
{
    try {
        if (!ConexaoXml)
            return QString();
        const TResultadoSql linha = ConexaoXml->Consulta(
            QStringLiteral(
                "select digest_value from nfe_documento where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
            kCupMod, { Cupom, TipoEmissao });
        return linha.Linhas.isEmpty() ? QString() : linha.Linhas.first().value(0).toString();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaDigestValueBco: ") + MensagemErro(erro));
        return QString();
    }
}

QString TDMFiscal::AchaDigestValueDoc(const QString& xml)
{
    return TDMNfce::AchaDigestValue(xml);
}

namespace {

// Reads the stored XML of one row and extracts its authorisation protocol. Database errors pass
// through to the two callers below, which log them and answer as if there were no protocol.
TProtocoloGuardado ProtocoloDaLinha(TConexaoBanco* xml, int Cupom, int TipoEmissao)
{
    if (!xml)
        return {};
    const TResultadoSql linha = xml->Consulta(
        QStringLiteral("select documento_xml from nfe_documento where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        kCupMod, { Cupom, TipoEmissao });
    if (linha.Linhas.isEmpty())
        return {};
    return ProtocoloDoXml(xml->Dialeto().XmlDoBanco(linha.Linhas.first().value(0).toString()));
}

} // namespace

bool TDMFiscal::VerificaProtocoloNfc(int Cupom, int TipoEmissao)
{
    try {
        const QString nProt = ProtocoloDaLinha(ConexaoXml, Cupom, TipoEmissao).nProt;
        // The literal text "NULL" in the protocol field counts as no protocol.
        return !nProt.isEmpty() && nProt != QLatin1String("NULL");
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaProtocoloNfc: ") + MensagemErro(erro));
        return false;
    }
}

QString TDMFiscal::ChaveProtocoloNfc(int Cupom, int TipoEmissao)
{
    try {
        const QString chave = ProtocoloDaLinha(ConexaoXml, Cupom, TipoEmissao).chNFe;
        // An access key has 44 characters; a key of any other length is treated as absent.
        return chave.size() == 44 ? chave : QString();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ChaveProtocoloNfc: ") + MensagemErro(erro));
        return QString();
    }
}

// Sends the cancellation event of an authorised sale and records the answer. It gives true only
// when the event was accepted; otherwise the cancellation stays pending.
bool TDMFiscal::EnviaCancelamento(int cupom)
{
    GravaLog(QStringLiteral("Cancelando o cupom ") + QString::number(cupom));
    // The event is sent for the sale's own authorised document; without one nothing is sent and the
    // cancellation stays pending.
    int modo = 0;
    try {
        const TResultadoSql linha = ConexaoXml->Consulta(
            QStringLiteral("select modo_emissao from nfe_documento where cod_vnd_nota = :piCup and flg_enviada = 'C' "
                           "order by modo_emissao"),
            { QStringLiteral("piCup") }, { cupom });
        // With several authorised rows the lowest mode wins: modes 1 and 9 give 1. If there is
        // none, or the query fails, modo stays 0 and the test below ends the method.
        if (!linha.Linhas.isEmpty())
            modo = linha.Linhas.first().value(0).toInt();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaCancelamento: ") + MensagemErro(erro));
    }
    // The load comes last, so the component's document is replaced only once the row is known to
    // hold a protocol. The event is then sent with that document loaded.
    if (modo == 0 || !VerificaProtocoloNfc(cupom, modo) || !CarregaXmlBco(cupom, modo)) {
        GravaLog(QStringLiteral("Cancelamento pendente: documento autorizado não encontrado"));
        return false;
    }
    TEventoNFe& eventos = acNfc_->EventoNFe();
    // Events left from an earlier cancellation are dropped, so that Items(0) below is the event
    // created here.
    eventos.Evento.Clear();
    TInfEvento& evento = eventos.Evento.New().InfEvento;
    evento.dhEvento = AgoraNoFusoDaConfiguracao(acNfc_->Configuracoes().WebServices());
    evento.tpEvento = TnfTpEvento::teCancelamento;
    // The layout asks for a justification of 15 to 255 characters, so a replacement text must stay
    // within those limits.
    evento.detEvento.xJust = QStringLiteral("O cliente desistiu da compra.");
    int cStat = 0;
    try {
        const bool enviado = acNfc_->EnviarEvento(cupom);
        const TRetInfEvento& resposta = eventos.Evento.Items(0).RetInfEvento;
        cStat = resposta.cStat;
        // A successful call is not enough, because the event carries a status of its own. Only 135
        // and 155 count as a cancellation; any other code is recorded as an error.
        if (enviado && (cStat == 135 || cStat == 155)) {
            GrvCancelamentoSefaz(cupom);
            AtualizaProtocoloCancNFE(cupom, resposta.nProt);
            GravaDocNfcCancelada(cupom, 65, resposta.chNFe, QString::fromUtf8(resposta.XML), resposta.nProt);
            GravaLog(QStringLiteral("NFC-e cancelada com sucesso!\rProtocolo: ") + resposta.nProt);
            AddLog(QStringLiteral("Cupom cancelado ") + QString::number(cupom));
            return true;
        }
        GravaErroCancelamento(cupom, cStat);
        GravaLog(QStringLiteral("Erro ao cancelar a NF-e!\r") + QString::number(cStat) + QStringLiteral(" - ")
            + resposta.xMotivo);
    } catch (const std::exception& erro) {
        // The code recorded is the event's own answer; 0 when the event was not answered.
        cStat = acNfc_->WebServices().EnvEvento().cStat;
        GravaErroCancelamento(cupom, cStat);
        GravaLog((QStringLiteral("Erro ao cancelar a NF-e!\r") + QString::number(cStat) + QStringLiteral(" - ")
            + TextoErro(erro))
                     .left(255));
    }
    AddLog(QStringLiteral("Cancelamento pendente ") + QString::number(cupom) + QStringLiteral(" [")
        + QString::number(cStat) + QLatin1Char(']'));
    return false;
}

// Marks both the sale and its items as cancelled in the sales database. It is called only after
// the authority accepted the event.
void TDMFiscal::GrvCancelamentoSefaz(int cupom)
{
    (void)ExecutaVenda(QStringLiteral("update vnd_nota set chk_cancelado_ecf = 'T' where cod_vnd_nota = :piCup"),
        { QStringLiteral("piCup") }, { cupom });
    (void)ExecutaVenda(QStringLiteral("update vnd_item set chk_cancelado_ecf = 'T' where cod_vnd_nota = :piCup"),
        { QStringLiteral("piCup") }, { cupom });
}

// The update has no mode condition, so it reaches all rows of the sale. chk_exportado goes back to
// 'F' along with the new protocol.
void TDMFiscal::AtualizaProtocoloCancNFE(int Cupom, const QString& Protocolo)
{
    (void)ExecutaXml(QStringLiteral("update nfe_documento set protocolo_canc = :psPrt, chk_exportado = 'F' where "
                                    "cod_vnd_nota = :piCup"),
        { QStringLiteral("psPrt"), QStringLiteral("piCup") }, { Protocolo, Cupom });
}

// Keeps one nfe_cancelada row per sale: the first call inserts it, a repeated one updates it. The
// unnamed number is not used.
bool TDMFiscal::GravaDocNfcCancelada(int Cupom, int, const QString& sChave, const QString& sXml, const QString& sProt)
{
    try {
        if (!ConexaoXml)
            return false;
        const QStringList nomes = { QStringLiteral("piCup"), QStringLiteral("pdDat"), QStringLiteral("psXml"),
            QStringLiteral("psPrt"), QStringLiteral("psChv") };
        // The XML is converted to the form the database stores; ProtocoloDaLinha shows the reverse
        // step, XmlDoBanco, on reading.
        const QVariantList valores = { Cupom, Agora(), ConexaoXml->Dialeto().XmlParaBanco(sXml), sProt, sChave };
        const bool existe = !ConexaoXml
                                 ->Consulta(QStringLiteral("select cod_vnd_nota from nfe_cancelada where "
                                                           "cod_vnd_nota = :piCup"),
                                     { QStringLiteral("piCup") }, { Cupom })
                                 .Linhas.isEmpty();
        // The update leaves data_cancel alone, so a repeated recording keeps the date of the first
        // one.
        if (existe)
            ConexaoXml->Execute(QStringLiteral("update nfe_cancelada set documento_xml = :psXml, protocolo_canc = "
                                               ":psPrt, nf_chave = :psChv, chk_exportado = 'F' where cod_vnd_nota = "
                                               ":piCup"),
                nomes, valores);
        else
            ConexaoXml->Execute(QStringLiteral("insert into nfe_cancelada (cod_vnd_nota, data_cancel, documento_xml, "
                                               "protocolo_canc, nf_chave, chk_exportado) values (:piCup, :pdDat, "
                                               ":psXml, :psPrt, :psChv, 'F')"),
                nomes, valores);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("GravaDocNfcCancelada: ") + MensagemErro(erro));
    }
    return true;
}

// Writes to cod_status, the same column that holds the 12002 mark of a timed-out sending.
// EnviaCancelamento passes the event's own code, or 0 when the event was not answered.
void TDMFiscal::GravaErroCancelamento(int Cupom, int Status)
{
    (void)ExecutaXml(QStringLiteral("update nfe_documento set cod_status = :piSts where cod_vnd_nota = :piCup"),
        { QStringLiteral("piSts"), QStringLiteral("piCup") }, { Status, Cupom });
}
