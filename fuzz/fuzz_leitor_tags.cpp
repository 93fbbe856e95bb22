// The tag reader on any text: groups cut at each level, every field type, attributes and the
// CNPJ/CPF pair. A value it cannot convert raises EConvertError; nothing else may happen.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TLeitor.h"

#include <QByteArray>
#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

const char* const kGrupos[] = { "NFe", "infNFe", "ide", "det", "prod", "imposto", "ICMS", "total", "pag", "detPag" };
const char* const kCampos[] = { "cNF", "dhEmi", "dEmi", "hSaiEnt", "vNF", "qCom", "nItem", "xNome", "CNPJ", "a" };
const TnfTipoCampo kTipos[] = { TnfTipoCampo::tcStr, TnfTipoCampo::tcEsp, TnfTipoCampo::tcInt, TnfTipoCampo::tcInt64,
    TnfTipoCampo::tcDat, TnfTipoCampo::tcDatHor, TnfTipoCampo::tcHor, TnfTipoCampo::tcDatCFe, TnfTipoCampo::tcHorCFe,
    TnfTipoCampo::tcDatVcto, TnfTipoCampo::tcDatHorCFe, TnfTipoCampo::tcDatBol, TnfTipoCampo::tcDe2,
    TnfTipoCampo::tcDe4, TnfTipoCampo::tcDe10, TnfTipoCampo::tcDe1 };

template <class F> void Tenta(F f)
{
    try {
        f();
    } catch (const EConvertError&) {
        return; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    QBuffer fonte(&bytes);
    fonte.open(QIODevice::ReadOnly);
    TLeitor leitor;
    leitor.CarregarArquivo(fonte);
    // The first bytes steer the occurrence asked for, the stop tag, the type each field is read
    // as (every field once at each level, not every type: each reading runs through the group)
    // and whether decimals are integers with implied places.
    const int item = tamanho > 0 ? 1 + dados[0] % 4 : 1;
    const QString parada = tamanho > 1 && dados[1] % 2 ? QStringLiteral("ICMS") : QString();
    const size_t tipos = std::size(kTipos);
    const size_t semente = tamanho > 2 ? dados[2] : 0;
    leitor.FloatIsIntString = tamanho > 3 && dados[3] % 2;
    for (int nivel = 1; nivel <= 10; ++nivel) {
        leitor.rExtrai(nivel, QString::fromLatin1(kGrupos[nivel - 1]), QString(), item);
        for (size_t i = 0; i < std::size(kCampos); ++i) {
            const TnfTipoCampo tipo = kTipos[(semente + 7 * i + static_cast<size_t>(nivel)) % tipos];
            Tenta([&] { leitor.rCampo(tipo, QString::fromLatin1(kCampos[i]), parada); });
        }
        Tenta([&] { leitor.rCampoCNPJCPF(parada); });
        leitor.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe"));
        leitor.rAtributo(QStringLiteral("nItem"));
        leitor.GroupStore();
    }
    leitor.PosLast(QStringLiteral("</det>"), leitor.Arquivo);
    for (int i = 0; i < 12; ++i)
        leitor.GroupRestore(i % 2 == 0);
    return 0;
}
