// The DANFCe through the real printer component to ESC/POS bytes, read back with the test decoder:
// five documents at 48 and 42 columns against reviewed text, the QR payload, the grouped key, the
// summary, the cancellation layout, and a failed print that leaves nothing for the next receipt.

#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TEventoNFe.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TNFe Documento(const QString& caso)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.tpAmb = TnfTipoAmbiente::taProducao;
    nfe.Dest.CNPJCPF.clear();
    if (caso == QStringLiteral("offline"))
        nfe.Ide.tpEmis = TnfTipoEmissao::teOffLine;
    if (caso == QStringLiteral("homologacao"))
        nfe.Ide.tpAmb = TnfTipoAmbiente::taHomologacao;
    if (caso == QStringLiteral("consumidor")) {
        nfe.Dest.CNPJCPF = QStringLiteral("11144477735");
        nfe.Dest.xNome = QStringLiteral("JOSE DA SILVA");
        nfe.Dest.EnderDest.xLgr = QStringLiteral("AV PAULISTA");
        nfe.Dest.EnderDest.nro = QStringLiteral("1000");
        nfe.Dest.EnderDest.xBairro = QStringLiteral("BELA VISTA");
        nfe.Dest.EnderDest.xMun = QStringLiteral("SAO PAULO");
        nfe.Dest.EnderDest.UF = QStringLiteral("SP");
    }
    if (caso == QStringLiteral("ajustes")) {
        // 7.00 - 0.50 discount + 1.00 freight; 13.97 + 0.30 surcharge: 21.77, in three payments.
        nfe.Det[0].Prod.vDesc = 0.50;
        nfe.Det[0].Prod.vFrete = 1.00;
        nfe.Det[1].Prod.vOutro = 0.30;
        auto& t = nfe.Total.ICMSTot;
        t.vDesc = 0.50;
        t.vFrete = 1.00;
        t.vOutro = 0.30;
        t.vNF = 21.77;
        nfe.pag[0].vPag = 5.00;
        nfe.pag[1].vPag = 10.00;
        TpagCollectionItem& pix = nfe.pag.Add();
        pix.tPag = TnfFormaPagamento::fpPagamentoInstantaneo;
        pix.vPag = 6.77;
        nfe.pag.vTroco = 0;
    }
    const int tpEmis = nfe.Ide.tpEmis == TnfTipoEmissao::teOffLine ? 9 : 1;
    nfe.infNFe.ID = QStringLiteral("NFe")
        + GerarChaveAcesso(35, nfe.Ide.dEmi, nfe.Emit.CNPJCPF, 1, nfe.Ide.nNF, tpEmis, 4242, 65);
    const QString chave = nfe.infNFe.ID.mid(3);
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    nfe.infNFeSupl.qrCode
        = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + chave + QStringLiteral("|2|1|1|ABCDEF0123");
    if (tpEmis == 1) {
        nfe.procNFe().nProt = QStringLiteral("135260000012345");
        nfe.procNFe().dhRecbto = QDateTime(QDate(2026, 12, 21), QTime(10, 0, 5));
    }
    return nfe;
}

class DANFCeEscPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        danfe.PosPrinter = &teste.impressora;
        danfe.Sistema = QStringLiteral("NorvaNCF");
        danfe.ImprimeLogoLateral = false;
        danfe.ImprimeQRCodeLateral = false;
    }
    QByteArray Imprime(const TNFe& nfe, int colunas)
    {
        teste.impressora.ColunasFonteNormal = colunas;
        const qsizetype antes = teste.Escrito().size();
        danfe.ImprimirDANFE(nfe);
        return teste.Escrito().mid(antes);
    }

    TImpressoraTeste teste;
    TVEZuNFeDANFeESCPOS danfe;
};

QString Texto(const QByteArray& bytes)
{
    return TDecodificadorEscPos(bytes).Textos().join(u'\n') + u'\n';
}

