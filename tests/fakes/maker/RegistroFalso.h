#pragma once
// What the stand-ins of the maker's libraries share (each built as a shared object of one source):
// the record of every call, one line each, "Function|argument|...", and the answer of each function
// as the test scripts it, a text whose parts are separated by ";" where a function gives several
// values. The test drives them through the exports Falso_*.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#define FALSO_EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

std::string registro;
std::map<std::string, std::string> respostas;
std::map<std::string, std::string> devolvidas; // each text answered stays alive until the next call

std::string Texto(const char* texto)
{
    return texto ? std::string(texto) : std::string("<null>");
}

std::string Numero(double valor)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.10g", valor);
    return texto;
}

void Registra(const std::string& linha)
{
    registro += linha + "\n";
}

// The scripted answer of the function as the library's own text.
const char* Resposta(const std::string& funcao)
{
    std::string& texto = devolvidas[funcao];
    texto = respostas[funcao];
    return texto.c_str();
}

// The part (counted from 0) of the scripted answer read as a number; 0 when missing.
double Parte(const std::string& funcao, size_t parte)
{
    const std::string& texto = respostas[funcao];
    size_t inicio = 0;
    for (size_t i = 0; i < parte && inicio != std::string::npos; ++i) {
        inicio = texto.find(';', inicio);
        if (inicio != std::string::npos)
            ++inicio;
    }
    return inicio == std::string::npos ? 0.0 : std::strtod(texto.c_str() + inicio, nullptr);
}

} // namespace

FALSO_EXPORTA void Falso_Reinicia()
{
    registro.clear();
    respostas.clear();
}

FALSO_EXPORTA void Falso_Responde(const char* funcao, const char* resposta)
{
    respostas[Texto(funcao)] = Texto(resposta);
}

FALSO_EXPORTA const char* Falso_Registro()
{
    return registro.c_str();
}
