#pragma once
// The two small dialogs of the TEF exchange and the input block of a transaction. The keyboard and
// the mouse of this program's windows (not of the desktop) are blocked while a transaction runs;
// the dialogs release them while they are shown and put the block back when they close.

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
struct TPedidoOperador;
struct TRespostaOperador;

// Blocks (true) or releases (false) the keyboard and mouse input of the program's windows.
void BloqueiaEntradaTef(bool bloqueia);
bool EntradaBloqueadaTef();
// Brings the program's active window to the front.
void TrazAplicacaoFrente();

// The warning box captioned "TEF" with an OK button; the text is logged.
void MensagemTef(const QString& texto);
// The one-digit choice box "Atenção": a whole number from `menor` to `maior`, typed and confirmed
// with Enter; anything else shows "Dados incorretos!" and the box stays. 0 when the box closes
// without a number. The text and the number are logged.
int EscolhaOpcaoTef(const QString& texto, int menor, int maior);
// Shows the window modally through the operator seam with that request (its window name, caption
// and choices); an answer of the seam in its place is played by `roteiro`.
void MostraJanelaTef(
    QDialog& janela, const TPedidoOperador& pedido, const std::function<void(const TRespostaOperador&)>& roteiro);
