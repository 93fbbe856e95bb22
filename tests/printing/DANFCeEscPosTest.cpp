// The DANFCe through the real printer component to ESC/POS bytes, read back with the test decoder:
// five documents at 48 and 42 columns against reviewed text, the QR payload, the grouped key, the
// summary, the cancellation layout, and a failed print that leaves nothing for the next receipt.

#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/DocumentosDANFCe.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Ties a receipt report to the test printer, so each test prints through the real component and
// reads back the bytes it wrote.
class DANFCeEscPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        danfe.PosPrinter = &teste.impressora;
        danfe.Sistema = QStringLiteral("NorvaNCF");
        // The side-by-side logo and QR code start switched off; the tests that need page mode turn
        // them on themselves.
        danfe.ImprimeLogoLateral = false;
        danfe.ImprimeQRCodeLateral = false;
        // As the data module makes it: one line per item, quantities with three decimals.
        danfe.SetImprimeEmUmaLinha(true);
        danfe.CasasDecimais.SetqCom(3);
    }
    // The test printer keeps adding to what was written, so the size is taken before the print and
    // only the new bytes are returned. This lets a test print several receipts in a row. The
    // column count is set first because the layout follows it.
    QByteArray Imprime(const TNFe& nfe, int colunas)
    {
        teste.impressora.ColunasFonteNormal = colunas;
        const qsizetype antes = teste.Escrito().size();
        danfe.ImprimirDANFE(nfe);
        return teste.Escrito().mid(antes);
    }

    // The report holds a pointer to the printer inside teste. Members are destroyed in reverse
    // order, so declaring teste first keeps the printer alive until the report is gone.
    TImpressoraTeste teste;
    TVEZuNFeDANFeESCPOS danfe;
};

// The decoded lines joined with line feeds, with one at the end as well, which is the form of the
// reviewed text files.
QString Texto(const QByteArray& bytes)
{
    return TDecodificadorEscPos(bytes).Textos().join(u'\n') + u'\n';
}

