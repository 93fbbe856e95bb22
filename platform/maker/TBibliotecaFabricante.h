#pragma once
// A library of the maker that the installation puts beside the program: the file named by the
// installation setting Biblioteca of a section of Instalacao.ini (a bare name lies in the
// terminal's home folder; the name of code to load is installation data, never a setting of the
// settings window), loaded at run time with every function the program calls looked up at once.
// An empty setting, a file that is not there or a library lacking one of the functions leaves it
// unloaded, with one log line saying why.

#include <QString>

#include <initializer_list>
#include <vector>

class TBibliotecaFabricante {
public:
    TBibliotecaFabricante() = default;
    ~TBibliotecaFabricante();
    TBibliotecaFabricante(const TBibliotecaFabricante&) = delete;
    TBibliotecaFabricante& operator=(const TBibliotecaFabricante&) = delete;

    // Loads the library of [secao] Biblioteca with the functions named; `descricao` names it in
    // the log. True when it is loaded with all of them.
    bool Carrega(const QString& secao, const QString& descricao, std::initializer_list<const char*> funcoes);
    bool Carregada() const { return handle_ != nullptr; }
    // The function at that position of the list given to Carrega.
    template <typename F> F Funcao(size_t posicao) const { return reinterpret_cast<F>(funcoes_.at(posicao)); }

private:
    void Descarrega();

    void* handle_ = nullptr;
    std::vector<void*> funcoes_;
};
