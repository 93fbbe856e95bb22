// Cancelling an authorised NFC-e, the situation query after it, and voiding number ranges, against
// the fake tax authority over real TLS; the signed requests and their proofs are judged by the
// official schemas and by xmlsec1.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeEnvEvento.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <QFileInfo>

using namespace AmbienteSefazTeste;

namespace {

// xmlsec1 --verify of a saved request, trusting the test CA, for the signed element's Id; empty
// when the signature verifies.
QString ErroXmlSec(const QString& nome, const QString& xml, const char* elemento)
{
    // The XML is saved before the tool runs because xmlsec1 is given a path, not the text. The
    // path below is the artefact's place under sefaz/, so each call needs its own nome or it
    // overwrites the file of an earlier check.
    GuardaArtefato(nome, xml);
    // Without a DTD xmlsec1 does not know that Id is an identifier, and the signature's "#ID..."
    // reference would not resolve. The option therefore names the attribute for this one element,
    // qualified by its namespace.
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
        { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTeste().CaCert,
            QStringLiteral("--id-attr:Id"),
            QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + QLatin1String(elemento),
            PastaArtefatos() + QStringLiteral("sefaz/") + nome });
    // The exit code decides. The "(exit n)" suffix keeps a failure from returning an empty text
    // even when the tool wrote nothing to its error output.
    return r.Codigo == 0 ? QString() : QString::fromUtf8(r.Erros) + QStringLiteral(" (exit %1)").arg(r.Codigo);
}

// The component of the fake with the dates in the state's zone and files saved in its home.
class EventosSefaz : public ::testing::Test {
protected:
    EventosSefaz()
    {
        // The zone setting is shared beyond this fixture, so its mode must be read before the next
        // line sets another one.
        modoAnterior_ = FusoHorarioCompartilhado().Modo();
        a.Conf().WebServices().SetTimeZoneConf({ TTimeZoneModoDeteccao::tzUF, QString() });
        a.Conf().Arquivos().Salvar = true;
        a.Conf().Arquivos().PathEvento = a.home.Caminho() + QStringLiteral("/Eventos");
        a.Conf().Arquivos().PathInu = a.home.Caminho() + QStringLiteral("/Inutilizacao");
    }
    // Runs after a failed ASSERT too, since that only leaves the test body, so the shared mode
    // does not leak into other tests.
    ~EventosSefaz() override { FusoHorarioCompartilhado().SetModo(modoAnterior_); }

    // An NFC-e authorised by the fake; its key.
    QString Autoriza(int numero = 123)
    {
        // The document stays in the component's list. A test that calls this twice finds the first
        // document still at Items(0) unless it clears the list in between.
        NotaFiscal& nota = a.AdicionaNFCe(numero);
        nota.Assinar();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns the key.
        EXPECT_TRUE(a.componente.WebServices().Envia(QStringLiteral("1"), true));
        return nota.NumID();
    }

    // The component's batch with one cancellation of the key.
    TInfEvento& Cancelamento(const QString& chave, const QString& nProt = QString())
    {
        // This is the component's own batch, which outlives the call. Clearing it first keeps one
        // event in it however often this runs; the reference returned points into the batch, so
        // use it before the next call.
        TEventoNFe& lote = a.componente.EventoNFe();
        lote.Evento.Clear();
        TInfEvento& evento = lote.Evento.New().InfEvento;
        evento.chNFe = chave;
        // A fixed local time with no offset of its own; the signed text is later expected to show
        // the same clock time with the state's offset.
        evento.dhEvento = QDateTime(QDate(2026, 12, 27), QTime(10, 15, 30));
        evento.tpEvento = TnfTpEvento::teCancelamento;
        // With the default argument the test supplies no protocol, yet the cancellation of a
        // document still in the component's list is expected to be registered. A value passed here
        // is for the refusal by protocol.
        evento.detEvento.nProt = nProt;
        evento.detEvento.xJust = QStringLiteral("O cliente desistiu da compra.");
        return evento;
    }

    TAmbienteSefaz a;

private:
    TTimeZoneModoDeteccao modoAnterior_ = TTimeZoneModoDeteccao::tzSistema;
};

} // namespace

