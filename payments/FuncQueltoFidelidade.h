#pragma once
// The maker's fidelity-voucher service: the login (its token kept for the rest of the run), the
// query of a voucher and its redemption, and the judgement of the service's answers. The service's
// address and login are installation settings ([FIDELIDADE] Url, Usuario and Senha of
// Instalacao.ini); the address must be https, so that the login never travels in the clear.
// Failures raise: "Falha de conexão!" when the service cannot be reached, or the service's own text
// (ParametrosSistema.UltimaMsg).

#include <QString>

bool LoginFidelidade();
void ConsultaVoucherFidelidade(const QString& Identificacao, QString& Resposta);
bool BaixaVoucherFidelidade(const QString& Codigo);
// False for an HTML page, an "error:" text or a msg without "sucesso"; UltimaMsg then says why
// (left as it was for the last case).
bool RetornoApiFidelidadeValido(const QString& Resposta);
QString LimpaErroFidelidade(const QString& Texto, const QString& Retirar);
