#pragma once
// A vendor's shared library loaded at run time by its file name: from the terminal's folder when
// the file is there, else through the system's library search. Its functions are looked up by name.

#include <QString>

class TBibliotecaDinamica {
public:
    TBibliotecaDinamica() = default;
    ~TBibliotecaDinamica();
    TBibliotecaDinamica(const TBibliotecaDinamica&) = delete;
    TBibliotecaDinamica& operator=(const TBibliotecaDinamica&) = delete;

    // True when the library is (or already was) loaded.
    bool Carrega(const QString& nome);
    void Descarrega();
    bool Carregada() const { return handle_ != nullptr; }
    // The function's address; nullptr when the library is not loaded or lacks it.
    void* Funcao(const char* nome) const;
    QString UltimoErro() const { return erro_; }

    // True when the file of that name is in the terminal's folder.
    static bool ExisteNaPastaTerminal(const QString& nome);

private:
    void* handle_ = nullptr;
    QString erro_;
};
