#pragma once
// Authorizations: operations that the operator may not do alone ask a supervisor, who types a code
// (or shows a badge or a finger) and a password in the dialog TfmAutoriza; the supervisor's right
// is the SENHA column named by the caller, and every attempt is recorded in log_autoriza. A credit
// customer confirms a purchase with his own password in TfmAutorizaCli.
//
// Each launcher shows its dialog through the operator seam (window "TfmAutoriza" or
// "TfmAutorizaCli", the expected code, if any, as the proposed value). An operator of a test
// answers mrCancel (Esc) or gives the code typed and, on a second line, the password
// ("25\nsegredo"; the code is not taken where the dialog shows the expected one); the dialog checks
// them as it checks what is typed in it, and an operator who did not get through gives up.

#include <QString>

// The state of the authorization dialogs, set by the launchers before a dialog opens.
struct TEstadoAutorizacao {
    int CodigoAutorizador = 0; // the user who authorized; 0 while none
    int CodigoEsperado = 0; // for "VL": the user whose password is asked
    QString Permissao; // the SENHA column that must hold "T"; empty: no right is checked
    QString Modo; // the kind of the authorization, recorded
    QString Situacao; // the outcome of the last attempt, recorded
    int Venda = 0; // the sale, the item and the amount recorded, as the last
    int Item = 0; // AutorizaOperacao set them
    double Valor = 0.0;
};
extern TEstadoAutorizacao EstadoAutorizacao;

// The password of that user (mode "VL").
bool AutorizaValor(int usuario);
// A supervisor with the right (mode "PR").
bool AutorizaPermissao(const QString& permissao);
// The same (mode "ES"), giving who authorized.
bool AutorizaEspecial(const QString& permissao, int& codigo);
// An operation of the sale in the caller's mode; who authorized also goes to
// SessaoVenda.Codigo_Autorizacao.
bool AutorizaOperacao(const QString& permissao, const QString& modo, int, int item, int venda, double valor);
// The customer's own password (0: any customer).
bool AutorizaCliente(int cliente);
