// The SAT command set against the fake SAT library: the session frame (not initialised, busy,
// foreign sessions, 11003), the files of what is sent, a sale and a cancellation whose authorised
// documents come back, and the events that answer commands in place of the device.
#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuSAT.h"
#include "tests/fakes/sat/TSatFalso.h"
#include "tests/sat/CFeTeste.h"
#include "tests/sat/SatBibliotecaFalsaTeste.h"
#include "tests/sat/SatTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base, from which the tests take sat, the fake library falso and the
// collected log lines.
class SatSessao : public TSatComBibliotecaFalsa { };

// Covers the refusals around a command: no initialisation, no model, a model change after
// initialising, a second command during a wait and a function that the library lacks.
TEST_F(SatSessao, RefusesCommandsBeforeInitialisingAndWhileWaiting)
{
    EXPECT_EQ(ErroSat([&] { sat.ConsultarSAT(); }), "VEZuSAT não foi inicializado corretamente");
    TVEZuSAT semModelo;
    EXPECT_EQ(ErroSat([&] { semModelo.Inicializar(); }), "Modelo de SAT não definido");

    sat.Inicializar();
    EXPECT_EQ(ErroSat([&] { sat.SetModelo(TVEZuSATModelo::satNenhum); }),
        "Não é possível mudar o Modelo com o SAT Inicializado");
    QString ocupado;
    // The handler runs inside the outer command and tries a second one while the first still
    // waits. The check on AguardandoResposta matters: with the flag already down, the nested call
    // would start a new command instead of being refused.
    sat.OnAguardandoRespostaChange = [&] {
        if (sat.AguardandoResposta())
            ocupado = ErroSat([&] { sat.ConsultarSAT(); });
    };
    // The fake puts the number of the running session in place of {sessao}; the first session in
    // these tests is 100.
    falso.Roteiro("ConsultarSAT", "{sessao}|08000|0000|SAT em operação|0|");
    EXPECT_EQ(sat.ConsultarSAT(), "100|08000|0000|SAT em operação|0|");
    // The refusal names the outer session, 100, and the outer command still ends normally with its
    // own answer.
    EXPECT_EQ(ocupado, "SAT ocupado!\r\nAguardando resposta da sessão 100");
    EXPECT_FALSE(sat.AguardandoResposta());
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 8000);
    EXPECT_EQ(log.filter("NumeroSessao: 100 - Comando: ConsultarSAT").size(), 1);

    // The fake lacks BloquearSAT: its first use names it and the library.
    EXPECT_EQ(ErroSat([&] { sat.BloquearSAT(); }),
        QStringLiteral("Erro ao carregar a função: BloquearSAT na Biblioteca: %1").arg(TSatFalso::Nome()));
    // The wait must end after a failed load too, or each later command would be refused as busy.
    EXPECT_FALSE(sat.AguardandoResposta());
}

TEST_F(SatSessao, ActivatesWithTheCodeOfTheEvent)
{
    sat.Inicializar();
    falso.Roteiro("AtivarSAT", "{sessao}|04000|Ativado corretamente|0||CERTIFICADO");
    sat.AtivarSAT(1, "14.200.166/0001-66", 35);
    // The CNPJ was given with punctuation and reaches the library as digits only. The activation
    // code is not an argument of AtivarSAT.
    EXPECT_EQ(falso.UltimaChamada(), "AtivarSAT(100,1,cod-teste,14200166000166,35)");
    // This answer has no error code field, but the return code is field 1 in either layout.
    EXPECT_EQ(sat.Resposta.codigoDeRetorno(), 4000);
}

// With validation off, an answer from another session is returned unchanged and leaves only a log
// line.
TEST_F(SatSessao, AForeignSessionStandsWithValidationOff)
{
    sat.Inicializar();
    falso.Roteiro("ConsultarSAT", "999|08000|0000|SAT em operação|0|");
    EXPECT_EQ(sat.ConsultarSAT(), "999|08000|0000|SAT em operação|0|");
    EXPECT_EQ(log.filter("ERRO: Sessao retornada pelo SAT [999], diferente da enviada [100].").size(), 1);

    // Session 0 while no session is verified passes silently.
    log.clear();
    // This command runs as session 101, yet an answer with session 0 logs no error. The log was
    // cleared first so that the earlier line does not count.
    falso.Roteiro("ConsultarSAT", "0|08000|0000|SAT em operação|0|");
    sat.ConsultarSAT();
    EXPECT_TRUE(log.filter("ERRO").isEmpty());
}

