#pragma once
// The SAT status window (MostraStatusSat and FechaStatusSat) that the till's start shows under its
// splash when the store issues CF-e, and the first card answer of the sale's TEF, which the MF-e
// card steps declare to the fiscal module. The services in use by default are those of a program
// without them: nothing is shown and there is no card answer. The program (or a test) puts its own
// in place with DefineServicosSat.

#include <QString>

// The card answer of a TEF payment as the MF-e card steps need it.
struct TCartaoTefSat {
    QString Rede, NSU, Autorizacao, Bandeira;
    QString DC; // kind letter: "C" credit, "D" debit
    QString Adquirente;
};

class TServicosSat {
public:
    virtual ~TServicosSat() = default;

    // False: the services in use are those of a program without the SAT area.
    virtual bool Ativo() const;

    // Shows the SAT status window under the splash.
    virtual void MostraStatusSat();
    // Closes it.
    virtual void FechaStatusSat();
    // The first card answer of the sale's TEF; False (the record untouched) when there is none.
    virtual bool PrimeiroCartaoTef(TCartaoTefSat& cartao);
};

// The services in use.
TServicosSat& ServicosSat();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosSat(TServicosSat* servicos);
