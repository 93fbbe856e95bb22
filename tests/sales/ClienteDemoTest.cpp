// The customer of a sale on the demo terminal home: the customer field of a credit sale (card code,
// CPF masked, a dependant, the customer's own password), the identification dialog (consumer,
// seller, search and a new customer registered on a loopback store server over https) and a CPF
// typed on the serial customer terminal that reaches the document's recipient.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/services/TNFeW.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosClienteVenda.h"
#include "sales/TfmIdentifica.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/fakes/lmcard/TTerminalLmFalso.h"
#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/sales/TFechamentoObservado.h"
#include "tests/support/CertificadosTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

namespace {

// Types and clicks on the sales form over the demo database, then compares the sale's record in
// tbNota, the customer in SessaoVenda.VClienteNF and the messages the operator got. SetUp installs
// a rule that answers each dialog by its window name; Abre opens the form and sells one item, and
// each test then identifies a customer on that sale. Ini settings are written before Abre, since
// the configuration is loaded on opening. TearDown clears the globals that would otherwise pass to
// the next test. A derived fixture adds the store server's settings and a helper that registers a
// customer.
class ClienteDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The rule stays in force for the whole test, including the logon while the form opens;
        // without an answer there the sale could not start.
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            // Refusing this dialog is what leads to "Não autorizado!" in the test of the customer
            // who must always authorise.
            if (p.Janela == QLatin1String("TfmAutorizaCli"))
                return TRespostaOperador { mrCancel, {} };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { mrYes, {} };
            // Any other window, plain messages included, is closed with OK.
            return TRespostaOperador { mrOk, {} };
        });
    }
    void TearDown() override
    {
        // fmNfce only borrows the window that janela owns, so it is cleared before the window is
        // destroyed.
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        // Released after the base TearDown, so the double still exists while the base takes the
        // rest down.
        janela.reset();
        LimpaDependente();
        // Without this a FinLeitura left true by the terminal test would end a later wait at once,
        // before anything was read.
        LeitorLM = TLeitorLM {};
    }
    // An ASSERT that fails in here leaves only this method, not the test that called it.
    void Abre()
    {
        janela = std::make_unique<TfmNfceDuplo>();
        CriaModulos();
        // Set before FormCreate, so the form works with the double from its opening on.
        fmNfce = janela.get();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        tela->resize(1024, 768);
        tela->activateWindow();
        // The tests send keys and ask for the focused widget, and Qt reports a focus widget only
        // while a window of the application is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        ASSERT_TRUE(tela->LocalizaProduto("7891000100103"));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, 2, 0, 0, 0, 0, "F", 0));
        // Drops what the logon and the opening asked, so the tests can compare the whole list of
        // messages with their own.
        operador.Limpa();
    }
    // The customer page of the payment panel, with the text typed in the customer field and Enter.
    void DigitaCliente(const QString& texto)
    {
        tela->IniciaFechamento();
        // The asterisk in the cash field takes the focus to the customer field; the check below
        // stops the typing if it did not.
        QTest::keyClick(tela->DbDnh, '*');
        ASSERT_EQ(QApplication::focusWidget(), tela->edCliCod);
        QTest::keyClicks(tela->edCliCod, texto);
        QTest::keyClick(tela->edCliCod, Qt::Key_Return);
    }
    int NaNota(const char* coluna) { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsInteger(); }
    // First column of the first row. When there is no row, value(0) gives an empty QVariant
    // instead of failing, and its toInt() is 0.
    QVariant Valor(const QString& sql) { return DMConnect->DBVenda->Consulta(sql).Linhas.value(0).value(0); }

    // Owns the window that the global fmNfce points to from Abre until TearDown.
    std::unique_ptr<TfmNfceDuplo> janela;
};

