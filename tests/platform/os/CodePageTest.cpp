#include "platform/os/CodePage.h"

#include <QProcess>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TCasoCodePage {
    const char* CodePage;
    const char* Texto; // UTF-8
    QByteArray Bytes;
};

// ASCII texts come out as they are on the ASCII code pages; accented letters take each code
// page's own bytes, and a character the code page lacks becomes "?", both ways.
TEST(CodePage, ConverteParaECadaCodePage)
{
    const TCasoCodePage casos[] = {
        { "CP1252", "Gravando Item 12 - R$ 3,50", QByteArray("Gravando Item 12 - R$ 3,50") },
        { "CP850", "TOTAL\t10\r\n", QByteArray("TOTAL\t10\r\n") },
        { "CP437", "abc~", QByteArray("abc~") },
        { "ISO-8859-1", "A\x7f", QByteArray("A\x7f") },
        { "CP1252", "ÁÉÇ ção", QByteArray("\xc1\xc9\xc7 \xe7\xe3o") },
        { "CP850", "ÁÉÇ", QByteArray("\xb5\x90\x80") },
        { "CP437", "Ç€", QByteArray("\x80?") },
        { "CP1252", "€ ☃", QByteArray("\x80 ?") },
    };
    for (const TCasoCodePage& caso : casos) {
        const QString texto = QString::fromUtf8(caso.Texto);
        EXPECT_EQ(ParaCodePage(texto, caso.CodePage), caso.Bytes) << caso.CodePage << " " << caso.Texto;
        const QString volta = DeCodePage(caso.Bytes, caso.CodePage);
        EXPECT_EQ(ParaCodePage(volta, caso.CodePage), caso.Bytes) << caso.CodePage << " " << caso.Texto;
        if (!caso.Bytes.contains('?')) {
            EXPECT_EQ(volta, texto) << caso.CodePage << " " << caso.Texto;
        }
    }
    EXPECT_TRUE(ParaWindows1252(QString()).isEmpty());
    EXPECT_TRUE(DeWindows1252(QByteArray()).isEmpty());
}

// The system's iconv command: the bytes of the text in the code page.
QByteArray Iconv(const QString& texto, const char* codePage)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"),
        { QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QString::fromLatin1(codePage) });
    iconv.write(texto.toUtf8());
    iconv.closeWriteChannel();
    EXPECT_TRUE(iconv.waitForFinished(5000));
    return iconv.readAllStandardOutput();
}

// A stateful encoding: every conversion starts in the initial state and ends back in it, as the
// system's iconv command writes it, whatever the conversion before it left.
TEST(CodePage, CadaConversaoComecaEAcabaNoEstadoInicial)
{
    for (const QString& texto : { QStringLiteral("日本"), QStringLiteral("x日"), QStringLiteral("abc"),
             QStringLiteral("日本"), QStringLiteral("本 e 日") }) {
        const QByteArray esperado = Iconv(texto, "ISO-2022-JP");
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(ParaCodePage(texto, "ISO-2022-JP"), esperado) << texto.toStdString();
        EXPECT_EQ(DeCodePage(esperado, "ISO-2022-JP"), texto);
    }
}

// Threads that convert at the same time, each opening its converters at once, get the bytes of
// the system's iconv command.
TEST(CodePage, ThreadsConvertemAoMesmoTempo)
{
    const struct {
        const char* CodePage;
        QString Texto;
    } casos[] = {
        { "IBM850", QStringLiteral("AÇÃO É ótima ") },
        { "ISO-8859-15", QStringLiteral("€ ação ") },
        { "IBM437", QStringLiteral("çéü Ä ") },
        { "EUC-JP", QStringLiteral("日本 x ") },
    };
    std::vector<QByteArray> esperados;
    for (const auto& caso : casos)
        esperados.push_back(Iconv(caso.Texto.repeated(20), caso.CodePage));
    std::atomic<int> prontas = 0;
    std::vector<int> erros(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            ++prontas;
            while (prontas < 8)
                std::this_thread::yield();
            for (int i = 0; i < 400; ++i) {
                const size_t k = static_cast<size_t>((t + i) % 4);
                const QString texto = casos[k].Texto.repeated(20);
                if (ParaCodePage(texto, casos[k].CodePage) != esperados[k]
                    || DeCodePage(esperados[k], casos[k].CodePage) != texto)
                    ++erros[static_cast<size_t>(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(erros[static_cast<size_t>(t)], 0) << "thread " << t;
}

} // namespace
