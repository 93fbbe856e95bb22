#pragma once
// The base of every acquirer interface of the TEF component: the operations the component
// forwards, the order of the steps of each, the file exchange with an outside TEF manager (a
// request file, an acknowledgement and an answer), the backup copies of answers not yet confirmed
// and their recovery at start, and the interface's log. TVEZuTEFDClassTXT exchanges files;
// TVEZuTEFDCliSiTef drives the pinpad client library instead.
//
// File names are the settings' names (Windows paths become paths under the terminal's home).

#include "payments/tef/TVEZuTEFDReq.h"
#include "payments/tef/TVEZuTEFDResp.h"
#include "payments/tef/TVEZuTEFDTipos.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TVEZuTEFD;

class TVEZuTEFDClass {
public:
    // Made by the component, which owns it; a null component raises EVEZuTEFDErro.
    TVEZuTEFDClass(TVEZuTEFD* dono, TVEZuTEFDTipo tipo, const QString& nome);
    virtual ~TVEZuTEFDClass();
    TVEZuTEFDClass(const TVEZuTEFDClass&) = delete;
    TVEZuTEFDClass& operator=(const TVEZuTEFDClass&) = delete;

    TVEZuTEFDTipo Tipo() const { return tipo_; }
    const QString& Nome() const { return nome_; }
    QString NomeClasse() const { return QStringLiteral("TVEZuTEFD") + nome_; }

    QString ArqLOG;
    bool LogDebug = false;
    bool Habilitado = false;
    bool AutoAtivarGP = true;
    bool SalvarArquivoBackup = true;
    int EsperaSTS = 7;
    int NumVias() const { return numVias_; }
    virtual void SetNumVias(int vias) { numVias_ = vias; }

    TVEZuTEFDReq& Req() { return req_; }
    TVEZuTEFDResp& Resp() { return *resp_; }
    bool AguardandoResposta = false;
    bool Inicializado() const { return inicializado_; }

    // The exchange files and the manager program, as the settings name them (trimmed).
    const QString& ArqReq() const { return arqReq_; }
    const QString& ArqTmp() const { return arqTmp_; }
    const QString& ArqResp() const { return arqResp_; }
    const QString& ArqSTS() const { return arqSTS_; }
    const QString& GPExeName() const { return gpExeName_; }
    void SetArqReq(const QString& nome) { arqReq_ = nome.trimmed(); }
    void SetArqTmp(const QString& nome) { arqTmp_ = nome.trimmed(); }
    void SetArqResp(const QString& nome) { arqResp_ = nome.trimmed(); }
    void SetArqSTS(const QString& nome) { arqSTS_ = nome.trimmed(); }
    void SetGPExeName(const QString& nome) { gpExeName_ = nome.trimmed(); }
    // The request sequence, seconds since midnight at creation.
    int IDSeq = 0;

    // The steps of the operations.
    virtual void IniciarRequisicao(const QString& header, int id = 0);
    virtual void ComplementarRequisicao() { }
    virtual void FinalizarRequisicao();
    virtual bool VerificarRespostaValida();
    virtual void LerRespostaRequisicao();
    virtual void FinalizarResposta(bool apagarArqResp);
    virtual void CopiarResposta(QString& arquivoBackup);
    virtual void ProcessarResposta();
    virtual bool ProcessarRespostaPagamento(const QString& indiceFPG_ECF, double valor);
    virtual void VerificarIniciouRequisicao();
    virtual void ImprimirRelatorio();
    virtual void ConfirmarRespostasSalvas();
    virtual void VerificarValorTransacao(double valor);
    virtual bool TransacaoPagamento(const QString& header) const;
    virtual void Inicializar();
    virtual void DesInicializar();
    virtual void AtivarGP();
    virtual void VerificaAtivo();
    virtual void VerificarTransacoesPendentesClass(bool verificarCupom);
    virtual void CancelarTransacoesPendentesClass();
    virtual void ConfirmarTransacoesAnteriores();

    // The operations; those with a result answer whether the transaction was approved.
    virtual void ATV();
    virtual bool ADM();
    virtual bool CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, int moeda);
    virtual bool CDP(const QString& entidadeCliente, QString& resposta);
    virtual bool CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado, const QString& cmc7,
        QChar tipoPessoa, const QString& documentoPessoa, const QDateTime& dataCheque, const QString& banco,
        const QString& agencia, const QString& agenciaDC, const QString& conta, const QString& contaDC,
        const QString& cheque, const QString& chequeDC, const QString& compensacao);
    virtual void NCN();
    virtual void NCN(const QString& rede, const QString& nsu, const QString& finalizacao, double valor,
        const QString& documentoVinculado);
    virtual void CNF();
    virtual void CNF(
        const QString& rede, const QString& nsu, const QString& finalizacao, const QString& documentoVinculado);
    virtual bool CNC();
    virtual bool CNC(const QString& rede, const QString& nsu, const QDateTime& dataHoraTransacao, double valor,
        const QString& codigoAutorizacaoTransacao);
    virtual bool PRE(double valor, const QString& documentoVinculado, int moeda);
    virtual void ExibirMensagemPinPad(const QString& mensagem);

    // Writes one line to the interface's log; `traduz` writes control characters as "[CR]", ...
    void GravaLog(const QString& linha, bool traduz = false);
    // A new answer of the class of that kind.
    static std::unique_ptr<TVEZuTEFDResp> CriarResposta(TVEZuTEFDTipo tipo);
    void VerificaInicializado() const;

protected:
    TVEZuTEFD& Dono() const { return *dono_; }
    void SetInicializado(bool valor) { inicializado_ = valor; }
    // A settings name as a path of this machine; empty stays empty.
    static QString Local(const QString& nome);
    // Deletes the file when it exists; one that is still there raises EVEZuTEFArquivo.
    static void ApagaArquivo(const QString& nome);
    // The backup files of this interface in the backup folder, in name order.
    QStringList ArquivosBackup() const;
    // An operation that reads an answer: the request filled, the answer read and processed.
    bool OperacaoComResposta(const QString& header, const std::function<void()>& preenche);
    // An approved payment answer: its index, its backup, a copy among the pending answers, its
    // payment registered on the fiscal printer when the component does it at once, and the receipt
    // finished when nothing is left to pay.
    void RegistraPagamentoAprovado(const QString& indiceFPG_ECF, double valor, bool finalizaResposta);

private:
    TVEZuTEFD* dono_;
    TVEZuTEFDTipo tipo_;
    QString nome_;
    int numVias_ = 2;
    bool inicializado_ = false;
    TVEZuTEFDReq req_;
    std::unique_ptr<TVEZuTEFDResp> resp_;
    QString arqReq_, arqTmp_, arqResp_, arqSTS_, gpExeName_;
};
