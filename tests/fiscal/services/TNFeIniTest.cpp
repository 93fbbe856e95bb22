// The document INI: the reader's syntax and precedence rules, the value forms, the failures, the
// groups that used to be lost on the way back, and a hand-written text that becomes a valid NFC-e.

#include "fiscal/model/EConvertError.h"
#include "fiscal/services/RotinasIni.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TNFeIni.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/fiscal/services/TNFeWTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

using namespace TNFeWTeste;

namespace {

// The tree of an INI text.
TNFe Importa(const QString& ini)
{
    const TConfiguracoesNFe conf;
    TNFe nfe;
    TNFeIni(nfe, conf).LerArqIni(ini);
    return nfe;
}

// The document written to INI and read back.
TNFe IdaVolta(TNFe nfe)
{
    const TConfiguracoesNFe conf;
    Escreve(nfe); // the key
    return Importa(TNFeIni(nfe, conf).GerarNFeIni());
}

const QString kMinimo = QStringLiteral("[Emitente]\nUF=SP\n");

TEST(TNFeIniTest, FirstSectionNameWinsAndIsNeverMerged)
{
    const TNFe nfe = Importa(kMinimo
        + QStringLiteral("[Identificacao]\nnatOp=VENDA\n[ide]\nnatOp=OUTRA\nnNF=9\n"
                         "[Destinatario]\n[dest]\nxNome=SO NO SEGUNDO\n"));
    EXPECT_EQ(nfe.Ide.natOp, QStringLiteral("VENDA"));
    EXPECT_EQ(nfe.Ide.nNF, 0);
    // A section without lines does not count: the second name is read.
    EXPECT_EQ(nfe.Dest.xNome, QStringLiteral("SO NO SEGUNDO"));
}

TEST(TNFeIniTest, KeyPrecedence)
{
    const TNFe nfe = Importa(kMinimo
        + QStringLiteral("[ide]\nnatOp=\nNaturezaOperacao=VENDA\nSERIE=7\n"
                         "; a comment\nnNF = 0x1F \nnNF=99\n[dest]\ncMun=abc\nCidadeCod=3550308\n"));
    EXPECT_EQ(nfe.Ide.natOp, QString()); // present, even empty
    EXPECT_EQ(nfe.Dest.EnderDest.cMun, 3550308); // an integer key counts only when it holds an integer
    EXPECT_EQ(nfe.Ide.serie, 7); // letter case of keys is ignored
    EXPECT_EQ(nfe.Ide.nNF, 31); // hexadecimal; the first occurrence is read
}

TEST(TNFeIniTest, DefaultsOfAnAlmostEmptyText)
{
    const TNFe nfe = Importa(QStringLiteral("[Emitente]\nUF=SP\nCidadeCod=3550308\n"));
    EXPECT_EQ(nfe.Ide.modelo, 65);
    EXPECT_EQ(nfe.Ide.serie, 1);
    EXPECT_EQ(nfe.Ide.verProc, QStringLiteral("VEZuNFe"));
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao, 4.0);
    EXPECT_EQ(nfe.Ide.cUF, 35); // from the issuer's state
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(nfe.Ide.tpAmb, TnfTipoAmbiente::taHomologacao); // the configuration's environment
    EXPECT_EQ(Importa(QStringLiteral("[Emitente]\nUF=XX\n")).Ide.cUF, 0);
}

TEST(TNFeIniTest, NumberedSectionsStopAtTheFirstGap)
{
    const TNFe nfe = Importa(kMinimo
        + QStringLiteral("[NFref002]\nrefNFe=43180906929383000163550010000000261000010301\n"
                         "[autXML001]\nCNPJ=11.222.333/0001-81\n[autXML02]\nCPF=111.444.777-35\n[autXML003]\nCNPJ=--\n"
                         "[autXML004]\nCNPJ=33657677000156\n"
                         "[NFref001]\nTipo=XYZ\n"));
    // NFref001 of an unknown kind is an empty reference; NFref002 is read after it.
    ASSERT_EQ(nfe.Ide.NFref.Count(), 2);
    EXPECT_TRUE(nfe.Ide.NFref[0].refNFe.isEmpty());
    EXPECT_FALSE(nfe.Ide.NFref[1].refNFe.isEmpty());
    ASSERT_EQ(nfe.autXML.Count(), 2); // autXML003 has no digit and ends the list
    EXPECT_EQ(nfe.autXML[0].CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe.autXML[1].CNPJCPF, QStringLiteral("11144477735"));

    const TNFe semPrimeiro = Importa(kMinimo + QStringLiteral("[Produto002]\ncProd=1\n[NFref002]\nTipo=NFe\n"));
    EXPECT_EQ(semPrimeiro.Det.Count(), 0);
    EXPECT_EQ(semPrimeiro.Ide.NFref.Count(), 0);
}

