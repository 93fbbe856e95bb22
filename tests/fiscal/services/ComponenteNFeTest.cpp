// The NF-e component: the NFC-e QR-code text of both versions against independently computed
// SHA-1 digests and the worked cases of the reference vectors, the batch sending against the fake
// tax authority with the print of the authorised documents only, the answer classes, the schema
// kind of a message and the contingency key.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/sha.h>

using namespace AmbienteSefazTeste;

namespace {

// The digest as OpenSSL computes it, 40 upper-case hexadecimal digits.
QString Sha1OpenSsl(const QByteArray& dados)
{
    unsigned char saida[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(dados.constData()), static_cast<size_t>(dados.size()), saida);
    // The 20 raw bytes may contain zeros and have no terminator, so the length is passed
    // explicitly; a plain C string would stop at the first zero and shorten the digest.
    // Hexadecimal doubles them to 40 digits.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(saida), SHA_DIGEST_LENGTH).toHex().toUpper());
}

// A file that can't be opened is recorded as a failure without stopping: parsing then gets no data
// and an empty object is returned, so lookups in it give empty strings.
QJsonObject VetoresQRCode()
{
    QFile arquivo(PastaReferencia() + QStringLiteral("test-vectors/vectors.json"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(arquivo.readAll()).object().value(QStringLiteral("nfce_qrcode_v2")).toObject();
}

// Lines of an ini text, handed to the component as its service table. A section is chosen by state
// and environment: state 35 in homologation reads [NFCe_SP_H]. The SE and SP production addresses
// have no query string, while the RS one already carries "ambiente=1", which lets the tests cover
// both ways of joining parameters.
const QStringList kTabelaQR = {
    QStringLiteral("[NFCe_SE_P]"),
    QStringLiteral("URL-QRCode=http://www.sefazexemplo.gov.br/nfce/qrcode"),
    QStringLiteral("[NFCe_SP_P]"),
    QStringLiteral("URL-QRCode=http://www.sefazexemplo.gov.br/nfce/qrcode"),
    QStringLiteral("[NFCe_SP_H]"),
    QStringLiteral("URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode"),
    QStringLiteral("URL-QRCode_2.00=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p="),
    QStringLiteral("[NFCe_RS_P]"),
    QStringLiteral("URL-QRCode=https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?ambiente=1"),
};

// Each test gets a new fixture, so a test may change the configuration freely. The time-zone mode
// is the exception: it lives in a shared object, so the constructor sets it and the destructor
// puts the earlier one back.
class ComponenteQRCode : public ::testing::Test {
protected:
    ComponenteQRCode()
    {
        TConfiguracoesNFe& conf = componente.Configuracoes();
        conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
        conf.Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
        conf.Geral().SetIdCSC(QStringLiteral("1"));
        // The CSC comes from the worked case because the hashes of the reference vectors can only
        // be reproduced with the same CSC. The other tests read it back from the configuration to
        // compute their own digests.
        conf.Geral().SetCSC(vetores.value(QStringLiteral("online_manual_4.3.6.1")).toObject().value("csc").toString());
        conf.WebServices().Params = kTabelaQR;
        // The emission time below carries no offset of its own. With the offset taken from the
        // state, the version-1 text gets "-03:00" whatever the zone of the machine running the
        // tests.
        FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzUF);
    }
    ~ComponenteQRCode() override { FusoHorarioCompartilhado().SetModo(modoAnterior_); }
    // Fixes the emission time, total, ICMS and digest, so that a test varies only the state,
    // environment, key, recipient and layout version. The total goes in as 60.9 and must come out
    // with two decimals, as "60.90".
    QString QR(
        int cUF, TnfTipoAmbiente ambiente, const QString& chave, const QString& dest = QString(), double versao = 4.00)
    {
        return componente.GetURLQRCode(
            cUF, ambiente, chave, dest, emissao, TCurrency(60.9), TCurrency(0), digest, versao);
    }

    TPastaTesteTerminal home;
    QJsonObject vetores = VetoresQRCode();
    TVEZuNFe componente;
    const QDateTime emissao { QDate(2025, 4, 2), QTime(14, 5, 9) };
    const QString digest = QStringLiteral("yzGYhUx1/XYYzksWB+fPR3Qc50c=");

private:
    // This initialiser runs before the constructor body, so it still sees the mode in force before
    // the fixture changed it. Reading it later would save tzUF and leave that mode on for the
    // following tests.
    TTimeZoneModoDeteccao modoAnterior_ = FusoHorarioCompartilhado().Modo();
};

TEST_F(ComponenteQRCode, Versao2IgualAosCasosDoManual)
{
    const QJsonObject online = vetores.value(QStringLiteral("online_manual_4.3.6.1")).toObject();
    // The key is the first field of the "|"-separated parameters, so the call is built from the
    // same vector that supplies the expected address.
    const QString chave = online.value("params").toString().section(u'|', 0, 0);
    // cUF 28 (SE): the worked on-line case, the whole address.
    EXPECT_EQ(QR(28, TnfTipoAmbiente::taProducao, chave), online.value("url").toString());

    const QJsonObject offline = vetores.value(QStringLiteral("offline_manual_4.3.6.2")).toObject();
    const QString chaveOff = offline.value("params").toString().section(u'|', 0, 0);
    // The worked off-line case writes the digest in lower case, as state 35 does.
    const QString qr = QR(35, TnfTipoAmbiente::taProducao, chaveOff);
    EXPECT_EQ(qr,
        QStringLiteral("http://www.sefazexemplo.gov.br/nfce/qrcode?p=") + offline.value("params").toString()
            + QLatin1Char('|') + offline.value("hash").toString());
    // Eight fields give seven bars: key, QR version, environment, day, total, digest, CSC
    // identifier and hash. The on-line form leaves out day, total and digest.
    EXPECT_EQ(qr.count(u'|'), 7);
    EXPECT_TRUE(qr.contains(offline.value("digVal_hex").toString()));
}

TEST_F(ComponenteQRCode, Versao2OutrosEstadosConferidosPeloOpenSsl)
{
    const QString csc = componente.Configuracoes().Geral().CSC();
    // Homologation of SP: the 2.00 address already ends in "?p=", which is not repeated.
    const QString chave = QStringLiteral("35250412345678000190650010000001231000001230");
    // A recipient is passed on purpose: version 2 has no field for it, and the expected text below
    // must match without it.
    const QString on = QR(35, TnfTipoAmbiente::taHomologacao, chave, QStringLiteral("11144477735"));
    // After the key come QR version 2, environment 2 (homologation) and the CSC identifier. The
    // identifier is written without leading zeros here, whereas version 1 writes the same one as
    // "000001".
    const QString paramOn = chave + QStringLiteral("|2|2|1");
    // The hash covers the parameters followed directly by the CSC, with no bar between them. The
    // CSC itself never appears in the address, only its effect on the digest.
    EXPECT_EQ(on,
        QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") + paramOn + QLatin1Char('|')
            + Sha1OpenSsl((paramOn + csc).toLatin1()));
    EXPECT_EQ(on.count(u'|'), 4);

    // Off line in RS: upper-case digest, the day, the total.
    const QString chaveOff = QStringLiteral("43250412345678000190650010000001239000001230");
    const QString off = QR(43, TnfTipoAmbiente::taProducao, chaveOff);
    // The day is "02", two digits taken from 2025-04-02. The digest is the hexadecimal of its
    // Base64 text, not of the bytes that text stands for, so its 28 characters become 56 digits.
    const QString paramOff = chaveOff + QStringLiteral("|2|1|02|60.90|")
        + QString::fromLatin1(digest.toLatin1().toHex().toUpper()) + QStringLiteral("|1");
    EXPECT_EQ(off,
        QStringLiteral("https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?ambiente=1?p=") + paramOff + QLatin1Char('|')
            + Sha1OpenSsl((paramOff + csc).toLatin1()));
}

TEST_F(ComponenteQRCode, Versao1ComESemDestinatario)
{
    componente.Configuracoes().Geral().VersaoQRCode = TnfVersaoQrCode::veqr100;
    const QString csc = componente.Configuracoes().Geral().CSC();
    const QString chave = QStringLiteral("43250412345678000190650010000001231000001230");
    // Builds the expected version-1 address independently of the component. The base must already
    // end in "?" or "&", because the parameters are appended to it as they are.
    const auto esperado = [&](const QString& base, const QString& dest, bool minusculas) {
        // The date is hexadecimal of the text including its offset: 25 characters become 50
        // digits. A different offset would change both this field and the hash.
        QByteArray dh = QByteArrayLiteral("2025-04-02T14:05:09-03:00").toHex().toUpper();
        QByteArray dig = digest.toLatin1().toHex().toUpper();
        // Lower case applies to the date and digest only; the closing hash stays in upper case. It
        // has to happen before the hash is computed, since the hash covers the letters as written.
        if (minusculas) {
            dh = dh.toLower();
            dig = dig.toLower();
        }
        // The order of the parameters is part of the rule, because the hash runs over this exact
        // text, without the base address. With no recipient, cDest is left out altogether rather
        // than written empty.
        const QString p = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=1")
            + (dest.isEmpty() ? QString() : QStringLiteral("&cDest=") + dest) + QStringLiteral("&dhEmi=")
            + QString::fromLatin1(dh) + QStringLiteral("&vNF=60.90&vICMS=0.00&digVal=") + QString::fromLatin1(dig)
            + QStringLiteral("&cIdToken=000001");
        return base + p + QStringLiteral("&cHashQRCode=") + Sha1OpenSsl((p + csc).toLatin1());
    };
    // A base address with its own query string is continued with "&".
    EXPECT_EQ(QR(43, TnfTipoAmbiente::taProducao, chave, QStringLiteral(" 11144477735 ")),
        esperado(QStringLiteral("https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?ambiente=1&"),
            QStringLiteral("11144477735"), false));
    const QString semDest = QR(35, TnfTipoAmbiente::taProducao, chave);
    EXPECT_FALSE(semDest.contains(QStringLiteral("cDest")));
    EXPECT_EQ(semDest, esperado(QStringLiteral("http://www.sefazexemplo.gov.br/nfce/qrcode?"), QString(), true));

    // A 3.10 document has the version-1 form even with version 2 configured.
    componente.Configuracoes().Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
    // The layout version of the document wins over the configured QR version, so one configuration
    // can serve documents of both layouts.
    EXPECT_TRUE(QR(35, TnfTipoAmbiente::taProducao, chave, QString(), 3.10).contains(QStringLiteral("nVersao=100")));
}

TEST_F(ComponenteQRCode, SemIdentificadorDoCscNaoHaQRCode)
{
    // The CSC set by the fixture stays in place, so the missing identifier alone must cause the
    // refusal. The key of 44 ones merely has the right length.
    componente.Configuracoes().Geral().SetIdCSC(QString());
    EXPECT_EQ(ErroDe([&] { QR(35, TnfTipoAmbiente::taProducao, QString(44, u'1')); }),
        QStringLiteral("Identificador do CSC não informado: o QR-Code da NFC-e não pode ser calculado"));
}

// A DANFE report that records what it printed.
class TDanfeContador : public TVEZuDFeDANFeReport {
public:
    TnfTipoImpressao TipoDANFE() const override { return TnfTipoImpressao::tiNFCe; }
    // Records the note's number in print order, so a test can tell both which notes were printed
    // and how often. The PDF overloads record nothing.
    void ImprimirDANFE(const TNFe& NFe) override { Impressas << NFe.Ide.nNF; }
    void ImprimirDANFEPDF(const TNFe&) override { }
    void ImprimirDANFEPDF(QByteArray&, const TNFe&) override { }
    QList<int> Impressas;
};

TEST(ComponenteEnvio, UmaNotaAutorizadaEImpressa)
{
    TAmbienteSefaz a;
    TDanfeContador danfe;
    // The component is given only a pointer. The report belongs to the test and must stay alive
    // while Enviar runs.
    a.componente.DANFE = &danfe;
    NotaFiscal& nota = a.AdicionaNFCe(321);
    ASSERT_TRUE(a.componente.Enviar(1, true, true, false));
    EXPECT_TRUE(nota.Confirmada());
    EXPECT_EQ(a.componente.WebServices().Enviar().cStat, 100);
    // The list must hold exactly one number: a second print of the same note would give { 321, 321
    // } and fail.
    EXPECT_EQ(danfe.Impressas, QList<int> { 321 });
    ASSERT_EQ(a.sefaz.Recebidas().size(), 1);
    a.ConfereRequisicoes();
}

TEST(ComponenteEnvio, DenegadaNaoEImpressa)
{
    TAmbienteSefaz a;
    TCenarioSefaz cenario;
    // The scenario has to be in place before the sending, since it decides the status of the
    // protocol the fake authority returns. Status 110 marks the note as denied.
    cenario.cStatProtocolo = 110;
    a.sefaz.DefineCenario(cenario);
    TDanfeContador danfe;
    a.componente.DANFE = &danfe;
    NotaFiscal& nota = a.AdicionaNFCe();
    // A denied note is still a completed sending, so Enviar returns true. Callers must look at the
    // note itself to learn whether it was authorised.
    EXPECT_TRUE(a.componente.Enviar(1, true, true, false));
    EXPECT_TRUE(nota.Denegada());
    EXPECT_TRUE(danfe.Impressas.isEmpty());
}

TEST(ComponenteEnvio, ListaVaziaE51NotasRecusadasSemEnviar)
{
    TAmbienteSefaz a;
    EXPECT_EQ(ErroDe([&] { a.componente.Enviar(1); }), QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    // One note over the limit of 50, the smallest batch that must be refused. The same component
    // is used again after the first error, which must not prevent notes from being added.
    for (int i = 1; i <= 51; ++i)
        a.AdicionaNFCe(i);
    EXPECT_EQ(ErroDe([&] { a.componente.Enviar(1); }),
        QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
    EXPECT_TRUE(a.sefaz.Recebidas().isEmpty());
    // Nothing was signed either.
    EXPECT_FALSE(a.componente.NotasFiscais().Items(0).EstaAssinada());
}

TEST(ComponenteNFe, ClassesDeResposta)
{
    // The three answers are separate questions. A confirmed status is also a processed one, as 100
    // and 150 show; 110 and 303 are processed but not confirmed; 104 belongs to no class; 135, 155
    // and 101 are cancellations only.
    struct TCaso {
        int cStat;
        bool confirmada, processado, cancelada;
    };
    for (const TCaso& c :
        { TCaso { 100, true, true, false }, TCaso { 150, true, true, false }, TCaso { 110, false, true, false },
            TCaso { 303, false, true, false }, TCaso { 104, false, false, false }, TCaso { 135, false, false, true },
            TCaso { 155, false, false, true }, TCaso { 101, false, false, true } }) {
        // Adds the status code to a failure message, as the three checks look the same for each
        // case.
        SCOPED_TRACE(c.cStat);
        EXPECT_EQ(TVEZuNFe::CstatConfirmada(c.cStat), c.confirmada);
        EXPECT_EQ(TVEZuNFe::CstatProcessado(c.cStat), c.processado);
        EXPECT_EQ(TVEZuNFe::CstatCancelada(c.cStat), c.cancelada);
    }
}

TEST(ComponenteNFe, SchemaPelasMarcas)
{
    // The blanks around the event type are deliberate: the type must be recognised after trimming.
    // The wrapper is the same for all events, so tpEvento alone decides the schema.
    const auto evento = [](const char* tipo) {
        return QStringLiteral("<evento><infEvento Id=\"x\"><tpEvento> ") + QLatin1String(tipo)
            + QStringLiteral(" </tpEvento></infEvento></evento>");
    };
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(QStringLiteral("<NFe><infNFe Id=\"1\"/></NFe>")), TSchemaNFe::schNfe);
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(QStringLiteral("<inutNFe><infInut/></inutNFe>")), TSchemaNFe::schInutNFe);
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(evento("110111")), TSchemaNFe::schEnvEventoCancNFe);
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(evento("210220")), TSchemaNFe::schEnvConfRecebto);
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(evento("110140")), TSchemaNFe::schEnvEPEC);
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(evento("110110")), TSchemaNFe::schEnvCCe);
    // An unknown message falls back to schNfe, so that answer does not prove that the text holds
    // an NF-e.
    EXPECT_EQ(TVEZuNFe::IdentificaSchema(QStringLiteral("<outro/>")), TSchemaNFe::schNfe);
}

