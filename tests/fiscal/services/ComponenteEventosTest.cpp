// The NF-e component beyond sending documents: the correction letter and the number voiding
// against the fake tax authority, the event and voiding prints, the event batch as a stream and
// by mail, a document by mail, the list's prints, the event schema file names and the DANFE link.

#include "fiscal/model/TGerador.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TCartaCorrecao.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/fiscal/services/CorreioGravadorTeste.h"

#include <QFileInfo>

using namespace AmbienteSefazTeste;

namespace {

// A DANFE report that records each call it got; ArquivoPDF names the last PDF "made".
class TDanfeGravador : public TVEZuDFeDANFeReport {
public:
    TDanfeGravador() = default;
    // The component stores this object's address, so a copy would carry a Componente that was
    // never linked to it.
    TDanfeGravador(const TDanfeGravador&) = delete;
    TDanfeGravador& operator=(const TDanfeGravador&) = delete;
    // As the program's reports do, it unlinks itself when it goes first.
    ~TDanfeGravador() override
    {
        // Componente is null once the component has let go, so a component that went first is not
        // touched. The comparison keeps a report that has been replaced from clearing its
        // successor's link.
        if (Componente && Componente->DANFE == this)
            Componente->DANFE = nullptr;
    }
    TnfTipoImpressao TipoDANFE() const override { return TnfTipoImpressao::tiNFCe; }
    void ImprimirDANFE(const TNFe& NFe) override { Feito << "DANFE " + QString::number(NFe.Ide.nNF); }
    void ImprimirDANFEPDF(const TNFe& NFe) override
    {
        // No file is written; only the path is remembered for ArquivoPDF, which must be asked
        // after this call and before the next PDF replaces the path.
        Feito << "PDF " + QString::number(NFe.Ide.nNF);
        pdf_ = "/tmp/danfe-" + QString::number(NFe.Ide.nNF) + ".pdf";
    }
    void ImprimirDANFEPDF(QByteArray& Stream, const TNFe& NFe) override
    {
        // The whole stream is replaced, and neither Feito nor the remembered path changes, so a
        // PDF in memory leaves no trace in the record.
        Stream = "%PDF " + QByteArray::number(NFe.Ide.nNF);
    }
    void ImprimirDANFECancelado(const TNFe& NFe) override { Feito << "Cancelado " + QString::number(NFe.Ide.nNF); }
    void ImprimirEVENTO(const TNFe*) override { Feito << "Evento"; }
    void ImprimirEVENTOPDF(const TNFe*) override
    {
        Feito << "EventoPDF";
        pdf_ = "/tmp/evento.pdf";
    }
    void ImprimirINUTILIZACAO() override { Feito << "Inutilizacao"; }
    QString ArquivoPDF() const override { return pdf_; }
    void SetVEZuNFe(TVEZuNFe* AVEZuNFe) override
    {
        // Links are recorded beside the prints, so the tests can count how often the component
        // attached or detached the report and in what order.
        Feito << (AVEZuNFe ? "Ligado" : "Desligado");
        Componente = AVEZuNFe;
    }

    QStringList Feito;
    TVEZuNFe* Componente = nullptr;

private:
    QString pdf_;
};

// Returns the message of the component's own exception, or an empty string when the call succeeds.
// Exceptions of other kinds pass through and fail the test.
QString ErroNFe(const std::function<void()>& chamada)
{
    try {
        chamada();
    } catch (const EVEZuNFeException& erro) {
        return erro.Mensagem();
    }
    return QString();
}

} // namespace

