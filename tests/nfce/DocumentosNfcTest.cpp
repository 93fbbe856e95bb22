// The store of the sale's fiscal documents in the XML databases of the half-years, on real SQLite
// files, natively and through the ODBC engine: which database a sale's document goes to, what a
// rewrite keeps, which row is loaded, the emission-type toggle of the key, the time-out that stays,
// the pending documents of two half-years and a write that fails.

#include "core/TDMBancoXml.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QFile>

namespace {

// In the NF-e key layout this is model 65, series 001, number 000165439, emission type 9 at index
// 34 and check digit 9 at the end. The tests count on it matching the sample XML.
const QString ChaveAmostra = "29181033657677000156650010001654399001654399";

// A file that does not open is recorded as a failure, yet an empty string is still returned;
// ASSERT cannot be used in a function that returns a value.
QString XmlAmostra()
{
    QFile arquivo(PastaReferencia() + "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml");
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return QString::fromUtf8(arquivo.readAll());
}

struct TMotorCaso {
    const char* Motor;
};

// Runs each test once per database engine. The sales rows go in through banco and the documents
// are read back through xml, past the code under test.
class DocumentosNfc : public TBancoFiscalTeste, public ::testing::WithParamInterface<TMotorCaso> {
protected:
    void SetUp() override
    {
        // The engine is set before the base SetUp, so that whatever it opens already finds the
        // engine of this case.
        ASSERT_TRUE(GravaValorInstalacao("BANCO", "Motor", GetParam().Motor));
        TBancoFiscalTeste::SetUp();
        xml = DMConnect->dbXml;
        // Only the current half-year gets its tables here; tests that need another one create it,
        // and others rely on its absence.
        CriaTabelasXml(QString());
    }

    // The three tables of an XML database; empty name: the connection's current one.
    void CriaTabelasXml(const QString& base) { CriaTabelasBancoXml(xml, base); }
    // The fiscal number is the code without its leading million (1000010 gives 10), and the date
    // decides which half-year's database takes the document.
    void InsereVenda(int cupom, const QDateTime& data, const char* modelo = "65")
    {
        banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO, DATA_EMISSAO) "
                       "VALUES (:c, 1, :n, :m, :d)",
            { "c", "n", "m", "d" }, { cupom, cupom % 1000000, modelo, data });
    }
    // The table name is joined into the SQL because it cannot be bound, which also lets a caller
    // name another database. Ordering by modo_emissao puts a sale's row of mode 1 before its row
    // of mode 9.
    TResultadoSql Linhas(const QString& tabela, int cupom)
    {
        return xml->Consulta("SELECT flg_enviada, nf_chave, digest_value, data_emissao, modo_emissao, "
                             "tempo_transmissao, protocolo_aut, nf_modelo, cod_status FROM "
                + tabela + " WHERE cod_vnd_nota = :c ORDER BY modo_emissao",
            { "c" }, { cupom });
    }

    TConexaoBanco* xml = nullptr;
};

TEST_P(DocumentosNfc, DocumentoNoBancoDoSemestreDaVenda)
{
    CriaTabelasXml("BancoXML_2026_01");
    // The clock is in July but the sale is from 30 June at 23:50, so the document belongs to
    // BancoXML_2026_01 and the current database must stay without it.
    relogio.Define(QDateTime(QDate(2026, 7, 2), QTime(9, 0)));
    InsereVenda(1000010, QDateTime(QDate(2026, 6, 30), QTime(23, 50)));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000010, ChaveAmostra, XmlAmostra(), "G", "", "", 1, 0));

    EXPECT_EQ(Linhas("BancoXML_2026_01.dbo.nfe_documento", 1000010).Linhas.size(), 1);
    EXPECT_TRUE(Linhas("nfe_documento", 1000010).Linhas.isEmpty());
    EXPECT_EQ(DMNfce->AchaDigNfc(1000010, 1), TDMNfce::AchaDigestValue(XmlAmostra()));
    // Two empty digests would also pass the comparison above, so the value is checked to be there.
    EXPECT_FALSE(DMNfce->AchaDigNfc(1000010, 1).isEmpty());
}

