// The CF-e extrato report form as PDF, judged by the outside tools: the signed sale of the
// reference folder and a sale built on it by hand (consumer, discount, fuel, change, delivery),
// each with the QR code beside the text and below it; pdftotext gives the texts in order and
// zbarimg reads, from the page drawn at 300 dpi, the QR code's text and both Code 128 set C halves
// of the key. The cancellation extrato carries both documents' codes. Names, folder and selection.

#include "printing/reports/TVEZuSATExtratoFortes.h"

#include "sat/EVEZuSATErro.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TVEZuSAT.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

// Prints SAT sale and cancellation receipts to PDF and checks them by reading the files back with
// external programs. The sales come from a sample XML, used as it is or changed in memory by
// VendaMontada, and go through the fixture's extrato, whose options are set before each print.
// Guarda keeps a copy of the PDF, and its codes and texts are then compared with values derived
// from the same document. The last test covers the choice of document, the export filter, the file
// name and the app message, and pins the text format of the QR code.
QByteArray AmostraCFe(const QString& nome)
{
    return Amostra(nome).toUtf8();
}

TCFe VendaAmostra()
{
    TCFe cfe;
    cfe.SetXMLString(AmostraCFe(QStringLiteral("cfe/cfe-sat-0.08_venda_autorizada_sat-teste.xml")));
    return cfe;
}

// The sample sale made a production sale of a Simples Nacional issuer with a consumer, an item
// with a discount of 1,00, a fuel item, cash with change and a delivery address.
TCFe VendaMontada()
{
    // Starting from the sample keeps its ID, signature and emission time, so both sales have the
    // same key and therefore the same PDF name. Without Guarda's copies under separate names, a
    // later print would replace the earlier PDF.
    TCFe cfe = VendaAmostra();
    // The production sale is expected to show number 000048, the digits found in the key, where
    // the sample shows 000000 and the test banner.
    cfe.ide.tpAmb = TnfTipoAmbiente::taProducao;
    cfe.Emit.cRegTrib = TnfRegTrib::RTSimplesNacional;
    cfe.Emit.xFant = QStringLiteral("ELGIN");
    cfe.Dest.CNPJCPF = QStringLiteral("11144477735");
    cfe.Dest.xNome = QStringLiteral("JOSE DA SILVA");
    cfe.Det[0].Prod.vDesc = 1.00;
    TCFe::TDetCollectionItem& gasolina = cfe.Det.Add();
    gasolina.nItem = 2;
    gasolina.Prod.cProd = QStringLiteral("GAS01");
    gasolina.Prod.xProd = QStringLiteral("GASOLINA COMUM");
    gasolina.Prod.uCom = QStringLiteral("L");
    gasolina.Prod.EhCombustivel = true;
    gasolina.Prod.qCom = 10.5;
    gasolina.Prod.vUnCom = 5.899;
    // 10.5 litres at 5.899 make 61.9395, entered here already rounded to 61.94.
    gasolina.Prod.vProd = 61.94;
    gasolina.Imposto.vItem12741 = 20.00;
    // The totals are entered by hand and have to agree with the items: 3.40 + 61.94 = 65.34, and
    // less the discount of 1.00 that is 64.34. A change to an item has to be carried into these
    // fields and into the texts the sale test expects.
    cfe.Total.ICMSTot.vProd = 65.34;
    cfe.Total.ICMSTot.vDesc = 1.00;
    cfe.Total.vCFe = 64.34;
    cfe.Total.vCFeLei12741 = 20.00;
    cfe.Pagto[0].vMP = 70.00;
    // 70.00 paid less 64.34 due.
    cfe.Pagto.vTroco = 5.66;
    cfe.Entrega.xLgr = QStringLiteral("RUA DA ENTREGA");
    cfe.Entrega.nro = QStringLiteral("10");
    cfe.Entrega.xMun = QStringLiteral("MANAUS");
    cfe.Entrega.UF = QStringLiteral("AM");
    return cfe;
}

