/*
 * Serves the customer side of a sale: finding and registering customers, consumers and dependents,
 * loading fingerprints, looking up postal codes and reading what a customer sent through the cloud
 * service. PreparaConsultasCliente gives the shared queries of DMDados their SQL and has to run
 * before their parameters are set, as PesquisaClientes and GrvExc do. Other lookups run their own
 * statement and hand results back through reference parameters, or through the members Dependente
 * and Interacao. Database errors are caught in some methods and left to the caller in others, so
 * check each one before relying on its return value.
 */
#include "core/ConfigNuvem.h"
#include "core/Mensagens.h"
#include "core/MontagemRest.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TZapAutomacao.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TVEZuCEP.h"
#include "sales/BiometriaDigital.h"
#include "sales/TDMVendas.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

namespace {

// The id of the one pending enrolment request.
constexpr int IdEnrolamento = 777;

// Sets the SQL only when it differs from what the query holds, so PreparaConsultasCliente can be
// called before every use without setting the same text again.
void DefineTexto(TConsultaBanco* consulta, const QString& sql)
{
    if (consulta->SQL() != sql)
        consulta->SetSQL(sql);
}

// Database errors carry their own text in Message(); for any other exception the bytes of what()
// are read as UTF-8.
QString MensagemDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

// A text column of an integer, null when the text is not one.
QVariant Inteiro(const QString& texto)
{
    // Blanks around the number are accepted: " 42 " gives 42, while "" and "12a" give null, so a
    // missing code is not stored as 0.
    bool numero = false;
    const int valor = texto.trimmed().toInt(&numero);
    // The null still carries the int type, so the value stays an integer one for the statement it
    // is bound to.
    return numero ? QVariant(valor) : QVariant(QMetaType::fromType<int>());
}

} // namespace

void TDMVendas::PreparaConsultasCliente()
{
    DefineTexto(DMDados->qrCli,
        QStringLiteral("SELECT COD_LOJA, COD_CLI, CODIGO_BARRAS, NOME, COD_CLASSE_CLI, ENDERECO, BAIRRO, CIDADE, UF, "
                       "CNPJ_CPF, RG_IE, OBS, RAZAO_SOCIAL, CHK_ATIVO, CHK_CADERNETA, CHK_SENHA_SEMPRE, "
                       "FLG_TIPO_PESSOA, DATA_ULTIMA_COMPRA, DATA_NASCIMENTO, DATA_PRIMEIRA_COMPRA, "
                       "VLR_LIMITE_COMPRAS, LIMITE_PAGAMENTO_DIAS, VLR_SALDO, VLR_ULTIMA_COMPRA, PERC_ACRESCIMO, "
                       "NUMERO, CEP, COD_CIDADE, COD_UF, TELEFONE, CELULAR, EMAIL FROM CLIENTE "
                       "WHERE COD_CLI = :piCli OR CODIGO_BARRAS = :psCli"));
    DefineTexto(DMDados->qrFunPag,
        QStringLiteral("SELECT COD_FUNC, CODIGO_BARRAS, NOME, VLR_SALARIO_REAL, FLG_TIPO_PAGAMENTO "
                       "FROM FUNCIONARIO WHERE COD_FUNC = :piCod OR CODIGO_BARRAS = :psBar"));
    // The text searched is cut to 50 characters, as the server's variable holds it.
    DefineTexto(DMDados->qrPesqCli,
        QStringLiteral("SELECT CNPJ_CPF, cod_cli, nome FROM CLIENTE WHERE CNPJ_CPF LIKE :psDado OR nome LIKE :psDado "
                       "OR razao_social LIKE :psDado OR CAST(cod_cli AS VARCHAR(50)) LIKE :psDado ORDER BY nome"));
}

// Compares the document exactly as given, punctuation included, and does not filter on CHK_ATIVO,
// so inactive customers are found too. Returns 0 and leaves nome unchanged when there is no match;
// if several rows match, the first one returned is used.
int TDMVendas::AchaCliCPF(const QString& Doc, QString& nome)
{
    const TResultadoSql r
        = DMDados->ConexaoVenda().Consulta(QStringLiteral("SELECT COD_CLI, NOME FROM CLIENTE WHERE CNPJ_CPF = :psDoc"),
            { QStringLiteral("psDoc") }, { Doc });
    if (r.Linhas.isEmpty())
        return 0;
    nome = r.Linhas.first().value(1).toString();
    return r.Linhas.first().value(0).toInt();
}

