#pragma once
// The binding to a SAT vendor's shared library (the one named by the SAT component's NomeDLL),
// whose functions are looked up by their exported names on first use. On this system both
// calling-convention models take the C convention.

#include "platform/devices/TBibliotecaDinamica.h"
#include "sat/TVEZuSATClass.h"

class TVEZuSATDinamico : public TVEZuSATClass {
public:
    TVEZuSATDinamico(TVEZuSAT* owner, bool stdcall);
    ~TVEZuSATDinamico() override;

    QString GetModeloStr() const override;
    void LoadDLLFunctions() override;
    void UnLoadDLLFunctions() override;
    // The entry of that function: "Arquivo não encontrado: " when the named file is missing,
    // "Erro ao carregar a função: %1 na Biblioteca: %2" when the library lacks it.
    void* FunctionDetect(const char* nome);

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
    bool stdcall_;
    TBibliotecaDinamica biblioteca_;
};
