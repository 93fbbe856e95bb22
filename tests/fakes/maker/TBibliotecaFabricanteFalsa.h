#pragma once
// The test's handle on a stand-in of the maker's prepaid-card or credit-sales library (built as a
// shared object with the library's exports, FalsoQelprepago.cpp and FalsoNorvaPzo.cpp): copied into
// a terminal home under the name the installation setting gives and kept loaded while it lives, it
// scripts the answers and reads back what each function was called with.

#include "tests/support/TBibliotecaCopiada.h"

#include <QString>
#include <QStringList>

class TBibliotecaFabricanteFalsa {
public:
    enum class TTipo { PrePago, VendaPrazo };

    TBibliotecaFabricanteFalsa(TTipo tipo, const QString& pasta, const QString& nome);

    bool Carregada() const { return biblioteca_.Carregada(); }
    // The answer of a function: its text, or its values separated by ";" (a Boolean as 0 or 1).
    void Responde(const QString& funcao, const QString& resposta);
    // Every call, in order, as "Function|argument|...".
    QStringList Registro() const;
    void Reinicia();

private:
    TBibliotecaCopiada biblioteca_;
};
