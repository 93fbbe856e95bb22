// The CF-e hand-off to the SAT service through nfe_sat_documento, the SAT settings and the loading
// of an issued CF-e.

#include "sat/TDMSat.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/Servicos.h"
#include "printing/TDMImpressao.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoESCPOS.h"
#include "sat/TfmStatusSat.h"

TDMSat* DMSat = nullptr;

TDMSat::TDMSat(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMSat"));
}

TDMSat::~TDMSat()
{
    // The extract outlives the modules; the receipt printer it was given is freed with the printing
    // area, right after this one.
    ExtratoSatEscPos().PosPrinter = nullptr;
}

// The printing area is made first because ConfiguraSat takes the receipt printer from it, and the
// destructor counts on that printer still being there when this area goes.
void TDMSat::CriaAreas(TModulosSistema& modulos)
{
    TDMImpressao::CriaAreas(modulos);
    modulos.CriaArea(DMSat);
}

namespace {

const QString kErroGravar = QStringLiteral("Erro ao gravar dados para o S@T Fiscal!");
const QString kTempoEsgotado = QStringLiteral("Tempo esgotado aguardando resposta!");
const QString kJaEmitido = QStringLiteral("Documento já emitido!");
constexpr int kEsperaCFe = 75;

// The answer code that marks the kind as done: 6000 for a CF-e, 7000 for its cancellation.
int CodigoConcluido(const QString& tipo)
{
    // Any kind other than "X" falls to 6000, so a new kind with its own closing code needs a case
    // here, or CondicaoEmitido will not recognise it as done.
    return tipo == QLatin1String("X") ? 7000 : 6000;
}

// The condition, on the sale's row, of a request of that kind already carried out: the kind
// answered with its code, or (for a CF-e) a card step of the MF-e written over the row of a CF-e
// issued before it (the key and number of the CF-e stay in the row).
QString CondicaoEmitido()
{
    // Example: a CF-e issued as number 123 has FLG_TIPO 'V' and code 6000, which meets the first
    // half. GeraSatDocumento then writes step '4' and code 0 over it; the first half fails, but
    // SAT_CFE 123 and the key meet the second. The COALESCE calls matter because callers negate
    // this text: with a NULL column the NOT would be unknown, and the UPDATE in EnviarNotaSat
    // would skip a row it should claim.
    return QStringLiteral("((COALESCE(FLG_TIPO, '') = :psTipo AND COALESCE(COD_RESPOSTA, 0) = :piConcl) OR "
                          "(:psTipo = 'V' AND COALESCE(FLG_TIPO, '') IN ('2', '3', '4') AND COALESCE(SAT_CFE, 0) > 0 "
                          "AND COALESCE(NF_CHAVE, '') <> ''))");
}

} // namespace

void TDMSat::CarregaConfigSAT()
{
    // The values are read below by position, so the column order here and the indexes 0 to 5 must
    // change together.
    const TResultadoSql cfg = DMConnect->DBVenda->Consulta(
        QStringLiteral("select cnpj, assinatura_ac, codigo_ativacao, numero_caixa, ip_sat, layout from nfe_sat_cfg"));
    if (cfg.Linhas.isEmpty()) {
        MensagemEsc(QStringLiteral("Configuração S@T não encontrada!"));
        return;
    }
    const QVariantList& linha = cfg.Linhas.first();
    ConfigSat.Cnpj_Emit = linha.value(0).toString();
    ConfigSat.Assinatura_Ac = linha.value(1).toString();
    ConfigSat.Codigo_Ativacao = linha.value(2).toString();
    ConfigSat.Numero_Caixa = linha.value(3).toInt();
    // Trimmed because ConfiguraSat compares the address as exact text to tell a local SAT from a
    // remote one; a stray blank would make a local one look remote.
    ConfigSat.IpSat = linha.value(4).toString().trimmed();
    ConfigSat.Ie_Emit = SessaoVenda.Empresa ? SessaoVenda.Empresa->IE : QString();
    // A NULL, zero, negative or non-numeric layout becomes 0.07, while a stored 0.08 is kept as it
    // is.
    const double layout = linha.value(5).toDouble();
    ConfigSat.LayOut = layout > 0 ? layout : 0.07;
}

