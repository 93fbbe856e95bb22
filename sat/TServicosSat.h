#pragma once
// The SAT status window (MostraStatusSat and FechaStatusSat) that the till's start shows under its
// splash when the store issues CF-e, which this program does not carry yet. The services in use by
// default are those of a program without it: nothing is shown. The SAT area (or a test) puts its
// own in place with DefineServicosSat.

class TServicosSat {
public:
    virtual ~TServicosSat() = default;

    // False: the services in use are those of a program without the SAT area.
    virtual bool Ativo() const;

    // Shows the SAT status window under the splash.
    virtual void MostraStatusSat();
    // Closes it.
    virtual void FechaStatusSat();
};

// The services in use.
TServicosSat& ServicosSat();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosSat(TServicosSat* servicos);
