#pragma once
// The maker's contactless card-reader library. A prepaid card of this kind carries its own data: 32
// characters, the 16-character card number followed by the balance in cents as 16 digits. Reading
// waits for a card held to the reader and gives its data; writing replaces the data of the card held
// there. The reader is a device of the checkout, reached through the reader in use: without one,
// reading gives an empty text and writing fails.

#include <QString>

class TLeitorLes {
public:
    virtual ~TLeitorLes() = default;
    // The data of the card held to the reader; empty when no card was read.
    virtual QString LerDadosCartao() = 0;
    // Writes the data to the card held to the reader; false when it was not written.
    virtual bool EscreveDadosCartao(const QString& dados) = 0;
    // Stops a reading in progress and releases the reader.
    virtual void FinalizaLeitura() = 0;
};

// Puts a reader in use (nullptr: none); the caller keeps ownership.
void DefineLeitorLes(TLeitorLes* leitor);

QString LerDadosCartao();
bool EscreveDadosCartao(const QString& dados);
void FinalizaLeitura();
