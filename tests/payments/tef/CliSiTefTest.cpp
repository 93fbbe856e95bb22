// The pinpad client interface against the fake library: loading and configuring it, the
// interactive loop of a card payment (messages, a menu, fields, a question, the fields of the
// transaction) and its confirmation, a pending answer left by a crash settled at the next start,
// the document read on the pinpad, the status texts, and the guards of its fixed buffers.

#include "tests/fakes/clisitef/TCliSiTefFalso.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <deque>

namespace {

// The fixture plays both the operator and the printer. The handlers note what the component asks
// in lists, take their answers from the queues escolhas and digitados, and keep the printer in
// estado and subtotal. All of this belongs to the fixture and not to the component, so it survives
// when a test destroys the component to imitate a crash.
class CliSiTef : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so a fake library that did
        // not load gives one clear failure.
        ASSERT_TRUE(falso.Carregada());
        CriaComponente();
    }
    // Also called in the middle of a test to imitate a new start of the program: the old component
    // is replaced, while the files, the fake library and the printer state stay. The handlers keep
    // a pointer to the fixture, which outlives the component.
    void CriaComponente()
    {
        tef = std::make_unique<TVEZuTEFD>();
        tef->SetAutoFinalizarCupom(false);
        tef->ConfirmarAntesDosComprovantes = true;
        tef->OnExibeMsg = [this](TVEZuTEFDOperacaoMensagem operacao, const QString& mensagem, int& resultado) {
            mensagens << NomeOperacaoMensagem(operacao) + ": " + mensagem;
            // A yes or no question is answered with 6, which the component takes as yes, and other
            // messages with 1.
            resultado = operacao == opmYesNo ? 6 : 1;
        };
        // The interrupt flag is left as it came, so this operator never stops a wait.
        tef->OnAguardaResp = [](const QString&, int, bool&) {};
        tef->OnComandaECF = [this](TVEZuTEFDOperacaoECF operacao, TVEZuTEFDResp*, int& retorno) {
            ecf << NomeOperacaoECF(operacao);
            // The state follows the commands: P after a subtotal, G after a report is opened,
            // unchanged by payments and line feeds, and L after the others. OnInfoECF gives it
            // back when the component asks.
            estado = operacao == opeSubTotalizaCupom ? "P"
                : operacao == opeAbreGerencial       ? "G"
                : operacao == opeImprimePagamentos   ? estado
                : operacao == opePulaLinhas          ? estado
                                                     : "L";
            retorno = 1;
        };
        tef->OnComandaECFPagamento = [this](const QString&, double valor, int& retorno) {
            // Each payment lowers what is still due, so the component sees the new subtotal the
            // next time it asks.
            subtotal -= valor;
            retorno = 1;
        };
        tef->OnComandaECFAbreVinculado = [this](const QString&, const QString&, double, int& retorno) {
            estado = "C";
            retorno = 1;
        };
        tef->OnComandaECFImprimeVia = [this](TVEZuTEFDTipoRelatorio, int via, const QStringList& linhas, int& retorno) {
            ecf << QStringLiteral("Via %1: %2").arg(via).arg(linhas.join('/'));
            retorno = 1;
        };
        tef->OnInfoECF = [this](TVEZuTEFDInfoECF operacao, QString& retorno) {
            // The subtotal is given as text with a decimal comma, so 50 becomes "50,00". Questions
            // other than the state and the subtotal get "0".
            retorno = operacao == ineEstadoECF ? estado
                : operacao == ineSubTotal      ? QString::number(subtotal, 'f', 2).replace('.', ',')
                                               : QStringLiteral("0");
        };
        TVEZuTEFDCliSiTef& cliSiTef = tef->TEFCliSiTef();
        cliSiTef.ArqLOG = "CliSiTef.log";
        cliSiTef.EnderecoIP = "localhost";
        cliSiTef.CodigoLoja = "00000000";
        cliSiTef.NumeroTerminal = "SE000001";
        cliSiTef.OnExibeMenu = [this](const QString& titulo, const QStringList& opcoes, int& item, bool& voltar) {
            menus << titulo + " = " + opcoes.join(';');
            // With no choice queued the first option is taken. The value -9 asks to go back and -1
            // cancels; the item is handed over unchanged in both cases.
            item = escolhas.empty() ? 0 : escolhas.front();
            voltar = item == -9;
            if (!escolhas.empty())
                escolhas.pop_front();
        };
        cliSiTef.OnObtemCampo = [this](const QString& titulo, int, int, int campo, TVEZuTEFDCliSiTefOperacaoCampo,
                                    QString& resposta, bool& digitado, bool&) {
            // The request is noted before the queue is looked at, so a field left unanswered is
            // listed too. An empty queue means that nothing was typed.
            campos << QString::number(campo) + ": " + titulo;
            digitado = !digitados.empty();
            if (digitado) {
                resposta = digitados.front();
                digitados.pop_front();
            }
        };
    }
    // The steps of a card approved: a message, a menu, a typed field, an amount, a question and
    // the fields of the transaction, its receipts included.
    void RoteiroCartaoAprovado()
    {
        // The steps are queued here and played back one by one, so this has to run before the
        // payment starts. It needs two typed answers, for fields 512 and 130, in that order.
        falso.Passo(10000, 1, 5000, "INSIRA OU PASSE O CARTAO");
        falso.Passo(10000, 4, 0, "Forma de pagamento");
        falso.Passo(10000, 21, 0, "1:Credito;2:Debito");
        falso.Passo(10000, 30, 512, "Ultimos 4 digitos", 4, 4);
        falso.Passo(10000, 34, 130, "Valor do saque", 1, 12);
        falso.Passo(10000, 20, 0, "Confirma a transacao?");
        // Field 134 becomes the NSU and 156 the network. Field 105 is split for the confirmation
        // into 20261221 and 100500. Fields 121 and 122 are the two receipts, printed as copies 1
        // and 2, one line for each line of text.
        falso.Campo(133, "778899");
        falso.Campo(134, "4455");
        falso.Campo(156, "VISA");
        falso.Campo(105, "20261221100500");
        falso.Campo(121, "VIA CLIENTE\nVISA 4455");
        falso.Campo(122, "VIA LOJA\nVISA 4455");
    }
    // An empty result means that nothing was thrown. Only errors of this type are caught; another
    // exception goes on and fails the test.
    QString Erro(const std::function<void()>& passo)
    {
        try {
            passo();
        } catch (const EVEZuTEFErro& erro) {
            return erro.Mensagem();
        }
        return QString();
    }
    // Sorted by name, so comparisons do not depend on the order of the disk. A folder that does
    // not exist gives an empty list.
    QStringList Backups() const { return QDir(home.Caminho() + "TEF").entryList(QDir::Files, QDir::Name); }

    // The order of these members matters: falso is built from the path of home, and the component,
    // declared after both, is destroyed before them.
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TCliSiTefFalso falso { home.Caminho() };
    std::unique_ptr<TVEZuTEFD> tef;
    QStringList mensagens, ecf, menus, campos;
    std::deque<int> escolhas;
    std::deque<QString> digitados;
    QString estado = QStringLiteral("V");
    double subtotal = 50;
};