// Four different entries lead to customer 1. With a dependant the sale still belongs to that
// customer, but document and name are the dependant's.
TEST_F(ClienteDemo, VendaAPrazoIdentificaOClientePorCartaoCpfOuDependente)
{
    Abre();
    int fechamentos = 0;
    // -1 is no customer's code, so a closing that never ran cannot pass for one.
    int clienteFechado = -1;
    // Counts the closings and notes the customer at the moment of closing, before later steps can
    // change the record.
    TFechamentoObservado::Define(*tela, [&](int) {
        ++fechamentos;
        clienteFechado = NaNota("COD_CLI");
    });
    struct TCaso {
        const char* Digitado;
        // 0 means that the customer himself is buying.
        int Dependente;
        // Expected just as the records have it: punctuated for the customer, digits only for the
        // dependant.
        const char* Documento;
        const char* Nome;
    };
    const TCaso casos[] = {
        { "60000001", 0, "529.982.247-25", "CONSUMIDOR DEMONSTRACAO" }, // the customer's card
        { "529.982.247-25", 0, "529.982.247-25", "CONSUMIDOR DEMONSTRACAO" }, // his CPF as the record has it
        { "70000011", 1, "11144477735", "DEPENDENTE DEMONSTRACAO" }, // his dependant's card
        { "11144477735", 1, "11144477735", "DEPENDENTE DEMONSTRACAO" }, // the dependant's CPF
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        DigitaCliente(caso.Digitado);
        EXPECT_TRUE(operador.Textos().isEmpty());
        // Found: the document is hidden, the customer on the receipt, the credit box enabled.
        EXPECT_EQ(tela->edCliCod->text(), "********");
        EXPECT_FALSE(tela->edCliCod->isEnabled());
        EXPECT_EQ(tela->DBText6->text(), "CONSUMIDOR DEMONSTRACAO");
        // 1 in the dependant's cases too, since the debt goes to the holder of the account.
        EXPECT_EQ(NaNota("COD_CLI"), 1);
        EXPECT_EQ(NaNota("COD_DEPENDENTE"), caso.Dependente);
        EXPECT_EQ(tela->LabelNomeDependente->isVisible(), caso.Dependente > 0);
        EXPECT_EQ(SessaoVenda.VClienteNF.Cod_Cli, 1);
        EXPECT_EQ(SessaoVenda.VClienteNF.Documento, caso.Documento);
        EXPECT_EQ(SessaoVenda.VClienteNF.Nome, caso.Nome);
        EXPECT_EQ(SessaoVenda.VClienteNF.Cod_Cidade, 4314902);
        // The Enter below goes to this box, so the focus must have moved here by itself.
        ASSERT_EQ(QApplication::focusWidget(), tela->dbCkPz);
        EXPECT_EQ(tela->lbSaldoCli->text(), "(F5)");
        // The credit check finds no credit service: a supervisor lets the sale go on credit.
        const int antes = fechamentos;
        QTest::keyClick(tela->dbCkPz, Qt::Key_Return);
        // Exactly one closing for each Enter; the count runs on through the four cases.
        EXPECT_EQ(fechamentos, antes + 1);
        EXPECT_EQ(clienteFechado, 1);
        operador.Limpa();
        // Esc leaves the payment so that the next case can start the closing again on the same
        // sale.
        QTest::keyClick(tela->dbCkPz, Qt::Key_Escape);
        // The field is reused, so the masking left by a document is taken off before the next one
        // is typed.
        tela->edCliCod->setEchoMode(QLineEdit::Normal);
    }
}