TEST_P(DocumentosNfc, ReescritaDescreveOXmlGuardadoEMantemAPrimeiraData)
{
    InsereVenda(1000011, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    // This XML carries neither key nor digest, so the digest given is the one stored; the last
    // argument, a transmission time of 0, is stored as NULL.
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000011, "", "<NFe/>", "G", "", "DIGANTIGO", 0, 0));
    auto linha = Linhas("nfe_documento", 1000011).Linhas.first();
    EXPECT_EQ(linha.value(2).toString(), "DIGANTIGO");
    EXPECT_EQ(linha.value(4).toInt(), 0);
    EXPECT_TRUE(linha.value(5).isNull());
    const QDateTime primeira = linha.value(3).toDateTime();

    // A minute passes so that a rewritten issue date would differ from the first one.
    relogio.Avanca(60000);
    const QString assinado = XmlAmostra();
    // The key and digest given are deliberately stale: those in the signed XML must win. The same
    // sale and mode 0 rewrite the one row instead of adding a second.
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000011, "CHAVEVELHA", assinado, "C", "135260000000001", "DIGANTIGO", 0, 3));
    const auto linhas = Linhas("nfe_documento", 1000011).Linhas;
    ASSERT_EQ(linhas.size(), 1);
    linha = linhas.first();
    EXPECT_EQ(linha.value(0).toString(), "C");
    EXPECT_EQ(linha.value(1).toString(), ChaveAmostra);
    EXPECT_EQ(linha.value(2).toString(), TDMNfce::AchaDigestValue(assinado));
    EXPECT_EQ(linha.value(3).toDateTime(), primeira);
    EXPECT_EQ(linha.value(5).toInt(), 3);
    EXPECT_EQ(linha.value(6).toString(), "135260000000001");
    EXPECT_EQ(linha.value(7).toString(), "65");
}

// The key stored is the one of the document's own infNFe Id when it has one: the first infNFe tag
// that holds an Id of 44 digits after a blank, whatever comes before it; else the one given.
TEST_P(DocumentosNfc, AChaveGuardadaEADoIdDoInfNFe)
{
    // Only the first two digits change and the check digit is not recalculated, so the choice
    // rests on the 44 digits and not on a valid key.
    const QString outra = QString(ChaveAmostra).replace(0, 2, "35");
    // In order: Id after another attribute; infNFeSupl, which merely begins with the same name,
    // then a tab as the blank; a key of 43 digits passed over for the next tag; xId, which is not
    // Id; an Id in the text outside the tag. The last two fall back to the key given.
    const struct {
        QString Xml;
        QString Chave;
    } casos[] = {
        { "<NFe><infNFe versao=\"4.00\" Id=\"NFe" + ChaveAmostra + "\">x</infNFe></NFe>", ChaveAmostra },
        { "<NFe><infNFeSupl/><infNFe\tId=\"NFe" + ChaveAmostra + "\" versao=\"4.00\"/></NFe>", ChaveAmostra },
        { "<NFe><infNFe Id=\"NFe" + ChaveAmostra.left(43) + "\"/><infNFe Id=\"NFe" + outra + "\"/></NFe>", outra },
        { "<NFe><infNFe xId=\"NFe" + ChaveAmostra + "\">x</infNFe></NFe>", "DADA" },
        { "<NFe><infNFe>Id=\"NFe" + ChaveAmostra + "\"</infNFe></NFe>", "DADA" },
    };
    // Each case has a sale of its own, 1000020 to 1000024, so no case reads a row left by another.
    int cupom = 1000020;
    for (const auto& caso : casos) {
        InsereVenda(cupom, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
        ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, "DADA", caso.Xml, "G", "", "", 1, 0));
        EXPECT_EQ(Linhas("nfe_documento", cupom).Linhas.first().value(1).toString(), caso.Chave)
            << caso.Xml.toStdString();
        ++cupom;
    }
}