TEST(ComponenteEventos, CartaDeCorrecaoVaiComoEventoDeCorrecao)
{
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe(55);
    nota.Assinar();
    ASSERT_TRUE(a.componente.WebServices().Envia(QStringLiteral("1"), true));
    const QString chave = nota.NumID();

    // Whatever the component's batch held goes; the letter is copied into it as a correction.
    a.componente.EventoNFe().Evento.New().InfEvento.tpEvento = TnfTpEvento::teCancelamento;
    TInfEvento& carta = a.componente.CartaCorrecao().CCe().Evento.New().InfEvento;
    carta.chNFe = chave;
    carta.dhEvento = QDateTime(QDate(2026, 12, 27), QTime(11, 0));
    carta.nSeqEvento = 2;
    carta.tpEvento = TnfTpEvento::teCancelamento; // the copy becomes a correction letter all the same
    carta.detEvento.xCorrecao = QStringLiteral("Endereco do destinatario: Rua das Flores, 100");
    // Sending the document has already left a request with the fake authority. Clearing it lets
    // the later count of one stand for the letter alone.
    a.sefaz.LimpaRecebidas();
    ASSERT_TRUE(a.componente.EnviarCartaCorrecao(9));

    TEventoNFe& lote = a.componente.EventoNFe();
    // The count has to stop the test on failure, because the next line takes a reference to the
    // first event.
    ASSERT_EQ(lote.Evento.Count(), 1);
    const TInfEventoCollectionItem& evento = lote.Evento[0];
    EXPECT_EQ(evento.InfEvento.tpEvento, TnfTpEvento::teCCe);
    // The identifier is ID, the event type 110110, the 44-digit key and the sequence number padded
    // to two digits, so nSeqEvento 2 ends it in 02.
    EXPECT_EQ(evento.InfEvento.id, QStringLiteral("ID110110") + chave + QStringLiteral("02"));
    EXPECT_EQ(evento.RetInfEvento.cStat, 135);
    // The letter itself is left as the caller prepared it.
    EXPECT_EQ(a.componente.CartaCorrecao().CCe().Evento[0].InfEvento.tpEvento, TnfTpEvento::teCancelamento);

    const QList<TRequisicaoSefaz> recebidas = a.sefaz.Recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    const QString pedido = recebidas.at(0).Mensagem;
    EXPECT_TRUE(pedido.contains("<idLote>9</idLote>"));
    EXPECT_TRUE(pedido.contains("<tpEvento>110110</tpEvento>"));
    EXPECT_TRUE(pedido.contains("<xCorrecao>Endereco do destinatario: Rua das Flores, 100</xCorrecao>"));
    // The letter never set xCondUso, so finding the text shows that it is filled in on the way
    // out.
    EXPECT_TRUE(pedido.contains("<xCondUso>A Carta de Correcao e disciplinada"));
    EXPECT_TRUE(ValidaContra(pedido, QStringLiteral("envCCe_v1.00.xsd")));
    a.ConfereRequisicoes();
}

TEST(ComponenteEventos, InutilizarComOModeloConfigurado)
{
    TAmbienteSefaz a;
    const QString cnpj = CertificadosTeste().CnpjA1;
    ASSERT_TRUE(a.componente.Inutilizar(cnpj, QStringLiteral("Numeracao pulada pelo sistema"), 2026, 2, 40, 41));
    EXPECT_EQ(a.componente.WebServices().Inutilizacao().cStat, 102);
    // Inutilizar takes no model argument: the request follows the configured one, 65 here and 55
    // after SetModeloDF below.
    EXPECT_TRUE(a.sefaz.Recebidas().at(0).Mensagem.contains("<mod>65</mod>"));

    a.Conf().Geral().SetModeloDF(TnfModeloDF::moNFe);
    // Without clearing, at(0) would still be the model 65 request. The same range 40 to 41 goes
    // through again because it is now asked for under the other model.
    a.sefaz.LimpaRecebidas();
    ASSERT_TRUE(a.componente.Inutilizar(cnpj, QStringLiteral("Numeracao pulada pelo sistema"), 2026, 2, 40, 41));
    EXPECT_TRUE(a.sefaz.Recebidas().at(0).Mensagem.contains("<mod>55</mod>"));

    // A refusal is raised, never a quiet false.
    const QString erro = ErroDe(
        [&] { a.componente.Inutilizar(cnpj, QStringLiteral("Numeracao pulada pelo sistema"), 2026, 2, 41, 42); });
    // The refused range 41 to 42 shares number 41 with the range just voided under model 55.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Rejeição"))) << erro.toStdString();
    a.ConfereRequisicoes();
}

