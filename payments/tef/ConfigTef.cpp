/*
 * Loads the exchange's settings from the INI file into the global ParametrosSistema, with a
 * default for each key read, and uses its Configurado flag to make later GaranteConfigTef calls
 * skip the file.
 */
#include "payments/tef/ConfigTef.h"

#include "core/ArquivosIni.h"
#include "core/ParametrosSistema.h"
#include "platform/maker/NorvaFls.h"

namespace {

const QString ArquivoTef = QStringLiteral("NorvaTef.ini");

int LeInteiro(const QString& secao, const QString& chave, const QString& padrao)
{
    // Text that is no whole number gives 0, not `padrao`, so for the capabilities it counts as
    // unset.
    bool ok = false;
    const int valor = LeIni(ArquivoTef, secao, chave, padrao).trimmed().toInt(&ok);
    return ok ? valor : 0;
}

} // namespace

void LeConfigTef()
{
    ParametrosSistema.SeparadorDecimal
        = LeIni(ArquivoTef, QStringLiteral("TEF1"), QStringLiteral("SeparadorDecimal"), QStringLiteral(",")).trimmed();
    ParametrosSistema.Capacidades
        = LeInteiro(QStringLiteral("Automacao"), QStringLiteral("Capacidades"), QStringLiteral("0"));
    // A 0 in [Automacao], written or by default, falls through to [TEF1]; with 0 there and 5 in
    // [TEF1] the result is 5.
    if (ParametrosSistema.Capacidades == 0)
        ParametrosSistema.Capacidades
            = LeInteiro(QStringLiteral("TEF1"), QStringLiteral("Capacidades"), QStringLiteral("0"));
    ParametrosSistema.GravaTransacoes = SimNaoToBool(
        LeIni(ArquivoTef, QStringLiteral("TEF1"), QStringLiteral("GravaTransacoes"), QStringLiteral("Sim")));
    ParametrosSistema.TefNaoParcela = SimNaoToBool(
        LeIni(ArquivoTef, QStringLiteral("TEF1"), QStringLiteral("TefNaoParcela"), QStringLiteral("Nao")));
    ParametrosSistema.Moeda = 0;
    ParametrosSistema.Configurado = true;
}

void GaranteConfigTef()
{
    if (!ParametrosSistema.Configurado)
        LeConfigTef();
}
