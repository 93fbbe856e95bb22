// The pass of the send queue over the pending documents of the current and the previous half-year,
// the per-document step over the two twins of a sale (mode 1 on line, mode 9 off line) and the
// writers of the document rows.

#include "nfce/TDMFiscal.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TDMBancoXml.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QRegularExpression>

namespace {

// Names are matched with values by position, the sale first and the mode second: { 1520, 9 } fills
// piCup with 1520 and piMod with 9.
const QStringList kCupMod = { QStringLiteral("piCup"), QStringLiteral("piMod") };

// The rows the queue takes in one database: the model-65 documents to be sent ('F'), those whose
// outcome is unknown ('?'), the rejected ones below five rejections when asked, and the sales whose
// deferred cancellation is still to be sent; one row per sale with its smallest mode among them.
QString SelecaoPendentes(const QString& banco, bool rejeitadas)
{
    // The database name goes into the text because an identifier cannot be a bound parameter, and
    // it also comes back as a column so that the pass knows where the row lives. Grouping by sale
    // keeps the twins from being handled twice: with rows 1 and 9 both at 'F' the sale comes once
    // with mode 1, and with row 9 alone pending it comes with mode 9.
    return QStringLiteral("select cod_vnd_nota, min(modo_emissao) as modo_emissao, '%1' as banco from %1"
                          ".dbo.nfe_documento where nf_modelo = '65' and (flg_enviada = 'F' or flg_enviada = '?'%2"
                          " or protocolo_canc = 'CANC') group by cod_vnd_nota")
        .arg(banco,
            rejeitadas ? QStringLiteral(" or (flg_enviada = 'R' and coalesce(qtde_rejeicao, 0) < 5)") : QString());
}

// Whether a row the list took is still to be sent (letter and cancellation mark as read now).
bool AindaPendente(const QString& letra, const QString& cancelamento)
{
    // A row already settled still passes while its cancellation mark is 'CANC', since the pass has
    // that cancellation left to send. Letters such as 'A', 'B' and 'C' without the mark are
    // refused.
    return letra == QLatin1String("F") || letra == QLatin1String("?") || letra == QLatin1String("R")
        || cancelamento == QLatin1String("CANC");
}

// Makes the database current unless it already is.
void UsaBanco(TConexaoBanco& xml, const QString& banco)
{
    // The comparison ignores case, so a name that differs in capitals alone does not cause another
    // "use" statement.
    if (xml.Catalogo().compare(banco, Qt::CaseInsensitive) != 0)
        xml.Execute(QStringLiteral("use ") + banco);
}

} // namespace

// Text read from the document column goes through the connection's dialect before it is parsed;
// without a connection it comes back unchanged.
QString TDMFiscal::XmlDoBanco(const QString& texto) const
{
    return ConexaoXml ? ConexaoXml->Dialeto().XmlDoBanco(texto) : texto;
}

// Turns a missing connection or a database error into false, the error being logged, so a failed
// write does not interrupt the step that asked for it. Most writers here drop the result;
// AtualizaDocumentoXML keeps it, because a sale must not be confirmed by a document that was not
// stored.
bool TDMFiscal::ExecutaXml(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    try {
        if (!ConexaoXml)
            return false;
        ConexaoXml->Execute(sql, nomes, valores);
        return true;
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro).left(255));
        return false;
    }
}

// Works as ExecutaXml does, but on the sales connection, so a write here and a write to the
// document rows succeed or fail independently of each other.
bool TDMFiscal::ExecutaVenda(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    try {
        if (!ConexaoVenda)
            return false;
        ConexaoVenda->Execute(sql, nomes, valores);
        return true;
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro).left(255));
        return false;
    }
}

