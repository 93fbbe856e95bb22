#pragma once
// The TEF interface of the card network's pinpad client library: it configures the client, runs
// the library's interactive functions (the library asks for menus, fields and messages; the
// interface answers through its events and keeps the fields of the finished transaction), finishes
// (confirms or undoes) transactions and reads a consumer document typed on the pinpad.
//
// What the operator types at a field prompt never reaches the log in the clear.

#include "payments/tef/TVEZuTEFCliSiTefAPI.h"
#include "payments/tef/TVEZuTEFDClass.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TVEZuTEFDRespCliSiTef;

class TVEZuTEFDCliSiTef : public TVEZuTEFDClass {
public:
    explicit TVEZuTEFDCliSiTef(TVEZuTEFD* dono);

    QByteArray EnderecoIP;
    QByteArray CodigoLoja;
    QByteArray NumeroTerminal;
    QByteArray CNPJEstabelecimento;
    QByteArray CNPJSoftwareHouse;
    QByteArray Operador;
    int PortaPinPad = 0;
    QStringList ParametrosAdicionais; // name=value lines
    QByteArray Restricoes;
    QByteArray DocumentoFiscal; // empty: the current time "hhmmss"
    QDateTime DataHoraFiscal; // invalid: now
    int OperacaoATV = 111;
    int OperacaoADM = 110;
    int OperacaoCRT = 0;
    int OperacaoCHQ = 1;
    int OperacaoCNC = 200;
    int OperacaoPRE = 115;
    int OperacaoReImpressao = 112;
    bool ExibirErroRetorno = false;
    bool UsaUTF8 = false;
    QByteArray PinPadChaveAcesso;
    QByteArray PinPadIdentificador;
    // Answers prepared for field codes the library will ask for (code=value).
    QStringList Respostas;
    int UltimoSTS() const { return ultimoSTS_; }
    void SetPathDLL(const QString& pasta) { api_.PathDLL = pasta; }
    TVEZuTEFCliSiTefAPI& API() { return api_; }

    std::function<void(const QString& titulo, const QStringList& opcoes, int& itemSelecionado, bool& voltarMenu)>
        OnExibeMenu;
    std::function<void(const QString& titulo, int tamanhoMinimo, int tamanhoMaximo, int tipoCampo,
        TVEZuTEFDCliSiTefOperacaoCampo operacao, QString& resposta, bool& digitado, bool& voltarMenu)>
        OnObtemCampo;

    void Inicializar() override;
    void DesInicializar() override;
    void AtivarGP() override;
    void VerificaAtivo() override { }
    void VerificarIniciouRequisicao() override;
    void CopiarResposta(QString& arquivoBackup) override;
    void ProcessarResposta() override;
    bool ProcessarRespostaPagamento(const QString& indiceFPG_ECF, double valor) override;

    void ATV() override;
    bool ADM() override;
    bool CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, int moeda) override;
    bool CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, const QString& cmc7,
        QChar tipoPessoa, const QString& documentoPessoa, const QDateTime& dataCheque, const QString& banco,
        const QString& agencia, const QString& agenciaDC, const QString& conta, const QString& contaDC,
        const QString& cheque, const QString& chequeDC, const QString& compensacao) override;
    using TVEZuTEFDClass::CNC;
    bool CNC() override;
    bool CNC(const QString& rede, const QString& nsu, const QDateTime& dataHoraTransacao, double valor,
        const QString& codigoAutorizacaoTransacao) override;
    using TVEZuTEFDClass::CNF;
    void CNF(const QString& rede, const QString& nsu, const QString& finalizacao,
        const QString& documentoVinculado) override;
    using TVEZuTEFDClass::NCN;
    void NCN(const QString& rede, const QString& nsu, const QString& finalizacao, double valor,
        const QString& documentoVinculado) override;
    bool PRE(double valor, const QString& documentoVinculado, int moeda) override;
    bool CDP(const QString& entidadeCliente, QString& resposta) override;
    void ExibirMensagemPinPad(const QString& mensagem) override;

    // Starts an interactive function of the library; its status (10000: the loop follows).
    int IniciarFuncaoInterativa(int funcao, const QString& nomeOperacao, double valor, const QByteArray& documento,
        const QByteArray& restricoes);
    // Runs the library's interactive loop to its end; the final status.
    int ContinuarFuncaoInterativa(bool imprimirComprovantes = false);
    void FinalizarTransacao(bool confirma, const QString& documentoVinculado, const QByteArray& paramAdic);
    int DefineMensagemPermanentePinPad(const QString& mensagem);
    int ObtemQuantidadeTransacoesPendentes(const QDate& data, const QByteArray& cupomFiscal);
    int EnviaRecebeSiTefDireto(int redeDestino, int funcaoSiTef, int offsetCartao, const QByteArray& dadosTx,
        QByteArray& dadosRx, int& codigoResposta, int tempoEsperaRx, const QByteArray& cupomFiscal, bool confirmar);
    int ValidaCampoCodigoEmBarras(const QByteArray& dados, int& tipo);
    bool VerificaPresencaPinPad();
    // The document typed on the pinpad (1 CPF, 2 CNPJ, 3 mobile number); empty when nothing was read.
    QByteArray ObtemDadoPinPadDiretoEx(
        int tipoDocumento, const QByteArray& chaveAcesso, const QByteArray& identificador);

private:
    TVEZuTEFDRespCliSiTef& RespCliSiTef();
    // Whether the discounts of the acquirer are handled by the fiscal printer's subtotal.
    bool TrataDescontos() const;
    // Runs one operation: start, loop, and the status shown when asked.
    int ExecutaFuncao(int funcao, const QString& nomeOperacao, double valor, const QByteArray& documento,
        const QByteArray& restricoes);
    QString DeBiblioteca(const QByteArray& texto) const;
    QByteArray ParaBiblioteca(const QString& texto) const;

    TVEZuTEFCliSiTefAPI api_;
    bool iniciouRequisicao_ = false;
    bool reimpressao_ = false;
    bool cancelamento_ = false;
    QString documentosProcessados_;
    QString arqBackUp_;
    int ultimoSTS_ = 0;
};
