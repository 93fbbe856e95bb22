// A sale rung up on the demo home and closed through the real closing and the real issuing window,
// against the fake tax authority over TLS: each outcome of the authority, what the document store
// keeps, and whether the sale is confirmed.

#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/TDMNfce.h"

#include "tests/sales/EmissaoDemoTeste.h"

#include <QFile>
#include <QLineEdit>

namespace {

using EmissaoDemo = EmissaoDemoTeste;

// Authorised: 'G' then 'C' with the protocol, the sale confirmed with its key; the stored nfeProc
// meets its schema and its signature verifies.
TEST_F(EmissaoDemo, AuthorisedDocumentIsStoredBeforeTheSaleIsConfirmed)
{
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Modo, 1);
    EXPECT_EQ(docs[0].Status, "C") << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Protocolo, sefaz->ProtocoloAutorizacao(docs[0].Chave));
    EXPECT_TRUE(sefaz->Autorizada(docs[0].Chave));
    EXPECT_EQ(Venda(cupom), QStringList({ "T", docs[0].Chave }));
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::NFC);
    EXPECT_TRUE(docs[0].Xml.contains("<nfeProc"));
    EXPECT_TRUE(ValidaSchema(docs[0].Xml, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(AssinaturaConfere(docs[0].Xml));
    // The sale has change: the key is shown with the authorisation.
    EXPECT_TRUE(Mensagens().join("\n").contains(docs[0].Chave)) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(Forcadas, 0);
    GuardaArtefato("nfeProc-demo.xml", docs[0].Xml);
}

// The authority answers too late: 12002, Esc does nothing, F10 sends the same document again; the
// authority, which had it, answers it is a duplicate and its query settles the sale as authorised.
TEST_F(EmissaoDemo, TimeOutSendsTheSameDocumentAgainAndTheQuerySettlesIt)
{
    TCenarioSefaz lento;
    lento.AtrasoMs = 600;
    sefaz->DefineCenario(lento);
    DMDados->AcNFC->Configuracoes().WebServices().SetTimeOut(200);
    Acoes = { Tecla(Qt::Key_Escape), [this](TfmNfce& w) {
                 EXPECT_TRUE(w.isVisible()); // Esc left the window open
                 EXPECT_EQ(SessaoVenda.NFCE.ULTIMO_ERRO, 12002);
                 EXPECT_TRUE(w.btNfcOff->isVisible());
                 sefaz->DefineCenario(TCenarioSefaz());
                 QTest::keyClick(&w, Qt::Key_F10);
             } };
    const int cupom = VendeEFecha();
    EXPECT_TRUE(Mensagens().contains("O servidor da SEFAZ não respondeu! (12002)\rTente enviar novamente!"));
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].Status, "C");
    EXPECT_EQ(docs[0].Protocolo, sefaz->ProtocoloAutorizacao(docs[0].Chave));
    EXPECT_EQ(Venda(cupom), QStringList({ "T", docs[0].Chave }));
    // The two sendings carried one document: the same key and digest.
    QStringList digests;
    for (const TRequisicaoSefaz& r : sefaz->Recebidas())
        if (r.Servico == "NFeAutorizacao4")
            digests << r.Mensagem.section("<DigestValue>", 1, 1).section("</DigestValue>", 0, 0);
    ASSERT_EQ(digests.size(), 2);
    EXPECT_EQ(digests[0], digests[1]);
    // Shown as the authorisation it is: the key with the sale's change, no rejection.
    EXPECT_TRUE(Mensagens().join("\n").contains(docs[0].Chave)) << Mensagens().join(" / ").toStdString();
    EXPECT_FALSE(Mensagens().join("\n").contains("Duplicidade")) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(Forcadas, 0);
}

// The authority authorises the document, but the store refuses every write (as a full disk does),
// even the mark of the sending: the sale stays open. Space back, F10 sends that same document
// again (never one built anew, whose digest the authority does not have); its duplicate is settled
// by the query, stored as the authorisation and shown as one, and the sale is confirmed with it.
TEST_F(EmissaoDemo, AnAuthorisationThatCouldNotBeStoredIsSettledWithTheSameDocument)
{
    DMConnect->dbXml->Execute("CREATE TRIGGER cheio BEFORE UPDATE ON nfe_documento "
                              "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    Acoes = { [this](TfmNfce& w) {
        EXPECT_TRUE(w.isVisible()); // the sale is not left without its document
        DMConnect->dbXml->Execute("DROP TRIGGER cheio");
        QTest::keyClick(&w, Qt::Key_F10);
    } };
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Status, "C") << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Protocolo, sefaz->ProtocoloAutorizacao(docs[0].Chave));
    EXPECT_EQ(TDMNfce::AchaDigestValue(docs[0].Xml), TDMNfce::AchaDigestValue(sefaz->NFeProc(docs[0].Chave)));
    EXPECT_EQ(Venda(cupom), QStringList({ "T", docs[0].Chave }));
    EXPECT_FALSE(Mensagens().join("\n").contains("Duplicidade")) << Mensagens().join(" / ").toStdString();
    EXPECT_TRUE(Mensagens().join("\n").contains(docs[0].Chave)) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(Forcadas, 0);
}