void TDMSat::ConfiguraBancoSAT()
{
    // The connection text holds the database password: it goes to the connection only, never to
    // the log or a message.
    const QString instancia = LoginBanco.sSourceVda.toUpper().contains(QLatin1String("VOREL"))
        ? QStringLiteral("\\Vorel")
        : QStringLiteral("\\Norva");
    // The data source is the SAT machine's address followed by a named SQL Server instance. The
    // instance is chosen from the sales database's source name, ignoring case; user, password and
    // catalogue are also those of the sales login, so the SAT machine must accept the same ones.
    const QString texto = StringConnection(QStringLiteral("Provider=SQLOLEDB.1;Password=") + LoginBanco.sPassWord
        + QStringLiteral(";User ID=") + LoginBanco.sUser + QStringLiteral(";Initial Catalog=") + LoginBanco.sBancoVda
        + QStringLiteral(";Data Source=") + ConfigSat.IpSat + instancia + QStringLiteral(";Workstation ID=."));
    // The text is kept in the parameters even when there is no DMConnect yet to apply it to.
    ParametrosSistema.StringSatFiscal = texto;
    if (DMConnect)
        DMConnect->AplicaStringConexao(DMConnect->DBSatFiscal, texto);
}

bool TDMSat::VerificaServicoSat()
{
    const QString servico = QStringLiteral("NorvaSat");
    // The numbers are the Windows service states: 1 is stopped and 4 is running. Only a stopped
    // service is started, so a paused one is left alone. The state is read again for the result,
    // and a service that is still starting (2) gives False.
    if (ServicoAtivo(servico) == 1)
        IniciaServico(servico);
    return ServicoAtivo(servico) == 4;
}

void TDMSat::ConfiguraSat()
{
    // The handlers are installed before any settings are loaded, which works because they look at
    // the configuration only when the component asks for a value.
    TVEZuSAT& sat = AcSAT();
    sat.OnGetcodigoDeAtivacao = [this](QByteArray& valor) { AcSATGetcodigoDeAtivacao(valor); };
    sat.OnGetsignAC = [this](QByteArray& valor) { AcSATGetsignAC(valor); };
    // The extract goes to the receipt printer when the terminal prints on one.
    ExtratoSatEscPos().PosPrinter = DMImpressao->VEZuPosPrinter1;
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Impressao_Esc_Pos)
        sat.SetExtrato(&ExtratoSatEscPos());
    // Must come before the address test below, which decides between the two set-ups. When no
    // settings row exists, ConfigSat.IpSat keeps the value it had.
    CarregaConfigSAT();
    const QString ip = ConfigSat.IpSat;
    // An empty, loopback or all-zero address means a SAT on this machine. Any other address points
    // DBSatFiscal at the remote database and returns, so the local service is neither checked nor
    // started and VerificarSat is not set here.
    if (!ip.isEmpty() && ip != QLatin1String("127.0.0.1") && ip != QLatin1String("0.0.0.0")) {
        ConfiguraBancoSAT();
        return;
    }
    SessaoVenda.VerificarSat = true;
    VerificaServicoSat();
}

