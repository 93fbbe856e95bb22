#pragma once
// The card network's pinpad client library, loaded at run time (dlopen) and reached by its
// exported names. It is looked up in PathDLL, or, when that is empty, beside the program and then
// by the system's library search. Every text crosses as a zero-terminated 8-bit string.
//
// The library writes into buffers of fixed sizes (20001, 23 and 6 bytes). Each is given with a
// guard area after it: a library that writes past its buffer has its answer discarded (the call
// fails) and the overrun is logged, and no text is read beyond the size of its buffer.

#include <QByteArray>
#include <QString>

#include <functional>

class TVEZuTEFCliSiTefAPI {
public:
    // The file of the library.
    static QString NomeBiblioteca();
    static constexpr int TamanhoBuffer = 20001;
    static constexpr int TamanhoDadoPinPad = 23;
    static constexpr int TamanhoDigitoPinPad = 6;

    TVEZuTEFCliSiTefAPI() = default;
    ~TVEZuTEFCliSiTefAPI();
    TVEZuTEFCliSiTefAPI(const TVEZuTEFCliSiTefAPI&) = delete;
    TVEZuTEFCliSiTefAPI& operator=(const TVEZuTEFCliSiTefAPI&) = delete;

    QString PathDLL;
    // Where the overrun of a buffer is reported.
    std::function<void(const QString&)> OnErro;

    bool Inicializada() const { return inicializada_; }
    // True loads the library and all its functions (a missing one raises EVEZuTEFDErro "Erro ao
    // carregar a função:<name> de: <library>"); false unloads it.
    void SetInicializada(bool inicializar);

    int ConfiguraIntSiTefInterativo(const QByteArray& enderecoIP, const QByteArray& codigoLoja,
        const QByteArray& numeroTerminal, short configuraResultado, const QByteArray& parametrosAdicionais);
    int IniciaFuncaoSiTefInterativo(int modalidade, const QByteArray& valor, const QByteArray& cupomFiscal,
        const QByteArray& dataFiscal, const QByteArray& horario, const QByteArray& operador,
        const QByteArray& restricoes);
    // The buffer goes with the answer and comes back with the library's message (at most 20000 bytes).
    int ContinuaFuncaoSiTefInterativo(
        int& proximoComando, int& tipoCampo, int& tamanhoMinimo, int& tamanhoMaximo, QByteArray& buffer, int continua);
    void FinalizaFuncaoSiTefInterativo(int confirma, const QByteArray& cupomFiscal, const QByteArray& dataFiscal,
        const QByteArray& horario, const QByteArray& parametrosAdicionais);
    int DefineMensagemPermanentePinPad(const QByteArray& mensagem);
    int ObtemQuantidadeTransacoesPendentes(const QByteArray& data, const QByteArray& cupomFiscal);
    int EnviaRecebeSiTefDireto(int redeDestino, int funcaoSiTef, int offsetCartao, const QByteArray& dadosTx,
        QByteArray& dadosRx, int& codigoResposta, int tempoEsperaRx, const QByteArray& cupomFiscal,
        const QByteArray& dataFiscal, const QByteArray& horario, bool confirmar, const QByteArray& operador);
    int ValidaCampoCodigoEmBarras(const QByteArray& dados, int& tipo);
    bool VerificaPresencaPinPad();
    // The data read, or an empty text; the library is not loaded by these two.
    QByteArray ObtemDadoPinPadDiretoEx(const QByteArray& chaveAcesso, const QByteArray& identificador,
        const QByteArray& entrada, int* status = nullptr);
    QByteArray LeDigitoPinPad(const QByteArray& mensagemDisplay, int* status = nullptr);

    static QString TraduzirErroInicializacao(int sts);
    static QString TraduzirErroTransacao(int sts);

private:
    // Loads the library when needed; false (reported to OnErro) when it cannot be loaded.
    bool Garante();
    void Excedeu(const char* funcao);

    void* biblioteca_ = nullptr;
    bool inicializada_ = false;
    struct TFuncoes;
    TFuncoes* funcoes_ = nullptr;
};
