// The TEF manager's answer files on any bytes: the fields, the approval, the card data and every
// receipt routine. No count of the file may make a routine loop beyond the protocol.

#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "payments/tef/InterpretacaoTef.h"
#include "payments/tef/TItemTEF.h"
#include "platform/os/CodePage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A broken expectation calls std::abort, which the fuzzer records as a crash. No call is wrapped
// in a try, so an exception escaping from a routine ends the run as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto
        = DeWindows1252(QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)));
    (void)LeCampoTef(QStringLiteral("029-001"), texto);
    (void)LeCampoTefInteiro(QStringLiteral("028-000"), texto);
    QString erro;
    const bool legivel = ConfereContagensTef(texto, erro);
    for (const char* comando : { "CRT", "DOTZ" }) {
        const TResultadoTef resultado = AvaliaRespostaTef(texto, QLatin1String(comando));
        // The error text must be empty exactly when ConfereContagensTef accepted the counts, so
        // both judgements of the same text have to agree.
        if (resultado.LinhasCupom < 0 || resultado.LinhasCupom > 999 || resultado.Erro.isEmpty() != legivel)
            std::abort();
        TItemTEF item;
        PreencheItemTef(texto, QLatin1String(comando), 10.0, 1, item);
        // The same item is filled again with 0 in place of 1, so the second pass runs over what
        // the first left.
        PreencheItemTef(texto, QLatin1String(comando), 10.0, 0, item);
        (void)item.Texto();
    }
    for (bool multiplo : { false, true }) {
        // ViasTef outlives this call; resetting it keeps one input or pass from affecting the
        // next.
        ViasTef = TViasTef();
        ViasTef.MultiploTef = multiplo;
        QStringList cliente;
        QStringList estabelecimento;
        SeparaViasTextoTef(texto, cliente, estabelecimento);
        if (cliente.size() > 999 || estabelecimento.size() > 999)
            std::abort();
    }
    for (TViaTEF modo : { vTOTAL, vCLIENTE, vESTABELECIMENTO }) {
        QStringList linhas;
        MontaViasTextoTef(texto, linhas, modo);
        // The bound is 2001 lines: two receipts of 999 and three more.
        if (linhas.size() > 2 * 999 + 3)
            std::abort();
    }
    int cliente = 0;
    int estabelecimento = 0;
    int corte = 0;
    AnalisaViasTef(texto, cliente, estabelecimento, corte);
    return 0;
}
