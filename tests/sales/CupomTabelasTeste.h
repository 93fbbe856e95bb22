#pragma once
// The tables of the back office and of the structure upgrade that ringing up reads and writes, with
// the columns that the terminal uses, and product rows for them (tests and benchmarks).

#include "platform/db/TConexaoBanco.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Makes the tables on the sales connection.
inline void CriaTabelasVenda(TConexaoBanco& banco)
{
    banco.Execute(
        "CREATE TABLE VND_NOTA (COD_LOJA int, COD_VND_NOTA int NOT NULL PRIMARY KEY, COD_CLI int, COD_FUNC int, "
        "COD_FUNC_CANCEL int, COD_TITULO int, VENDEDOR int, FICHA int, ECF int, CCF int, CRZ int, DOCUMENTO int, "
        "SD_DOCUMENTO int, COD_VERSAO_APP int, COD_VENDA int, NF_SERIE int, NF_NUMERO int, NF_CNF int, "
        "COD_DEPENDENTE int, NUM_SERIE varchar(100), FLG_FORMA_PAG varchar(1), CHK_CUPOM_EXCLUIDO varchar(1) DEFAULT 'F', "
        "CHK_STS_VALE varchar(1), CHK_EXPORTADO varchar(1), CHK_STS_TELE varchar(1), FLG_CONFIRMADA varchar(1), "
        "SD_SERIE varchar(2), SD_SBSERIE varchar(2), NF_MODELO varchar(2), SAT_SERIE varchar(10), CNPJ varchar(14), "
        "IDH varchar(32), NF_CHAVE varchar(44), VLR_TITULOS float, VLR_TICKETS float, VLR_VALE float, "
        "VLR_VALE_GERADO float, VLR_CARTAO float, VLR_ACRESCIMO float, VLR_TROCO float, VLR_PRAZO float, "
        "VLR_DESCONTO float, VLR_DINHEIRO float, VLR_CHEQUE float, VLR_TAXA_ENTREGA float, VLR_TROCO_SOLIDARIO float, "
        "VLR_TOTAL float, DATA_MOVIMENTO datetime, DATA_EMISSAO datetime, DATA_CANCEL datetime, HORA_EMISSAO datetime, "
        "AUTENTICA int, CHK_CANCELADO_ECF varchar(1))");
    banco.Execute(
        "CREATE TABLE VND_ITEM (COD_VND_ITEM int identity(1,1) NOT NULL PRIMARY KEY, COD_LOJA int, ITEM int, "
        "COD_VND_NOTA int, COD_VEND int, COD_FUNC_CANCEL int, COD_CLI int, COD_PROD int, COD_EXC_AUTORIZADO int, "
        "COD_DESCRICAO int, COD_VENDA int, COD_PIS int, COD_COFINS int, NUM_COMANDA int, ID_KIT int, NF_ITEM int, "
        "CODIGO_BARRAS varchar(14), DESCPROD varchar(50), CHK_EXPORTADO varchar(1), CHK_EXCLUIDO varchar(1), "
        "FLG_SITUACAO_TRIB varchar(1), NF_CSOSN varchar(1), NF_CFOP varchar(4), NF_CST_ICMS varchar(4), "
        "NF_CEST varchar(8), NF_NCM varchar(8), FLG_IMP varchar(8), QTDE_SAIDA numeric(18,3), VLR_RATEIO float, "
        "VLR_RATEIO_REAL float, VLR_DESCONTO float, VLR_ACRESCIMO float, VLR_PRECO_CUSTO float, VLR_PRECO_TOTAL float, "
        "VLR_PRECO_UNIT float, VLR_TAXA_SERVICO float, VLR_ICMS float, PERC_ICMS_INTERNO float, VLR_PRECO_CLI float, "
        "VLR_VALOR_LIST float, DATA_SAIDA datetime, HORA_SAIDA datetime, FLG_UNIDADE_VENDA varchar(2), "
        "FLG_TIPO_PRECO varchar(1), CHK_CANCELADO_ECF varchar(1), AUTENTICA int)");
    banco.Execute(
        "CREATE TABLE PRODUTO (COD_LOJA int, COD_PROD int NOT NULL PRIMARY KEY, CODIGO_BARRAS varchar(14), "
        "DESCRICAO varchar(50), CHK_ATIVO varchar(1), FLG_UNIDADE_VENDA varchar(2), QTDE_DEPOSITO float, "
        "QTDE_ESTOQUE_LOJA float, VLR_PRECO float, VLR_ULTIMO_CUSTO float, VLR_PRECO_PROMOCAO float, "
        "DATA_PROM_INICIAL datetime, DATA_PROM_FINAL datetime, COD_DEPART int, COD_SUBDEPART int, COD_ICMS int, "
        "FLG_SITUACAO_TRIB varchar(1), FLG_TIPO_PRODUTO varchar(1), IMAGEM varchar(100), BARRAS_EMBALAGEM varchar(14), "
        "VLR_FATOR_CONV_COMPRA float, REFERENCIA_FORN varchar(20), QTDE_ESPECIAL float, VLR_PRECO_ESPECIAL float, "
        "DATA_ULT_SAIDA datetime, PERC_DESCONTO float, COD_DESCRICAO int, AUTENTICA varchar(10), CHK_CESTA varchar(1), "
        "PERC_ICMS_BRUTO float, COD_NCM varchar(10), CST varchar(3), COD_CBENEF varchar(10), PERC_IBPT float, "
        "PERC_IBPT_FED float, COD_PIS int, COD_COFINS int, cod_tipo_prod int, QTDE_ESTOQUE_RED float)");
    banco.Execute("CREATE INDEX ix_produto_barras ON PRODUTO (CODIGO_BARRAS)");
    banco.Execute("CREATE INDEX ix_produto_embalagem ON PRODUTO (BARRAS_EMBALAGEM)");
    banco.Execute("CREATE INDEX ix_produto_referencia ON PRODUTO (REFERENCIA_FORN)");
    banco.Execute("CREATE TABLE ICMS (COD_ICMS int NOT NULL PRIMARY KEY, Percentual float)");
    banco.Execute("CREATE TABLE BARRAS_VINCULADA (COD_LOJA int, COD_PROD int, CODIGO_BARRAS varchar(14))");
    banco.Execute("CREATE TABLE DEPARTAMENTO (COD_DEPART int NOT NULL PRIMARY KEY, DESCRICAO varchar(40), "
                  "CHK_PRODUCAO varchar(1), CHK_NAO_VENDER_NEGATIVO varchar(1))");
    banco.Execute("CREATE TABLE IMAGEM_DEPART (COD_DEPART int NOT NULL PRIMARY KEY, ICONE_DEPART image)");
    banco.Execute("CREATE TABLE ID_CUPOM (COD_IDCUP_NOTA int identity(1,1) NOT NULL PRIMARY KEY, CUPOM int, "
                  "DOCUMENTO varchar(20), NOME varchar(50), EMAIL varchar(100), COO int, COD_LOJA int)");
    banco.Execute("CREATE TABLE KIT_VND (ID_KIT int NOT NULL PRIMARY KEY, COD_KIT int, NOME_KIT varchar(50), "
                  "COD_VND_NOTA int, FLG_TIPO varchar(1), COD_EXPORTA int, CHK_EXPORTADO varchar(1) DEFAULT 'F')");
    banco.Execute("CREATE TABLE vnd_item_obs (cod_vnd_item int NOT NULL PRIMARY KEY, observacao varchar(255))");
    banco.Execute("CREATE TABLE CONDICAO_PRECO (COD_CONDICAO_PRECO int NOT NULL PRIMARY KEY, DESCRICAO varchar(70), "
                  "CHK_ATIVO varchar(1), COD_LOJA int)");
    banco.Execute("CREATE TABLE CLIENTE_CONDICAO_PRECO (COD_CLI int NOT NULL, COD_CONDICAO_PRECO int NOT NULL, "
                  "COD_LOJA int, PRIMARY KEY (COD_CLI, COD_CONDICAO_PRECO))");
    banco.Execute("CREATE TABLE CONDICAO_PRECO_DEPART (COD_CONDICAO_PRECO_DEPART int identity(1,1) NOT NULL PRIMARY KEY, "
                  "COD_CONDICAO_PRECO int NOT NULL, COD_DEPART int NOT NULL, COD_SUBDEPART int, FLG_TIPO varchar(1), "
                  "FLG_PRECO varchar(1), PERC_VALOR decimal(18,2), COD_LOJA int)");
    banco.Execute("CREATE TABLE produto_cest (ncm varchar(10), cest varchar(10))");
    banco.Execute("CREATE INDEX ix_item_nota ON VND_ITEM (COD_VND_NOTA)");
    banco.Execute("CREATE INDEX ix_vinculada_barras ON BARRAS_VINCULADA (CODIGO_BARRAS)");
}