TEST_F(ClienteDemo, DocumentoMascaradoDesdeOitoCaracteresECodigoAsClaras)
{
    Abre();
    DigitaCliente("1234567"); // a code of 7 characters, of nobody
    // One exclamation mark here and two below: the two messages differ, so the test also tells
    // which search gave up.
    EXPECT_EQ(operador.Textos(), QStringList({ "Cliente não encontrado!" }));
    EXPECT_EQ(tela->edCliCod->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(tela->edCliCod->text(), "1234567");
    EXPECT_EQ(QApplication::focusWidget(), tela->edCliCod);
    operador.Limpa();
    // The refused text stays in the field, and new keys would be added to it.
    tela->edCliCod->clear();
    QTest::keyClicks(tela->edCliCod, "12345678909"); // a CPF of nobody
    QTest::keyClick(tela->edCliCod, Qt::Key_Return);
    EXPECT_EQ(operador.Textos(), QStringList({ "Cliente não encontrado!!" }));
    EXPECT_EQ(tela->edCliCod->echoMode(), QLineEdit::Password);
    // displayText() is what the screen shows, one asterisk for each of the 11 digits; text() would
    // give the real document.
    EXPECT_EQ(tela->edCliCod->displayText(), QString(11, QLatin1Char('*')));
    EXPECT_EQ(NaNota("COD_CLI"), 0);
}

TEST_F(ClienteDemo, ClienteQueSempreAutorizaEhPerguntadoESemCadernetaNaoCompraAPrazo)
{
    // Written before the sale, so the customer is already marked when he is looked up.
    ExecutaSql("UPDATE CLIENTE SET CHK_SENHA_SEMPRE = 'T' WHERE COD_CLI = 1");
    Abre();
    DigitaCliente("1");
    // Two requests: the authorisation dialog, which the rule cancels, and the message that
    // follows.
    ASSERT_EQ(operador.Pedidos().size(), 2);
    EXPECT_EQ(operador.Pedidos().first().Janela, "TfmAutorizaCli");
    EXPECT_EQ(operador.Textos().last(), "Não autorizado!");
    EXPECT_EQ(NaNota("COD_CLI"), 0);
    EXPECT_EQ(QApplication::focusWidget(), tela->edCliCod);
    QTest::keyClick(tela->edCliCod, Qt::Key_Escape);
    EXPECT_TRUE(tela->PnTroco->isHidden());

    // Now he needs no password but has no credit account: he still goes on the sale, only the
    // credit box is disabled and the focus goes to dbCkVt instead.
    ExecutaSql("UPDATE CLIENTE SET CHK_SENHA_SEMPRE = 'F', CHK_CADERNETA = 'F' WHERE COD_CLI = 1");
    operador.Limpa();
    DigitaCliente("1");
    EXPECT_TRUE(operador.Textos().isEmpty());
    EXPECT_EQ(NaNota("COD_CLI"), 1);
    EXPECT_FALSE(tela->dbCkPz->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela->dbCkVt);
    // Esc takes the customer off the receipt.
    tela->edCliCod->setEnabled(true);
    // Finding the customer disabled the field, and a disabled widget gets no keys, so it had to be
    // enabled first.
    QTest::keyClick(tela->edCliCod, Qt::Key_Escape);
    EXPECT_EQ(NaNota("COD_CLI"), 0);
    EXPECT_TRUE(tela->PnTroco->isHidden());
}

TEST_F(ClienteDemo, ConsumidorDoDialogoEVendedorQueFica)
{
    // Turns on the check of the document that the refusals further down depend on.
    GravaIni("Norva.ini", "CAIXA", "ValidaDoc", "Sim");
    Abre();
    TfmIdentifica dialogo(tela.get());
    dialogo.FormActivate();
    // A card code of 8 characters becomes the customer's document, name and e-mail.
    dialogo.edCnpj->setText("60000001");
    // Called by hand, because the dialog is never shown and no focus leaves the box.
    dialogo.edCnpjExit();
    // The box takes the document from the record, punctuation included.
    EXPECT_EQ(dialogo.edCnpj->text(), "529.982.247-25");
    EXPECT_EQ(dialogo.edRazao->text(), "CONSUMIDOR DEMONSTRACAO");
    EXPECT_EQ(NaNota("COD_CLI"), 1);
    EXPECT_EQ(SessaoVenda.Cliente_Identificado_Ini, 1);
    dialogo.edCnpj->setText("99999999");
    dialogo.edCnpjExit();
    EXPECT_EQ(operador.Textos().last(), "Documento Inválido!!");
    // With the document checked, confirming an invalid one is refused; a bad e-mail too.
    dialogo.edCnpj->setText("12345678900");
    // The check digits for 123456789 are 09, so a CPF ending in 00 is refused.
    dialogo.bt01Click();
    EXPECT_EQ(operador.Textos().last(), "CPF ou CNPJ Inválido!");
    dialogo.edCnpj->setText("52998224725");
    // This box holds the e-mail, and a domain without a dot is refused.
    dialogo.edEnd->setText("ana@exemplo");
    dialogo.bt01Click();
    EXPECT_EQ(operador.Textos().last(), "Email Inválido!");
    // 0 is the result of a dialog not yet closed: none of the refusals ended it.
    EXPECT_EQ(dialogo.result(), 0);
    // Postal codes of other than 8 digits are looked up nowhere.
    for (const char* cep : { "8001000", "800100000" }) {
        operador.Limpa();
        dialogo.edCep->setText(cep);
        dialogo.edCepEnter();
        // 7 and 9 digits, one on each side of the valid 8, give this message and nothing else.
        EXPECT_EQ(operador.Textos(), QStringList({ "CEP Inválido" })) << cep;
    }
    dialogo.edEnd->setText("ana@exemplo.com.br");
    dialogo.bt01Click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
    EXPECT_EQ(SessaoVenda.VClienteNF.Email, "ana@exemplo.com.br");
    // Confirming also writes the identification to the database, in the row of this receipt.
    EXPECT_EQ(Valor("SELECT DOCUMENTO FROM ID_CUPOM WHERE CUPOM = 1000001").toString(), "52998224725");

    // The seller chosen once stays with the sale when the dialog opens again.
    TfmIdentifica vendedor(tela.get());
    vendedor.FormActivate();
    // Setting the text is enough to look the seller up; the name appears before anything is
    // confirmed.
    vendedor.dbVend->setText("1");
    EXPECT_EQ(vendedor.lbVend->text(), "OPERADOR DEMONSTRACAO");
    vendedor.BitBtn1Click();
    EXPECT_EQ(NaNota("VENDEDOR"), 1);
    TfmIdentifica denovo(tela.get());
    denovo.FormActivate();
    // A new dialog object starts without a seller of its own, so the 1 must come from the sale.
    EXPECT_EQ(NaNota("VENDEDOR"), 1);
    EXPECT_EQ(denovo.dbVend->text(), "1");
    EXPECT_EQ(denovo.lbVend->text(), "OPERADOR DEMONSTRACAO");
    // The previous identification fills the boxes again.
    EXPECT_EQ(denovo.edCnpj->text(), "52998224725");
}

TEST_F(ClienteDemo, PesquisaDeClientesDesdeTresLetras)
{
    // A second customer whose name does not contain "DEM", so the search below has a row to leave
    // out; his document is not valid.
    ExecutaSql("INSERT INTO CLIENTE (COD_LOJA, COD_CLI, NOME, CNPJ_CPF, CHK_ATIVO) VALUES "
               "(1, 2, 'SEM DOCUMENTO', '123', 'T')");
    Abre();
    TfmIdentifica dialogo(tela.get());
    dialogo.FormActivate();
    dialogo.edPesq->setText("DE");
    // Two letters do not even open the query.
    EXPECT_FALSE(DMDados->qrPesqCli->Active());
    dialogo.edPesq->setText("DEM");
    ASSERT_TRUE(DMDados->qrPesqCli->Active());
    EXPECT_EQ(DMDados->qrPesqCli->RecordCount(), 1);
    // The text is matched anywhere in the name, not only at its start.
    EXPECT_EQ(DMDados->qrPesqCli->ParamByName("psDado").Value.toString(), "%DEM%");
    dialogo.ConfirmaIdentificacao();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(NaNota("COD_CLI"), 1);
    // Digits only, although the record has the document with punctuation.
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
    EXPECT_EQ(SessaoVenda.VClienteNF.Nome, "CONSUMIDOR DEMONSTRACAO");

    TfmIdentifica outro(tela.get());
    outro.FormActivate();
    outro.edPesq->setText("SEM DOC");
    outro.ConfirmaIdentificacao();
    EXPECT_EQ(operador.Textos().last(), "Documento inválido!");
    // The invalid document brings a message, but the dialog is accepted all the same.
    EXPECT_EQ(outro.result(), QDialog::Accepted);
}

// Adds the store server's host, login and CA to the demo home. The port is left to each test,
// since it is known only once that test's server is running.
class ClienteServidorLoja : public ClienteDemo {
protected:
    void SetUp() override
    {
        ClienteDemo::SetUp();
        GravaIni("Norva.ini", "CAIXA", "IPServerRest", "localhost");
        GravaValorInstalacao("SERVIDOR_LOJA", "Usuario", "caixa");
        GravaValorInstalacao("SERVIDOR_LOJA", "Senha", "segredo-da-loja");
        GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", CertificadosTeste().CaCert);
    }
    // Searches for a CPF, starts a new customer from it and sends the form. It needs the sale
    // open, and leaves the checking of the outcome to the caller.
    void Registra(TfmIdentifica& dialogo)
    {
        dialogo.FormActivate();
        dialogo.edPesq->setText("86288366757");
        dialogo.btNovoClick();
        // The searched CPF is carried over to the new customer's form.
        EXPECT_EQ(dialogo.dbCpf->text(), "86288366757");
        // The apostrophe has to survive both the JSON body and the SQL that stores the customer.
        dialogo.dbNom->setText("JOANA D'ARC");
        dialogo.dbEma->setText("joana@exemplo.com.br");
        dialogo.dbEnd->setText("Rua das Flores");
        dialogo.dbCodMun->setText("4314902");
        dialogo.btEnviaClick();
    }
};

TEST_F(ClienteServidorLoja, ClienteNovoChegaAoServidorDaLojaEAoCadastro)
{
    TServidorHttpTeste servidor(TModoServidor::Https);
    GravaValorInstalacao("SERVIDOR_LOJA", "PortaClientes", QString::number(servidor.Porta()));
    TRespostaFalsa resposta;
    // The new customer's code comes back as text inside the "result" array.
    resposta.Corpo = R"({"result":["42"]})";
    servidor.Responde("POST", "/datasnap/rest/tnorva/func_gerarcliente", resposta);
    Abre();
    TfmIdentifica dialogo(tela.get());
    Registra(dialogo);
    // A single request: the customer is not sent twice. Ultima() below also needs one to exist.
    ASSERT_EQ(servidor.QuantidadeRecebida(), 1);
    const TRequisicaoRecebida pedido = servidor.Ultima();
    EXPECT_EQ(pedido.CredencialBasica(), "caixa:segredo-da-loja");
    EXPECT_TRUE(pedido.Cabecalho("Content-Type").startsWith("application/json"));
    const auto corpo = nlohmann::ordered_json::parse(pedido.Corpo.toStdString());
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 1u);
    EXPECT_EQ(corpo[0]["NOME"], "JOANA D'ARC");
    EXPECT_EQ(corpo[0]["CNPJ_CPF"], "86288366757");
    // The city goes out as text, although the local table gives it back as a number further down.
    EXPECT_EQ(corpo[0]["COD_CIDADE"], "4314902");

    EXPECT_EQ(operador.Textos().last(), "Cliente gravado com sucesso!\rCodigo: 42");
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    const TResultadoSql linha = DMConnect->DBVenda->Consulta(
        "SELECT CODIGO_BARRAS, NOME, CNPJ_CPF, EMAIL, CHK_ATIVO, COD_LOJA, COD_CIDADE FROM CLIENTE WHERE COD_CLI = 42");
    // The bar code checked below, traced for code 42: the seven digits are 6000042, weighted 3 and
    // 1 in turn from the right they add up to 6 + 4 + 18 = 28, and 2 more reach 30, which gives
    // 60000422.
    ASSERT_EQ(linha.Linhas.size(), 1);
    // 6, the code in six digits and the GTIN check digit of those seven.
    EXPECT_EQ(linha.Linhas[0].value(0).toString(), "60000422");
    EXPECT_EQ(linha.Linhas[0].value(1).toString(), "JOANA D'ARC");
    EXPECT_EQ(linha.Linhas[0].value(2).toString(), "86288366757");
    EXPECT_EQ(linha.Linhas[0].value(4).toString(), "T");
    EXPECT_EQ(linha.Linhas[0].value(5).toInt(), 1);
    EXPECT_EQ(linha.Linhas[0].value(6).toInt(), 4314902);
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "86288366757");
    // The registration also identifies the sale: the new e-mail is in the receipt's row.
    EXPECT_EQ(Valor("SELECT EMAIL FROM ID_CUPOM WHERE CUPOM = 1000001").toString(), "joana@exemplo.com.br");
}

