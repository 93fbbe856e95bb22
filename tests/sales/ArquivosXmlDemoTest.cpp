// The folder of the documents that the backup reminder tells the store to copy ("#NFC_XML" of the
// demo home), after the sales of the demo terminal: it holds each document once the authority has
// processed it (its nfeProc, written once), and the exchanges with the authority, never a document
// as it was signed: an on-line attempt that the authority never had is not kept beside the off-line
// document that replaced it.

#include "nfce/EtapaEmissao.h"
#include "nfce/TDMFiscal.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QDirIterator>

namespace {

class ArquivosXmlDemo : public EmissaoDemoTeste {
protected:
    void TearDown() override
    {
        DefineObservadorEmissao(nullptr);
        EmissaoDemoTeste::TearDown();
    }
    // The document files of the folder (every "-nfe.xml", in its year and month), by name.
    QStringList ArquivosDocumento() const
    {
        QStringList nomes;
        QDirIterator it(Pasta(), { QStringLiteral("*-nfe.xml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            nomes << it.next().mid(Pasta().size());
        nomes.sort();
        return nomes;
    }
    QString Pasta() const { return home.Caminho() + QStringLiteral("#NFC_XML/"); }
    // The document file of a key: the folder of the emission month, the key, "-nfe.xml".
    static QString ArquivoDe(const QString& chave)
    {
        return QStringLiteral("20") + chave.mid(2, 2) + QLatin1Char('/') + chave.mid(4, 2) + QLatin1Char('/') + chave
            + QStringLiteral("-nfe.xml");
    }
    QString Le(const QString& nome) const
    {
        QFile arquivo(Pasta() + nome);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }
};

// On line: nothing of the document is in the folder while it travels; once authorised, its nfeProc
// is, written once, beside the request and the answer of the sending.
TEST_F(ArquivosXmlDemo, TheAuthorisedDocumentIsWrittenOnceWithItsProtocol)
{
    QStringList aoTransmitir;
    DefineObservadorEmissao([this, &aoTransmitir](TEtapaEmissao etapa) {
        if (etapa == TEtapaEmissao::TransmiteDocumento)
            aoTransmitir = ArquivosDocumento();
    });
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].Status, "C");
    EXPECT_EQ(aoTransmitir, QStringList()) << "the signed document was written before its answer";
    EXPECT_EQ(ArquivosDocumento(), QStringList({ ArquivoDe(docs[0].Chave) }));
    const QString arquivo = Le(ArquivoDe(docs[0].Chave));
    EXPECT_TRUE(arquivo.contains("<nfeProc"));
    EXPECT_TRUE(arquivo.contains("<nProt>" + docs[0].Protocolo + "</nProt>"));
    EXPECT_TRUE(ValidaSchema(arquivo, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(AssinaturaConfere(arquivo));
    EXPECT_TRUE(QFile::exists(Pasta() + "1-env-lot.xml"));
    EXPECT_TRUE(QFile::exists(Pasta() + "1-pro-lot.xml"));
}

// No connection: the on-line attempt and the off-line document are in the XML database only; once
// the send queue has the off-line document authorised, the folder holds it alone, never the
// attempt of the same number that the authority never had.
TEST_F(ArquivosXmlDemo, AnOffLineSaleKeepsOnlyTheDocumentTheAuthorityAuthorised)
{
    ParaSefaz();
    Acoes = { Tecla(Qt::Key_F11) };
    const int cupom = VendeEFecha();
    QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2);
    ASSERT_EQ(docs[1].Modo, 9);
    EXPECT_EQ(ArquivosDocumento(), QStringList());

    IniciaSefaz();
    EXPECT_EQ(DMFiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    docs = Documentos(cupom);
    ASSERT_EQ(docs[1].Status, "C");
    EXPECT_FALSE(sefaz->Autorizada(docs[0].Chave));
    EXPECT_EQ(ArquivosDocumento(), QStringList({ ArquivoDe(docs[1].Chave) }));
    const QString arquivo = Le(ArquivoDe(docs[1].Chave));
    EXPECT_TRUE(arquivo.contains("<tpEmis>9</tpEmis>"));
    EXPECT_TRUE(ValidaSchema(arquivo, "procNFe_v4.00.xsd"));
    EXPECT_TRUE(AssinaturaConfere(arquivo));
}

} // namespace
