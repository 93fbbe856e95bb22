#pragma once
// The operator's message windows. Every one passes through the operator seam
// (platform/ui/InterfaceOperador.h) with the routine's name as the window, its caption, its text
// and its buttons, and every use is written to the log as the table of each routine says.

#include <QString>

// Flags of MensagemBox, as the system message box takes them.
enum : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};
// Answers of MensagemBox (the same numbers as TModalResult).
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The system message box with the text, the caption "Norva" and the information icon; always
// logged as "MSG: " + text.
void MensagemInfo(const QString& texto);
// The message window closed with Enter (or Esc, or a click on "Tecle Enter"); true when it closed
// through its button. Logged as "SM13: " + text when ParametrosSistema.GravaLog is set.
bool MensagemEnter(const QString& texto);
// The message window closed with Esc (or a click on "Tecle Esc"); always false. Logged as
// "SM27: " + text when ParametrosSistema.GravaLog is set.
bool MensagemEsc(const QString& texto);
// The system message box with these MB_ flags; the question and the caption are cut to 255
// single-byte characters. Returns the answer (IDYES, IDNO, IDOK, ...), always logged as
// "MSG:" + question + "=" + answer. An answer of the seam that the box does not offer counts as
// its default button.
int MensagemBox(const QString& pergunta, const QString& titulo, int flags);
// The question window with two buttons: the caption indexes 0 "&Sim", 1 "&Não", 2 "&Cancelar",
// 3 "&Ok", 4 hides the button; `padrao` 0 makes the first the default button, 1 the second.
// Returns 6 for the first button, 7 for the second; always logged as "MSG:" + text + "=" + answer.
// The two last arguments are not used. An answer of the seam other than 6 or 7 counts as Enter on
// the default button (Esc on the second button when it is mrCancel).
int MensagemSat(const QString& texto, int botao1, int botao2, int padrao, int, int);
// The same with the window's opacity (0 to 255).
int MensagemSatAlpha(const QString& texto, int botao1, int botao2, int padrao, int opacidade, int, int);
// The timed window "Atenção": returns when it closes, after `intervalo` milliseconds or with its button.
void MensagemTimer(const QString& texto, int intervalo);

// The text without its "|" marks (the status-bar texts carry them around key names).
QString RemoveBarraVertical(const QString& texto);
