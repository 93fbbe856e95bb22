#pragma once
// Approved card answers that still wait for their confirmation: Resp/Cupom.Pen<n> and the backup
// Cupom.Bkp<n> in the TEF folder itself, n being the card's index in the payment. At start-up they
// are settled: confirmed, undone or left pending as the operator decides.

#include <QString>
#include <QStringList>

// Keeps an approved answer with receipt lines until it is confirmed.
void GuardaPendenciaTef(const QString& pasta, int indice, const QStringList& linhas);
// Deletes every Resp/Cupom.Pen* and Cupom.Bkp* of the folder.
void ApagaPendenciasTef(const QString& pasta);
// Deletes the pending answer of one card (its index in the payment) once it is confirmed.
void ApagaPendenciaTef(const QString& pasta, int indice);

struct TResumoPendenciaTef {
    int Documento = 0; // 001-000
    QString Valor; // 003-000 as currency, or as read when it is no number
    QString Rede; // 010-000
    QString Nsu; // 012-000, its last 6 characters
    QString Texto; // the whole answer
};
// The summary of one pending answer file; "Não foi possível corfirmar pendência!" when it cannot be
// read (its values then stay empty).
TResumoPendenciaTef ResumoPendenciaTef(const QString& arquivo, const QString& pasta);

// Settles the pending answers of one folder. `opcao` "S" confirms them all without a question; "N"
// asks the operator (1 confirm, 2 cancel, 3 resolve later) about the first one, whose document
// number goes to `documento`. Each answer adds a line (network, NSU, amount) to `resumo`, kept to
// `tamanho` characters. Returns the operator's choice, 0 when nothing was pending or nothing was
// asked. Choosing to resolve later sends nothing and keeps the pending answers.
int ResolvePendenciaTef(
    QString& opcao, const QString& pasta, const QString& programa, int& documento, int tamanho, QString& resumo);
