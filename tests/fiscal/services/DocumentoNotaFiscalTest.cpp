// One NFC-e of the component's list: signing with the QR-code supplement, the certificate checks
// that always come before it, the schema and signature checks and printing without a DANFE.

#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

using namespace AmbienteSefazTeste;

namespace {

// Each character of the text as two hexadecimal digits, in lower case.
QString Hexa(const QString& texto)
{
    return QString::fromLatin1(texto.toLatin1().toHex());
}

} // namespace

TEST(DocumentoNotaFiscal, NfceAssinadaLevaQrCodeEAssinaturaValida)
{
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe();
    nota.Assinar();
    const QString xml = nota.XMLAssinado();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFeSupl><qrCode>")));
    EXPECT_TRUE(nota.NFe().infNFeSupl.qrCode.contains(nota.NumID() + QStringLiteral("|2|2|1|")))
        << nota.NFe().infNFeSupl.qrCode.toStdString();
    EXPECT_EQ(nota.NFe().infNFeSupl.urlChave,
        QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica"));
    EXPECT_NO_THROW(nota.Validar());
    EXPECT_TRUE(nota.VerificarAssinatura()) << nota.ErroValidacao().toStdString();

    // Off line the code carries the digest of the signed infNFe.
    NotaFiscal& offline = a.AdicionaNFCe(124);
    offline.NFe().Ide.tpEmis = TnfTipoEmissao::teOffLine;
    offline.Assinar();
    const QString digest = offline.NFe().signature().DigestValue;
    ASSERT_FALSE(digest.isEmpty());
    EXPECT_TRUE(
        offline.XMLAssinado().contains(QStringLiteral("<DigestValue>") + digest + QStringLiteral("</DigestValue>")));
    EXPECT_TRUE(offline.NFe().infNFeSupl.qrCode.contains(
        QLatin1Char('|') + Hexa(digest) + QLatin1Char('|'), Qt::CaseInsensitive))
        << offline.NFe().infNFeSupl.qrCode.toStdString();

    // A changed value inside the signed element breaks the signature.
    NotaFiscal& adulterada = a.AdicionaNFCe(125);
    adulterada.Assinar();
    QString texto = adulterada.XMLAssinado();
    texto.replace(QStringLiteral("<nNF>125</nNF>"), QStringLiteral("<nNF>126</nNF>"));
    adulterada.SetXMLAssinado(texto);
    EXPECT_FALSE(adulterada.VerificarAssinatura());
    EXPECT_TRUE(
        adulterada.ErroValidacao().startsWith(QStringLiteral("Falha na validação da assinatura da nota: 125\r\n")));
}

// A quote or an apostrophe in a text of the signed element ("COPO D'AGUA", a store's message): the
// document is signed, written with them escaped, and its signature and schema hold.
TEST(DocumentoNotaFiscal, AspasEApostrofoNoTextoAssinado)
{
    TAmbienteSefaz a;
    for (const QString& texto : { QStringLiteral("Volte sempre! Mercado D'Avila"), QStringLiteral("Cafe \"forte\"") }) {
        NotaFiscal& nota = a.AdicionaNFCe(130 + static_cast<int>(a.componente.NotasFiscais().Count()));
        nota.NFe().InfAdic.infCpl = texto;
        ASSERT_NO_THROW(nota.Assinar()) << texto.toStdString();
        const QString xml = nota.XMLAssinado();
        EXPECT_TRUE(xml.contains(QStringLiteral("<infCpl>") + EscaparTextoXML(texto) + QStringLiteral("</infCpl>")))
            << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<infNFeSupl><qrCode>")));
        EXPECT_NO_THROW(nota.Validar());
        EXPECT_TRUE(nota.VerificarAssinatura()) << nota.ErroValidacao().toStdString();
        // The text signed and completed is the one the whole document written again gives.
        EXPECT_EQ(nota.GerarXML(), xml);
    }
}

TEST(DocumentoNotaFiscal, CertificadoConferidoAntesDeQualquerAssinatura)
{
    struct TCaso {
        const char* nome;
        QString emitente;
        bool vencido;
        QString inicio;
    };
    for (const TCaso& caso :
        { TCaso { "outra empresa", QStringLiteral("11444777000161"), false,
              QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital") },
            TCaso { "emitente com CPF", QStringLiteral("11144477735"), false, QStringLiteral("Erro CNPJ Documento: ") },
            TCaso { "vencido", QString(), true, QStringLiteral("Data de Validade do Certificado já expirou: ") } }) {
        SCOPED_TRACE(caso.nome);
        TAmbienteSefaz a;
        if (caso.vencido)
            a.relogio.Define(QDateTime(QDate(2199, 1, 1), QTime(0, 0)));
        // A handler that signs by itself does not skip the checks.
        bool chamado = false;
        a.componente.SSL.AntesDeAssinar = [&chamado](QString&, const QString&, const QString&, const QString&,
                                              const QString&, const QString&) { chamado = true; };
        NotaFiscal& nota = a.AdicionaNFCe();
        if (!caso.emitente.isEmpty())
            nota.NFe().Emit.CNPJCPF = caso.emitente;
        const QString erro = ErroDe([&] { nota.Assinar(); });
        EXPECT_TRUE(erro.startsWith(caso.inicio)) << erro.toStdString();
        EXPECT_FALSE(chamado);
        EXPECT_TRUE(nota.XMLOriginal().isEmpty());
    }
}

// The schema check begun while signing judges the text as it is when validated: a change made
// after signing, in the part read early or after it, is caught.
TEST(DocumentoNotaFiscal, ValidacaoJulgaOTextoFinal)
{
    struct TCaso {
        const char* nome;
        QString de, para, elemento;
    };
    for (const TCaso& caso : { TCaso { "unchanged", QString(), QString(), QString() },
             TCaso { "in the signed element", QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"),
                 QStringLiteral("mod") },
             TCaso { "in the supplement", QStringLiteral("<urlChave>"), QStringLiteral("<urlChav>"),
                 QStringLiteral("urlChav") } }) {
        SCOPED_TRACE(caso.nome);
        TAmbienteSefaz a;
        a.Conf().Geral().ExibirErroSchema = true;
        NotaFiscal& nota = a.AdicionaNFCe();
        const int emPartes = VereditosEmPartes();
        nota.Assinar();
        if (caso.de.isEmpty()) {
            EXPECT_NO_THROW(nota.Validar());
            EXPECT_EQ(VereditosEmPartes() - emPartes, 1) << "the element read while written is the one validated";
            // Written with its protocol, nothing is handed over while written: the element is read
            // while the key signs instead.
            NotaFiscal& autorizada = a.AdicionaNFCe();
            autorizada.NFe().procNFe().nProt = QStringLiteral("135260000000001");
            autorizada.Assinar();
            EXPECT_NO_THROW(autorizada.Validar());
            EXPECT_EQ(VereditosEmPartes() - emPartes, 2);
            continue;
        }
        QString texto = nota.XMLAssinado();
        ASSERT_TRUE(texto.contains(caso.de));
        nota.SetXMLAssinado(texto.replace(caso.de, caso.para));
        const QString erro = ErroDe([&] { nota.Validar(); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação dos dados da nota: 123\r\n")))
            << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("}%1'").arg(caso.elemento))) << erro.toStdString();
    }
}

TEST(DocumentoNotaFiscal, ValidacaoEImpressao)
{
    TAmbienteSefaz a;
    NotaFiscal& nota = a.AdicionaNFCe();
    nota.SetXMLOriginal(QStringLiteral("<outro/>"));
    a.Conf().Geral().ExibirErroSchema = true;
    const QString erro = ErroDe([&] { nota.Validar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na validação dos dados da nota: 123\r\n"))) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("NFe não encontrada no XML"))) << erro.toStdString();

    EXPECT_EQ(ErroDe([&] { nota.Imprimir(); }), QStringLiteral("Componente DANFCe não associado."));
}

TEST(DocumentoNotaFiscal, NfceSemCscNaoEAssinada)
{
    // No code made up from the key: without the store's CSC the QR code cannot be computed.
    TAmbienteSefaz a;
    a.Conf().Geral().SetCSC(QString());
    NotaFiscal& nota = a.AdicionaNFCe();
    EXPECT_EQ(ErroDe([&] { nota.Assinar(); }),
        QStringLiteral("CSC não informado: o QR-Code da NFC-e não pode ser calculado"));
    EXPECT_TRUE(nota.NFe().infNFeSupl.qrCode.isEmpty());
    // Nothing signed is left to be sent without its code.
    EXPECT_FALSE(nota.XMLOriginal().contains(QStringLiteral("<Signature")));
    EXPECT_TRUE(ErroDe([&] { nota.XMLAssinado(); }).startsWith(QStringLiteral("CSC não informado")));
}
