#include "core/TDMDados.h"

#include "core/CatalogoEstrutura.h"
#include "core/ErroIgnorado.h"
#include "core/FerramentasSql.h"
#include "core/Mensagens.h"
#include "core/RotinasEstrutura.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TStringConexaoAdo.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Relogio.h"

#include <QHash>

#include <functional>

namespace {

const QString& BancoXmlAte2022()
{
    static const QString nome = QStringLiteral("BancoXML_until_2022");
    return nome;
}

// The folder of the data files of new XML databases, a folder of the database server.
QString PastaDadosServidor()
{
    return ValorInstalacao(
        QStringLiteral("BANCO"), QStringLiteral("PastaDados"), QStringLiteral("C:\\NorvaNFC\\BancoDados\\"));
}

QDate InicioSemestre(const QDate& data)
{
    return QDate(data.year(), data.month() <= 6 ? 1 : 7, 1);
}

// Rows of a table of the sales connection with data_emissao in [de, ate).
int ContaDocumentos(TConexaoBanco* conexao, const QString& tabela, const QDate& de, const QDate& ate)
{
    const TResultadoSql r = conexao->Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela
            + QStringLiteral(" WHERE data_emissao >= :pdIni AND data_emissao < :pdFim"),
        { QStringLiteral("pdIni"), QStringLiteral("pdFim") }, { de, ate });
    return r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(0).toInt();
}

// The columns that the comanda tables receive; the first one tells whether the database is there.
struct TColunaComanda {
    const char* Coluna;
    const char* Definicao;
};
constexpr TColunaComanda colunasCmdNota[] = { { "CHK_CANCELADO", "VARCHAR(1) NULL" },
    { "CNPJ_CPF", "VARCHAR(14) NULL" }, { "CONTATO", "VARCHAR(100) NULL" }, { "HORA_FINAL", "DATETIME NULL" },
    { "VLR_SINAL", "FLOAT NULL" }, { "NUM_OCUPANTE", "INT NULL" }, { "COD_VINCULO", "INT NULL" } };

// Whether the sales database has the table (asked once per table of the steps); when the question
// cannot be asked the step is tried anyway, as it always was.
bool TabelaDaVenda(TConexaoBanco* venda, const QString& tabela, QHash<QString, bool>& vistas)
{
    const QString nome = tabela.toLower();
    if (!vistas.contains(nome)) {
        try {
            vistas.insert(nome, venda->TabelaExiste(tabela));
        } catch (const std::exception&) {
            return true; // the step's own statement fails and is reported as a failed step
        }
    }
    return vistas.value(nome);
}

} // namespace

void TDMDados::VerificaEstrutura()
{
    if (!DMConnect)
        return;
    // Without the sales database none of its steps can succeed now, and each would wait for the server
    // again: they are left to the next start.
    try {
        DMConnect->DBVenda->Open();
        VerificaEstruturaVenda();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Verificando estrutura: ") + MensagemErro(erro));
    }

    GravaLog(QStringLiteral("Verificando estrutura CMD..."));
    try {
        VerificaEstruturaCMD();
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("Verificando estrutura CMD"));
    }
}

