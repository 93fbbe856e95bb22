#include "core/RotinasJson.h"
#include "platform/db/TTabelaMemoria.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include <gtest/gtest.h>

TEST(ValorJson, CaminhosPorNivelDeLista)
{
    const struct {
        const char* Json;
        const char* Caminho;
        const char* Esperado;
    } casos[] = {
        { R"([{"id":1,"nome":"Ana"},{"id":2}])", "nome", "Ana" },
        { R"({"data":[{"id":7},{"id":8}]})", "data/id", "7" },
        { R"({"data":[{"id":7}]})", "id", "" },
        // Objects add no level: "a" then "b" at the same level, so the path of "b" is "b".
        { R"({"a":{"b":"x"}})", "b", "x" },
        { R"({"a":{"b":"x"}})", "a/b", "" },
        // Names of closed deeper lists never enter the path.
        { R"({"a":[{"b":[{"c":1}]}],"c":"topo"})", "c", "topo" },
        { R"({"a":[{"b":[{"c":1}]}],"c":"topo"})", "a/b/c", "1" },
        // The first match in the document's order, not in the order of sorted keys.
        { R"({"z":{"id":"primeiro"},"a":{"id":"segundo"}})", "id", "primeiro" },
        // Values that are neither strings nor integers are skipped for a later match.
        { R"([{"v":1.5},{"v":true},{"v":null},{"v":{"w":1}},{"v":[2]},{"v":"ok"}])", "v", "ok" },
        { R"({"n":-5,"u":18446744073709551615})", "u", "18446744073709551615" },
        { R"({"n":-5})", "n", "-5" },
        { R"({"Nome":"a"})", "nome", "" },
        { R"({"t":"ação \"x\""})", "t", "ação \"x\"" },
        // More than nine lists open around a property.
        { R"({"a":[[[[[[[[[[[{"b":"fundo"}]]]]]]]]]]]})", "a/b", "fundo" },
        { "", "x", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValorJson(QString::fromUtf8(c.Json), c.Caminho), QString::fromUtf8(c.Esperado)) << c.Json;
}

TEST(ValorJson, TextoInvalido)
{
    EXPECT_THROW(ValorJson(R"({"a":)", "a"), std::runtime_error);
    EXPECT_THROW(ValorJson("nao e json", "a"), std::runtime_error);
    EXPECT_THROW(ValorJson(R"({"a":1} lixo)", "b"), std::runtime_error);
    // The walk ends at the match, before the text goes wrong.
    EXPECT_EQ(ValorJson(R"({"a":"x", lixo)", "a"), "x");
}

TEST(ValorObjetoJson, PrimeiroElemento)
{
    const auto lista
        = nlohmann::ordered_json::parse(R"([{"VERSAO_APP":"3.3.5.0","STATUS_APP":1,"o":{"k":"v"}},{"X":2}])");
    EXPECT_EQ(ValorObjetoJson(lista, "VERSAO_APP", false), "\"3.3.5.0\"");
    EXPECT_EQ(ValorObjetoJson(lista, "VERSAO_APP", true), "3.3.5.0");
    EXPECT_EQ(ValorObjetoJson(lista, "STATUS_APP", true), "1");
    EXPECT_EQ(ValorObjetoJson(lista, "o", false), R"({"k":"v"})");
    EXPECT_EQ(ValorObjetoJson(lista, "X", true), ""); // only the first element is read
    EXPECT_EQ(ValorObjetoJson(nlohmann::ordered_json::array(), "X", true), "");
    EXPECT_EQ(ValorObjetoJson(nlohmann::ordered_json::parse("[1]"), "X", true), "");
    EXPECT_EQ(ValorObjetoJson(nlohmann::ordered_json::parse(R"({"X":1})"), "X", true), "");
}

TEST(ValorChaveJson, PrimeiroObjetoSemColchetes)
{
    EXPECT_EQ(ValorChaveJson(R"([{"estoque_total":"12,5"}])", "estoque_total"), "12,5");
    EXPECT_EQ(ValorChaveJson(R"([{"estoque_total":12.5}])", "estoque_total"), "12.5");
    EXPECT_EQ(ValorChaveJson(R"([{"k":1},{"k":2}])", "k"), "1");
    EXPECT_EQ(ValorChaveJson(R"([{"a":"O'Neil \"x\""}])", "a"), "ONeil x");
    EXPECT_EQ(ValorChaveJson(R"([{"k":1}])", "falta"), "");
    EXPECT_EQ(ValorChaveJson("erro do servidor", "k"), "");
    EXPECT_EQ(ValorChaveJson(R"({"k":[1,2]})", "k"), ""); // without its brackets the list is not JSON
    EXPECT_EQ(ValorChaveJson("", "k"), "");
}

TEST(LimpaJson, ObjetosEListasEntreAspas)
{
    EXPECT_EQ(LimpaJson(R"(["{\"a\":1}"])"), R"({"a":1})");
    EXPECT_EQ(LimpaJson(R"j({"lista":"(1,2)"})j"), R"({"lista":[1,2]})");
    EXPECT_EQ(LimpaJson(R"j({"x":"{\"y\":\"(3)\"}"})j"), R"({"x":{"y":[3]}})");
}

TEST(DataSetParaJson, UmObjetoPorLinhaComTextosRegionais)
{
    TTabelaMemoria tabela("cdsCli");
    tabela.CreateDataSet({ "NOME", "VLR_SALDO", "DATA_CADASTRO", "OBS" });
    tabela.Append();
    tabela.FieldByName("NOME").SetValue(QString::fromUtf8("José"));
    tabela.FieldByName("VLR_SALDO").SetValue(12.5);
    tabela.FieldByName("DATA_CADASTRO").SetValue(QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    tabela.Post();
    tabela.Append();
    tabela.FieldByName("NOME").SetValue("Ana");
    tabela.FieldByName("VLR_SALDO").SetValue(3.0);
    tabela.Post();

    const nlohmann::ordered_json json = DataSetParaJson(&tabela);
    EXPECT_EQ(json.dump(),
        "[{\"NOME\":\"José\",\"VLR_SALDO\":\"12,5\",\"DATA_CADASTRO\":\"01/07/2026\",\"OBS\":\"\"},"
        "{\"NOME\":\"Ana\",\"VLR_SALDO\":\"3\",\"DATA_CADASTRO\":\"\",\"OBS\":\"\"}]");
    EXPECT_FALSE(tabela.Active());
}