TEST(ComponenteEventos, ImpressoesPeloDanfeLigado)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    // The document list is still empty, so Imprimir raising here shows that the missing report is
    // noticed even when there is nothing to print.
    const std::vector<std::function<void()>> impressoes = { [&] { componente.ImprimirEvento(); },
        [&] { componente.ImprimirEventoPDF(); }, [&] { componente.ImprimirInutilizacao(); },
        [&] { componente.ImprimirInutilizacaoPDF(); }, [&] { componente.NotasFiscais().Imprimir(); } };
    for (const auto& imprime : impressoes)
        EXPECT_EQ(ErroNFe(imprime), QStringLiteral("Componente DANFE não associado."));

    // Declared after the component, the report is destroyed first and its destructor clears the
    // component's link.
    TDanfeGravador danfe;
    componente.SetDANFE(&danfe);
    componente.ImprimirEvento();
    componente.ImprimirEventoPDF();
    componente.ImprimirInutilizacao();
    // A layout the report does not draw says so.
    EXPECT_EQ(ErroNFe([&] { componente.ImprimirInutilizacaoPDF(); }), QStringLiteral("Não implementado"));
    // The refused voiding PDF leaves no entry, since this report does not override that method and
    // the exception comes from its base class.
    EXPECT_EQ(danfe.Feito, (QStringList { "Ligado", "Evento", "EventoPDF", "Inutilizacao" }));

    // The list prints each document in order; a PDF in memory is of one document only.
    danfe.Feito.clear();
    componente.NotasFiscais().Add().NFe().Ide.nNF = 7;
    componente.NotasFiscais().Add().NFe().Ide.nNF = 8;
    componente.NotasFiscais().Imprimir();
    componente.NotasFiscais().ImprimirCancelado();
    componente.NotasFiscais().ImprimirPDF();
    // Each call goes through the whole list before the next begins, hence both prints, then both
    // cancelled prints, then both PDFs.
    EXPECT_EQ(danfe.Feito, (QStringList { "DANFE 7", "DANFE 8", "Cancelado 7", "Cancelado 8", "PDF 7", "PDF 8" }));
    EXPECT_EQ(ErroNFe([&] { componente.NotasFiscais().ImprimirResumido(); }), QStringLiteral("Não implementado"));
    QByteArray stream = "antigo";
    EXPECT_EQ(ErroNFe([&] { componente.NotasFiscais().ImprimirPDF(stream); }),
        QStringLiteral("O PDF em memória é de um documento; a lista tem 2."));
    componente.NotasFiscais().Clear();
    componente.NotasFiscais().Add().NFe().Ide.nNF = 9;
    // With a single document left the same call succeeds, and the old content of the stream is
    // replaced, not extended.
    componente.NotasFiscais().ImprimirPDF(stream);
    EXPECT_EQ(stream, QByteArray("%PDF 9"));
}

TEST(ComponenteEventos, LigacaoDoDanfeNosDoisSentidos)
{
    // Both reports live outside the inner block so that they outlast the component and can still
    // be inspected after its destructor has run.
    TDanfeGravador primeiro;
    TDanfeGravador segundo;
    {
        TPastaTesteTerminal home;
        TVEZuNFe componente;
        componente.SetDANFE(&primeiro);
        // A second Ligado in the record below would show that linking the same report again was
        // not ignored.
        componente.SetDANFE(&primeiro); // the same report: nothing changes
        EXPECT_EQ(primeiro.Componente, &componente);
        componente.SetDANFE(&segundo);
        EXPECT_EQ(primeiro.Componente, nullptr);
        EXPECT_EQ(segundo.Componente, &componente);
        EXPECT_EQ(componente.DANFE, &segundo);
    }
    // The component that goes unlinks the report it held.
    EXPECT_EQ(primeiro.Feito, (QStringList { "Ligado", "Desligado" }));
    EXPECT_EQ(segundo.Feito, (QStringList { "Ligado", "Desligado" }));
    // The null pointer matters for the report's own destructor, which would otherwise reach into a
    // component that no longer exists.
    EXPECT_EQ(segundo.Componente, nullptr);
}

TEST(ComponenteEventos, EventoPorEmailComXmlEPdf)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    TInfEvento& evento = componente.EventoNFe().Evento.New().InfEvento;
    evento.chNFe = QStringLiteral("35261233657677000156650010000001231100001238");
    evento.CNPJ = QStringLiteral("33657677000156");
    evento.dhEvento = QDateTime(QDate(2026, 12, 27), QTime(10, 0));
    evento.nSeqEvento = 1;
    evento.tpEvento = TnfTpEvento::teCancelamento;
    evento.detEvento.nProt = QStringLiteral("135260000000001");
    evento.detEvento.xJust = QStringLiteral("O cliente desistiu da compra.");

    // The stream is generated on demand and holds the batch only.
    QByteArray stream = "antigo";
    ASSERT_TRUE(componente.GravarStream(stream));
    EXPECT_TRUE(stream.startsWith("<envEvento") || stream.startsWith("<?xml")) << stream.constData();
    EXPECT_TRUE(stream.contains("<tpEvento>110111</tpEvento>"));
    EXPECT_FALSE(stream.contains("antigo"));

    // Neither report nor mailer is set at this point, and the complaint names the report, so that
    // is the one checked first for events.
    EXPECT_EQ(ErroNFe([&] { componente.EnviarEmailEvento("cliente@exemplo.com.br", "Cancelamento"); }),
        QStringLiteral("Componente DANFE não associado."));

    TDanfeGravador danfe;
    componente.SetDANFE(&danfe);
    // The test keeps its own share of the mailer, so it can read the recorded steps after the
    // component has used it.
    auto correio = std::make_shared<TCorreioGravador>();
    componente.MAIL = correio;
    QList<TStatusVEZuNFe> estados;
    componente.OnStatusChange = [&](TVEZuDFe&) { estados << componente.Status(); };
    componente.EnviarEmailEvento("cliente@exemplo.com.br", "Cancelamento", { "Segue o cancelamento." },
        { "copia@exemplo.com.br" }, { "/tmp/a.txt" });
    // The attachment is named after the event type 110111, the key and the sequence 01, followed
    // by the suffix; it is the event identifier without its ID prefix.
    const QString nome = QStringLiteral("1101113526123365767700015665001000000123110000123801-procEventoNFe.xml");
    EXPECT_TRUE(correio->feito.contains("Anexo:" + nome + "=" + QString::fromUtf8(stream)))
        << correio->feito.join('\n').toStdString();
    EXPECT_TRUE(correio->feito.contains("Arquivo:/tmp/a.txt"));
    EXPECT_TRUE(correio->feito.contains("Arquivo:/tmp/evento.pdf"));
    EXPECT_TRUE(correio->feito.contains("CC:copia@exemplo.com.br"));
    // Everything must be attached and copied in before sending, so Envia has to be the last step
    // recorded.
    EXPECT_EQ(correio->feito.last(), "Envia");
    EXPECT_EQ(estados, (QList<TStatusVEZuNFe> { TStatusVEZuNFe::stNFeEmail, TStatusVEZuNFe::stIdle }));
}

