// The status of the authority's service and the protocol query by access key, against the fake
// tax authority over real TLS.

#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeStatusServico.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

using namespace AmbienteSefazTeste;

// Each case runs the same query against a different scripted answer, then compares the service
// object, the configuration and the recorded request with that case.
TEST(ConsultasSefaz, StatusDoServico)
{
    struct TCaso {
        int cStat;
        int tMed;
        const char* xObs;
        const char* dhRetorno;
        // What Executar is expected to return, which is a separate matter from whether the answer
        // could be read.
        bool operando;
    };
    // 107 is the status of a service in operation, 108 a temporary stop and 109 a stop without
    // forecast. Just the first counts as operating; the others also cover a filled observation and
    // a filled return time.
    for (const TCaso& caso : { TCaso { 107, 3, "", "", true }, TCaso { 108, 0, "Manutencao programada", "", false },
             TCaso { 109, 5, "Sem previsao", "2026-12-27T18:00:00-03:00", false } }) {
        SCOPED_TRACE(caso.cStat);
        // A fresh environment for each case keeps the list of received requests empty at the
        // start, which the count of exactly one further down depends on.
        TAmbienteSefaz a;
        TCenarioSefaz cenario;
        cenario.cStatStatus = caso.cStat;
        cenario.tMed = caso.tMed;
        cenario.xObs = QString::fromUtf8(caso.xObs);
        cenario.dhRetorno = QString::fromUtf8(caso.dhRetorno);
        a.sefaz.DefineCenario(cenario);
        // Turned on before the query because the configured wait is expected to follow the answer:
        // a tMed of 3 becomes 3000, and a tMed of 0 becomes 0.
        a.Conf().WebServices().AjustaAguardaConsultaRet = true;

        TNFeStatusServico& status = a.componente.WebServices().StatusServico();
        // A stopped service makes the result false, not an exception, and the fields checked below
        // are filled from the answer all the same.
        EXPECT_EQ(status.Executar(), caso.operando);
        EXPECT_EQ(status.cStat, caso.cStat);
        EXPECT_EQ(status.TMed, caso.tMed);
        EXPECT_EQ(status.xObs, QString::fromUtf8(caso.xObs));
        // Where the scenario gives no return time, the date must be left invalid instead of taking
        // some default.
        EXPECT_EQ(status.dhRetorno.isValid(), *caso.dhRetorno != '\0');
        EXPECT_EQ(status.cUF, 35);
        EXPECT_TRUE(status.dhRecbto.isValid());
        // The line break is present even with an empty observation, so in the 107 case the message
        // ends in a bare line break.
        EXPECT_EQ(status.Msg, status.xMotivo + QStringLiteral("\r\n") + QString::fromUtf8(caso.xObs));
        // The mean time of the answer becomes the wait before a receipt query.
        EXPECT_EQ(a.Conf().WebServices().AguardarConsultaRet, static_cast<unsigned>(caso.tMed) * 1000U);
        EXPECT_EQ(a.componente.Status(), TStatusVEZuNFe::stIdle);

        const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
        // ASSERT, because the lines below index the first element and would go out of range on an
        // empty list.
        ASSERT_EQ(recebidas.size(), 1);
        EXPECT_EQ(recebidas.at(0).Servico, QStringLiteral("NFeStatusServico4"));
        EXPECT_TRUE(
            recebidas.at(0).Mensagem.contains(QStringLiteral("<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>")));
        a.ConfereRequisicoes();
        if (caso.operando)
            GuardaArtefato(
                QStringLiteral("envelope-NFeStatusServico4.xml"), QString::fromUtf8(recebidas.at(0).Envelope));
    }
}

TEST(ConsultasSefaz, StatusSemServidorDizQueEstaInoperante)
{
    int porta = 0;
    {
        // The server lives just long enough to be given a port. Leaving the block destroys it, so
        // the number belongs to a port that was real a moment ago and where this server no longer
        // listens.
        TServidorSefazTeste fechado;
        porta = fechado.Porta();
    }
    // A closed port, a name no resolver knows: the numbers the issuing decides on.
    for (const auto& [endereco, codigo] :
        { std::pair { QStringLiteral("localhost:%1").arg(porta), QStringLiteral("12029 - ") },
            std::pair { QStringLiteral("sefaz.nome-inexistente.invalid"), QStringLiteral("12007 - ") } }) {
        SCOPED_TRACE(codigo.toStdString());
        TAmbienteSefaz a;
        QStringList tabela = a.sefaz.TabelaServicos();
        // The address is swapped in every entry that holds the environment's own host and port,
        // and the rest of each entry is kept. The new table takes effect through Params and the
        // LerParamsIni call that follows.
        tabela.replaceInStrings(QStringLiteral("localhost:%1").arg(a.sefaz.Porta()), endereco);
        a.Conf().WebServices().Params = tabela;
        a.componente.LerParamsIni(false);
        // 12029 is the Windows internet error for a connection that could not be made and 12007
        // the one for a name that could not be resolved. The message must carry the number right
        // after its fixed text.
        const QString erro = ErroDe([&] { a.componente.WebServices().StatusServico().Executar(); });
        EXPECT_TRUE(erro.startsWith(
            QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.\r\n")
            + codigo))
            << erro.toStdString();
        EXPECT_EQ(a.componente.Status(), TStatusVEZuNFe::stIdle);
        // The environment's own server is still running here, so a count of zero shows that the
        // call really went to the replaced address.
        EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 0);
    }
}

