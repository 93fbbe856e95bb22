// The cloud data classes read from the answers of the cloud and of the partners.

#include "core/TConfig.h"
#include "core/TEntidades.h"
#include "core/TObjetoJson.h"
#include "core/TPenseConfig.h"
#include "core/TPixResult.h"
#include "core/TProdutosDescontoPrepago.h"
#include "core/TSct_promocaoItens.h"
#include "core/TSct_promocoes.h"
#include "core/TTabela.h"
#include "core/TTarefa.h"
#include "core/TValorRecarga.h"
#include "core/TZapAutomacao.h"
#include "core/Tmax_consumidor.h"
#include "core/Tmax_resposta.h"
#include "tests/support/CaminhosTeste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

#include <stdexcept>

namespace {

// Reads a test file from the source tree as UTF-8. A file that cannot be opened is reported with
// ADD_FAILURE, since ASSERT macros do not work in a function that returns a value. The text
// returned is then empty, and JsonParaObjeto throws on it, so the test stops there as well.
QString Fixture(const QString& nome)
{
    QFile arquivo(PastaFonte() + "tests/data/nuvem/" + nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << nome.toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

// A bare array of the service, wrapped as its callers do.
QString ComoItems(const QString& nome)
{
    // JsonParaObjeto refuses a text whose root is an array, so the list is placed under the member
    // that the list classes read.
    return "{\"Items\":" + Fixture(nome) + "}";
}

// The zone is given explicitly; a local time would make the expected instants depend on the
// machine's time zone.
QDateTime Utc(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0, int ms = 0)
{
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo, ms), QTimeZone::utc());
}

} // namespace

TEST(NuvemClasses, ConfiguracaoAdicionalCompleta)
{
    const TConfig config = JsonParaObjeto<TConfig>(Fixture("cfgadicional.json"));
    // ASSERT rather than EXPECT: reading an optional without a value is undefined, so the test has
    // to stop here. The same holds for list sizes checked before an index is used.
    ASSERT_TRUE(config.cfg.has_value());
    EXPECT_EQ(config.cfg->cnpj, "11222333000181");
    EXPECT_EQ(config.cfg->cod_cli, 1520);
    ASSERT_TRUE(config.cfg->js_config.has_value());
    const TItemConfig& item = *config.cfg->js_config;
    EXPECT_EQ(item.pedido_permite_alteracao, "S");
    EXPECT_EQ(item.data_novo_regime_tributario, Utc(2026, 1, 1, 3));
    // QDateTime compares instants, so the line above would also accept the same moment in another
    // zone; the UTC kind needs its own check.
    EXPECT_EQ(item.data_novo_regime_tributario.timeSpec(), Qt::UTC);
    EXPECT_EQ(item.alterar_regime_tributario, "S");
    EXPECT_EQ(item.novo_regime_tributario, 3);
    EXPECT_EQ(item.versao_minima, 3350);
    ASSERT_TRUE(item.resumo_de_caixa.has_value());
    EXPECT_EQ(item.resumo_de_caixa->ativo, 1);
    EXPECT_EQ(item.resumo_de_caixa->email, "gerencia@loja.com.br");
    EXPECT_EQ(item.resumo_de_caixa->recorrencia, "D");
    EXPECT_EQ(item.resumo_de_caixa->hora, "22:30");
}

TEST(NuvemClasses, ConfiguracaoSemJsConfigFicaSemObjeto)
{
    const TConfig config = JsonParaObjeto<TConfig>(Fixture("cfgadicional-sem-js_config.json"));
    ASSERT_TRUE(config.cfg.has_value());
    // The other members are still read when the inner object has no value.
    EXPECT_EQ(config.cfg->cod_cli, 1520);
    EXPECT_FALSE(config.cfg->js_config.has_value());

    // The stored js_config text read on its own.
    const Tcfg cfg = JsonParaObjeto<Tcfg>(R"({"js_config":{"versao_minima":"3360"}})");
    ASSERT_TRUE(cfg.js_config.has_value());
    // The JSON holds the number as text, "3360", and it is converted for the integer member.
    EXPECT_EQ(cfg.js_config->versao_minima, 3360);
    EXPECT_FALSE(cfg.js_config->resumo_de_caixa.has_value());
    // A date that is not in the JSON stays invalid, and isValid() is how a caller tells it from a
    // real one.
    EXPECT_FALSE(cfg.js_config->data_novo_regime_tributario.isValid());
}

