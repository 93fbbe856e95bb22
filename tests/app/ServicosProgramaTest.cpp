// The services through which the lower areas reach the upper ones or those not built yet, as the
// program composes them: every service of the program is in its one table, and each is live there
// but for those that the list below says keep their "not active" default, and why.

#include "app/ServicosPrograma.h"
#include "core/TNumeracaoNfc.h"

#include "tests/support/CaminhosTeste.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The services that the program leaves at their "not active" default, each with the reason.
const QMap<QString, QString> InativosEsperados = {};

// The routines that put a service in use, as the program's headers declare them: a class with a
// live flag (`virtual bool Ativo() const`) and its `void Define...(T...*)`.
QSet<QString> DefinidoresDasFontes()
{
    QSet<QString> definidores;
    const QRegularExpression definidor(
        QStringLiteral(R"(^void (Define\w+)\(T\w+\* \w+\);)"), QRegularExpression::MultilineOption);
    const QStringList pastas = { "core", "fiscal", "nfce", "payments", "printing", "restaurant", "sales", "sat" };
    for (const QString& pasta : pastas) {
        QDirIterator it(PastaFonte() + pasta, { QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile arquivo(it.next());
            if (!arquivo.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(arquivo.readAll());
            if (!texto.contains(QStringLiteral("virtual bool Ativo() const")))
                continue;
            for (auto m = definidor.globalMatch(texto); m.hasNext();)
                definidores.insert(m.next().captured(1));
        }
    }
    return definidores;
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
    const QSet<QString> fontes = DefinidoresDasFontes();
    ASSERT_GT(fontes.size(), 10);
    QSet<QString> tabela;
    for (const TServicoPrograma& servico : ServicosPrograma())
        tabela.insert(servico.Definidor);
    for (const QString& definidor : fontes)
        EXPECT_TRUE(tabela.contains(definidor)) << definidor.toStdString() << " is no service in the program's table";
    for (const QString& definidor : tabela)
        EXPECT_TRUE(fontes.contains(definidor)) << definidor.toStdString() << " is declared by no service's header";
}

} // namespace