// One product row: the columns given, the others NULL.
inline void InsereProduto(TConexaoBanco& banco, const QMap<QString, QVariant>& colunas)
{
    QStringList nomes;
    QStringList marcas;
    QVariantList valores;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        nomes << it.key();
        marcas << QLatin1Char(':') + it.key();
        valores << it.value();
    }
    banco.Execute(QStringLiteral("INSERT INTO PRODUTO (%1) VALUES (%2)").arg(nomes.join(", "), marcas.join(", ")), nomes,
                  valores);
}

// A product for sale with the usual fiscal data: taxed at 18 %, NCM of a valid list, unit "UN".
inline QMap<QString, QVariant> ProdutoComum(int codigo, const QString& barras, const QString& descricao, double preco)
{
    return {{"COD_LOJA", 1},        {"COD_PROD", codigo},       {"CODIGO_BARRAS", barras}, {"DESCRICAO", descricao},
            {"CHK_ATIVO", "T"},     {"FLG_UNIDADE_VENDA", "UN"}, {"QTDE_ESTOQUE_LOJA", 10.0}, {"VLR_PRECO", preco},
            {"VLR_ULTIMO_CUSTO", preco / 2}, {"COD_DEPART", 1},  {"COD_SUBDEPART", 0},    {"COD_ICMS", 1},
            {"FLG_SITUACAO_TRIB", "T"}, {"FLG_TIPO_PRODUTO", "V"}, {"QTDE_ESPECIAL", 0.0}, {"VLR_PRECO_ESPECIAL", 0.0},
            {"COD_DESCRICAO", 0},   {"CHK_CESTA", "F"},          {"PERC_ICMS_BRUTO", 0.0}, {"COD_NCM", "22030000"},
            {"cod_tipo_prod", 1}};
}
