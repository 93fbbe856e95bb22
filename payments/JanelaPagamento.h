#pragma once
// The payment windows pass through the operator seam (platform/ui/InterfaceOperador.h) as the
// message windows do: the request names the window ("T" + its object name: "TfmPix") and its
// caption. The real window is shown modally; an operator of a test may answer instead (the window is
// then not shown and its outcome is what it held before).

class QDialog;

// The window's modal result, or the seam's answer when it was not shown.
int MostraJanelaPagamento(QDialog* janela);