TEST(TNFeIniTest, KindOfAReferenceFromItsKeys)
{
    const TNFe nfe = Importa(kMinimo + QStringLiteral("[NFref001]\nIE=ISENTO\nCPF=11144477735\nnNF=5\n"));
    ASSERT_EQ(nfe.Ide.NFref.Count(), 1);
    EXPECT_EQ(nfe.Ide.NFref[0].RefNFP.CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(nfe.Ide.NFref[0].RefNFP.nNF, 5);
}

TEST(TNFeIniTest, PlacesWithoutDocumentAndItemFallbacks)
{
    const TNFe nfe = Importa(kMinimo
        + QStringLiteral("[Retirada]\nxLgr=RUA\n[Produto001]\nCodigo=7\nuCom=CX\nqCom=2\nvUnCom=1.5\n"
                         "[ICMS001]\nCSOSN=102\n[PIS001]\nCST=77\nvBC=10\nvPIS=1\n"));
    EXPECT_TRUE(nfe.Retirada.xLgr.isEmpty());
    ASSERT_EQ(nfe.Det.Count(), 1);
    const TDetCollectionItem& det = nfe.Det[0];
    EXPECT_EQ(det.Prod.cProd, QStringLiteral("7"));
    EXPECT_EQ(det.Prod.nItem, 1);
    EXPECT_EQ(det.Prod.uTrib, QStringLiteral("CX"));
    EXPECT_EQ(det.Prod.qTrib, TCurrency(2));
    EXPECT_DOUBLE_EQ(det.Prod.vUnTrib, 1.5);
    EXPECT_EQ(det.Imposto.ICMS.CST, TnfCSTIcms::cst00);
    EXPECT_EQ(det.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosn102);
    // An unknown PIS CST keeps the section's values out.
    EXPECT_TRUE(det.Imposto.PIS.vBC.EhZero());
    EXPECT_TRUE(det.Imposto.PIS.vPIS.EhZero());
}

TEST(TNFeIniTest, ImportStopsOnValuesThatMustConvert)
{
    const TConfiguracoesNFe conf;
    const struct {
        const char* nome;
        QString texto;
    } casos[] = {
        { "data", kMinimo + QStringLiteral("[ide]\ndhEmi=31/02/2026\n") },
        { "adicao",
            kMinimo + QStringLiteral("[Produto001]\ncProd=1\n[DI001001]\nnDi=1\n[adi001001001]\nnAdicao=A1\n") },
        { "issqn_sem_municipio", kMinimo + QStringLiteral("[Produto001]\ncProd=1\n[ISSQN001]\nvBC=10\n") },
        { "dia_da_cana", kMinimo + QStringLiteral("[forDia001]\ndia=um\n") },
    };
    for (const auto& caso : casos) {
        TNFe nfe;
        EXPECT_THROW(TNFeIni(nfe, conf).LerArqIni(caso.texto), EConvertError) << caso.nome;
    }
    // An ISSQN section whose base is not positive is not read at all.
    EXPECT_NO_THROW(Importa(kMinimo + QStringLiteral("[Produto001]\ncProd=1\n[ISSQN001]\nvBC=0\n")));
}

// A version no layout number can be (found by fuzzing: its hundredths overflowed an int) is the
// writer's alert and the document is written as one without a version.
TEST(TNFeIniTest, VersionBeyondAnyLayoutIsAnAlert)
{
    const TConfiguracoesNFe conf;
    for (const char* versao : { "42490114", "1e300", "-1" }) {
        TNFe nfe;
        TNFeIni ini(nfe, conf);
        ASSERT_TRUE(ini.LerArqIni(QStringLiteral("[infNFe]\nVersao=%1\n").arg(QLatin1String(versao)) + kMinimo));
        EXPECT_EQ(ini.Alertas.filter(QStringLiteral("versao")).size(), 1) << versao;
        EXPECT_TRUE(ini.XML.contains(QStringLiteral("versao=\"0.00\""))) << versao;
    }
}

TEST(TNFeIniTest, TextOrFile)
{
    const TConfiguracoesNFe conf;
    TNFe nfe;
    TNFeIni ini(nfe, conf);
    for (const QString& ruim : { QString(), QStringLiteral("<NFe>texto</NFe>"), QString(300, 'a') })
        try {
            ini.LerArqIni(ruim);
            ADD_FAILURE() << "accepted " << ruim.toStdString();
        } catch (const EVEZuDFeException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("String INI informada não é válida."));
        }
    try {
        ini.LerArqIni(QStringLiteral("/nao/existe.ini"));
        ADD_FAILURE();
    } catch (const EVEZuDFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
    }

    // A file in Windows-1252, and "\x" escapes in a text.
    TPastaTesteTerminal pasta;
    const QString arquivo = pasta.Caminho() + QStringLiteral("/nota.ini");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Emitente]\r\nUF=SP\r\nxNome=A\xC7\xDA"
            "CAR\r\n");
    f.close();
    EXPECT_EQ(Importa(arquivo).Emit.xNome, QStringLiteral("AÇÚCAR"));
    EXPECT_EQ(Importa(QStringLiteral("[Emitente]\nUF=SP\nxFant=P\\x41O\n")).Emit.xFant, QStringLiteral("PAO"));
}

