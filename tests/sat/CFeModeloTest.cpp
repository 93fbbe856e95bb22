// The CF-e model: its defaults, the reset rules, the two views of the emission date-time, the
// text of the document and its files.

#include "sat/TCFe.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

// Exercises TCFe on its own, with no SAT and no database. ClearSessao ends one sale and keeps what
// belongs to the terminal and the issuer, whereas Clear empties those as well. GerarXML writes
// text from the fields; SetXMLString fills the fields and keeps the bytes it read, and AsXMLString
// hands those bytes back until Clear drops them. SaveToFile and LoadFromFile carry the document to
// and from disk and record the path in NomeArquivo.
TEST(CFeModelo, ValoresAoCriar)
{
    TCFe cfe;
    EXPECT_EQ(cfe.ide.tpAmb, TnfTipoAmbiente::taHomologacao);
    EXPECT_EQ(cfe.Emit.cRegTrib, TnfRegTrib::RTSimplesNacional);
    EXPECT_EQ(cfe.Emit.cRegTribISSQN, TnfRegTribISSQN::RTISSNenhum);
    EXPECT_EQ(cfe.Emit.indRatISSQN, TnfindRatISSQN::irSim);
    EXPECT_EQ(cfe.Det.New().Imposto.ISSQN.indIncFisc, TnfindIncentivo::iiNao);
    EXPECT_EQ(cfe.Pagto.New().cMP, TnfCodigoMP::mpDinheiro);
    EXPECT_TRUE(cfe.RetirarAcentos);
    EXPECT_TRUE(cfe.RetirarEspacos);
    EXPECT_FALSE(cfe.IdentarXML);
    EXPECT_EQ(cfe.TamanhoIdentacao, 3);
    EXPECT_TRUE(cfe.AjustarTagNro);
    // Det holds one item by now, so the index asked for is 1, one past the last; GetItem must
    // throw there.
    EXPECT_THROW(cfe.Det.GetItem(cfe.Det.Count()), std::out_of_range);
}

TEST(CFeModelo, ClearSessaoGuardaOTerminalEOEmitente)
{
    TCFe cfe;
    cfe.infCFe.versaoDadosEnt = 0.08;
    cfe.ide.CNPJ = QStringLiteral("16716114000172");
    cfe.ide.signAC = QStringLiteral("assinatura");
    cfe.ide.numeroCaixa = 3;
    cfe.ide.nCFe = 48;
    cfe.ide.SetdEmi(QDate(2024, 3, 5));
    cfe.Emit.xNome = QStringLiteral("Loja");
    cfe.Det.New();
    cfe.Pagto.New();
    cfe.Pagto.vTroco = 2;
    cfe.obsFisco.New();
    cfe.InfAdic.obsFisco.New();
    cfe.InfAdic.infCpl = QStringLiteral("texto");
    cfe.signature.DigestValue = QStringLiteral("abc");
    // The text is generated before the reset, so the XMLOriginal check further down runs on a
    // model that has already been written out.
    cfe.GerarXML(true);

    cfe.ClearSessao();
    EXPECT_EQ(cfe.infCFe.versaoDadosEnt, TCurrency(0.08));
    EXPECT_EQ(cfe.ide.CNPJ, QStringLiteral("16716114000172"));
    EXPECT_EQ(cfe.ide.signAC, QStringLiteral("assinatura"));
    EXPECT_EQ(cfe.ide.numeroCaixa, 3);
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("Loja"));
    EXPECT_EQ(cfe.ide.nCFe, 0);
    EXPECT_FALSE(cfe.ide.dEmi().isValid());
    EXPECT_EQ(cfe.Det.Count(), 0);
    EXPECT_EQ(cfe.Pagto.Count(), 0);
    EXPECT_EQ(cfe.Pagto.vTroco, TCurrency());
    EXPECT_EQ(cfe.obsFisco.Count(), 0);
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);
    EXPECT_TRUE(cfe.InfAdic.infCpl.isEmpty());
    EXPECT_TRUE(cfe.signature.DigestValue.isEmpty());
    EXPECT_TRUE(cfe.XMLOriginal().isEmpty());

    // Runs on the same object, so the fields that survived ClearSessao are the ones shown to be
    // emptied here.
    cfe.Clear();
    EXPECT_TRUE(cfe.ide.CNPJ.isEmpty());
    EXPECT_TRUE(cfe.Emit.xNome.isEmpty());
    EXPECT_EQ(cfe.infCFe.versaoDadosEnt, TCurrency());
}