// GoogleTest builds a new fixture for each test, so a filter, layout or document name set in one
// test does not reach the next. Since home is declared before extrato, it is destroyed after it.
class ExtratoSatFortes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests that check a full path expect a SAT/ folder between this one and the file
        // name, although it is not part of the path set here.
        extrato.SetPathPDF(home.Caminho() + QStringLiteral("pdf/"));
        extrato.UsaSeparadorPathPDF = true;
        extrato.MostraPreview = false;
        extrato.Filtro = TVEZuSATExtratoFiltro::fiPDF;
        // In pixels; the sale test expects this width to come out as 77 mm of paper.
        extrato.LarguraBobina = 290;
        extrato.Sistema = QStringLiteral("NorvaNFC");
        extrato.Site = QStringLiteral("www.norva.example");
    }
    // The PDF just written, kept under build/artifacts/extrato-pdf/ as <nome>.pdf.
    QString Guarda(const QString& nome)
    {
        // The copy sits beside the original and carries the wanted name because GuardaArtefatoPdf
        // takes the artifact's name from the file it is given.
        const QString copia = QFileInfo(extrato.ArquivoPDF()).path() + u'/' + nome + QStringLiteral(".pdf");
        // QFile::copy does not overwrite, so a copy left by an earlier call with the same name has
        // to go first.
        QFile::remove(copia);
        QFile::copy(extrato.ArquivoPDF(), copia);
        GuardaArtefatoPdf(copia, QStringLiteral("extrato-pdf"));
        // The caller gets the path the report chose, not the copy's, so that the tests can check
        // the generated name.
        return extrato.ArquivoPDF();
    }

    TPastaTesteTerminal home;
    TVEZuSATExtratoFortes extrato;
};

QStringList CodigosEsperados(const QString& chave, const QString& qr)
{
    // The 44-digit key is split into two barcodes of 22 digits. For the sample key the list is
    // already in sorted order, as the first half starts with 3, the second with 9, and "CODE-128"
    // sorts before "QR-Code"; the sale test compares it with sorted readings without sorting it
    // again.
    return { QStringLiteral("CODE-128:") + chave.left(22), QStringLiteral("CODE-128:") + chave.mid(22),
        QStringLiteral("QR-Code:") + qr };
}