TEST_F(EventosSefaz, CancelamentoRegistradoGuardaProvaEConsultaLeCancelamento)
{
    const QString chave = Autoriza();
    Cancelamento(chave);
    // Drops what Autoriza sent, so that the count of one below is about the event alone.
    a.sefaz.LimpaRecebidas();
    ASSERT_TRUE(a.componente.EnviarEvento(77));

    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_EQ(recebidas.at(0).Servico, QStringLiteral("NFeRecepcaoEvento4"));
    EXPECT_EQ(recebidas.at(0).Acao,
        QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4/nfeRecepcaoEvento"));
    a.ConfereRequisicoes();

    // The signed batch: its Id, the time in the state's offset, the three schemas and xmlsec1.
    const QString lote = recebidas.at(0).Mensagem;
    // "ID", the event type 110111, the 44 digits of the key and the two-digit sequence 01: 2 + 6 +
    // 44 + 2 = 54 characters. The test sets neither the Id nor the sequence; the component must
    // build them.
    const QString id = QStringLiteral("ID110111") + chave + QStringLiteral("01");
    EXPECT_TRUE(lote.contains(QStringLiteral("<infEvento Id=\"") + id + QLatin1Char('"'))) << lote.toStdString();
    // The offset is added to the time as given. The clock is not shifted: 10:15:30 stays 10:15:30.
    EXPECT_TRUE(lote.contains(QStringLiteral("<dhEvento>2026-12-27T10:15:30-03:00</dhEvento>"))) << lote.toStdString();
    EXPECT_TRUE(lote.contains(QStringLiteral("<verEvento>1.00</verEvento>")));
    EXPECT_TRUE(ValidaContra(lote, QStringLiteral("envEvento_v1.00.xsd")));
    EXPECT_TRUE(ValidaContra(lote, QStringLiteral("envEventoCancNFe_v1.00.xsd")));
    // The event's detail has a schema of its own, so it is cut out of the batch. The 12 is the
    // length of the closing tag, which puts fim just past it.
    const qsizetype inicio = lote.indexOf(QLatin1String("<detEvento"));
    const qsizetype fim = lote.indexOf(QLatin1String("</detEvento>")) + 12;
    // In the batch the detail inherits the default namespace from an element around it. Cut out,
    // it loses that and would not match the schema, so the declaration is written into its opening
    // tag.
    const QString detalhe
        = lote.mid(inicio, fim - inicio)
              .replace(QStringLiteral("<detEvento versao=\"1.00\">"),
                  QStringLiteral("<detEvento versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"));
    EXPECT_TRUE(ValidaContra(detalhe, QStringLiteral("e110111_v1.00.xsd")));
    EXPECT_EQ(ErroXmlSec(QStringLiteral("envEvento-cancelamento-assinado.xml"), lote, "infEvento"), QString());

    // The event's answer and its proof, saved under the event's Id.
    const TInfEventoCollectionItem& evento = a.componente.EventoNFe().Evento.Items(0);
    // The Id computed for sending is also left in the component's event, where the caller can read
    // it.
    EXPECT_EQ(evento.InfEvento.id, id);
    // There are two levels of answer: 128 is for the batch as processed, 135 further down for the
    // event in it. The first says nothing about whether the cancellation was registered.
    EXPECT_EQ(a.componente.WebServices().EnvEvento().cStat, 128);
    const TRetInfEvento& resposta = evento.RetInfEvento;
    EXPECT_EQ(resposta.cStat, 135);
    EXPECT_EQ(resposta.xMotivo, QStringLiteral("Evento registrado e vinculado a NF-e"));
    EXPECT_EQ(resposta.nProt.size(), 15);
    // mid(2) drops the leading "ID", so the file name starts with the event type, followed by the
    // key and the sequence.
    EXPECT_TRUE(resposta.NomeArquivo.endsWith(id.mid(2) + QStringLiteral("-procEventoNFe.xml")))
        << resposta.NomeArquivo.toStdString();
    ASSERT_TRUE(QFileInfo::exists(resposta.NomeArquivo));
    QFile arquivo(resposta.NomeArquivo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString prova = QString::fromUtf8(arquivo.readAll());
    // The text kept in memory and the file must be the same bytes, as callers may use either as
    // the proof.
    EXPECT_EQ(prova.toUtf8(), resposta.XML);
    EXPECT_TRUE(prova.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe")));
    EXPECT_TRUE(ValidaContra(prova, QStringLiteral("procEventoCancNFe_v1.00.xsd")));
    // The digest covers infEvento in canonical form, namespaces included. Verifying again here
    // shows that wrapping the event with its answer left the signed part unchanged.
    EXPECT_EQ(ErroXmlSec(QStringLiteral("procEventoNFe-cancelamento.xml"), prova, "infEvento"), QString());

    // The proof reads back as the event with its signature and its answer.
    TEventoNFe lido;
    // A fresh object is used, so the values compared below can only come from the file.
    EXPECT_TRUE(lido.LerXML(resposta.NomeArquivo));
    ASSERT_EQ(lido.Evento.Count(), 1);
    EXPECT_EQ(lido.Evento.Items(0).InfEvento.id, id);
    EXPECT_EQ(lido.Evento.Items(0).signature.URI, QLatin1Char('#') + id);
    EXPECT_EQ(lido.Evento.Items(0).RetInfEvento.nProt, resposta.nProt);

    // The situation query now answers with the cancellation.
    TNFeConsulta& consulta = a.componente.WebServices().Consulta();
    // The query object belongs to the component and is used again between queries; it is cleared
    // before the key is set, as Clear after it could drop the key.
    consulta.Clear();
    consulta.SetNFeChave(chave);
    EXPECT_TRUE(consulta.Executar());
    // 101 is the code for a cancelled document, where an authorised one gives 100.
    EXPECT_EQ(consulta.cStat, 101);
    ASSERT_EQ(consulta.procEventoNFe.Count(), 1);
    const TRetEventoNFe& registrado = consulta.procEventoNFe.Items(0).RetEventoNFe;
    EXPECT_EQ(registrado.InfEvento.tpEvento, TnfTpEvento::teCancelamento);
    EXPECT_EQ(registrado.InfEvento.detEvento.xJust, QStringLiteral("O cliente desistiu da compra."));
    ASSERT_EQ(registrado.retEvento.Count(), 1);
    EXPECT_EQ(registrado.retEvento.Items(0).RetInfEvento.cStat, 135);
    // The query reports the protocol of the cancellation, not that of the authorisation.
    EXPECT_EQ(consulta.Protocolo, resposta.nProt);
    a.ConfereRequisicoes();
}

TEST_F(EventosSefaz, CancelamentoForaDePrazoTambemTemProva)
{
    const QString chave = Autoriza();
    TCenarioSefaz cenario;
    // The scenario is set after Autoriza, so the document is authorised under the default one. 155
    // is a cancellation accepted after the deadline: it is registered just as with 135, so it must
    // leave a proof too.
    cenario.cStatEvento = 155;
    a.sefaz.DefineCenario(cenario);
    Cancelamento(chave);
    ASSERT_TRUE(a.componente.EnviarEvento(3));
    const TRetInfEvento& resposta = a.componente.EventoNFe().Evento.Items(0).RetInfEvento;
    EXPECT_EQ(resposta.cStat, 155);
    EXPECT_TRUE(QFileInfo::exists(resposta.NomeArquivo)) << resposta.NomeArquivo.toStdString();
    EXPECT_TRUE(ValidaContra(QString::fromUtf8(resposta.XML), QStringLiteral("procEventoCancNFe_v1.00.xsd")));
    a.ConfereRequisicoes();
}

TEST_F(EventosSefaz, CancelamentoRecusadoNuncaPareceFeito)
{
    const QString chave = Autoriza();
    Cancelamento(chave);
    ASSERT_TRUE(a.componente.EnviarEvento(1));
    // This registration has to succeed first: it fills the event's answer, which gives the
    // refusals below something stale to leave behind.
    ASSERT_EQ(a.componente.EventoNFe().Evento.Items(0).RetInfEvento.cStat, 135);

    struct TCaso {
        const char* nome;
        QString nProt;
        int cStat;
    };
    // The same cancellation again on the component's long-lived batch, and one with a protocol
    // that is not the document's: the batch is taken (128) but the event is not registered, and
    // nothing of the earlier registration stays in the event.
    const QString outroProtocolo = QStringLiteral("135260000009999");
    // The order matters: the repeated case needs the first document still in the list, and the
    // protocol case clears that list.
    for (const TCaso& caso : { TCaso { "repetido", QString(), 573 }, TCaso { "protocolo", outroProtocolo, 222 } }) {
        SCOPED_TRACE(caso.nome);
        // Done before Autoriza(200), so that document 200 becomes Items(0), which the query at the
        // end of the test relies on.
        if (caso.cStat != 573)
            a.componente.NotasFiscais().Clear();
        const QString alvo = caso.cStat == 573 ? chave : Autoriza(200);
        TInfEvento& evento = Cancelamento(alvo, caso.nProt);
        // The repeated event carries the true authorisation protocol, so a duplicate is the only
        // thing left to refuse it for.
        if (caso.cStat == 573)
            evento.detEvento.nProt = a.sefaz.ProtocoloAutorizacao(chave);
        ASSERT_TRUE(a.componente.EnviarEvento(2));
        EXPECT_EQ(a.componente.WebServices().EnvEvento().cStat, 128);
        const TRetInfEvento& resposta = a.componente.EventoNFe().Evento.Items(0).RetInfEvento;
        EXPECT_EQ(resposta.cStat, caso.cStat);
        // Proof, file name and protocol all stay empty on a refusal. A caller that tests one of
        // them must not take a refused cancellation for a registered one.
        EXPECT_TRUE(resposta.XML.isEmpty());
        EXPECT_TRUE(resposta.NomeArquivo.isEmpty());
        EXPECT_TRUE(resposta.nProt.isEmpty());
    }
    a.ConfereRequisicoes();

    // The document refused with 222 is still authorised for the situation query.
    TNFeConsulta& consulta = a.componente.WebServices().Consulta();
    consulta.Clear();
    consulta.SetNFeChave(a.componente.NotasFiscais().Items(0).NumID());
    EXPECT_TRUE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 100);
}

TEST_F(EventosSefaz, LoteSemEventoOuComMaisDeVinteERecusadoAntesDeEnviar)
{
    EXPECT_EQ(ErroDe([&] { a.componente.EnviarEvento(1); }), QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    for (int i = 0; i < 21; ++i)
        Cancelamento(QString(44, QLatin1Char('1')));
    TEventoNFe& lote = a.componente.EventoNFe();
    // Starts at 1 because Cancelamento clears the batch on each call, which leaves one event here.
    // With 20 copies that makes 21, one over the limit.
    for (int i = 1; i < 21; ++i)
        lote.Evento.New().InfEvento = lote.Evento.Items(0).InfEvento;
    EXPECT_EQ(ErroDe([&] { a.componente.EnviarEvento(1); }),
        QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"));
    // Neither refusal reached the fake, so both checks run before transmission.
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 0);
}

TEST_F(EventosSefaz, InutilizacaoHomologadaESobreposta)
{
    TWebServices& servicos = a.componente.WebServices();
    const QString cnpj = CertificadosTeste().CnpjA1;
    // The spaces at both ends are there to show that the justification is trimmed before it is
    // kept.
    const QString justificativa = QStringLiteral("  Falha no sistema de numeracao  ");
    ASSERT_TRUE(servicos.Inutiliza(cnpj, justificativa, 2026, 65, 1, 10, 12));

    const TNFeInutilizacao& inutilizacao = servicos.Inutilizacao();
    EXPECT_EQ(inutilizacao.cStat, 102);
    EXPECT_EQ(inutilizacao.Protocolo.size(), 15);
    EXPECT_EQ(inutilizacao.Justificativa(), justificativa.trimmed());
    // State 35, year 26, the CNPJ, model 65, series 001, then the first and last numbers in nine
    // digits each: 000000010 and 000000012. The total is 2 + 2 + 2 + 14 + 2 + 3 + 9 + 9 = 43. The
    // year is passed as 2026 and only its last two digits go in.
    const QString id = QStringLiteral("ID3526") + cnpj + QStringLiteral("65001000000010000000012");
    EXPECT_EQ(inutilizacao.ID, id);
    EXPECT_EQ(id.size(), 43);

    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    const QString pedido = recebidas.at(0).Mensagem;
    EXPECT_TRUE(ValidaContra(pedido, QStringLiteral("inutNFe_v4.00.xsd")));
    EXPECT_EQ(ErroXmlSec(QStringLiteral("inutNFe-assinado.xml"), pedido, "infInut"), QString());
    a.ConfereRequisicoes();

    // The proof: the signed request and the answer, under the voiding folder (no CNPJ level).
    EXPECT_EQ(inutilizacao.NomeArquivo,
        a.home.Caminho() + QStringLiteral("/Inutilizacao") + QLatin1Char('/') + id.mid(2)
            + QStringLiteral("-procInutNFe.xml"));
    ASSERT_TRUE(QFileInfo::exists(inutilizacao.NomeArquivo)) << inutilizacao.NomeArquivo.toStdString();
    EXPECT_TRUE(ValidaContra(inutilizacao.XML_ProcInutNFe, QStringLiteral("procInutNFe_v4.00.xsd")));
    EXPECT_EQ(ErroXmlSec(QStringLiteral("procInutNFe.xml"), inutilizacao.XML_ProcInutNFe, "infInut"), QString());

    // A range that overlaps the voided one: refused with the authority's text, its answer kept.
    const QString erro = ErroDe([&] { servicos.Inutiliza(cnpj, justificativa, 2026, 65, 1, 12, 15); });
    EXPECT_EQ(erro, QStringLiteral("Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização"));
    EXPECT_EQ(inutilizacao.cStat, 563);
    // The protocol of the first voiding must not survive the refusal. Unlike a refused event, a
    // refused voiding still keeps its XML and its file, so their presence does not prove success.
    EXPECT_TRUE(inutilizacao.Protocolo.isEmpty());
    EXPECT_TRUE(inutilizacao.XML_ProcInutNFe.contains(QStringLiteral("<cStat>563</cStat>")));
    EXPECT_TRUE(QFileInfo::exists(inutilizacao.NomeArquivo));
    GuardaArtefato(QStringLiteral("procInutNFe-563.xml"), inutilizacao.XML_ProcInutNFe);
}

TEST_F(EventosSefaz, InutilizacaoRecusadaAntesDeEnviar)
{
    TWebServices& servicos = a.componente.WebServices();
    const QString cnpj = CertificadosTeste().CnpjA1;
    struct TCaso {
        const char* justificativa;
        int modelo;
        const char* erro;
    };
    // The length is taken after trimming: " 14 caracteres " has 15 characters as written but 13
    // without its outer spaces, so it is refused. "Quinze letras!!" has exactly 15, passes, and
    // lets the model check be reached.
    for (const TCaso& caso :
        { TCaso { "   ", 65, "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica" },
            TCaso { " 14 caracteres ", 65,
                "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 "
                "caracteres" },
            TCaso { "Quinze letras!!", 59, "Modelo Inválido: 59" } }) {
        SCOPED_TRACE(caso.erro);
        EXPECT_EQ(ErroDe([&] {
            servicos.Inutiliza(cnpj, QString::fromUtf8(caso.justificativa), 2026, caso.modelo, 1, 1, 1);
        }),
            QString::fromUtf8(caso.erro));
    }
    // The check digits of this CNPJ are wrong. The message shows it as 14 digits, so the
    // punctuation is removed before the check.
    EXPECT_EQ(ErroDe([&] {
        servicos.Inutiliza(QStringLiteral("11.111.111/0001-11"), QStringLiteral("Quinze letras!!"), 26, 65, 1, 1, 1);
    }),
        QStringLiteral("CNPJ: 11111111000111, inválido."));
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 0);
}