// Each command and each recovery query takes a session number of its own. The three rounds
// therefore use 100 and 101, 102 and 103, then 104 and 105, which explains the numbers in the
// expected messages.
TEST_F(SatSessao, AForeignSessionIsQueriedAndThenRefusedWithValidationOn)
{
    sat.Inicializar();
    sat.ValidarNumeroSessaoResposta = true;
    // The query recovers the sent session.
    falso.Roteiro("ConsultarSAT", "999|08000|0000|SAT em operação|0|");
    // The query itself runs as session 101 but is answered with 100, the session it asks for, and
    // that answer becomes the result of the original command.
    falso.Roteiro("ConsultarNumeroSessao", "100|08000|0000|SAT em operação|0|");
    EXPECT_EQ(sat.ConsultarSAT(), "100|08000|0000|SAT em operação|0|");
    EXPECT_EQ(falso.UltimaChamada(), "ConsultarNumeroSessao(101,cod-teste,100)");
    EXPECT_EQ(log.filter("   Consultando Sessao [100], tentativa: 1").size(), 1);
    EXPECT_EQ(log.filter("   Sessao [100] recuperada com sucesso").size(), 1);

    // A second foreign answer raises.
    falso.Roteiro("ConsultarSAT", "999|08000|0000|SAT em operação|0|");
    // The query runs as session 103 and is answered by 998, neither its own number nor the 102 it
    // asks for. The error names 103, the query's session, and no further query follows.
    falso.Roteiro("ConsultarNumeroSessao", "998|08000|0000|SAT em operação|0|");
    EXPECT_EQ(
        ErroSat([&] { sat.ConsultarSAT(); }), "ERRO: Sessao retornada pelo SAT [998], diferente da enviada [103].");
    EXPECT_FALSE(sat.AguardandoResposta());

    // The queried session unknown to the SAT (11003) after a foreign answer.
    falso.Roteiro("ConsultarSAT", "999|08000|0000|SAT em operação|0|");
    // Here the query is answered under its own session, 105, with code 11003. The error names 104,
    // the command whose answer was lost, not the query.
    falso.Roteiro("ConsultarNumeroSessao", "{sessao}|11003|0000|Sessao nao existe|0|");
    EXPECT_EQ(ErroSat([&] { sat.ConsultarSAT(); }), "ERRO: SAT nao respondeu a sessao [104]");
}

