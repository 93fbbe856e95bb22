#pragma once
// The keys of NorvaTef.ini that the exchange reads itself, once, the first time it writes a request.

// Reads [TEF1] SeparadorDecimal, the capabilities ([Automacao], else [TEF1]), [TEF1] GravaTransacoes
// and TefNaoParcela into ParametrosSistema, sets the currency to 0 and marks the exchange configured.
void LeConfigTef();
// LeConfigTef unless the exchange is configured already.
void GaranteConfigTef();