bool TDMSat::EnviarNotaSat(const QString& Tipo, int Cupom)
{
    TSatXml& doc = SessaoVenda.NFCE.SAT_DOCUMENTO;
    TVEZuSAT& sat = AcSAT();
    const QByteArray xml = Tipo == QLatin1String("X") ? sat.CFeCanc.GerarXML(true) : sat.CFe.GerarXML(true);
    const QStringList nomes { QStringLiteral("piCup"), QStringLiteral("psTipo"), QStringLiteral("piConcl"),
        QStringLiteral("pdEmi"), QStringLiteral("psXml") };
    try {
        TConexaoBanco& banco = ConexaoSatFiscal();
        // One pair of lists serves all the statements below, although the INSERT has no :piConcl.
        // The values must stay in the order of the names. Agora() is read once, so the UPDATE and
        // the INSERT would store the same moment.
        const QVariantList valores { Cupom, Tipo, CodigoConcluido(Tipo), Agora(),
            banco.Dialeto().XmlParaBanco(QString::fromUtf8(xml)) };
        // The claim: the row is rewritten only when it holds neither the kind already carried out
        // nor a request of the same kind still waiting for the service, in one statement.
        const int alteradas = banco.Execute(
            QStringLiteral("UPDATE nfe_sat_documento SET DATA_EMISSAO = :pdEmi, FLG_ENVIADA = 'F', FLG_TIPO = :psTipo, "
                           "COD_RESPOSTA = 0, RESPOSTA = '?', DOCUMENTO_XML = :psXml WHERE COD_VND_NOTA = :piCup AND "
                           "NOT (COALESCE(FLG_ENVIADA, '') = 'F' AND COALESCE(FLG_TIPO, '') = :psTipo) AND NOT ")
                + CondicaoEmitido(),
            nomes, valores);
        if (alteradas == 0) {
            // Tells the three reasons for a count of 0 apart, using the same condition as the
            // UPDATE so that both agree on what counts as issued.
            const TResultadoSql linha = banco.Consulta(QStringLiteral("SELECT CASE WHEN ") + CondicaoEmitido()
                    + QStringLiteral(" THEN 1 ELSE 0 END, FLG_ENVIADA, FLG_TIPO FROM nfe_sat_documento "
                                     "WHERE COD_VND_NOTA = :piCup"),
                nomes, valores);
            if (!linha.Linhas.isEmpty()) {
                if (linha.Linhas.first().value(0).toInt() == 1) {
                    MensagemEsc(kJaEmitido);
                    // Loads the stored answer into the SAT holder. Its result is not used: the
                    // document exists, so the hand-off counts as successful even if this read
                    // times out.
                    ProcessaRespostaSAT(Cupom);
                    return true;
                }
                // The same request still waits for the service: it is waited for, not sent again.
                GravaLog(QStringLiteral("S@T: pedido pendente do cupom ") + QString::number(Cupom));
            } else
                banco.Execute(QStringLiteral("INSERT INTO nfe_sat_documento (COD_VND_NOTA, DATA_EMISSAO, "
                                             "FLG_ENVIADA, FLG_TIPO, DOCUMENTO_XML) VALUES (:piCup, :pdEmi, 'F', "
                                             ":psTipo, :psXml)"),
                    nomes, valores);
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviarNotaSat: ") + MensagemErro(erro));
        // Code -1 is set by the terminal itself, here and after a time-out; the text tells the two
        // apart. Returning now avoids waiting for a request that was not written.
        doc.COD_RESPOSTA = -1;
        doc.RESPOSTA = kErroGravar;
        return false;
    }
    return ProcessaRespostaSAT(Cupom);
}

bool TDMSat::ProcessaRespostaSAT(int Cupom)
{
    // The flag also fetches the cancellation protocol and the SAT version, which the card steps do
    // not ask for.
    return AguardaRespostaSat(Cupom, kEsperaCFe, true);
}

bool TDMSat::AguardaRespostaSat(int Cupom, int Vezes, bool CopiaCancelamento)
{
    TNFCE& nfce = SessaoVenda.NFCE;
    TSatXml& doc = nfce.SAT_DOCUMENTO;
    // Counts down the passes left: it starts at Vezes and drops by one on each pass without an
    // answer. With 75 passes and an answer on the third, it ends at 73; after a time-out it is 0.
    nfce.TEMPO_PROCESSO = Vezes;
    TConexaoBanco& banco = ConexaoSatFiscal();
    for (int vez = 0; vez < Vezes; ++vez) {
        // The wait comes before the query, so even an answer that is already stored takes one
        // second to be returned.
        Espera(1000);
        // A row still marked 'F' is left out, so its cleared code and '?' never reach the SAT
        // holder as if they were an answer.
        const TResultadoSql r = banco.Consulta(
            QStringLiteral("SELECT SAT_CFE, COD_RESPOSTA, DATA_RESPOSTA, FLG_ENVIADA, DOCUMENTO_XML, RESPOSTA, "
                           "SAT_SERIE, NF_CHAVE FROM nfe_sat_documento WHERE COD_VND_NOTA = :piCup AND "
                           "FLG_ENVIADA IN ('C', 'E')"),
            { QStringLiteral("piCup") }, { Cupom });
        if (r.Linhas.isEmpty()) {
            --nfce.TEMPO_PROCESSO;
            EsperaProcessando(0);
            continue;
        }
        const QVariantList& l = r.Linhas.first();
        doc.SAT_CFE = l.value(0).toInt();
        doc.COD_RESPOSTA = l.value(1).toInt();
        doc.DATA_RESPOSTA = l.value(2).toDateTime();
        doc.FLG_ENVIADA = l.value(3).toString();
        doc.DOCUMENTO_XML = banco.Dialeto().XmlDoBanco(l.value(4).toString());
        doc.RESPOSTA = RemoveAcentos(l.value(5).toString());
        doc.SAT_SERIE = l.value(6).toString();
        const QString chave = l.value(7).toString();
        nfce.CHAVE = chave;
        nfce.DOCUMENTO = doc.SAT_CFE;
        nfce.MODELO = 59;
        if (CopiaCancelamento) {
            // For a 44-character key this takes the last 13 characters, positions 31 to 43 counted
            // from 0. A key of 31 characters or fewer adds nothing to the prefix.
            doc.PROT_CANCEL = QStringLiteral("KV") + chave.mid(31, 13);
            try {
                // Read on its own rather than in the main query: if the column is missing, only
                // this SELECT fails, and the answer copied above remains valid.
                const TResultadoSql v = banco.Consulta(
                    QStringLiteral("SELECT COD_VERSAO_SAT FROM nfe_sat_documento WHERE COD_VND_NOTA = :piCup"),
                    { QStringLiteral("piCup") }, { Cupom });
                if (!v.Linhas.isEmpty())
                    doc.COD_VERSAO_SAT = v.Linhas.first().value(0).toInt();
            } catch (const std::exception&) {
                // A service of an older version has no such column: the version stays.
                GravaErroIgnorado(QStringLiteral("COD_VERSAO_SAT não lido"));
            }
        }
        // An 'E' answer also returns False, but its code and text have been copied. Callers that
        // must tell a refusal from a time-out therefore look at COD_RESPOSTA and RESPOSTA.
        return doc.FLG_ENVIADA == QLatin1String("C");
    }
    doc.COD_RESPOSTA = -1;
    // EnviarRespostaFiscalSAT compares RESPOSTA with this very text to recognise a time-out, so
    // its wording must change in both places.
    doc.RESPOSTA = kTempoEsgotado;
    return false;
}

void TDMSat::GeraSatDocumento(int Cupom, int Sessao, const QString& Tipo)
{
    const QStringList nomes { QStringLiteral("piCup"), QStringLiteral("piSes"), QStringLiteral("pdEmi"),
        QStringLiteral("psTipo") };
    const QVariantList valores { Cupom, Sessao, Agora(), Tipo };
    try {
        TConexaoBanco& banco = ConexaoSatFiscal();
        // Unlike EnviarNotaSat, this rewrites the row whatever state it is in. DOCUMENTO_XML,
        // SAT_CFE and NF_CHAVE are left out of the SET list on purpose of keeping the issued CF-e,
        // which CondicaoEmitido later recognises by number and key.
        const int alteradas = banco.Execute(
            QStringLiteral("UPDATE nfe_sat_documento SET COD_SESSAO_CONSULTA = :piSes, DATA_EMISSAO = :pdEmi, "
                           "FLG_ENVIADA = 'F', FLG_TIPO = :psTipo, COD_RESPOSTA = 0, RESPOSTA = '?' "
                           "WHERE COD_VND_NOTA = :piCup"),
            nomes, valores);
        // No row was there to update, as for the first request under this number, so one is
        // inserted without an XML.
        if (alteradas == 0)
            banco.Execute(QStringLiteral("INSERT INTO nfe_sat_documento (COD_VND_NOTA, COD_SESSAO_CONSULTA, "
                                         "DATA_EMISSAO, FLG_ENVIADA, FLG_TIPO) VALUES (:piCup, :piSes, :pdEmi, 'F', "
                                         ":psTipo)"),
                nomes, valores);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("GeraSatDocumento: ") + MensagemErro(erro));
        MensagemEsc(kErroGravar);
    }
}

