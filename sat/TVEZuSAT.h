#pragma once
// The SAT component: it holds the CF-e of the sale and its cancellation, builds the cancellation
// from the sale, computes where their XML files go and carries the SAT device's command set. Each
// command runs in a session: a random number sent with it, a guard against a second command while
// one waits, the answer taken apart into Resposta, and a check that the answer is the one of the
// session sent (with ValidarNumeroSessaoResposta, a foreign answer is followed by a session query).

#include "platform/security/TiposSSL.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TVEZuSATConfigArquivos.h"
#include "sat/TVEZuSATResposta.h"
#include "sat/TVEZuSATStatus.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TVEZuIntegrador;
class TVEZuMail;
class TVEZuSATClass;
class TVEZuSATExtratoClass;

enum class TVEZuSATModelo { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };

struct TVEZuSATConfig {
    double infCFe_versaoDadosEnt = 0.07;
    QString ide_CNPJ; // the software house
    int ide_numeroCaixa = 0;
    TnfTipoAmbiente ide_tpAmb = TnfTipoAmbiente::taHomologacao;
    QString emit_CNPJ, emit_IE, emit_IM;
    TnfRegTrib emit_cRegTrib = TnfRegTrib::RTSimplesNacional;
    TnfRegTribISSQN emit_cRegTribISSQN = TnfRegTribISSQN::RTISSMicroempresaMunicipal;
    TnfindRatISSQN emit_indRatISSQN = TnfindRatISSQN::irSim;
    // Code page of the device's answers: 0 the system's, 65001 UTF-8, another a Windows code page.
    unsigned short PaginaDeCodigo = 0;
    // The schema file ValidarDadosVenda checks a sale against.
    QString ArqSchema;
    // The platform's XML library of that check (the values of the fiscal configuration's choice).
    // This system is built with libxml2 (xsLibXml2); ValidarDadosVenda refuses any other value,
    // xsNone included, with an error that names it.
    TSSLXmlSignLib XmlSignLib = TSSLXmlSignLib::xsNone;

    // True exactly when the answers come in UTF-8 (page 65001). Setting it false leaves another
    // page as it is.
    bool EhUTF8() const { return PaginaDeCodigo == 65001; }
    void SetEhUTF8(bool valor);
};

class TVEZuSAT {
public:
    TVEZuSAT();
    ~TVEZuSAT();
    TVEZuSAT(const TVEZuSAT&) = delete;
    TVEZuSAT& operator=(const TVEZuSAT&) = delete;

    TCFe CFe;
    TCFeCanc CFeCanc;
    TVEZuSATConfig Config;
    TVEZuSATConfigArquivos ConfigArquivos;
    TVEZuSATRede Rede;
    TVEZuSATResposta Resposta;
    TVEZuSATStatus Status;
    QString PrefixoCFe = "CFe";
    // The model's name in keys and folders: PrefixoCFe.
    QString GetNomeModeloCFe() const { return PrefixoCFe; }
    QString ArqLOG;
    bool ValidarNumeroSessaoResposta = false;
    int NumeroTentativasValidarSessao = 1;

    std::function<void(QByteArray&)> OnGetcodigoDeAtivacao, OnGetsignAC;
    std::function<void(int&)> OnGetNumeroSessao;
    std::function<void(const QString&, bool&)> OnGravarLog;
    std::function<void(int, const QString&)> OnMensagemSEFAZ;
    std::function<void()> OnAguardandoRespostaChange;
    // Answer a command in place of the device when they leave the answer non-empty.
    std::function<void(const QByteArray&, QByteArray&)> OnEnviarDadosVenda, OnCancelarUltimaVenda,
        OnConsultarNumeroSessao;
    std::function<void(QByteArray&)> OnConsultaStatusOperacional, OnConsultarSAT, OnExtrairLogs,
        OnConsultarUltimaSessaoFiscal;