// The three output texts are written only when the row exists, so on false they keep what the
// caller had in them.
bool TDMVendas::AchaConsumidor(int Id, QString& Documento, QString& Endereco, QString& Nome)
{
    const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT Documento, Endereco, Nome FROM enroll_consumidor WHERE id = :piId"),
        { QStringLiteral("piId") }, { Id });
    if (r.Linhas.isEmpty())
        return false;
    Documento = r.Linhas.first().value(0).toString();
    Endereco = r.Linhas.first().value(1).toString();
    Nome = r.Linhas.first().value(2).toString();
    return true;
}

// Leaves one request in enroll_tmp for the biometric program, with this process id as the handle
// to answer. A new request overwrites the previous one, so two cannot wait at the same time.
bool TDMVendas::GravaTmpConsumidor(const QString& sDoc, const QString& sNom, const QString& sEnd)
{
    // The biometric program answers this process.
    const qint64 handle = QCoreApplication::applicationPid();
    try {
        // value(0) gives an empty default instead of failing when there is no row, and that counts
        // as 0, so the insert is chosen.
        const bool vazia = DMDados->ConexaoVenda()
                               .Consulta(QStringLiteral("SELECT COUNT(*) FROM enroll_tmp"))
                               .Linhas.value(0)
                               .value(0)
                               .toInt()
            == 0;
        // The update has no WHERE because the table is meant to hold a single row. Both statements
        // use the same parameter names, so one list of names and one list of values serve either;
        // the two lists must keep the same order.
        DMDados->ConexaoVenda().Execute(vazia
                ? QStringLiteral("INSERT INTO enroll_tmp (id, handle, documento, nome, endereco) "
                                 "VALUES (:piId, :psHan, :psDoc, :psNom, :psEnd)")
                : QStringLiteral(
                    "UPDATE enroll_tmp SET id = :piId, handle = :psHan, documento = :psDoc, nome = :psNom, "
                    "endereco = :psEnd"),
            { QStringLiteral("piId"), QStringLiteral("psHan"), QStringLiteral("psDoc"), QStringLiteral("psNom"),
                QStringLiteral("psEnd") },
            { IdEnrolamento, QString::number(handle), sDoc, sNom, sEnd });
        return true;
    } catch (const std::exception& erro) {
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + MensagemDoErro(erro));
        return false;
    }
}

// True means that the statement raised no exception; the number of rows changed is not looked at.
// On an error the operator sees the message and the caller gets false.
bool TDMVendas::AtualizaConsumidor(int Id, const QString& Documento, const QString& Endereco, const QString& Nome)
{
    try {
        DMDados->ConexaoVenda().Execute(
            QStringLiteral("UPDATE enroll_consumidor SET documento = :psDoc, endereco = :psEnd, "
                           "nome = :psNom WHERE id = :piId"),
            { QStringLiteral("psDoc"), QStringLiteral("psEnd"), QStringLiteral("psNom"), QStringLiteral("piId") },
            { Documento, Endereco, Nome, Id });
        return true;
    } catch (const std::exception& erro) {
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + MensagemDoErro(erro));
        return false;
    }
}

// Rebuilds the two fingerprint bases in memory: 1 holds employees without a leaving date, 2 holds
// active customers. Errors go to the log only. If loading base 1 throws, base 2 is not reached and
// keeps its earlier content.
void TDMVendas::CarregaTemplate()
{
    // The base is emptied first, so people who no longer qualify disappear on a reload. Column 0
    // must be the person's code and column 1 the template, an order both SELECTs below have to
    // keep.
    const auto carrega = [](int indice, const QString& sql) {
        Bio_LimpaBase(indice);
        for (const auto& linha : DMDados->ConexaoVenda().Consulta(sql).Linhas)
            Bio_AdicionaDigital(indice, linha.value(1).toString(), linha.value(0).toInt());
    };
    try {
        carrega(1,
            QStringLiteral("SELECT e.cod_fun, e.template FROM enroll e INNER JOIN FUNCIONARIO f "
                           "ON f.COD_FUNC = e.cod_fun WHERE e.cod_fun > 0 AND f.DATA_AFASTAMENTO IS NULL"));
        carrega(2,
            QStringLiteral("SELECT e.cod_cli, e.template FROM enroll e INNER JOIN CLIENTE c "
                           "ON c.COD_CLI = e.cod_cli WHERE e.cod_cli > 0 AND c.CHK_ATIVO = 'T'"));
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("CarregaTemplate: ") + MensagemDoErro(erro));
    }
}