TEST_F(ExtratoSatFortes, DuasVendasComTextosQrCodeEAsDuasMetadesDaChave)
{
    const QList<std::pair<QString, TCFe>> vendas
        = { { QStringLiteral("amostra"), VendaAmostra() }, { QStringLiteral("montada"), VendaMontada() } };
    for (const auto& [nome, cfe] : vendas)
        for (const bool lateral : { false, true }) {
            // All four prints run the same checks, so the trace tells which sale and which QR code
            // position a failure belongs to.
            SCOPED_TRACE(nome.toStdString() + (lateral ? " lateral" : ""));
            extrato.ImprimeQRCodeLateral = lateral;
            extrato.ImprimirExtrato(&cfe);
            const QString arquivo = Guarda(nome + (lateral ? QStringLiteral("-lateral") : QString()));
            // The last 44 characters of the ID are the key's digits, whatever prefix comes before
            // them.
            const QString chave = cfe.infCFe.ID.right(44);
            // The key goes into the name as eleven groups of four digits joined by underscores:
            // CFe-3521_0814_ and so on up to _2078.pdf.
            EXPECT_EQ(arquivo,
                home.Caminho() + QStringLiteral("pdf/SAT/CFe-")
                    + QStringList({ chave.mid(0, 4), chave.mid(4, 4), chave.mid(8, 4), chave.mid(12, 4),
                                      chave.mid(16, 4), chave.mid(20, 4), chave.mid(24, 4), chave.mid(28, 4),
                                      chave.mid(32, 4), chave.mid(36, 4), chave.mid(40, 4) })
                          .join(u'_')
                    + QStringLiteral(".pdf"));
            // The expected text comes from the report's own function, so this proves that the
            // drawn QR code can be read back to that text. The format itself is checked against a
            // literal in the last test.
            const QString qr = TVEZuSATExtratoReportClass::CalcularConteudoQRCode(
                chave, cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE, cfe.Total.vCFe, cfe.ide.Emissao());
            // The order in which zbarimg lists the symbols is not part of the check, hence the
            // sort.
            QStringList codigos = CodigosPdf(arquivo);
            codigos.sort();
            EXPECT_EQ(codigos, CodigosEsperados(chave, qr));
            EXPECT_NEAR(PaginaPdfMm(arquivo).width(), 77, 0.1);

            const QStringList texto = TextoPdf(arquivo);
            const bool amostra = nome == QStringLiteral("amostra");
            // The entries have to be added in drawing order, because PrimeiraForaDeOrdem looks for
            // each one after the end of the previous match. Texts on the page that are not listed
            // are passed over, so a value that occurs twice, such as -1,00, has to be listed at
            // both places to be checked at both.
            QStringList esperadas = { QStringLiteral("ELGIN INDUSTRIAL DA AMAZONIA LTDA"),
                QStringLiteral("AVENIDA ABIURANA, 579"), QStringLiteral("DIST INDUSTRIAL - MANAUS - 69075-010"),
                QStringLiteral("CNPJ:14200166000166 IE:111111111111 IM:111111111111"),
                amostra ? QStringLiteral("EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT")
                        : QStringLiteral("EXTRATO N° 000048 do CUPOM FISCAL ELETRÔNICO - SAT") };
            if (amostra)
                esperadas << QStringLiteral("= T E S T E =");
            // With the QR code at the side, the consumer is expected further down, after the
            // taxpayer's notes.
            if (!lateral)
                esperadas << (amostra ? QStringLiteral("CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO")
                                      : QStringLiteral("CPF/CNPJ Consumidor: 111.444.777-35"));
            esperadas << QStringLiteral("#|COD|DESC|QTD|UN| VL UN R$|(VLTR R$)*| VL ITEM R$") << QStringLiteral("001")
                      << QStringLiteral("00026 Produto com ST") << QStringLiteral("3,40");
            // The discount shows up twice, below its item and in the sum of item discounts. In the
            // fuel line the amount in brackets is the item's vItem12741.
            if (!amostra)
                esperadas << QStringLiteral("desconto sobre item") << QStringLiteral("-1,00") << QStringLiteral("002")
                          << QStringLiteral("GAS01 GASOLINA COMUM") << QStringLiteral("L X 5,899 (20,00)")
                          << QStringLiteral("Total Bruto de Itens") << QStringLiteral("65,34")
                          << QStringLiteral("Total de descontos / acréscimos sobre item") << QStringLiteral("-1,00");
            esperadas << QStringLiteral("TOTAL R$") << (amostra ? QStringLiteral("3,40") : QStringLiteral("64,34"))
                      << QStringLiteral("Dinheiro");
            if (!amostra)
                esperadas << QStringLiteral("Troco R$") << QStringLiteral("5,66")
                          << QStringLiteral("ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional");
            esperadas << QStringLiteral("04.04.05.04-Comete crime quem sonega");
            if (!amostra)
                esperadas << QStringLiteral("ENDEREÇO DE ENTREGA: RUA DA ENTREGA, 10 MANAUS-AM");
            esperadas << QStringLiteral("OBSERVAÇÕES DO CONTRIBUINTE") << QStringLiteral("www.smallsoft.com.br");
            // This 20,00 is the document total from vCFeLei12741, a separate field from the fuel
            // item's equal amount matched earlier.
            if (!amostra)
                esperadas << QStringLiteral("Valor aproximado dos Tributos deste Cupom") << QStringLiteral("20,00");
            // The side layout joins the consumer's document and name in one text and puts them
            // before the SAT serial number. The key in groups of four is expected in the other
            // layout alone.
            if (lateral) {
                esperadas << QStringLiteral("Consumidor")
                          << (amostra ? QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")
                                      : QStringLiteral("111.444.777-35 - JOSE DA SILVA"))
                          << QStringLiteral("N° Série SAT 900.023.870") << QStringLiteral("12/08/2021 - 15:45:40")
                          << QStringLiteral("De olho na nota");
            } else {
                esperadas << QStringLiteral("* Valor Aproximado dos Tributos dos Itens")
                          << QStringLiteral("SAT N°: 900.023.870") << QStringLiteral("12/08/2021 - 15:45:40")
                          << QStringLiteral("3521 0814 2001 6600 0166 5990 0023 8700 0004 8245 2078")
                          << QStringLiteral("De olho na nota");
            }
            esperadas << QStringLiteral("NorvaNFC") << QStringLiteral("www.norva.example");
            // An empty result means that all texts were found in order. Otherwise the failure
            // shows the first one missing or misplaced, followed by the whole page text.
            EXPECT_EQ(PrimeiraForaDeOrdem(texto, esperadas), QString()) << texto.join(u'\n').toStdString();
            // Given a list of one text, PrimeiraForaDeOrdem returns that text when the page lacks
            // it, so equality here proves absence. The last entry spans two texts: the app message
            // ends in "(Android)" and would be followed by the system name if it were drawn below.
            if (lateral) {
                // Beside the QR code: no consumer band, no SAT block in the foot, no app message below.
                for (const QString& ausente : { QStringLiteral("CPF/CNPJ Consumidor"), QStringLiteral("SAT N°:"),
                         QStringLiteral("(Android) NorvaNFC") })
                    EXPECT_EQ(PrimeiraForaDeOrdem(texto, { ausente }), ausente);
            }
        }
}

