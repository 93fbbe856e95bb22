#pragma once
// The DANFCe / extrato reprint window of the document just issued: AbreImprimeDanfe opens it, loads
// the document and, with `imprime`, prints at once. The window comes with the DANFCe layouts, which
// give its opening here; while they are not given, the call only logs that there is nothing to print.

#include <functional>

void AbreImprimeDanfe(bool imprime);
void DefineAberturaImprimeDanfe(std::function<void(bool)> abertura);
