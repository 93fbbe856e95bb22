#pragma once
// The one way by which the program speaks to the operator. Every message window, question and
// dialog that asks for a value passes a request through here: by default the real window is shown;
// a test puts a scripted operator in its place that answers and records each request.

#include <QString>
#include <QStringList>

#include <functional>

// Results of modal windows, with the values that the callers compare with.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

struct TPedidoOperador {
    QString Janela; // which window asks: "MensagemEsc", "MensagemBox", "TfmLogon", ...
    QString Titulo;
    QString Texto;
    QStringList Botoes; // the buttons offered, in order
    QString Valor; // the value proposed by a dialog that asks for one
};

struct TRespostaOperador {
    int Resultado = mrNone;
    QString Valor; // the value typed in a dialog that asks for one
};

using TJanelaOperador = std::function<TRespostaOperador(const TPedidoOperador&)>;

class TInterfaceOperador {
public:
    virtual ~TInterfaceOperador() = default;
    // Answers a request; the default shows the real window.
    virtual TRespostaOperador Atende(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal);
};

// Passes a request to the operator through the interface in use.
TRespostaOperador PerguntaOperador(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal);
// Replaces the interface (nullptr puts the real windows back); the caller keeps ownership.
void DefineInterfaceOperador(TInterfaceOperador* interfaceOperador);

// The plain message box of the system with an OK button, through the interface.
void CaixaMensagem(const QString& texto, const QString& titulo = QStringLiteral("NorvaNFC"));
