#include "platform/maker/TBibliotecaPrePagoDinamica.h"

#include "platform/os/FormatoRegional.h"

#include <QDateTime>

namespace {

// The functions in the order they are looked up.
enum TFuncao : size_t {
    fGetKey,
    fIniciaSistemaPrepago,
    fGetCfgCpp,
    fDadosCartaoTxt,
    fDadosUsuario,
    fSaldoPrePago,
    fExtratoPrePago,
    fRecargaPrePago,
    fGetNovoCartao,
    fAtivaCartaoNovo,
    fPreCadastraUser,
    fDebitoPrePago,
    fLogUsuario,
    fGravaKeyAutoriza,
    fGetKeyAutoriza,
    fValorRecargaPrePago,
    fDadosConvenios,
    fProdutoPromoPrePago,
    fIniciaServidorLocal,
    fGerarVoucher,
    fGetVoucher,
    fBaixarVoucher,
    fGetUrlServidorDataSnapClient,
    fGetDadosServidorDataSnap,
};

using FTexto = const char* (*)(const char*);
using FNada = const char* (*)();

// A text as the library takes it.
struct TTexto {
    explicit TTexto(const QString& texto)
        : bytes(texto.toUtf8())
    {
    }
    operator const char*() const { return bytes.constData(); }
    QByteArray bytes;
};

QString Resposta(const char* resposta)
{
    return resposta ? QString::fromUtf8(resposta) : QString();
}

double Dia(const QDate& dia)
{
    return dia.isValid() ? DateTimeParaDias(QDateTime(dia, QTime(0, 0))) : 0.0;
}

} // namespace

TBibliotecaPrePagoDinamica::TBibliotecaPrePagoDinamica()
{
    biblioteca_.Carrega(QStringLiteral("PREPAGO"), QStringLiteral("Biblioteca pré-pago"),
        { "GetKey", "IniciaSistemaPrepago", "GetCfgCpp", "DadosCartaoTxt", "DadosUsuario", "SaldoPrePago",
            "ExtratoPrePago", "RecargaPrePago", "GetNovoCartao", "AtivaCartaoNovo", "PreCadastraUser", "DebitoPrePago",
            "LogUsuario", "GravaKeyAutoriza", "GetKeyAutoriza", "ValorRecargaPrePago", "DadosConvenios",
            "ProdutoPromoPrePago", "IniciaServidorLocal", "GerarVoucher", "GetVoucher", "BaixarVoucher",
            "GetUrlServidorDataSnapClient", "GetDadosServidorDataSnap" });
}

QString TBibliotecaPrePagoDinamica::GetKey(const QString& texto)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fGetKey)(TTexto(texto)));
}

bool TBibliotecaPrePagoDinamica::IniciaSistemaPrepago(const QString& texto, const QString& resposta)
{
    using F = int (*)(const char*, const char*);
    return biblioteca_.Funcao<F>(fIniciaSistemaPrepago)(TTexto(texto), TTexto(resposta)) != 0;
}

QString TBibliotecaPrePagoDinamica::GetCfgCpp(const QString& cnpj)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fGetCfgCpp)(TTexto(cnpj)));
}

QString TBibliotecaPrePagoDinamica::DadosCartaoTxt(const QString& cpf)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fDadosCartaoTxt)(TTexto(cpf)));
}

QString TBibliotecaPrePagoDinamica::DadosUsuario(const QString& cpf)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fDadosUsuario)(TTexto(cpf)));
}

double TBibliotecaPrePagoDinamica::SaldoPrePago(const QString& cartao)
{
    using F = double (*)(const char*);
    return biblioteca_.Funcao<F>(fSaldoPrePago)(TTexto(cartao));
}

QString TBibliotecaPrePagoDinamica::ExtratoPrePago(const QString& cartao, const QDate& inicio, const QDate& fim)
{
    using F = const char* (*)(const char*, double, double);
    return Resposta(biblioteca_.Funcao<F>(fExtratoPrePago)(TTexto(cartao), Dia(inicio), Dia(fim)));
}

QString TBibliotecaPrePagoDinamica::RecargaPrePago(const QString& cartao, double valor, int operador, int recarga,
    int forma, const QString& cnpjEntidade, const QString& cnpjLoja)
{
    using F = const char* (*)(const char*, double, int, int, int, const char*, const char*);
    return Resposta(biblioteca_.Funcao<F>(fRecargaPrePago)(
        TTexto(cartao), valor, operador, recarga, forma, TTexto(cnpjEntidade), TTexto(cnpjLoja)));
}

QString TBibliotecaPrePagoDinamica::GetNovoCartao()
{
    return Resposta(biblioteca_.Funcao<FNada>(fGetNovoCartao)());
}

