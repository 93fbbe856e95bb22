#pragma once
// A contactless card reader for tests, with at most one card held to it. The card keeps its data as
// the maker's cards do (16-character number, balance in cents as 16 digits); a write is taken only
// for the card held, as 32 characters with the same number and a balance of digits. While it lives
// it is the reader in use.

#include "platform/maker/NorvaLes.h"

#include <QStringList>

class TLeitorLesFalso final : public TLeitorLes {
public:
    TLeitorLesFalso();
    ~TLeitorLesFalso() override;

    QString LerDadosCartao() override;
    bool EscreveDadosCartao(const QString& dados) override;
    void FinalizaLeitura() override;

    // A card held to the reader, with its number and balance in cents.
    void ApresentaCartao(const QString& numero, qint64 centavos);
    void RetiraCartao() { presente_ = false; }
    // The next readings give this text as it stands (a damaged card); an empty text ends it.
    void DefineLeitura(const QString& texto) { leituraBruta_ = texto; }
    // The next writes fail as with a card taken away too soon.
    void FalhaEscrita(bool falha) { falhaEscrita_ = falha; }

    qint64 Saldo() const { return centavos_; }
    // The data written, in order (refused writes included).
    const QStringList& Escritas() const { return escritas_; }
    int Leituras() const { return leituras_; }
    int Finalizacoes() const { return finalizacoes_; }

private:
    bool presente_ = false;
    QString numero_;
    qint64 centavos_ = 0;
    QString leituraBruta_;
    bool falhaEscrita_ = false;
    QStringList escritas_;
    int leituras_ = 0;
    int finalizacoes_ = 0;
};
