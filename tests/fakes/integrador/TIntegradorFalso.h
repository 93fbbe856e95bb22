#pragma once
// The MF-e Integrador, played on a test clock of its own (the program's clock while it lives):
// each wait moves the time forward, and from AtendeApos on it takes every command file of the
// input folder (the names it took are kept) and writes the answer that Responde gives for it into
// the output folder. Without Responde it never takes anything.

#include "platform/os/Relogio.h"

#include <QString>
#include <QStringList>

#include <functional>

class TIntegradorFalso final : public TRelogio {
public:
    TIntegradorFalso(const QString& entrada, const QString& saida,
        const QDateTime& inicio = QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    ~TIntegradorFalso() override;

    QDateTime Agora() override { return agora_; }
    void Espera(int milissegundos) override;
    void EsperaProcessando(int milissegundos) override { Espera(milissegundos); }

    // The answer to a command (session number, its text); empty writes nothing.
    std::function<QString(int, const QString&)> Responde;
    QDateTime AtendeApos;
    const QStringList& Tomados() const { return tomados_; }
    qint64 Esperado() const { return esperado_; }
    // Puts a file in the output folder, as another session's answer.
    void EscreveSaida(const QString& nome, const QString& texto) const;

private:
    QString entrada_, saida_;
    QDateTime agora_;
    qint64 esperado_ = 0;
    QStringList tomados_;
};
