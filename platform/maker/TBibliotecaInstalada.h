#pragma once
// Which implementation of a maker's library the program uses: one a test puts in use, or the
// library of the installation loaded from its shared object (`TCarregada`, which says by
// `Carregada()` whether every export was found). Unloading lets go only of what was loaded here.

#include <memory>

template <class TBiblioteca, class TCarregada> class TBibliotecaInstalada {
public:
    void Define(TBiblioteca* biblioteca) { emUso_ = biblioteca; }
    TBiblioteca* EmUso() const { return emUso_; }

    bool Carrega()
    {
        Descarrega();
        auto biblioteca = std::make_unique<TCarregada>();
        if (!biblioteca->Carregada())
            return false;
        carregada_ = std::move(biblioteca);
        emUso_ = carregada_.get();
        return true;
    }

    void Descarrega()
    {
        if (carregada_ && emUso_ == carregada_.get())
            emUso_ = nullptr;
        carregada_.reset();
    }

private:
    TBiblioteca* emUso_ = nullptr;
    std::unique_ptr<TCarregada> carregada_;
};
