// Elgin's USB printer library as the hook calls it: a printer object, its port and direct I/O.
// What was written is kept; reads give the scripted bytes, as much as the caller's buffer holds.

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct TEstado {
    int FalhaCriacao = 0;
    int FalhaAbrir = 0;
    std::string Modelo;
    std::string Porta;
    std::string Escrito;
    std::string Leitura;
    int Objetos = 0;
} estado;

std::string Utf8(const char16_t* texto)
{
    std::string s;
    for (; texto && *texto; ++texto)
        s += static_cast<char>(*texto < 0x80 ? *texto : '?');
    return s;
}

} // namespace

extern "C" {

int PrtPrinterCreatorW(void** handle, const char16_t* modelo)
{
    estado.Modelo = Utf8(modelo);
    if (estado.FalhaCriacao != 0)
        return estado.FalhaCriacao;
    ++estado.Objetos;
    *handle = &estado;
    return 0;
}

int PrtPortOpenW(void* handle, const char16_t* porta)
{
    if (handle != &estado)
        return -1;
    estado.Porta = Utf8(porta);
    return estado.FalhaAbrir;
}

int PrtPortClose(void* handle)
{
    if (handle != &estado)
        return -1;
    estado.Porta.clear();
    return 0;
}

int PrtDirectIO(void* handle, const unsigned char* escrita, unsigned int tamanhoEscrita, unsigned char* leitura,
    unsigned int tamanhoLeitura, unsigned int* lidos)
{
    if (handle != &estado)
        return -1;
    if (escrita && tamanhoEscrita > 0)
        estado.Escrito.append(reinterpret_cast<const char*>(escrita), tamanhoEscrita);
    if (leitura && lidos) {
        const std::size_t n = std::min<std::size_t>(tamanhoLeitura, estado.Leitura.size());
        std::memcpy(leitura, estado.Leitura.data(), n);
        estado.Leitura.erase(0, n);
        *lidos = static_cast<unsigned int>(n);
    }
    return 0;
}

// The test's side.
void FalsaDefineFalhas(int criacao, int abrir)
{
    estado.FalhaCriacao = criacao;
    estado.FalhaAbrir = abrir;
}

void FalsaDefineLeitura(const char* bytes, unsigned int tamanho)
{
    estado.Leitura.assign(bytes, tamanho);
}

unsigned int FalsaEscrito(char* buffer, unsigned int maximo)
{
    const std::size_t n = std::min<std::size_t>(maximo, estado.Escrito.size());
    std::memcpy(buffer, estado.Escrito.data(), n);
    return static_cast<unsigned int>(n);
}

const char* FalsaPorta()
{
    return estado.Porta.c_str();
}

const char* FalsaModelo()
{
    return estado.Modelo.c_str();
}

int FalsaObjetos()
{
    return estado.Objetos;
}
}