TEST_F(DANFCeEscPos, CincoDocumentosIguaisAoTextoRevisado)
{
    const QStringList casos = { QStringLiteral("online"), QStringLiteral("offline"), QStringLiteral("homologacao"),
        QStringLiteral("consumidor"), QStringLiteral("ajustes") };
    for (const QString& caso : casos)
        for (const int colunas : { 48, 42 }) {
            SCOPED_TRACE(caso.toStdString() + " " + std::to_string(colunas));
            const TNFe nfe = Documento(caso);
            const QByteArray bytes = Imprime(nfe, colunas);
            const QString nome = QStringLiteral("danfce-%1-%2").arg(caso).arg(colunas);
            QFile bin(PastaArtefatos() + nome + QStringLiteral(".bin"));
            ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
            bin.write(bytes);
            const QString texto = Texto(bytes);
            QFile golden(PastaFonte() + QStringLiteral("tests/printing/danfce/") + nome + QStringLiteral(".txt"));
            if (qEnvironmentVariableIsSet("NORVA_GRAVA_TEXTOS") && golden.open(QIODevice::WriteOnly))
                golden.write(texto.toUtf8());
            golden.close();
            ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
            EXPECT_EQ(QString::fromUtf8(golden.readAll()), texto);

            const TDecodificadorEscPos leitura(bytes);
            const auto qr = leitura.DoTipo(QStringLiteral("qr_dados"));
            ASSERT_EQ(qr.size(), 1);
            EXPECT_EQ(leitura.DoTipo(QStringLiteral("qr_imprime")).size(), 1);
            EXPECT_EQ(QString::fromLatin1(qr[0].Dados), nfe.infNFeSupl.qrCode);
            static const QRegularExpression onzeGrupos(QStringLiteral("^\\s*(\\d{4} ){10}\\d{4}\\s*$"));
            const QString chave = FormatarChaveAcesso(nfe.infNFe.ID.mid(3));
            bool achou = false;
            for (const QString& linha : leitura.Textos())
                if (linha.trimmed() == chave && onzeGrupos.match(linha).hasMatch())
                    achou = true;
            EXPECT_TRUE(achou) << "the key in 11 groups of 4";
            EXPECT_EQ(texto.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA")), caso == QStringLiteral("offline"));
            EXPECT_EQ(
                texto.count(QStringLiteral("Pendente de autorização")), caso == QStringLiteral("offline") ? 2 : 0);
            EXPECT_EQ(texto.count(QStringLiteral("HOMOLOGAÇÃO")), caso == QStringLiteral("homologacao") ? 2 : 0);
            EXPECT_FALSE(leitura.DoTipo(QStringLiteral("corte_total")).isEmpty()
                && leitura.DoTipo(QStringLiteral("corte_parcial")).isEmpty());
        }
}

TEST_F(DANFCeEscPos, ResumoSemItensERestauraAOpcao)
{
    teste.impressora.ColunasFonteNormal = 48;
    const TNFe nfe = Documento(QStringLiteral("online"));
    danfe.ImprimirDANFEResumido(&nfe);
    const QString texto = Texto(teste.Escrito());
    EXPECT_FALSE(texto.contains(QStringLiteral("REFRIGERANTE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde. total de itens")));
    EXPECT_TRUE(danfe.ImprimeItens);
}

TEST_F(DANFCeEscPos, FalhaNaoDeixaLinhasParaOProximoRecibo)
{
    // The fiscal component is missing: the print stops, and the buffer it had filled is emptied.
    TNFe nfe = Documento(QStringLiteral("online"));
    nfe.infNFeSupl.qrCode.clear();
    teste.impressora.Buffer.Clear();
    danfe.Cancelada = true;
    EXPECT_ANY_THROW(danfe.ImprimirDANFE(nfe));
    EXPECT_EQ(teste.impressora.Buffer.Count(), 0);
    danfe.PosPrinter = nullptr;
    EXPECT_ANY_THROW(danfe.ImprimirDANFE(nfe));
}

TEST_F(DANFCeEscPos, TextoDasRotinas)
{
    EXPECT_EQ(TVEZuNFeDANFCEClass::Justifica(QStringLiteral("a|b|c"), 9), QStringLiteral("a   b   c"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::Justifica(QStringLiteral("a|b|c"), 8), QStringLiteral("a  b   c"));
    EXPECT_EQ(
        TVEZuNFeDANFCEClass::QuebraLinhas(QStringLiteral("abc def ghij"), 4), QStringLiteral("abc\r\ndef\r\nghij"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::FormatarValor(TCurrency(1234.5)), QStringLiteral("1.234,50"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::FormatarValor(TCurrency(0.5), QStringLiteral("-,0.00")), QStringLiteral("-0,50"));
    EXPECT_EQ(TVEZuNFeDANFCEClass::Centraliza(QStringLiteral(" x "), 7, u'='), QStringLiteral("== x =="));
    EXPECT_EQ(TVEZuNFeDANFCEClass::ZeroEsquerda(123, 9), QStringLiteral("000000123"));
}

} // namespace