TEST_F(SatSessao, SendsASaleAndGetsTheAuthorisedCFe)
{
    // The fixed clock makes the name of the sent file predictable.
    TRelogioTeste relogio(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    QTemporaryDir pasta;
    sat.ConfigArquivos.SalvarEnvio = true;
    sat.ConfigArquivos.SalvarCFe = true;
    sat.ConfigArquivos.SetPastaEnvio(pasta.path() + "/Enviado");
    sat.ConfigArquivos.SetPastaCFeVenda(pasta.path() + "/Vendas");
    sat.Inicializar();
    // Blank data is refused before a session number is taken: the sale below still runs as session
    // 100.
    EXPECT_EQ(ErroSat([&] { sat.EnviarDadosVenda("  "); }), "Parâmetro: \"dadosVenda\" não informado");

    const QByteArray venda = AmostraCFe(kVendaAutorizada);
    // Counted from 0, the document is field 6: session, code, error code, message, two empty SEFAZ
    // fields and then the base64 text.
    falso.Roteiro("EnviarDadosVenda",
        "{sessao}|06000|0000|Emitido com sucesso + conteudo notas.|||" + QString::fromLatin1(venda.toBase64())
            + "|20210812154540|CFe35210814200166000166599000238700000482452078|0.10|||");
    const QString dados = "<CFe><infCFe versaoDadosEnt=\"0.08\"><ide><signAC>segredo-ac</signAC></ide></infCFe></CFe>";
    sat.EnviarDadosVenda(dados);

    // The data was passed without an XML declaration; the command puts one in front before it
    // calls the library.
    EXPECT_TRUE(falso.UltimaChamada().startsWith(
        "EnviarDadosVenda(100,cod-teste,<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe>"));
    // The name joins the clock's time, 20240315102030, with the session padded to six digits,
    // 000100.
    const QString enviado = pasta.path() + "/Enviado/AD20240315102030-000100-env.xml";
    EXPECT_TRUE(QFile::exists(enviado)) << enviado.toStdString();
    // The log shows the sent XML with the content of signAC masked. The second check makes sure
    // that the value does not appear in another line either.
    EXPECT_TRUE(log.join('\n').contains("<signAC>**********</signAC>"));
    EXPECT_FALSE(log.join('\n').contains("segredo-ac"));

    // From here the checks are on the document that came back, which has replaced what sat.CFe
    // held.
    EXPECT_EQ(sat.CFe.infCFe.ID, "35210814200166000166599000238700000482452078");
    EXPECT_EQ(sat.CFe.ide.nCFe, 48);
    const QString recebido = pasta.path() + "/Vendas/AD35210814200166000166599000238700000482452078.xml";
    ASSERT_TRUE(QFile::exists(recebido));
    QFile arquivo(recebido);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    GravaArtefatoCFe("sat-venda-recebida.xml", arquivo.readAll());
    // An empty text means no signature error: the file as saved must still verify, so saving may
    // not alter the signed content.
    EXPECT_EQ(ErroAssinaturaCFe(recebido), QString());
}

TEST_F(SatSessao, CancelsTheLastSale)
{
    sat.Inicializar();
    // A blank key is refused before the library is called, as the empty last call shows, and uses
    // up no session: the real cancellation is still 100.
    EXPECT_EQ(ErroSat([&] { sat.CancelarUltimaVenda(" ", "<CFeCanc/>"); }), "Parâmetro: \"chave\" não informado");
    EXPECT_EQ(falso.UltimaChamada(), QString());
    const QByteArray canc = AmostraCFe(kCancelamento);
    falso.Roteiro("CancelarUltimaVenda",
        "{sessao}|07000|0000|Cupom cancelado com sucesso + conteudo CF-e-SAT cancelado.|||"
            + QString::fromLatin1(canc.toBase64()) + "|20210812154640|CFe0|CFe1|0.10||");
    // The overload without arguments takes the key and the cancellation's data from the sale in
    // sat.CFe, so a sale has to be loaded first.
    sat.CFe.SetXMLString(AmostraCFe(kVendaAutorizada));
    sat.CancelarUltimaVenda();
    EXPECT_TRUE(falso.UltimaChamada().startsWith(
        "CancelarUltimaVenda(100,cod-teste,CFe35210814200166000166599000238700000482452078,<?xml"));
    // The cancellation built for sending is replaced by the document of the answer, byte for byte.
    EXPECT_EQ(sat.CFeCanc.XMLOriginal(), canc);
}

TEST_F(SatSessao, FillsTheStatusAndExtractsTheLog)
{
    sat.Inicializar();
    // A 28-field answer: the final list is field 22, just before the four dates and the state.
    falso.Roteiro("ConsultarStatusOperacional",
        "{sessao}|10000|0000|Resposta com Sucesso.||900004019|DHCP|10.0.0.9|00:11|255.0.0.0|10.0.0.1|1.1.1.1|"
        "8.8.8.8|CONECTADO|ALTO|1 GB|1 MB|20240315103000|01.00|0.08|000010|000001|000010|20240315102000|"
        "20240315102000|20220101000000|20270101000000|0");
    sat.ConsultarStatusOperacional();
    EXPECT_EQ(sat.Status.NSERIE, "900004019");
    EXPECT_EQ(sat.Status.LISTA_FINAL, "000010");
    EXPECT_EQ(sat.Rede.lanIP, "10.0.0.9");

    // This answer has no error code field, so its base64 data is field 5 and not 6. The end-to-end
    // test below uses the same short layout.
    falso.Roteiro("ExtrairLogs",
        "{sessao}|15000|Transferência completa|||" + QString::fromLatin1(QByteArray("linha 1\n").toBase64()));
    QByteArray registro;
    sat.ExtrairLogs(registro);
    EXPECT_EQ(registro, "linha 1\n");

    falso.Roteiro("TesteFimAFim",
        "{sessao}|09000|Emitido com sucesso|||" + QString::fromLatin1(AmostraCFe(kVendaAutorizada).toBase64()));
    sat.TesteFimAFim("<CFe/>");
    EXPECT_EQ(sat.CFe.ide.nCFe, 48);
}

TEST_F(SatSessao, ChangesTheActivationCodeWithoutLoggingItAndChecksTheLayout)
{
    sat.Inicializar();
    falso.Roteiro("TrocarCodigoDeAtivacao", "{sessao}|18000|0000|Código de ativação alterado|0|");
    sat.TrocarCodigoDeAtivacao("antigo-1234", 1, "novo-5678");
    // The library gets the new code twice, as new code and as its confirmation, though the caller
    // gives it once.
    EXPECT_EQ(falso.UltimaChamada(), "TrocarCodigoDeAtivacao(100,antigo-1234,1,novo-5678,novo-5678)");
    const QString linhas = log.join('\n');
    EXPECT_FALSE(linhas.contains("antigo-1234"));
    EXPECT_FALSE(linhas.contains("novo-5678"));

    // A 27-field answer, without the final list, that reports layout 0.07.
    const QString status
        = "{sessao}|10000|0000|Resposta com Sucesso.||900004019|DHCP|10.0.0.9|00:11|255.0.0.0|10.0.0.1|"
          "1.1.1.1|8.8.8.8|CONECTADO|ALTO|1 GB|1 MB|20240315103000|01.00|0.07|000010|000001|"
          "20240315102000|20240315102000|20220101000000|20270101000000|0";
    falso.Roteiro("ConsultarStatusOperacional", status);
    EXPECT_DOUBLE_EQ(sat.VerificarVersaoSAT(0.07), 0.07);
    // Each version check asks the device for its status again, so the answer is scripted a second
    // time. Version 0.08 is above the reported 0.07 and raises.
    falso.Roteiro("ConsultarStatusOperacional", status);
    EXPECT_EQ(
        ErroSat([&] { sat.VerificarVersaoSAT(0.08); }), "VerificarVersaoSAT: SAT não suporta a versão [0.080000]");
}

TEST_F(SatSessao, ReadsABatchOfCancellationsAndSavesEach)
{
    QTemporaryDir pasta;
    QByteArray canc = AmostraCFe(kCancelamento);
    // Cuts everything before the root element. An XML declaration is allowed only at the very
    // start of a document, so it could not stay on the copies inside the batch.
    canc.remove(0, canc.indexOf("<CFeCanc>"));
    QFile lote(pasta.filePath("lote.xml"));
    ASSERT_TRUE(lote.open(QIODevice::WriteOnly));
    lote.write("<LoteCFeCanc>" + canc + "\n" + canc + "\n" + canc + "</LoteCFeCanc>");
    // Closing writes out what is still buffered, before the batch is read by name.
    lote.close();
    sat.ConfigArquivos.SetPastaCFeCancelamento(pasta.path() + "/Canc");
    // Reads without Inicializar, since no command goes to the device. The second argument asks for
    // the documents to be saved.
    EXPECT_TRUE(sat.LerLoteCFe(lote.fileName(), true));
    ASSERT_EQ(sat.LoteCFeCanc.size(), 3u);
    EXPECT_TRUE(sat.LoteCFe.empty());
    // These documents have an ID, so the name uses it. The three copies share one ID and therefore
    // one file name.
    const QString nome = "ADC" + sat.LoteCFeCanc[0]->infCFe.ID + ".xml";
    EXPECT_TRUE(QFile::exists(pasta.path() + "/Canc/" + nome)) << nome.toStdString();
    // A batch file that does not exist gives false and raises nothing.
    EXPECT_FALSE(sat.LerLoteCFe(pasta.filePath("nenhum.xml"), false));
}

// The commands without data that the component's events may answer in place of the device.
TEST_F(SatSessao, TheLogAndTheLastFiscalSessionAnsweredByTheirEvents)
{
    sat.Inicializar();
    EXPECT_EQ(ErroSat([&] { sat.ExtrairLogs(QStringLiteral(" ")); }), "Nome para Arquivo de Log não especificado");
    EXPECT_EQ(sat.numeroSessao(), 0) << "refused before a session started";
    int eventos = 0;
    // The handler stands in for the device and fills the raw answer. It has to use the current
    // session number, or the answer would count as one from a foreign session.
    sat.OnExtrairLogs = [&](QByteArray& resposta) {
        ++eventos;
        resposta = QByteArray::number(sat.numeroSessao()) + "|15000|Transferência completa|||"
            + QByteArray("linha 1\r\nlinha 2").toBase64();
    };
    // This overload splits the decoded log into lines, with "\r\n" as one break.
    QStringList linhas;
    sat.ExtrairLogs(linhas);
    EXPECT_EQ(linhas, (QStringList { "linha 1", "linha 2" }));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("sat.log");
    // Given a file name, the command writes the decoded bytes as they are, line breaks included.
    sat.ExtrairLogs(arquivo);
    QFile gravado(arquivo);
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    EXPECT_EQ(gravado.readAll(), "linha 1\r\nlinha 2");
    EXPECT_EQ(eventos, 2);

    // The last fiscal session is the sale issued: its document comes back as with the device.
    sat.OnConsultarUltimaSessaoFiscal = [&](QByteArray& resposta) {
        resposta = QByteArray::number(sat.numeroSessao()) + "|06000|0000|Emitido com sucesso|||"
            + AmostraCFe(kVendaAutorizada).toBase64();
    };
    sat.ConsultarUltimaSessaoFiscal();
    EXPECT_EQ(sat.CFe.ide.nCFe, 48);
    // Without a handler the device answers.
    sat.OnExtrairLogs = nullptr;
    falso.Roteiro(
        "ExtrairLogs", "{sessao}|15000|Transferência completa|||" + QString::fromLatin1(QByteArray("x").toBase64()));
    QByteArray registro;
    sat.ExtrairLogs(registro);
    EXPECT_EQ(registro, "x");
    EXPECT_TRUE(falso.UltimaChamada().startsWith("ExtrairLogs(")) << falso.UltimaChamada().toStdString();
}

} // namespace
