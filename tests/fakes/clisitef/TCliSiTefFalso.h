#pragma once
// The fake pinpad client library of the tests (FalsoCliSiTef.cpp, built as a shared object with the
// card network library's name), put in a terminal home so that the program loads it from there,
// and driven by the test: the steps of the interactive loop it plays, the statuses it answers, the
// document a consumer types on the pinpad, and what it was called with.
//
// The test keeps the library loaded while this object lives, so that its script and records
// outlast the program unloading it (a stop of the pinpad client, or a simulated crash).

#include "tests/support/TBibliotecaCopiada.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TCliSiTefFalso {
public:
    enum class TVariante {
        Completa,
        SemLeDigitoPinPad, // without the export "LeDigitoPinPad"
    };

    // Copies the library into the folder (a terminal home) and loads it.
    explicit TCliSiTefFalso(const QString& pasta, TVariante variante = TVariante::Completa);
    ~TCliSiTefFalso();
    TCliSiTefFalso(const TCliSiTefFalso&) = delete;
    TCliSiTefFalso& operator=(const TCliSiTefFalso&) = delete;

    bool Carregada() const { return biblioteca_.Carregada(); }

    // Empties the script and the records and puts the default answers back.
    void Reinicia();
    void StatusConfigura(int status);
    // The status of IniciaFuncaoSiTefInterativo (10000 by default: the loop follows).
    void StatusInicio(int status);
    // The next step of the loop; once the steps are over the library answers 0 (done).
    void Passo(int status, int comando, int campo, const QByteArray& buffer = {}, int minimo = 0, int maximo = 0);
    // A field handed over (command 0).
    void Campo(int campo, const QByteArray& valor) { Passo(10000, 0, campo, valor); }
    // The loop writes this many bytes past the buffer's size.
    void ExcedeContinua(int bytes);
    // What the consumer typed (ObtemDadoPinPadDiretoEx): status and bytes; `tamanho` > 0 writes that
    // many bytes, the text padded with 'X' (past the 23-byte buffer when larger).
    void DadoPinPad(int status, const QByteArray& saida, int tamanho = -1);
    void DigitoPinPad(int status, const QByteArray& saida, int tamanho = -1);
    void Pendentes(int quantidade);

    // Every call, in order, as "Function|argument|...".
    QStringList Registro() const;
    // The calls of one function ("Configura", "Inicia", "Continua", "Finaliza", "ObtemDado", ...),
    // each as its arguments.
    QList<QStringList> Chamadas(const QString& funcao) const;

private:
    template <typename F> F Funcao(const char* nome) const;

    TBibliotecaCopiada biblioteca_;
};
