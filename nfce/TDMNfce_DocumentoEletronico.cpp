/*
 * Hands fiscal documents over through rows of nfe_documento_eletronico, and looks up stored NFC-e
 * documents and their status at SEFAZ. A request is known by its id: EnviaDocumentoEletronico
 * inserts it, StsDocumentoEletronico and ProcessaRespostaDocumentoEletronico read its state and
 * answer, and CancelaProcessoDocumentoEletronico marks it 'X'. The SEFAZ queries by coupon first
 * load the stored document into the shared component with CarregaXmlBco and then end in
 * ConsultaChaveSefaz. That method lets exceptions through; the two that call it here catch them
 * and answer -1.
 */
#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "sat/TVEZuSAT.h"

#include <QXmlStreamReader>

namespace {

// The request rows live in the SAT hand-off database: every operation on them uses its connection.
TConexaoBanco& ConexaoSat()
{
    // Throws instead of returning null, so the catch in each caller turns a missing connection
    // into its usual failure result.
    if (!DMConnect || !DMConnect->DBSatFiscal)
        throw std::runtime_error("banco do serviço de documentos não conectado");
    return *DMConnect->DBSatFiscal;
}

QString TextoErro(const std::exception& erro)
{
    return MensagemErro(erro);
}

// The values of the lookup read from the document's XML (the first of each).
void LeCamposXml(const QString& xml, TDMNfce::TInfoNfc& info)
{
    QXmlStreamReader leitor(xml);
    // Holds the names of the open elements from the root down, so a text is judged by its element
    // and that element's parent: serie counts only directly inside ide.
    QStringList pilha;
    const auto primeiro = [](QString& campo, const QString& valor) {
        // An empty field means not read yet, which is why the caller has to pass a cleared info.
        if (campo.isEmpty())
            campo = valor;
    };
    // Malformed XML also ends the loop, leaving the fields read up to that point.
    while (!leitor.atEnd()) {
        const QXmlStreamReader::TokenType token = leitor.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString nome = leitor.name().toString();
            if (nome == QLatin1String("infNFe") && info.Id.isEmpty())
                info.Id = leitor.attributes().value(QStringLiteral("Id")).toString();
            pilha.append(nome);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!pilha.isEmpty())
                pilha.removeLast();
        } else if (token == QXmlStreamReader::Characters && pilha.size() >= 2) {
            const QString& nome = pilha.last();
            const QString& pai = pilha.at(pilha.size() - 2);
            const QString valor = leitor.text().toString();
            if (pai == QLatin1String("ide") && nome == QLatin1String("serie"))
                primeiro(info.serie, valor);
            else if (pai == QLatin1String("ide") && nome == QLatin1String("nNF"))
                primeiro(info.nNF, valor);
            else if (pai == QLatin1String("ICMSTot") && nome == QLatin1String("vNF"))
                primeiro(info.vNF, valor);
            else if (pai == QLatin1String("infProt") && pilha.contains(QLatin1String("protNFe"))) {
                if (nome == QLatin1String("nProt"))
                    primeiro(info.nProt, valor);
                else if (nome == QLatin1String("dhRecbto"))
                    primeiro(info.dhRecbto, valor);
                else if (nome == QLatin1String("cStat"))
                    primeiro(info.cStat, valor);
                else if (nome == QLatin1String("xMotivo"))
                    primeiro(info.xMotivo, valor);
            }
        }
    }
}

} // namespace