// Fills Endereco from the configured web service. Without a fiscal configuration, or with WSCep at
// 0 or below, no lookup is made. On every false return Endereco is left as it was.
bool TDMVendas::AchaEnderecoPorCep(const QString& cep, TREnderecoCep& Endereco)
{
    const int servico = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->WSCep : 0;
    if (servico <= 0)
        return false;
    TVEZuCEP consulta;
    consulta.WebService = servico;
    try {
        // Only a result of exactly 1 goes on, which is what lets the code below take the first
        // address without another check.
        if (consulta.BuscarPorCEP(cep) != 1)
            return false;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Consulta CEP: ") + QString::fromUtf8(erro.what()));
        return false;
    }
    const TEnderecoEncontrado& achado = consulta.Enderecos.first();
    // The code is stored as the caller typed it, not as the service returned it.
    Endereco.CEP = cep;
    Endereco.Logradouro = achado.Logradouro;
    Endereco.Municipio = achado.Municipio;
    Endereco.Bairro = achado.Bairro;
    Endereco.UF = achado.UF;
    Endereco.CodMuni = achado.CodigoIBGE;
    Endereco.CodUF = achado.CodigoUF;
    return true;
}

// Resets the interactive session of this till and ties it to the new receipt. For cupom 3000125
// the series is 3, and the row updated is the one whose code lies strictly between 3000000 and
// 4000000. The statement only updates, so a row for the series must already exist. The limits are
// 64-bit because series 2147 would give an upper limit of 2148000000, beyond an int.
void TDMVendas::IniciaInteracao(int cupom)
{
    // Only the row of this till's series, whose receipt codes are series x 1,000,000 + a sequence:
    // the rows of the other tills keep their sessions.
    const qint64 serie = cupom / 1000000;
    // A failure is shown by the statement.
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("UPDATE norva_interativo SET cod_status = 0, cpf = '', nome = '', forma_pag = 0, "
                       "forma_danfe = 0, cod_vnd_nota = :piCup WHERE cod_vnd_nota > :piIni AND cod_vnd_nota < :piFim"),
        { QStringLiteral("piCup"), QStringLiteral("piIni"), QStringLiteral("piFim") },
        { cupom, serie * 1000000, (serie + 1) * 1000000 }, true);
}

// Returns the customer to charge for a document or bar code, or 0 if there is none. A customer
// wins over a dependent with the same number. When a dependent matches, the result is the code of
// the customer he belongs to, and Dependente tells who is buying.
int TDMVendas::AchaClienteDependente(const QString& Doc)
{
    // Cleared first, so that a dependent found for an earlier sale does not remain when this
    // search ends in a customer or in nothing.
    LimpaDependente();
    // Fewer than 9 characters is taken as a bar code: "1234567" searches CODIGO_BARRAS, and an
    // 11-digit CPF searches CNPJ_CPF. Only these two fixed names go into the SQL text; the
    // document itself is bound as a parameter.
    const QString coluna = Doc.size() < 9 ? QStringLiteral("CODIGO_BARRAS") : QStringLiteral("CNPJ_CPF");
    const TResultadoSql cliente = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT COD_CLI FROM CLIENTE WHERE %1 = :psDoc AND CHK_ATIVO = 'T'").arg(coluna),
        { QStringLiteral("psDoc") }, { Doc });
    if (!cliente.Linhas.isEmpty())
        return cliente.Linhas.first().value(0).toInt();
    const TResultadoSql dependente = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT COD_DEPENDENTE, COD_CLI, NOME, CNPJ_CPF FROM DEPENDENTE WHERE %1 = :psDoc "
                       "AND CHK_ATIVO IN ('T', 'S')")
            .arg(coluna),
        { QStringLiteral("psDoc") }, { Doc });
    if (dependente.Linhas.isEmpty())
        return 0;
    const auto& linha = dependente.Linhas.first();
    Dependente.Cod_Depend = linha.value(0).toInt();
    Dependente.Cod_Cli = linha.value(1).toInt();
    Dependente.Nome = linha.value(2).toString();
    Dependente.CPF = linha.value(3).toString();
    Dependente.VendaDependente = true;
    return Dependente.Cod_Cli;
}

// Leaves qrPesqCli open with the matches in name order for the caller to read. The text goes to
// LIKE as it comes, so any wildcard has to be put in by the caller; without one, a field must
// match the whole text.
void TDMVendas::PesquisaClientes(const QString& Text)
{
    PreparaConsultasCliente();
    DMDados->qrPesqCli->Close();
    DMDados->qrPesqCli->ParamByName(QStringLiteral("psDado")).Value = Text.left(50);
    DMDados->qrPesqCli->Open();
}