TEST_F(CliSiTef, ConfiguraOClienteComOsParametrosEOsCnpjs)
{
    TVEZuTEFDCliSiTef& cliSiTef = tef->TEFCliSiTef();
    // The spaces around the parameter are trimmed and the pinpad port is added to the same
    // bracketed group, as in [Teste=1;PortaPinPad=3]. The two company numbers follow in a group of
    // their own.
    cliSiTef.ParametrosAdicionais = QStringList({ " Teste=1 " });
    cliSiTef.PortaPinPad = 3;
    cliSiTef.CNPJEstabelecimento = "11222333000181";
    cliSiTef.CNPJSoftwareHouse = "44555666000199";
    tef->Inicializar(gpCliSiTef);
    EXPECT_TRUE(tef->Inicializado(gpCliSiTef));
    EXPECT_EQ(falso.Chamadas("Configura"),
        QList<QStringList>({ { "localhost", "00000000", "SE000001", "0",
            "[Teste=1;PortaPinPad=3];[ParmsClient=1=11222333000181;2=44555666000199]" } }));
    EXPECT_TRUE(home.LeArquivo("CliSiTef.log").contains(" Inicializado CliSiTEF"));
    tef->DesInicializar(gpCliSiTef);
    EXPECT_FALSE(tef->TEFCliSiTef().API().Inicializada());

    // A status that translates is the error of the start.
    falso.StatusConfigura(2);
    // A new component is needed because the parameters of the first one would still be set. After
    // the refused start it must not count as initialised.
    CriaComponente();
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpCliSiTef); }), "Código da loja inválido");
    EXPECT_FALSE(tef->Inicializado(gpCliSiTef));
}

