#pragma once
// The program's main block: one instance per terminal, the splash, the start-up banner and the
// long-lived modules and forms created in a fixed order.

#include <memory>

class TInstanciaUnica;
class TModulosSistema;
class TModulosVenda;

class TPrograma {
public:
    TPrograma();
    ~TPrograma();

    // Runs the start-up up to the message loop. False when another instance runs: it was brought
    // to the front and this one must end without entering the loop.
    bool Inicia();

private:
    void CriaModulos();
    void LiberaModulos();

    std::unique_ptr<TInstanciaUnica> instancia_;
    std::unique_ptr<TModulosVenda> superiores_;
    std::unique_ptr<TModulosSistema> modulos_;
};