    // The mail sender of EnviarEmail (it may go away: the link then counts as none).
    std::weak_ptr<TVEZuMail> MAIL;
    TVEZuSATExtratoClass* Extrato() const { return extrato_; }
    // Links the receipt component both ways (nullptr unlinks).
    void SetExtrato(TVEZuSATExtratoClass* extrato);
    void ImprimirExtrato();
    void ImprimirExtratoResumido();
    void ImprimirExtratoCancelamento();
    // Sends the CF-e held (its XML, generated when it has none) as "AD" + key + ".xml".
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
        const QStringList& sCC = {}, const QStringList& Anexos = {});
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QString& NomeArq,
        const QStringList& sMensagem, const QStringList& sCC, const QStringList& Anexos, const QByteArray* StreamCFe);

    // The MF-e Integrador of the model mfe_Integrador_XML (not owned; none by default).
    TVEZuIntegrador* Integrador() const { return integrador_; }
    void SetIntegrador(TVEZuIntegrador* integrador) { integrador_ = integrador; }

    TVEZuSATModelo Modelo() const { return modelo_; }
    // mfe_Integrador_XML needs a linked Integrador.
    void SetModelo(TVEZuSATModelo modelo);
    const QString& NomeDLL() const { return nomeDLL_; }
    // Trimmed; a folder alone gets "SAT.DLL" appended.
    void SetNomeDLL(const QString& nome);
    TVEZuSATClass& SAT() { return *sat_; }
    QString ModeloStr() const;

    bool Inicializado() const { return inicializado_; }
    void Inicializar();
    void DesInicializar();

    int numeroSessao() const { return numeroSessao_; }
    QByteArray codigoDeAtivacao() const;
    QByteArray signAC() const;
    const QString& RespostaComando() const { return respostaComando_; }
    bool AguardandoResposta() const { return aguardando_; }

    // The cancellation of the sale held: chCanc, the sale's date-time and the till's fields.
    void CFe2CFeCanc();
    // Clears the document (none: CFe) and fills the till's and the issuer's fields from Config,
    // with the application's signature asked from OnGetsignAC.
    void InicializaCFe(TCFe* ACFe = nullptr);
    QString CalcCFeNomeArq(const QString& Pasta, QString NomeArquivo, const QString& Sufixo, const QString& Extensao);
    QString CalcCFeCancNomeArq(
        const QString& Pasta, QString NomeArquivo, const QString& Sufixo, const QString& Extensao);
    void DoLog(const QString& texto);

    QString AtivarSAT(int subComando, const QString& CNPJ, int cUF);
    QString AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs);
    QString AtualizarSoftwareSAT();
    QString ComunicarCertificadoICPBRASIL(const QString& certificado);
    // Given data are first loaded into Rede (refused when they are no network settings); without
    // data the settings of Rede are sent.
    QString ConfigurarInterfaceDeRede(const QString& dadosConfiguracao = QString());
    // The sale's data against Config.ArqSchema, on this side (no device, no session).
    bool ValidarDadosVenda(const QString& dadosVenda, QString& msgErro);
    QString BloquearSAT();
    QString DesbloquearSAT();
    QString CancelarUltimaVenda();
    QString CancelarUltimaVenda(const QString& chave, const QString& dadosCancelamento);
    QString ConsultarNumeroSessao(int cNumeroDeSessao);
    QString ConsultarUltimaSessaoFiscal();
    QString ConsultarSAT();
    QString ConsultarStatusOperacional();
    QString EnviarDadosVenda();
    QString EnviarDadosVenda(const QString& dadosVenda);
    QString TesteFimAFim(const QString& dadosVenda);
    // Codes never logged in the clear.
    QString TrocarCodigoDeAtivacao(
        const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao, const QByteArray& novoCodigo);
    // The SAT's layout version from its status; raises when it is below VersaoLayout (when positive).
    double VerificarVersaoSAT(double VersaoLayout);
    // Reads a batch file of sales or cancellations into LoteCFe or LoteCFeCanc, and with AGravarXml
    // saves each under its computed name. False when the file holds no batch.
    bool LerLoteCFe(const QString& AFileName, bool AGravarXml);
    std::vector<std::unique_ptr<TCFe>> LoteCFe;
    std::vector<std::unique_ptr<TCFeCanc>> LoteCFeCanc;
    // The SAT's log, decoded, on code 15000: into the bytes, the lines, or the file (replaced; an
    // empty name is refused before the command starts).
    QString ExtrairLogs(QByteArray& log);
    QString ExtrairLogs(QStringList& linhas);
    QString ExtrairLogs(const QString& NomeArquivo);

    // The answer's document, for the codes 6000, 7000 and 9000.
    void DecodificaRetorno6000();
    void DecodificaRetorno7000();

private:
    void IniciaComando(const QString& textoLog);
    QString FinalizaComando(const QByteArray& bruto);
    template <typename F> QString Executa(const QString& textoLog, F chamada, int sessaoVerificar = 0);
    void SetAguardando(bool valor);
    QString Grava(const QString& arquivo, const QByteArray& conteudo, const char* rotulo);

    void VerificaExtrato(bool cancelamento) const;

    std::unique_ptr<TVEZuSATClass> sat_;
    TVEZuSATExtratoClass* extrato_ = nullptr;
    TVEZuIntegrador* integrador_ = nullptr;
    TVEZuSATModelo modelo_ = TVEZuSATModelo::satNenhum;
    QString nomeDLL_;
    bool inicializado_ = false;
    bool aguardando_ = false;
    int numeroSessao_ = 0;
    int sessaoVerificar_ = 0;
    int errosSessao_ = 0;
    QString respostaComando_;
    QString comandoLog_;
};