// The store server's login never leaves the till in the clear: a server that answers only plain
// http, or one that the store's CA did not sign, gets nothing, and the customer stays on screen.
TEST_F(ClienteServidorLoja, ServidorSemTlsVerificadoNaoRecebeNadaENadaSeGrava)
{
    for (const bool tls : { false, true }) {
        SCOPED_TRACE(tls ? "https com outra CA" : "http");
        auto servidor = tls ? std::make_unique<TServidorHttpTeste>(TModoServidor::Https,
                            CertificadosTeste().OutroServidorCert, CertificadosTeste().OutroServidorKey)
                            : std::make_unique<TServidorHttpTeste>(TModoServidor::Http);
        TRespostaFalsa resposta;
        resposta.Corpo = "43";
        // Answers any method and path, so a count of 0 means that no request arrived, not that one
        // went to the wrong address.
        servidor->Responde("*", "*", resposta);
        // Each round has a server and a port of its own, and the form stays open between rounds,
        // so the port must be read when the customer is sent.
        GravaValorInstalacao("SERVIDOR_LOJA", "PortaClientes", QString::number(servidor->Porta()));
        // tela is null until the first round opens the sale; the second goes on with the same one.
        if (!tela)
            Abre();
        operador.Limpa();
        TfmIdentifica dialogo(tela.get());
        Registra(dialogo);
        EXPECT_EQ(servidor->QuantidadeRecebida(), 0);
        ASSERT_FALSE(operador.Textos().isEmpty());
        // Only the start is compared, since the reason that follows differs between the two
        // rounds.
        EXPECT_TRUE(operador.Textos().last().startsWith("Erro ao comunicar com o servidor: \n"));
        EXPECT_EQ(dialogo.result(), 0);
        // The record is still being edited, so the operator can send it again without typing it
        // anew.
        EXPECT_EQ(dialogo.cdsCli->State(), dsEdit);
        EXPECT_EQ(dialogo.dbNom->text(), "JOANA D'ARC");
        // Only the demo customer: nothing is stored locally when the server did not take the
        // registration.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM CLIENTE").toInt(), 1);
    }
}