bool TDMSat::CFeEmitidoSat(int Cupom)
{
    // The condition text uses all three parameters, so all are bound, with the kind fixed to the
    // CF-e and its code 6000.
    return !ConexaoSatFiscal()
                .Consulta(QStringLiteral("SELECT 1 FROM nfe_sat_documento WHERE COD_VND_NOTA = :piCup AND ")
                        + CondicaoEmitido(),
                    { QStringLiteral("piCup"), QStringLiteral("psTipo"), QStringLiteral("piConcl") },
                    { Cupom, "V", 6000 })
                .Linhas.isEmpty();
}

bool TDMSat::VerificaNotaSat(int Cupom)
{
    if (!CFeEmitidoSat(Cupom))
        return false;
    MensagemEsc(kJaEmitido);
    return true;
}

bool TDMSat::CarregaXmlSat(int Cupom)
{
    // Each value(0) on an empty result gives a default, so an unknown sale ends as an invalid date
    // instead of failing, and the search below then uses today's XML database.
    const QDateTime data
        = DMConnect->DBVenda
              ->Consulta(QStringLiteral("select data_emissao from vnd_nota where cod_vnd_nota = :piCup"),
                  { QStringLiteral("piCup") }, { Cupom })
              .Linhas.value(0)
              .value(0)
              .toDateTime();
    const QString tabela = NomeBancoXml(data.isValid() ? data.date() : Hoje()) + QStringLiteral(".dbo.nfe_documento");
    TConexaoBanco& xml = *DMConnect->dbXml;
    const TResultadoSql linha = xml.Consulta(QStringLiteral("select flg_enviada, documento_xml from ") + tabela
            + QStringLiteral(" where cod_vnd_nota = :piCup and nf_modelo = '59'"),
        { QStringLiteral("piCup") }, { Cupom });
    // Leaves before the component is cleared, so the CF-e loaded earlier stays in it.
    if (linha.Linhas.isEmpty()) {
        MensagemEsc(QStringLiteral("Documento não encontrado!"));
        return false;
    }
    QString texto = xml.Dialeto().XmlDoBanco(linha.Linhas.first().value(1).toString());
    // The text is handed over as UTF-8 bytes below, so an XML declaration that still said UTF-16
    // would contradict them.
    texto.replace(QLatin1String("UTF-16"), QLatin1String("UTF-8"));
    TVEZuSAT& sat = AcSAT();
    sat.CFe.Clear();
    sat.CFe.SetXMLString(texto.toUtf8());
    SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML = texto;
    SessaoVenda.NFCE.MODO = TTipoNFC::SAT;
    return true;
}

