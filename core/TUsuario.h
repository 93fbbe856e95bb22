#pragma once
// The logged operator: code, name, password, badge and the rights of the till. The logon makes
// the one of SessaoVenda.FuncLogon (GaranteOperadorLogon) and fills it at each logon.

#include <QString>

class TUsuario {
public:
    TUsuario();

    // Code 0, the texts empty and every right off.
    void Clear();

    int Codigo = 0; // SENHA.CODIGO / FUNCIONARIO.COD_FUNC
    QString Nome;
    QString Senha; // a secret, never logged
    QString CodBarras; // badge barcode
    bool Caixa = false; // may operate the till
    bool Exclusao = false; // may cancel records
    bool Sangrias = false; // may make cash withdrawals and supplies
    bool ExclusaoNotas = false; // may cancel sales
    bool ExclusaoItens = false; // may cancel items
    bool LimiteCliente = false; // may exceed a customer's limit
    bool RotinasFiscais = false; // may run the fiscal routines
};

// The logged operator, SessaoVenda.FuncLogon, made at the first logon. The object made here belongs
// to this module; the record only points to it (a test may point it to an object of its own).
TUsuario& GaranteOperadorLogon();
// Frees the object made by GaranteOperadorLogon and clears the record (the end of the sales screen).
void LiberaOperadorLogon();