// No connection (the authority stopped, 12029): the off-line issue is offered and F11 issues it:
// the twin 'F' with "OFF", emission type 9 with its date and reason, valid and signed; the on-line
// row 'F' too; the sale confirmed in contingency.
TEST_F(EmissaoDemo, NoConnectionOffersTheOffLineIssue)
{
    ParaSefaz();
    Acoes = { [](TfmNfce& w) {
        EXPECT_TRUE(w.btNfcOff->isVisible());
        EXPECT_TRUE(w.btNfcOff->isEnabled());
        QTest::keyClick(&w, Qt::Key_F11);
    } };
    const int cupom = VendeEFecha();
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::OFF);
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Modo, 1);
    EXPECT_EQ(docs[0].Status, "F");
    EXPECT_EQ(docs[1].Modo, 9);
    EXPECT_EQ(docs[1].Status, "F");
    EXPECT_EQ(docs[1].Protocolo, "OFF");
    EXPECT_EQ(docs[1].Chave.mid(34, 1), "9");
    const QString& xml = docs[1].Xml;
    EXPECT_TRUE(xml.contains("<tpEmis>9</tpEmis>"));
    EXPECT_TRUE(xml.contains("<dhCont>"));
    EXPECT_TRUE(xml.contains("<xJust>"));
    EXPECT_TRUE(ValidaSchema(xml.mid(xml.indexOf("<NFe")), "nfe_v4.00.xsd"));
    EXPECT_TRUE(AssinaturaConfere(xml));
    EXPECT_EQ(Venda(cupom).value(0), "T");
    EXPECT_TRUE(Mensagens().join("\n").contains("(12029)")) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(Forcadas, 0);
    GuardaArtefato("nfce-offline-demo.xml", xml);
}

// After a time-out, an answer of the authority (a rejection) lets the operator leave again.
TEST_F(EmissaoDemo, AnAnswerAfterATimeOutFreesEsc)
{
    TCenarioSefaz rejeita;
    rejeita.cStatProtocolo = 778;
    AtrasaRespostas(rejeita, Qt::Key_F10);
    Acoes.last() = [this, rejeita](TfmNfce& w) { // the second answer comes in time, a rejection too
        sefaz->DefineCenario(rejeita);
        QTest::keyClick(&w, Qt::Key_F10);
    };
    const int cupom = VendeEFecha();
    EXPECT_TRUE(Mensagens().join("\n").contains("Rejeição: código 778")) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(Venda(cupom).value(0), "F");
    EXPECT_EQ(Forcadas, 0); // Esc left the window
}

// The authority's name does not resolve (12007): the same offer, and the sale issued off line.
TEST_F(EmissaoDemo, NameNotResolvedOffersTheOffLineIssue)
{
    QFile tabela(home.Caminho() + "VEZuNFeServicos.ini");
    ASSERT_TRUE(tabela.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tabela.write(
        sefaz->TabelaServicos("RS").join("\r\n").replace(sefaz->Endereco(), "https://sefaz.invalid").toLatin1());
    tabela.close();
    DMDados->AcNFC->Configuracoes().WebServices().Params.clear(); // read again
    Acoes = { Tecla(Qt::Key_F11) };
    const int cupom = VendeEFecha();
    EXPECT_TRUE(
        Mensagens().contains("Falha na conexão de internet (12007)\rVerifique a conexão e tente enviar novamente!"))
        << Mensagens().join(" / ").toStdString();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[1].Modo, 9);
    EXPECT_EQ(docs[1].Status, "F");
    EXPECT_EQ(Venda(cupom).value(0), "T");
    EXPECT_EQ(Forcadas, 0);
}

// After a time-out the on-line document may have arrived: before an off-line twin is made it is
// asked for, and when the authority has it the sale takes it, never a second document.
TEST_F(EmissaoDemo, OffLineAfterATimeOutTakesTheOnLineDocumentWhenItArrived)
{
    AtrasaRespostas(TCenarioSefaz(), Qt::Key_F11);
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Modo, 1);
    EXPECT_EQ(docs[0].Status, "C");
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::NFC);
    EXPECT_EQ(Venda(cupom), QStringList({ "T", docs[0].Chave }));
    EXPECT_EQ(Forcadas, 0);
}

// While the document travels no key or click starts a second sending or the off-line issue.
TEST_F(EmissaoDemo, NothingStartsWhileTheDocumentTravels)
{
    TCenarioSefaz lento;
    lento.AtrasoMs = 300;
    sefaz->DefineCenario(lento);
    int tentativas = 0;
    QTimer insistente;
    QObject::connect(&insistente, &QTimer::timeout, [this, &tentativas] {
        if (!janela->Enviando())
            return;
        ++tentativas;
        QTest::keyClick(janela.get(), Qt::Key_F11);
        QTest::keyClick(janela.get(), Qt::Key_F10);
        QTest::keyClick(janela.get(), Qt::Key_Escape);
        janela->btNfcOffClick();
        janela->btNfcClick();
    });
    insistente.start(20);
    const int cupom = VendeEFecha();
    insistente.stop();
    EXPECT_GT(tentativas, 0);
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].Status, "C");
    int envios = 0;
    for (const TRequisicaoSefaz& r : sefaz->Recebidas())
        envios += r.Servico == "NFeAutorizacao4";
    EXPECT_EQ(envios, 1);
    EXPECT_EQ(Venda(cupom).value(0), "T");
}

