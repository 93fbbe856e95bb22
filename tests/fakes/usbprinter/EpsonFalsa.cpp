// Epson's USB printer library as the hook calls it: a port, a send call and the status and
// identification reads (1 is success). The answers are scripted; what was sent is kept.

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct TEstado {
    int Abrir = 1;
    int Status = 0;
    int Gaveta = 0;
    std::string Slip = "0000";
    std::string Modelo;
    std::string Serie;
    std::string Porta;
    std::string Escrito;
    int LeiturasModelo = 0;
} estado;

void Copia(char* buffer, const std::string& texto, std::size_t maximo)
{
    std::memcpy(buffer, texto.data(), std::min(maximo, texto.size()));
}

} // namespace

extern "C" {

int IniciaPorta(const char* porta)
{
    estado.Porta = porta ? porta : "";
    return estado.Abrir;
}

int FechaPorta()
{
    estado.Porta.clear();
    return 1;
}

int ComandoTX(const char* bytes, int tamanho)
{
    if (tamanho > 0)
        estado.Escrito.append(bytes, static_cast<std::size_t>(tamanho));
    return 1;
}

int Le_Status()
{
    return estado.Status;
}

int Le_Status_Gaveta()
{
    return estado.Gaveta;
}

int Le_Status_Slip(char* buffer)
{
    Copia(buffer, estado.Slip, 4);
    return 1;
}

int LeModelo(char* buffer)
{
    ++estado.LeiturasModelo;
    Copia(buffer, estado.Modelo, 32);
    return 1;
}

int LeNumeroSerie(char* buffer)
{
    Copia(buffer, estado.Serie, 32);
    return 1;
}

int LeMICR(char*)
{
    return 0;
}

// The test's side.
void FalsaDefineStatus(int abrir, int status, int gaveta, const char* slip)
{
    estado.Abrir = abrir;
    estado.Status = status;
    estado.Gaveta = gaveta;
    estado.Slip = slip;
}

void FalsaDefineTextos(const char* modelo, const char* serie)
{
    estado.Modelo = modelo;
    estado.Serie = serie;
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

int FalsaLeiturasModelo()
{
    return estado.LeiturasModelo;
}
}
