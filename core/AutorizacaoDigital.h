#pragma once
// The fingerprint reader as the till's start, the logon and the authorization dialogs use it: start
// the readers, open the reader of a context (1 the employees' index, 2 the customers'), capture a
// finger and identify it in the context's index. The reader in use by default is that of a till
// without a reader layer: it does not start and never opens. The reader layer of the till (or a
// test) is put in its place with DefineLeitorDigital.

#include <functional>

class TLeitorDigital {
public:
    virtual ~TLeitorDigital() = default;

    // False: the reader in use is that of a till without a reader layer.
    virtual bool Ativo() const;

    // Starts the readers of contexts 1 to 3 with their stored templates (Bio_Inicializa); false
    // when they did not start.
    virtual bool Inicializa();
    // Ends the readers of contexts 1 to 3 (Bio_Finaliza).
    virtual void Finaliza();
    virtual bool AbreDispositivo(int contexto);
    virtual bool Captura(int contexto);
    // The id found in the index; 0 with the reader's error code in `erro` when none.
    virtual int Identifica(int contexto, int& erro);
};

// Puts a reader in use (nullptr: the default one); the caller keeps ownership.
void DefineLeitorDigital(TLeitorDigital* leitor);
TLeitorDigital& LeitorDigital();

// Opens the reader of the context, runs `aoAbrir` once it opened, captures a finger and identifies
// it. False when the reader did not open or nothing was captured; otherwise true with the id found
// in `id` (0 or less: nobody).
bool LeIdentificacaoDigital(int contexto, int& id, const std::function<void()>& aoAbrir);
