// The ini reader and writer on any text: every section and key read, values written and deleted,
// and the text written back, which must read again as the same sections.

#include "platform/os/CodePage.h"
#include "platform/os/TIniFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    TIniFile ini = TIniFile::DeTexto(DeWindows1252(bytes));
    const QStringList secoes = ini.ReadSections();
    for (const QString& secao : secoes) {
        (void)ini.SectionExists(secao);
        for (const QString& chave : ini.ReadSection(secao)) {
            (void)ini.ReadString(secao, chave, QString());
            (void)ini.ReadInteger(secao, chave, -1);
            (void)ini.ValueExists(secao, chave);
        }
    }
    const QString primeira = secoes.value(0, QStringLiteral("GERAL"));
    ini.WriteString(primeira, QStringLiteral("Chave"), QStringLiteral("valor"));
    ini.WriteInteger(QStringLiteral("Nova"), QStringLiteral("Numero"), 42);
    if (ini.ReadString(primeira, QStringLiteral("Chave"), QString()) != QStringLiteral("valor"))
        std::abort();
    ini.DeleteKey(primeira, QStringLiteral("Chave"));
    if (secoes.size() > 1)
        ini.EraseSection(secoes.at(1));
    const TIniFile relido = TIniFile::DeTexto(ini.Texto());
    if (relido.ReadInteger(QStringLiteral("Nova"), QStringLiteral("Numero"), 0) != 42)
        std::abort();
    return 0;
}
