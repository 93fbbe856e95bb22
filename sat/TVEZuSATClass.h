#pragma once
// The device operations of a SAT, as a binding chosen by the SAT component's model implements
// them: each takes the session number, the activation code and its arguments and returns the
// device's answer line as 8-bit text. The base class implements none of them.

#include <QByteArray>
#include <QString>

class TVEZuSAT;

class TVEZuSATClass {
public:
    explicit TVEZuSATClass(TVEZuSAT* owner);
    virtual ~TVEZuSATClass() = default;
    TVEZuSATClass(const TVEZuSATClass&) = delete;
    TVEZuSATClass& operator=(const TVEZuSATClass&) = delete;

    virtual QString GetModeloStr() const { return QStringLiteral("Não Definido"); }
    virtual void LoadDLLFunctions();
    virtual void UnLoadDLLFunctions() { }
    void Inicializar() { LoadDLLFunctions(); }
    void DesInicializar() { UnLoadDLLFunctions(); }

    virtual QByteArray AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs);
    virtual QByteArray AtivarSAT(int subComando, const QString& CNPJ, int cUF);
    virtual QByteArray AtualizarSoftwareSAT();
    virtual QByteArray ComunicarCertificadoICPBRASIL(const QString& certificado);
    virtual QByteArray ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao);
    virtual QByteArray BloquearSAT();
    virtual QByteArray DesbloquearSAT();
    virtual QByteArray CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento);
    virtual QByteArray ConsultarNumeroSessao(int cNumeroDeSessao);
    virtual QByteArray ConsultarSAT();
    virtual QByteArray ConsultarStatusOperacional();
    virtual QByteArray EnviarDadosVenda(const QByteArray& dadosVenda);
    virtual QByteArray ExtrairLogs();
    virtual QByteArray TesteFimAFim(const QByteArray& dadosVenda);
    virtual QByteArray ConsultarUltimaSessaoFiscal();
    virtual QByteArray TrocarCodigoDeAtivacao(const QByteArray& codigo, int opcao, const QByteArray& novoCodigo);

protected:
    [[noreturn]] void NaoImplementada(const char* procedimento) const;
    TVEZuSAT* owner_;
};
