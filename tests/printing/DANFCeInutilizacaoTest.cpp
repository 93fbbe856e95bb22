// The number-voiding layout of the DANFCe on ESC/POS, read back with the test decoder: the answer's
// fields, the issuer of the document when there is one, the reason, and the checks of what it needs.

#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TinutNFe.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Runs the action and turns a thrown std::exception into its message. An empty result means that
// nothing was thrown, so the tests can compare the text directly or just ask whether it is empty.
QString Erro(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        // The message bytes are read as UTF-8, which keeps accented texts such as "não atribuído"
        // equal to the literals in the tests.
        return QString::fromUtf8(erro.what());
    }
    return QString();
}

class DANFCeInutilizacao : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test may clear fields or pointers
    // without touching the others. The printer is left inactive: tests that print call Ativar
    // themselves, and the last one depends on its absence.
    void SetUp() override
    {
        danfe.PosPrinter = &teste.impressora;
        danfe.Sistema = QStringLiteral("NorvaNCF");
        teste.impressora.ColunasFonteNormal = 48;
        danfe.VEZuNFe = &nfc;
        // A reference, so the assignments below fill the same object that the tests hand to
        // ImprimirINUTILIZACAO.
        TRetInutNFe& ret = inut.RetInutNFe;
        ret.tpAmb = TnfTipoAmbiente::taProducao;
        ret.cUF = 35;
        ret.ano = 26;
        ret.Modelo = 65;
        ret.Serie = 1;
        ret.nNFIni = 120;
        ret.nNFFin = 125;
        ret.cStat = 102;
        ret.xMotivo = QStringLiteral("Inutilizacao de numero homologado");
        ret.nProt = QStringLiteral("135260000077777");
        // Hour, minute and second have one digit each, to show the zero padding: 09:05:07.
        ret.dhRecbto = QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7));
        ret.xJust = QStringLiteral("NUMERACAO PULADA POR FALHA DO SISTEMA");
    }
    // Decodes all bytes written so far. The pieces are joined by line feeds, so an expected text
    // matches only when it lies within one piece.
    QString Texto() const { return TDecodificadorEscPos(teste.Escrito()).Textos().join(u'\n'); }

    TImpressoraTeste teste;
    TVEZuNFe nfc;
    TinutNFe inut;
    // Declared last and so destroyed first: it holds pointers to the printer and to nfc above.
    TVEZuNFeDANFeESCPOS danfe;
};

TEST_F(DANFCeInutilizacao, CamposDaRespostaComOEmitente)
{
    const TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    teste.impressora.Ativar();
    danfe.ImprimirINUTILIZACAO(&inut, &nfe);
    const QString texto = Texto();
    // The blanks count: each label is padded to 18 characters, so "ANO:" takes 14 blanks before
    // its value.
    for (const char* esperado : { "INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E",
             "Não possui valor fiscal, simples representação do fato indicado abaixo.", "INUTILIZAÇÃO",
             "ÓRGÃO:            35", "AMBIENTE:         PRODUÇÃO", "ANO:              26", "MODELO:           65",
             "SERIE:            1", "NUM. INUTILIZADA: 120 a 125",
             "STATUS:           102 - Inutilizacao de numero homologado",
             "NÚM. PROTOCOLO:   135260000077777 21/12/2026 09:05:07", "JUSTIFICATIVA",
             "NUMERACAO PULADA POR FALHA DO SISTEMA", "NorvaNCF" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(nfe.Emit.xNome)) << texto.toStdString();
    QFile bin(PastaArtefatos() + QStringLiteral("danfce-inutilizacao-48.bin"));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
    bin.write(teste.Escrito());
}

TEST_F(DANFCeInutilizacao, SemDocumentoSemJustificativaEEmHomologacao)
{
    // With no reason given, its heading must disappear too, not just the text below it.
    inut.RetInutNFe.xJust.clear();
    inut.RetInutNFe.tpAmb = TnfTipoAmbiente::taHomologacao;
    teste.impressora.Ativar();
    danfe.ImprimirINUTILIZACAO(&inut);
    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("AMBIENTE:         HOMOLOGAÇÃO - SEM VALOR FISCAL")));
    EXPECT_FALSE(texto.contains(QStringLiteral("JUSTIFICATIVA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NUM. INUTILIZADA: 120 a 125")));
}

TEST_F(DANFCeInutilizacao, ExigeComponenteEObjetoENadaFicaNoBuffer)
{
    EXPECT_EQ(Erro([&] { danfe.ImprimirINUTILIZACAO(nullptr); }), "Objeto de inutilização não atribuído.");
    danfe.VEZuNFe = nullptr;
    EXPECT_EQ(Erro([&] { danfe.ImprimirINUTILIZACAO(&inut); }), "Componente VEZuNFe não atribuído");
    // Each pointer is put back before the next one is removed, so every call fails for a single
    // new cause.
    danfe.VEZuNFe = &nfc;
    danfe.PosPrinter = nullptr;
    EXPECT_EQ(Erro([&] { danfe.ImprimirINUTILIZACAO(&inut); }), "Componente PosPrinter não associado");
    danfe.PosPrinter = &teste.impressora;
    // Not active, and the layout does not activate it: the printer's own error, and an empty buffer.
    EXPECT_FALSE(Erro([&] { danfe.ImprimirINUTILIZACAO(&inut); }).isEmpty());
    // Checked after all four failed calls, so a layout that queued lines before its checks would
    // show up here.
    EXPECT_EQ(teste.impressora.Buffer.Count(), 0);
    EXPECT_TRUE(teste.Escrito().isEmpty());
}

} // namespace