// Numbers and dates are written in one form whatever the workstation, and both that form and the
// regional one read back.
TEST(TNFeIniTest, FixedFormsOfNumbersAndDates)
{
    EXPECT_EQ(NumeroParaTextoIni(4.5), QStringLiteral("4.5"));
    EXPECT_EQ(NumeroParaTextoIni(4.0), QStringLiteral("4"));
    EXPECT_EQ(NumeroParaTextoIni(1234567.891), QStringLiteral("1234567.891"));
    EXPECT_EQ(
        DataHoraParaTextoIni(QDateTime(QDate(2026, 12, 21), QTime(9, 5, 7))), QStringLiteral("21/12/2026 09:05:07"));
    EXPECT_EQ(DataHoraParaTextoIni(QDateTime(QDate(2026, 12, 21), QTime(0, 0))), QStringLiteral("21/12/2026"));
    EXPECT_EQ(DataHoraParaTextoIni(QDateTime()), QStringLiteral("0"));

    const struct {
        const char* texto;
        double valor;
    } numeros[] = { { "4,5", 4.5 }, { "4.5", 4.5 }, { "1.234,56", 1234.56 }, { "1,234.56", 1234.56 }, { " 7 ", 7 },
        { "", -1 }, { "abc", -1 } };
    for (const auto& n : numeros)
        EXPECT_DOUBLE_EQ(TextoParaNumeroDef(QLatin1String(n.texto), -1), n.valor) << n.texto;

    const QDateTime esperado(QDate(2026, 12, 21), QTime(9, 5, 7));
    for (const char* texto : { "21/12/2026 09:05:07", "21-12-2026 09:05:07", "21.12.2026 09:05:07",
             "2026-12-21T09:05:07", "2026-12-21T09:05:07-03:00", "2026-12-21 09:05:07Z" })
        EXPECT_EQ(TextoIniParaDataHora(QLatin1String(texto)), esperado) << texto;
    EXPECT_EQ(TextoIniParaDataHora(QStringLiteral("21/12/2026")), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    EXPECT_FALSE(TextoIniParaDataHora(QStringLiteral("0")).isValid());
    EXPECT_THROW(TextoIniParaDataHora(QStringLiteral("12/21/2026")), EConvertError);

    // The machine's locale plays no part in what is written.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    Escreve(nfe);
    const QString ini = TNFeIni(nfe, TConfiguracoesNFe()).GerarNFeIni();
    QLocale::setDefault(antes);
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nvUnCom=39.9\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\ndhEmi=21/12/2026 10:00:00\r\n")));
}

TEST(TNFeIniTest, ExportNeedsAValidKey)
{
    TConfiguracoesNFe conf;
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    try {
        TNFeIni(nfe, conf).GerarNFeIni();
        ADD_FAILURE();
    } catch (const EVEZuDFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("NFCe Inconsistente para gerar INI. Chave Inválida."));
    }
}

