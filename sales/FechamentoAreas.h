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

#include <QFrame>
#include <QLineEdit>

#include <cmath>

#include <QString>

namespace {

inline void NaoDisponivel(const char* rotina)
{
    GravaLog(QStringLiteral("Fechamento: ") + QLatin1String(rotina) + QStringLiteral(" não disponível"));
}

// The amount due of the sale row recomputed (VLR_TROCO: due minus paid, in cents).
template <class T>
void CalculaTrocoDe(T& tela)
{
    if constexpr (requires { tela.CalculaTroco(); })
        tela.CalculaTroco();
    else {
        auto valor = [](const char* coluna) { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat(); };
        const double devido = valor("VLR_TOTAL") + valor("VLR_TAXA_ENTREGA") + valor("VLR_TROCO_SOLIDARIO")
            + valor("VLR_ACRESCIMO") - valor("VLR_DESCONTO");
        const double pago = valor("VLR_DINHEIRO") + valor("VLR_CHEQUE") + valor("VLR_TICKETS") + valor("VLR_VALE")
            + valor("VLR_CARTAO");
        DMDados->tbNota->FieldByName(QStringLiteral("VLR_TROCO")).SetValue(std::round((devido - pago) * 100) / 100);
    }
}

// Back to item entry with the sale open: the typed payments dropped, the panel hidden.
template <class T>
void CancelaTrocoDe(T& tela)
{
    if constexpr (requires { tela.CancelaTroco(); })
        tela.CancelaTroco();
    else {
        DMDados->tbNota->Cancel();
        DMDados->tbNota->Edit();
        tela.PnTroco->hide();
    }
}

template <class T>
void FocusBarrasDe(T& tela)
{
    if constexpr (requires { tela.FocusBarras(); })
        tela.FocusBarras();
    else
        tela.EdBarras->setFocus();
}

template <class T>
void ChkSanDe(T& tela)
{
    if constexpr (requires { tela.ChkSan(); })
        tela.ChkSan();
}

template <class T>
void AtualizaStatusDe(T& tela)
{
    if constexpr (requires { tela.AtualizaStatus(); })
        tela.AtualizaStatus();
}

// The receipt row of the next sale (SessaoVenda.iNota).
template <class T>
void InsereNovoCupomDe(T& tela)
{
    if constexpr (requires { tela.InsereNovoCupom(); })
        tela.InsereNovoCupom();
    else
        NaoDisponivel("InsereNovoCupom");
}

// The comandas of the sale checked before it closes.
template <class T>
void MostraComandasDe(T& tela, int modo)
{
    if constexpr (requires { tela.MostraComandas(modo); })
        tela.MostraComandas(modo);
    else
        NaoDisponivel("MostraComandas");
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

// The order-number ticket alone.
template <class T>
void ImprimeSenhaEletronicaDe(T& tela, int senha)
{
    if constexpr (requires { tela.ImprimeSenhaEletronica(senha, false); })
        tela.ImprimeSenhaEletronica(senha, false);
    else
        NaoDisponivel("ImprimeSenhaEletronica");
}

template <class D>
void AtualizaTotalDe(D& dados)
{
    if constexpr (requires { dados.AtualizaTotal(); })
        dados.AtualizaTotal();
}

template <class D>
void AtualizaGridItensDe(D& dados)
{
    if constexpr (requires { dados.AtualizaGridItens(); })
        dados.AtualizaGridItens();
}

// The consumer identification of the sale cleared.
template <class D>
void LimpaIdentificaDe(D& dados)
{
    if constexpr (requires { dados.LimpaIdentifica(); })
        dados.LimpaIdentifica();
    else {
        SessaoVenda.VClienteNF = TClienteNF();
        SessaoVenda.CpfNota = false;
    }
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
    if constexpr (requires { dados.AbreTaxaCrt(cupom); }) {
        dados.AbreTaxaCrt(cupom);
        return dados.qrTaxaCrt->FieldByName(QStringLiteral("SomaDeTaxas")).AsFloat();
    } else {
        return D::ConexaoVenda()
            .Consulta(QStringLiteral("SELECT SUM(VLR_TAXA_SERVICO) FROM VND_ITEM WHERE COD_VND_NOTA = :piCup "
                                     "AND ISNULL(CHK_EXCLUIDO, 'F') = 'F'"),
                      {QStringLiteral("piCup")}, {cupom})
            .Linhas.value(0)
            .value(0)
            .toDouble();
    }
}

} // namespace
