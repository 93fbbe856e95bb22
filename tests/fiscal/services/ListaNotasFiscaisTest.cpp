// The component's document list: loading several documents from one text, an nfeProc with its
// protocol, files without declaration or in another encoding, the file names and their folders,
// the key against the fields, the TXT of the list and the business rules of several documents.

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "platform/os/CodePage.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QFileInfo>

using namespace AmbienteSefazTeste;

namespace {

QByteArray Amostra(const QString& nome)
{
    // Returned as raw bytes, not text, so that a test can pass them to LoadFromStream and leave
    // the decoding to the loader.
    QFile arquivo(PastaReferencia() + QStringLiteral("samples/") + nome);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    return arquivo.readAll();
}

// The document element of a sample, without its declaration.
QString SemDeclaracao(const QByteArray& xml)
{
    QString texto = QString::fromUtf8(xml);
    // The text must have a declaration. Without one indexOf gives -1, and mid(1) would cut the
    // first character of the document element.
    return texto.mid(texto.indexOf(QLatin1String("?>")) + 2).trimmed();
}

class ListaNotasFiscais : public ::testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The component must exist before lista can refer to its list, and the home folder
    // outlives the component.
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    TNotasFiscais& lista = componente.NotasFiscais();
};

TEST_F(ListaNotasFiscais, DuasNFeNumTextoENfeProc)
{
    const QString nfce = SemDeclaracao(Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml")));
    const QString nfe = SemDeclaracao(Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml")));
    // One declaration followed by two document elements is not well-formed XML as a whole, so the
    // loader has to find and separate each NFe itself.
    ASSERT_TRUE(lista.LoadFromString(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + nfce + QStringLiteral("\n") + nfe));
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Items(0).NumID(), QStringLiteral("29181033657677000156650010001654399001654399"));
    EXPECT_EQ(lista.Items(1).NumID(), QStringLiteral("43180906929383000163550010000000261000010301"));
    EXPECT_EQ(lista.Items(1).NFe().Ide.modelo, 55);
    // Each keeps its own signed text.
    EXPECT_TRUE(lista.Items(0).EstaAssinada());
    // Part of the second document's key is looked for in the first one's text, which would show a
    // split in the wrong place.
    EXPECT_FALSE(lista.Items(0).XMLOriginal().contains(QStringLiteral("43180906929383")));

    // Loading adds to the list, so without this the count below would be three.
    lista.Clear();
    ASSERT_TRUE(lista.LoadFromStream(Amostra(QStringLiteral("nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml"))));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Items(0).NFe().procNFe().nProt, QStringLiteral("143180006932433"));
    // The confirmation comes from the protocol inside the nfeProc; nothing is sent in this test.
    EXPECT_TRUE(lista.Items(0).Confirmada());
}

TEST_F(ListaNotasFiscais, TextoSemNFeNaoCarregaNada)
{
    EXPECT_FALSE(lista.LoadFromString(QStringLiteral("<nfeProc><protNFe/></nfeProc>")));
    EXPECT_EQ(lista.Count(), 0);
    // The result of a load tells whether the list holds documents, not whether this text added
    // one. With one document added by hand, an empty text gives true.
    lista.Add();
    // Documents loaded before count.
    EXPECT_TRUE(lista.LoadFromString(QString()));
}

TEST_F(ListaNotasFiscais, ArquivoSemDeclaracaoOuEmOutraCodificacao)
{
    // The accented name makes a wrong decoding visible: "ã" is two bytes in UTF-8 and one in the
    // 8-bit encoding. The change also breaks the sample's signature digest, which does not matter
    // here as the test only loads.
    const QString xml
        = SemDeclaracao(Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml")))
              .replace(QStringLiteral("UMA RAZAO SOCIAL DE TESTE QUALQUER"), QStringLiteral("Padaria São João"));

    // No declaration: read as UTF-8.
    home.EscreveArquivo(QStringLiteral("sem-declaracao.xml"), xml.toUtf8());
    const QString caminho = home.Caminho() + QStringLiteral("/sem-declaracao.xml");
    ASSERT_TRUE(lista.LoadFromFile(caminho));
    EXPECT_EQ(lista.Items(0).NFe().Emit.xNome, QStringLiteral("Padaria São João"));
    EXPECT_EQ(lista.Items(0).NomeArq, caminho);

    // A declared 8-bit encoding is decoded as such.
    ASSERT_TRUE(
        lista.LoadFromStream(ParaWindows1252(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + xml)));
    // The second load was appended, so its document is at Items(1).
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Items(1).NFe().Emit.xNome, QStringLiteral("Padaria São João"));
}

