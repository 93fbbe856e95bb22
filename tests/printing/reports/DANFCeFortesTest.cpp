// The DANFCe report form as PDF, judged by the outside tools: the five documents of the receipt
// layout with their texts in order (pdftotext), the QR code read back from a 300 dpi picture
// (pdftoppm + zbarimg) as the document's qrCode, the file named after the key, and the roll's
// width; the cases of the bands; the cancellation layout; the document object's ImprimirPDF.

#include "printing/reports/TVEZuNFeDANFCeFortes.h"

#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "tests/printing/DocumentosDANFCe.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

// Prints DANFCe documents to real PDF files and checks what came out: text order, QR codes, page
// width, picture count and file names. SetUp configures one shared form, danfe, to write into the
// temporary folder home. Most tests pass a document to Pdf(), which prints it and returns the path
// of the form's own file for the outside tools to read. Tests change the form's fields freely,
// because gtest builds a new fixture for each test. Where one test loops over cases, a field set
// for one case stays set for the next unless it is assigned again or a new form is used.
class DANFCeFortes : public ::testing::Test {
protected:
    void SetUp() override
    {
        danfe.SetPathPDF(home.Caminho() + QStringLiteral("DANFE_PDF/"));
        // The folder must exist before the first export: the form does not create it and throws
        // instead, as PdfEmBytesEPelaNotaFiscal checks.
        QDir().mkpath(home.Caminho() + QStringLiteral("DANFE_PDF"));
        danfe.MostraPreview = false;
        danfe.Sistema = QStringLiteral("NorvaNFC");
        danfe.FormularioContinuo = true;
        // The page width check depends on this value. 290 pixels at 96 per inch are 76.7 mm, and
        // the page is expected at 77 mm; the tolerance of 0.1 would not accept the unrounded
        // figure.
        danfe.LarguraBobina = 290;
        danfe.MargemSuperior = 2;
        danfe.MargemInferior = 4;
        danfe.MargemEsquerda = 2;
        danfe.MargemDireita = 2;
        danfe.EspacoFinal = 0;
        danfe.ImprimeQRCodeLateral = false;
        danfe.ImprimeLogoLateral = false;
        danfe.SetImprimeEmUmaLinha(true);
        danfe.CasasDecimais.SetqCom(3);
    }
    // The PDF of the document, kept under build/artifacts/danfce-pdf/ as <nome>.pdf.
    QString Pdf(const TNFe& nfe, const QString& nome, bool cancelamento = false)
    {
        // The flag only picks the print call. The caller sets Cancelada on the form itself, as the
        // cancellation test does.
        if (cancelamento)
            danfe.ImprimirEVENTOPDF(&nfe);
        else
            danfe.ImprimirDANFEPDF(&nfe);
        // Read after printing, since ArquivoPDF() gives the name of the last export that
        // succeeded.
        const QString arquivo = danfe.ArquivoPDF();
        const QString copia = QFileInfo(arquivo).path() + u'/' + nome + QStringLiteral(".pdf");
        // QFile::copy does not overwrite an existing file, so a copy left under the same name has
        // to go first.
        QFile::remove(copia);
        QFile::copy(arquivo, copia);
        GuardaArtefatoPdf(copia, QStringLiteral("danfce-pdf"));
        // The form's own file is returned, not the copy, so that callers can check the name
        // derived from the key.
        return arquivo;
    }
    QStringList Texto(const TNFe& nfe, const QString& nome) { return TextoPdf(Pdf(nfe, nome)); }

    // Declared before danfe, so it is built first and destroyed last: the folder object outlives
    // the form that writes into it.
    TPastaTesteTerminal home;
    TVEZuNFeDANFCeFortes danfe;
};