TEST_P(DocumentosNfc, CarregaALinhaAutorizadaSenaoADeMaiorLetra)
{
    InsereVenda(1000012, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    const QString xml1 = XmlAmostra();
    QString xml9 = xml1;
    // The other number tells which of the sale's two rows was loaded.
    xml9.replace("<nNF>165439</nNF>", "<nNF>165440</nNF>");
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000012, "", xml9, "F", "OFF", "", 9, 0));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000012, "", xml1, "C", "1", "", 1, 0));
    // The session starts on SAT, so that a change to NFC can only come from the load.
    SessaoVenda.NFCE.MODO = TTipoNFC::SAT;
    // A reloaded document is reprinted without the change of the sale that issued it.
    DMImpressao->CriaComponentesImpressao();
    DMImpressao->DanfeNFCEscPos->vTroco = TCurrency(5.10);
    // The C row is taken although F is the higher letter: an authorised document goes before the
    // order of letters.
    ASSERT_TRUE(DMNfce->CarregaXmlBco(1000012, false));
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->vTroco, TCurrency());
    ASSERT_EQ(DMDados->AcNFC->NotasFiscais().Count(), 1);
    EXPECT_EQ(DMDados->AcNFC->NotasFiscais().Items(0).NFe().Ide.nNF, 165439);
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::NFC);

    // With the C gone, the rows hold R in mode 1 and F in mode 9, and the letter decides.
    ASSERT_TRUE(DMNfce->AlteraStatusDocNfc(1000012, 1, "R"));
    SessaoVenda.NFCE.MODO = TTipoNFC::SAT;
    ASSERT_TRUE(DMNfce->CarregaXmlBco(1000012, false));
    EXPECT_EQ(DMDados->AcNFC->NotasFiscais().Items(0).NFe().Ide.nNF, 165439); // R beats F
    // Loading the R row leaves the session's mode as it was, unlike the C row above.
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::SAT);

    EXPECT_FALSE(DMNfce->CarregaXmlBco(1000099, false));
    // A failed load also empties the list, so the previous sale's document cannot be taken for
    // this one.
    EXPECT_EQ(DMDados->AcNFC->NotasFiscais().Count(), 0);
    EXPECT_TRUE(operadorUi.Textos().contains("Documento não encontrado!"));
}

TEST_P(DocumentosNfc, TempoEsgotadoNuncaSobrescrito)
{
    InsereVenda(1000013, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000013, "", "<NFe/>", "G", "", "", 1, 0));
    DMNfce->GravaCodErroDocNfc(1000013, 1, 12007);
    EXPECT_EQ(DMNfce->AchaDocNfc(1000013, 1), 12007);
    // The time-out 12002 may replace 12007, but the 12029 that follows must not replace it. A
    // time-out leaves open whether the document arrived, and a later error would hide that.
    DMNfce->GravaCodErroDocNfc(1000013, 1, 12002);
    DMNfce->GravaCodErroDocNfc(1000013, 1, 12029);
    EXPECT_EQ(DMNfce->AchaDocNfc(1000013, 1), 12002);
}

