#pragma once
// The steps of the logon and the movement start that other areas of the sales screen and of the
// data module carry out: the till start-up's checks, the receipt rows and totals, the payment
// panel, the fiscal documents of a sale, the special shift, the code and quantity fields and the
// delivery fee. Each step runs when its area is part of the program; until its area is built the
// step does nothing and a lookup answers as for a missing row.

#include <QString>

#include <optional>

// --- The sales screen ---

template <class T>
void ChkSanDe(T& tela)
{
    if constexpr (requires { tela.ChkSan(); })
        tela.ChkSan();
}

template <class T>
void VerificaImagemLogoDe(T& tela)
{
    if constexpr (requires { tela.VerificaImagemLogo(); })
        tela.VerificaImagemLogo();
}

template <class T>
void CarregaConfigDe(T& tela)
{
    if constexpr (requires { tela.CarregaConfig(); })
        tela.CarregaConfig();
}

template <class T>
void EncerraAplicacaoDe(T& tela)
{
    if constexpr (requires { tela.EncerraAplicacao(); })
        tela.EncerraAplicacao();
}

template <class T>
void InsereNovoCupomDe(T& tela)
{
    if constexpr (requires { tela.InsereNovoCupom(); })
        tela.InsereNovoCupom();
}

template <class T>
void CancelaTrocoDe(T& tela)
{
    if constexpr (requires { tela.CancelaTroco(); })
        tela.CancelaTroco();
}

template <class T>
void MostraTaxaDe(T& tela, bool mostra)
{
    if constexpr (requires { tela.MostraTaxa(mostra); })
        tela.MostraTaxa(mostra);
}

// --- The data module ---

template <class D>
void PreparaConsultasVendaDe(D& dados)
{
    if constexpr (requires { dados.PreparaConsultasVenda(); })
        dados.PreparaConsultasVenda();
}

// The code of the next sale of the series; none while the area is missing.
template <class D>
std::optional<int> ProximoCupDe(D& dados, int serie)
{
    if constexpr (requires { dados.ProximoCup(serie); })
        return dados.ProximoCup(serie);
    else
        return std::nullopt;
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

// The status of the sale's NFC-e of that emission mode; -777 when it has none.
template <class D>
int AchaDocNfcDe(D& dados, int cupom, int tipoEmissao)
{
    if constexpr (requires { dados.AchaDocNfc(cupom, tipoEmissao); })
        return dados.AchaDocNfc(cupom, tipoEmissao);
    else
        return -777;
}

template <class D>
void VerificaStatusDocumentoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.VerificaStatusDocumento(cupom); })
        dados.VerificaStatusDocumento(cupom);
}

template <class D>
bool TemMovimentoTurnoEspecialDe(D& dados, int funcionario)
{
    if constexpr (requires { dados.TemMovimentoTurnoEspecial(funcionario); })
        return dados.TemMovimentoTurnoEspecial(funcionario);
    else
        return false;
}

// The identification row of the open sale, when the data module has it.
template <class D>
auto* ConsultaIdentificacaoDe(D& dados)
{
    if constexpr (requires { dados.qrIdentCli; })
        return dados.qrIdentCli;
    else
        return static_cast<decltype(dados.qrSenha)>(nullptr);
}
