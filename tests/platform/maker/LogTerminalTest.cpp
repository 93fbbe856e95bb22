#include "platform/maker/NorvaFls.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdio>

namespace {

// The day's log follows its name: a file removed or put in its place while the terminal runs gets
// the lines after it, and a line never goes to a file that no name leads to.
TEST(LogTerminal, ArquivoRemovidoOuTrocadoRecebeAsLinhasSeguintes)
{
    TPastaTesteTerminal pasta;
    GravaLog(QStringLiteral("primeira"));
    const QString arquivo = ArquivoLog();
    auto conteudo = [&arquivo] {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_TRUE(conteudo().contains("primeira"));

    ASSERT_TRUE(QFile::remove(arquivo));
    GravaLog(QStringLiteral("depois de removido"));
    EXPECT_TRUE(conteudo().contains("depois de removido"));
    EXPECT_FALSE(conteudo().contains("primeira"));

    // Another file renamed onto the name, as a log rotation does.
    const QString outro = pasta.Caminho() + QStringLiteral("outro.log");
    {
        QFile f(outro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("rodado\r\n");
    }
    ASSERT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(arquivo).constData()), 0);
    GravaLog(QStringLiteral("depois de trocado"));
    EXPECT_TRUE(conteudo().startsWith("rodado"));
    EXPECT_TRUE(conteudo().contains("depois de trocado"));

    GravaLog(QStringLiteral("mesmo arquivo"));
    EXPECT_TRUE(conteudo().contains("depois de trocado") && conteudo().contains("mesmo arquivo"));
}

} // namespace