// Queues the document as a new request under id. True means the row was inserted, not that the
// document was processed; that is read later with ProcessaRespostaDocumentoEletronico.
bool TDMNfce::EnviaDocumentoEletronico(const QString& id, int Modelo, int Cliente, TVEZuSAT* Sat)
{
    // Edits still open on the sale and its items are dropped before the request is made. A Cancel
    // that throws is only logged and does not hold the request back.
    for (TConjuntoDados* d :
        { static_cast<TConjuntoDados*>(DMDados->tbNota), static_cast<TConjuntoDados*>(DMDados->tbItem) }) {
        try {
            if (d && (d->State() == dsEdit || d->State() == dsInsert))
                d->Cancel();
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("EnviaDocumentoEletronico: edição de ") + d->objectName()
                + QStringLiteral(" não cancelada"));
        }
    }
    try {
        QString xml;
        // Model 65 takes the XML from the first note in the NFC-e component, any other model from
        // Sat. With no Sat the text stays empty and the request is refused below.
        if (Modelo == 65) {
            TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC);
            if (!nfe)
                return false;
            xml = DMDados->AcNFC->NotasFiscais().Items(0).GerarXML();
        } else if (Sat) {
            xml = QString::fromUtf8(Sat->CFe.GerarXML());
        }
        if (xml.isEmpty())
            return false;
        TConexaoBanco& sat = ConexaoSat();
        const TResultadoSql existe
            = sat.Consulta(QStringLiteral("select id from nfe_documento_eletronico where id = :psId"),
                { QStringLiteral("psId") }, { id });
        // An id already in the table is refused, so repeating a request neither duplicates nor
        // overwrites the first one.
        if (!existe.Linhas.isEmpty())
            return false;
        const int funcionario = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
        const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
        // The row starts with status_envio 'F'; ProcessaRespostaDocumentoEletronico takes 'C' as
        // success and CancelaProcessoDocumentoEletronico writes 'X'.
        sat.Execute(QStringLiteral("insert into nfe_documento_eletronico (id, cod_fun, cod_cli, seq_cxa, data_emissao, "
                                   "nf_modelo, flg_tipo_documento, status_envio, flg_gerar_venda, documento_xml_envio) "
                                   "values (:psId, :piFun, :piCli, :piSer, :pdDat, :piMod, 'V', 'F', 'T', :psXml)"),
            { QStringLiteral("psId"), QStringLiteral("piFun"), QStringLiteral("piCli"), QStringLiteral("piSer"),
                QStringLiteral("pdDat"), QStringLiteral("piMod"), QStringLiteral("psXml") },
            { id, funcionario, Cliente, serie, Agora(), Modelo, sat.Dialeto().XmlParaBanco(xml) });
        return true;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaDocumentoEletronico: ") + TextoErro(erro));
        return false;
    }
}

// Returns msg_interativa and puts chk_finalizado in status. With no row, or on an error, the text
// is empty and status keeps what the caller had in it, so it needs a value before the call.
QString TDMNfce::StsDocumentoEletronico(const QString& sID, QString& status)
{
    try {
        const TResultadoSql linha = ConexaoSat().Consulta(
            QStringLiteral("select chk_finalizado, msg_interativa from nfe_documento_eletronico where id = :psId"),
            { QStringLiteral("psId") }, { sID });
        if (linha.Linhas.isEmpty())
            return QString();
        status = linha.Linhas.first().value(0).toString();
        return linha.Linhas.first().value(1).toString();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("StsDocumentoEletronico: ") + TextoErro(erro));
        return QString();
    }
}

// The outputs are filled from the row whatever its status, so they stand for a good answer only
// when the result is true, that is with status_envio 'C'. With no row they are left untouched.
bool TDMNfce::ProcessaRespostaDocumentoEletronico(const QString& Id, QString& Serie, QString& Chave, QString& Xml,
    QString& Protocolo, int& Documento, int& Nfe, int& Modelo)
{
    try {
        TConexaoBanco& sat = ConexaoSat();
        const TResultadoSql linha = sat.Consulta(
            QStringLiteral("select status_envio, nf_numero, nf_serie, nf_chave, nf_modelo, documento_xml_resposta, "
                           "txt_resposta, cod_vnd_nota from nfe_documento_eletronico where id = :psId"),
            { QStringLiteral("psId") }, { Id });
        if (linha.Linhas.isEmpty())
            return false;
        const auto& r = linha.Linhas.first();
        Serie = r.value(2).toString();
        // Documento is the sale code and Nfe the fiscal number. The positions follow the select
        // list, not the order of the parameters, so a column put in the middle of the list would
        // shift them.
        Documento = r.value(7).toInt();
        Nfe = r.value(1).toInt();
        Modelo = r.value(4).toInt();
        Chave = r.value(3).toString();
        Xml = sat.Dialeto().XmlDoBanco(r.value(5).toString());
        Protocolo = r.value(6).toString();
        return r.value(0).toString() == QLatin1String("C");
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ProcessaRespostaDocumentoEletronico: ") + TextoErro(erro));
        return false;
    }
}

