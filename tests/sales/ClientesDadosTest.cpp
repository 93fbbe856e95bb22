// The customer, dependant and consumer routines of the data module on the test sales database: who
// pays for a card code or a document, the customer search, a customer registered with hostile text,
// the interaction row of this till only, the fingerprint consumers and templates, the postal-code
// lookup on a loopback ViaCEP and the messaging interaction's answer.

#include "core/RegistrosCliente.h"
#include "core/SessaoApi.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/BiometriaDigital.h"
#include "sales/TDMVendas.h"

#include "tests/fakes/biometria/TServicoBiometricoFalso.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/sales/CupomBancoTeste.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Sets the body alone; the other fields of the reply keep the defaults of TRespostaFalsa.
TRespostaFalsa Json(const QByteArray& corpo)
{
    TRespostaFalsa resposta;
    resposta.Corpo = corpo;
    return resposta;
}

// Seeds customers and dependants that overlap on purpose: inactive customer 2 shares both card
// code 60000002 and CPF 39053344705 with dependant 3, who belongs to customer 7.
class ClientesDados : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        // The base goes first: the inserts below need the database it opens in banco.
        TBancoVendasTeste::SetUp();
        banco->Execute("INSERT INTO CLIENTE (COD_CLI, CODIGO_BARRAS, NOME, CNPJ_CPF, CHK_ATIVO) VALUES "
                       "(1, '60000001', 'ANA SILVA', '52998224725', 'T'), "
                       "(2, '60000002', 'BRUNO INATIVO', '39053344705', 'F'), "
                       "(7, '60000007', 'CARLA SOUZA', '11222333000181', 'T')");
        // There is no column list, so the values follow the table's column order: the dependant's
        // code, then the paying customer's. The last value decides whether the dependant counts:
        // both "S" and "T" are active, "F" is not.
        banco->Execute("INSERT INTO DEPENDENTE VALUES (1, 1, 'FILHA DA ANA', '11144477735', '70000011', 'S'), "
                       "(2, 1, 'FILHO SAIU', '86288366757', '70000022', 'F'), "
                       "(3, 7, 'DEPENDENTE DA CARLA', '39053344705', '60000002', 'T')");
    }
    void TearDown() override
    {
        // Dependente and Interacao are globals that the routines under test fill, so they are
        // cleared here to keep one test's result out of the next.
        LimpaDependente();
        LimpaInteracao();
        TBancoVendasTeste::TearDown();
    }
};

// Each lookup answers in two places, the returned customer code (0 for nobody) and the global
// Dependente, so both are checked. Nothing is cleared between cases: "70000022" comes right after
// a found dependant and still expects an empty name, which proves that the lookup itself resets
// Dependente.
TEST_F(ClientesDados, QuemPagaPeloCartaoOuDocumento)
{
    struct TCaso {
        const char* Doc;
        int Pagador;
        bool Dependente;
        const char* Nome;
    };
    const TCaso casos[] = {
        { "60000001", 1, false, "" }, // a card code of 8 characters
        { "52998224725", 1, false, "" }, // a CPF of 11 digits
        { "11222333000181", 7, false, "" }, // a CNPJ
        { "70000011", 1, true, "FILHA DA ANA" }, // a dependant's card, active with "S"
        { "11144477735", 1, true, "FILHA DA ANA" }, // a dependant's CPF
        { "70000022", 0, false, "" }, // a dependant no longer active
        // Only an inactive customer has it: the dependant with the same code or document pays.
        { "60000002", 7, true, "DEPENDENTE DA CARLA" },
        { "39053344705", 7, true, "DEPENDENTE DA CARLA" },
        { "99999999", 0, false, "" },
    };
    for (const TCaso& caso : casos) {
        EXPECT_EQ(DMVendas->AchaClienteDependente(caso.Doc), caso.Pagador) << caso.Doc;
        EXPECT_EQ(Dependente.VendaDependente, caso.Dependente) << caso.Doc;
        EXPECT_EQ(Dependente.Nome, caso.Nome) << caso.Doc;
    }
    // A card code is never compared with the documents, nor a document with the card codes.
    banco->Execute("UPDATE CLIENTE SET CNPJ_CPF = '60000007' WHERE COD_CLI = 7");
    EXPECT_EQ(DMVendas->AchaClienteDependente("60000007"), 7);
    // Nine characters, numerically equal to the stored 60000007 but a different text, so it must
    // find nobody.
    EXPECT_EQ(DMVendas->AchaClienteDependente("060000007"), 0);
}

