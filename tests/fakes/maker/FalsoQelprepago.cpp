// The maker's prepaid-card library as a stand-in that the program loads as it loads the real one:
// the same exported names and arguments. Each call is recorded with its arguments; each answers the
// text the test scripted for it (numbers read from that text).

#include "tests/fakes/maker/RegistroFalso.h"

namespace {

// The call recorded, then the scripted answer.
const char* Chamada(const std::string& funcao, const std::string& argumentos)
{
    // The arguments already begin with "|", so plain joining gives "GetKey|abc".
    Registra(funcao + argumentos);
    // The pointer leads into a text kept per function: calling the same function again overwrites
    // it, while calls to other functions leave it alone. A function without a script gives an
    // empty text, not null.
    return Resposta(funcao);
}

std::string A(const char* texto)
{
    // Null is recorded as "|<null>" and an empty text as a bare "|", so a test can tell them
    // apart.
    return "|" + Texto(texto);
}

std::string A(int valor)
{
    return "|" + std::to_string(valor);
}

std::string A(double valor)
{
    // Ten significant digits are kept: 46377.4166667 is recorded as 46377.41667, and 25.0 as 25.
    return "|" + Numero(valor);
}

} // namespace

FALSO_EXPORTA const char* GetKey(const char* texto)
{
    // The overload of A follows the parameter's C++ type, so changing a type in a signature can
    // change the recorded text.
    return Chamada("GetKey", A(texto));
}

FALSO_EXPORTA int IniciaSistemaPrepago(const char* texto, const char* resposta)
{
    // The text that Chamada returns is dropped; the result is read from the same script as a
    // number, so "1" gives 1 and no script gives 0. Both parameters are only recorded, nothing is
    // written through `resposta`.
    Chamada("IniciaSistemaPrepago", A(texto) + A(resposta));
    return static_cast<int>(Parte("IniciaSistemaPrepago", 0));
}

FALSO_EXPORTA const char* GetCfgCpp(const char* cnpj)
{
    return Chamada("GetCfgCpp", A(cnpj));
}

FALSO_EXPORTA const char* DadosCartaoTxt(const char* cpf)
{
    return Chamada("DadosCartaoTxt", A(cpf));
}

FALSO_EXPORTA const char* DadosUsuario(const char* cpf)
{
    return Chamada("DadosUsuario", A(cpf));
}

FALSO_EXPORTA double SaldoPrePago(const char* cartao)
{
    Chamada("SaldoPrePago", A(cartao));
    // Reading stops at the first ";", so both "12.5" and "12.5;3" give 12.5.
    return Parte("SaldoPrePago", 0);
}

FALSO_EXPORTA const char* ExtratoPrePago(const char* cartao, double inicio, double fim)
{
    return Chamada("ExtratoPrePago", A(cartao) + A(inicio) + A(fim));
}

FALSO_EXPORTA const char* RecargaPrePago(const char* cartao, double valor, int operador, int recarga, int forma,
    const char* cnpjEntidade, const char* cnpjLoja)
{
    // The record follows the parameter order. The three integers in a row carry no labels, so only
    // their position tells a test which is which.
    return Chamada(
        "RecargaPrePago", A(cartao) + A(valor) + A(operador) + A(recarga) + A(forma) + A(cnpjEntidade) + A(cnpjLoja));
}

FALSO_EXPORTA const char* GetNovoCartao()
{
    // With no arguments the recorded line is the bare function name.
    return Chamada("GetNovoCartao", "");
}

FALSO_EXPORTA const char* AtivaCartaoNovo(const char* cartao, const char* cpf, const char* nome, const char* telefone,
    const char* email, const char* cnpjOrigem, const char* cnpjEntidade, double valor, int operador, int recarga,
    int forma, double nascimento)
{
    // The amount stands eighth, after the seven texts and before the three integers, and
    // `nascimento` closes the line; tests that compare whole lines depend on this order.
    return Chamada("AtivaCartaoNovo",
        A(cartao) + A(cpf) + A(nome) + A(telefone) + A(email) + A(cnpjOrigem) + A(cnpjEntidade) + A(valor) + A(operador)
            + A(recarga) + A(forma) + A(nascimento));
}

FALSO_EXPORTA const char* PreCadastraUser(const char* cpf, const char* nome, const char* telefone, const char* email,
    const char* cnpjEntidade, double nascimento)
{
    return Chamada("PreCadastraUser", A(cpf) + A(nome) + A(telefone) + A(email) + A(cnpjEntidade) + A(nascimento));
}

FALSO_EXPORTA const char* DebitoPrePago(const char* cartao, double valor, int operador, int venda, const char* cnpjLoja)
{
    return Chamada("DebitoPrePago", A(cartao) + A(valor) + A(operador) + A(venda) + A(cnpjLoja));
}

FALSO_EXPORTA const char* LogUsuario(const char* usuario, const char* senha)
{
    return Chamada("LogUsuario", A(usuario) + A(senha));
}

FALSO_EXPORTA int GravaKeyAutoriza(const char* texto, int token, int venda, int centavos)
{
    // The amount is an integer here, so 1050 is recorded as "|1050" with no decimal part.
    Chamada("GravaKeyAutoriza", A(texto) + A(token) + A(venda) + A(centavos));
    return static_cast<int>(Parte("GravaKeyAutoriza", 0));
}

FALSO_EXPORTA const char* GetKeyAutoriza(int token)
{
    return Chamada("GetKeyAutoriza", A(token));
}

FALSO_EXPORTA const char* ValorRecargaPrePago()
{
    return Chamada("ValorRecargaPrePago", "");
}

FALSO_EXPORTA const char* DadosConvenios()
{
    return Chamada("DadosConvenios", "");
}

FALSO_EXPORTA const char* ProdutoPromoPrePago()
{
    return Chamada("ProdutoPromoPrePago", "");
}

FALSO_EXPORTA void IniciaServidorLocal(const char* cnpj, const char* endereco, const char* porta)
{
    // Only the record remains of this call: no server is started, and a scripted answer has no way
    // back to the caller.
    Chamada("IniciaServidorLocal", A(cnpj) + A(endereco) + A(porta));
}

FALSO_EXPORTA const char* GerarVoucher(
    int tipo, int operador, double valor, double validade, const char* nome, const char* cpf, const char* rg)
{
    // Whole doubles look like integers in the record: 1, 7, 25.0 and 46377.0 begin the line as
    // "GerarVoucher|1|7|25|46377".
    return Chamada("GerarVoucher", A(tipo) + A(operador) + A(valor) + A(validade) + A(nome) + A(cpf) + A(rg));
}

FALSO_EXPORTA const char* GetVoucher(const char* identificador)
{
    return Chamada("GetVoucher", A(identificador));
}

FALSO_EXPORTA int BaixarVoucher(const char* identificador, int operador)
{
    Chamada("BaixarVoucher", A(identificador) + A(operador));
    return static_cast<int>(Parte("BaixarVoucher", 0));
}

FALSO_EXPORTA const char* GetUrlServidorDataSnapClient(const char* cnpj)
{
    return Chamada("GetUrlServidorDataSnapClient", A(cnpj));
}

FALSO_EXPORTA const char* GetDadosServidorDataSnap(const char* endereco)
{
    // Text answers go back whole, with any ";" still in them; only the numeric functions split the
    // script.
    return Chamada("GetDadosServidorDataSnap", A(endereco));
}
