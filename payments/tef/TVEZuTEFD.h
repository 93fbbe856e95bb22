#pragma once
// The TEF component of the data module (VEZuTEFD1): one interface per acquirer kind, the current
// one (GPAtual), the answers still to be paid, printed and confirmed on the fiscal printer, and the
// events through which it reaches the outside: operator messages, fiscal-printer commands and
// queries, waits, the input block and the log. Every failure is an EVEZuTEFDErro (or descendant)
// with its Portuguese text; the component shows nothing itself except through OnExibeMsg.
//
// Everything runs on the calling thread; waits sleep EsperaSleep ms and keep the windows painted.
//
// Where a step was retried without end (a fiscal printer that answers nothing, a pending answer
// that cannot be confirmed or removed), it is tried MaximoTentativas times; then the operator is
// told and the component goes on, the answer's backup kept for the next start.

#include "payments/tef/TVEZuTEFDReq.h"
#include "payments/tef/TVEZuTEFDResp.h"
#include "payments/tef/TVEZuTEFDTipos.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TVEZuTEFDClass;
class TVEZuTEFDCliSiTef;

// The identification of the application that the acquirers receive.
class TVEZuTEFDIdentificacao {
public:
    const QString& NomeAplicacao() const { return nomeAplicacao_; }
    const QString& VersaoAplicacao() const { return versaoAplicacao_; }
    const QString& SoftwareHouse() const { return softwareHouse_; }
    const QString& RazaoSocial() const { return razaoSocial_; }
    const QString& RegistroCertificacao() const { return registroCertificacao_; }
    // Each stores the trimmed value.
    void SetNomeAplicacao(const QString& valor) { nomeAplicacao_ = valor.trimmed(); }
    void SetVersaoAplicacao(const QString& valor) { versaoAplicacao_ = valor.trimmed(); }
    void SetSoftwareHouse(const QString& valor) { softwareHouse_ = valor.trimmed(); }
    void SetRazaoSocial(const QString& valor) { razaoSocial_ = valor.trimmed(); }
    void SetRegistroCertificacao(const QString& valor) { registroCertificacao_ = valor.trimmed(); }

private:
    QString nomeAplicacao_, versaoAplicacao_, softwareHouse_, razaoSocial_, registroCertificacao_;
};

class TVEZuTEFD : public QObject {
    Q_OBJECT
public:
    // How many times a step that keeps failing by itself is tried before the operator is told.
    static constexpr int MaximoTentativas = 3;
    // The value that InfoECFAsDouble returns for a text that is not a number when no default applies.
    static constexpr double SemValorPadrao = -98787158;

    explicit TVEZuTEFD(QObject* parent = nullptr);
    ~TVEZuTEFD() override;

    // Events (each may be empty unless Inicializar demands it).
    std::function<void(const QString& arquivo, int segundosTimeOut, bool& interromper)> OnAguardaResp;
    std::function<void(TVEZuTEFDOperacaoMensagem operacao, const QString& mensagem, int& modalResult)> OnExibeMsg;
    std::function<void(const QString& dados)> OnExibeQRCode;
    std::function<void(bool bloqueia, bool& tratado)> OnBloqueiaMouseTeclado;
    std::function<void(bool& tratado)> OnRestauraFocoAplicacao;
    std::function<void(bool& tratado)> OnLimpaTeclado;
    std::function<void(TVEZuTEFDOperacaoECF operacao, TVEZuTEFDResp* resp, int& retornoECF)> OnComandaECF;
    std::function<void(double descAcre, int& retornoECF)> OnComandaECFSubtotaliza;
    std::function<void(const QString& indiceECF, double valor, int& retornoECF)> OnComandaECFPagamento;
    std::function<void(const QString& coo, const QString& indiceECF, double valor, int& retornoECF)>
        OnComandaECFAbreVinculado;
    std::function<void(TVEZuTEFDTipoRelatorio tipo, int via, const QStringList& imagem, int& retornoECF)>
        OnComandaECFImprimeVia;
    std::function<void(TVEZuTEFDInfoECF operacao, QString& retornoECF)> OnInfoECF;
    std::function<void(TVEZuTEFDReq& req)> OnAntesFinalizarRequisicao;
    std::function<void(TVEZuTEFDRespostasPendentes& respostas)> OnDepoisConfirmarTransacoes;
    std::function<void(TVEZuTEFDRespostasPendentes& respostas)> OnDepoisCancelarTransacoes;
    std::function<void(TVEZuTEFDResp& resposta)> OnAntesCancelarTransacao;
    std::function<void(TVEZuTEFDReqEstado estado)> OnMudaEstadoReq;
    std::function<void(TVEZuTEFDRespEstado estado)> OnMudaEstadoResp;
    std::function<void(TVEZuTEFDTipo gp, const QString& linha, bool& tratado)> OnGravarLog;