TEST_F(CliSiTef, BibliotecaSemUmaFuncaoNaoInicia)
{
    QDir().mkpath(home.Caminho() + "incompleta");
    // This second library lacks one function and sits in a folder of its own, so the complete one
    // of the fixture is not picked up.
    TCliSiTefFalso incompleta(home.Caminho() + "incompleta", TCliSiTefFalso::TVariante::SemLeDigitoPinPad);
    ASSERT_TRUE(incompleta.Carregada());
    tef->TEFCliSiTef().SetPathDLL(home.Caminho() + "incompleta");
    // Loading stops at the function that is missing and names it. A library that loads only in
    // part is refused as a whole.
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpCliSiTef); }),
        "Erro ao carregar a função:LeDigitoPinPad de: libCliSiTef32I.so");
    EXPECT_FALSE(tef->Inicializado(gpCliSiTef));
    // A folder without the library.
    QDir().mkpath(home.Caminho() + "vazia");
    CriaComponente();
    tef->TEFCliSiTef().SetPathDLL(home.Caminho() + "vazia");
    // A missing library is reported with the same wording, naming the first function looked for,
    // so the text alone does not tell the two cases apart.
    EXPECT_EQ(Erro([this] { tef->Inicializar(gpCliSiTef); }),
        "Erro ao carregar a função:ConfiguraIntSiTefInterativoEx de: libCliSiTef32I.so");
}

TEST_F(CliSiTef, TextosDosStatus)
{
    // These statuses carry their number at the end of the text, while the operator's cancellation
    // has a text without one. Status 0 gives an empty text, as there is no error to tell.
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(5), "Negada pelo autorizador (5)");
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(-7), "Erros detectados internamente pela rotina (-7)");
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(-2), "Operação cancelada pelo operador");
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroTransacao(0), "");
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroInicializacao(13),
        "Caminho da DLL inválido (o caminho completo das bibliotecas está muito grande).");
    // A status without a text of its own gives an empty result. The start reports a status as its
    // error when it has a translation, so a text added to the table changes what stops a start.
    EXPECT_EQ(TVEZuTEFCliSiTefAPI::TraduzirErroInicializacao(4), "");
}

