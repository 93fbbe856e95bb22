/*
 * Forwards each SAT operation to the function of the same name exported by the vendor's library.
 * An operation asks FunctionDetect for the entry, which loads the library when needed, casts the
 * address to the matching signature and calls it with the owner's session number and usually its
 * activation code. Texto copies the answer before it is returned. Entries are not cached here, so
 * the library can be unloaded between calls and the next call loads it again.
 */
#include "sat/TVEZuSATDinamico.h"

#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuSAT.h"

#include <QFileInfo>

namespace {

using FSessao = const char* (*)(int);
using FCodigo = const char* (*)(int, const char*);
using FCodigoTexto = const char* (*)(int, const char*, const char*);
using FCodigoDoisTextos = const char* (*)(int, const char*, const char*, const char*);

// Makes a deep copy up to the terminating NUL, so the result doesn't depend on memory the library
// owns; a null answer becomes an empty array.
QByteArray Texto(const char* r)
{
    return r ? QByteArray(r) : QByteArray();
}

} // namespace

TVEZuSATDinamico::TVEZuSATDinamico(TVEZuSAT* owner, bool stdcall)
    : TVEZuSATClass(owner)
    , stdcall_(stdcall)
{
}

// The unload belongs here because the base destructor does nothing; inside a destructor the
// virtual call resolves to this class's version.
TVEZuSATDinamico::~TVEZuSATDinamico()
{
    UnLoadDLLFunctions();
}

// stdcall_ only selects this name; no call below looks at it.
QString TVEZuSATDinamico::GetModeloStr() const
{
    return stdcall_ ? QStringLiteral("Emulador_SAT_Dinamico") : QStringLiteral("Emulador_SAT_Dinamico_cdecl");
}

// Looking up one entry and dropping its address forces the load, so Inicializar already throws
// when the file is missing or lacks this entry.
void TVEZuSATDinamico::LoadDLLFunctions()
{
    // Functions are looked up on first use, so a library lacking one fails only where it is called.
    FunctionDetect("ConsultarSAT");
}

void TVEZuSATDinamico::UnLoadDLLFunctions()
{
    biblioteca_.Descarrega();
}

// Never returns null, so the operations cast and call without a check. A NomeDLL changed while a
// library is loaded takes effect only after UnLoadDLLFunctions.
void* TVEZuSATDinamico::FunctionDetect(const char* nome)
{
    const QString arquivo = owner_->NomeDLL();
    if (!biblioteca_.Carregada()) {
        // Only a name with a path is checked on disk; a bare "libsat.so" may be found by the
        // loader's own search, which a file test would miss.
        if (arquivo.contains(u'/') && !QFileInfo::exists(arquivo))
            throw EVEZuSATErro("Arquivo não encontrado: " + arquivo);
        biblioteca_.Carrega(arquivo);
    }
    void* entrada = biblioteca_.Funcao(nome);
    if (!entrada)
        throw EVEZuSATErro(
            QStringLiteral("Erro ao carregar a função: %1 na Biblioteca: %2").arg(QString::fromLatin1(nome), arquivo));
    return entrada;
}

QByteArray TVEZuSATDinamico::AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs)
{
    auto f = reinterpret_cast<FCodigoDoisTextos>(FunctionDetect("AssociarAssinatura"));
    // The toUtf8 temporaries live until the end of the full expression, so the pointers stay valid
    // through the call and the copy in Texto.
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), CNPJvalue.toUtf8().constData(),
        assinaturaCNPJs.toUtf8().constData()));
}

QByteArray TVEZuSATDinamico::AtivarSAT(int subComando, const QString& CNPJ, int cUF)
{
    // This signature has the subcommand between session and activation code, so none of the shared
    // aliases fits.
    auto f = reinterpret_cast<const char* (*)(int, int, const char*, const char*, int)>(FunctionDetect("AtivarSAT"));
    return Texto(
        f(owner_->numeroSessao(), subComando, owner_->codigoDeAtivacao().constData(), CNPJ.toUtf8().constData(), cUF));
}

QByteArray TVEZuSATDinamico::AtualizarSoftwareSAT()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("AtualizarSoftwareSAT"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::ComunicarCertificadoICPBRASIL(const QString& certificado)
{
    auto f = reinterpret_cast<FCodigoTexto>(FunctionDetect("ComunicarCertificadoICPBRASIL"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), certificado.toUtf8().constData()));
}

QByteArray TVEZuSATDinamico::ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao)
{
    auto f = reinterpret_cast<FCodigoTexto>(FunctionDetect("ConfigurarInterfaceDeRede"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), dadosConfiguracao.constData()));
}

QByteArray TVEZuSATDinamico::BloquearSAT()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("BloquearSAT"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::DesbloquearSAT()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("DesbloquearSAT"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::CancelarUltimaVenda(const QString& chave, const QByteArray& dadosCancelamento)
{
    auto f = reinterpret_cast<FCodigoDoisTextos>(FunctionDetect("CancelarUltimaVenda"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), chave.toUtf8().constData(),
        dadosCancelamento.constData()));
}

QByteArray TVEZuSATDinamico::ConsultarNumeroSessao(int cNumeroDeSessao)
{
    auto f = reinterpret_cast<const char* (*)(int, const char*, int)>(FunctionDetect("ConsultarNumeroSessao"));
    // Two session numbers go out: this call's own first, and last the one being asked about.
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), cNumeroDeSessao));
}

QByteArray TVEZuSATDinamico::ConsultarSAT()
{
    auto f = reinterpret_cast<FSessao>(FunctionDetect("ConsultarSAT"));
    // The one operation that sends no activation code.
    return Texto(f(owner_->numeroSessao()));
}

QByteArray TVEZuSATDinamico::ConsultarStatusOperacional()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("ConsultarStatusOperacional"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::EnviarDadosVenda(const QByteArray& dadosVenda)
{
    auto f = reinterpret_cast<FCodigoTexto>(FunctionDetect("EnviarDadosVenda"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), dadosVenda.constData()));
}

QByteArray TVEZuSATDinamico::ExtrairLogs()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("ExtrairLogs"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::TesteFimAFim(const QByteArray& dadosVenda)
{
    auto f = reinterpret_cast<FCodigoTexto>(FunctionDetect("TesteFimAFim"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData(), dadosVenda.constData()));
}

QByteArray TVEZuSATDinamico::ConsultarUltimaSessaoFiscal()
{
    auto f = reinterpret_cast<FCodigo>(FunctionDetect("ConsultarUltimaSessaoFiscal"));
    return Texto(f(owner_->numeroSessao(), owner_->codigoDeAtivacao().constData()));
}

QByteArray TVEZuSATDinamico::TrocarCodigoDeAtivacao(const QByteArray& codigo, int opcao, const QByteArray& novoCodigo)
{
    auto f = reinterpret_cast<const char* (*)(int, const char*, int, const char*, const char*)>(
        FunctionDetect("TrocarCodigoDeAtivacao"));
    // The current code comes from the caller, not from the owner. The new code fills two
    // parameters with the same value, so a retyping check has to happen before this call.
    return Texto(f(owner_->numeroSessao(), codigo.constData(), opcao, novoCodigo.constData(), novoCodigo.constData()));
}