    // Settings.
    TVEZuTEFDIdentificacao Identificacao;
    bool ExibirMsgAutenticacao = true;
    bool ImprimirViaClienteReduzida = false;
    bool CHQEmGerencial = false;
    double TrocoMaximo = 0.0;
    bool SuportaSaque = true;
    bool SuportaDesconto = true;
    bool ConfirmarAntesDosComprovantes = false;
    int EsperaMinimaMensagemFinal = 5;

    bool MultiplosCartoes() const { return multiplosCartoes_; }
    void SetMultiplosCartoes(bool valor);
    int NumeroMaximoCartoes() const { return numeroMaximoCartoes_; }
    void SetNumeroMaximoCartoes(int valor);
    bool AutoAtivarGP() const { return autoAtivarGP_; }
    void SetAutoAtivarGP(bool valor);
    bool AutoEfetuarPagamento() const { return autoEfetuarPagamento_; }
    void SetAutoEfetuarPagamento(bool valor);
    bool AutoFinalizarCupom() const { return autoFinalizarCupom_; }
    void SetAutoFinalizarCupom(bool valor);
    int NumVias() const { return numVias_; }
    void SetNumVias(int valor);
    int EsperaSTS() const { return esperaSTS_; }
    void SetEsperaSTS(int valor);
    int EsperaSleep() const { return esperaSleep_; }
    void SetEsperaSleep(int valor);
    // The backup folder as set; empty reads as the program folder + "TEF".
    QString PathBackup() const;
    void SetPathBackup(const QString& valor);
    // PathBackup as a folder of this machine, without a trailing "/".
    QString PastaBackup() const;
    const QString& ArqLOG() const { return arqLOG_; }
    void SetArqLOG(const QString& valor);

    // The interfaces and the current one.
    TVEZuTEFDTipo GPAtual() const { return gpAtual_; }
    void SetGPAtual(TVEZuTEFDTipo tipo);
    TVEZuTEFDClass& TEF() const { return *atual_; }
    TVEZuTEFDClass* Interface(TVEZuTEFDTipo tipo) const;
    TVEZuTEFDCliSiTef& TEFCliSiTef() const { return *cliSiTef_; }
    int QuantidadeInterfaces() const { return static_cast<int>(interfaces_.size()); }
    TVEZuTEFDClass& InterfaceNaPosicao(int indice) const { return *interfaces_.at(static_cast<size_t>(indice)); }
    TVEZuTEFDReq& Req() const;
    TVEZuTEFDResp& Resp() const;
    bool AguardandoResposta() const;
    TVEZuTEFDRespostasPendentes& RespostasPendentes() { return pendentes_; }
    // The files of the current interface when it exchanges files; empty otherwise.
    QString ArqTemp() const;
    QString ArqReq() const;
    QString ArqSTS() const;
    QString ArqResp() const;
    QString GPExeName() const;
    bool TecladoBloqueado() const { return tecladoBloqueado_; }
    TVEZuTEFDReqEstado EstadoReq() const { return estadoReq_; }
    void SetEstadoReq(TVEZuTEFDReqEstado estado);
    TVEZuTEFDRespEstado EstadoResp() const { return estadoResp_; }
    void SetEstadoResp(TVEZuTEFDRespEstado estado);