TEST(CFeModelo, DataEHoraDeEmissaoSaoVistasDeUmSoValor)
{
    TCFe::Tide ide;
    // The time is set before there is a date and must survive until one arrives. The 14:00 that
    // comes with the date is dropped, because SetdEmi takes the day alone: the result is 5 March
    // 2024 at 9:30.
    ide.SethEmi(QTime(9, 30));
    ide.SetdEmi(QDateTime(QDate(2024, 3, 5), QTime(14, 0)));
    EXPECT_EQ(ide.Emissao(), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    // The mirror case: 30 December 1899 is day zero of a Delphi date-time, so such a value stands
    // for a bare time. SethEmi takes 18:45 from it and keeps the day already set.
    ide.SethEmi(QDateTime(QDate(1899, 12, 30), QTime(18, 45)));
    EXPECT_EQ(ide.Emissao(), QDateTime(QDate(2024, 3, 5), QTime(18, 45)));
    EXPECT_EQ(ide.dEmi(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(ide.hEmi(), QTime(18, 45));
    ide.ClearSessao();
    EXPECT_FALSE(ide.Emissao().isValid());
}

TEST(CFeModelo, TextoDoDocumento)
{
    TCFe cfe;
    cfe.Emit.xNome = QStringLiteral("Padaria  São João");
    // RetirarEspacos stays at its default of true, which is why the two blanks in the name come
    // out as one. RetirarAcentos is turned off so that the accented letters reach the output.
    cfe.RetirarAcentos = false;
    const QByteArray xml = cfe.GerarXML(false);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe versao="));
    EXPECT_FALSE(xml.contains('\n'));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xNome>Padaria São João</xNome>").toUtf8())); // "ã" in two bytes

    // After a read, the text is the bytes read; after Clear the full form is written again.
    const QByteArray amostra = AmostraCFe(kVendaAutorizada);
    cfe.SetXMLString(amostra);
    EXPECT_EQ(cfe.AsXMLString(), amostra);
    cfe.Clear();
    EXPECT_TRUE(cfe.AsXMLString().contains("<CFe><infCFe versao=\"0.00\""));
}

TEST(CFeModelo, ArquivosDoDocumento)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("venda-cfe.xml"));
    TCFe cfe;
    cfe.SetXMLString(AmostraCFe(kVendaAutorizada));
    EXPECT_TRUE(cfe.SaveToFile(caminho));
    EXPECT_EQ(cfe.NomeArquivo, caminho);

    TCFe lido;
    EXPECT_TRUE(lido.LoadFromFile(caminho));
    EXPECT_EQ(lido.NomeArquivo, caminho);
    EXPECT_EQ(lido.XMLOriginal(), AmostraCFe(kVendaAutorizada));
    EXPECT_EQ(lido.ide.nCFe, 48);

    // A byte-order mark is not part of the document.
    QFile comBom(pasta.filePath(QStringLiteral("bom.xml")));
    ASSERT_TRUE(comBom.open(QIODevice::WriteOnly));
    comBom.write("\xEF\xBB\xBF" + AmostraCFe(kVendaAutorizada));
    // QFile buffers its writes, so the file is closed before LoadFromFile opens the same path.
    comBom.close();
    EXPECT_TRUE(lido.LoadFromFile(comBom.fileName()));
    EXPECT_EQ(lido.XMLOriginal(), AmostraCFe(kVendaAutorizada));

    EXPECT_THROW(lido.LoadFromFile(pasta.filePath(QStringLiteral("falta.xml"))), std::runtime_error);
    // A failed load leaves the name of the last file that was read, here the one with the
    // byte-order mark.
    EXPECT_EQ(lido.NomeArquivo, comBom.fileName());
    // SaveToFile does not create the missing folder; it throws.
    EXPECT_THROW(cfe.SaveToFile(pasta.filePath(QStringLiteral("sem/pasta.xml"))), std::runtime_error);
}