TEST(NuvemClasses, TarefasComSeusDestinos)
{
    const TTarefa tarefa = JsonParaObjeto<TTarefa>(Fixture("tarefa.json"));
    ASSERT_TRUE(tarefa.trf.has_value());
    EXPECT_EQ(tarefa.trf->id, 9);
    EXPECT_EQ(tarefa.trf->cnpj, "11222333000181");
    ASSERT_EQ(tarefa.trf->js_tarefas.size(), 2);
    // A reference into `tarefa`, which must outlive it. Each task has its own parameters and list
    // of addresses, so the second is checked too and not just the first.
    const TTarefas& primeira = tarefa.trf->js_tarefas[0];
    EXPECT_EQ(primeira.tarefa, "ResumoCaixa");
    EXPECT_EQ(primeira.horario, "22:00");
    EXPECT_TRUE(primeira.smtpnorva);
    EXPECT_EQ(primeira.tempociclo, 60);
    ASSERT_TRUE(primeira.parametros.has_value());
    EXPECT_EQ(primeira.parametros->emailcopia1, "b@loja.com.br");
    EXPECT_TRUE(primeira.parametros->emailcopia3.isEmpty());
    ASSERT_EQ(primeira.parametros->destino.size(), 2);
    EXPECT_EQ(primeira.parametros->destino[1].email, "d@loja.com.br");
    const TTarefas& segunda = tarefa.trf->js_tarefas[1];
    // The day is kept as text, so its leading zero survives.
    EXPECT_EQ(segunda.dia, "05");
    EXPECT_FALSE(segunda.smtpnorva);
    ASSERT_TRUE(segunda.parametros.has_value());
    ASSERT_EQ(segunda.parametros->destino.size(), 2);
    EXPECT_EQ(segunda.parametros->destino[0].email, "e@escritorio.com.br");
}

TEST(NuvemClasses, PromocoesESeusItens)
{
    const TSct_promocoes promocoes = JsonParaObjeto<TSct_promocoes>(Fixture("promocoes.json"));
    ASSERT_EQ(promocoes.promocao.size(), 2);
    EXPECT_EQ(promocoes.promocao[0].id_promo, 301);
    EXPECT_EQ(promocoes.promocao[0].tipo, "L");
    // The limit accepts fractions, while the two quantities below are whole numbers.
    EXPECT_DOUBLE_EQ(promocoes.promocao[0].qtde_limite, 10.5);
    EXPECT_EQ(promocoes.promocao[0].qtde_leva, 3);
    EXPECT_EQ(promocoes.promocao[0].qtde_paga, 2);
    // Dates of promotions stay as text, unlike the date of the configuration, which becomes a
    // QDateTime. Code that compares them has to convert them first.
    EXPECT_EQ(promocoes.promocao[0].data_final, "2026-12-31");
    EXPECT_DOUBLE_EQ(promocoes.promocao[1].vlr_preco, 9.99);
    EXPECT_DOUBLE_EQ(promocoes.promocao[1].vlr_desconto, 1.25);

    const TSct_promocaoItens itens = JsonParaObjeto<TSct_promocaoItens>(Fixture("promocao-itens.json"));
    ASSERT_EQ(itens.promocaoitem.size(), 2);
    // The barcode is text: thirteen digits do not fit a 32-bit integer, and a leading zero would
    // be lost in a number.
    EXPECT_EQ(itens.promocaoitem[1].codigo_barras, "7894900011517");
    EXPECT_EQ(itens.promocaoitem[1].descricao, "REFRIGERANTE 2L");
    EXPECT_DOUBLE_EQ(itens.promocaoitem[1].perc_desconto, 12.5);
}

TEST(NuvemClasses, AchaVersaoTabela)
{
    const TTabela tabela = JsonParaObjeto<TTabela>(Fixture("versaotabelas.json"));
    // The search must go through the whole list, as stopping at the first match would give the
    // other version.
    EXPECT_EQ(tabela.AchaVersaoTabela("NCM"), 13); // the last of two wins
    EXPECT_EQ(tabela.AchaVersaoTabela("CEST"), 4);
    // Names must match in case as well. -1 means not found, and it is also the answer for an empty
    // list and for an object that was not read from JSON, even when the name is empty.
    EXPECT_EQ(tabela.AchaVersaoTabela("ncm"), -1);
    EXPECT_EQ(tabela.AchaVersaoTabela("IBPT"), -1);
    EXPECT_EQ(JsonParaObjeto<TTabela>(R"({"tabelas":[]})").AchaVersaoTabela("NCM"), -1);
    EXPECT_EQ(TTabela().AchaVersaoTabela(""), -1);
}