    // Operations; gpNenhum means the current interface (or, for Inicializar, DesInicializar and
    // AtivarGP, every enabled one); another kind first selects that interface.
    void Inicializar(TVEZuTEFDTipo gp = gpNenhum);
    void DesInicializar(TVEZuTEFDTipo gp = gpNenhum);
    bool Inicializado(TVEZuTEFDTipo gp = gpNenhum);
    void AtivarGP(TVEZuTEFDTipo gp = gpNenhum);
    void ATV(TVEZuTEFDTipo gp = gpNenhum);
    bool ADM(TVEZuTEFDTipo gp = gpNenhum);
    bool CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado = QString(), int moeda = 0);
    bool CHQ(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado = QString(),
        const QString& cmc7 = QString(), QChar tipoPessoa = QLatin1Char(' '),
        const QString& documentoPessoa = QString(), const QDateTime& dataCheque = QDateTime(),
        const QString& banco = QString(), const QString& agencia = QString(), const QString& agenciaDC = QString(),
        const QString& conta = QString(), const QString& contaDC = QString(), const QString& cheque = QString(),
        const QString& chequeDC = QString(), const QString& compensacao = QString());
    bool CNC(const QString& rede, const QString& nsu, const QDateTime& dataHoraTransacao, double valor,
        const QString& codigoAutorizacaoTransacao = QString());
    void CNF(const QString& rede, const QString& nsu, const QString& finalizacao,
        const QString& documentoVinculado = QString());
    void NCN(const QString& rede, const QString& nsu, const QString& finalizacao, double valor = 0,
        const QString& documentoVinculado = QString());
    bool PRE(double valor, const QString& documentoVinculado = QString(), int moeda = 0);
    bool CDP(const QString& entidadeCliente, QString& resposta);
    void ExibirMensagemPinPad(const QString& mensagem);

    void ConfirmarTransacoesPendentes(bool apagarRespostasPendentes = true);
    void CancelarTransacoesPendentes();
    void ImprimirTransacoesPendentes();
    void ApagarRespostasPendentes();
    void AgruparRespostasPendentes(TVEZuTEFDArrayGrupoRespostasPendentes& grupo);
    void FinalizarCupom(bool desbloquearMouseTecladoNoTermino = true);

    // Services for the interfaces.
    QChar EstadoECF();
    QString InfoECFAsString(TVEZuTEFDInfoECF operacao);
    double InfoECFAsDouble(TVEZuTEFDInfoECF operacao, double padrao = SemValorPadrao);
    int ComandarECF(TVEZuTEFDOperacaoECF operacao);
    void ECFSubtotaliza(double descAcres);
    void ECFPagamento(const QString& indice, double valor);
    void ECFAbreVinculado(const QString& coo, const QString& indice, double valor);
    void ECFImprimeVia(TVEZuTEFDTipoRelatorio tipo, int via, const QStringList& imagem);
    int DoExibeMsg(TVEZuTEFDOperacaoMensagem operacao, const QString& mensagem, bool manterTempoMinimo = false);
    void DoExibeQRCode(const QString& dados);
    void BloquearMouseTeclado(bool bloqueia);
    void LimparTeclado();
    void RestaurarFocoAplicacao();
    // Waits until EsperaMinimaMensagemFinal seconds have passed since the mark.
    void AguardarTempoMinimoDeExibicao(const QDateTime& marca);
    // A line of the current interface's log.
    void GravaLog(const QString& linha);

private:
    // Runs `passo` on every enabled interface.
    void ParaCadaHabilitada(const std::function<void(TVEZuTEFDClass&)>& passo);
    // The pending answer's interface; it selects it.
    void SelecionaInterfaceDe(const TVEZuTEFDResp& resposta);
    void LiberaImpressora(bool finalizaCupom);
    bool ImprimeGrupos(const TVEZuTEFDArrayGrupoRespostasPendentes& grupos);
    void ImprimeEmUmGerencial();

    std::vector<std::unique_ptr<TVEZuTEFDClass>> interfaces_;
    TVEZuTEFDClass* atual_ = nullptr;
    TVEZuTEFDCliSiTef* cliSiTef_ = nullptr;
    TVEZuTEFDTipo gpAtual_ = gpNenhum;
    TVEZuTEFDRespostasPendentes pendentes_;
    bool multiplosCartoes_ = false;
    int numeroMaximoCartoes_ = 0;
    bool autoAtivarGP_ = true;
    bool autoEfetuarPagamento_ = false;
    bool autoFinalizarCupom_ = true;
    int numVias_ = 2;
    int esperaSTS_ = 7;
    int esperaSleep_ = 250;
    QString pathBackup_;
    QString arqLOG_;
    bool tecladoBloqueado_ = false;
    TVEZuTEFDReqEstado estadoReq_ = reqNenhum;
    TVEZuTEFDRespEstado estadoResp_ = respNenhum;
    QDateTime marcaOperador_;
    QDateTime marcaCliente_;
};