// Inserts an active customer of store 1 under the code the caller chose. Names and values are
// paired by position, so a new column has to be added at the same place in both lists. The state
// and city codes pass through Inteiro and become null when they are not numbers.
bool TDMVendas::GravaClienteNovo(int cod_cli, const QString& codigo_barras, const QString& endereco,
    const QString& bairro, const QString& cidade, const QString& cep, const QString& telefone, const QString& uf,
    const QString& cnpj_cpf, const QString& rg_ie, const QString& celular, const QString& email, const QString& obs,
    const QString& cod_uf, const QString& complemento, const QString& numero, const QString& cod_cidade,
    const QString& nome, const QString& razao_social)
{
    return DMDados->ExecutaComandoSql(
        QStringLiteral(
            "INSERT INTO CLIENTE (COD_LOJA, COD_CLI, CODIGO_BARRAS, ENDERECO, BAIRRO, CIDADE, CEP, TELEFONE, "
            "UF, CNPJ_CPF, RG_IE, CELULAR, EMAIL, OBS, COD_UF, COMPLEMENTO, NUMERO, COD_CIDADE, NOME, "
            "RAZAO_SOCIAL, CHK_ATIVO) VALUES (1, :piCli, :psBar, :psEnd, :psBai, :psCid, :psCep, :psTel, "
            ":psUf, :psDoc, :psRg, :psCel, :psEma, :psObs, :piUf, :psCpl, :psNum, :piCid, :psNom, :psRaz, "
            "'T')"),
        { QStringLiteral("piCli"), QStringLiteral("psBar"), QStringLiteral("psEnd"), QStringLiteral("psBai"),
            QStringLiteral("psCid"), QStringLiteral("psCep"), QStringLiteral("psTel"), QStringLiteral("psUf"),
            QStringLiteral("psDoc"), QStringLiteral("psRg"), QStringLiteral("psCel"), QStringLiteral("psEma"),
            QStringLiteral("psObs"), QStringLiteral("piUf"), QStringLiteral("psCpl"), QStringLiteral("psNum"),
            QStringLiteral("piCid"), QStringLiteral("psNom"), QStringLiteral("psRaz") },
        { cod_cli, codigo_barras, endereco, bairro, cidade, cep, telefone, uf, cnpj_cpf, rg_ie, celular, email, obs,
            Inteiro(cod_uf), complemento, numero, Inteiro(cod_cidade), nome, razao_social },
        true);
}

// Asks the cloud service for what the customer sent for this receipt and copies it to Interacao.
// No token, no connection, an empty answer or unreadable JSON all end quietly with Interacao
// unchanged.
void TDMVendas::VerificaRestIdentificacao(int cupom)
{
    try {
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty() || !ConexaoRest)
            return;
        nlohmann::ordered_json pedido = nlohmann::ordered_json::object();
        pedido["id_sessao"] = QString::number(cupom).toStdString();
        QString resposta = ConexaoRest->ApiRest(EnderecoApiNuvem() + QStringLiteral("norva/getnorvainteracao"),
            TextoJson(pedido), token, QStringLiteral("P"));
        // The objects may arrive as quoted text inside the JSON. Taking out the backslashes and
        // then the outer quotes turns "{\"cpf\":\"1\"}" into {"cpf":"1"}, which can be parsed.
        resposta.remove(QLatin1Char('\\'));
        resposta.replace(QStringLiteral("\"{"), QStringLiteral("{"));
        resposta.replace(QStringLiteral("}\""), QStringLiteral("}"));
        const qsizetype abre = resposta.indexOf(QLatin1Char('['));
        if (abre < 0)
            return;
        const qsizetype fecha = resposta.indexOf(QLatin1Char(']'), abre + 1);
        // Takes what lies between the first bracket and the next closing one, at most 5000
        // characters. With brackets at positions 1 and 4 the length is 4 - 1 - 1 = 2. Without a
        // closing bracket it takes up to 5000 characters.
        const QString interior = resposta.mid(abre + 1, fecha < 0 ? 5000 : qMin<qsizetype>(fecha - abre - 1, 5000));
        if (interior.trimmed().isEmpty())
            return;
        // The brackets are put back, so one object or several separated by commas both form a
        // list. With exceptions turned off, bad text gives a discarded value, which the is_array
        // test below rejects.
        const nlohmann::ordered_json lista
            = nlohmann::ordered_json::parse("[" + interior.toStdString() + "]", nullptr, false);
        if (!lista.is_array() || lista.empty() || !lista.front().is_object())
            return;
        // The whole object is converted before the first field is copied, so an exception in the
        // conversion leaves Interacao as it was. Only the first object of the list is used.
        const TZapAutomacao zap = TZapAutomacao::DeJson(lista.front());
        Interacao.id_sessao = zap.id_sessao;
        Interacao.telefone = zap.WaId;
        Interacao.nome = zap.ProfileName;
        Interacao.documento = zap.cpf;
        Interacao.email = zap.email;
        Interacao.forma_danfe = zap.forma_danfe;
        Interacao.forma_pag = zap.forma_pag;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaRestIdentificacao: ") + QString::fromUtf8(erro.what()));
    }
}