TEST(NuvemClasses, ConfiguracaoPixEInteracao)
{
    const TPenseConfig pense = JsonParaObjeto<TPenseConfig>(Fixture("penseconfig.json"));
    EXPECT_EQ(pense.id, 4);
    EXPECT_EQ(pense.cod_cli, 1520);
    EXPECT_DOUBLE_EQ(pense.percentual, 0.99);
    EXPECT_DOUBLE_EQ(pense.taxa_maxima, 5.0);
    // These switches are the texts "T" and "F", not Booleans. A null or absent one is an empty
    // text, equal to neither, so compare with the value wanted.
    EXPECT_EQ(pense.chk_ativo, "T");
    EXPECT_EQ(pense.chk_permite_cancelar, "F");
    EXPECT_EQ(pense.token, "token-de-teste");

    const TZapAutomacao zap = JsonParaObjeto<TZapAutomacao>(Fixture("interacao.json"));
    EXPECT_EQ(zap.MessageSid, "SM123");
    EXPECT_EQ(zap.WaId, "5511999990000");
    EXPECT_EQ(zap.ProfileName, "Maria");
    // Read into a number here, although the request that sends a DANFE writes the member of the
    // same name as text.
    EXPECT_EQ(zap.id_sessao, 1000042);
    EXPECT_EQ(zap.forma_danfe, 1);
    EXPECT_EQ(zap.cod_status, 3);
}

TEST(NuvemClasses, RespostasDeFidelidade)
{
    const Tmax_consumidor consumidor = JsonParaObjeto<Tmax_consumidor>(Fixture("fidelimax-consumidor.json"));
    EXPECT_EQ(consumidor.nome, "Maria Souza");
    EXPECT_EQ(consumidor.data_nascimento, "1990-05-17");
    EXPECT_EQ(consumidor.CodigoResposta, 100);

    const Tmax_resposta resposta = JsonParaObjeto<Tmax_resposta>(Fixture("fidelimax-resposta.json"));
    EXPECT_DOUBLE_EQ(resposta.saldo, 152.5);
    EXPECT_FALSE(resposta.cartao_duplicado);
    EXPECT_EQ(resposta.CodigoResposta, 103);
    EXPECT_EQ(resposta.MensagemErro, QString::fromUtf8("Consumidor não cadastrado"));
}

TEST(NuvemClasses, ListasDoCartaoPrePago)
{
    // The three lists of this test come as bare arrays, so they go through ComoItems first.
    const TEntidades entidades = JsonParaObjeto<TEntidades>(ComoItems("entidades.json"));
    ASSERT_EQ(entidades.Items.size(), 2);
    EXPECT_EQ(entidades.Items[0].nome, QString::fromUtf8("CONVÊNIO A"));
    // Here the status is a real Boolean, and both values are checked because false is also what an
    // unread member would most likely hold.
    EXPECT_TRUE(entidades.Items[0].status);
    EXPECT_FALSE(entidades.Items[1].status);

    const TValorRecarga valores = JsonParaObjeto<TValorRecarga>(ComoItems("valores-recarga.json"));
    ASSERT_EQ(valores.Items.size(), 3);
    EXPECT_DOUBLE_EQ(valores.Items[2].Valor, 5000.0);

    const TProdutosDescontoPrepago produtos
        = JsonParaObjeto<TProdutosDescontoPrepago>(ComoItems("produtos-desconto-prepago.json"));
    ASSERT_EQ(produtos.Items.size(), 2);
    EXPECT_EQ(produtos.Items[0].cod_produto, 1234);
    EXPECT_DOUBLE_EQ(produtos.Items[1].desconto, 2.5);
    EXPECT_EQ(produtos.Items[0].validade, "2026-12-31");
    EXPECT_EQ(produtos.Items[0].dia_semana, 4);
}

