#pragma once
// The binding of the MF-e: each device operation goes as a generic command of the SAT
// component's Integrador (component "MF-e", the operation as the method, the session number, the
// activation code and the arguments as parameters) and the Integrador's answer text is the
// device's answer line.

#include "sat/TVEZuSATClass.h"

#include <QStringList>

class TVEZuSATMFe : public TVEZuSATClass {
public:
    explicit TVEZuSATMFe(TVEZuSAT* owner);

    QString GetModeloStr() const override { return QStringLiteral("MFe_Integrador_XML"); }
    void LoadDLLFunctions() override { }

    QByteArray AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs) override;
    QByteArray AtivarSAT(int subComando, const QString& CNPJ, int cUF) override;
    QByteArray AtualizarSoftwareSAT() override;
    QByteArray ComunicarCertificadoICPBRASIL(const QString& certificado) override;
    QByteArray ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao) override;
    QByteArray BloquearSAT() override;
    QByteArray DesbloquearSAT() override;
    QByteArray CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento) override;
    QByteArray ConsultarNumeroSessao(int cNumeroDeSessao) override;
    QByteArray ConsultarSAT() override;
    QByteArray ConsultarStatusOperacional() override;
    QByteArray EnviarDadosVenda(const QByteArray& dadosVenda) override;
    QByteArray ExtrairLogs() override;
    QByteArray TesteFimAFim(const QByteArray& dadosVenda) override;
    QByteArray ConsultarUltimaSessaoFiscal() override;
    QByteArray TrocarCodigoDeAtivacao(const QByteArray& codigo, int opcao, const QByteArray& novoCodigo) override;

private:
    // The operation through the Integrador with the session number, the activation code (unless
    // the operation carries its own) and then `parametros` (name=value).
    QByteArray Comando(const char* metodo, const QStringList& parametros, bool comCodigo = true);
};