bool TDMNfce::CancelaProcessoDocumentoEletronico(const QString& sId)
{
    try {
        ConexaoSat().Execute(QStringLiteral("update nfe_documento_eletronico set status_envio = 'X' where id = :psId"),
            { QStringLiteral("psId") }, { sId });
        // True says that the update ran; the number of rows it matched is not looked at.
        return true;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("CancelaProcessoDocumentoEletronico: ") + TextoErro(erro));
        return false;
    }
}

bool TDMNfce::LeInfoNfc(int Cupom, TInfoNfc& Info)
{
    try {
        if (!DMConnect || !DMConnect->dbXml)
            return false;
        TConexaoBanco& xml = *DMConnect->dbXml;
        // The sale's date picks the database to search; a coupon with no valid date is looked for
        // in today's.
        const QDateTime data = AchaDataNota(Cupom);
        const QString tabela
            = NomeBancoXml(data.isValid() ? data.date() : Hoje()) + QStringLiteral(".dbo.nfe_documento");
        const TResultadoSql linha = xml.Consulta(
            xml.Dialeto().PrimeirasLinhas(QStringLiteral("select cod_vnd_nota, flg_enviada, modo_emissao, "
                                                         "documento_xml, data_emissao from ")
                    + tabela + QStringLiteral(" where cod_vnd_nota = :piNot order by flg_enviada desc"),
                1),
            { QStringLiteral("piNot") }, { Cupom });
        if (linha.Linhas.isEmpty())
            return false;
        const auto& r = linha.Linhas.first();
        // Clears what the caller had in Info, since LeCamposXml fills only empty fields and would
        // keep the values of an earlier coupon. Until a row is found Info is not touched.
        Info = TInfoNfc {};
        Info.Cupom = r.value(0).toInt();
        Info.Status = r.value(1).toString();
        Info.ModoEmissao = r.value(2).toInt();
        Info.Xml = xml.Dialeto().XmlDoBanco(r.value(3).toString());
        Info.DataEmissao = r.value(4).toDateTime();
        LeCamposXml(Info.Xml, Info);
        return true;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("LeInfoNfc: ") + TextoErro(erro));
        return false;
    }
}

int TDMNfce::ConsultaChaveSefaz(const QString& Chave)
{
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    // With the document loaded, the query runs on it (its protocol is merged into it); the key of a
    // document that is not loaded is asked alone.
    if (componente.NotasFiscais().Count() > 0 && componente.NotasFiscais().Items(0).NumID() == SoNumeros(Chave))
        componente.Consultar();
    else
        componente.Consultar(SoNumeros(Chave));
    // Consultar leaves its answer in the Consulta service. A status of 0 or less counts as no
    // answer and becomes -1, so callers have a single failure value to test.
    const int cStat = componente.WebServices().Consulta().cStat;
    return cStat > 0 ? cStat : -1;
}

int TDMNfce::ConsultaNotaSefaz(int Nota, int Serie)
{
    // The coupon code is the series followed by six digits for the number: series 3, note 1234
    // gives 3001234. This holds for numbers below 1000000.
    const int cupom = Serie * 1000000 + Nota;
    TInfoNfc info;
    if (!LeInfoNfc(cupom, info)) {
        MensagemEsc(QStringLiteral("Nota não encontrada!"));
        return -1;
    }
    int resultado = -1;
    try {
        // Loading the document first lets ConsultaChaveSefaz find its key in the component and
        // take the branch that merges the protocol into it.
        if (CarregaXmlBco(cupom, true)) {
            ConfiguraPastaMes(info.DataEmissao);
            resultado = ConsultaChaveSefaz(SoNumeros(info.Id));
        }
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro: ") + TextoErro(erro));
        resultado = -1;
    }
    ConfiguraPastaMes(Agora());
    return resultado;
}

// Same query starting from the coupon code, with the key taken from the document just loaded. An
// error in the query goes to the log, while ConsultaNotaSefaz shows it on the screen.
int TDMNfce::ConsultaNFC(int iNot)
{
    try {
        if (!CarregaXmlBco(iNot, true))
            return -1;
        TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
        if (componente.NotasFiscais().Count() == 0)
            return -1;
        return ConsultaChaveSefaz(componente.NotasFiscais().Items(0).NumID());
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ConsultaNFC: ") + TextoErro(erro));
        return -1;
    }
}