TEST_F(ExtratoSatFortes, CancelamentoComOsCodigosDosDoisDocumentos)
{
    const TCFe venda = VendaAmostra();
    TCFeCanc cancelamento;
    cancelamento.SetXMLString(AmostraCFe(QStringLiteral("cfe/cfe-sat-0.07_cancelamento_sat-teste.xml")));
    extrato.ImprimeQRCodeLateral = false;
    extrato.ImprimirExtratoCancelamento(&venda, &cancelamento);
    const QString arquivo = Guarda(QStringLiteral("cancelamento"));
    const QString chaveCanc = cancelamento.infCFe.ID.right(44);
    // The name follows the cancellation's own key, not that of the sale it cancels.
    EXPECT_EQ(QFileInfo(arquivo).fileName(),
        QStringLiteral("CFeCan-") + chaveCanc.left(4) + u'_' + chaveCanc.mid(4, 4) + QStringLiteral("_")
            + chaveCanc.mid(8, 4) + u'_' + chaveCanc.mid(12, 4) + u'_' + chaveCanc.mid(16, 4) + u'_'
            + chaveCanc.mid(20, 4) + u'_' + chaveCanc.mid(24, 4) + u'_' + chaveCanc.mid(28, 4) + u'_'
            + chaveCanc.mid(32, 4) + u'_' + chaveCanc.mid(36, 4) + u'_' + chaveCanc.mid(40, 4)
            + QStringLiteral(".pdf"));
    const QString chave = venda.infCFe.ID.right(44);
    // Two documents give six entries, and five remain once the shared first half is dropped: that
    // half, two second halves and two QR codes.
    QStringList esperados = CodigosEsperados(chave,
                                TVEZuSATExtratoReportClass::CalcularConteudoQRCode(chave, venda.Dest.CNPJCPF,
                                    venda.ide.assinaturaQRCODE, venda.Total.vCFe, venda.ide.Emissao()))
        + CodigosEsperados(chaveCanc,
            TVEZuSATExtratoReportClass::CalcularConteudoQRCode(chaveCanc, cancelamento.Dest.CNPJCPF,
                cancelamento.ide.assinaturaQRCODE, cancelamento.Total.vCFe, cancelamento.ide.Emissao()));
    // Both keys start with the same 22 digits: zbarimg reports a symbol read twice once.
    esperados.removeDuplicates();
    // Joining the two lists puts the sale's QR code before the cancellation's barcodes, so unlike
    // in the sale test the expected side needs sorting too.
    esperados.sort();
    QStringList codigos = CodigosPdf(arquivo);
    codigos.sort();
    EXPECT_EQ(codigos, esperados);
    const QStringList texto = TextoPdf(arquivo);
    // The two serial numbers tell the blocks apart: 900.023.870 belongs to the sale, drawn first,
    // and 900.023.829 to the cancellation.
    EXPECT_EQ(
        PrimeiraForaDeOrdem(texto,
            { QStringLiteral("ELGIN INDUSTRIAL DA AMAZONIA LTDA"),
                QStringLiteral("EXTRATO N° 000000 do CUPOM FISCAL ELETRÔNICO - SAT"), QStringLiteral("CANCELAMENTO"),
                QStringLiteral("= T E S T E ="), QStringLiteral("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"),
                QStringLiteral("CPF/CNPJ Consumidor: CONSUMIDOR NÃO IDENTIFICADO"), QStringLiteral("TOTAL R$"),
                QStringLiteral("3,40"), QStringLiteral("SAT N°: 900.023.870"),
                QStringLiteral("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO"),
                QStringLiteral("SAT N°: 900.023.829"), QStringLiteral("18/08/2021 - 12:00:36"),
                QStringLiteral("NorvaNFC") }),
        QString())
        << texto.join(u'\n').toStdString();
}

