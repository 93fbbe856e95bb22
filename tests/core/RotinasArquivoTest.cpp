#include "core/RotinasArquivo.h"

#include "platform/os/CodePage.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

struct TEntrada {
    QByteArray Nome; // in the Windows code page
    QByteArray Conteudo;
};

void Inteiro(QByteArray& destino, qint32 valor)
{
    const quint32 v = static_cast<quint32>(valor);
    for (int i = 0; i < 4; ++i)
        destino.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The uncompressed body of a package; `separadorFinal` false leaves out the last separator byte.
QByteArray Corpo(const QList<TEntrada>& entradas, bool separadorFinal = true)
{
    QByteArray corpo;
    Inteiro(corpo, static_cast<qint32>(entradas.size()));
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        Inteiro(corpo, static_cast<qint32>(entradas[i].Nome.size()));
        corpo += entradas[i].Nome;
        Inteiro(corpo, static_cast<qint32>(entradas[i].Conteudo.size()));
        corpo += entradas[i].Conteudo;
        if (separadorFinal || i + 1 < entradas.size())
            corpo += '\n';
    }
    return corpo;
}

QByteArray Compacta(const QByteArray& dados)
{
    uLongf tamanho = compressBound(static_cast<uLong>(dados.size()));
    QByteArray saida(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
                  reinterpret_cast<const Bytef*>(dados.constData()), static_cast<uLong>(dados.size()), 9),
        Z_OK);
    saida.truncate(static_cast<qsizetype>(tamanho));
    return saida;
}

class DescompactaPacoteTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(home_.Caminho() + "Schemas"); }

    QString Pacote(const QByteArray& compactado)
    {
        home_.EscreveArquivo("schemas.pak", compactado);
        return home_.Caminho() + "schemas.pak";
    }
    QString Destino() const { return home_.Caminho() + "Schemas"; }
    QStringList Arquivos() const { return QDir(Destino()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    TPastaTesteTerminal home_;
};

} // namespace

TEST_F(DescompactaPacoteTest, EscreveAsEntradasEmOrdem)
{
    const QByteArray grande(200000, 'x'); // more than one inflated block
    home_.EscreveArquivo("Schemas/nfe_v4.00.xsd", "antigo, mais longo que o novo");
    DescompactaPacote(Pacote(Compacta(Corpo({ { "nfe_v4.00.xsd", "<xs:schema/>" },
                          { ParaWindows1252(QString::fromUtf8("ação.xsd")), grande }, { "vazio.xsd", "" } }))),
        Destino());
    EXPECT_EQ(home_.LeArquivo("Schemas/nfe_v4.00.xsd"), "<xs:schema/>"); // overwritten
    EXPECT_EQ(home_.LeArquivo(QString::fromUtf8("Schemas/ação.xsd")), grande);
    EXPECT_TRUE(QFile::exists(Destino() + "/vazio.xsd"));
    EXPECT_EQ(QFile(Destino() + "/vazio.xsd").size(), 0);
    EXPECT_EQ(Arquivos().size(), 3);
}

TEST_F(DescompactaPacoteTest, ContagemZeroESemSeparadorFinal)
{
    DescompactaPacote(Pacote(Compacta(Corpo({}))), Destino());
    EXPECT_TRUE(Arquivos().isEmpty());
    DescompactaPacote(Pacote(Compacta(Corpo({ { "a.xsd", "a" } }, false))), Destino());
    EXPECT_EQ(home_.LeArquivo("Schemas/a.xsd"), "a");
}

TEST_F(DescompactaPacoteTest, NomesQueSaemDaPastaSaoRecusados)
{
    // An absolute name into a folder of this test's own, empty at the start whatever the machine holds.
    const QTemporaryDir outra;
    ASSERT_TRUE(outra.isValid());
    const QByteArray absoluto = QFile::encodeName(outra.path() + QStringLiteral("/fora.xsd"));
    for (const QByteArray& nome : { QByteArray("../fora.xsd"), QByteArray("..\\fora.xsd"),
             QByteArray("sub/../../fora.xsd"), absoluto, QByteArray("C:\\fora.xsd"), QByteArray("") }) {
        const QString pacote
            = Pacote(Compacta(Corpo({ { "antes.xsd", "1" }, { nome, "mal" }, { "depois.xsd", "2" } })));
        EXPECT_THROW(DescompactaPacote(pacote, Destino()), std::runtime_error) << nome.constData();
        EXPECT_FALSE(QFile::exists(home_.Caminho() + "fora.xsd")) << nome.constData();
        EXPECT_TRUE(QFile::exists(Destino() + "/antes.xsd")); // what was written before stays
        EXPECT_FALSE(QFile::exists(Destino() + "/depois.xsd"));
    }
    EXPECT_FALSE(QFile::exists(QFile::decodeName(absoluto)));
    EXPECT_TRUE(QDir(outra.path()).isEmpty());
}

TEST_F(DescompactaPacoteTest, PacotesInvalidos)
{
    const QByteArray valido = Corpo({ { "a.xsd", "conteudo" } });
    QByteArray nomeLongo;
    Inteiro(nomeLongo, 1);
    Inteiro(nomeLongo, 256);
    nomeLongo += QByteArray(256, 'n');
    Inteiro(nomeLongo, 0);
    QByteArray tamanhoNegativo;
    Inteiro(tamanhoNegativo, 1);
    Inteiro(tamanhoNegativo, 1);
    tamanhoNegativo += 'a';
    Inteiro(tamanhoNegativo, -1);
    const struct {
        const char* Caso;
        QByteArray Arquivo;
    } casos[] = {
        { "not zlib", valido },
        { "stream cut short", Compacta(valido).left(Compacta(valido).size() - 6) },
        { "content beyond the stream", Compacta(valido.left(valido.size() - 4)) },
        { "name longer than 255", Compacta(nomeLongo) },
        { "negative size", Compacta(tamanhoNegativo) },
        { "empty file", QByteArray() },
    };
    for (const auto& c : casos)
        EXPECT_THROW(DescompactaPacote(Pacote(c.Arquivo), Destino()), std::runtime_error) << c.Caso;
    EXPECT_THROW(DescompactaPacote(home_.Caminho() + "falta.pak", Destino()), std::runtime_error);
    EXPECT_THROW(DescompactaPacote(Pacote(Compacta(valido)), home_.Caminho() + "SemPasta"), std::runtime_error);
}
