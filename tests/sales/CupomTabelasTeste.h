#pragma once
// The tables that ringing up reads and writes, on the test sales database, and product rows for them
// (tests and benchmarks).

#include "platform/db/TConexaoBanco.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Completes the test sales database on the sales connection: the stock column that ringing up
// lowers and the tables of the structure upgrade and of the back office that the demo store lacks.
inline void CriaTabelasVenda(TConexaoBanco& banco)
{
    banco.Execute("ALTER TABLE PRODUTO ADD QTDE_ESTOQUE_RED float");
    banco.Execute("CREATE INDEX ix_produto_barras ON PRODUTO (CODIGO_BARRAS)");
    banco.Execute("CREATE INDEX ix_produto_embalagem ON PRODUTO (BARRAS_EMBALAGEM)");
    banco.Execute("CREATE INDEX ix_produto_referencia ON PRODUTO (REFERENCIA_FORN)");
    banco.Execute("CREATE TABLE BARRAS_VINCULADA (COD_LOJA int, COD_PROD int, CODIGO_BARRAS varchar(14))");
    banco.Execute("CREATE TABLE IMAGEM_DEPART (COD_DEPART int NOT NULL PRIMARY KEY, ICONE_DEPART image)");
    banco.Execute("CREATE TABLE KIT_VND (ID_KIT int NOT NULL PRIMARY KEY, COD_KIT int, NOME_KIT varchar(50), "
                  "COD_VND_NOTA int, FLG_TIPO varchar(1), COD_EXPORTA int, CHK_EXPORTADO varchar(1) DEFAULT 'F')");
    banco.Execute("CREATE TABLE vnd_item_obs (cod_vnd_item int NOT NULL PRIMARY KEY, observacao varchar(255))");
    banco.Execute("CREATE TABLE CONDICAO_PRECO (COD_CONDICAO_PRECO int NOT NULL PRIMARY KEY, DESCRICAO varchar(70), "
                  "CHK_ATIVO varchar(1), COD_LOJA int)");
    banco.Execute("CREATE TABLE CLIENTE_CONDICAO_PRECO (COD_CLI int NOT NULL, COD_CONDICAO_PRECO int NOT NULL, "
                  "COD_LOJA int, PRIMARY KEY (COD_CLI, COD_CONDICAO_PRECO))");
    banco.Execute(
        "CREATE TABLE CONDICAO_PRECO_DEPART (COD_CONDICAO_PRECO_DEPART int identity(1,1) NOT NULL PRIMARY KEY, "
        "COD_CONDICAO_PRECO int NOT NULL, COD_DEPART int NOT NULL, COD_SUBDEPART int, FLG_TIPO varchar(1), "
        "FLG_PRECO varchar(1), PERC_VALOR decimal(18,2), COD_LOJA int)");
    banco.Execute("CREATE TABLE produto_cest (ncm varchar(10), cest varchar(10))");
    // As the structure upgrade makes it: a sale's total is read from the index alone.
    banco.Execute("CREATE INDEX ix_item_nota ON VND_ITEM (COD_VND_NOTA, CHK_EXCLUIDO, VLR_PRECO_TOTAL)");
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
    banco.Execute(QStringLiteral("INSERT INTO PRODUTO (%1) VALUES (%2)").arg(nomes.join(", "), marcas.join(", ")),
        nomes, valores);
}

// A product for sale with the usual fiscal data: taxed at 18 %, NCM of a valid list, unit "UN".
inline QMap<QString, QVariant> ProdutoComum(int codigo, const QString& barras, const QString& descricao, double preco)
{
    return { { "COD_LOJA", 1 }, { "COD_PROD", codigo }, { "CODIGO_BARRAS", barras }, { "DESCRICAO", descricao },
        { "CHK_ATIVO", "T" }, { "FLG_UNIDADE_VENDA", "UN" }, { "QTDE_ESTOQUE_LOJA", 10.0 }, { "VLR_PRECO", preco },
        { "VLR_ULTIMO_CUSTO", preco / 2 }, { "COD_DEPART", 1 }, { "COD_SUBDEPART", 0 }, { "COD_ICMS", 1 },
        { "FLG_SITUACAO_TRIB", "T" }, { "FLG_TIPO_PRODUTO", "V" }, { "QTDE_ESPECIAL", 0.0 },
        { "VLR_PRECO_ESPECIAL", 0.0 }, { "COD_DESCRICAO", 0 }, { "CHK_CESTA", "F" }, { "PERC_ICMS_BRUTO", 0.0 },
        { "COD_NCM", "22030000" }, { "cod_tipo_prod", 1 } };
}
