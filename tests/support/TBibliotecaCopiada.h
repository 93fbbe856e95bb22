#pragma once
// A stand-in shared object of a test put where the program looks for the real library: copied into
// a folder (a terminal home) under the library's name and kept loaded while this object lives, so
// that the state a test gives it outlasts the program unloading it. Its functions are looked up by
// name; a missing one raises.

#include <QString>

class TBibliotecaCopiada {
public:
    TBibliotecaCopiada(const QString& origem, const QString& pasta, const QString& nome);
    ~TBibliotecaCopiada();
    TBibliotecaCopiada(const TBibliotecaCopiada&) = delete;
    TBibliotecaCopiada& operator=(const TBibliotecaCopiada&) = delete;

    bool Carregada() const { return biblioteca_ != nullptr; }
    template <typename F> F Funcao(const char* nome) const { return reinterpret_cast<F>(Endereco(nome)); }

private:
    void* Endereco(const char* nome) const;

    void* biblioteca_ = nullptr;
};