TEST_F(ExtratoSatFortes, SelecaoNomesEMensagemDoAplicativo)
{
    // Without a document and without a holder.
    EXPECT_THROW(extrato.ImprimirExtrato(), EVEZuSATErro);

    TVEZuSAT sat;
    // From here on a print without a document argument finds the sale through this holder; the
    // same call without one has just thrown.
    sat.SetExtrato(&extrato);
    sat.CFe = VendaAmostra();
    QByteArray bytes;
    extrato.Filtro = TVEZuSATExtratoFiltro::fiNenhum;
    extrato.ImprimirExtratoResumido(bytes);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(extrato.Filtro, TVEZuSATExtratoFiltro::fiNenhum); // PDF for the stream only
    EXPECT_EQ(extrato.LayOut(), TVEZuSATExtratoLayOut::lResumido);
    // Nothing in this test has assigned the message, so the text was filled in by the print. The
    // two blanks after "aplicativo" are part of it.
    EXPECT_EQ(extrato.MsgAppQRCode,
        QStringLiteral("Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore (Apple) e "
                       "PlayStore (Android)"));
    // Only PDF is exported: an HTML export is refused rather than reported as written.
    extrato.Filtro = TVEZuSATExtratoFiltro::fiHTML;
    EXPECT_THROW(extrato.ImprimirExtrato(), EVEZuSATErro);
    // The refused filter stays set after the exception, so the next print needs PDF chosen again.
    extrato.Filtro = TVEZuSATExtratoFiltro::fiPDF;

    // The holder's print goes through the linked extrato; a name of the document is kept.
    extrato.SetNomeDocumento(QStringLiteral("ExtratoCFe"));
    sat.ImprimirExtrato();
    EXPECT_EQ(extrato.ArquivoPDF(), home.Caminho() + QStringLiteral("pdf/SAT/ExtratoCFe.pdf"));
    const QStringList texto = TextoPdf(extrato.ArquivoPDF());
    EXPECT_EQ(PrimeiraForaDeOrdem(texto, { QStringLiteral("Produto com ST") }), QString());

    TVEZuSATExtratoFortes outro;
    TCFe rj = VendaAmostra();
    rj.ide.cUF = 33;
    QByteArray outros;
    // State code 33 brings in another app's name, which shows that the message depends on the
    // document's cUF.
    outro.ImprimirExtrato(outros, &rj);
    EXPECT_TRUE(outro.MsgAppQRCode.contains(QStringLiteral("\"Sua Nota Tem Valor\"")));
    // A text set by the caller survives a print for another state; the automatic message does not
    // replace it.
    outro.MsgAppQRCode = QStringLiteral("Própria");
    rj.ide.cUF = 35;
    outro.ImprimirExtrato(outros, &rj);
    EXPECT_EQ(outro.MsgAppQRCode, QStringLiteral("Própria"));

    // Fixes the field order and formatting: key, time as yyyyMMddhhmmss, total with a point and
    // two decimals (1234.5 becomes 1234.50), consumer document without outer blanks, and
    // signature.
    EXPECT_EQ(TVEZuSATExtratoReportClass::CalcularConteudoQRCode(QStringLiteral("3521"), QStringLiteral(" 123 "),
                  QStringLiteral("ASSIN"), 1234.5, QDateTime(QDate(2021, 8, 12), QTime(15, 45, 40))),
        QStringLiteral("3521|20210812154540|1234.50|123|ASSIN"));
}

} // namespace