TEST_F(ClientesDados, DocumentoEPesquisaDeClientes)
{
    // The starting value tells a name left alone from one that was emptied: a document that is not
    // found returns 0 and must not touch it.
    QString nome = "antes";
    EXPECT_EQ(DMVendas->AchaCliCPF("11222333000181", nome), 7);
    EXPECT_EQ(nome, "CARLA SOUZA");
    nome = "antes";
    EXPECT_EQ(DMVendas->AchaCliCPF("00000000000", nome), 0);
    EXPECT_EQ(nome, "antes");

    // PesquisaClientes leaves its rows in the shared query qrPesqCli, which is walked from First
    // to Eof here. The names keep the order of the rows, so the comparisons below check the
    // sorting too.
    auto pesquisa = [](const QString& texto) {
        DMVendas->PesquisaClientes(texto);
        QStringList nomes;
        for (DMDados->qrPesqCli->First(); !DMDados->qrPesqCli->Eof(); DMDados->qrPesqCli->Next())
            nomes << DMDados->qrPesqCli->FieldByName("nome").AsString();
        return nomes;
    };
    EXPECT_EQ(pesquisa("%SOUZA%"), QStringList({ "CARLA SOUZA" }));
    // The fragment occurs only in Ana's CPF, 52998224725, so the search must look at documents as
    // well as names.
    EXPECT_EQ(pesquisa("%5299%"), QStringList({ "ANA SILVA" }));
    // Inactive customers are listed too. Ana and Bruno have a 7 in their CPF, but Carla's CNPJ has
    // none: she is found by another column.
    EXPECT_EQ(pesquisa("%7%"), QStringList({ "ANA SILVA", "BRUNO INATIVO", "CARLA SOUZA" }));
    // Taken as plain text the pattern matches no one; if it became part of the statement, its OR
    // would bring every customer.
    EXPECT_EQ(pesquisa("%' OR 1=1 --%"), QStringList());
}

TEST_F(ClientesDados, ClienteNovoGravaOQueFoiDigitadoComoEsta)
{
    // The quote and the DELETE would end the statement early if the name were pasted into the SQL.
    // It must come back from the row character by character.
    const QString hostil = "O'Brien'); DELETE FROM CLIENTE; --";
    ASSERT_TRUE(DMVendas->GravaClienteNovo(42, "60000422", "Rua d'Água, 10", "Centro", "Curitiba", "80010-000",
        "4133334444", "PR", "12345678909", "1234567", "41999998888", "a@b.com.br", "nota; 'x'", "41", "apto 2", "10",
        "4106902", hostil, "RAZAO"));
    const TResultadoSql r = banco->Consulta(
        "SELECT NOME, ENDERECO, COD_LOJA, CHK_ATIVO, COD_CIDADE, COD_UF, OBS FROM CLIENTE WHERE COD_CLI = 42");
    ASSERT_EQ(r.Linhas.size(), 1);
    EXPECT_EQ(r.Linhas[0].value(0).toString(), hostil);
    EXPECT_EQ(r.Linhas[0].value(1).toString(), "Rua d'Água, 10");
    // The store 1 and the active flag "T" are filled in by the routine rather than typed by the
    // operator.
    EXPECT_EQ(r.Linhas[0].value(2).toInt(), 1);
    EXPECT_EQ(r.Linhas[0].value(3).toString(), "T");
    EXPECT_EQ(r.Linhas[0].value(4).toInt(), 4106902);
    EXPECT_EQ(r.Linhas[0].value(5).toInt(), 41);
    EXPECT_EQ(r.Linhas[0].value(6).toString(), "nota; 'x'");
    // Three seeded customers plus the new one: the DELETE inside the name was stored and not run.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CLIENTE").toInt(), 4);
}