TEST_P(DocumentosNfc, PendentesSomamOsDoisSemestres)
{
    for (int c : { 1000020, 1000021, 1000022, 1000023 })
        InsereVenda(c, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000020, "", "<NFe/>", "F", "", "", 1, 0));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000020, "", "<NFe/>", "F", "OFF", "", 9, 0)); // twins: one sale
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000021, "", "<NFe/>", "R", "", "", 1, 0));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000022, "", "<NFe/>", "G", "", "", 1, 0)); // not sent by the queue
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000023, "", "<NFe/>", "C", "1", "", 1, 0));
    // The earlier half-year has no database yet, and the count has to work without it.
    EXPECT_FALSE(xml->BancoExiste(NomeBancoXmlAnterior()));
    // Sale 1000020 counts once for its two F rows and 1000021 once for its R; G and C are not
    // pending.
    EXPECT_EQ(DMNfce->QtdeNfcPendente(), 2);
    EXPECT_TRUE(DMNfce->VerificaNFCPendente(0, false));
    EXPECT_EQ(DMDados->qrNfcPendente->RecordCount(), 2);

    CriaTabelasXml("BancoXML_2026_01");
    // A June sale is stored in the database just created, so the total becomes 2 + 1 = 3.
    InsereVenda(1000001, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000001, "", "<NFe/>", "F", "", "", 1, 0));
    EXPECT_EQ(DMNfce->QtdeNfcPendente(), 3);
}

TEST_P(DocumentosNfc, EscritaQueFalhaERecusada)
{
    // A sale of a half-year whose database does not exist: nothing can be stored.
    InsereVenda(1000030, QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    EXPECT_FALSE(DMNfce->GravaDocNfc(1000030, "", "<NFe/>", "G", "", "", 1, 0));
    EXPECT_FALSE(DMNfce->GravaDocNfcCancelada(1000030, 65, ChaveAmostra, "<procEventoNFe/>", "1"));
    EXPECT_FALSE(operadorUi.Textos().isEmpty());
    // Dropping the table makes the write fail in a database that otherwise works, a different
    // failure from the absent database above.
    xml->Execute("DROP TABLE nfe_inutiliza");
    EXPECT_FALSE(DMNfce->GravaDocNfcInutilizada(10, 12));
}

TEST_P(DocumentosNfc, CancelamentoEProtocolos)
{
    InsereVenda(1000040, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000040, "", "<NFe/>", "C", "1", "", 1, 0));
    ASSERT_TRUE(DMNfce->GravaDocNfcCancelada(1000040, 65, ChaveAmostra, "<procEventoNFe/>", "P1"));
    // A second cancellation of the same sale replaces the first: one row remains, with P2.
    ASSERT_TRUE(DMNfce->GravaDocNfcCancelada(1000040, 65, ChaveAmostra, "<procEventoNFe/>", "P2"));
    const auto canc = xml->Consulta("SELECT protocolo_canc, chk_exportado FROM nfe_cancelada").Linhas;
    ASSERT_EQ(canc.size(), 1);
    EXPECT_EQ(canc.first().value(0).toString(), "P2");
    EXPECT_TRUE(DMNfce->GravaProtocoloCancNFE(1000040, "P2", 1));
    // Sale 1000041 has no document row, so storing its protocol creates one, with emission mode 0.
    EXPECT_TRUE(DMNfce->GravaProtocoloCancNFE(1000041, "P3", 2));
    const auto linhas = xml->Consulta("SELECT cod_vnd_nota, modo_emissao, protocolo_canc FROM nfe_documento "
                                      "ORDER BY cod_vnd_nota")
                            .Linhas;
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].value(2).toString(), "P2");
    EXPECT_EQ(linhas[1].value(1).toInt(), 0);
    ASSERT_TRUE(DMNfce->AtualizaChaveNFC(1000040, ChaveAmostra));
    // The new key is looked for in the sale's row in the sales database, not among the documents.
    EXPECT_EQ(banco->Consulta("SELECT nf_chave FROM vnd_nota WHERE cod_vnd_nota = 1000040").Linhas.first().value(0),
        ChaveAmostra);
}