TEST(NuvemClasses, CobrancaPix)
{
    const TPixResult resultado = JsonParaObjeto<TPixResult>(Fixture("pix-cobranca.json"));
    EXPECT_TRUE(resultado.success);
    // `message` is an object in this class and a plain text in TPixResultSimples, read at the end
    // of the test. The caller has to pick the class that fits the answer.
    ASSERT_TRUE(resultado.message.has_value());
    const TPixHash& pix = *resultado.message;
    EXPECT_EQ(pix.Hash, "a1b2c3");
    EXPECT_TRUE(pix.qrcode.startsWith("000201"));
    EXPECT_EQ(pix.idpagamento, 998877);
    EXPECT_DOUBLE_EQ(pix.valor, 12.34);
    EXPECT_TRUE(pix.pago);
    EXPECT_FALSE(pix.devolvido);
    EXPECT_EQ(pix.expiracaoSegundos, 600);
    EXPECT_EQ(pix.cidade, QString::fromUtf8("São Paulo"));
    EXPECT_DOUBLE_EQ(pix.tarifaSh, 0.01);
    // ISO 8601 texts, taken as UTC.
    EXPECT_EQ(pix.data, Utc(2026, 12, 21, 13));
    // The 250 ms take part in the comparison, so dropping the fraction of a second would fail
    // here.
    EXPECT_EQ(pix.dataPagamento, Utc(2026, 12, 21, 10, 1, 30, 250));
    EXPECT_EQ(pix.vencimento, Utc(2026, 12, 22));
    EXPECT_FALSE(pix.descontoData.isValid());

    const TPixResultSimples simples = JsonParaObjeto<TPixResultSimples>(Fixture("pix-simples.json"));
    EXPECT_FALSE(simples.success);
    EXPECT_EQ(simples.message, QString::fromUtf8("Cobrança não encontrada"));
}

TEST(NuvemClasses, MembrosNulosAusentesOuDeOutroTipo)
{
    // A member of the wrong type does not raise an error. It is converted when that makes sense
    // and otherwise keeps its empty value: 0, an empty text or no object.
    const TPenseConfig pense = JsonParaObjeto<TPenseConfig>(Fixture("membros-nulos-e-trocados.json"));
    EXPECT_EQ(pense.id, 41); // a number written as text
    EXPECT_EQ(pense.cnpj, "11222333000181"); // a number into a text
    EXPECT_EQ(pense.cod_cli, 0); // null
    EXPECT_DOUBLE_EQ(pense.percentual, 1.5); // decimal comma
    EXPECT_DOUBLE_EQ(pense.taxa_minima, 0.0); // not a number
    EXPECT_DOUBLE_EQ(pense.taxa_maxima, 0.0); // a Boolean
    EXPECT_TRUE(pense.chk_producao.isEmpty()); // null
    EXPECT_TRUE(pense.chk_ativo.isEmpty()); // missing
    EXPECT_TRUE(pense.token.isEmpty()); // "Token" is another member
    // An object read into a text member is kept as its compact JSON.
    EXPECT_EQ(pense.chk_permite_cancelar, R"({"a":1})");

    const TTarefa tarefa
        = JsonParaObjeto<TTarefa>(R"({"trf":{"js_tarefas":[null,7,{"tarefa":"x","parametros":null}]}})");
    ASSERT_TRUE(tarefa.trf.has_value());
    // The null and the 7 are skipped because they are not objects, so one task is left of three
    // and it moves from position 2 to 0. Positions in the list may differ from those in the JSON.
    ASSERT_EQ(tarefa.trf->js_tarefas.size(), 1);
    EXPECT_EQ(tarefa.trf->js_tarefas[0].tarefa, "x");
    EXPECT_FALSE(tarefa.trf->js_tarefas[0].parametros.has_value());
    // A text where an object belongs leaves no object, and on the next line a single object where
    // a list belongs gives an empty list, not a list of one.
    EXPECT_FALSE(JsonParaObjeto<TTarefa>(R"({"trf":"texto"})").trf.has_value());
    EXPECT_TRUE(JsonParaObjeto<TSct_promocoes>(R"({"promocao":{"id_promo":1}})").promocao.isEmpty());
    // The value does not wrap around or get cut to the largest integer; it becomes 0, the same as
    // an absent member.
    EXPECT_EQ(JsonParaObjeto<TZapAutomacao>(R"({"id":99999999999})").id, 0); // beyond 32 bits
}

TEST(NuvemClasses, TextoQueNaoEObjetoJsonLevantaErro)
{
    // Errors are raised for the text as a whole: an array at the root, a message that is not JSON,
    // or nothing at all. An empty object is accepted and leaves the members at their initial
    // values.
    EXPECT_THROW(JsonParaObjeto<TConfig>("[]"), std::runtime_error);
    EXPECT_THROW(JsonParaObjeto<TConfig>("error: (x) REST request failed"), std::runtime_error);
    EXPECT_THROW(JsonParaObjeto<TTabela>(""), std::runtime_error);
    EXPECT_NO_THROW(JsonParaObjeto<TTabela>("{}"));
}