TEST_F(DANFCeFortes, CincoDocumentosComTextosEmOrdemQrCodeLegivelENomeDaChave)
{
    // The same texts, in the same order, are expected with both settings of ImprimeQRCodeLateral.
    for (const bool lateral : { false, true })
        for (const QString& caso : CasosDANFCe) {
            SCOPED_TRACE(caso.toStdString() + (lateral ? " lateral" : ""));
            danfe.ImprimeQRCodeLateral = lateral;
            const TNFe nfe = DocumentoDANFCe(caso);
            // The ID is a three-letter prefix followed by the access key; mid(3) leaves the key,
            // which names the file.
            const QString chave = nfe.infNFe.ID.mid(3);
            const QString arquivo = Pdf(nfe, QStringLiteral("danfce-%1%2").arg(caso, lateral ? "-lateral" : ""));
            EXPECT_EQ(arquivo, home.Caminho() + QStringLiteral("DANFE_PDF/") + chave + QStringLiteral("-nfe.pdf"));
            const QStringList texto = TextoPdf(arquivo);
            // Listed in the order they are read on the page. The key is printed in groups of four
            // digits, so its first eight are looked up as two groups with a space between them.
            QStringList esperadas = { QStringLiteral("CNPJ: 11.222.333/0001-81 MERCADO NORVA TESTE LTDA"),
                QStringLiteral("RUA DAS FLORES, 100 CENTRO - SAO PAULO - SP 01001-000"),
                QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"),
                QStringLiteral("Descrição"), QStringLiteral("001 1001 REFRIGERANTE"), QStringLiteral("002 2002 QUEIJO"),
                QStringLiteral("QTD. TOTAL DE ITENS"), QStringLiteral("VALOR TOTAL R$"), QStringLiteral("20,97"),
                QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("Consulte pela Chave de Acesso em"),
                QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta"), chave.left(4) + u' ' + chave.mid(4, 4),
                QStringLiteral("NFC-e nº 000000123"), QStringLiteral("NorvaNFC") };
            // Index 13 falls right after the key's groups and before the document number. Adding
            // or removing a text earlier in the list means moving this index too.
            if (caso == QStringLiteral("consumidor"))
                esperadas.insert(13, QStringLiteral("CONSUMIDOR CPF: 111.444.777-35"));
            // PrimeiraForaDeOrdem gives back the first text that is missing or out of place, so an
            // empty string means that the whole list was found in order.
            EXPECT_EQ(PrimeiraForaDeOrdem(texto, esperadas), QString()) << texto.join(u'\n').toStdString();
            // Comparing whole lists also requires that the page holds exactly one code. The
            // "QR-Code:" prefix comes from zbarimg.
            EXPECT_EQ(CodigosPdf(arquivo), QStringList { QStringLiteral("QR-Code:") + nfe.infNFeSupl.qrCode });
            const QSizeF papel = PaginaPdfMm(arquivo);
            EXPECT_NEAR(papel.width(), 77, 0.1);
        }
}

