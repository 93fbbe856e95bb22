/*
 * Builds one Integrador command for each device operation. The public methods only choose the
 * method name and the name=value arguments; Comando does the shared work of filling in the owner's
 * Integrador, sending it and returning the answer text as UTF-8 bytes, unparsed. The session
 * number and activation code are read from the owning component at the moment of each call, so the
 * owner must hold the right ones beforehand.
 */
#include "sat/TVEZuSATMFe.h"

#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuIntegrador.h"
#include "sat/TVEZuSAT.h"

namespace {

// An XML document travels as a CDATA section, so that it reaches the MF-e byte for byte.
QString Documento(const QByteArray& xml)
{
    // The bytes are decoded as UTF-8, so the document must already be in that encoding or its
    // accented letters would change on the way.
    return QStringLiteral("<![CDATA[") + QString::fromUtf8(xml) + QStringLiteral("]]>");
}

} // namespace

TVEZuSATMFe::TVEZuSATMFe(TVEZuSAT* owner)
    : TVEZuSATClass(owner)
{
}

QByteArray TVEZuSATMFe::Comando(const char* metodo, const QStringList& parametros, bool comCodigo)
{
    // Fetched anew for each command, so an Integrador linked or replaced after this object was
    // built is the one used. Without one the call throws before anything is sent.
    TVEZuIntegrador* integrador = owner_->Integrador();
    if (!integrador)
        throw EVEZuSATErro("Componente VEZuIntegrador não atribuido a VEZuSAT");
    // Clearing comes first because the lines below append to Parametros: arguments still there
    // from an earlier command would go out again with this one.
    integrador->Clear();
    integrador->NomeComponente = QStringLiteral("MF-e");
    integrador->SetNomeMetodo(QString::fromLatin1(metodo), false);
    integrador->Parametros << QStringLiteral("numeroSessao=") + QString::number(owner_->numeroSessao());
    // Left out by the two callers that pass false: ConsultarSAT, which sends no activation code,
    // and TrocarCodigoDeAtivacao, which lists the code itself.
    if (comCodigo)
        integrador->Parametros << QStringLiteral("codigoDeAtivacao=") + QString::fromUtf8(owner_->codigoDeAtivacao());
    integrador->Parametros << parametros;
    return integrador->Enviar(false).toUtf8();
}

QByteArray TVEZuSATMFe::AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs)
{
    return Comando("AssociarAssinatura",
        { QStringLiteral("CNPJvalue=") + CNPJvalue, QStringLiteral("assinaturaCNPJs=") + assinaturaCNPJs });
}

QByteArray TVEZuSATMFe::AtivarSAT(int subComando, const QString& CNPJ, int cUF)
{
    // The method name sent says MFe where the C++ name says SAT; activation, software update,
    // block, unblock and the plain query all differ this way, so the names can't be derived from
    // the C++ methods.
    return Comando("AtivarMFe",
        { QStringLiteral("subComando=") + QString::number(subComando), QStringLiteral("CNPJ=") + CNPJ,
            QStringLiteral("cUF=") + QString::number(cUF) });
}

QByteArray TVEZuSATMFe::AtualizarSoftwareSAT()
{
    return Comando("AtualizarSoftwareMFe", {});
}

QByteArray TVEZuSATMFe::ComunicarCertificadoICPBRASIL(const QString& certificado)
{
    return Comando("ComunicarCertificadoICPBRASIL", { QStringLiteral("certificado=") + certificado });
}

QByteArray TVEZuSATMFe::ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao)
{
    return Comando(
        "ConfigurarInterfaceDeRede", { QStringLiteral("dadosConfiguracao=") + Documento(dadosConfiguracao) });
}

QByteArray TVEZuSATMFe::BloquearSAT()
{
    return Comando("BloquearMFe", {});
}

QByteArray TVEZuSATMFe::DesbloquearSAT()
{
    return Comando("DesbloquearMFe", {});
}

QByteArray TVEZuSATMFe::CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento)
{
    return Comando("CancelarUltimaVenda",
        { QStringLiteral("chave=") + chave, QStringLiteral("dadosCancelamento=") + Documento(dadosCancelamento) });
}

QByteArray TVEZuSATMFe::ConsultarNumeroSessao(int cNumeroDeSessao)
{
    // cNumeroDeSessao is the past session being asked about; the numeroSessao that Comando adds is
    // this query's own.
    return Comando("ConsultarNumeroSessao", { QStringLiteral("cNumeroDeSessao=") + QString::number(cNumeroDeSessao) });
}

QByteArray TVEZuSATMFe::ConsultarSAT()
{
    return Comando("ConsultarMFe", {}, false);
}

QByteArray TVEZuSATMFe::ConsultarStatusOperacional()
{
    return Comando("ConsultarStatusOperacional", {});
}

QByteArray TVEZuSATMFe::EnviarDadosVenda(const QByteArray& dadosVenda)
{
    return Comando("EnviarDadosVenda", { QStringLiteral("dadosVenda=") + Documento(dadosVenda) });
}

QByteArray TVEZuSATMFe::ExtrairLogs()
{
    return Comando("ExtrairLogs", {});
}

QByteArray TVEZuSATMFe::TesteFimAFim(const QByteArray& dadosVenda)
{
    return Comando("TesteFimAFim", { QStringLiteral("dadosVenda=") + Documento(dadosVenda) });
}

QByteArray TVEZuSATMFe::ConsultarUltimaSessaoFiscal()
{
    return Comando("ConsultarUltimaSessaoFiscal", {});
}

QByteArray TVEZuSATMFe::TrocarCodigoDeAtivacao(const QByteArray& codigo, int opcao, const QByteArray& novoCodigo)
{
    // The current code comes from the argument and not from the owner, and the final false keeps a
    // second codigoDeAtivacao from being added. The new code is sent again as its own
    // confirmation, so a caller that asks the user to type it twice must compare the entries
    // before calling.
    return Comando("TrocarCodigoDeAtivacao",
        { QStringLiteral("codigoDeAtivacao=") + QString::fromUtf8(codigo),
            QStringLiteral("opcao=") + QString::number(opcao),
            QStringLiteral("novoCodigo=") + QString::fromUtf8(novoCodigo),
            QStringLiteral("confNovoCodigo=") + QString::fromUtf8(novoCodigo) },
        false);
}
