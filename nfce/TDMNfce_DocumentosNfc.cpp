/*
 * Stores the NFC-e documents in the XML database, reads them back into the fiscal component, and
 * records cancellations, voided number ranges and send status. TabelaXmlDoCupom picks the database
 * by the date of the sale, so the methods that use it write and read a coupon in the same place.
 * GravaDocNfc works on one row per coupon and emission mode. CarregaXmlBco and CarregaXmlBcoChave
 * replace what the shared component held with a stored document and set the session's mode from
 * its flag.
 */
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/StatusTerminalNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

TConexaoBanco& ConexaoXml()
{
    if (!DMConnect || !DMConnect->dbXml)
        throw std::runtime_error("banco de documentos não conectado");
    return *DMConnect->dbXml;
}

// The access key of the document's infNFe Id (in the first "<infNFe" tag that has one, its last
// Id="NFe" and 44 digits after a blank); empty when it has none. Looked for by the tag and not by a
// pattern over the text: the tag is near the start of a document of any size.
QString ChaveDoXml(const QString& xml)
{
    static const QLatin1StringView tag("<infNFe");
    static const QLatin1StringView id("Id=\"NFe");
    const QStringView texto(xml);
    // The search goes on at the next tag when one has no valid Id. A tag such as infNFeSupl starts
    // with the same letters, but it has to pass the same test.
    for (qsizetype inicio = texto.indexOf(tag); inicio >= 0; inicio = texto.indexOf(tag, inicio + 1)) {
        qsizetype fim = texto.indexOf(u'>', inicio);
        if (fim < 0)
            fim = texto.size();
        const QStringView abertura = texto.sliced(inicio, fim - inicio);
        for (qsizetype p = abertura.lastIndexOf(id); p > 0; p = abertura.lastIndexOf(id, p - 1)) {
            const qsizetype digitos = p + id.size();
            const char16_t antes = abertura.at(p - 1).unicode();
            const bool branco = antes == ' ' || (antes >= '\t' && antes <= '\r');
            // The blank keeps out an attribute whose name merely ends in Id. With the match at 10,
            // the digits run from 17 to 60 and the quote is at 61, so the tag must hold at least
            // 62 characters.
            if (!branco || digitos + 45 > abertura.size() || abertura.at(digitos + 44) != u'"')
                continue;
            const QStringView chave = abertura.sliced(digitos, 44);
            if (std::all_of(chave.begin(), chave.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return chave.toString();
        }
    }
    return QString();
}

// Logs the error and also shows it to the user; AchaDigNfc and QtdeNfcPendente only log theirs, so
// their failures bring up no message.
void MostraFalha(const QString& onde, const std::exception& erro)
{
    GravaLog(onde + QStringLiteral(": ") + MensagemErro(erro));
    MensagemEsc(MensagemErro(erro));
}

// The sale's model as the open sale gives it, else as its row says.
QString ModeloDoCupom(TConsultaBanco* tbNota, int Cupom)
{
    // The open sale is used only when it is this very coupon, or the model of another sale would
    // be stored. FindField checks that the fields exist before FieldByName reads them.
    if (tbNota && tbNota->Active() && tbNota->FindField(QStringLiteral("NF_MODELO"))
        && tbNota->FindField(QStringLiteral("COD_VND_NOTA"))
        && tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger() == Cupom) {
        const QString modelo = tbNota->FieldByName(QStringLiteral("NF_MODELO")).AsString().trimmed();
        if (!modelo.isEmpty())
            return modelo;
    }
    const int modelo = DMNfce ? DMNfce->AchaModeloNota(Cupom) : 0;
    return modelo > 0 ? QString::number(modelo) : QStringLiteral("65");
}

// The stored text as the fiscal component reads it.
QString XmlDoBanco(const QString& texto)
{
    return ConexaoXml().Dialeto().XmlDoBanco(texto);
}

// A reloaded document is a reprint: the receipt DANFCe shows no change.
void ZeraTrocoDanfe()
{
    if (DMImpressao && DMImpressao->DanfeNFCEscPos)
        DMImpressao->DanfeNFCEscPos->vTroco = TCurrency();
}

void DefineModoDaLetra(const QString& letra)
{
    // Any other letter leaves the mode of the session as it is.
    if (letra == QLatin1String("C") || letra == QLatin1String("?"))
        SessaoVenda.NFCE.MODO = TTipoNFC::NFC;
    else if (letra == QLatin1String("F"))
        SessaoVenda.NFCE.MODO = TTipoNFC::OFF;
}

} // namespace

QString TDMNfce::TabelaXmlDoCupom(int Cupom, const QString& tabela)
{
    // Without a valid sale date the table is that of today's database, so a coupon whose date
    // cannot be found still gets a usable name.
    const QDateTime data = AchaDataNota(Cupom);
    const QDate dia = data.isValid() ? data.date() : Hoje();
    return NomeBancoXml(dia) + QStringLiteral(".dbo.") + tabela;
}

// Writes the coupon's document for one emission mode, updating the row if there is one. The key
// and digest found in sXml win over sChave and sDig, which serve only when the XML has none, so
// the columns agree with the stored text.
bool TDMNfce::GravaDocNfc(int Cupom, const QString& sChave, const QString& sXml, const QString& Sts,
    const QString& sProt, const QString& sDig, int iTipoEmis, int iTempoTransm)
{
    try {
        TConexaoBanco& xml = ConexaoXml();
        const QString tabela = TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"));
        const QString texto = xml.Dialeto().XmlParaBanco(sXml);
        const QString chaveXml = ChaveDoXml(sXml);
        const QString chave = chaveXml.isEmpty() ? sChave : chaveXml;
        const QString digestXml = AchaDigestValue(sXml);
        const QString digest = digestXml.isEmpty() ? sDig : digestXml;
        const QString modelo = ModeloDoCupom(DMDados->tbNota, Cupom);

        // Coupon and emission mode identify the row together, so documents of one coupon in modes
        // 1 and 9 stand side by side.
        const TResultadoSql existe = xml.Consulta(QStringLiteral("select cod_vnd_nota from ") + tabela
                + QStringLiteral(" where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
            { QStringLiteral("piCup"), QStringLiteral("piMod") }, { Cupom, iTipoEmis });
        // One pair of lists serves both statements, so names and values must keep the same order.
        // Some names go unused: pdDat is only in the insert, and piTmp appears only with a
        // transmission time.
        const QStringList nomes = { QStringLiteral("piCup"), QStringLiteral("piMod"), QStringLiteral("psChv"),
            QStringLiteral("psXml"), QStringLiteral("psSts"), QStringLiteral("psPrt"), QStringLiteral("psDig"),
            QStringLiteral("piTmp"), QStringLiteral("psMdl"), QStringLiteral("pdDat") };
        const QVariantList valores
            = { Cupom, iTipoEmis, chave, texto, Sts, sProt, digest, iTempoTransm, modelo, Agora() };
        if (existe.Linhas.isEmpty()) {
            // With iTipoEmis 9 and iTempoTransm 0, %1 and %3 are empty and %2 is :piMod; a time of
            // 350 adds the tempo_transmissao column and its value together.
            xml.Execute(QStringLiteral("insert into ") + tabela
                    + QStringLiteral(" (cod_vnd_nota, data_emissao, documento_xml, flg_enviada, protocolo_aut, "
                                     "chk_exportado, nf_modelo, nf_chave, digest_value, modo_emissao%1) values "
                                     "(:piCup, :pdDat, :psXml, :psSts, :psPrt, 'F', :psMdl, :psChv, :psDig, %2%3)")
                          .arg(iTempoTransm > 0 ? QStringLiteral(", tempo_transmissao") : QString(),
                              iTipoEmis > 0 ? QStringLiteral(":piMod") : QStringLiteral("0"),
                              iTempoTransm > 0 ? QStringLiteral(", :piTmp") : QString()),
                nomes, valores);
        } else {
            // data_emissao is left out, so the row keeps the date of its insert, and without a new
            // time the stored tempo_transmissao stays.
            xml.Execute(QStringLiteral("update ") + tabela
                    + QStringLiteral(" set documento_xml = :psXml, flg_enviada = :psSts, protocolo_aut = :psPrt, "
                                     "chk_exportado = 'F', nf_modelo = :psMdl, nf_chave = :psChv, "
                                     "digest_value = :psDig%1 where cod_vnd_nota = :piCup and modo_emissao = :piMod")
                          .arg(iTempoTransm > 0 ? QStringLiteral(", tempo_transmissao = :piTmp") : QString()),
                nomes, valores);
        }
        return true;
    } catch (const std::exception& erro) {
        MostraFalha(QStringLiteral("GravaDocNfc"), erro);
        return false;
    }
}

QString TDMNfce::AchaDigNfc(int Cupom, int TipoEmissao)
{
    try {
        const TResultadoSql linha = ConexaoXml().Consulta(QStringLiteral("select digest_value from ")
                + TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"))
                + QStringLiteral(" where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
            { QStringLiteral("piCup"), QStringLiteral("piMod") }, { Cupom, TipoEmissao });
        return linha.Linhas.isEmpty() ? QString() : linha.Linhas.first().value(0).toString();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaDigNfc: ") + MensagemErro(erro));
        return QString();
    }
}

QString TDMNfce::AchaDigestValue(const QString& xml)
{
    const int p = xml.indexOf(QStringLiteral("<DigestValue>"));
    // The closing tag is searched from the opening one on, so the two belong together. The 13
    // below is the length of the opening tag: with the tags at 100 and 141, the value is the 28
    // characters from 113.
    const int q = xml.indexOf(QStringLiteral("</DigestValue>"), p < 0 ? 0 : p);
    if (p < 0 || q < 0)
        return QString();
    return xml.mid(p + 13, q - p - 13);
}

// Rows of the coupon in other emission modes keep their flag. The letter written here also sets
// the session's mode when the document is reloaded, through DefineModoDaLetra.
bool TDMNfce::AlteraStatusDocNfc(int Cupom, int TipoEmissao, const QString& Status)
{
    return DMDados->ExecutaXmlComandoSql(QStringLiteral("update nfe_documento set flg_enviada = :psSts "
                                                        "where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        { QStringLiteral("psSts"), QStringLiteral("piCup"), QStringLiteral("piMod") }, { Status, Cupom, TipoEmissao },
        false);
}

void TDMNfce::GravaCodErroDocNfc(int Cupom, int TipoEmissao, int Erro)
{
    // When AchaDocNfc answers 12002 the new number is dropped and the row stays as it is.
    if (AchaDocNfc(Cupom, TipoEmissao) == 12002)
        return;
    // A failure is logged by the statement; the error number is only a hint for the send queue.
    (void)DMDados->ExecutaXmlComandoSql(QStringLiteral("update nfe_documento set cod_status = :piErr "
                                                       "where cod_vnd_nota = :piCup and modo_emissao = :piMod"),
        { QStringLiteral("piErr"), QStringLiteral("piCup"), QStringLiteral("piMod") }, { Erro, Cupom, TipoEmissao },
        false);
}

bool TDMNfce::AtualizaChaveNFC(int Cupom, const QString& Chave)
{
    return DMDados->ExecutaComandoSql(
        QStringLiteral("update vnd_nota set chk_exportado = 'F', nf_chave = :psChv where cod_vnd_nota = :piCup"),
        { QStringLiteral("psChv"), QStringLiteral("piCup") }, { Chave, Cupom }, false);
}

bool TDMNfce::CarregaXmlBco(int Cupom, bool)
{
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    // Emptied before the search, so that a coupon not found does not leave the previous document
    // loaded for the caller to act on.
    componente.NotasFiscais().Clear();
    try {
        TConexaoBanco& xml = ConexaoXml();
        const QString tabela = TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"));
        const QString colunas = QStringLiteral("select flg_enviada, digest_value, documento_xml from ");
        TResultadoSql linha = xml.Consulta(colunas + tabela
                + QStringLiteral(" where cod_vnd_nota = :piCup and nf_modelo = '65' and flg_enviada = 'C'"),
            { QStringLiteral("piCup") }, { Cupom });
        // With no model 65 row flagged 'C', any row of the coupon will do, the highest flag letter
        // first, which puts 'F' before 'C'.
        if (linha.Linhas.isEmpty())
            linha = xml.Consulta(
                colunas + tabela + QStringLiteral(" where cod_vnd_nota = :piCup order by flg_enviada desc"),
                { QStringLiteral("piCup") }, { Cupom });
        if (linha.Linhas.isEmpty()) {
            MensagemEsc(QStringLiteral("Documento não encontrado!"));
            return false;
        }
        const auto& registro = linha.Linhas.first();
        componente.NotasFiscais().Clear();
        // The mode is set after the load, so a text that throws while loading leaves the session's
        // mode alone.
        componente.NotasFiscais().LoadFromString(XmlDoBanco(registro.value(2).toString()));
        ZeraTrocoDanfe();
        DefineModoDaLetra(registro.value(0).toString());
        return true;
    } catch (const std::exception& erro) {
        MostraFalha(QStringLiteral("CarregaXmlBco"), erro);
        return false;
    }
}

// Loads the coupon's document with the lowest modo_emissao and, given two different keys, turns it
// into the document of ChaveNew and signs it again. With an empty ChaveOld or equal keys it is a
// plain load.
bool TDMNfce::CarregaXmlBcoChave(int Cupom, const QString& ChaveOld, const QString& ChaveNew)
{
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    componente.NotasFiscais().Clear();
    try {
        const TResultadoSql linha
            = ConexaoXml().Consulta(QStringLiteral("select flg_enviada, digest_value, documento_xml from ")
                    + TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"))
                    + QStringLiteral(" where cod_vnd_nota = :piCup order by modo_emissao"),
                { QStringLiteral("piCup") }, { Cupom });
        if (linha.Linhas.isEmpty()) {
            MensagemEsc(QStringLiteral("Documento não encontrado!"));
            return false;
        }
        const auto& registro = linha.Linhas.first();
        QString texto = XmlDoBanco(registro.value(2).toString());
        const QString novaChave = SoNumeros(ChaveNew);
        if (!ChaveOld.isEmpty() && ChaveOld != ChaveNew) {
            // Replaces the key wherever it occurs in the text, not only in the Id. ChaveOld must
            // be written exactly as in the document, or nothing is replaced.
            texto.replace(ChaveOld, ChaveNew);
            // The emission type inside the document is the one its new key carries.
            if (novaChave.size() == 44)
                texto.replace(QRegularExpression(QStringLiteral("<tpEmis>\\d</tpEmis>")),
                    QStringLiteral("<tpEmis>%1</tpEmis>").arg(novaChave.at(34)));
        }
        componente.NotasFiscais().LoadFromString(texto);
        ZeraTrocoDanfe();
        DefineModoDaLetra(registro.value(0).toString());
        // The replacement changed signed content, so the old signature no longer fits. Assinar
        // works on the loaded notes and therefore comes after LoadFromString.
        if (!ChaveOld.isEmpty() && ChaveOld != ChaveNew)
            componente.NotasFiscais().Assinar();
        return true;
    } catch (const std::exception& erro) {
        // A document whose key was changed but whose signing failed must not stay loaded.
        componente.NotasFiscais().Clear();
        MostraFalha(QStringLiteral("CarregaXmlBcoChave"), erro);
        return false;
    }
}

// Swaps the emission type in the key, the digit at index 34: 9 becomes 1 and any other digit
// becomes 9. It works in both directions, so applied twice to a valid key with 1 it gives the same
// key back.
QString TDMNfce::ChaveNfeOfToChaveNfeOn(const QString& Chave)
{
    QString k = SoNumeros(Chave);
    // 43 digits are enough, because the last one, the check digit, depends on the digit swapped
    // and is worked out anew. A shorter text comes back as its digits, unchanged.
    if (k.size() < 43)
        return k;
    k = k.left(34) + (k.at(34) == QLatin1Char('9') ? QLatin1Char('1') : QLatin1Char('9')) + k.mid(35, 8);
    int digito = 0;
    CalcularDigitoChave(digito, k);
    return k + QString::number(digito);
}

// Keeps one row per coupon, whatever the emission mode. A second call updates that row and leaves
// data_cancel at its first value.
bool TDMNfce::GravaDocNfcCancelada(int Cupom, int, const QString& sChave, const QString& sXml, const QString& sProt)
{
    try {
        TConexaoBanco& xml = ConexaoXml();
        const QString tabela = TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_cancelada"));
        const QStringList nomes = { QStringLiteral("piCup"), QStringLiteral("pdDat"), QStringLiteral("psXml"),
            QStringLiteral("psPrt"), QStringLiteral("psChv") };
        const QVariantList valores = { Cupom, Agora(), xml.Dialeto().XmlParaBanco(sXml), sProt, sChave };
        const TResultadoSql existe = xml.Consulta(
            QStringLiteral("select cod_vnd_nota from ") + tabela + QStringLiteral(" where cod_vnd_nota = :piCup"),
            { QStringLiteral("piCup") }, { Cupom });
        if (existe.Linhas.isEmpty())
            xml.Execute(QStringLiteral("insert into ") + tabela
                    + QStringLiteral(" (cod_vnd_nota, data_cancel, documento_xml, protocolo_canc, nf_chave, "
                                     "chk_exportado) values (:piCup, :pdDat, :psXml, :psPrt, :psChv, 'F')"),
                nomes, valores);
        else
            xml.Execute(QStringLiteral("update ") + tabela
                    + QStringLiteral(" set documento_xml = :psXml, protocolo_canc = :psPrt, nf_chave = :psChv, "
                                     "chk_exportado = 'F' where cod_vnd_nota = :piCup"),
                nomes, valores);
        return true;
    } catch (const std::exception& erro) {
        MostraFalha(QStringLiteral("GravaDocNfcCancelada"), erro);
        return false;
    }
}

// Tipo 1 writes the protocol to all rows of the coupon, as the condition has no emission mode; any
// other Tipo inserts a row with just the coupon, the protocol and the export mark.
bool TDMNfce::GravaProtocoloCancNFE(int Cupom, const QString& Protocolo, int Tipo)
{
    try {
        const QString tabela = TabelaXmlDoCupom(Cupom, QStringLiteral("nfe_documento"));
        const QString sql = Tipo == 1 ? QStringLiteral("update ") + tabela
                + QStringLiteral(" set protocolo_canc = :psPrt, chk_exportado = 'F' where cod_vnd_nota = :piCup")
                                      : QStringLiteral("insert into ") + tabela
                + QStringLiteral(" (cod_vnd_nota, protocolo_canc, chk_exportado) values (:piCup, :psPrt, 'F')");
        return DMDados->ExecutaXmlComandoSql(
            sql, { QStringLiteral("piCup"), QStringLiteral("psPrt") }, { Cupom, Protocolo }, false);
    } catch (const std::exception& erro) {
        MostraFalha(QStringLiteral("GravaProtocoloCancNFE"), erro);
        return false;
    }
}

bool TDMNfce::GravaDocNfcInutilizada(int NfIni, int NfFin)
{
    try {
        // The XML and the protocol come from the answer the component still holds, so this has to
        // run after that request and before another one replaces it. Only the number range comes
        // from the caller.
        const TNFeInutilizacao& resposta = GaranteComponenteNfc(*DMDados, DMDados->AcNFC).WebServices().Inutilizacao();
        const QString sXml = resposta.XML_ProcInutNFe;
        const QString sProt = resposta.Protocolo;
        TConexaoBanco& xml = ConexaoXml();
        const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
        xml.Execute(QStringLiteral("insert into nfe_Inutiliza (data_emissao, nf_serie, nf_ini, nf_fin, nf_modelo, "
                                   "documento_xml, protocolo, chk_exportado) values (:pdDat, :piSer, :piIni, :piFin, "
                                   "'65', :psXml, :psPrt, 'F')"),
            { QStringLiteral("pdDat"), QStringLiteral("piSer"), QStringLiteral("piIni"), QStringLiteral("piFin"),
                QStringLiteral("psXml"), QStringLiteral("psPrt") },
            { Agora(), serie, NfIni, NfFin, xml.Dialeto().XmlParaBanco(sXml), sProt });
        return true;
    } catch (const std::exception& erro) {
        MostraFalha(QStringLiteral("GravaDocNfcInutilizada"), erro);
        return false;
    }
}

int TDMNfce::QtdeNfcPendente()
{
    try {
        return ContaNfcPendente(ConexaoXml());
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("QtdeNfcPendente: ") + MensagemErro(erro));
        // -1 tells a failed count apart from 0, which means that nothing is pending.
        return -1;
    }
}