void TDMDados::VerificaEstruturaVenda()
{
    TConexaoBanco* venda = DMConnect->DBVenda;
    if (venda->Dialeto().EhSqlite()) {
        for (const TPassoEstrutura& tabela : TabelasRetaguardaEmbutida())
            if (!CriaTabela(QString::fromLatin1(tabela.Tabela), QString::fromLatin1(tabela.Definicao), venda))
                GravaLog(QStringLiteral("Não foi possível criar a tabela ") + QString::fromLatin1(tabela.Tabela));
    }
    QHash<QString, bool> tabelasVistas;
    for (const TPassoEstrutura& passo : PassosEstruturaVenda()) {
        const QString tabela = QString::fromLatin1(passo.Tabela);
        const QString definicao = QString::fromLatin1(passo.Definicao);
        if (passo.Coluna) {
            // A table the database does not have (the back office's legacy document table, which an
            // embedded database never had) has nothing to extend: no step, no failure.
            if (!TabelaDaVenda(venda, tabela, tabelasVistas))
                continue;
            if (!CriaCampo(tabela, QString::fromLatin1(passo.Coluna), definicao, venda))
                GravaLog(QStringLiteral("Não foi possível criar o campo ") + tabela + QLatin1Char('.')
                    + QString::fromLatin1(passo.Coluna));
        } else {
            tabelasVistas.remove(tabela.toLower());
            if (!CriaTabela(tabela, definicao, venda))
                GravaLog(QStringLiteral("Não foi possível criar a tabela ") + tabela);
        }
    }

    // A database that cannot be created is reported and the rest still runs; the next start tries again.
    const QString pasta = PastaDadosServidor();
    (void)CriaBancoRelatando(NomeBancoXmlAtual(), pasta);
    (void)CriaBancoRelatando(BancoXmlAte2022(), pasta);

    // The procedure exists only on SQL Server; on SQLite nothing calls it.
    if (!venda->Dialeto().EhSqlite()) {
        TextSqlProcedureReplica->SetSQL(TextoProcedureReplica());
        // A failure is logged and shown by the statement; the next start tries again.
        (void)ExecutaComandoSql(TextSqlProcedureReplica->SQL(), true);
    }

    VerificaEstruturaXMl();

    // The reference tables, each on its own: a missing data file leaves the others to run.
    const std::pair<const char*, std::function<void()>> tabelas[] = {
        { "VerificaCest", [this] { VerificaCest(); } },
        { "CarregaNCM0104", [this] { CarregaNCM0104(); } },
        { "VerificaCampoToken", [this] { VerificaCampoToken(); } },
        { "AtualizaIcmsUF", [this] { AtualizaIcmsUF(); } },
        { "AtualizaFcpNcm", [this] { AtualizaFcpNcm(); } },
    };
    for (const auto& [nome, passo] : tabelas) {
        try {
            passo();
        } catch (const std::exception& erro) {
            GravaLog(QString::fromLatin1(nome) + QStringLiteral(": ") + MensagemErro(erro));
        }
    }

    // After the reference tables, which a load may have just created.
    if (venda->Dialeto().EhSqlite()) {
        for (const TIndiceEstrutura& indice : IndicesVendaEmbutida())
            if (!CriaIndice(indice, venda))
                GravaLog(QStringLiteral("Não foi possível criar o índice ") + QLatin1String(indice.Nome));
    }
}

bool TDMDados::CriaBancoRelatando(const QString& banco, const QString& pasta)
{
    try {
        return CriaBanco(DMConnect->DBVenda, banco, pasta);
    } catch (const std::exception& erro) {
        const QString mensagem = MensagemErro(erro);
        GravaLog(mensagem);
        MensagemEsc(mensagem);
        return false;
    }
}

void TDMDados::VerificaTabelasXml(const QString& banco)
{
    TConexaoBanco* xml = DMConnect->dbXml;
    xml->Execute(QStringLiteral("USE ") + banco);
    for (const TPassoEstrutura& tabela : TabelasBancoXml())
        GaranteTabela(QString::fromLatin1(tabela.Tabela), QString::fromLatin1(tabela.Definicao), xml);
    for (const TPassoEstrutura& coluna : ColunasBancoXml()) {
        if (!CriaCampo(QString::fromLatin1(coluna.Tabela), QString::fromLatin1(coluna.Coluna),
                QString::fromLatin1(coluna.Definicao), xml))
            GravaLog(QStringLiteral("BancoXML: não foi possível criar o campo ") + banco + QLatin1Char('.')
                + QString::fromLatin1(coluna.Tabela) + QLatin1Char('.') + QString::fromLatin1(coluna.Coluna));
    }
    if (xml->Dialeto().EhSqlite()) {
        for (const TIndiceEstrutura& indice : IndicesBancoXmlEmbutido())
            if (!CriaIndice(indice, xml))
                GravaLog(QStringLiteral("BancoXML: não foi possível criar o índice ") + banco + QLatin1Char('.')
                    + QLatin1String(indice.Nome));
    }
}

void TDMDados::VerificaEstruturaXMl()
{
    if (!DMConnect)
        return;
    TConexaoBanco* xml = DMConnect->dbXml;
    const QString atual = NomeBancoXmlAtual();
    try {
        VerificaTabelasXml(atual);
        VerificaTabelasXml(BancoXmlAte2022());
        xml->Execute(QStringLiteral("USE ") + atual);
        // Only SQL Server installations come from the versions that kept documents in the sales database.
        if (!DMConnect->DBVenda->Dialeto().EhSqlite())
            CopiaDocumentosLegados();
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("BancoXML: \r") + MensagemErro(erro));
        // The XML connection must not stay in another database.
        try {
            xml->Execute(QStringLiteral("USE ") + atual);
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("BancoXML: a conexão XML não voltou ao banco ") + atual);
        }
    }
}