TEST_F(CliSiTef, VendaPagaComCartaoPeloLacoInterativoEConfirmada)
{
    tef->Inicializar(gpCliSiTef);
    RoteiroCartaoAprovado();
    // The answers for the digits and the withdrawal amount. No menu choice is queued, so the first
    // option is taken.
    digitados = { "1234", "10.5" };
    // A true result means approved, not confirmed: the transaction stays pending until the sale's
    // receipt is closed.
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));

    const QList<QStringList> inicio = falso.Chamadas("Inicia");
    // Stops here if the call is missing, since the lines below index into the list.
    ASSERT_EQ(inicio.size(), 1);
    EXPECT_EQ(inicio[0].value(0), "0");
    EXPECT_EQ(inicio[0].value(1), "50,00");
    EXPECT_EQ(inicio[0].value(2), "4512");
    EXPECT_EQ(inicio[0].value(3), "20261221");
    EXPECT_EQ(inicio[0].value(6), "[10]");
    // The answers the library got back: the option's code, the typed digits, the amount with a
    // decimal comma and "0" for yes.
    QStringList respostas;
    for (const QStringList& chamada : falso.Chamadas("Continua"))
        respostas << chamada.value(1);
    // Each call carries the answer to the step before it. The first three calls have nothing to
    // answer, so the menu's "1" goes out in the fourth, at index 3, followed by the digits, 10.5
    // as 10,50 and the yes.
    EXPECT_EQ(respostas.mid(3, 4), QStringList({ "1", "1234", "10,50", "0" }));
    EXPECT_EQ(menus, QStringList({ "Forma de pagamento = 1:Credito;2:Debito" }));
    EXPECT_EQ(campos, QStringList({ "512: Ultimos 4 digitos", "130: Valor do saque" }));
    EXPECT_TRUE(mensagens.contains("opmExibirMsgOperador: INSIRA OU PASSE O CARTAO"));
    EXPECT_TRUE(mensagens.contains("opmYesNo: Confirma a transacao?"));

    ASSERT_EQ(tef->RespostasPendentes().Count(), 1);
    const TVEZuTEFDResp& resposta = *tef->RespostasPendentes().Item(0);
    EXPECT_EQ(resposta.NSU, "4455");
    EXPECT_EQ(resposta.Rede, "VISA");
    EXPECT_EQ(resposta.DocumentoVinculado, "4512");
    EXPECT_DOUBLE_EQ(resposta.ValorTotal, 50);
    // The pending answer is also kept on disk, which is what lets a later start settle it after a
    // crash.
    EXPECT_EQ(Backups(), QStringList({ "VEZu_CliSiTef_001.tef" }));
    EXPECT_TRUE(falso.Chamadas("Finaliza").isEmpty()) << "not confirmed before the receipt is closed";

    // Confirms with the library, prints both receipts and removes the file. The date and time sent
    // are those of field 105, not the moment of the confirmation.
    tef->ImprimirTransacoesPendentes();
    const QList<QStringList> finaliza = falso.Chamadas("Finaliza");
    ASSERT_EQ(finaliza.size(), 1);
    // "1" confirms the transaction and "0" undoes it.
    EXPECT_EQ(finaliza[0].value(0), "1");
    EXPECT_EQ(finaliza[0].value(1), "4512");
    EXPECT_EQ(finaliza[0].value(2), "20261221");
    EXPECT_EQ(finaliza[0].value(3), "100500");
    EXPECT_TRUE(ecf.contains("Via 1: VIA CLIENTE/VISA 4455"));
    EXPECT_TRUE(ecf.contains("Via 2: VIA LOJA/VISA 4455"));
    EXPECT_TRUE(Backups().isEmpty());

    // What was typed at a prompt is in the log only as its length.
    const QByteArray log = home.LeArquivo("CliSiTef.log");
    // Four stars stand for the four digits of 1234.
    EXPECT_TRUE(log.contains("Chamando: Continua = 0 Buffer = ****")) << log.toStdString();
    EXPECT_FALSE(log.contains("Buffer = 1234"));
}