TEST_F(DANFCeEscPos, CincoDocumentosIguaisAoTextoRevisado)
{
    for (const QString& caso : CasosDANFCe)
        for (const int colunas : { 48, 42 }) {
            SCOPED_TRACE(caso.toStdString() + " " + std::to_string(colunas));
            const TNFe nfe = DocumentoDANFCe(caso);
            const QByteArray bytes = Imprime(nfe, colunas);
            const QString nome = QStringLiteral("danfce-%1-%2").arg(caso).arg(colunas);
            // The raw bytes are stored before anything is compared, so they are there to look at
            // when the comparison fails.
            QFile bin(PastaArtefatos() + nome + QStringLiteral(".bin"));
            ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
            bin.write(bytes);
            const QString texto = Texto(bytes);
            QFile golden(PastaFonte() + QStringLiteral("tests/printing/danfce/") + nome + QStringLiteral(".txt"));
            // With the variable set, the reviewed text is overwritten with the current output and
            // the comparison below passes by itself. Such a run proves nothing until the changed
            // files have been read.
            if (qEnvironmentVariableIsSet("NORVA_GRAVA_TEXTOS") && golden.open(QIODevice::WriteOnly))
                golden.write(texto.toUtf8());
            // Closing writes out a text just stored and lets the same QFile be opened again for
            // reading; without it the open below would fail after a rewrite.
            golden.close();
            ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
            EXPECT_EQ(QString::fromUtf8(golden.readAll()), texto);

            const TDecodificadorEscPos leitura(bytes);
            const auto qr = leitura.DoTipo(QStringLiteral("qr_dados"));
            ASSERT_EQ(qr.size(), 1);
            EXPECT_EQ(leitura.DoTipo(QStringLiteral("qr_imprime")).size(), 1);
            EXPECT_EQ(QString::fromLatin1(qr[0].Dados), nfe.infNFeSupl.qrCode);
            // Ten groups of four digits with a blank after each, then a last group: 44 digits, the
            // length of an access key.
            static const QRegularExpression onzeGrupos(QStringLiteral("^\\s*(\\d{4} ){10}\\d{4}\\s*$"));
            // The ID starts with the three letters NFe before the key, which mid(3) drops.
            const QString chave = FormatarChaveAcesso(nfe.infNFe.ID.mid(3));
            bool achou = false;
            // The line has to match the formatted key and also the pattern: the first proves the
            // digits, the second proves the grouping without relying on FormatarChaveAcesso being
            // right.
            for (const QString& linha : leitura.Textos())
                if (linha.trimmed() == chave && onzeGrupos.match(linha).hasMatch())
                    achou = true;
            EXPECT_TRUE(achou) << "the key in 11 groups of 4";
            // These notices are tested for absence as much as for presence: the contingency texts
            // belong to the offline case and the HOMOLOGAÇÃO one to the homologacao case, twice
            // each where they are counted.
            EXPECT_EQ(texto.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA")), caso == QStringLiteral("offline"));
            EXPECT_EQ(
                texto.count(QStringLiteral("Pendente de autorização")), caso == QStringLiteral("offline") ? 2 : 0);
            EXPECT_EQ(texto.count(QStringLiteral("HOMOLOGAÇÃO")), caso == QStringLiteral("homologacao") ? 2 : 0);
            // Either kind of cut will do, but a receipt without one fails.
            EXPECT_FALSE(leitura.DoTipo(QStringLiteral("corte_total")).isEmpty()
                && leitura.DoTipo(QStringLiteral("corte_parcial")).isEmpty());
        }
}

TEST_F(DANFCeEscPos, ResumoSemItensERestauraAOpcao)
{
    teste.impressora.ColunasFonteNormal = 48;
    const TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
    // The summary leaves the items out but still prints their total count. Leaving them out must
    // last for this print only, so ImprimeItens has to be true again afterwards.
    danfe.ImprimirDANFEResumido(&nfe);
    const QString texto = Texto(teste.Escrito());
    EXPECT_FALSE(texto.contains(QStringLiteral("REFRIGERANTE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde. total de itens")));
    EXPECT_TRUE(danfe.ImprimeItens);
}

TEST_F(DANFCeEscPos, FalhaNaoDeixaLinhasParaOProximoRecibo)
{
    // A QR text too long for the side column stops the print after the header, items and totals
    // were written: none of them may come out on the next receipt.
    danfe.ImprimeQRCodeLateral = true;
    TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
    // 600 characters is the first size refused; 599 still has a height, as the page mode test
    // further down shows.
    nfe.infNFeSupl.qrCode = QString(600, u'x');
    teste.impressora.ColunasFonteNormal = 48;
    EXPECT_EQ(MensagemDe([&] { danfe.ImprimirDANFE(nfe); }), QStringLiteral("QRCode muito grande"));
    // The lines gathered before the failure have to be gone from the printer's buffer, not just
    // unsent.
    EXPECT_EQ(teste.impressora.Buffer.Count(), 0);
    // Only bytes written from here on are looked at, so the item text would show if the next
    // report carried it along.
    const qsizetype antes = teste.Escrito().size();
    danfe.ImprimirRelatorio({ QStringLiteral("RECIBO SEGUINTE") }, 1, false, false);
    const QString seguinte = Texto(teste.Escrito().mid(antes));
    EXPECT_TRUE(seguinte.contains(QStringLiteral("RECIBO SEGUINTE")));
    EXPECT_FALSE(seguinte.contains(QStringLiteral("REFRIGERANTE"))) << seguinte.toStdString();

    danfe.PosPrinter = nullptr;
    // Without a printer the print has to fail loudly instead of dropping the receipt.
    EXPECT_ANY_THROW(danfe.ImprimirDANFE(nfe));
}

TEST_F(DANFCeEscPos, DetalhesDoItemEmLinhasProprias)
{
    // The item's additional information goes on lines of its own at each ";", while a line break
    // or a command byte of its text is a blank.
    TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
    // ESC followed by p is the ESC/POS command that opens the cash drawer. Here it sits inside an
    // item's text: the ESC has to turn into a blank and leave "VAL p 2027", and the last check of
    // this test makes sure that no drawer command came out.
    nfe.Det[0].infAdProd = QStringLiteral("LOTE 12;VAL\x1B") + QStringLiteral("p\n2027");
    nfe.Det[0].Prod.xPed = QStringLiteral("PED\r7");
    nfe.Det[0].Prod.nItemPed = QStringLiteral("3");
    danfe.ImprimeXPedNItemPed = true;
    const TDecodificadorEscPos d(Imprime(nfe, 48));
    // Trimmed because the indentation of these lines is not under test.
    QStringList linhas;
    for (const QString& linha : d.Textos())
        linhas << linha.trimmed();
    EXPECT_TRUE(linhas.contains(QStringLiteral("LOTE 12"))) << linhas.join('|').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("VAL p 2027")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("N.Pedido = PED 7  N.Item = 3")));
    EXPECT_TRUE(d.DoTipo(QStringLiteral("gaveta")).isEmpty());
}

