#pragma once
// The steps of other areas that the keyboard's handlers carry out: leaving the till, the logon,
// the payment panel's closing, change and quick close, the withdrawal alarm, the scale, the end of
// the program, the rights of a user and the supervisor's authorizations. Each runs when its area is
// part of the program; until then a step does nothing, and an authorization is refused.

#include "core/TDMDados.h"

#include <QString>

#if __has_include("core/Autorizacao.h")
#include "core/Autorizacao.h"
#define NORVA_TECLADO_AUTORIZA 1
#endif

class TCampoBanco;

struct TAreasTeclado {
    template <class T>
    static void AbandonaCaixa(T& tela)
    {
        if constexpr (requires { tela.AbandonaCaixa(); })
            tela.AbandonaCaixa();
    }

    // The logon; true when an operator logged on (or while there is no logon).
    template <class T>
    static bool Logon(T& tela)
    {
        if constexpr (requires { { tela.Logon() } -> std::convertible_to<bool>; })
            return tela.Logon();
        else
            return true;
    }

    template <class T>
    static void IniciaFechamento(T& tela)
    {
        if constexpr (requires { tela.IniciaFechamento(); })
            tela.IniciaFechamento();
    }

    template <class T>
    static void CalculaTroco(T& tela)
    {
        if constexpr (requires { tela.CalculaTroco(); })
            tela.CalculaTroco();
    }

    template <class T>
    static void CancelaTroco(T& tela)
    {
        if constexpr (requires { tela.CancelaTroco(); })
            tela.CancelaTroco();
    }

    template <class T, class C>
    static void FechaRapido(T& tela, const C& campo)
    {
        if constexpr (requires { tela.FechaRapido(campo); })
            tela.FechaRapido(campo);
    }

    template <class T>
    static void ChkSan(T& tela)
    {
        if constexpr (requires { tela.ChkSan(); })
            tela.ChkSan();
    }

    // The program ends; without its area the window closes, which ends it too.
    template <class T>
    static void EncerraAplicacao(T& tela)
    {
        if constexpr (requires { tela.EncerraAplicacao(); })
            tela.EncerraAplicacao();
        else
            tela.close();
    }

    // Reads the scale; false when no weight was read (or there is no scale area).
    template <class T>
    static bool BuscaPesoBalanca(T& tela)
    {
        if constexpr (requires { { tela.BuscaPesoBalanca() } -> std::convertible_to<bool>; })
            return tela.BuscaPesoBalanca();
        else
            return false;
    }

    template <class D>
    static void CarregaPerfilUsuario(D& dados, int usuario)
    {
        if constexpr (requires { dados.CarregaPerfilUsuario(usuario); })
            dados.CarregaPerfilUsuario(usuario);
    }

    static bool AutorizaEspecial(const QString& permissao, int& codigo)
    {
#ifdef NORVA_TECLADO_AUTORIZA
        return ::AutorizaEspecial(permissao, codigo);
#else
        (void)permissao;
        codigo = 0;
        return false;
#endif
    }

    static bool AutorizaPermissao(const QString& permissao)
    {
#ifdef NORVA_TECLADO_AUTORIZA
        return ::AutorizaPermissao(permissao);
#else
        (void)permissao;
        return false;
#endif
    }

    static bool AutorizaOperacao(const QString& permissao, const QString& modo, int operador, int item, int venda,
                                 double valor)
    {
#ifdef NORVA_TECLADO_AUTORIZA
        return ::AutorizaOperacao(permissao, modo, operador, item, venda, valor);
#else
        (void)permissao, (void)modo, (void)operador, (void)item, (void)venda, (void)valor;
        return false;
#endif
    }
};