// A CPF that the consumer types on the serial customer terminal is the recipient of the sale's
// document.
TEST_F(ClienteDemo, CpfDoTerminalDoClienteChegaAoDestinatarioDaNfce)
{
    TTerminalLmFalso terminal(home.Caminho());
    ASSERT_TRUE(terminal.Pronto()) << "socat did not make the pseudo-terminals";
    // The ini names the port COM4, and this installation value leads that name to the
    // pseudo-terminal.
    GravaValorInstalacao("PORTAS", "COM4", terminal.PortaDoCaixa());
    GravaIni("Norva.ini", "LMREADER", "Ativo", "Sim");
    GravaIni("Norva.ini", "LMREADER", "LerCpf", "Sim");
    GravaIni("Norva.ini", "LMREADER", "Porta", "COM4");
    TServicosClienteVenda servicos;
    // A global pointer to a local object, so it is set back to null at the end of the test, before
    // the object goes away.
    DefineServicosCliente(&servicos);
    Abre();
    DMVendas->EnviaComandoLM("C");
    // The command must have reached the terminal before the CPF is sent back as its answer.
    EXPECT_EQ(terminal.Recebido(), "27003");
    terminal.Responde("52998224725");
    QElapsedTimer tempo;
    tempo.start();
    // The CPF arrives through the event loop, so events are processed until the reading ends, for
    // 2 seconds at most.
    while (!LeitorLM.FinLeitura && tempo.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(LeitorLM.FinLeitura);

    TConsultaBanco& nota = *DMDados->tbNota;
    DMVendas->AtualizaTotal();
    // Values can only be set on a record in edit mode; Edit is called just when the total's update
    // left it browsing.
    if (nota.State() == dsBrowse)
        nota.Edit();
    nota.FieldByName("VLR_TOTAL").SetValue(49.80);
    nota.FieldByName("VLR_DINHEIRO").SetValue(50.00);
    // Change is stored as a negative number: 49.80 - 50.00 = -0.20.
    nota.FieldByName("VLR_TROCO").SetValue(-0.20);
    tela->FechaNota(SessaoVenda.iItem);
    // Lets pending events run before the window is examined.
    QCoreApplication::processEvents();
    ASSERT_EQ(janela->Vistos.size(), 1);
    EXPECT_EQ(janela->Nota.Dest.CNPJCPF, "52998224725");
    // The closing told the terminal that the sale is finished.
    EXPECT_EQ(terminal.Recebido(), "20003");

    // Writes the XML from the same document the window received, so the CPF is followed to the
    // final text.
    TNFeW escritor(&janela->Nota);
    escritor.GerarXml();
    const QString xml = escritor.Gerador->ArquivoFormatoXML;
    const qsizetype dest = xml.indexOf("<dest>");
    ASSERT_GE(dest, 0) << xml.toStdString();
    // Cuts out the recipient's block first, so a CPF in another part of the document could not
    // satisfy the check.
    EXPECT_EQ(xml.mid(dest, xml.indexOf("</dest>") - dest).section("<CPF>", 1).section("</CPF>", 0, 0), "52998224725");
    DefineServicosCliente(nullptr);
}

} // namespace