TEST_F(DANFCeFortes, FaixasConformeODocumento)
{
    // prepara changes the document, the form or both before printing. The texts of presentes must
    // appear in the order given, one listed twice being expected at both places; those of ausentes
    // must not appear at all.
    struct TCaso {
        const char* nome;
        std::function<void(TNFe&, TVEZuNFeDANFCeFortes&)> prepara;
        QStringList presentes;
        QStringList ausentes;
    };
    // The amounts in "ajustes" follow from the two items: 7,00 - 0,50 + 1,00 = 7,50 and 13,97 +
    // 0,30 = 14,27, which add up to the 21,77 to pay.
    const QList<TCaso> casos = {
        { "homologacao", [](TNFe& n, TVEZuNFeDANFCeFortes&) { n.procNFe().xMsg = QStringLiteral("Mensagem da SEFAZ"); },
            { QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"), QStringLiteral("SEM VALOR FISCAL"),
                QStringLiteral("Protocolo de Autorização: 135260000012345"),
                QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"), QStringLiteral("Mensagem da SEFAZ") },
            { QStringLiteral("Via Consumidor"), QStringLiteral("Via Empresa") } },
        { "offline", [](TNFe&, TVEZuNFeDANFCeFortes&) {},
            { QStringLiteral("EMITIDA EM CONTINGÊNCIA"), QStringLiteral("Pendente de Autorização"),
                QStringLiteral("21/12/2026 10:00:00 Via Empresa"), QStringLiteral("EMITIDA EM CONTINGÊNCIA") },
            { QStringLiteral("Protocolo de Autorização") } },
        { "online",
            [](TNFe& n, TVEZuNFeDANFCeFortes&) {
                // With no status and no protocol the document counts as not sent, which brings up
                // the "NÃO ENVIADA" text.
                n.procNFe().cStat = 0;
                n.procNFe().nProt.clear();
                // Fourteen digits make the consumer's line a CNPJ, punctuated as
                // 33.657.677/0001-56; the eleven digits of the "consumidor" document print as a
                // CPF.
                n.Dest.CNPJCPF = QStringLiteral("33657677000156");
                n.Dest.xNome = QStringLiteral("CLIENTE EMPRESA LTDA");
            },
            { QStringLiteral("NFC-E NÃO ENVIADA PARA SEFAZ"), QStringLiteral("CONSUMIDOR CNPJ: 33.657.677/0001-56"),
                QStringLiteral("CLIENTE EMPRESA LTDA") },
            {} },
        { "ajustes", [](TNFe&, TVEZuNFeDANFCeFortes&) {},
            { QStringLiteral("Desconto"), QStringLiteral("-0,50"), QStringLiteral("Frete"), QStringLiteral("+1,00"),
                QStringLiteral("Valor Líquido"), QStringLiteral("7,50"), QStringLiteral("Acréscimo"),
                QStringLiteral("+0,30"), QStringLiteral("Valor Líquido"), QStringLiteral("14,27"),
                QStringLiteral("Descontos R$"), QStringLiteral("Frete R$"), QStringLiteral("Acréscimos R$"),
                QStringLiteral("VALOR A PAGAR R$"), QStringLiteral("21,77") },
            { QStringLiteral("Troco R$") } },
        { "resumido", [](TNFe&, TVEZuNFeDANFCeFortes& d) { d.ImprimeItens = false; },
            { QStringLiteral("QTD. TOTAL DE ITENS"), QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("Troco R$") },
            { QStringLiteral("Descrição"), QStringLiteral("REFRIGERANTE") } },
        { "troco do componente",
            [](TNFe& n, TVEZuNFeDANFCeFortes& d) {
                // The document's change has to be zero for the form's own vTroco to be printed.
                // With both at zero, as in "sem troco", the line disappears.
                n.pag.vTroco = 0;
                d.vTroco = 5;
            },
            { QStringLiteral("Troco R$"), QStringLiteral("5,00") }, {} },
        { "sem troco", [](TNFe& n, TVEZuNFeDANFCeFortes&) { n.pag.vTroco = 0; }, {}, { QStringLiteral("Troco R$") } },
        { "tributos separados sem valores",
            [](TNFe&, TVEZuNFeDANFCeFortes& d) { d.ImprimeTributos = TImprimeTributos::trbSeparadamente; },
            { QStringLiteral("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 3,90") },
            { QStringLiteral("Federal R$") } },
        { "cancelada", [](TNFe&, TVEZuNFeDANFCeFortes& d) { d.Cancelada = true; },
            { QStringLiteral("NFC-e CANCELADA") }, {} },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new form for each case keeps settings such as ImprimeItens or Cancelada from reaching
        // the next one. The case of separate taxes also relies on it: the amounts by sphere are
        // unset here, so only the single total of 3,90 is printed.
        TVEZuNFeDANFCeFortes d;
        d.SetPathPDF(danfe.PathPDF());
        d.FormularioContinuo = true;
        d.ImprimeQRCodeLateral = false;
        const QString base = QString::fromUtf8(caso.nome);
        // The case's name also chooses the document: a name found in CasosDANFCe prints that one,
        // any other starts from "online".
        TNFe nfe = DocumentoDANFCe(CasosDANFCe.contains(base) ? base : QStringLiteral("online"));
        // Runs after the defaults above, so that a case can override them, and before printing, so
        // that its changes take effect.
        caso.prepara(nfe, d);
        d.ImprimirDANFEPDF(&nfe);
        // Files are named after the key, so cases built on the same document share a file name; a
        // folder for each case keeps the artifacts apart. replace() edits in place, hence the
        // temporary copy of the const base.
        GuardaArtefatoPdf(d.ArquivoPDF(), QStringLiteral("danfce-pdf/faixas-") + QString(base).replace(u' ', u'-'));
        const QStringList texto = TextoPdf(d.ArquivoPDF());
        EXPECT_EQ(PrimeiraForaDeOrdem(texto, caso.presentes), QString()) << texto.join(u'\n').toStdString();
        // The check is turned around: given a list of one text, getting that text back means that
        // it was not found.
        for (const QString& ausente : caso.ausentes)
            EXPECT_EQ(PrimeiraForaDeOrdem(texto, { ausente }), ausente) << texto.join(u'\n').toStdString();
    }
}

TEST_F(DANFCeFortes, CancelamentoNomeadoComCanceladoEComQrCode)
{
    const TNFe nfe = DocumentoDANFCe(QStringLiteral("consumidor"));
    danfe.Cancelada = true;
    const QString arquivo = Pdf(nfe, QStringLiteral("danfce-cancelamento"), true);
    // The "-cancelado" suffix keeps the cancellation from overwriting the PDF of the sale, which
    // has the same key.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), nfe.infNFe.ID.mid(3) + QStringLiteral("-cancelado-nfe.pdf"));
    const QStringList texto = TextoPdf(arquivo);
    // This layout prints the issuer's CNPJ as bare digits, while the sale's layout punctuates it.
    EXPECT_EQ(PrimeiraForaDeOrdem(texto,
                  { QStringLiteral("MERCADO NORVA"), QStringLiteral("CNPJ:11222333000181 IE:110042490114"),
                      QStringLiteral("DANFE NFC-e - Documento Auxiliar"), QStringLiteral("DOCUMENTO CANCELADO"),
                      QStringLiteral("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE"), QStringLiteral("CONSUMIDOR"),
                      QStringLiteral("CONSUMIDOR CPF: 111.444.777-35 JOSE DA SILVA"),
                      QStringLiteral("Número 000000123 - Série 001"), QStringLiteral("Via Estabelecimento"),
                      QStringLiteral("Consulte pela Chave de Acesso em"), QStringLiteral("CHAVE DE ACESSO"),
                      QStringLiteral("NFC-e CANCELADA"), QStringLiteral("Consulta via leitor de QR Code"),
                      QStringLiteral("Protocolo de Autorização: 135260000012345 21/12/2026 10:00:05") }),
        QString())
        << texto.join(u'\n').toStdString();
    EXPECT_EQ(CodigosPdf(arquivo), QStringList { QStringLiteral("QR-Code:") + nfe.infNFeSupl.qrCode });
}

TEST_F(DANFCeFortes, LogoDoArquivoAoLadoOuNenhumQuandoIlegivel)
{
    // RGB32 carries no alpha channel, so the PDF needs no transparency mask, which pdfimages would
    // list as one more picture.
    QImage logo(60, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(home.Caminho() + QStringLiteral("logoempresa.png")));
    const TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
    // Only the .png was saved. The .bmp path leads to no file, so the form must print the receipt
    // without a logo rather than fail.
    for (const auto& [arquivo, imagens] :
        { std::pair { QStringLiteral("logoempresa.png"), 1 }, { QStringLiteral("logoempresa.bmp"), 0 } }) {
        SCOPED_TRACE(arquivo.toStdString());
        danfe.Logo = home.Caminho() + arquivo;
        danfe.ImprimeLogoLateral = true;
        const QString pdf = Pdf(nfe, QStringLiteral("danfce-logo-") + QString::number(imagens));
        const TResultadoFerramenta lista
            = RodaFerramenta(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
        // Two heading lines, then one line per picture.
        EXPECT_EQ(QString::fromUtf8(lista.Saida).trimmed().split(u'\n').size() - 2, imagens);
        EXPECT_EQ(PrimeiraForaDeOrdem(TextoPdf(pdf), { QStringLiteral("CNPJ: 11.222.333/0001-81") }), QString());
    }
}

TEST_F(DANFCeFortes, PdfEmBytesEPelaNotaFiscal)
{
    TVEZuNFe componente;
    // The link goes both ways: the component's documents print through DANFE, and the form finds
    // the loaded documents through VEZuNFe.
    componente.DANFE = &danfe;
    danfe.VEZuNFe = &componente;
    QByteArray bytes;
    EXPECT_THROW(danfe.ImprimirDANFEPDF(bytes), EVEZuNFeException); // no document loaded
    componente.NotasFiscais().Add().NFe() = DocumentoDANFCe(QStringLiteral("online"));
    NotaFiscal& nota = componente.NotasFiscais().Items(0);
    ASSERT_TRUE(nota.ImprimirPDF(bytes));
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // Without a buffer the same call writes a file, named after the document's key.
    nota.ImprimirPDF();
    EXPECT_TRUE(QFile::exists(danfe.ArquivoPDF()));
    EXPECT_TRUE(danfe.ArquivoPDF().endsWith(nota.NFe().infNFe.ID.mid(3) + QStringLiteral("-nfe.pdf")));
    // The fiscal component reaches the same name through its report link (a document's mail).
    EXPECT_EQ(static_cast<const TVEZuDFeDANFeReport&>(danfe).ArquivoPDF(), danfe.ArquivoPDF());

    // A folder that does not exist is not created for the DANFCe: the failure reaches the caller
    // and the last file name stays.
    const QString antes = danfe.ArquivoPDF();
    danfe.SetPathPDF(home.Caminho() + QStringLiteral("nao-existe/"));
    // A failed write surfaces as a std::runtime_error, while having no document to print is an
    // EVEZuNFeException.
    EXPECT_THROW(nota.ImprimirPDF(), std::runtime_error);
    EXPECT_EQ(danfe.ArquivoPDF(), antes);

    // This form has neither a component nor a document passed to it, so the call without arguments
    // has nothing to print and must throw.
    TVEZuNFeDANFCeFortes sem;
    EXPECT_THROW(sem.ImprimirDANFEPDF(), EVEZuNFeException);
}

} // namespace
