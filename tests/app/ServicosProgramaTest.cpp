// The services through which the lower areas reach the upper ones or those not built yet, as the
// program composes them: every service of the program is in its one table, and each is live there
// but for those that the list below says keep their "not active" default, and why.

#include "app/ServicosPrograma.h"
#include "core/TNumeracaoNfc.h"

#include "tests/support/CaminhosTeste.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The services that the program leaves at their "not active" default, each with the reason.
const QMap<QString, QString> InativosEsperados = {};

// The header's text without its comments.
QString SemComentarios(QString texto)
{
    static const QRegularExpression comentario(
        QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"), QRegularExpression::DotMatchesEverythingOption);
    return texto.replace(comentario, QStringLiteral(" "));
}

// The services that the headers of these folders declare, found by their type, not by how they are
// written: a class with a live flag of its own (`virtual bool Ativo() const`, not an override), each
// with the `Define...` routines that take a pointer to it, wherever they are declared and whether
// their parameter has a name or not. A service without such a routine is there with none.
QMap<QString, QStringList> ServicosDasFontes(const QString& raiz, const QStringList& pastas)
{
    QStringList textos;
    for (const QString& pasta : pastas) {
        QDirIterator it(raiz + pasta, { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile arquivo(it.next());
            if (arquivo.open(QIODevice::ReadOnly))
                textos << SemComentarios(QString::fromUtf8(arquivo.readAll()));
        }
    }
    static const QRegularExpression classe(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{)"));
    static const QRegularExpression ativo(
        QStringLiteral(R"(\bvirtual\s+bool\s+Ativo\s*\(\s*\)\s*const\b(?!\s*(?:override|final)\b))"));
    static const QRegularExpression definidor(QStringLiteral(
        R"(\bvoid\s+(Define\w+)\s*\(\s*(?:const\s+)?(\w+)\s*\*\s*(?:const\s+)?(?:\w+\s*)?(?:=\s*[\w:]+\s*)?\)\s*;)"));
    QMap<QString, QStringList> servicos;
    for (const QString& texto : textos) {
        for (auto m = classe.globalMatch(texto); m.hasNext();) {
            const auto achada = m.next();
            int nivel = 0;
            qsizetype fim = achada.capturedEnd() - 1;
            for (; fim < texto.size(); ++fim) {
                nivel += texto[fim] == u'{' ? 1 : texto[fim] == u'}' ? -1 : 0;
                if (nivel == 0)
                    break;
            }
            const QString corpo = texto.mid(achada.capturedEnd(), fim - achada.capturedEnd());
            if (ativo.match(corpo).hasMatch())
                servicos.insert(achada.captured(1), {});
        }
    }
    for (const QString& texto : textos)
        for (auto m = definidor.globalMatch(texto); m.hasNext();) {
            const auto achado = m.next();
            if (servicos.contains(achado.captured(2)))
                servicos[achado.captured(2)] << achado.captured(1);
        }
    return servicos;
}

TEST(ServicosPrograma, CadaServicoDoProgramaEstaVivoSalvoOsDaListaDeInativos)
{
    DefineServicosPrograma();
    QSet<QString> nomes;
    for (const TServicoPrograma& servico : ServicosPrograma()) {
        nomes.insert(servico.Nome);
        if (InativosEsperados.contains(servico.Nome))
            EXPECT_FALSE(servico.Ativo) << servico.Nome.toStdString()
                                        << ": live now, take it off the list of inactive services";
        else
            EXPECT_TRUE(servico.Ativo) << servico.Nome.toStdString()
                                       << " keeps its \"not active\" default in the program";
    }
    for (auto it = InativosEsperados.cbegin(); it != InativosEsperados.cend(); ++it)
        EXPECT_TRUE(nomes.contains(it.key())) << it.key().toStdString() << " is no service of the program";
    // Without the data module the live numbering has no number to give.
    EXPECT_EQ(NumeracaoNfc().ProximaNfc(1, false), -1);
    LimpaServicosPrograma();
    for (const TServicoPrograma& servico : ServicosPrograma())
        EXPECT_FALSE(servico.Ativo) << servico.Nome.toStdString();
}

TEST(ServicosPrograma, ATabelaTemCadaServicoQueAsFontesDeclaram)
{
    const QMap<QString, QStringList> servicos = ServicosDasFontes(
        PastaFonte(), { "platform", "fiscal", "core", "printing", "sat", "nfce", "payments", "restaurant", "sales" });
    ASSERT_GT(servicos.size(), 10);
    QSet<QString> fontes;
    for (auto it = servicos.cbegin(); it != servicos.cend(); ++it) {
        EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString() << " has no Define routine that takes it";
        for (const QString& definidor : it.value())
            fontes.insert(definidor);
    }
    QSet<QString> tabela;
    for (const TServicoPrograma& servico : ServicosPrograma())
        tabela.insert(servico.Definidor);
    for (const QString& definidor : fontes)
        EXPECT_TRUE(tabela.contains(definidor)) << definidor.toStdString() << " is no service in the program's table";
    for (const QString& definidor : tabela)
        EXPECT_TRUE(fontes.contains(definidor)) << definidor.toStdString() << " is declared by no service's header";
}

// Scratch services declared each way a header may write them.
TEST(ServicosPrograma, OsServicosSaoAchadosPeloTipoComoQuerQueSejamEscritos)
{
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QMap<QString, QString> cabecalhos = {
        { "a/ComNome.h",
            "class TServicoA {\npublic:\n    virtual bool Ativo() const;\n};\n"
            "void DefineServicoA(TServicoA* servico);\n" },
        { "a/SemNome.h", "class TServicoB {\n    virtual bool Ativo() const;\n};\nvoid DefineServicoB(TServicoB*);\n" },
        { "a/Espacos.h",
            "class TServicoC : public QObject\n{\npublic:\n    virtual   bool  Ativo ( )  const = 0;\n};\n"
            "void DefineServicoC(\n    TServicoC *servico = nullptr);\n" },
        { "a/b/Classe.h", "struct TServicoD { virtual bool Ativo() const { return false; } };\n" },
        { "a/b/Definidor.h", "class TServicoD;\nvoid DefineServicoD( TServicoD * );\n" },
        { "a/SemDefinidor.h", "class TServicoE {\n    virtual bool Ativo() const;\n};\n" },
        { "a/Vivo.h",
            "class TServicoVivo final : public TServicoA {\n    bool Ativo() const override;\n"
            "    virtual bool Ativo() const override;\n};\nvoid DefineVivo(TServicoVivo*);\n" },
        { "a/Comentado.h",
            "// class TServicoF { virtual bool Ativo() const; };\n"
            "class TOutra {\n    /* virtual bool Ativo() const; */\n};\nvoid DefineOutra(TOutra*);\n" },
    };
    for (auto it = cabecalhos.cbegin(); it != cabecalhos.cend(); ++it) {
        const QString caminho = raiz.filePath(it.key());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(caminho).path()));
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(it.value().toUtf8());
    }
    const QMap<QString, QStringList> esperados
        = { { "TServicoA", { "DefineServicoA" } }, { "TServicoB", { "DefineServicoB" } },
              { "TServicoC", { "DefineServicoC" } }, { "TServicoD", { "DefineServicoD" } }, { "TServicoE", {} } };
    EXPECT_EQ(ServicosDasFontes(raiz.path() + QLatin1Char('/'), { "a" }), esperados);
}

} // namespace
