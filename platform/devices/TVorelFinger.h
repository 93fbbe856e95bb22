#pragma once
// The link to the product family's biometric program, which owns a fingerprint reader and its own
// databases of enrolled fingers. The component reads no device itself: it posts the program short
// messages and receives its answers. The program listens on a local socket ([BIOMETRIA] Programa
// of the installation settings; "VorelBiometria.sock" in the terminal home when not set); while it
// does not, nothing is posted.
//
// Each message is one line, "<code> <handle>", the handle being this process's; each answer is one
// line, "<quality> <answer>", handled on the GUI thread as it arrives: an answer above 0 is the id of
// the person recognised, 0 a finger that matched nobody, -100 to -90 a message of the program.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalSocket;

struct TDadosFinger {
    QByteArray Tpt = QByteArray(10000, '\0');
    int Size = 0;
    int Id = 0; // of the last answer
    int Quality = 0;
};

class TVorelFinger : public QObject {
public:
    enum class TTipoBanco { Cliente = 0, Funcionario = 1, Consumidor = 2 };

    explicit TVorelFinger(QObject* parent = nullptr);
    ~TVorelFinger() override;

    // Also raise OnIdentify for answers of 0 or less.
    bool SinalizaZero = false;
    TTipoBanco TipoBancoDados = TTipoBanco::Funcionario;
    std::function<void(QObject* Sender, int Identify)> OnIdentify;
    std::function<void(QObject* Sender, const QString& Msg)> OnMessage;

    // Finds the program and asks it to read a finger and identify it in the database chosen.
    void Open();
    // Stop reading.
    void Close();
    // Enrol the last reading (the data to file it under are in the enroll_tmp row).
    void Grava();
    // Keep the last reading under that id.
    void SalvaUltimaImpressao(int ID);

    int Handle() const { return FHndBio; }
    int Quality() const { return FQuality; }
    const TDadosFinger& DadosFinger() const { return FDadosFinger; }
    // The text of a program's message code; empty outside -100 to -90 and for the codes without one.
    static QString TextoMensagem(int codigo);
    // One answer of the program, as it arrives.
    void TrataResposta(int qualidade, int resposta);

    static QString CaminhoPrograma();

private:
    bool Conecta();
    void Posta(int codigo);
    void Le();

    bool FAtivo = false;
    int FHndBio = 0;
    int FQuality = 0;
    TDadosFinger FDadosFinger;
    std::unique_ptr<QLocalSocket> socket_;
};
