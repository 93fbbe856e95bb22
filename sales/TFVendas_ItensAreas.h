#pragma once
// The steps of ringing up that other areas of the sales screen and of the data module carry out:
// the movement date, the quantity check, the CFOP/CST check, the status bar and the pending
// documents counter, the focus of the code and quantity fields, the scale, the logon, the
// customer's messaging interaction and the cash drawer. Each step runs when its area is part of the
// program; until its area is built the step does nothing and a check passes.

#include <QString>

template <class T>
void CalculaDataMovimentoDe(T& tela)
{
    if constexpr (requires { tela.CalculaDataMovimento(); })
        tela.CalculaDataMovimento();
}

template <class T>
bool VerificaQuantidadeDe(T& tela, const QString& unidade, double quantidade)
{
    if constexpr (requires { tela.VerificaQuantidade(unidade, quantidade); })
        return tela.VerificaQuantidade(unidade, quantidade);
    else
        return true;
}

template <class T>
bool ValidaCfopCstDe(T& tela, const QString& cfop, const QString& cst)
{
    if constexpr (requires { tela.ValidaCfopCst(cfop, cst); })
        return tela.ValidaCfopCst(cfop, cst);
    else
        return true;
}

template <class T>
void AtualizaStatusDe(T& tela)
{
    if constexpr (requires { tela.AtualizaStatus(); })
        tela.AtualizaStatus();
}

template <class T>
void AtualizaNfcPendentesDe(T& tela)
{
    if constexpr (requires { tela.AtualizaNfcPendentes(); })
        tela.AtualizaNfcPendentes();
}

// FocusBarras, or the code field's focus alone.
template <class T>
void FocusBarrasDe(T& tela)
{
    if constexpr (requires { tela.FocusBarras(); })
        tela.FocusBarras();
    else
        tela.EdBarras->setFocus();
}

// FocusQtde, or the quantity field's focus alone.
template <class T>
void FocusQtdeDe(T& tela)
{
    if constexpr (requires { tela.FocusQtde(); })
        tela.FocusQtde();
    else
        tela.dbQtde->setFocus();
}

template <class T>
void BuscaPesoBalancaDe(T& tela)
{
    if constexpr (requires { tela.BuscaPesoBalanca(); })
        tela.BuscaPesoBalanca();
}

// The product picture, by its full path.
template <class T>
void ExibeImagemProdutoDe(T& tela, const QString& caminho)
{
    if constexpr (requires { tela.ExibeImagemProduto(caminho); })
        tela.ExibeImagemProduto(caminho);
}

template <class T>
void LogonDe(T& tela)
{
    if constexpr (requires { tela.Logon(); })
        tela.Logon();
}

template <class D>
void IniciaInteracaoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.IniciaInteracao(cupom); })
        dados.IniciaInteracao(cupom);
}

template <class D>
void VerificaRestIdentificacaoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.VerificaRestIdentificacao(cupom); })
        dados.VerificaRestIdentificacao(cupom);
}

// Whether the cash drawer is open; false while the printing area has no drawer.
template <class D>
bool StatusGavetaDe(D& dados)
{
    if constexpr (requires { dados.StatusGaveta(); })
        return dados.StatusGaveta();
    else
        return false;
}