QString TBibliotecaPrePagoDinamica::AtivaCartaoNovo(const QString& cartao, const QString& cpf, const QString& nome,
    const QString& telefone, const QString& email, const QString& cnpjOrigem, const QString& cnpjEntidade, double valor,
    int operador, int recarga, int forma, const QDate& nascimento)
{
    using F = const char* (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*,
        double, int, int, int, double);
    return Resposta(biblioteca_.Funcao<F>(fAtivaCartaoNovo)(TTexto(cartao), TTexto(cpf), TTexto(nome), TTexto(telefone),
        TTexto(email), TTexto(cnpjOrigem), TTexto(cnpjEntidade), valor, operador, recarga, forma, Dia(nascimento)));
}

QString TBibliotecaPrePagoDinamica::PreCadastraUser(const QString& cpf, const QString& nome, const QString& telefone,
    const QString& email, const QString& cnpjEntidade, const QDate& nascimento)
{
    using F = const char* (*)(const char*, const char*, const char*, const char*, const char*, double);
    return Resposta(biblioteca_.Funcao<F>(fPreCadastraUser)(
        TTexto(cpf), TTexto(nome), TTexto(telefone), TTexto(email), TTexto(cnpjEntidade), Dia(nascimento)));
}

QString TBibliotecaPrePagoDinamica::DebitoPrePago(
    const QString& cartao, double valor, int operador, int venda, const QString& cnpjLoja)
{
    using F = const char* (*)(const char*, double, int, int, const char*);
    return Resposta(biblioteca_.Funcao<F>(fDebitoPrePago)(TTexto(cartao), valor, operador, venda, TTexto(cnpjLoja)));
}

QString TBibliotecaPrePagoDinamica::LogUsuario(const QString& usuario, const QString& senha)
{
    using F = const char* (*)(const char*, const char*);
    return Resposta(biblioteca_.Funcao<F>(fLogUsuario)(TTexto(usuario), TTexto(senha)));
}

int TBibliotecaPrePagoDinamica::GravaKeyAutoriza(const QString& texto, int token, int venda, int centavos)
{
    using F = int (*)(const char*, int, int, int);
    return biblioteca_.Funcao<F>(fGravaKeyAutoriza)(TTexto(texto), token, venda, centavos);
}

QString TBibliotecaPrePagoDinamica::GetKeyAutoriza(int token)
{
    using F = const char* (*)(int);
    return Resposta(biblioteca_.Funcao<F>(fGetKeyAutoriza)(token));
}

QString TBibliotecaPrePagoDinamica::ValorRecargaPrePago()
{
    return Resposta(biblioteca_.Funcao<FNada>(fValorRecargaPrePago)());
}

QString TBibliotecaPrePagoDinamica::DadosConvenios()
{
    return Resposta(biblioteca_.Funcao<FNada>(fDadosConvenios)());
}

QString TBibliotecaPrePagoDinamica::ProdutoPromoPrePago()
{
    return Resposta(biblioteca_.Funcao<FNada>(fProdutoPromoPrePago)());
}

void TBibliotecaPrePagoDinamica::IniciaServidorLocal(const QString& cnpj, const QString& endereco, const QString& porta)
{
    using F = void (*)(const char*, const char*, const char*);
    biblioteca_.Funcao<F>(fIniciaServidorLocal)(TTexto(cnpj), TTexto(endereco), TTexto(porta));
}

QString TBibliotecaPrePagoDinamica::GerarVoucher(int tipo, int operador, double valor, const QDate& validade,
    const QString& nome, const QString& cpf, const QString& rg)
{
    using F = const char* (*)(int, int, double, double, const char*, const char*, const char*);
    return Resposta(biblioteca_.Funcao<F>(fGerarVoucher)(
        tipo, operador, valor, Dia(validade), TTexto(nome), TTexto(cpf), TTexto(rg)));
}

QString TBibliotecaPrePagoDinamica::GetVoucher(const QString& identificador)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fGetVoucher)(TTexto(identificador)));
}

bool TBibliotecaPrePagoDinamica::BaixarVoucher(const QString& identificador, int operador)
{
    using F = int (*)(const char*, int);
    return biblioteca_.Funcao<F>(fBaixarVoucher)(TTexto(identificador), operador) != 0;
}

QString TBibliotecaPrePagoDinamica::GetUrlServidorDataSnapClient(const QString& cnpj)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fGetUrlServidorDataSnapClient)(TTexto(cnpj)));
}

QString TBibliotecaPrePagoDinamica::GetDadosServidorDataSnap(const QString& endereco)
{
    return Resposta(biblioteca_.Funcao<FTexto>(fGetDadosServidorDataSnap)(TTexto(endereco)));
}
