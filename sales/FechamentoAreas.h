#pragma once
// The routines of other areas of the sales screen and of the data module that the closing of the
// sale calls. Each runs when its area is part of the program; until then the step does what the
// comment of each says (for most: nothing, logged as not available).

#include "core/TDMDados.h"
#include "core/SessaoVenda.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"

#include <QString>

namespace {

inline void NaoDisponivel(const char* rotina)
{
    GravaLog(QStringLiteral("Fechamento: ") + QLatin1String(rotina) + QStringLiteral(" não disponível"));
}

// The promotion and customer-price discounts carried into the items.
template <class T>
void ExecutaDescontoPromocaoDe(T& tela)
{
    if constexpr (requires { tela.ExecutaDescontoPromocao(); })
        tela.ExecutaDescontoPromocao();
    else
        NaoDisponivel("ExecutaDescontoPromocao");
}

// The prepaid programme's discounts carried into the items.
template <class T>
void ExecutaDescontoPrepagoDe(T& tela)
{
    if constexpr (requires { tela.ExecutaDescontoPrepago(); })
        tela.ExecutaDescontoPrepago();
    else
        NaoDisponivel("ExecutaDescontoPrepago");
}

// A command to the serial customer terminal.
template <class D>
void EnviaComandoLMDe(D& dados, const QString& comando)
{
    if constexpr (requires { dados.EnviaComandoLM(comando); })
        dados.EnviaComandoLM(comando);
    else
        NaoDisponivel("EnviaComandoLM");
}

// The items' order-printing status.
template <class D>
void GravaStatusImpressaoDe(D& dados, int cupom, const QString& status)
{
    if constexpr (requires { dados.GravaStatusImpressao(cupom, status); })
        dados.GravaStatusImpressao(cupom, status);
    else
        NaoDisponivel("GravaStatusImpressao");
}

// The kitchen's item summary with the order number.
template <class D>
void ImprimeResumoItensSenhaDe(D& dados, int cupom)
{
    if constexpr (requires { dados.ImprimeResumoItensSenha(cupom); })
        dados.ImprimeResumoItensSenha(cupom);
    else
        NaoDisponivel("ImprimeResumoItensSenha");
}

// The PDF of the DANFE of the document just issued.
template <class D>
bool GeraDanfeNfcPdfDe(D& dados)
{
    if constexpr (requires { dados.GeraDanfeNfcPdf(); }) {
        dados.GeraDanfeNfcPdf();
        return true;
    } else {
        NaoDisponivel("GeraDanfeNfcPdf");
        return false;
    }
}

// The sum of the service fees of the sale's live items (SomaDeTaxas).
template <class D>
double SomaDeTaxasDe(D& dados, int cupom)
{
    dados.AbreTaxaCrt(cupom);
    return dados.qrTaxaCrt->FieldByName(QStringLiteral("SomaDeTaxas")).AsFloat();

}

} // namespace
