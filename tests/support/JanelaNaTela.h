#pragma once
// A window judged as the operator sees it on the screen: what is wrong with it, one line per fault,
// and a grab of it kept under build/artifacts/janelas/ for a look.

#include <QString>
#include <QStringList>

class QWidget;

// The faults of the window as it is shown now: its frame outside the screen's available area, or
// away from the middle (of the screen, or of a window under it, as Qt centres a dialog) when
// `centrada`; a widget cut by the edge of its parent; a label, button or read-only field whose text
// does not fit it; a label whose text has a contrast below 3:1 with the colour drawn behind it; a character that no
// font of the machine draws, or a pictograph (arrows, emoji) standing for a picture; a horizontal scroll bar or columns
// wider than their view; a tab of a tab bar not shown whole.
QStringList FalhasNaTela(QWidget* janela, bool centrada = true);
// Saves a grab of the window as "<nome>-<width>x<height of the screen>.png"; the file's path.
QString GuardaImagemJanela(QWidget* janela, const QString& nome);
