#pragma once
// The fingerprint reader as the logon and the authorization dialogs use it: open the reader of a
// context (1 the employees' index, 2 the customers'), capture a finger and identify it in the
// context's index. The reader layer of the till registers itself here; while none is registered
// the reader never opens.

#include <functional>

class TLeitorDigital {
public:
    virtual ~TLeitorDigital() = default;
    virtual bool AbreDispositivo(int contexto) = 0;
    virtual bool Captura(int contexto) = 0;
    // The id found in the index; 0 with the reader's error code in `erro` when none.
    virtual int Identifica(int contexto, int& erro) = 0;
};

// Replaces the reader (nullptr: none); the caller keeps ownership.
void DefineLeitorDigital(TLeitorDigital* leitor);
TLeitorDigital* LeitorDigital();

// Opens the reader of the context, runs `aoAbrir` once it opened, captures a finger and identifies
// it. False when the reader did not open or nothing was captured; otherwise true with the id found
// in `id` (0 or less: nobody).
bool LeIdentificacaoDigital(int contexto, int& id, const std::function<void()>& aoAbrir);