TEST_P(DocumentosNfc, ChaveTrocadaNuncaLevaODigestGuardado)
{
    InsereVenda(1000050, QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    const QString assinado = XmlAmostra();
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000050, "", assinado, "F", "OFF", "", 9, 0));
    // The row's digest now differs from the one inside the XML, so the last check can tell an
    // untouched row from one rewritten out of the document. No WHERE is needed, as the table holds
    // a single row.
    xml->Execute("UPDATE nfe_documento SET digest_value = 'OUTRODIGEST'");

    // The same key: the document as stored, with its own digest.
    ASSERT_TRUE(DMNfce->CarregaXmlBcoChave(1000050, ChaveAmostra, ChaveAmostra));
    ASSERT_EQ(DMDados->AcNFC->NotasFiscais().Count(), 1);
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::OFF);

    // A new key needs a new signature; without a certificate the document is not handed on with a
    // digest copied into it.
    const QString nova = TDMNfce::ChaveNfeOfToChaveNfeOn(ChaveAmostra);
    EXPECT_FALSE(DMNfce->CarregaXmlBcoChave(1000050, ChaveAmostra, nova));
    // The refused document must not stay loaded, where the caller could still print or send it.
    EXPECT_EQ(DMDados->AcNFC->NotasFiscais().Count(), 0);
    EXPECT_FALSE(operadorUi.Textos().isEmpty());
    EXPECT_EQ(DMNfce->AchaDigNfc(1000050, 9), "OUTRODIGEST"); // the row is left as it was
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosNfc,
    ::testing::Values(TMotorCaso { "sqlite" }, TMotorCaso { "sqlite-odbc" }),
    [](const auto& caso) { return std::string(caso.param.Motor[6] ? "Odbc" : "Sqlite"); });

TEST(ChaveNfe, TipoDeEmissaoAlternadoComDigitoValido)
{
    int digitoAmostra = 0;
    ASSERT_TRUE(CalcularDigitoChave(digitoAmostra, ChaveAmostra.left(43)));
    // The check digit is calculated for the contingency key, so that the round trip below can
    // return exactly this text.
    const QString contingencia = ChaveAmostra.left(43) + QString::number(digitoAmostra);
    // Despite its name the function toggles both ways: 9 becomes 1 here, and the second call turns
    // 1 back into 9.
    const QString on = TDMNfce::ChaveNfeOfToChaveNfeOn(contingencia);
    EXPECT_EQ(on.at(34), '1');
    EXPECT_EQ(on.left(34), contingencia.left(34));
    // Together with the first 34 digits this covers all but index 34 and the check digit, the only
    // two that may change.
    EXPECT_EQ(on.mid(35, 8), contingencia.mid(35, 8));
    const QString off = TDMNfce::ChaveNfeOfToChaveNfeOn(on);
    EXPECT_EQ(off, contingencia);
    for (const QString& chave : { on, off }) {
        // -1 equals no digit, so a calculation that left the variable alone could not pass.
        int digito = -1;
        ASSERT_TRUE(CalcularDigitoChave(digito, chave.left(43)));
        EXPECT_EQ(chave.right(1).toInt(), digito);
    }
    EXPECT_EQ(TDMNfce::AchaDigestValue("<a><DigestValue>abc=</DigestValue></a>"), "abc=");
    EXPECT_EQ(TDMNfce::AchaDigestValue("<a/>"), "");
}

TEST(BancoXml, SemestreAnteriorEmJaneiroEEmJulho)
{
    // The names without a date argument follow the clock. In January the previous half-year lies
    // in the year before, and the suffix is the first month of the half-year, 01 or 07.
    TRelogioTeste relogio { QDateTime(QDate(2026, 1, 15), QTime(8, 0)) };
    EXPECT_EQ(NomeBancoXmlAnterior(), "BancoXML_2025_07");
    EXPECT_EQ(NomeBancoXmlAtual(), "BancoXML_2026_01");
    // Midnight on 1 July is the first instant of the second half-year.
    relogio.Define(QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    EXPECT_EQ(NomeBancoXmlAnterior(), "BancoXML_2026_01");
    // With a date given, the date decides and not the clock: 30 June still belongs to the first
    // half-year although the clock is in July.
    EXPECT_EQ(NomeBancoXml(QDate(2026, 6, 30)), "BancoXML_2026_01");
}

} // namespace
