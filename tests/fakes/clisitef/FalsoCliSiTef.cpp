// A pinpad client library for tests, loaded by the program as the card network's library is: the
// same exported names and arguments. It plays a script of the interactive loop (each call of
// ContinuaFuncaoSiTefInterativo hands over the next step: status, command, field, sizes and the
// text of its buffer) and records every call, one line each, fields separated by "|". The test
// drives it through the functions named FalsoCliSiTef_*.

#include <cstring>
#include <deque>
#include <string>

namespace {

struct TPasso {
    int Status;
    int Comando;
    int Campo;
    int Minimo;
    int Maximo;
    std::string Buffer;
};

std::deque<TPasso> passos;
std::string registro;
int statusConfigura = 0;
int statusInicio = 10000;
int excedeContinua = 0;
int statusDado = 0;
std::string saidaDado;
int tamanhoDado = -1;
int statusDigito = 0;
std::string saidaDigito;
int tamanhoDigito = -1;
int pendentes = 0;

std::string Texto(const char* texto)
{
    return texto ? std::string(texto) : std::string("<null>");
}

void Registra(const std::string& linha)
{
    registro += linha + "\n";
}

// Writes the bytes into an output buffer; `tamanho` may pass the buffer's size (overrun tests).
void Escreve(char* destino, const std::string& texto, int tamanho)
{
    const size_t n = tamanho < 0 ? texto.size() + 1 : static_cast<size_t>(tamanho);
    for (size_t i = 0; i < n; ++i)
        destino[i] = i < texto.size() ? texto[i] : (tamanho < 0 ? '\0' : 'X');
}

} // namespace

