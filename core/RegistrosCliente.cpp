#include "core/RegistrosCliente.h"

TConsumidorFidelidade ConsumidorFidelidade;
TEnderecoConsumidor EnderecoConsumidor;
TLeitorLM LeitorLM;
TDependente Dependente;
TInteracao Interacao;
TServidorBiometria ServidorBiometria;
TMensagemInterativa MensagemInterativa;

void LimpaConsumidor()
{
    TConsumidorFidelidade limpo;
    limpo.Token = ConsumidorFidelidade.Token;
    limpo.Genero = ConsumidorFidelidade.Genero;
    limpo.TipoDocumento = ConsumidorFidelidade.TipoDocumento;
    limpo.Saldo = ConsumidorFidelidade.Saldo;
    ConsumidorFidelidade = limpo;
}

void LimpaInteracao()
{
    Interacao = TInteracao {};
}

void LimpaDependente()
{
    Dependente = TDependente {};
}

void LimpaMensagemInterativa()
{
    MensagemInterativa = TMensagemInterativa {};
}
