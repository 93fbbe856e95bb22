#include "sat/TVEZuSATClass.h"

#include "sat/EVEZuSATErro.h"

TVEZuSATClass::TVEZuSATClass(TVEZuSAT* owner)
    : owner_(owner)
{
    if (!owner)
        throw EVEZuSATErro("Essa Classe deve ser instanciada por TVEZuSAT");
}

void TVEZuSATClass::NaoImplementada(const char* procedimento) const
{
    throw EVEZuSATErro(QStringLiteral("Procedure: %1 \r\n não implementada para o SAT: %2\r\n\r\n"
                                      "Ajude no desenvolvimento do componente: suporte@norva.com.br")
                           .arg(QString::fromLatin1(procedimento), GetModeloStr()));
}

void TVEZuSATClass::LoadDLLFunctions()
{
    NaoImplementada("LoadDLLFunctions");
}
QByteArray TVEZuSATClass::AssociarAssinatura(const QString&, const QString&)
{
    NaoImplementada("AssociarAssinatura");
}
QByteArray TVEZuSATClass::AtivarSAT(int, const QString&, int)
{
    NaoImplementada("AtivarSAT");
}
QByteArray TVEZuSATClass::AtualizarSoftwareSAT()
{
    NaoImplementada("AtualizarSoftwareSAT");
}
QByteArray TVEZuSATClass::ComunicarCertificadoICPBRASIL(const QString&)
{
    NaoImplementada("ComunicarCertificadoICPBRASIL");
}
QByteArray TVEZuSATClass::ConfigurarInterfaceDeRede(const QByteArray&)
{
    NaoImplementada("ConfigurarInterfaceDeRede");
}
QByteArray TVEZuSATClass::BloquearSAT()
{
    NaoImplementada("BloquearSAT");
}
QByteArray TVEZuSATClass::DesbloquearSAT()
{
    NaoImplementada("DesbloquearSAT");
}
QByteArray TVEZuSATClass::CancelarUltimaVenda(const QString&, const QByteArray&)
{
    NaoImplementada("CancelarUltimaVenda");
}
QByteArray TVEZuSATClass::ConsultarNumeroSessao(int)
{
    NaoImplementada("ConsultarNumeroSessao");
}
QByteArray TVEZuSATClass::ConsultarSAT()
{
    NaoImplementada("ConsultarSAT");
}
QByteArray TVEZuSATClass::ConsultarStatusOperacional()
{
    NaoImplementada("ConsultarStatusOperacional");
}
QByteArray TVEZuSATClass::EnviarDadosVenda(const QByteArray&)
{
    NaoImplementada("EnviarDadosVenda");
}
QByteArray TVEZuSATClass::ExtrairLogs()
{
    NaoImplementada("ExtrairLogs");
}
QByteArray TVEZuSATClass::TesteFimAFim(const QByteArray&)
{
    NaoImplementada("TesteFimAFim");
}
QByteArray TVEZuSATClass::ConsultarUltimaSessaoFiscal()
{
    NaoImplementada("ConsultarUltimaSessaoFiscal");
}
QByteArray TVEZuSATClass::TrocarCodigoDeAtivacao(const QByteArray&, int, const QByteArray&)
{
    NaoImplementada("TrocarCodigoDeAtivacao");
}