TEST_F(CliSiTef, MenuCanceladoOuVoltar)
{
    tef->Inicializar(gpCliSiTef);
    falso.Passo(10000, 21, 0, "1:Credito;2:Debito");
    falso.Passo(10000, 21, 0, "1:A vista;2:Parcelado");
    // The first menu is answered with back and the second with cancel.
    escolhas = { -9, -1 };
    EXPECT_FALSE(tef->CRT(50, "01", "4513"));
    QStringList continua;
    for (const QStringList& chamada : falso.Chamadas("Continua"))
        continua << chamada.value(0);
    // The first 0 belongs to the call that opens the loop, before there is anything to answer.
    EXPECT_EQ(continua, QStringList({ "0", "1", "-1" })) << "back sends 1, a cancelled menu -1";
    // The status -2 is the one whose text says that the operator cancelled. Nothing is left
    // pending, and the keyboard has to be free again although the payment failed.
    EXPECT_EQ(tef->TEFCliSiTef().UltimoSTS(), -2);
    EXPECT_EQ(tef->RespostasPendentes().Count(), 0);
    EXPECT_FALSE(tef->TecladoBloqueado());
}

TEST_F(CliSiTef, RespostaPendenteDeUmaQuedaEConfirmadaNoProximoInicio)
{
    tef->Inicializar(gpCliSiTef);
    RoteiroCartaoAprovado();
    // The "0" answers the withdrawal field, so this payment has none.
    digitados = { "1234", "0" };
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));
    ASSERT_EQ(Backups(), QStringList({ "VEZu_CliSiTef_001.tef" }));
    // The terminal goes down before the sale is confirmed.
    tef.reset();
    // Destroying the component neither confirms nor undoes the card. Only the file on disk
    // remains, and the next start works from it.
    EXPECT_TRUE(falso.Chamadas("Finaliza").isEmpty());

    // The next start finds the sale's receipt closed and confirms the card.
    estado = "L";
    // The printer state is set before this point because the pending file is settled inside
    // Inicializar, which asks for the state.
    CriaComponente();
    tef->Inicializar(gpCliSiTef);
    const QList<QStringList> finaliza = falso.Chamadas("Finaliza");
    // Exactly one call, with the document 4512 taken from the file, since the new component knows
    // nothing of the sale.
    ASSERT_EQ(finaliza.size(), 1);
    EXPECT_EQ(finaliza[0].value(0), "1");
    EXPECT_EQ(finaliza[0].value(1), "4512");
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_TRUE(mensagens.contains("opmOK: Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\nNSU: "
                                   "4455\r\n\r\n(Para Cielo utilizar os 6 últimos dígitos.)"));
}

TEST_F(CliSiTef, RespostaPendenteComOCupomAbertoEDesfeita)
{
    tef->Inicializar(gpCliSiTef);
    RoteiroCartaoAprovado();
    digitados = { "1234", "0" };
    ASSERT_TRUE(tef->CRT(50, "01", "4512"));
    tef.reset();
    // A printer that cannot say where it is counts as a receipt still open: the card is undone.
    estado = "?";
    // The path is the same as in the confirmed case, and the printer state alone decides the
    // outcome.
    CriaComponente();
    tef->Inicializar(gpCliSiTef);
    const QList<QStringList> finaliza = falso.Chamadas("Finaliza");
    ASSERT_EQ(finaliza.size(), 1);
    // The transaction is undone, so the operator is told that it did not take place, and the file
    // is removed here too.
    EXPECT_EQ(finaliza[0].value(0), "0");
    EXPECT_TRUE(Backups().isEmpty());
    EXPECT_TRUE(mensagens.contains("opmOK: Transação não efetuada."));
}

TEST_F(CliSiTef, FinalizarOMesmoDocumentoChamaABibliotecaUmaVez)
{
    tef->Inicializar(gpCliSiTef);
    TVEZuTEFDCliSiTef& cliSiTef = tef->TEFCliSiTef();
    // Starts a function without playing its loop, which is enough to have a document open to
    // finish.
    ASSERT_EQ(cliSiTef.IniciarFuncaoInterativa(0, "CRT", 10, "777", "[10]"), 10000);
    cliSiTef.FinalizarTransacao(true, "777", "");
    // The repeated call for the same document is dropped by the component, so callers may finish
    // twice without a second message to the library.
    cliSiTef.FinalizarTransacao(true, "777", "");
    EXPECT_EQ(falso.Chamadas("Finaliza").size(), 1);
}