TEST(ComponenteEventos, DocumentoPorEmail)
{
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe(77);
    nota.Assinar();
    EXPECT_EQ(ErroNFe([&] { nota.EnviarEmail("cliente@exemplo.com.br", "Sua NFC-e"); }),
        QStringLiteral("Componente VEZuMail não associado"));

    auto correio = std::make_shared<TCorreioGravador>();
    a.componente.MAIL = correio;
    TDanfeGravador danfe;
    a.componente.SetDANFE(&danfe);
    nota.EnviarEmail("cliente@exemplo.com.br", "Sua NFC-e", { "Obrigado." });
    QByteArray xml;
    nota.GravarStream(xml);
    EXPECT_EQ(xml, nota.XMLOriginal().toUtf8());
    EXPECT_TRUE(correio->feito.contains("Anexo:" + nota.NumID() + "-nfe.xml=" + QString::fromUtf8(xml)));
    EXPECT_TRUE(correio->feito.contains("Arquivo:/tmp/danfe-77.pdf"));

    // Both records start afresh, or the PDF attached by the first mail would be found again.
    correio->feito.clear();
    danfe.Feito.clear();
    // With false as the last argument the mail goes without the PDF. The report still remembers
    // danfe-77.pdf from before, so checking the mailer as well as the report rules out attaching
    // that old path.
    nota.EnviarEmail("cliente@exemplo.com.br", "Sua NFC-e", {}, false);
    EXPECT_TRUE(danfe.Feito.isEmpty());
    EXPECT_FALSE(correio->feito.join('\n').contains("Arquivo:"));
}

TEST(ComponenteEventos, NomesDosSchemasDeEvento)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    componente.Configuracoes().Arquivos().SetPathSchemas(PastaSchemas());
    componente.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
    struct TCaso {
        TSchemaNFe schema;
        double versao;
        const char* arquivo; // empty: no name
    };
    // Version 1.0 is written as v1.00 in the name. Version 0 and a schema that is not an event's,
    // such as schNfe, both give an empty name instead of raising.
    const TCaso casos[] = {
        { TSchemaNFe::schEnvCCe, 1.0, "e110110_v1.00.xsd" },
        { TSchemaNFe::schcancNFe, 1.0, "e110111_v1.00.xsd" },
        { TSchemaNFe::schEnvEPEC, 1.0, "e110140NFCe_v1.00.xsd" },
        { TSchemaNFe::schManifDestCiencia, 1.0, "e210210_v1.00.xsd" },
        { TSchemaNFe::schEnvCCe, 0, "" },
        { TSchemaNFe::schNfe, 1.0, "" },
    };
    for (const TCaso& caso : casos) {
        const QString nome = componente.GerarNomeArqSchemaEvento(caso.schema, caso.versao);
        if (*caso.arquivo == '\0') {
            EXPECT_TRUE(nome.isEmpty()) << nome.toStdString();
            continue;
        }
        // Both paths are normalised first, so a doubled separator between folder and name does not
        // count as a difference.
        EXPECT_EQ(QDir::cleanPath(nome), QDir::cleanPath(PastaSchemas() + QLatin1String(caso.arquivo)));
        EXPECT_TRUE(QFileInfo::exists(nome)) << nome.toStdString();
    }
    // The EPEC schema depends on the configured model: e110140NFCe under moNFCe above, e110140NFe
    // once the model is moNFe.
    componente.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFe);
    EXPECT_TRUE(componente.GerarNomeArqSchemaEvento(TSchemaNFe::schEnvEPEC, 1.0).endsWith("e110140NFe_v1.00.xsd"));
}
