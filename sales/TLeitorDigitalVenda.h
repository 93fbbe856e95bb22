#pragma once
// The till's fingerprint reader, on the fingerprint SDK: at start-up the three contexts are made
// and the stored templates loaded (employees in context 1, customers in context 2); the logon and
// the authorization dialogs identify a finger in the index of their context.

#include "core/AutorizacaoDigital.h"

class TLeitorDigitalVenda final : public TLeitorDigital {
public:
    bool Ativo() const override { return true; }
    bool Inicializa() override;
    void Finaliza() override;
    bool AbreDispositivo(int contexto) override;
    bool Captura(int contexto) override;
    int Identifica(int contexto, int& erro) override;
};