void TDMDados::CopiaDocumentosLegados()
{
    TConexaoBanco* venda = DMConnect->DBVenda;
    if (!venda->TabelaExiste(QStringLiteral("nfe_documento")))
        return;
    const QDate amanha = Hoje().addDays(1);
    const TResultadoSql periodo
        = venda->Consulta(QStringLiteral("SELECT MIN(data_emissao), MAX(data_emissao) FROM nfe_documento "
                                         "WHERE data_emissao >= :pdIni AND data_emissao < :pdFim"),
            { QStringLiteral("pdIni"), QStringLiteral("pdFim") }, { QDate(2023, 1, 1), amanha });
    if (periodo.Linhas.isEmpty() || periodo.Linhas.first().value(0).isNull())
        return;
    const QDate ultimo = InicioSemestre(periodo.Linhas.first().value(1).toDate());
    for (QDate semestre = InicioSemestre(periodo.Linhas.first().value(0).toDate()); semestre <= ultimo;
         semestre = semestre.addMonths(6)) {
        const QDate fim = qMin(semestre.addMonths(6), amanha);
        if (ContaDocumentos(venda, QStringLiteral("nfe_documento"), semestre, fim) == 0)
            continue;
        const QString banco = NomeBancoXml(semestre);
        if (!BancoExiste(venda, banco)) {
            CriaBanco(venda, banco, PastaDadosServidor());
            VerificaTabelasXml(banco);
            DMConnect->dbXml->Execute(QStringLiteral("USE ") + NomeBancoXmlAtual());
        }
        // A half-year whose database already holds documents was copied before (or is in use).
        if (ContaDocumentos(
                venda, venda->Dialeto().NomeQualificado(banco, QStringLiteral("nfe_documento")), semestre, fim)
            > 0)
            continue;
        // The filter is built here from two dates; the procedure runs it as SQL text.
        const QString filtro = QStringLiteral(" data_emissao >= ") + FormataDataSql(semestre)
            + QStringLiteral(" AND data_emissao < ") + FormataDataSql(fim);
        // A failure is logged and shown by the statement; the half-year is copied at the next start.
        (void)ExecutaComandoSql(QStringLiteral("EXEC NORVA_REPLICA_REGISTRO :psBanco, :psTabela, :psFiltro"),
            { QStringLiteral("psBanco"), QStringLiteral("psTabela"), QStringLiteral("psFiltro") },
            { banco, QStringLiteral("nfe_documento"), filtro }, true);
    }
}

void TDMDados::VerificaEstruturaCMD()
{
    if (!DMConnect)
        return;
    TConexaoBanco* comanda = DMConnect->DBComanda;
    // Without the comanda database (or its table) the first column already fails: nothing more is tried.
    if (!CriaCampo(
            QStringLiteral("CMD_NOTA"), QStringLiteral("FLG_TIPO_DOC"), QStringLiteral("VARCHAR(1) NULL"), comanda))
        return;
    for (const TColunaComanda& coluna : colunasCmdNota) {
        if (!CriaCampo(QStringLiteral("CMD_NOTA"), QString::fromLatin1(coluna.Coluna),
                QString::fromLatin1(coluna.Definicao), comanda))
            GravaLog(QStringLiteral("Não foi possível criar o campo CMD_NOTA.") + QString::fromLatin1(coluna.Coluna));
    }
    if (!CriaCampo(QStringLiteral("CMD_ITEM"), QStringLiteral("CHK_PRECO_COMANDA"), QStringLiteral("VARCHAR(1) NULL"),
            comanda))
        GravaLog(QStringLiteral("Não foi possível criar o campo chk_preco_comanda"));
}

void TDMDados::VerificaCampoToken()
{
    try {
        const int largura = DMConnect->DBVenda->LarguraColuna(QStringLiteral("nfe_cfg"), QStringLiteral("token_uf"));
        if (largura > 0 && largura <= 34)
            // A failure is logged and shown by the statement; the next start tries again.
            (void)ExecutaComandoSql(QStringLiteral("alter table nfe_cfg alter column token_uf varchar(36)"), true);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("VerificaCampoToken: nfe_cfg.token_uf fica como está"));
    }
}

void TDMDados::VerificaSerieNull()
{
    try {
        const TResultadoSql semSerie = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT TOP 10 cod_vnd_nota FROM vnd_nota WHERE nf_serie = 0 OR nf_serie IS NULL"));
        if (semSerie.Linhas.isEmpty())
            return;
        // A failure is logged and shown by the statement; the next start tries again.
        (void)ExecutaComandoSql(QStringLiteral("UPDATE vnd_nota SET nf_serie = cod_vnd_nota / 1000000 "
                                               "WHERE nf_serie = 0 OR nf_serie IS NULL"),
            true);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaSerieNull: ") + MensagemErro(erro));
    }
}

QString TDMDados::AchaInstanciaBanco(TConexaoBanco* conexao)
{
    if (!conexao)
        return QString();
    const QString fonte = TStringConexaoAdo(conexao->ConnectionString()).Servidor();
    const int barra = fonte.indexOf(QLatin1Char('\\'));
    if (barra < 0)
        return fonte.trimmed();
    return fonte.mid(barra + 1).left(100).trimmed();
}