// Each till's receipt codes lie in its series' block: the interaction of this till follows its new
// receipt, and the other tills' sessions stay as they were.
TEST_F(ClientesDados, InteracaoSoDoProprioCaixa)
{
    // Three sessions: receipt 2000007 lies in the same block as the new receipt 2000008, 3000009
    // belongs to another till, and the last row has no receipt yet.
    banco->Execute("INSERT INTO norva_interativo VALUES (3, '52998224725', 'ANA', 1, 2, 2000007), "
                   "(3, '11144477735', 'OUTRO CAIXA', 1, 2, 3000009), (0, '', '', 0, 0, 0)");
    DMVendas->IniciaInteracao(2000008);
    const TResultadoSql r
        = banco->Consulta("SELECT cod_status, cpf, nome, forma_pag, cod_vnd_nota FROM norva_interativo ORDER BY rowid");
    ASSERT_EQ(r.Linhas.size(), 3);
    // The row is emptied and reused in place: deleted and inserted again, it would get the highest
    // rowid and come last.
    EXPECT_EQ(r.Linhas[0], (QVariantList { 0, "", "", 0, 2000008 }));
    EXPECT_EQ(r.Linhas[1], (QVariantList { 3, "11144477735", "OUTRO CAIXA", 1, 3000009 }));
    EXPECT_EQ(r.Linhas[2].value(4).toInt(), 0);
}