// Gives -2 when the count could not be made, which a caller must keep apart from 0, no pending
// sale. Letter 'G' is counted although the pass does not select it, and a sale waiting just for
// its cancellation is not counted, so the number can differ from the size of the list a pass
// takes.
int TDMFiscal::QtdeNotasPendente()
{
    try {
        if (!ConexaoXml)
            return -2;
        const QString anterior = NomeBancoXmlAnterior();
        // The previous database may not exist; selecting from it unchecked would raise and lose
        // the count of the current one as well.
        const bool temAnterior = ConexaoXml->BancoExiste(anterior);
        // One pending document per sale, whatever rows (on line, off line) it has pending.
        auto conta = [&](const QString& banco) {
            const TResultadoSql linha
                = ConexaoXml->Consulta(QStringLiteral("select count(distinct cod_vnd_nota) from ") + banco
                    + QStringLiteral(
                        ".dbo.nfe_documento where nf_modelo = '65' and (flg_enviada = 'F' or flg_enviada = "
                        "'G' or flg_enviada = '?' or (flg_enviada = 'R' and coalesce(qtde_rejeicao, 0) < 5))"));
            return linha.Linhas.isEmpty() ? 0 : linha.Linhas.first().value(0).toInt();
        };
        int n = conta(NomeBancoXmlAtual());
        if (temAnterior)
            n += conta(anterior);
        GravaLog(QStringLiteral("Notas pendentes:") + QString::number(n));
        return n;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("QtdeNotasPendente: ") + MensagemErro(erro));
        return -2;
    }
}