// One environment serves the whole test: a sending, then three queries through the same consulta
// object. The order matters, because later checks prove that results of the previous query do not
// linger.
TEST(ConsultasSefaz, ConsultaDoProtocoloPelaChave)
{
    TAmbienteSefaz a;
    NotaFiscal& enviada = a.AdicionaNFCe();
    ASSERT_TRUE(a.componente.WebServices().Envia(1));
    // This and the next three values are held as QString objects, not references, since enviada
    // can no longer be used once the list is cleared.
    const QString chave = enviada.NumID();
    const QString assinado = enviada.XMLAssinado();
    const QString protocolo = enviada.NFe().procNFe().nProt;
    const QString emitente = enviada.NFe().Emit.CNPJCPF; // the list's Clear frees the document

    // The stored signed NFC-e, reloaded: the query merges the protocol into it and builds its nfeProc.
    a.componente.NotasFiscais().Clear();
    NotaFiscal& recarregada = a.componente.NotasFiscais().Add();
    // The reloaded text is the one signed before the sending, so the protocol found later in this
    // document can come from the query alone.
    ASSERT_TRUE(recarregada.LerXML(assinado));
    TNFeConsulta& consulta = a.componente.WebServices().Consulta();
    consulta.SetNFeChave(chave);
    EXPECT_TRUE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 100);
    EXPECT_EQ(consulta.Protocolo, protocolo);
    EXPECT_EQ(consulta.Msg, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_TRUE(recarregada.Confirmada());
    EXPECT_EQ(recarregada.NFe().procNFe().nProt, protocolo);
    EXPECT_TRUE(ValidaContra(recarregada.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")));
    EXPECT_TRUE(consulta.RetNFeDFe.contains(QStringLiteral("<NFeDFe>")));

    // A valid key the authority never received.
    NotaFiscal& outra = a.AdicionaNFCe(999);
    outra.Assinar();
    consulta.SetNFeChave(outra.NumID());
    // 217 is the authority's answer for a document it does not have. The result is false without
    // an exception, and the protocol of the earlier successful query must be gone.
    EXPECT_FALSE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 217);
    EXPECT_TRUE(consulta.Protocolo.isEmpty());
    // The document keeps its initial status: an answer of not found is not written into the note
    // that was asked about.
    EXPECT_EQ(outra.cStat(), 0);

    // The key the authority cancelled: the situation is the cancellation, its protocol the event's.
    const QString evento = a.componente.SSL.Assinar(
        QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID110111")
            + chave + QStringLiteral("01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>") + emitente
            + QStringLiteral("</CNPJ><chNFe>") + chave
            + QStringLiteral("</chNFe><dhEvento>2026-12-27T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                             "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                             "<descEvento>Cancelamento</descEvento><nProt>")
            + protocolo
            + QStringLiteral(
                "</nProt><xJust>Venda cancelada a pedido do cliente</xJust></detEvento></infEvento></evento>"),
        QStringLiteral("evento"), QStringLiteral("infEvento"));
    // The fake authority receives a signed event whose Id is ID, the type 110111, the key and the
    // sequence 01. From here on it answers for this key with the cancellation.
    a.sefaz.CancelaChave(chave, evento);
    consulta.SetNFeChave(chave);
    // A cancelled document is still a successful query: the result is true with status 101, unlike
    // the unknown key above.
    EXPECT_TRUE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 101);
    EXPECT_FALSE(consulta.Protocolo.isEmpty());
    EXPECT_NE(consulta.Protocolo, protocolo);
    EXPECT_TRUE(consulta.Msg.startsWith(QStringLiteral("Evento registrado"))) << consulta.Msg.toStdString();

    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    // One sending plus three queries make four requests, so index 1 below is the first protocol
    // query.
    ASSERT_EQ(recebidas.size(), 4);
    EXPECT_EQ(recebidas.at(1).Servico, QStringLiteral("NFeConsultaProtocolo4"));
    a.ConfereRequisicoes();
    GuardaArtefato(QStringLiteral("envelope-NFeConsultaProtocolo4.xml"), QString::fromUtf8(recebidas.at(1).Envelope));
}

TEST(ConsultasSefaz, ChaveInvalidaRecusadaAntesDeEnviar)
{
    TAmbienteSefaz a;
    // The refusal comes from SetNFeChave itself, without Executar being called. The text has 20
    // digits where an access key has 44, and the message quotes it exactly as given, spaces
    // included.
    const QString erro = ErroDe(
        [&] { a.componente.WebServices().Consulta().SetNFeChave(QStringLiteral("3526 1200 0000 0000 0000")); });
    EXPECT_EQ(erro, QStringLiteral("Chave \"3526 1200 0000 0000 0000\" inválida."));
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 0);
}

TEST(ConsultasSefaz, RespostaComDeclaracaoDeTipoRecusada)
{
    // An answer that would expand an entity into the status code is not read at all.
    TAmbienteSefaz a;
    // The handler supplies the answer in place of the network, which lets the test deliver a
    // document type declaration that the fake server's scenarios do not describe.
    a.componente.OnTransmit
        = [](const QString&, const QString&, const QString&, const QString&, QString& resposta, int& http, int&) {
              // A successful HTTP code makes sure the refusal is caused by the content of the
              // answer and not by a transport failure.
              http = 200;
              resposta = QStringLiteral(
                  "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY s \"107\">]><soap:Envelope "
                  "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><nfeResultMsg><retConsStatServ "
                  "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>&s;</cStat></retConsStatServ>"
                  "</nfeResultMsg></soap:Body></soap:Envelope>");
          };
    TNFeStatusServico& status = a.componente.WebServices().StatusServico();
    const QString erro = ErroDe([&] { status.Executar(); });
    EXPECT_TRUE(erro.endsWith(QStringLiteral("Resposta do webservice com declaração de tipo (DTD) não é aceita")))
        << erro.toStdString();
    // Had the entity been expanded, the status would read 107, a service in operation; it must
    // stay at zero.
    EXPECT_EQ(status.cStat, 0);
}