// Groups that a text of the old writer lost on the way back.
TEST(TNFeIniTest, GroupsThatComeBack)
{
    TNFe nfe = DocumentoTeste(55);
    nfe.compra.xCont = QStringLiteral("CONTRATO-9"); // a purchase without its commitment note
    TIPI& ipi = nfe.Det[0].Imposto.IPI; // an IPI without cEnq
    ipi.CST = TnfCstIpi::ipi50;
    ipi.vBC = 7;
    ipi.pIPI = 10;
    ipi.vIPI = 0.7;
    TRefECF& ecf = nfe.Ide.NFref.Add().RefECF;
    ecf.modelo = TnfECFModRef::ECFModRef2D;
    ecf.nECF = QStringLiteral("001");
    ecf.nCOO = QStringLiteral("000123");
    nfe.Det[0].Imposto.ICMS.CST = TnfCSTIcms::cstRep41; // shares its written code with CST 41
    nfe.Ide.hSaiEnt = ConstrutorNFeTeste::Emissao().addSecs(3600);
    TCamposLocal& local = nfe.Entrega;
    local.CNPJCPF = QStringLiteral("33657677000156");
    local.xNome = QStringLiteral("DEPOSITO");
    local.CEP = 30130000;
    local.IE = QStringLiteral("0623079040081");
    local.Email = QStringLiteral("deposito@cliente.example");

    nfe.Det[0].Prod.xProd = QStringLiteral("\"OFERTA\" LATA"); // a text whose quotes the reader would take off
    nfe.Det[1].Prod.xProd = QStringLiteral("'QUEIJO'");
    nfe.InfAdic.infCpl = QStringLiteral(" TROCO EM MOEDAS ");

    const TNFe volta = IdaVolta(nfe);
    EXPECT_EQ(volta.Det[0].Prod.xProd, nfe.Det[0].Prod.xProd);
    EXPECT_EQ(volta.Det[1].Prod.xProd, nfe.Det[1].Prod.xProd);
    EXPECT_EQ(volta.InfAdic.infCpl, nfe.InfAdic.infCpl);
    EXPECT_EQ(volta.compra.xCont, QStringLiteral("CONTRATO-9"));
    EXPECT_EQ(volta.Det[0].Imposto.IPI.CST, TnfCstIpi::ipi50);
    EXPECT_EQ(volta.Det[0].Imposto.IPI.vIPI, TCurrency(0.7));
    ASSERT_EQ(volta.Ide.NFref.Count(), 1);
    EXPECT_EQ(volta.Ide.NFref[0].RefECF.modelo, TnfECFModRef::ECFModRef2D);
    EXPECT_EQ(volta.Det[0].Imposto.ICMS.CST, TnfCSTIcms::cstRep41);
    EXPECT_EQ(volta.Ide.hSaiEnt, nfe.Ide.hSaiEnt);
    EXPECT_EQ(volta.Entrega.xNome, QStringLiteral("DEPOSITO"));
    EXPECT_EQ(volta.Entrega.CEP, 30130000);
    EXPECT_EQ(volta.Entrega.IE, local.IE);
    EXPECT_EQ(volta.Entrega.Email, local.Email);

    // Texts of the old writer named the coupon's model "modelo"; they still read.
    const TNFe antigo = Importa(kMinimo + QStringLiteral("[NFRef001]\nTipo=ECF\nmodelo=2D\nnECF=001\nnCOO=9\n"));
    EXPECT_EQ(antigo.Ide.NFref[0].RefECF.modelo, TnfECFModRef::ECFModRef2D);
}

// A text written by hand, with aliases and regional forms, becomes an NFC-e that follows the
// layout's schema once signed.
TEST(TNFeIniTest, HandWrittenTextBecomesAValidNFCe)
{
    TConfiguracoesNFe conf;
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    TNFe nfe;
    TNFeIni ini(nfe, conf);
    ASSERT_TRUE(ini.LerArqIni(PastaFonte() + QStringLiteral("tests/data/fiscal/nfce-padaria.ini")));
    EXPECT_EQ(ini.Alertas, QStringList());
    EXPECT_EQ(nfe.Ide.nNF, 4711);
    EXPECT_EQ(nfe.Ide.cMunFG, 3550308);
    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(nfe.Det[0].Prod.qCom, TCurrency(1.25));
    EXPECT_EQ(nfe.pag.vTroco, TCurrency(17.37));
    EXPECT_EQ(nfe.infNFe.ID.size(), 47);

    const QString assinado = Assina(ini.XML);
    GravaTexto(Artefato(QStringLiteral("nfce_padaria_do_ini.xml")), assinado);
    QString mensagem;
    EXPECT_TRUE(ValidarSchemaXml(assinado, SchemaNFe(), mensagem)) << mensagem.toStdString();
}

} // namespace