// Cupom 0 runs the whole queue; another value handles that one sale, in the database that Data, or
// today when Data is invalid, falls in. The result is 0 at the normal end, 2 when the user
// cancelled and 3 after too many failures. What happened to the sales is left in ResumoPassagem,
// not in the return value.
int TDMFiscal::EnviaNotasPendentes(int Cupom, const QDateTime& Data, bool Rejeitadas)
{
    if (!ConexaoXml)
        return 0;
    const QString atual = NomeBancoXmlAtual();
    const QString anterior = NomeBancoXmlAnterior();
    int resultado = 0;
    int erros = 0;
    ResumoPassagem = TResumoPassagem();
    if (!ParametrosSistema.CFG_NFC_CARREGADA)
        CarregaConfigNFC();
    ParametrosSistema.IsEnviandoPendente = true;
    const TPassagemEnvio passagem(*this);
    try {
        QString sql;
        if (Cupom == 0) {
            sql = SelecaoPendentes(atual, Rejeitadas);
            if (ConexaoXml->BancoExiste(anterior))
                sql += QStringLiteral(" union ") + SelecaoPendentes(anterior, Rejeitadas);
        } else {
            // The row of a named sale is taken whatever its letter, and the AindaPendente test
            // below is skipped for it too. The protocol checks of VerificaEnviaNFC are what keep a
            // settled sale from being sent again.
            const QString banco = NomeBancoXml(Data.isValid() ? Data.date() : Hoje());
            sql = QStringLiteral("select cod_vnd_nota, min(modo_emissao) as modo_emissao, '%1' as banco from %1"
                                 ".dbo.nfe_documento where cod_vnd_nota = :piCup group by cod_vnd_nota")
                      .arg(banco);
        }
        const TResultadoSql lista = ConexaoXml->Consulta(sql, { QStringLiteral("piCup") }, { Cupom });
        if (Progresso) {
            Progresso->setValue(0);
            Progresso->setMaximum(static_cast<int>(lista.Linhas.size()));
        }
        AddLog(QStringLiteral("Enviando ") + QString::number(lista.Linhas.size()) + QStringLiteral(" notas ..."));
        for (const QVariantList& item : lista.Linhas) {
            const int cupom = item.value(0).toInt();
            const int modo = item.value(1).toInt();
            // From here on the statements name nfe_documento without a database, so the one this
            // row came from must be current before the row is read again or written. Otherwise a
            // sale of the previous half-year would be looked for in the wrong database.
            UsaBanco(*ConexaoXml, item.value(2).toString());
            // Another sender holds the sale: it is left to it. Once claimed, the row is read again, as
            // another sender may have settled it since the list was read.
            const TReservaVenda reserva(*this, cupom);
            if (!reserva.Reservada()) {
                AddLog(
                    QStringLiteral("Cupom ") + QString::number(cupom) + QStringLiteral(" em envio por outro processo"));
                continue;
            }
            const TResultadoSql linha = ConexaoXml->Consulta(
                QStringLiteral("select cod_rejeicao, documento_xml, protocolo_canc, flg_enviada from nfe_documento "
                               "where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
                kCupMod, { cupom, modo });
            if (linha.Linhas.isEmpty())
                continue;
            const QVariantList& doc = linha.Linhas.first();
            // Applied to the queue alone: a row settled between the reading of the list and the
            // claim is passed over without a log line and without counting as a failure.
            if (Cupom == 0 && !AindaPendente(doc.value(3).toString(), doc.value(2).toString()))
                continue;
            // A rejection code is handed to the corrections only while the document is rejected.
            const int rejeicao = doc.value(3).toString() == QLatin1String("R") ? doc.value(0).toInt() : 0;
            const int posicao
                = AppendLog(QStringLiteral("Enviando cupom ") + QString::number(cupom) + QStringLiteral(" ..."), -1);
            const int r = VerificaEnviaNFC(cupom, modo, doc.value(1).toString(), rejeicao);
            AppendLog(QStringLiteral("Retorno [") + QString::number(r) + QLatin1Char(']'), posicao);
            // VerificaEnviaNFC clears entregue_ and motivoFalha_ when it starts, so both describe
            // this sale and not the one before. They must be read before the next call.
            ResumoPassagem.Enviados += entregue_ ? 1 : 0;
            // The summary counts any result but 1 as a failure, a code such as 204 included, while
            // the stop rule below looks at results outside 1 to 999.
            ++(r == 1 ? ResumoPassagem.Autorizados : ResumoPassagem.Falhas);
            if (r != 1) {
                ResumoPassagem.Motivo = QStringLiteral("Cupom ") + QString::number(cupom) + QStringLiteral(": ")
                    + (motivoFalha_.isEmpty() ? QStringLiteral("Retorno [") + QString::number(r) + QLatin1Char(']')
                                              : motivoFalha_);
                AddLog(ResumoPassagem.Motivo);
            }
            // Results from 2 to 999 neither raise nor reset the counter; 1 resets it. The sequence
            // 0, 204, 0, 0 gives the counts 1, 1, 2, 3 and ends the pass with 3, whereas 0, 0, 1,
            // 0 gives 1, 2, 0, 1 and goes on. This stops a pass from waiting through a long list
            // when nothing gets through.
            if (r < 1 || r > 999) {
                ++erros;
                EsperaProcessando(EsperaFalha);
                if (erros >= 3) {
                    resultado = 3;
                    break;
                }
            } else if (r == 1) {
                erros = 0;
            }
            // The cancellation follows once the sale is settled. A document that already carried
            // its protocol also gives 1, so a sale kept in the queue by its 'CANC' mark arrives
            // here without being sent again.
            if (doc.value(2).toString() == QLatin1String("CANC") && r == 1)
                EnviaCancelamento(cupom);
            if (Progresso)
                Progresso->setValue(Progresso->value() + 1);
            // Pending events run between two sales, which gives a request to cancel the chance to
            // arrive; it is then honoured after the current sale, never in the middle of it.
            QCoreApplication::processEvents();
            if (ParametrosSistema.IsCancelaEnvioPendente) {
                resultado = 2;
                break;
            }
        }
    } catch (const std::exception& erro) {
        // An exception that gets this far ends the loop. Sales not yet reached keep their rows as
        // they were, and the result stays 0.
        GravaLog(QStringLiteral("EnviaNotasPendentes: ") + MensagemErro(erro));
    }
    // Runs after a normal end, a break or an exception alike, because the loop may have left the
    // previous half-year's database current. It has its own try so that a failure here still lets
    // the flag below be cleared.
    try {
        UsaBanco(*ConexaoXml, atual);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaNotasPendentes: ") + MensagemErro(erro));
    }
    // Each authorisation wrote the status row while its sale's other row was still pending: the row
    // gets the count the pass left.
    if (ResumoPassagem.Autorizados > 0)
        AtualizaStatusTerminal();
    ParametrosSistema.IsEnviandoPendente = false;
    return resultado;
}

// Sends one sale from the database that is current, without choosing one by date. The row with the
// smallest mode is used, so the on-line document leads when both twins exist. The result is 2 on a
// cancel request and otherwise 0, whether or not the sale was authorised.
int TDMFiscal::EnviaNotaEspecifica(int Cupom)
{
    if (!ConexaoXml)
        return 0;
    if (!ParametrosSistema.CFG_NFC_CARREGADA)
        CarregaConfigNFC();
    ParametrosSistema.IsEnviandoPendente = true;
    const TPassagemEnvio passagem(*this);
    int resultado = 0;
    try {
        const TReservaVenda reserva(*this, Cupom);
        if (!reserva.Reservada()) {
            // This early return leaves before the common end of the method, so it has to clear the
            // flag itself.
            ParametrosSistema.IsEnviandoPendente = false;
            return 0;
        }
        const TResultadoSql linha = ConexaoXml->Consulta(
            QStringLiteral("select modo_emissao, documento_xml from nfe_documento where cod_vnd_nota = :piCup "
                           "order by modo_emissao"),
            { QStringLiteral("piCup") }, { Cupom });
        if (!linha.Linhas.isEmpty()) {
            // The rejection code is passed as 0, so no code stored from an earlier rejection is
            // handed on with the document.
            const int r = VerificaEnviaNFC(
                Cupom, linha.Linhas.first().value(0).toInt(), linha.Linhas.first().value(1).toString(), 0);
            if (r < 1 || r > 999)
                EsperaProcessando(2500);
            if (Progresso)
                Progresso->setValue(Progresso->value() + 1);
            QCoreApplication::processEvents();
            if (ParametrosSistema.IsCancelaEnvioPendente)
                resultado = 2;
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaNotaEspecifica: ") + MensagemErro(erro));
    }
    ParametrosSistema.IsEnviandoPendente = false;
    return resultado;
}

// Settles one sale and returns 1 when it has its final document, authorised or denied, 0 when it
// must wait, or else the result of the send. The order guards against two documents for one sale:
// first the protocol stored here, then the authority's answer, and at the end a send. What is sent
// is the off-line twin; the on-line document is just looked up.
int TDMFiscal::VerificaEnviaNFC(int Cupom, int TipoEmissao, const QString& Xml, int CodRejeicao)
{
    GravaLog(
        QStringLiteral("enviando nota: ") + QString::number(Cupom) + QLatin1Char('-') + QString::number(TipoEmissao));
    const QString sale = QString::number(Cupom);
    motivoFalha_.clear();
    entregue_ = false;
    // The authority's answer to a query of row m: authorised, denied, or not reached (-2 time-out,
    // -3 no connection, -1 no answer): the sale then waits for the next pass, since a contingency
    // send could give the sale a second document.
    auto semResposta = [this](int q) {
        if (q != -1 && q != -2 && q != -3)
            return false;
        motivoFalha_ = MotivoConsulta(q);
        return true;
    };
    auto denegada = [](int q) { return TVEZuNFe::CstatDenegada(q); };
    // The on-line document found at the authority: authorised (the off-line twin then 'A') or denied.
    auto resolveOnLine = [&](int q, const QString& linha) {
        // AtualizaDocumentoXML stores the first document of the shared component, so it has to run
        // right after the query, before anything else is loaded there. The letter 'A' is not among
        // those the queue selects, so the off-line twin leaves the queue.
        if (q == 100) {
            AtualizaDocumentoXML(Cupom, 1);
            AtualizaStatusNFC(Cupom, 9, QStringLiteral("A"));
            AddLog(linha + sale);
            GravaLog(QStringLiteral("Achou na sefaz emiss 1"));
            return true;
        }
        // A denial settles the sale as well: true is returned, and the caller does not go on to
        // send the off-line twin.
        if (!denegada(q))
            return false;
        AtualizaStatusDenegada(Cupom, 1, q);
        AtualizaStatusNFC(Cupom, 9, QStringLiteral("A"));
        return true;
    };

    // The off-line row is the pending one. If an on-line row exists too, its fate has to be known
    // first; without one, the stored protocol of row 9 is the only thing to check before sending.
    if (TipoEmissao == 9) {
        if (LocalizaNFCBanco(Cupom, 1)) {
            GravaLog(QStringLiteral("Achou emiis 1"));
            // A document that already carries its protocol is never sent again, whichever it is.
            if (VerificaNotaComProtocolo(Cupom, 1) || VerificaNotaComProtocolo(Cupom, 9))
                return 1;
            const int q = ConsultaNFCSefaz(Cupom, 1);
            if (semResposta(q))
                return 0;
            if (resolveOnLine(q, QStringLiteral("Nota on na base sefaz ")))
                return 1;
        } else if (VerificaNotaComProtocolo(Cupom, 9)) {
            return 1;
        }
        const int r = EnviaGemeoOff(Cupom, Xml, CodRejeicao);
        // A 204 is checked against the authority instead of being reported at once. If the
        // off-line document is found there, it is stored and the sale is settled; a denial settles
        // it too. With any other answer, a time-out included, 204 is returned, which lies within 1
        // to 999 and so does not push the pass towards its stop.
        if (r == 204) {
            const int q = ConsultaNFCSefaz(Cupom, 9);
            if (q == 100) {
                AtualizaDocumentoXML(Cupom, 9);
                AddLog(QStringLiteral("Nota cont na base da sefaz ") + sale);
                GravaLog(QStringLiteral("Achou na sefaz emiss 9"));
                return 1;
            }
            if (denegada(q)) {
                AtualizaStatusDenegada(Cupom, 9, q);
                return 1;
            }
            return 204;
        }
        return r;
    }
    if (TipoEmissao != 1)
        return 0;

    if (VerificaNotaComProtocolo(Cupom, 1))
        return 1;
    // The answer is kept in q because it is used twice: now to settle the on-line document, and
    // further down to decide whether the off-line twin must be looked up as well.
    const int q = ConsultaNFCSefaz(Cupom, 1);
    if (semResposta(q))
        return 0;
    if (resolveOnLine(q, QStringLiteral("Nota on na sefaz ")))
        return 1;
    // The twin is built once, from the on-line document, and kept. A later pass finds the stored
    // row and does not create a second off-line document with another signature.
    if (!LocalizaNFCBanco(Cupom, 9)) {
        QString chave;
        const QString off = GeraDocumentoOff(XmlDoBanco(Xml), chave);
        if (off.isEmpty())
            return 0;
        // A failed insert is logged and not reported here. The stored text is read back below,
        // finds nothing in that case and ends the step with 0, so a document that was not saved is
        // not sent.
        InsereDocumentoXML(Cupom, 9, chave, off);
        AddLog(QStringLiteral("Gerou documento off ") + chave);
        GravaLog(QStringLiteral("Gerou documento off ") + chave);
    } else if (VerificaNotaComProtocolo(Cupom, 9)) {
        return 1;
    }
    // After these two answers about the on-line document the off-line twin may already be at the
    // authority, for example from a send whose answer was lost. Finding it with 100 stores it and
    // spares a second send.
    if (q == 216 || q == 204) {
        const int q9 = ConsultaNFCSefaz(Cupom, 9);
        if (q9 == -1) {
            motivoFalha_ = MotivoConsulta(q9);
            return 0;
        }
        if (q9 == 100) {
            AtualizaDocumentoXML(Cupom, 9);
            // The letter 'B' takes the on-line row out of the queue's selection, as the off-line
            // twin has become the sale's document.
            AtualizaStatusNFC(Cupom, 1, QStringLiteral("B"));
            AddLog(QStringLiteral("Nota off na sefaz ") + sale);
            return 1;
        }
    }
    // The off-line document sent is the one stored (and printed), not one rebuilt from the on-line
    // document.
    QString xmlOff;
    try {
        const TResultadoSql linha = ConexaoXml->Consulta(
            QStringLiteral("select documento_xml from nfe_documento where cod_vnd_nota = :piCup and "
                           "modo_emissao = 9"),
            { QStringLiteral("piCup") }, { Cupom });
        if (!linha.Linhas.isEmpty())
            xmlOff = linha.Linhas.first().value(0).toString();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaEnviaNFC: ") + MensagemErro(erro));
    }
    if (xmlOff.isEmpty())
        return 0;
    int r = EnviaGemeoOff(Cupom, xmlOff, CodRejeicao);
    if (r == 204) {
        const int q9 = ConsultaNFCSefaz(Cupom, 9);
        if (q9 == 100) {
            AtualizaDocumentoXML(Cupom, 9);
            AddLog(QStringLiteral("Nota cont na base da sefaz ") + sale);
            GravaLog(QStringLiteral("Achou na sefaz emiss 1"));
            r = 1;
        } else if (denegada(q9)) {
            AtualizaStatusDenegada(Cupom, 9, q9);
            r = 1;
        } else {
            // Leaving here skips the marking below, so the on-line row does not get 'B' while the
            // outcome of its twin is still open.
            return 204;
        }
    }
    // The on-line row is given up after the twin is settled, not before. With any other result
    // this method leaves its letter alone.
    if (r == 1)
        AtualizaStatusNFC(Cupom, 1, QStringLiteral("B"));
    return r;
}

// Makes the off-line twin by loading the on-line document into the shared component, replacing
// whatever was there, then changing and signing it. Chave is filled just before the successful
// return; an empty result means nothing could be loaded or an error was logged.
QString TDMFiscal::GeraDocumentoOff(const QString& Xml, QString& Chave)
{
    TNotasFiscais& notas = acNfc_->NotasFiscais();
    try {
        notas.Clear();
        notas.LoadFromString(Xml);
        if (notas.Count() == 0)
            return QString();
        NotaFiscal& nota = notas.Items(0);
        TNFe& nfe = nota.NFe();
        // These fields have to be set before Assinar, since a change to the document content after
        // signing would no longer match its digest. The contingency starts at the sale's own
        // emission time.
        nfe.Ide.dhCont = nfe.Ide.dEmi;
        nfe.Ide.tpEmis = TnfTipoEmissao::teOffLine;
        nfe.Ide.xJust = QStringLiteral("Problemas tecnicos de conexao");
        // The loaded text may carry the on-line document's protocol data; cleared, it cannot pass
        // for an answer about the twin.
        nfe.procNFe().cStat = 0;
        nfe.procNFe().nProt.clear();
        nota.Assinar();
        Chave = SoNumeros(nfe.infNFe.ID);
        return nota.XMLAssinado();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Documento off: ") + MensagemErro(erro).left(200));
        return QString();
    }
}

bool TDMFiscal::LocalizaNFCBanco(int Cupom, int TipoEmissao)
{
    return AchaDocNfc(Cupom, TipoEmissao);
}

// More than a test: when the row has a protocol, the sale is settled on the spot, with both
// letters written, the key copied to the sale and the sale confirmed. Callers therefore just
// return 1 on true. Modes other than 1 and 9 give false.
bool TDMFiscal::VerificaNotaComProtocolo(int Cupom, int TipoEmissao)
{
    if (TipoEmissao != 1 && TipoEmissao != 9)
        return false;
    if (!VerificaProtocoloNfc(Cupom, TipoEmissao))
        return false;
    // The row with the protocol becomes 'C' and its twin is put aside with 'A' or 'B'. If row 9 of
    // a sale has the protocol, row 9 gets 'C' and row 1 gets 'B'; a twin that does not exist is
    // simply not matched by the update.
    const int outro = TipoEmissao == 1 ? 9 : 1;
    AtualizaStatusNFC(Cupom, TipoEmissao, QStringLiteral("C"));
    AtualizaStatusNFC(Cupom, outro, TipoEmissao == 1 ? QStringLiteral("A") : QStringLiteral("B"));
    const QString chave = ChaveProtocoloNfc(Cupom, TipoEmissao);
    AtualizaChaveVenda(Cupom, chave);
    // The sale is confirmed by the document it has, with the document's rows.
    if (DMNfce)
        DMNfce->ConfirmaVendaAutorizada(Cupom);
    AddLog((TipoEmissao == 1 ? QStringLiteral("Nota on com protocolo ") : QStringLiteral("Nota off com protocolo "))
        + chave);
    GravaLog(QStringLiteral("Tem protocolo emiis ") + QString::number(TipoEmissao));
    return true;
}

// An existing row for the sale and mode is kept, never overwritten. The new row starts at 'F', so
// if the send that follows fails, the queue can still pick the document up.
void TDMFiscal::InsereDocumentoXML(int Cupom, int TipoEmissao, const QString& Chave, const QString& Xml)
{
    if (!ConexaoXml || AchaDocNfc(Cupom, TipoEmissao))
        return;
    // Just the stored text is converted for the database; the digest is taken from Xml as it was
    // received.
    const QString texto = ConexaoXml->Dialeto().XmlParaBanco(Xml);
    (void)ExecutaXml(
        QStringLiteral("insert into nfe_documento (cod_vnd_nota, modo_emissao, flg_enviada, chk_exportado, "
                       "documento_xml, nf_chave, nf_modelo, data_emissao, digest_value) values (:piCup, "
                       ":piMod, 'F', 'F', :psXml, :psChv, '65', :pdDat, :psDig)"),
        { QStringLiteral("piCup"), QStringLiteral("piMod"), QStringLiteral("psXml"), QStringLiteral("psChv"),
            QStringLiteral("pdDat"), QStringLiteral("psDig") },
        { Cupom, TipoEmissao, texto, Chave, Agora(), AchaDigestValueDoc(Xml) });
}

// Relies on the component's first document being this sale's, with the authority's answer in it.
// It returns without writing when the component is empty or the row does not exist. Document,
// protocol, key and letter go in one statement, so a failure cannot leave 'C' beside an old
// protocol.
void TDMFiscal::AtualizaDocumentoXML(int Cupom, int TipoEmissao)
{
    TNotasFiscais& notas = acNfc_->NotasFiscais();
    if (!ConexaoXml || notas.Count() == 0 || !AchaDocNfc(Cupom, TipoEmissao))
        return;
    const NotaFiscal& nota = notas.Items(0);
    const TProcNFe& prot = nota.NFe().procNFe();
    // The key given in the protocol comes first; if that is empty, the digits of the document's
    // own Id are used.
    const QString chave = prot.chNFe.isEmpty() ? SoNumeros(nota.NFe().infNFe.ID) : prot.chNFe;
    // The digest is that of the document stored, which a correction may have signed again.
    const bool guardado = ExecutaXml(
        QStringLiteral("update nfe_documento set documento_xml = :psXml, flg_enviada = 'C', chk_exportado = 'F', "
                       "protocolo_aut = :psPrt, tempo_transmissao = :piTmp, nf_chave = :psChv, digest_value = :psDig "
                       "where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        { QStringLiteral("psXml"), QStringLiteral("psPrt"), QStringLiteral("piTmp"), QStringLiteral("psChv"),
            QStringLiteral("psDig"), QStringLiteral("piCup"), QStringLiteral("piMod") },
        { ConexaoXml->Dialeto().XmlParaBanco(nota.XMLOriginal()), prot.nProt, StatusTerminal.ultimo_tempo_transmissao,
            chave, nota.NFe().signature().DigestValue, Cupom, TipoEmissao });
    AtualizaChaveVenda(Cupom, chave);
    // Stored: the sale is confirmed by it, with its rows (a failure leaves it to the next start).
    if (guardado && DMNfce && nota.Confirmada() && !nota.Denegada())
        DMNfce->ConfirmaVendaDocumento(Cupom, nota.NFe());
}

// Overwrites the letter without looking at the present one, so callers must be sure of the outcome
// first. No matching row is not an error, which lets it be called for a twin that may not exist.
void TDMFiscal::AtualizaStatusNFC(int Cupom, int TipoEmissao, const QString& Status)
{
    (void)ExecutaXml(QStringLiteral("update nfe_documento set flg_enviada = :psSts, chk_exportado = 'F' where "
                                    "cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        { QStringLiteral("psSts"), QStringLiteral("piCup"), QStringLiteral("piMod") }, { Status, Cupom, TipoEmissao });
}

// Writes in two statements: first the document and protocol, if the component holds one, then the
// letter and the code. The second runs even when the first had nothing to write or failed, so the
// denial itself is recorded either way.
void TDMFiscal::AtualizaStatusDenegada(int Cupom, int TipoEmissao, int cStat)
{
    TNotasFiscais& notas = acNfc_->NotasFiscais();
    if (notas.Count() > 0 && ConexaoXml) {
        const NotaFiscal& nota = notas.Items(0);
        (void)ExecutaXml(QStringLiteral("update nfe_documento set documento_xml = :psXml, protocolo_aut = :psPrt "
                                        "where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
            { QStringLiteral("psXml"), QStringLiteral("psPrt"), QStringLiteral("piCup"), QStringLiteral("piMod") },
            { ConexaoXml->Dialeto().XmlParaBanco(nota.XMLOriginal()), nota.NFe().procNFe().nProt, Cupom, TipoEmissao });
    }
    (void)ExecutaXml(QStringLiteral("update nfe_documento set flg_enviada = :psSts, cod_rejeicao = :piSts, "
                                    "chk_exportado = 'F' where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        { QStringLiteral("psSts"), QStringLiteral("piSts"), QStringLiteral("piCup"), QStringLiteral("piMod") },
        { QString::fromLatin1(LetraDenegada), cStat, Cupom, TipoEmissao });
    AddLog(QStringLiteral("Nota denegada ") + QString::number(Cupom) + QStringLiteral(" [") + QString::number(cStat)
        + QLatin1Char(']'));
    GravaLog(QStringLiteral("Denegada emiss ") + QString::number(TipoEmissao) + QStringLiteral(": ")
        + QString::number(cStat));
}

// The update has no mode in its condition, so both twins of the sale get the code, the letter 'R'
// and one more rejection. A null count becomes 1; at 5 the queue no longer takes the row, even
// when rejected ones are asked for. The code comes from RetornoSefaz, which must still hold the
// answer for this sale.
void TDMFiscal::AtualizaStatusRejeicao(int cupom, int)
{
    (void)ExecutaXml(QStringLiteral("update nfe_documento set cod_rejeicao = :piRej, flg_enviada = 'R', "
                                    "qtde_rejeicao = coalesce(qtde_rejeicao, 0) + 1, chk_exportado = 'F' where "
                                    "cod_vnd_nota = :piCup"),
        { QStringLiteral("piRej"), QStringLiteral("piCup") }, { RetornoSefaz.Cod_status, cupom });
}

// Ties the sale to the document that stands for it. It goes through the sales connection, so it is
// not part of the write to the document row.
void TDMFiscal::AtualizaChaveVenda(int Cupom, const QString& Chave)
{
    (void)ExecutaVenda(
        QStringLiteral("update vnd_nota set chk_exportado = 'F', nf_chave = :psChv where cod_vnd_nota = :piCup"),
        { QStringLiteral("psChv"), QStringLiteral("piCup") }, { Chave, Cupom });
}

// Sets the count of older rejected documents back to 0, which brings them below the limit of five
// again. The letter stays 'R', so they are taken when a pass asks for rejected ones.
void TDMFiscal::ZeraRejeicoes()
{
    if (!ConexaoXml)
        return;
    const QString sql = QStringLiteral(
        "update %1nfe_documento set qtde_rejeicao = 0 where flg_enviada = 'R' and data_emissao <= :pdDat");
    // The limit is the very start of that day, so a document issued later on the same day is not
    // reset.
    const QDateTime limite(QDate(2024, 7, 7), QTime(0, 0));
    (void)ExecutaXml(sql.arg(QString()), { QStringLiteral("pdDat") }, { limite });
    // The %1 in the statement is empty for the current database; here it becomes the previous
    // database's name followed by ".dbo.", so the same text serves both without a change of
    // database.
    const QString anterior = NomeBancoXmlAnterior();
    if (ConexaoXml->BancoExiste(anterior))
        (void)ExecutaXml(sql.arg(anterior + QStringLiteral(".dbo.")), { QStringLiteral("pdDat") }, { limite });
}