TEST_F(DANFCeEscPos, TextoDasRotinas)
{
    // The bars mark where blanks may go. Width 9 leaves 6 blanks for two gaps, 3 each; width 8
    // leaves 5, and the odd one goes to the last gap.
    EXPECT_EQ(TVEZuNFeDANFCEClass::Justifica(QStringLiteral("a|b|c"), 9), QStringLiteral("a   b   c"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::Justifica(QStringLiteral("a|b|c"), 8), QStringLiteral("a  b   c"));
    EXPECT_EQ(
        TVEZuNFeDANFCEClass::QuebraLinhas(QStringLiteral("abc def ghij"), 4), QStringLiteral("abc\r\ndef\r\nghij"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::FormatarValor(TCurrency(1234.5)), QStringLiteral("1.234,50"));
    // The minus sign comes from the pattern, not from the amount, which is positive; this is how a
    // deduction can be shown.
    EXPECT_EQ(TVEZuNFeDANFCEClass::FormatarValor(TCurrency(0.5), QStringLiteral("-,0.00")), QStringLiteral("-0,50"));
    // The blanks of " x " are part of the text: 3 of 7 columns are taken, and the other 4 are
    // filled with two on each side.
    EXPECT_EQ(TVEZuNFeDANFCEClass::Centraliza(QStringLiteral(" x "), 7, u'='), QStringLiteral("== x =="));
    EXPECT_EQ(TVEZuNFeDANFCEClass::ZeroEsquerda(123, 9), QStringLiteral("000000123"));
}

TEST_F(DANFCeEscPos, LogoEQRCodeAoLadoSoCom48Colunas)
{
    danfe.ImprimeLogoLateral = true;
    danfe.ImprimeQRCodeLateral = true;
    const TNFe nfe = DocumentoDANFCe(QStringLiteral("consumidor"));
    // At 48 columns with both options on, the header and the QR code each get a page mode region,
    // hence two.
    const QByteArray largo = Imprime(nfe, 48);
    const TDecodificadorEscPos lado(largo);
    EXPECT_EQ(lado.DoTipo(QStringLiteral("modo_pagina")).size(), 2) << "header and QR in page mode";
    ASSERT_EQ(lado.DoTipo(QStringLiteral("qr_dados")).size(), 1);
    EXPECT_EQ(QString::fromLatin1(lado.DoTipo(QStringLiteral("qr_dados"))[0].Dados), nfe.infNFeSupl.qrCode);
    const QString texto = Texto(largo);
    EXPECT_TRUE(texto.contains(QStringLiteral("CONSUMIDOR - CPF 111.444.777-35")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Protocolo de Autorização:\n135260000012345")))
        << "the side column puts each part on its own line";
    QFile bin(PastaArtefatos() + QStringLiteral("danfce-lateral-48.bin"));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    bin.write(largo);

    // The options stay on, but 42 columns are too few for the side layout, so the receipt falls
    // back to a single column.
    EXPECT_TRUE(TDecodificadorEscPos(Imprime(nfe, 42)).DoTipo(QStringLiteral("modo_pagina")).isEmpty());
    // Without condensed print the side layout is not used either, even at 48 columns, and no line
    // may ask for the condensed font.
    danfe.SuportaCondensado = false;
    const QByteArray normal = Imprime(nfe, 48);
    EXPECT_TRUE(TDecodificadorEscPos(normal).DoTipo(QStringLiteral("modo_pagina")).isEmpty());
    for (const TLinhaEscPos& linha : TDecodificadorEscPos(normal).Linhas)
        EXPECT_FALSE(linha.Condensado) << linha.Texto.toStdString();
}

TEST_F(DANFCeEscPos, CancelamentoComOEvento)
{
    TVEZuNFe nfc;
    danfe.VEZuNFe = &nfc;
    const TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
    // The cancellation layout takes its event data from the component linked above, not from the
    // note, so the event is filled in there.
    auto& ev = nfc.EventoNFe().Evento.Add();
    ev.InfEvento.detEvento.xJust = QStringLiteral("CLIENTE DESISTIU DA COMPRA");
    ev.InfEvento.dhEvento = QDateTime(QDate(2026, 12, 21), QTime(10, 5));
    ev.InfEvento.nSeqEvento = 1;
    ev.RetInfEvento.tpAmb = TnfTipoAmbiente::taProducao;
    ev.RetInfEvento.xMotivo = QStringLiteral("Evento registrado e vinculado a NF-e");
    ev.RetInfEvento.nProt = QStringLiteral("135260000099999");
    // This flag is what makes the same ImprimirDANFE call print the cancellation instead of the
    // sale.
    danfe.Cancelada = true;
    teste.impressora.ColunasFonteNormal = 48;
    danfe.ImprimirDANFE(nfe);
    const QString texto = Texto(teste.Escrito());
    // The number is padded to nine digits and the series to three. The texts have accents, so they
    // are read as UTF-8 before the search.
    for (const char* esperado : { "Nota Fiscal para Consumidor Final", "Número: 000000123 Série: 001",
             "Valor Documento: R$ 20,97", "CHAVE ACESSO", "EVENTO", "Sequencia: 1", "Ambiente:  PRODUCAO",
             "Protocolo: 135260000099999", "JUSTIFICATIVA", "CLIENTE DESISTIU DA COMPRA",
             "Consulta via leitor de QR Code", "CONSUMIDOR NÃO IDENTIFICADO" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(FormatarChaveAcesso(nfe.infNFe.ID.mid(3))));
    // A cancelled receipt still carries its key and one QR code, so the customer can look the note
    // up.
    EXPECT_EQ(TDecodificadorEscPos(teste.Escrito()).DoTipo(QStringLiteral("qr_dados")).size(), 1);
    QFile bin(PastaArtefatos() + QStringLiteral("danfce-cancelamento-48.bin"));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    bin.write(teste.Escrito());
}

TEST_F(DANFCeEscPos, AlturasDasRegioesDeModoPagina)
{
    TVEZuPosPrinter& p = teste.impressora;
    // Pairs of text length and region height. 19 and 20 lie on the two sides of a step, where the
    // height goes from 248 to 280, and 599 is the longest text accepted.
    const QList<QPair<int, int>> qr = { { 19, 248 }, { 20, 280 }, { 60, 312 }, { 599, 696 } };
    for (const auto& [tamanho, altura] : qr)
        EXPECT_EQ(p.CalcularAlturaQRCodeAlfaNumM(QString(tamanho, u'x')), altura) << tamanho;
    EXPECT_EQ(
        MensagemDe([&] { p.CalcularAlturaQRCodeAlfaNumM(QString(600, u'x')); }), QStringLiteral("QRCode muito grande"));
    // The spacing stays as set here until it is changed below; the two heights and the region text
    // depend on it.
    p.EspacoEntreLinhas = 0;
    EXPECT_EQ(p.CalcularAlturaTexto(3), 186); // 0 counts as 60
    EXPECT_EQ(p.CalcularLinhasAltura(5), 2); // 2.5 to even
    // Three lines at spacing 10 give 3 x 10 + 6 = 36, the same 6 extra as in 3 x 60 + 6 = 186
    // above.
    p.EspacoEntreLinhas = 10;
    EXPECT_EQ(p.CalcularAlturaTexto(3), 36);
    // The arguments are left, top, height and width, with the height before the width: 250 is the
    // height and 325 the width. The mp_espaco value is the spacing of 10 set just above.
    EXPECT_EQ(p.ConfigurarRegiaoModoPagina(270, 0, 250, 325),
        QStringLiteral("<mp_direcao>0</mp_direcao><mp_esquerda>270</mp_esquerda><mp_topo>0</mp_topo>"
                       "<mp_altura>250</mp_altura><mp_largura>325</mp_largura><mp_espaco>10</mp_espaco>"
                       "</mp_configurar>"));
    // A blank path and a missing file both count as no usable logo, answered with false and not
    // with an exception.
    EXPECT_FALSE(p.ValidaLogoBmp(QStringLiteral("  ")));
    EXPECT_FALSE(p.ValidaLogoBmp(teste.home.Caminho() + QStringLiteral("nao-existe.bmp")));
}

} // namespace

TEST(DANFCeLigacao, RelatorioQueSaiAntesDesligaOComponente)
{
    TVEZuNFe nfc;
    {
        TVEZuNFeDANFeESCPOS danfce;
        // SetDANFE ties both sides: the component points to the report and the report back to the
        // component.
        nfc.SetDANFE(&danfce);
        EXPECT_EQ(danfce.VEZuNFe, &nfc);
        EXPECT_EQ(nfc.DANFE, &danfce);
    }
    // The report was destroyed at the end of the block while the component lives on. Its
    // destructor has to clear this pointer, or the component would go on using a report that no
    // longer exists.
    EXPECT_EQ(nfc.DANFE, nullptr);
    // Unlinked by the component, a report keeps no back-link.
    TVEZuNFeDANFeESCPOS danfce;
    nfc.SetDANFE(&danfce);
    // Passing null has to clear the report's pointer too, so that it does not reach for a
    // component it no longer belongs to.
    nfc.SetDANFE(nullptr);
    EXPECT_EQ(danfce.VEZuNFe, nullptr);
}
