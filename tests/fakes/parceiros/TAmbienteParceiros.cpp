/*
 * Prepares the program's global records for each partner test and puts them back afterwards. The
 * constructor resets the records, points the settings at the fake server, copies the sales
 * database and only then creates the modules. Several globals point at members of the fixture, so
 * the destructor detaches them before those members die. Venda and Linhas work through DMConnect
 * and need the modules alive.
 */
#include "tests/fakes/parceiros/TAmbienteParceiros.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoApi.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "tests/support/BancoVendasTeste.h"

namespace {

// The records of the partners and of the store back to what the program starts with.
void LimpaRegistros()
{
    // Run both before and after a test, so that sessions and settings do not leak into the next
    // one in the same process.
    LimpaSessaoApi();
    ParametrosSistema = TParametrosSistema();
    SessaoCresce = TSessaoCresce();
    ConsumidorFidelidade = TConsumidorFidelidade();
    ServidorBiometria = TServidorBiometria();
    ConfigDotz = TConfigDotz();
    DadosEmitente = TDadosEmitente();
}

} // namespace

TAmbienteParceiros::TAmbienteParceiros()
{
    LimpaRegistros();
    parceiros.Configura();
    LoginBanco = TLoginBanco {};
    LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
    LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
    // A failed copy is reported but does not stop the constructor, since fatal googletest
    // assertions cannot be used in one.
    EXPECT_TRUE(CopiaBancoVendasTeste(home.Caminho(), TLinhasBancoTeste::Demo));
    modulos.CriaAte(TEtapaModulos::Dados);
    // Lets the client accept the fake server's certificate, which the test CA signed.
    rest.PacoteCa = TParceirosFalsos::PacoteCa();
    ConexaoRest = &rest;
    empresa.CNPJ = QStringLiteral("11222333000181");
    SessaoVenda.Empresa = &empresa;
    SessaoVenda.iNota = Cupom;
    DadosEmitente.CNPJ = empresa.CNPJ;
    CapturaLog(&log);
}

TAmbienteParceiros::~TAmbienteParceiros()
{
    // This body runs before the members are destroyed, so log, empresa and rest still exist while
    // the globals let go of them.
    CapturaLog(nullptr);
    SessaoVenda.Empresa = nullptr;
    SessaoVenda.iNota = 0;
    modulos.Libera();
    ConexaoRest = nullptr;
    LimpaRegistros();
}

void TAmbienteParceiros::Venda(std::initializer_list<std::tuple<int, double, double>> itens)
{
    double total = 0;
    for (const auto& [produto, quantidade, preco] : itens) {
        // The barcode and the unit flag come from PRODUTO, so each code has to exist there for its
        // item row to be written.
        DMConnect->DBVenda->Execute(
            "INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CODIGO_BARRAS, QTDE_SAIDA, VLR_PRECO_UNIT, "
            "VLR_PRECO_TOTAL, VLR_DESCONTO, VLR_VALOR_LIST, CHK_EXCLUIDO, FLG_UNIDADE_VENDA) "
            "SELECT :c, COD_PROD, CODIGO_BARRAS, :q, :p, :t, 0, 0, 'F', FLG_UNIDADE_VENDA FROM PRODUTO "
            "WHERE COD_PROD = :pr",
            { "c", "q", "p", "t", "pr" }, { Cupom, quantidade, preco, quantidade * preco, produto });
        total += quantidade * preco;
    }
    // Items of 2 x 3.50 and 1 x 10.00 give a total of 17.00. The receipt number is fixed, so a
    // second call adds to the same receipt.
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, VLR_TOTAL, VLR_DESCONTO) VALUES (:c, :t, 0)",
        { "c", "t" }, { Cupom, total });
}

QStringList TAmbienteParceiros::Linhas(const QString& sql)
{
    QStringList linhas;
    for (const auto& linha : DMConnect->DBVenda->Consulta(sql).Linhas) {
        QStringList valores;
        // A null value becomes an empty part, as in "1||3", so the columns keep their places.
        for (const QVariant& valor : linha)
            valores << valor.toString();
        linhas << valores.join('|');
    }
    return linhas;
}

nlohmann::ordered_json TAmbienteParceiros::Corpo(const TRequisicaoRecebida& r)
{
    // With exceptions turned off, a malformed body gives a discarded value instead of throwing.
    return nlohmann::ordered_json::parse(r.Corpo.toStdString(), nullptr, false);
}

QStringList TAmbienteParceiros::Chaves(const nlohmann::ordered_json& objeto)
{
    QStringList chaves;
    for (const auto& [chave, valor] : objeto.items())
        chaves << QString::fromStdString(chave);
    return chaves;
}