TEST(ComponenteNFe, ChaveDeContingencia)
{
    TNFe nfe = ConstrutorNFeTeste::NFCeTeste();
    nfe.Ide.dEmi = QDateTime(QDate(2026, 12, 8), QTime(10, 0));
    nfe.Ide.tpNF = TnfTipoNFe::tnSaida;
    nfe.Dest.EnderDest.cMun = 3550308;
    nfe.Dest.CNPJCPF = QStringLiteral("11144477735");
    nfe.Ide.tpEmis = TnfTipoEmissao::teNormal;
    nfe.Total.ICMSTot.vNF = 20.97;
    nfe.Total.ICMSTot.vICMS = 0;
    nfe.Total.ICMSTot.vST = 0;
    // Reads as 35 (state), 0 (normal emission), the recipient's number filled to 14 digits, 20.97
    // as 14 digits in cents, 2 and 2 (no ICMS, no ST), day 08 and check digit 3. The check digit
    // is modulo 11 with weights 2 to 9 from the right: the sum is 437, the remainder 8, and 11 - 8
    // = 3.
    EXPECT_EQ(TVEZuNFe::GerarChaveContingencia(nfe), QStringLiteral("350000111444777350000000000209722083"));

    // A foreign recipient: "99" and 14 zeros, whatever its identification.
    nfe.Dest.EnderDest.UF = QStringLiteral("EX");
    nfe.Ide.tpEmis = TnfTipoEmissao::teFSDA;
    nfe.Total.ICMSTot.vNF = 1234.56;
    // Any ICMS turns its flag from 2 to 1 while ST stays at 2, so the tail becomes 1, 2, 08 and
    // check digit 3. The 5 after "99" is the FS-DA emission type, and 1234.56 is written as 123456
    // cents.
    nfe.Total.ICMSTot.vICMS = 1;
    const QString chave = TVEZuNFe::GerarChaveContingencia(nfe);
    EXPECT_EQ(chave.size(), 36);
    EXPECT_EQ(chave, QStringLiteral("995000000000000000000000012345612083"));
}

} // namespace
