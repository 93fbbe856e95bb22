// Sending the NFC-e to the fake tax authority over real TLS: the synchronous authorisation and its
// merged protocol, rejections and denials, the receipt query with its polling on the test clock,
// the digest check, the size limit and the transport failures in the numbers the issuing decides on.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNFeRetRecepcao.h"
#include "fiscal/services/TRetConsReciDFe.h"
#include "fiscal/services/TWebServices.h"
#include "platform/security/TTransporteHTTPS.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QRegularExpression>

using namespace AmbienteSefazTeste;

// Sends notes through the component to a fake authority on loopback and checks three sides of each
// exchange: the status and text held by the service objects, the state and XML of the note, and
// the requests the server recorded. A case builds its own TAmbienteSefaz, sets the scenario before
// sending, adds notes and calls Envia, or sets the batch number and runs Executar itself. ErroDe
// turns an exception into its text, and an empty text means that none was raised. Polling waits
// pass on the test clock, so they are compared as exact milliseconds.
TEST(AutorizacaoSefaz, NfceAutorizadaRecebeProtocoloENfeProcValido)
{
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe();
    // The schema requires the signature element, so signing comes before validation. Envia also
    // accepts a note that was not signed by hand, as the tests below do.
    nota.Assinar();
    nota.Validar();
    ASSERT_TRUE(a.componente.WebServices().Envia(QStringLiteral("1")));

    const TNFeRecepcao& enviar = a.componente.WebServices().Enviar();
    EXPECT_EQ(enviar.cStat, 100);
    EXPECT_EQ(enviar.Msg, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{15}$")).match(enviar.Protocolo).hasMatch())
        << enviar.Protocolo.toStdString();
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_FALSE(nota.Denegada());
    EXPECT_EQ(nota.NFe().procNFe().nProt, enviar.Protocolo);
    // The digest in the protocol ties the authorisation to the exact content signed here; a
    // protocol for other content would carry another value.
    EXPECT_EQ(nota.NFe().procNFe().digVal, nota.NFe().signature().DigestValue);
    EXPECT_EQ(a.sefaz.ProtocoloAutorizacao(nota.NumID()), enviar.Protocolo);

    // The authorised document: the signed NFC-e as sent, followed by the authority's protNFe.
    const QString proc = nota.XMLOriginal();
    EXPECT_TRUE(ValidaContra(proc, QStringLiteral("procNFe_v4.00.xsd")));
    EXPECT_TRUE(proc.contains(QStringLiteral("<nProt>") + enviar.Protocolo + QStringLiteral("</nProt>")));
    // infNFeSupl lies outside the signed infNFe, so the signature would still verify if the merge
    // had lost it. It needs a check of its own.
    EXPECT_TRUE(proc.contains(QStringLiteral("<infNFeSupl>")));
    // Wrapping the note in nfeProc must leave the signed part untouched, or its digest would no
    // longer match.
    EXPECT_TRUE(nota.VerificarAssinatura()) << nota.ErroValidacao().toStdString();

    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_EQ(recebidas.at(0).Servico, QStringLiteral("NFeAutorizacao4"));
    EXPECT_EQ(recebidas.at(0).Acao,
        QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote"));
    // Layout 4.00 sends no SOAP header; the NFC-e always goes synchronously.
    EXPECT_FALSE(recebidas.at(0).Envelope.contains("Header"));
    EXPECT_TRUE(recebidas.at(0).Mensagem.contains(QStringLiteral("<indSinc>1</indSinc>")));
    a.ConfereRequisicoes();

    GuardaArtefato(QStringLiteral("nfce-autorizada-nfeProc.xml"), proc);
    GuardaArtefato(QStringLiteral("envelope-NFeAutorizacao4.xml"), QString::fromUtf8(recebidas.at(0).Envelope));
}

// The authority writes its time with its own offset (-03:00); the terminal writes the emission in the
// zone of its time-zone rule (UTC here, as a machine set to UTC gives it, whatever the machine's
// zone). The authorisation is held on the emission's clock, as answered and as read back from the
// stored document.
TEST(AutorizacaoSefaz, AutorizacaoNoFusoDaEmissao)
{
    TAmbienteSefaz a;
    TFusoHorario& fuso = FusoHorarioCompartilhado();
    // Kept as a copy, not a reference, so the shared rule can be put back at the end for the tests
    // that follow.
    const TFusoHorario antes = fuso;
    // The component's rule, which every message it writes or reads puts in the shared setting.
    a.componente.Configuracoes().WebServices().SetTimeZoneConf(
        { TTimeZoneModoDeteccao::tzManual, QStringLiteral("+00:00") });
    fuso.SetModo(TTimeZoneModoDeteccao::tzManual);
    fuso.SetTextoManual(QStringLiteral("+00:00"));
    NotaFiscal& nota = a.AdicionaNFCe();
    nota.Assinar();
    ASSERT_TRUE(a.componente.WebServices().Envia(QStringLiteral("1")));
    const QString proc = nota.XMLOriginal();
    const QString texto = proc.section(QStringLiteral("<dhRecbto>"), 1, 1).section(QStringLiteral("</dhRecbto>"), 0, 0);
    ASSERT_TRUE(texto.endsWith(QStringLiteral("-03:00"))) << texto.toStdString(); // the authority's own text, kept
    // The first 19 characters are the date and time without the offset. Adding three hours moves
    // them from -03:00 to the emission's +00:00: 12:00:00 at the authority is 15:00:00 here.
    const QDateTime naEmissao = QDateTime::fromString(texto.left(19), Qt::ISODate).addSecs(3 * 3600);
    EXPECT_EQ(nota.NFe().procNFe().dhRecbto, naEmissao);

    // A second component, which was not given the zone rule, must reach the same time from the
    // stored document.
    TVEZuNFe leitor;
    leitor.NotasFiscais().LoadFromString(proc);
    EXPECT_EQ(leitor.NotasFiscais().Items(0).NFe().procNFe().dhRecbto, naEmissao);
    fuso = antes;
}

TEST(AutorizacaoSefaz, RespostasDoDocumento)
{
    struct TCaso {
        int cStat;
        bool resultado; // of the sending service
        bool confirmada;
        bool denegada;
        const char* texto; // the beginning of Msg
    };
    // A rejection (539) makes the service return false and leaves the note open. The denials (110,
    // 301, 302) return true, because the authority has given its final answer, yet the note is not
    // confirmed.
    for (const TCaso& caso :
        { TCaso { 539, false, false, false, "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso [chNFe: " },
            TCaso { 110, true, false, true, "Uso Denegado" },
            TCaso { 301, true, false, true, "Uso Denegado: Irregularidade fiscal do emitente" },
            TCaso { 302, true, false, true, "Uso Denegado: Irregularidade fiscal do destinatário" } }) {
        SCOPED_TRACE(caso.cStat);
        TAmbienteSefaz a;
        TCenarioSefaz cenario;
        cenario.cStatProtocolo = caso.cStat;
        a.sefaz.DefineCenario(cenario);
        NotaFiscal& nota = a.AdicionaNFCe();
        TNFeRecepcao& enviar = a.componente.WebServices().Enviar();
        // Executar is run directly to see its own return value, so the batch number that Envia
        // takes as an argument has to be set by hand.
        enviar.SetLote(QStringLiteral("7"));
        EXPECT_EQ(enviar.Executar(), caso.resultado);
        EXPECT_EQ(enviar.cStat, caso.cStat);
        // Only the beginning is compared, since the text for 539 goes on with the access key.
        EXPECT_TRUE(enviar.Msg.startsWith(QString::fromUtf8(caso.texto))) << enviar.Msg.toStdString();
        EXPECT_EQ(nota.Confirmada(), caso.confirmada);
        EXPECT_EQ(nota.Denegada(), caso.denegada);
        if (caso.denegada) {
            // A denial is a final answer: the document keeps its protocol, but is never printed.
            EXPECT_TRUE(nota.Processada());
            EXPECT_TRUE(ValidaContra(nota.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")));
            EXPECT_TRUE(ErroDe([&] { nota.Imprimir(); }).contains(QStringLiteral("não associado")));
        } else {
            // A rejected note gets no protocol, and its XML stays the plain one, without the
            // nfeProc wrapper.
            EXPECT_TRUE(nota.NFe().procNFe().nProt.isEmpty());
            EXPECT_FALSE(nota.XMLOriginal().contains(QStringLiteral("nfeProc")));
        }
        a.ConfereRequisicoes();
    }
}

TEST(AutorizacaoSefaz, LoteRejeitadoEDuplicidade)
{
    for (int rejeicao : { 225, 215 }) {
        TAmbienteSefaz a;
        TCenarioSefaz cenario;
        // This status refuses the batch itself, unlike cStatProtocolo, which is the answer for one
        // document. Envia then raises with the authority's text.
        cenario.cStatLote = rejeicao;
        a.sefaz.DefineCenario(cenario);
        a.AdicionaNFCe();
        const QString erro = ErroDe([&] { a.componente.WebServices().Envia(1); });
        EXPECT_EQ(a.componente.WebServices().Enviar().cStat, rejeicao);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Rejeição: Falha no "))) << erro.toStdString();
    }

    // The same key sent twice: the authority answers 204 with the receipt of the first sending.
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe();
    ASSERT_TRUE(a.componente.WebServices().Envia(1));
    const QString chave = nota.NumID(); // the list's Clear frees the document
    a.componente.NotasFiscais().Clear();
    // The default number 123 gives the same nNF and the same cNF (10000123) as the first note, so
    // the access key built from them comes out equal.
    NotaFiscal& repetida = a.AdicionaNFCe();
    repetida.Assinar();
    // If the first sending never reached the server, the expected value is an empty text and the
    // comparison fails, so the duplicate check cannot pass by accident.
    EXPECT_EQ(repetida.NumID(), a.sefaz.Recebidas().isEmpty() ? QString() : chave);
    // The batch number differs from the first one: the duplicate is recognised by the document's
    // key, not by the batch.
    const QString erro = ErroDe([&] { a.componente.WebServices().Envia(2); });
    EXPECT_EQ(a.componente.WebServices().Enviar().cStat, 204);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Rejeição: Duplicidade de NF-e [nRec:"))) << erro.toStdString();
    a.ConfereRequisicoes();
}

TEST(AutorizacaoSefaz, DigestDiferenteNuncaEAceitoEmSilencio)
{
    TAmbienteSefaz a;
    TCenarioSefaz cenario;
    // The fake authorises the note but puts a digest in the protocol that is not the one of the
    // document sent.
    cenario.DigestDiferente = true;
    a.sefaz.DefineCenario(cenario);
    NotaFiscal& nota = a.AdicionaNFCe();
    const QString erro = ErroDe([&] { a.componente.WebServices().Envia(1); });
    EXPECT_TRUE(
        erro.contains(QStringLiteral("DigestValue do documento ") + nota.NumID() + QStringLiteral(" não confere.")))
        << erro.toStdString();
    // The status alone must not confirm the note: after the mismatch it has to look as if no
    // protocol had come.
    EXPECT_FALSE(nota.Confirmada());
    EXPECT_FALSE(nota.XMLOriginal().contains(QStringLiteral("nfeProc")));

    // With the check switched off the protocol is taken, and the difference goes to the log.
    TAmbienteSefaz b;
    b.sefaz.DefineCenario(cenario);
    b.Conf().Geral().ValidarDigest = false;
    QStringList log;
    b.componente.OnGerarLog = [&log](const QString& linha, bool&) { log << linha; };
    NotaFiscal& aceita = b.AdicionaNFCe();
    EXPECT_TRUE(b.componente.WebServices().Envia(1));
    EXPECT_TRUE(aceita.Confirmada());
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("não confere"))) << log.join('\n').toStdString();
}

TEST(AutorizacaoSefaz, ReciboConsultadoAteOLoteSerProcessado)
{
    TAmbienteSefaz a;
    TCenarioSefaz cenario;
    cenario.ProcessaDepois = true; // the authority takes the synchronous batch for later
    // Number of queries answered with 105 before the batch is reported as processed.
    cenario.EmProcessamento = 2;
    a.sefaz.DefineCenario(cenario);
    a.Conf().WebServices().SetIntervaloTentativas(500); // never less than 1000
    a.Conf().WebServices().AguardarConsultaRet = 1500;
    NotaFiscal& nota = a.AdicionaNFCe();
    // Esperado is a running total, so the value before the call is subtracted to measure the
    // waiting of this sending alone.
    const qint64 antes = a.relogio.Esperado();
    ASSERT_TRUE(a.componente.WebServices().Envia(1));

    // 103, then 105, 105, 104: three queries, the first after AguardarConsultaRet, two pauses.
    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 4);
    EXPECT_EQ(recebidas.at(1).Servico, QStringLiteral("NFeRetAutorizacao4"));
    // One connection, one handshake, for the four calls.
    EXPECT_GT(recebidas.at(0).PortaCliente, 0);
    for (const TRequisicaoSefaz& r : recebidas)
        EXPECT_EQ(r.PortaCliente, recebidas.at(0).PortaCliente);
    // 1500 ms before the first query and two pauses of 1000 ms make 3500. The 500 asked for above
    // would have given 2500.
    EXPECT_EQ(a.relogio.Esperado() - antes, 1500 + 2 * 1000);
    const TNFeRetRecepcao& retorno = a.componente.WebServices().Retorno();
    // Retorno ends with the status of the document (100), not with the 104 of the batch that
    // carried it.
    EXPECT_EQ(retorno.cStat, 100);
    EXPECT_EQ(retorno.Protocolo, nota.NFe().procNFe().nProt);
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_TRUE(ValidaContra(nota.XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")));
    EXPECT_EQ(a.componente.Status(), TStatusVEZuNFe::stIdle);
    a.ConfereRequisicoes();
    GuardaArtefato(QStringLiteral("envelope-NFeRetAutorizacao4.xml"), QString::fromUtf8(recebidas.at(1).Envelope));
}

TEST(AutorizacaoSefaz, LoteAssincronoDeNFe)
{
    TAmbienteSefaz a;
    a.Conf().Geral().SetModeloDF(TnfModeloDF::moNFe);
    TCenarioSefaz cenario;
    cenario.EmProcessamento = 1;
    a.sefaz.DefineCenario(cenario);
    QList<NotaFiscal*> notas;
    for (int numero : { 501, 502 }) {
        NotaFiscal& nota = a.componente.NotasFiscais().Add();
        // The NFC-e sample is the starting point; the lines below change what a model 55 note
        // needs to be different.
        nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
        nota.NFe().Ide.modelo = 55;
        nota.NFe().Ide.tpImp = TnfTipoImpressao::tiRetrato;
        // The supplement with the QR code belongs to the NFC-e, so it is emptied for model 55.
        nota.NFe().infNFeSupl = {};
        // In homologation the authority expects this fixed text as the recipient's name.
        nota.NFe().Dest.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
        auto& e = nota.NFe().Dest.EnderDest;
        e.xLgr = QStringLiteral("AVENIDA PAULISTA");
        e.nro = QStringLiteral("1000");
        e.xBairro = QStringLiteral("BELA VISTA");
        e.cMun = 3550308;
        e.xMun = QStringLiteral("SAO PAULO");
        e.UF = QStringLiteral("SP");
        // The CEP is held as a number, so 01310100 loses its leading zero here.
        e.CEP = 1310100;
        nota.NFe().Ide.nNF = numero;
        nota.NFe().Ide.cNF = 20000000 + numero;
        // The address is kept across the next Add, which relies on the list not moving the notes
        // it already holds.
        notas << &nota;
    }
    // The false asks for asynchronous processing, seen below as indSinc 0. The server then answers
    // with a receipt instead of a protocol.
    const QString erro = ErroDe([&] { a.componente.WebServices().Envia(QStringLiteral("9"), false); });
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString() << " "
                                << (a.sefaz.Recebidas().isEmpty() ? std::string()
                                                                  : a.sefaz.Recebidas().at(0).ErroSchema.toStdString());

    // 103 with a receipt, then 105, then 104 with both protocols.
    const TNFeRecepcao& enviar = a.componente.WebServices().Enviar();
    // The sending service keeps its own answer, 103 with the receipt; the final result has to be
    // read from Retorno.
    EXPECT_EQ(enviar.cStat, 103);
    EXPECT_EQ(enviar.Recibo().size(), 15);
    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 3);
    EXPECT_TRUE(recebidas.at(0).Mensagem.contains(QStringLiteral("<indSinc>0</indSinc>")));
    EXPECT_TRUE(
        recebidas.at(2).Mensagem.contains(QStringLiteral("<nRec>") + enviar.Recibo() + QStringLiteral("</nRec>")));
    // One answer of 105 means one pause of 1000 ms between the two queries.
    EXPECT_EQ(a.relogio.Esperado(), 1000);
    const TNFeRetRecepcao& retorno = a.componente.WebServices().Retorno();
    EXPECT_EQ(retorno.cStat, 100);
    // With several documents in the batch, the service reports the key of the first, while each
    // note receives its own protocol.
    EXPECT_EQ(retorno.ChaveNFe, notas.at(0)->NumID());
    for (NotaFiscal* nota : notas) {
        EXPECT_TRUE(nota->Confirmada());
        EXPECT_EQ(nota->NFe().procNFe().nProt, a.sefaz.ProtocoloAutorizacao(nota->NumID()));
        EXPECT_TRUE(ValidaContra(nota->XMLOriginal(), QStringLiteral("procNFe_v4.00.xsd")));
    }
    a.ConfereRequisicoes();
}

TEST(AutorizacaoSefaz, ConsultaDoReciboTemLimiteDeTentativas)
{
    TAmbienteSefaz a;
    TCenarioSefaz cenario;
    cenario.ProcessaDepois = true;
    // Far more than the attempts allowed, so the polling has to stop by its own limit.
    cenario.EmProcessamento = 50;
    a.sefaz.DefineCenario(cenario);
    a.Conf().WebServices().SetTentativas(3);
    a.AdicionaNFCe();
    const QString erro = ErroDe([&] { a.componente.WebServices().Envia(1); });
    EXPECT_EQ(erro, QStringLiteral("Lote em processamento"));
    // One sending, the first query and three repeats make five requests: SetTentativas counts the
    // repeats, not the first query. Each repeat is preceded by a pause, hence the 3000 ms below.
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 1 + 1 + 3);
    EXPECT_EQ(a.componente.WebServices().Retorno().cStat, 105);
    EXPECT_EQ(a.relogio.Esperado(), 3 * 1000);
}

TEST(AutorizacaoSefaz, TamanhoMaximoDaMensagem)
{
    // idLote is written as set: blanks in front make the batch exactly as long as wanted.
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe();
    nota.Assinar();
    TNFeRecepcao& enviar = a.componente.WebServices().Enviar();
    enviar.SetLote(QStringLiteral("1"));
    enviar.Executar();
    // The length with the one-character batch number "1". The padding below keeps that character,
    // so each blank adds exactly one to this length.
    const qsizetype base = enviar.DadosMsg.size();
    a.sefaz.LimpaRecebidas();
    a.componente.NotasFiscais().Clear();
    // A new number keeps the note from being a duplicate, and 124 has as many digits as 123, so
    // the measured length still holds.
    a.AdicionaNFCe(124).Assinar();

    // base + (512001 - base) gives 512001, one above the limit of 512000 (500 * 1024). The message
    // still says 500 because the size is cut to whole Kbytes.
    enviar.SetLote(QString(512001 - base, QLatin1Char(' ')) + QStringLiteral("1"));
    const QString erro = ErroDe([&] { enviar.Executar(); });
    EXPECT_EQ(erro, QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes"));
    // The size is checked before anything is sent.
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 0);

    // One blank less gives exactly 512000, which is still accepted: the limit is inclusive.
    enviar.SetLote(QString(512000 - base, QLatin1Char(' ')) + QStringLiteral("1"));
    EXPECT_TRUE(ErroDe([&] { enviar.Executar(); }).isEmpty());
    EXPECT_EQ(enviar.DadosMsg.size(), 512000);
    EXPECT_EQ(a.sefaz.QuantidadeRecebida(), 1);
}

TEST(AutorizacaoSefaz, FalhasDoTransporte)
{
    struct TCaso {
        const char* nome;
        TCenarioSefaz cenario;
        const char* inicio; // of the error text
    };
    TCenarioSefaz lento;
    lento.AtrasoMs = 1500;
    TCenarioSefaz erroInterno;
    erroInterno.StatusHttp = 500;
    TCenarioSefaz vazio;
    vazio.CorpoVazio = true;
    TCenarioSefaz malformado;
    // Unlike the empty body, a malformed answer is added to the error text after a line break, so
    // the expected beginning runs on into its "<?xml".
    malformado.XmlMalformado = true;
    for (const TCaso& caso :
        { TCaso { "atraso", lento, "12002 - " }, TCaso { "HTTP 500", erroInterno, "Erro HTTP: 500" },
            TCaso { "corpo vazio", vazio, "Erro ao obter resposta do webservice." },
            TCaso { "XML malformado", malformado, "Erro ao obter resposta do webservice.\r\n<?xml" } }) {
        SCOPED_TRACE(caso.nome);
        TAmbienteSefaz a;
        // The time-out of 400 ms lies well under the 1500 ms delay, so the first case ends in
        // 12002; the other cases answer at once.
        a.Conf().WebServices().SetTimeOut(400);
        a.sefaz.DefineCenario(caso.cenario);
        a.AdicionaNFCe();
        const QString erro = ErroDe([&] { a.componente.WebServices().Envia(1); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\n") + QString::fromUtf8(caso.inicio))) << erro.toStdString();
        // A failed call must bring the status back to idle too, or the component would go on
        // looking busy.
        EXPECT_EQ(a.componente.Status(), TStatusVEZuNFe::stIdle);
    }
}

TEST(AutorizacaoSefaz, ConexaoRecusadaSemCertificadoECaDesconhecida)
{
    // A closed port.
    int porta = 0;
    {
        // The server lives only in this block. Once it is destroyed nothing listens on its port,
        // and a connection to it is refused.
        TServidorSefazTeste fechado;
        porta = fechado.Porta();
    }
    TAmbienteSefaz a;
    TServidorSefazTeste semServidor; // only for the table of a closed port
    QStringList tabela = a.sefaz.TabelaServicos();
    // The colon and the slash around the number limit the replacement to the port part of each
    // address.
    tabela.replaceInStrings(QStringLiteral(":%1/").arg(a.sefaz.Porta()), QStringLiteral(":%1/").arg(porta));
    a.Conf().WebServices().Params = tabela;
    // The table was changed after the environment had set the component up, so it is read again
    // before sending.
    a.componente.LerParamsIni(false);
    a.AdicionaNFCe();
    QString erro = ErroDe([&] { a.componente.WebServices().Envia(1); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\n12029 - "))) << erro.toStdString();
    EXPECT_EQ(a.componente.SSL.InternalErrorCode(), 12029);

    // No client certificate: the server ends the handshake.
    TAmbienteSefaz b;
    b.componente.SSL.UseCertificateHTTP = false;
    TNFeRecepcao& enviar = b.componente.WebServices().Enviar();
    b.AdicionaNFCe().Assinar();
    b.componente.OnTransmitError = [&b](int, int, const QString&, const QString&, const QString&, bool&, bool&) {
        b.componente.SSL.UseCertificateHTTP = false;
    };
    // The services put the certificate back on every call: the transport is made to go without it.
    b.componente.OnTransmit = nullptr;
    enviar.SetLote(QStringLiteral("1"));
    struct TSemCertificado : TTransporteHTTPS {
        std::shared_ptr<TTransporteHTTPS> real = TransporteHTTPSRegistrado();
        TRespostaHTTPS Enviar(const TRequisicaoHTTPS& r) override
        {
            // The request arrives const and is copied. Only the certificate is taken out, so the
            // real transport still performs the TLS handshake, without one.
            TRequisicaoHTTPS sem = r;
            sem.Certificado = nullptr;
            return real->Enviar(sem);
        }
    };
    b.componente.SSL.Transporte = std::make_shared<TSemCertificado>();
    erro = ErroDe([&] { enviar.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\n12029 - "))) << erro.toStdString();
    // The handshake fails before any HTTP is exchanged, so the server records no request.
    EXPECT_EQ(b.sefaz.QuantidadeRecebida(), 0);

    // A server whose certificate comes from a CA nobody trusts.
    TOpcoesServidorSefaz outra;
    outra.Certificado = CertificadosTeste().OutroServidorCert;
    outra.Chave = CertificadosTeste().OutroServidorKey;
    TServidorSefazTeste desconhecido(outra);
    TAmbienteSefaz c;
    // The component still trusts the test CA alone, but its table now leads to the server whose
    // certificate comes from the other one.
    c.Conf().WebServices().Params = desconhecido.TabelaServicos();
    c.componente.LerParamsIni(false);
    c.AdicionaNFCe();
    erro = ErroDe([&] { c.componente.WebServices().Envia(1); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\n12029 - "))) << erro.toStdString();
    // The client must give up before it sends the note. The code is 12029 in all three cases, so
    // it says that no connection was made, not why.
    EXPECT_EQ(desconhecido.QuantidadeRecebida(), 0);
}
