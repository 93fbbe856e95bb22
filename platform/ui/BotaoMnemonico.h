#pragma once
// The underlined letter of a button as a key of its window: as on the terminal's question windows,
// the operator answers "&Sim" with S and "&Não" with N, without Alt.

class QKeyEvent;
class QWidget;

// Clicks the visible, enabled button of the window whose underlined letter is the key's (letter case
// ignored) and returns true; false for a key with Ctrl, Alt or Meta, a key that is no letter or
// digit, or a letter that no button underlines.
bool PressionaBotaoMnemonico(QWidget* janela, const QKeyEvent& tecla);