extern "C" {

// Controls of the test.
__attribute__((visibility("default"))) void FalsoCliSiTef_Reinicia()
{
    passos.clear();
    registro.clear();
    statusConfigura = 0;
    statusInicio = 10000;
    excedeContinua = 0;
    statusDado = 0;
    saidaDado.clear();
    tamanhoDado = -1;
    statusDigito = 0;
    saidaDigito.clear();
    tamanhoDigito = -1;
    pendentes = 0;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_StatusConfigura(int status)
{
    statusConfigura = status;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_StatusInicio(int status)
{
    statusInicio = status;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_Passo(
    int status, int comando, int campo, int minimo, int maximo, const char* buffer)
{
    passos.push_back({ status, comando, campo, minimo, maximo, Texto(buffer) });
}

__attribute__((visibility("default"))) void FalsoCliSiTef_ExcedeContinua(int bytes)
{
    excedeContinua = bytes;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_DadoPinPad(int status, const char* saida, int tamanho)
{
    statusDado = status;
    saidaDado = Texto(saida);
    tamanhoDado = tamanho;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_DigitoPinPad(int status, const char* saida, int tamanho)
{
    statusDigito = status;
    saidaDigito = Texto(saida);
    tamanhoDigito = tamanho;
}

__attribute__((visibility("default"))) void FalsoCliSiTef_Pendentes(int quantidade)
{
    pendentes = quantidade;
}

__attribute__((visibility("default"))) const char* FalsoCliSiTef_Registro()
{
    return registro.c_str();
}

// The library's functions.
__attribute__((visibility("default"))) int ConfiguraIntSiTefInterativoEx(
    const char* ip, const char* loja, const char* terminal, short reservado, const char* parametros)
{
    Registra("Configura|" + Texto(ip) + "|" + Texto(loja) + "|" + Texto(terminal) + "|" + std::to_string(reservado)
        + "|" + Texto(parametros));
    return statusConfigura;
}

__attribute__((visibility("default"))) int IniciaFuncaoSiTefInterativo(int funcao, const char* valor,
    const char* documento, const char* data, const char* hora, const char* operador, const char* restricoes)
{
    Registra("Inicia|" + std::to_string(funcao) + "|" + Texto(valor) + "|" + Texto(documento) + "|" + Texto(data) + "|"
        + Texto(hora) + "|" + Texto(operador) + "|" + Texto(restricoes));
    return statusInicio;
}

__attribute__((visibility("default"))) int ContinuaFuncaoSiTefInterativo(
    short* proximoComando, int* tipoCampo, short* minimo, short* maximo, char* buffer, int tamanho, int continua)
{
    Registra("Continua|" + std::to_string(continua) + "|" + std::string(buffer, strnlen(buffer, tamanho)));
    if (continua == -1) {
        passos.clear();
        return -2;
    }
    if (passos.empty())
        return 0;
    const TPasso passo = passos.front();
    passos.pop_front();
    *proximoComando = static_cast<short>(passo.Comando);
    *tipoCampo = passo.Campo;
    *minimo = static_cast<short>(passo.Minimo);
    *maximo = static_cast<short>(passo.Maximo);
    if (excedeContinua > 0)
        Escreve(buffer, passo.Buffer, tamanho + excedeContinua);
    else
        Escreve(buffer, passo.Buffer.substr(0, static_cast<size_t>(tamanho - 1)), -1);
    return passo.Status;
}

__attribute__((visibility("default"))) void FinalizaFuncaoSiTefInterativo(
    short confirma, const char* documento, const char* data, const char* hora, const char* parametros)
{
    Registra("Finaliza|" + std::to_string(confirma) + "|" + Texto(documento) + "|" + Texto(data) + "|" + Texto(hora)
        + "|" + Texto(parametros));
}

__attribute__((visibility("default"))) int EscreveMensagemPermanentePinPad(const char* mensagem)
{
    Registra("Mensagem|" + Texto(mensagem));
    return 0;
}

__attribute__((visibility("default"))) int ObtemQuantidadeTransacoesPendentes(const char* data, const char* cupom)
{
    Registra("Pendentes|" + Texto(data) + "|" + Texto(cupom));
    return pendentes;
}

__attribute__((visibility("default"))) int ValidaCampoCodigoEmBarras(const char* dados, short* tipo)
{
    Registra("Valida|" + Texto(dados));
    *tipo = 1;
    return 0;
}

__attribute__((visibility("default"))) int EnviaRecebeSiTefDireto(short rede, short funcao, short offset,
    const char* dadosTx, short tamanhoTx, char* dadosRx, short tamanhoRx, short* codigo, short espera,
    const char* cupom, const char* data, const char* hora, const char* operador, short confirmar)
{
    Registra("Direto|" + std::to_string(rede) + "|" + std::to_string(funcao) + "|" + std::to_string(offset) + "|"
        + Texto(dadosTx) + "|" + std::to_string(tamanhoTx) + "|" + std::to_string(tamanhoRx) + "|"
        + std::to_string(espera) + "|" + Texto(cupom) + "|" + Texto(data) + "|" + Texto(hora) + "|" + Texto(operador)
        + "|" + std::to_string(confirmar));
    const std::string resposta = "RESPOSTA DIRETA   ";
    std::memcpy(dadosRx, resposta.data(), resposta.size());
    *codigo = 0;
    return static_cast<int>(resposta.size());
}

__attribute__((visibility("default"))) int VerificaPresencaPinPad()
{
    Registra("Presenca");
    return 1;
}

__attribute__((visibility("default"))) int ObtemDadoPinPadDiretoEx(
    const char* chave, const char* identificador, const char* entrada, char* saida)
{
    Registra("ObtemDado|" + Texto(chave) + "|" + Texto(identificador) + "|" + Texto(entrada));
    Escreve(saida, saidaDado, tamanhoDado);
    return statusDado;
}

#ifndef FALSO_SEM_LE_DIGITO
__attribute__((visibility("default"))) int LeDigitoPinPad(const char* mensagem, char* saida)
{
    Registra("LeDigito|" + Texto(mensagem));
    Escreve(saida, saidaDigito, tamanhoDigito);
    return statusDigito;
}
#endif
}
