#pragma once
// The fingerprint SDK of the till: one context of the reader, with its device, its extraction of a
// reading and its in-memory index of templates. The reader and its matching engine belong to the
// fingerprint service of the machine, reached on a local socket ([BIOMETRIA] Servico of the
// installation settings; "LeitorBiometrico.sock" in the terminal home when not set). Each context
// keeps a connection of its own, on which the service keeps that context's index.
//
// The service speaks one line per request and one per answer, UTF-8, the answer starting with the
// error code (0: none) and a space before its data:
//   ABRE <device>          open the reader (255: the one detected)     -> "0"
//   FECHA                  close it                                    -> "0"
//   CAPTURA <purpose>      read one finger                             -> "0 <reading>"
//   LIMPA                  empty the index                             -> "0"
//   ADICIONA <id> <fir>    add a template under that id                -> "0"
//   IDENTIFICA <lvl> <fir> search the reading at that security level   -> "0 <id>"
// Readings and templates are the SDK's text form: letters, digits and "+/=-_" only.

#include <QString>

#include <memory>

class QLocalSocket;

class TSdkBiometrico {
public:
    // Error codes of the layer itself (the service's are positive).
    static constexpr int ErroSemServico = -1; // the service does not answer
    static constexpr int ErroResposta = -2; // an answer that is not of the protocol
    static constexpr int ErroTexto = -3; // a template or reading of other characters

    TSdkBiometrico();
    ~TSdkBiometrico();
    TSdkBiometrico(const TSdkBiometrico&) = delete;
    TSdkBiometrico& operator=(const TSdkBiometrico&) = delete;

    // Connects to the service; false with the reason in `erro` when it cannot be reached.
    bool Cria(QString& erro);
    bool Criado() const;

    // The error code of the last operation (Device.ErrorCode, Extraction.ErrorCode,
    // IndexSearch.ErrorCode).
    int ErrorCode() const { return erro_; }
    int OpenedDeviceID() const { return dispositivo_; }

    void Open(int dispositivo);
    void Close(int dispositivo);
    // Reads one finger; its text form is then TextEncodeFIR().
    void Capture(int finalidade);
    const QString& TextEncodeFIR() const { return leitura_; }
    void ClearDB();
    void AddFIR(const QString& modelo, int id);
    // Searches the reading in the index; UserID() is the id found (0: none).
    void IdentifyUser(const QString& leitura, int nivel);
    int UserID() const { return usuario_; }

    // The service's path.
    static QString CaminhoServico();

private:
    // Sends one request and waits for its answer (the windows stay painted); the data of the
    // answer, or an empty text with the error code set.
    QString Pede(const QString& pedido, int tempoLimiteMs);

    std::unique_ptr<QLocalSocket> socket_;
    int erro_ = 0;
    int dispositivo_ = 0;
    int usuario_ = 0;
    QString leitura_;
};