TEST_F(ClientesDados, ConsumidoresDaDigital)
{
    // Two writes in a row must leave one line, the second consumer's, because the temporary table
    // holds a single pending consumer for this process.
    ASSERT_TRUE(DMVendas->GravaTmpConsumidor("52998224725", "ANA", "ana@exemplo.com.br"));
    ASSERT_TRUE(DMVendas->GravaTmpConsumidor("11144477735", "O'NEIL", "neil@exemplo.com.br"));
    const TResultadoSql tmp = banco->Consulta("SELECT id, handle, documento, nome FROM enroll_tmp");
    ASSERT_EQ(tmp.Linhas.size(), 1);
    EXPECT_EQ(tmp.Linhas[0].value(0).toInt(), 777);
    // The handle is the process id stored as text.
    EXPECT_EQ(tmp.Linhas[0].value(1).toString(), QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(tmp.Linhas[0].value(2).toString(), "11144477735");
    EXPECT_EQ(tmp.Linhas[0].value(3).toString(), "O'NEIL");

    banco->Execute("INSERT INTO enroll_consumidor VALUES (5, '52998224725', 'ANA', 'ana@exemplo.com.br')");
    QString documento, endereco, nome;
    EXPECT_FALSE(DMVendas->AchaConsumidor(6, documento, endereco, nome));
    // Mind the argument order: e-mail before name here and in AchaConsumidor, but name before
    // e-mail in GravaTmpConsumidor.
    ASSERT_TRUE(DMVendas->AtualizaConsumidor(5, "11144477735", "nova@exemplo.com.br", "ANA MARIA"));
    ASSERT_TRUE(DMVendas->AchaConsumidor(5, documento, endereco, nome));
    EXPECT_EQ(documento, "11144477735");
    EXPECT_EQ(endereco, "nova@exemplo.com.br");
    EXPECT_EQ(nome, "ANA MARIA");

    // Without the table the write must fail, which has to give both a false result and a message
    // to the operator.
    banco->Execute("DROP TABLE enroll_tmp");
    EXPECT_FALSE(DMVendas->GravaTmpConsumidor("52998224725", "ANA", ""));
    // Stops the test here when there is no message, since last() on an empty list is undefined.
    ASSERT_FALSE(operadorUi.Textos().isEmpty());
    EXPECT_TRUE(operadorUi.Textos().last().startsWith("Erro ao gravar dados\r"));
}

TEST_F(ClientesDados, DigitaisCarregadasSemAfastadosNemInativos)
{
    // The fake service has to be listening on its socket before Bio_Inicializa is called.
    TServicoBiometricoFalso servico(home.Caminho() + "LeitorBiometrico.sock");
    ASSERT_TRUE(servico.Ouvindo());
    banco->Execute("INSERT INTO FUNCIONARIO (COD_FUNC, NOME, DATA_AFASTAMENTO) VALUES (1, 'ATIVO', NULL), "
                   "(2, 'AFASTADO', '2026-10-01')");
    // A template belongs to an employee or to a customer, with 0 in the other column. Employee 2
    // has a leave date and customer 2 is inactive, so only the first template of each kind may be
    // loaded.
    banco->Execute("INSERT INTO enroll (cod_fun, cod_cli, template) VALUES (1, 0, 'Zm9sYQ'), (2, 0, 'YWZhc3Q'), "
                   "(0, 1, 'Y2xpMQ'), (0, 2, 'aW5hdGl2bw')");
    ASSERT_TRUE(Bio_Inicializa(1));
    ASSERT_TRUE(Bio_Inicializa(2));
    DMVendas->CarregaTemplate();
    // Handle 1 of the Bio_ functions is index 0 of the service and holds employees; handle 2 is
    // index 1 and holds customers. The key of each entry is the person's code.
    EXPECT_EQ(servico.Indice(0), (QMap<int, QString> { { 1, "Zm9sYQ" } }));
    EXPECT_EQ(servico.Indice(1), (QMap<int, QString> { { 1, "Y2xpMQ" } }));
    // A finger of the employee's template is him; any other is nobody.
    servico.Dedo = "Zm9sYQ";
    // Starts at a value other than 0, so that the 0 expected below must have been written by the
    // call.
    int erro = -1;
    ASSERT_TRUE(Bio_AbreDispositivo(1));
    ASSERT_TRUE(Bio_Captura(1));
    EXPECT_EQ(Bio_Identifica(1, erro), 1);
    EXPECT_EQ(erro, 0);
    servico.Dedo = "b3V0cm8";
    // A new capture is needed after changing the finger, as identification works on the last one
    // captured.
    ASSERT_TRUE(Bio_Captura(1));
    EXPECT_EQ(Bio_Identifica(1, erro), 0);
    // A template that is not of the SDK's text form never reaches the service.
    Bio_AdicionaDigital(2, "x\nADICIONA 9 y", 9);
    // The text carries a line break followed by what reads as a second command; the customers'
    // index must still hold just its one template.
    EXPECT_EQ(servico.Indice(1).size(), 1);
    // Handle 3 was not initialised in this test, so finishing it must do no harm; after that,
    // handle 1 can no longer capture.
    for (int n = 1; n <= 3; ++n)
        Bio_Finaliza(n);
    EXPECT_FALSE(Bio_Captura(1));
}

// Adds a loopback server and a REST connection, with the postal-code and cloud addresses of the
// installation pointing at that server.
class ClientesRede : public ClientesDados {
protected:
    void SetUp() override
    {
        ClientesDados::SetUp();
        // The addresses are stored before the connection is created, so it finds them whenever it
        // reads them.
        GravaValorInstalacao("CEP", "Endereco", servidor.Endereco() + "/ws/");
        GravaValorInstalacao("NUVEM", "EnderecoApi", servidor.Endereco() + "/api/");
        rest = std::make_unique<TConexaoRest>();
        ConexaoRest = rest.get();
    }
    void TearDown() override
    {
        // The global only borrows the object that rest owns, so it is emptied before the object is
        // destroyed.
        ConexaoRest = nullptr;
        rest.reset();
        SessaoApi = TSessaoApi {};
        ClientesDados::TearDown();
    }
    TServidorHttpTeste servidor;
    std::unique_ptr<TConexaoRest> rest;
};

// An address is accepted only when the reply is one object with an address; a list of two or an
// error reply gives false and leaves the caller's record as it was.
TEST_F(ClientesRede, EnderecoPorCepSoComUmEndereco)
{
    servidor.Responde("GET", "/ws/80010000/json/",
        Json(R"({"cep":"80010-000","logradouro":"Praça Tiradentes","complemento":"","bairro":"Centro",)"
             R"("localidade":"Curitiba","uf":"PR","ibge":"4106902"})"));
    servidor.Responde("GET", "/ws/80020000/json/",
        Json(R"([{"localidade":"Curitiba","uf":"PR","ibge":"4106902"},{"localidade":"Curitiba","uf":"PR"}])"));
    servidor.Responde("GET", "/ws/99999999/json/", Json(R"({"erro": "true"})"));
    config->WSCep = 10;
    TREnderecoCep endereco;
    // The dash is dropped for the request path, /ws/80010000/json/, while the record gets the code
    // as the reply writes it.
    ASSERT_TRUE(DMVendas->AchaEnderecoPorCep("80010-000", endereco));
    EXPECT_EQ(endereco.CEP, "80010-000");
    EXPECT_EQ(endereco.Logradouro, "Praça Tiradentes");
    EXPECT_EQ(endereco.Bairro, "Centro");
    EXPECT_EQ(endereco.Municipio, "Curitiba");
    EXPECT_EQ(endereco.UF, "PR");
    EXPECT_EQ(endereco.CodMuni, "4106902");
    // The reply has no such field: 41 is the first two digits of the municipality code 4106902.
    EXPECT_EQ(endereco.CodUF, "41");
    TREnderecoCep intocado;
    intocado.Logradouro = "antes";
    EXPECT_FALSE(DMVendas->AchaEnderecoPorCep("80020000", intocado));
    EXPECT_FALSE(DMVendas->AchaEnderecoPorCep("99999999", intocado));
    EXPECT_EQ(intocado.Logradouro, "antes");
    // With WSCep at 0 the lookup is off. The server still has a good reply for 80010000, so the
    // unchanged count shows that no request was sent.
    const int pedidos = servidor.QuantidadeRecebida();
    config->WSCep = 0;
    EXPECT_FALSE(DMVendas->AchaEnderecoPorCep("80010000", intocado));
    EXPECT_EQ(servidor.QuantidadeRecebida(), pedidos);
}

TEST_F(ClientesRede, InteracaoDaMensageria)
{
    SessaoApi.Token = "token";
    // The token is dated by the test clock, so it counts as fresh and no login reply has to be
    // prepared.
    SessaoApi.DataToken = relogio.Agora();
    struct TCaso {
        QByteArray Resposta;
        QString Documento;
    };
    // The useful reply is a list whose first element is a string that itself holds JSON, so it is
    // parsed twice. An object outside a list and an empty list must leave the interaction empty.
    const TCaso casos[] = {
        { R"({"sem":"colchetes"})", "" },
        { R"([])", "" },
        { R"(["{\"id_sessao\":2000001,\"WaId\":\"5541999\",\"ProfileName\":\"ANA\",\"cpf\":\"52998224725\",)"
          R"(\"email\":\"ana@exemplo.com.br\",\"forma_danfe\":2}"])",
            "52998224725" },
    };
    for (const TCaso& caso : casos) {
        // Without this, data from an earlier case could pass for the result of the present one.
        LimpaInteracao();
        servidor.Responde("POST", "/api/norva/getnorvainteracao", Json(caso.Resposta));
        DMVendas->VerificaRestIdentificacao(2000001);
        EXPECT_EQ(Interacao.documento, caso.Documento) << caso.Resposta.constData();
    }
    // These read what the last case left behind, so the complete reply has to stay at the end of
    // the list.
    EXPECT_EQ(Interacao.nome, "ANA");
    EXPECT_EQ(Interacao.telefone, "5541999");
    EXPECT_EQ(Interacao.email, "ana@exemplo.com.br");
    EXPECT_EQ(Interacao.forma_danfe, 2);
    // The session goes out as text, though the reply brings it as a number.
    EXPECT_EQ(servidor.Ultima().Corpo, R"({"id_sessao":"2000001"})");
}

} // namespace
