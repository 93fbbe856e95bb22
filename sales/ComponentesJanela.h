#pragma once
// Components of the sale's small windows, made alike: named as the handlers expect them.

#include <QString>

class QLabel;
class QWidget;

// A bold label centred in its place, of that point size, word-wrapped.
QLabel* RotuloJanela(QWidget* pai, const char* nome, const QString& texto, int pontos);