TEST_F(ListaNotasFiscais, NomesDeArquivo)
{
    TArquivosConfNFe& arquivos = componente.Configuracoes().Arquivos();
    arquivos.PathNFe = home.Caminho() + QStringLiteral("/nfe");
    arquivos.EmissaoPathNFe = true;
    arquivos.SetSepararPorMes(true);
    NotaFiscal& nota = lista.Add();
    // A document just added has no key yet, and the file name is made from the key, so asking for
    // it throws.
    EXPECT_EQ(
        ErroDe([&] { nota.CalcularNomeArquivoCompleto(); }), QStringLiteral("ID Inválido. Impossível Salvar XML"));

    nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
    // This fills in the key from the fields; NumID, and so the expected name, depends on it.
    nota.GerarXML();
    const QString nome = nota.NumID() + QStringLiteral("-nfe.xml");
    const QString pastaEmissao
        = arquivos.GetPathNFe(nota.NFe().Ide.dEmi, nota.NFe().Emit.CNPJCPF, nota.NFe().Emit.IE, 65);
    // The month folder follows the emission date passed in, December 2026, and not the day the
    // test runs.
    EXPECT_TRUE(pastaEmissao.contains(QStringLiteral("202612"))) << pastaEmissao.toStdString();
    EXPECT_EQ(nota.CalcularNomeArquivoCompleto(), TArquivosConf::ComBarra(pastaEmissao) + nome);
    // A given folder gets its delimiter; a name with its own folder ignores the folder argument.
    EXPECT_EQ(nota.CalcularNomeArquivoCompleto(QString(), QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x/") + nome);
    EXPECT_EQ(nota.CalcularNomeArquivoCompleto(QStringLiteral("/tmp/y/a.xml"), QStringLiteral("/tmp/x")),
        QStringLiteral("/tmp/y/a.xml"));

    ASSERT_TRUE(lista.GravarXML());
    // Saving records the full path in the document, and the next save, to another path, replaces
    // it.
    EXPECT_EQ(nota.NomeArq, TArquivosConf::ComBarra(pastaEmissao) + nome);
    EXPECT_TRUE(QFileInfo::exists(nota.NomeArq));
    // The folder "outra" is not made by the test; saving has to create it.
    const QString outra = home.Caminho() + QStringLiteral("/outra/todas.xml");
    ASSERT_TRUE(lista.GravarXML(outra));
    EXPECT_EQ(nota.NomeArq, outra);
    EXPECT_TRUE(QFileInfo::exists(outra));
}

TEST_F(ListaNotasFiscais, ChaveCorrespondeCampos)
{
    NotaFiscal& nota = lista.Add();
    nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
    nota.GerarXML();
    ASSERT_TRUE(nota.ChaveCorrespondeCampos());
    // Kept as the reference: each case changes a field and then has to disagree with this key.
    const QString chave = nota.NFe().infNFe.ID;
    struct TCaso {
        const char* campo;
        std::function<void(TNFe&)> muda;
    };
    // Each case alters one part of the key alone, so a part left out of the comparison fails under
    // its own name. For the month, December goes back to November and the year stays the same.
    const std::vector<TCaso> casos = {
        { "cUF", [](TNFe& n) { n.Ide.cUF = 29; } },
        { "ano", [](TNFe& n) { n.Ide.dEmi = n.Ide.dEmi.addYears(1); } },
        { "mes", [](TNFe& n) { n.Ide.dEmi = n.Ide.dEmi.addMonths(-1); } },
        { "emitente", [](TNFe& n) { n.Emit.CNPJCPF = QStringLiteral("47508411000156"); } },
        { "modelo", [](TNFe& n) { n.Ide.modelo = 55; } },
        { "serie", [](TNFe& n) { n.Ide.serie += 1; } },
        { "nNF", [](TNFe& n) { n.Ide.nNF += 1; } },
        { "tpEmis", [](TNFe& n) { n.Ide.tpEmis = TnfTipoEmissao::teOffLine; } },
        { "cNF", [](TNFe& n) { n.Ide.cNF += 1; } },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        NotaFiscal& outra = lista.Add();
        outra.NFe() = nota.NFe();
        caso.muda(outra.NFe());
        // Put back after the change, so the key is the old one whatever muda did to the document.
        outra.NFe().infNFe.ID = chave;
        EXPECT_FALSE(outra.ChaveCorrespondeCampos());
    }
    // The check digit is not compared.
    nota.NFe().infNFe.ID = chave.left(chave.size() - 1) + (chave.endsWith(u'0') ? u'1' : u'0');
    // The last digit was replaced by a different one in every case: a final 0 becomes 1, and any
    // other digit becomes 0.
    EXPECT_TRUE(nota.ChaveCorrespondeCampos());
}

TEST_F(ListaNotasFiscais, TxtDaListaERegrasUmaVez)
{
    componente.Configuracoes().Arquivos().SetPathSalvar(home.Caminho() + QStringLiteral("/salvar"));
    // With no documents there is nothing to write, and the result is false.
    EXPECT_FALSE(lista.GravarTXT());
    NotaFiscal& nota = lista.Add();
    nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
    ASSERT_TRUE(lista.GravarTXT());
    QFile arquivo(home.Caminho() + QStringLiteral("/salvar/NFe.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.first(), QStringLiteral("NOTA FISCAL|1"));
    // The text ends with a line break, so the split leaves an empty last item, which mid leaves
    // out. No other line may be empty.
    EXPECT_EQ(linhas.mid(0, linhas.size() - 1).indexOf(QString()), -1);
    EXPECT_GT(linhas.size(), 5);

    // Two documents failing the same rule: the message once.
    nota.GerarXML();
    // 44 ones do not match the document's fields. The key is spoilt before the copy is made, so
    // both documents fail in the same way.
    nota.NFe().infNFe.ID = QStringLiteral("NFe") + QString(44, u'1');
    NotaFiscal& copia = lista.Add();
    copia.NFe() = nota.NFe();
    QString erros;
    EXPECT_FALSE(lista.ValidarRegrasdeNegocios(erros));
    ASSERT_FALSE(nota.ErroRegrasdeNegocios().isEmpty());
    // The expected text is one document's errors and a line break. Were the messages not merged,
    // the copy's would follow and the comparison would fail.
    EXPECT_EQ(erros, nota.ErroRegrasdeNegocios() + QStringLiteral("\r\n"));
}

} // namespace