void TDMSat::AbreStatusSat()
{
    TConsultaBanco& q = *DMDados->qrStsSat;
    q.Close();
    // The LEFT JOIN keeps a SAT whose last CF-e has no matching sale; its data_cupom and
    // hora_cupom are then NULL. The match needs both series and number, since numbers repeat
    // between SATs.
    q.SetSQL(QStringLiteral(
        "SELECT s.sat_serie, s.sat_status, s.lan_status, s.ultimo_cupom_sat, s.ultimo_cupom_sefaz, "
        "s.data_ultimo_cupom, s.data_ultimo_status, s.data_ultima_comunicacao, v.DATA_EMISSAO AS data_cupom, "
        "v.HORA_EMISSAO AS hora_cupom FROM nfe_sat_cfg s LEFT JOIN vnd_nota v ON v.SAT_SERIE = s.sat_serie AND "
        "v.NF_NUMERO = s.ultimo_cupom_sat ORDER BY s.sat_serie"));
    q.Open();
}

void TDMSat::AcSATGetcodigoDeAtivacao(QByteArray& valor)
{
    // Outside environment 2, or without a fiscal configuration, the buffer is left as the
    // component passed it.
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Tipo_Ambiente == 2)
        valor = ValorInstalacao(QStringLiteral("SAT"), QStringLiteral("CodigoAtivacaoTeste")).toUtf8();
}

void TDMSat::AcSATGetsignAC(QByteArray& valor)
{
    if (ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Tipo_Ambiente == 2)
        valor = ValorInstalacao(QStringLiteral("SAT"), QStringLiteral("AssinaturaAcTeste")).toUtf8();
}
