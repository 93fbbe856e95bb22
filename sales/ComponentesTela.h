#pragma once
// The components of the sales screen, made alike and named as the handlers expect them: Arial
// texts, bold fields, frames, the dark band and the pages of its page controls.

#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

QFont FonteTela(int pontos, bool negrito = false);
QLabel* RotuloTela(QWidget* pai, const char* nome, const QString& texto, int pontos = 10, bool negrito = false);
// A bold field; at most `tamanhoMaximo` characters when it is above 0.
QLineEdit* CampoTela(QWidget* pai, const char* nome, int tamanhoMaximo, int pontos = 12);
// A bold button reached with Tab, not with a click's focus.
QPushButton* BotaoTela(QWidget* pai, const char* nome, const QString& texto);
QFrame* QuadroTela(QWidget* pai, const char* nome);
// A frame on the dark band of the program's windows, its texts in white.
QFrame* FaixaTela(QWidget* pai, const char* nome);
// A frame drawn around a payment field (the field's shape).
QFrame* MolduraTela(QWidget* pai, const char* nome);
QWidget* PaginaTela(QTabWidget* paginas, const char* nome, const QString& titulo);
// A page control whose tabs show, or that changes its pages without them.
QTabWidget* PaginasTela(QWidget* pai, const char* nome, bool mostraAbas);
