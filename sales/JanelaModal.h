#pragma once
// The sale's modal windows pass through the operator seam (platform/ui/InterfaceOperador.h) as the
// message windows do: the request names the window ("T" + its object name: "TfmFicha"), its
// caption and the value it proposes. The real window is shown modally; an operator of a test
// answers instead, and a window that knows how applies that answer through its own handlers, as
// if it had been typed.

#include <QString>

class QDialog;
struct TRespostaOperador;

class TJanelaRoteirizada {
public:
    virtual ~TJanelaRoteirizada() = default;
    // The text and the value that the window shows the operator.
    virtual QString TextoProposto() const { return {}; }
    virtual QString ValorProposto() const { return {}; }
    // Applies an answer of the seam as the operator would have typed it; the window's result.
    virtual int Roteiro(const TRespostaOperador& resposta) = 0;
};

// Shows the window modally through the seam; its modal result (or the answer's, for a window that
// cannot be answered by script).
int MostraJanelaModal(QDialog* janela);