TEST_F(CliSiTef, DocumentoDigitadoNoPinpad)
{
    tef->Inicializar(gpCliSiTef);
    TVEZuTEFDCliSiTef& cliSiTef = tef->TEFCliSiTef();
    cliSiTef.PinPadChaveAcesso = "CHAVE";
    cliSiTef.PinPadIdentificador = "11.222.333/0001-81";
    QString lido;
    // The answer is 00, the length 11 and then the eleven digits.
    falso.DadoPinPad(0, "001112345678909");
    EXPECT_TRUE(tef->CDP("F", lido));
    EXPECT_EQ(lido, "12345678909");
    const QList<QStringList> chamadas = falso.Chamadas("ObtemDado");
    // The texts for the pinpad are padded with spaces, and the comparison covers this padding as
    // well as the mask.
    EXPECT_EQ(chamadas.last().join('|'),
        "CHAVE|11.222.333/0001-81|011111DIGITE O CPF                    CONFIRME O CPF  |xxx.xxx.xxx-xx  ");
    // A company number comes in two parts, each after its length: 08 and 11222333, then 06 and
    // 000181. Joined without the lengths they give 11222333000181.
    falso.DadoPinPad(0, "00081122233306000181");
    EXPECT_TRUE(tef->CDP("J", lido));
    EXPECT_EQ(lido, "11222333000181");
    falso.DadoPinPad(0, "001151999887766");
    EXPECT_TRUE(tef->CDP("T", lido));
    EXPECT_EQ(lido, "51999887766");
    EXPECT_TRUE(falso.Chamadas("ObtemDado").last().value(2).contains("NUMERO CELULAR"));
    // Cancelled on the pinpad.
    falso.DadoPinPad(-6, "");
    EXPECT_FALSE(tef->CDP("F", lido));
    // The variable still held the phone number, so a failed read has to empty it, or the caller
    // could use an earlier person's data.
    EXPECT_EQ(lido, "");
    // Not loaded: nothing is read.
    tef->DesInicializar(gpCliSiTef);
    // An answer is waiting in the fake, so the failure can come only from the library being
    // unloaded.
    falso.DadoPinPad(0, "001112345678909");
    EXPECT_FALSE(tef->CDP("F", lido));
}

TEST_F(CliSiTef, BibliotecaQueEscreveAlemDoBufferNaoEAceita)
{
    tef->Inicializar(gpCliSiTef);
    QString lido;
    // 40 bytes into the 23 of the document read.
    falso.DadoPinPad(0, "001112345678909", 40);
    // The read fails as a whole: the digits at the start of the answer look valid but are not
    // used.
    EXPECT_FALSE(tef->CDP("F", lido));
    EXPECT_EQ(lido, "");
    // 23 bytes exactly, without a terminating zero, are read no further.
    falso.DadoPinPad(0, "0011123456789090000000X", 23);
    EXPECT_TRUE(tef->CDP("F", lido));
    EXPECT_EQ(lido, "12345678909000");
    // The loop's answer past its 20001 bytes ends the function.
    falso.Passo(10000, 1, 0, "MENSAGEM");
    // The answer runs 16 bytes over. The payment ends with -1, the log tells why, and the keyboard
    // is freed as after other failures.
    falso.ExcedeContinua(16);
    EXPECT_FALSE(tef->CRT(50, "01", "4514"));
    EXPECT_EQ(tef->TEFCliSiTef().UltimoSTS(), -1);
    EXPECT_TRUE(home.LeArquivo("CliSiTef.log").contains("A biblioteca escreveu al"));
    EXPECT_FALSE(tef->TecladoBloqueado());
}

} // namespace