// The consumer gives an e-mail but the store has no mail settings (the demo store has none): the
// operator is told once, at the issue, and the log says it; on line and off line alike.
TEST_F(EmissaoDemo, ConsumerEmailWithoutMailSettingsIsSaidOnceAtTheIssue)
{
    const QString aviso = QString::fromUtf8("E-mail não enviado: a loja não tem o envio de e-mail configurado.");
    Confirmacao = mrOk; // "Informar CPF": the window waits on the consumer fields
    auto comEmail = [](Qt::Key tecla) {
        return [tecla](TfmNfce& w) {
            w.edEmail->setText(QStringLiteral("consumidor@example.com"));
            QTest::keyClick(&w, tecla);
        };
    };
    Acoes = { comEmail(Qt::Key_F10) };
    const int cupom = VendeEFecha();
    EXPECT_EQ(Venda(cupom).value(0), "T");
    EXPECT_EQ(Mensagens().count(aviso), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("E-mail do consumidor não enviado")).size(), 1) << log.join('\n').toStdString();

    operador.Limpa();
    log.clear();
    ParaSefaz();
    Acoes = { comEmail(Qt::Key_F10), Tecla(Qt::Key_F11) };
    const int offLine = VendeEFecha();
    EXPECT_EQ(Venda(offLine).value(0), "T");
    EXPECT_EQ(Mensagens().count(aviso), 1) << Mensagens().join(" / ").toStdString();

    // Without an address nothing is said.
    operador.Limpa();
    IniciaSefaz();
    Acoes = { Tecla(Qt::Key_F10) };
    VendeEFecha();
    EXPECT_EQ(Mensagens().count(aviso), 0);
}

// An error of the off-line issue leaves both ways open: the operator issues it again.
TEST_F(EmissaoDemo, OffLineErrorLeavesTheButtonsUsable)
{
    ParaSefaz();
    janela->FalhaContingencia = true;
    Acoes = { Tecla(Qt::Key_F11), [this](TfmNfce& w) {
                 EXPECT_TRUE(w.btNfc->isEnabled());
                 EXPECT_TRUE(w.btNfcOff->isEnabled());
                 EXPECT_TRUE(w.btNfcOff->isVisible());
                 janela->FalhaContingencia = false;
                 QTest::keyClick(&w, Qt::Key_F11);
             } };
    const int cupom = VendeEFecha();
    EXPECT_TRUE(Mensagens().join("\n").contains("Erro ao enviar a NFC!")) << Mensagens().join(" / ").toStdString();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(docs[1].Status, "F");
    EXPECT_EQ(Venda(cupom).value(0), "T");
    EXPECT_EQ(Forcadas, 0);
}

// What the authority answers, and what the sale and the store then hold.
struct TCasoResposta {
    const char* Nome;
    int cStatProtocolo;
    bool DigestDiferente;
    const char* Status; // the on-line row afterwards
    bool Confirmada;
    const char* Mensagem; // part of a message shown
};

class RespostaAutoridade : public EmissaoDemoTeste, public ::testing::WithParamInterface<TCasoResposta> { };

TEST_P(RespostaAutoridade, SettlesTheSaleAsTheAnswerSays)
{
    const TCasoResposta& caso = GetParam();
    TCenarioSefaz cenario;
    cenario.cStatProtocolo = caso.cStatProtocolo;
    cenario.DigestDiferente = caso.DigestDiferente;
    if (caso.DigestDiferente)
        // The authority holds a document of this key whose digest is not ours; the answer of the
        // first sending is lost, the second is a duplicate.
        AtrasaRespostas(cenario, Qt::Key_F10);
    else
        sefaz->DefineCenario(cenario);
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Status, caso.Status);
    EXPECT_EQ(Venda(cupom).value(0), caso.Confirmada ? "T" : "F");
    EXPECT_TRUE(Mensagens().join("\n").contains(QString::fromUtf8(caso.Mensagem)))
        << Mensagens().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RespostaAutoridade,
    ::testing::Values(
        // A duplicate whose document is not ours: left '?' for the send queue, the sale closed.
        TCasoResposta { "DuplicidadeDigestDiferente", 100, true, "?", true, "Duplicidade" },
        // 539: the key is used by another document, the sale stays open.
        TCasoResposta { "Chave539", 539, false, "G", false, "NFC-e já utilizada!" },
        TCasoResposta { "Rejeicao", 778, false, "G", false, "Rejeição: código 778" },
        // Denial: a final answer, but nothing was issued.
        TCasoResposta { "Denegada", 302, false, "G", false, "Uso Denegado" }),
    [](const ::testing::TestParamInfo<TCasoResposta>& caso) { return std::string(caso.param.Nome); });

} // namespace
