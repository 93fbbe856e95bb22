#pragma once
// Helpers of the program's windows: the active form, the average character, input blocking,
// popup placement and the splash lines.

#include <QPoint>
#include <QSize>

class QFont;
class QWidget;
class QString;

// The first top-level window that is active; nullptr when none is.
QWidget* FormAtiva();
// The text extent of the 52 letters A to Z and a to z in the font: the width divided by 52
// (integer division) and the height.
QSize TamanhoMedioCaractere(const QFont& fonte);
// Blocks (true) or releases (false) the keyboard and mouse input of the program's windows.
void BloqueiaTeclado(bool bloqueia);
// Where to show a 342 x 138 popup under an edit, on the screen, kept inside the screen.
QPoint PosicionaAbaixo(const QWidget* edit);
// When the control exists, sets its text and repaints it at once.
void AtualizaLabel(QWidget* controle, const QString& texto);
// Called when some forms show; performs nothing.
void EscalaFormulario(QWidget* form);
