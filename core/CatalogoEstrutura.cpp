/*
 * Holds the database structure as constant tables of steps and indexes, together with the text
 * that installs the replication procedure. Nothing is executed here: the functions at the end hand
 * out views of the arrays, and the caller runs them against SQL Server. A step names a table, a
 * column and a definition, and a null column marks the creation of the whole table. The lists
 * depend on each other, since some steps add columns to tables that another list creates, and the
 * procedure reads excecao_replicacao, which comes from the sale steps.
 */
#include "core/CatalogoEstrutura.h"

namespace {

// Stands in the column's place to mark a step that creates a table, whose third text is then the
// whole parenthesized body and not a type. So { "CLIENTE", "COMPLEMENTO", "varchar(20)" } adds one
// column, while { "promocao_cfg", Tabela, "(sct_hash varchar(64))" } makes a table. Being null, it
// has to be tested before the column is used as a text.
constexpr const char* Tabela = nullptr;

// In the order the upgrade runs them. A table created here holds its first columns; the columns added
// right after it are those that later versions gave it, so that tables created before receive them.
constexpr TPassoEstrutura passosVenda[] = {
    { "CLIENTE", "COMPLEMENTO", "varchar(20)" },
    { "PRODUTO", "PERC_IBPT_FED", "Float" },
    { "PRODUTO", "COD_PIS", "INT" },
    { "PRODUTO", "COD_COFINS", "INT" },
    { "PRODUTO", "CST", "varchar(4)" },
    { "PRODUTO", "PERC_ICMS_BRUTO", "Float" },
    { "PRODUTO", "COD_CBENEF", "Varchar(10)" },
    { "ID_CUPOM", "EMAIL", "varchar(100)" },
    { "CONFIGURACAO", "CRT_C21", "int" },
    { "CONFIGURACAO", "CHK_NAO_DESMEMBRAR_KIT", "VarChar(1) NOT NULL DEFAULT ('F')" },
    { "CONFIGURACAO", "COD_VERSAO_ESTRUTURA", "INT" },
    // The sale tables belong to the back office; an embedded database has none, so they are made here.
    { "VND_NOTA", Tabela,
        "(COD_LOJA int, COD_VND_NOTA int NOT NULL, COD_CLI int, COD_FUNC int, COD_FUNC_CANCEL int, COD_TITULO int, "
        "VENDEDOR int, FICHA int, ECF int, CCF int, CRZ int, DOCUMENTO int, SD_DOCUMENTO int, COD_VERSAO_APP int, "
        "COD_VENDA int, NF_SERIE int, NF_NUMERO int, NUM_SERIE varchar(100), FLG_FORMA_PAG varchar(1), "
        "CHK_CUPOM_EXCLUIDO varchar(1), CHK_STS_VALE varchar(1), CHK_EXPORTADO varchar(1), CHK_STS_TELE varchar(1), "
        "SD_SERIE varchar(2), SD_SBSERIE varchar(2), NF_MODELO varchar(2), NF_CHAVE varchar(44), VLR_TITULOS float, "
        "VLR_TICKETS float, VLR_VALE float, VLR_VALE_GERADO float, VLR_CARTAO float, VLR_ACRESCIMO float, "
        "VLR_TROCO float, VLR_PRAZO float, VLR_DESCONTO float, VLR_DINHEIRO float, VLR_CHEQUE float, "
        "VLR_TAXA_ENTREGA float, VLR_TOTAL float, DATA_MOVIMENTO datetime, DATA_EMISSAO datetime, "
        "DATA_CANCEL datetime, HORA_EMISSAO datetime, AUTENTICA int, CHK_CANCELADO_ECF varchar(1), "
        "PRIMARY KEY CLUSTERED (COD_VND_NOTA))" },
    { "VND_NOTA", "FLG_CONFIRMADA", "varchar(1)" },
    { "VND_NOTA", "COD_DEPENDENTE", "int" },
    { "VND_NOTA", "SAT_SERIE", "varchar(10)" },
    { "VND_NOTA", "CNPJ", "varchar(14)" },
    { "VND_NOTA", "NF_CNF", "Int" },
    { "VND_NOTA", "VLR_TROCO_SOLIDARIO", "Float" },
    { "VND_NOTA", "IDH", "varchar(32)" },
    { "nfe_documento", "nf_chave", "varchar(44)" },
    { "nfe_documento", "PROTOCOLO_AUT", "varchar(15)" },
    { "nfe_documento", "DIGEST_VALUE", "varchar(32)" },
    { "nfe_documento", "COD_STATUS", "Int" },
    { "nfe_documento", "NF_MODELO", "Varchar(2)" },
    { "nfe_documento", "COD_REJEICAO", "Int" },
    { "nfe_documento", "QTDE_REJEICAO", "Int" },
    { "nfe_documento", "MODO_EMISSAO", "Int" },
    { "nfe_documento", "TEMPO_TRANSMISSAO", "Int" },
    { "VND_ITEM", Tabela,
        "(COD_VND_ITEM int IDENTITY(1,1) NOT NULL, COD_LOJA int, ITEM int, COD_VND_NOTA int, COD_VEND int, "
        "COD_FUNC_CANCEL int, COD_CLI int, COD_PROD int, COD_EXC_AUTORIZADO int, COD_DESCRICAO int, COD_VENDA int, "
        "CODIGO_BARRAS varchar(14), DESCPROD varchar(50), CHK_EXPORTADO varchar(1), CHK_EXCLUIDO varchar(1), "
        "FLG_SITUACAO_TRIB varchar(1), QTDE_SAIDA float, VLR_RATEIO float, VLR_RATEIO_REAL float, "
        "VLR_DESCONTO float, VLR_ACRESCIMO float, VLR_PRECO_CUSTO float, VLR_PRECO_TOTAL float, "
        "VLR_PRECO_UNIT float, VLR_TAXA_SERVICO float, VLR_ICMS float, VLR_PRECO_CLI float, VLR_VALOR_LIST float, "
        "DATA_SAIDA datetime, HORA_SAIDA datetime, FLG_UNIDADE_VENDA varchar(2), FLG_TIPO_PRECO varchar(1), "
        "CHK_CANCELADO_ECF varchar(1), AUTENTICA int, PRIMARY KEY CLUSTERED (COD_VND_ITEM))" },
    { "VND_ITEM", "NF_CFOP", "varchar(4)" },
    { "VND_ITEM", "NF_CST_ICMS", "varchar(4)" },
    { "VND_ITEM", "NF_CSOSN", "varchar(1)" },
    { "VND_ITEM", "PERC_ICMS_INTERNO", "Float" },
    { "VND_ITEM", "COD_PIS", "Int" },
    { "VND_ITEM", "COD_COFINS", "Int" },
    { "VND_ITEM", "ID_KIT", "INT NULL DEFAULT 0" },
    { "VND_ITEM", "NF_ITEM", "Int" },
    { "VND_ITEM", "NF_CEST", "varchar(8)" },
    { "VND_ITEM", "NF_NCM", "varchar(8)" },
    { "VND_ITEM", "FLG_IMP", "varchar(8)" },
    { "VND_ITEM", "NUM_COMANDA", "Int" },
    { "nfe_cfg", "server_smtp", "varchar(60)" },
    { "nfe_cfg", "email", "varchar(60)" },
    { "nfe_cfg", "psmail", "varchar(30)" },
    { "nfe_cfg", "user_email", "varchar(60)" },
    { "nfe_cfg", "porta_email", "int" },
    { "nfe_cfg", "email_auto", "varchar(1)" },
    { "nfe_cfg", "chk_ssl", "varchar(1)" },
    { "nfe_cfg", "chk_tls", "varchar(1)" },
    { "nfe_cfg", "cod_bltec", "int" },
    { "nfe_cfg", "chk_cfop_revenda", "varchar(1)" },
    { "nfe_cfg", "chk_cst_cadastro", "varchar(1)" },
    { "nfe_cfg", "chk_pis_cof_sn_cadastro", "varchar(1)" },
    { "CAD_TEF", "FLG_DC", "varchar(1)" },
    { "CAD_TEF", "NSU", "varchar(25)" },
    { "CAD_TEF", "REDE_ADQUIRENTE", "varchar(30)" },
    { "CAD_TEF", "AUTORIZACAO", "varchar(10)" },
    { "CAD_TEF", "PARCELAS", "Int" },
    { "CAD_TEF", "CNPJ", "varchar(14)" },
    { "CAD_TEF", "NUM_CARTAO", "varchar(16)" },
    { "CAD_TEF", "ID", "int" },
    { "LOJA", "CHK_APENAS_CFOP_REV", "varchar(1)" },
    { "LOJA", "REGIME_TRIB", "Int NOT NULL DEFAULT 0" },
    { "nfe_sat_cfg", Tabela,
        "(cnpj varchar(14) NOT NULL, assinatura_ac varchar(344), codigo_ativacao varchar(50), numero_caixa int, "
        "ip_sat varchar(23), nome_sat varchar(15), PRIMARY KEY CLUSTERED (cnpj))" },
    { "nfe_sat_cfg", "nome_sat", "varchar(15)" },
    { "nfe_sat_cfg", "layout", "Float" },
    { "nfe_sat_cfg", "chave_acesso_validador", "varchar(36)" },
    { "nfe_sat_cfg", "chave_requisicao", "varchar(36)" },
    { "nfe_sat_cfg", "sat_serie", "varchar(10)" },
    { "nfe_sat_cfg", "sat_status", "varchar(14)" },
    { "nfe_sat_cfg", "lan_status", "varchar(14)" },
    { "nfe_sat_cfg", "ultimo_cupom_sat", "int" },
    { "nfe_sat_cfg", "ultimo_cupom_sefaz", "int" },
    { "nfe_sat_cfg", "data_ultimo_cupom", "DateTime" },
    { "nfe_sat_cfg", "data_ultima_comunicacao", "DateTime" },
    { "nfe_sat_cfg", "data_ultimo_status", "DateTime" },
    { "nfe_sat_cfg", "ultimo_log", "varchar(100)" },
    { "tef_bandeiras", "chk_ativo", "varchar(1) NULL DEFAULT ('T')" },
    { "tef_bandeiras", "chk_exibir_caixa", "varchar(1) NULL DEFAULT ('T')" },
    { "nfe_sat_documento", Tabela,
        "(AUTONUM int IDENTITY(1,1) NOT NULL, COD_VND_NOTA int NOT NULL, DATA_EMISSAO datetime, DOCUMENTO_XML xml, "
        "FLG_ENVIADA varchar(1), COD_RESPOSTA int, RESPOSTA varchar(255), DATA_RESPOSTA datetime, "
        "SAT_SERIE varchar(10), SAT_CFE int, NF_CHAVE varchar(44), FLG_TIPO varchar(1), "
        "PRIMARY KEY CLUSTERED (COD_VND_NOTA))" },
    { "nfe_sat_documento", "COD_SESSAO", "int" },
    { "nfe_sat_documento", "COD_SESSAO_CONSULTA", "int" },
    { "nfe_sat_documento", "COD_VERSAO_SAT", "int" },
    { "nfe_sat_documento", "CFE_SAT_BEF", "int" },
    { "nfe_sat_documento", "CFE_SAT_AFT", "int" },
    { "nfe_sat_documento", "ID_ORIGEM", "int" },
    { "nfe_cancelada", Tabela,
        "(COD_VND_NOTA int NOT NULL, DATA_CANCEL datetime, DOCUMENTO_XML xml, PROTOCOLO_CANC varchar(15), "
        "NF_CHAVE varchar(44), CHK_EXPORTADO varchar(1), COD_EXPORTA int, PRIMARY KEY CLUSTERED (COD_VND_NOTA))" },
    { "nfe_cancelada", "NF_MODELO", "int" },
    { "nfe_cancelada", "NF_NUMERO", "int" },
    { "nfe_Inutiliza", Tabela,
        "(AUTONUM int IDENTITY(1,1) NOT NULL, DATA_EMISSAO datetime, DOCUMENTO_XML xml, NF_SERIE int, NF_INI int, "
        "NF_FIN int, NF_MODELO varchar(2), PROTOCOLO varchar(15), PRIMARY KEY CLUSTERED (AUTONUM))" },
    { "nfe_Inutiliza", "CHK_EXPORTADO", "varchar(1)" },
    { "nfe_Inutiliza", "COD_EXPORTA", "int" },
    { "nfe_sat_status", Tabela, "(SAT_SERIE varchar(10), DATA_STATUS datetime, ULTIMO_CFE int, STS_MSG varchar(30))" },
    { "nfe_sat_pagamento", Tabela,
        "(cod_vnd_nota int, cod_pag int, serial_pos varchar(32), codigo_estabelecimento varchar(32), "
        "valor_venda float, icms_base float, bin int, nome_cartao varchar(50), validade_cartao varchar(5), "
        "valor_pagamento float, embosso int, nsu varchar(20), codigo_autorizacao varchar(20), documento varchar(20), "
        "rede_cartao varchar(30), bandeira varchar(30), id_fila int, id_pagamento int, resposta_fiscal varchar(20), "
        "chk_tef varchar(1), chave_nfe varchar(44), cod_pos int)" },
    { "CAD_POS", Tabela,
        "(cod_pos int NOT NULL, serial_pos varchar(30), rede_pos varchar(30), cnpj_pos varchar(14), "
        "chk_ativo varchar(1), codigo_estabelecimento varchar(20), chave_requisicao varchar(36), "
        "PRIMARY KEY CLUSTERED (cod_pos))" },
    { "CAD_TEF_AVULSO", Tabela,
        "(COD_BANDEIRA int, DATA_LANCAMENTO datetime NOT NULL, COD_FUNC_LANCAMENTO int NOT NULL, "
        "DATA_OPERACAO date NOT NULL, COD_FUNC_OPERACAO int NOT NULL, VLR_VALOR decimal(18,2), VENCIMENTO date, "
        "PAGAMENTO date, UNICOD int, COD_FUNC_PAGAMENTO int, COD_LOJA int, ID int IDENTITY(1,1) NOT NULL, "
        "NSU varchar(25), TIPO_CARTAO int, REDE_CARTAO varchar(30), COD_REDE varchar(2), FLG_DC varchar(1), "
        "DATAHORA datetime, REDE_ADQUIRENTE varchar(30), CHK_EXPORTADO varchar(1) DEFAULT ('F'), COD_EXPORTA int, "
        "PRIMARY KEY CLUSTERED (ID))" },
    { "CLIENTE_CONDICAO_PRECO", Tabela,
        "(COD_CLI int NOT NULL, COD_CONDICAO_PRECO int NOT NULL, COD_LOJA int, "
        "PRIMARY KEY CLUSTERED (COD_CLI, COD_CONDICAO_PRECO))" },
    { "CONDICAO_PRECO", Tabela,
        "(COD_CONDICAO_PRECO int NOT NULL, DESCRICAO varchar(70), CHK_ATIVO varchar(1), COD_LOJA int, "
        "PRIMARY KEY CLUSTERED (COD_CONDICAO_PRECO))" },
    { "CONDICAO_PRECO_DEPART", Tabela,
        "(COD_CONDICAO_PRECO_DEPART int IDENTITY(1,1) NOT NULL, COD_CONDICAO_PRECO int NOT NULL, "
        "COD_DEPART int NOT NULL, COD_SUBDEPART int, FLG_TIPO varchar(1), FLG_PRECO varchar(1), "
        "PERC_VALOR decimal(18,2), COD_LOJA int, PRIMARY KEY CLUSTERED (COD_CONDICAO_PRECO_DEPART))" },
    { "log_autoriza", Tabela,
        "(guid varchar(32) NOT NULL, cod_vnd_nota int, item int, cod_func int NOT NULL, cod_autoriza int NOT NULL, "
        "tipo varchar(2), valor float, nivel varchar(50), datahora datetime NOT NULL, status varchar(2), "
        "PRIMARY KEY CLUSTERED (guid))" },
    { "KIT_VND", Tabela,
        "(ID_KIT int NOT NULL, COD_KIT int, NOME_KIT varchar(50), COD_VND_NOTA int, FLG_TIPO varchar(1), "
        "COD_EXPORTA int, CHK_EXPORTADO varchar(1) DEFAULT ('F'), PRIMARY KEY CLUSTERED (ID_KIT))" },
    { "cad_cst", Tabela,
        "(cst varchar(3) NOT NULL, cod_beneficio_padrao varchar(8), chk_desonera varchar(1), "
        "PRIMARY KEY CLUSTERED (cst))" },
    { "cad_cst", "chk_desonera", "varchar(1)" },
    { "icms_uf", Tabela, "(uf varchar(2) NOT NULL, icms float, fcp float, PRIMARY KEY CLUSTERED (uf))" },
    { "fcp_ncm", Tabela,
        "(ncm varchar(10) NOT NULL, AC float, AL float, AM float, AP float, BA float, CE float, DF float, ES float, "
        "GO float, MA float, MG float, MS float, MT float, PA float, PB float, PE float, PI float, PR float, "
        "RJ float, RN float, RO float, RR float, RS float, SC float, SE float, SP float, [TO] float, "
        "PRIMARY KEY CLUSTERED (ncm))" },
    { "nfe_terminal_status", Tabela,
        "(token32 varchar(32) NOT NULL, token varchar(20), cod_cli int, cnpj varchar(14), uf varchar(2), "
        "data_atualizacao datetime, modo_envio_atual int, qtde_pendente int, ultima_nota_online datetime, "
        "ultima_nota_offline datetime, data_inicial_pendente datetime, data_final_pendente datetime, "
        "percentual_contingencia int, percentual_contingencia_hoje int, ultimo_tempo_transmissao int, "
        "tempo_medio_transmissao int, PRIMARY KEY CLUSTERED (token32))" },
    { "promocao_agenda", Tabela,
        "(id_agenda int NOT NULL, descricao varchar(100), data_ini datetime, data_fin datetime, "
        "dom varchar(1) DEFAULT ('T'), seg varchar(1) DEFAULT ('T'), ter varchar(1) DEFAULT ('T'), "
        "qua varchar(1) DEFAULT ('T'), qui varchar(1) DEFAULT ('T'), sex varchar(1) DEFAULT ('T'), "
        "sab varchar(1) DEFAULT ('T'), PRIMARY KEY CLUSTERED (id_agenda))" },
    { "promocao_qtde", Tabela,
        "(id_promo int NOT NULL, id_agenda int, descricao varchar(100), qtde_prod float DEFAULT (0), "
        "perc_desconto float DEFAULT (0), vlr_preco float DEFAULT (0), flg_tipo varchar(1), "
        "chk_ativo varchar(1) NOT NULL DEFAULT ('T'), PRIMARY KEY CLUSTERED (id_promo))" },
    { "promocao_qtde", "qtde_limite", "int" },
    { "promocao_qtde", "flg_origem", "varchar(1)" },
    { "promocao_qtde_item", Tabela,
        "(id int NOT NULL, id_promo int, cod_prod int, chk_ativo varchar(1) DEFAULT ('T'), PRIMARY KEY CLUSTERED "
        "(id))" },
    { "promocao_qtde_item", "flg_origem", "varchar(1)" },
    { "promocao_escala_valor", Tabela,
        "(id int NOT NULL, id_promo int, qtde_prod float DEFAULT (0), vlr_desconto float DEFAULT (0), "
        "vlr_preco float DEFAULT (0), chk_ativo varchar(1) NOT NULL DEFAULT ('T'), PRIMARY KEY CLUSTERED (id))" },
    { "cpp_movimentacao", Tabela,
        "(hash varchar(32) NOT NULL, num_cartao varchar(16) NOT NULL, data datetime NOT NULL, "
        "identificacao varchar(1) NOT NULL, valor decimal(18,2) NOT NULL, cod_usuario int NOT NULL, doc_venda int, "
        "doc_credito int, forma_pag varchar(1), PRIMARY KEY CLUSTERED (hash))" },
    { "cpp_produto_desconto", Tabela,
        "(cod_prod int NOT NULL, perc_desconto float NOT NULL, chk_ativo varchar(1), dia_semana int, "
        "PRIMARY KEY CLUSTERED (cod_prod))" },
    { "adm_voucher_auto", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, tipo_voucher int, valor_minimo float, perc_voucher float, "
        "valor_maximo_voucher float, validade int, chk_prazo varchar(1) NOT NULL DEFAULT ('F'), "
        "chk_cartao varchar(1) NOT NULL DEFAULT ('F'), chk_ativo varchar(1) NOT NULL DEFAULT ('F'), "
        "PRIMARY KEY CLUSTERED (id))" },
    { "nfe_documento_eletronico", Tabela,
        "(autonum int IDENTITY(1,1) NOT NULL, cod_vnd_nota int, cod_fun int, seq_cxa int, id varchar(32) NOT NULL, "
        "data_emissao datetime, data_resposta datetime, nf_modelo int, flg_tipo_documento varchar(1), "
        "documento_xml_envio xml, documento_xml_resposta xml, status_envio varchar(1), cod_resposta int, "
        "txt_resposta varchar(255), nf_numero int, nf_serie varchar(10), nf_chave varchar(44), cod_sessao int, "
        "cod_sessao_consulta int, cod_versao_app int, txt_msg_erro varchar(255), flg_gerar_venda varchar(1), "
        "modelo_contingencia int, flg_cancelar varchar(1), id_contingencia varchar(32), msg_interativa varchar(100), "
        "chk_assinar varchar(1) DEFAULT ('F'), chk_finalizado varchar(1) DEFAULT ('F'), "
        "PRIMARY KEY CLUSTERED (autonum))" },
    { "nfe_documento_eletronico", "cod_cli", "int" },
    { "nfe_documento_eletronico", "chk_gerar_nf_numero", "varchar(1)" },
    { "nfe_documento_eletronico", "tipo_cartao", "int" },
    { "nfe_documento_eletronico", "bandeira", "varchar(50)" },
    { "nfe_documento_eletronico", "cod_rede", "varchar(2)" },
    { "nfe_documento_eletronico", "flg_dc", "varchar(1)" },
    { "nfe_documento_eletronico", "nsu", "varchar(25)" },
    { "nfe_documento_eletronico", "rede_adquirente", "varchar(50)" },
    { "nfe_documento_eletronico", "autorizacao", "varchar(10)" },
    { "nfe_documento_eletronico", "parcelas", "varchar(1)" },
    { "nfe_documento_eletronico", "cnpj_adquirente", "varchar(14)" },
    { "nfe_documento_eletronico", "num_cartao", "varchar(16)" },
    { "nfe_documento_eletronico", "json_config", "varchar(max)" },
    { "vnd_item_imp_nf", Tabela,
        "(nf_modelo varchar(2) NOT NULL, nf_serie int NOT NULL, nf_numero int NOT NULL, nf_item int NOT NULL, "
        "cod_vnd_nota int, cst varchar(3), orig int, vBC float, pICMS float, vICMS float, modBCST int, pMVAST float, "
        "pRedBCST float, vBCST float, pICMSST float, vICMSST float, pRedBC float, vICMSDeson float, motDesICMS int, "
        "vICMSOp float, pDif float, vICMSDif float, vBCSTRet float, vICMSSTRet float, CSOSN varchar(3), "
        "pCredSN float, vCredICMSSN float, PIS_CST varchar(3), PIS_Vbc float, PIS_pPIS float, PIS_vPIS float, "
        "PIS_qBCProd float, PIS_vAliqProd float, PRIMARY KEY CLUSTERED (nf_modelo, nf_serie, nf_numero, nf_item))" },
    { "vnd_item_obs", Tabela,
        "(cod_vnd_item int NOT NULL, observacao varchar(255), PRIMARY KEY CLUSTERED (cod_vnd_item))" },
    { "vnd_item_imp_nf", "vProd", "float" },
    { "vnd_item_imp_nf", "vDesc", "float" },
    { "vnd_item_imp_nf", "vOutro", "float" },
    { "vnd_item_imp_nf", "vFrete", "float" },
    { "vnd_item_imp_nf", "COFINS_CST", "varchar(3)" },
    { "vnd_item_imp_nf", "COFINS_vBC", "float" },
    { "vnd_item_imp_nf", "COFINS_pCOFINS", "float" },
    { "vnd_item_imp_nf", "COFINS_vCOFINS", "float" },
    { "vnd_item_imp_nf", "COFINS_qBCProd", "float" },
    { "vnd_item_imp_nf", "COFINS_vAliqProd", "float" },
    { "vnd_item_imp_nf", "chk_exportado", "varchar(1)" },
    { "vnd_item_imp_nf", "cod_exporta", "int" },
    { "nfe_terminal_status", "qtde_rejeitada", "int" },
    { "nfe_terminal_status", "qtde_notas", "int" },
    { "nfe_terminal_status", "qtde_notas_hoje", "int" },
    { "promocao_lista_produtos", Tabela,
        "(id int NOT NULL, id_promo int, id_lista int, cod_prod int, chk_ativo varchar(1), PRIMARY KEY CLUSTERED "
        "(id))" },
    { "promocao_lista_produtos", "chk_obrigatorio", "varchar(1)" },
    { "promocao_qtde_presente", Tabela,
        "(id int NOT NULL, id_promo int, cod_prod int, perc_desconto float, flg_origem varchar(1), "
        "chk_ativo varchar(1) DEFAULT ('T'), PRIMARY KEY CLUSTERED (id))" },
    { "promocao_cfg", Tabela, "(sct_hash varchar(64))" },
    { "nfe_cfg_adicional", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, cod_cli int, cnpj varchar(14) NOT NULL, js_config varchar(max), "
        "PRIMARY KEY CLUSTERED (id))" },
    { "nfe_cfg_adicional", "js_tarefas", "varchar(max)" },
    { "trf_executada", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, tarefa varchar(12), recorrencia varchar(1) NOT NULL, data_efetuada datetime, "
        "status int, PRIMARY KEY CLUSTERED (id))" },
    { "sct_cfg", Tabela, "(id int IDENTITY(1,1) NOT NULL, hash_js varchar(64) NOT NULL, PRIMARY KEY CLUSTERED (id))" },
    { "dotz_cfg", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, qtde_pontos_real float, client_id varchar(32), client_secret varchar(32), "
        "PRIMARY KEY CLUSTERED (id))" },
    { "ncm_list", Tabela,
        "(ncm varchar(8) NOT NULL, vigencia_ini datetime, vigencia_fin datetime, ncm_pos_vigencia varchar(8), "
        "PRIMARY KEY CLUSTERED (ncm))" },
    { "ncm_list", "vigencia_ini", "datetime" },
    { "ncm_list", "vigencia_fin", "datetime" },
    { "ncm_list", "ncm_pos_vigencia", "varchar(8)" },
    { "ncm_cest", Tabela, "(ncm varchar(8) NOT NULL, cest varchar(8) NOT NULL, PRIMARY KEY CLUSTERED (ncm, cest))" },
    { "nfe_versao_tabelas", Tabela,
        "(tabela varchar(10) NOT NULL, cod_versao int NOT NULL, PRIMARY KEY CLUSTERED (tabela))" },
    { "vnd_nota_pgto", Tabela,
        "(id varchar(48) NOT NULL, cod_vnd_nota int, tipo varchar(1), valor float, autorizacao varchar(48), "
        "PRIMARY KEY CLUSTERED (id))" },
    { "vnd_nota_forma_pag", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, cod_vnd_nota int, cod_forma_nfe int, forma_primaria int, "
        "vlr_total numeric(18,2), chk_exportado varchar(1) DEFAULT ('F'), cod_exporta int, PRIMARY KEY CLUSTERED "
        "(id))" },
    { "vnd_nota_forma_pag", "cod_origem", "varchar(2)" },
    { "vnd_item_cancel_mobile", Tabela,
        "(autonum int NOT NULL, id varchar(32) NOT NULL, cod_func int, cod_func_cancel int, data_emissao datetime, "
        "hora_emissao datetime, cod_prod int, qtde_saida numeric(18,3), vlr_preco_unit float, vlr_preco_total float, "
        "chk_exportado varchar(1), cod_exporta int, PRIMARY KEY CLUSTERED (id))" },
    { "pse_pix", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, cod_vnd_nota int NOT NULL, hash varchar(48), id_pagamento int, "
        "alias varchar(15), valor float, valor_pago float, chk_pago varchar(1), chk_devolvido varchar(1), "
        "tarifa_sh float, PRIMARY KEY CLUSTERED (id))" },
    { "pse_config", Tabela,
        "(id int NOT NULL, cnpj varchar(14), cod_cli int NOT NULL, percentual float, taxa_minima float, "
        "taxa_maxima float, tarifa_sh float, chk_producao varchar(1), chk_ativo varchar(1), "
        "chk_permite_cancelar varchar(1), token varchar(255), PRIMARY KEY CLUSTERED (id))" },
    { "excecao_replicacao", Tabela,
        "(nome_tabela varchar(100), nome_campo varchar(100), condicao text, id_excecao int)" },
    { "mch_pix", Tabela,
        "(id int IDENTITY(1,1) NOT NULL, cod_vnd_nota int NOT NULL, hash varchar(48), id_pagamento int, valor float, "
        "chk_pago varchar(1), PRIMARY KEY CLUSTERED (id))" },
    { "troco_solidario", Tabela,
        "(cod_vnd_nota int NOT NULL, cnpj varchar(14), nome varchar(60), valor float, data datetime, "
        "chk_exportado varchar(1) DEFAULT ('F'), PRIMARY KEY CLUSTERED (cod_vnd_nota))" },
};

// Only whole tables, without any column step. tef_bandeiras has to exist before the two steps of
// passosVenda that add chk_ativo and chk_exibir_caixa to it can work; both columns are already in
// the definition here, with the same type and default, so the two places have to change together.
// BARRAS_VINCULADA, tef_bandeiras and INTEGRADOR_STATUS have no primary key, which means that the
// engine accepts repeated rows in them.
constexpr TPassoEstrutura tabelasRetaguarda[] = {
    { "BARRAS_VINCULADA", Tabela, "(COD_LOJA int, COD_PROD int, CODIGO_BARRAS varchar(14))" },
    { "IMAGEM_DEPART", Tabela, "(COD_DEPART int NOT NULL, ICONE_DEPART image, PRIMARY KEY CLUSTERED (COD_DEPART))" },
    { "tef_bandeiras", Tabela,
        "(bandeira varchar(30), flg_tipo varchar(1), chk_ativo varchar(1) NULL DEFAULT ('T'), "
        "chk_exibir_caixa varchar(1) NULL DEFAULT ('T'))" },
    // Written by the back office's integrator; empty, it tells the till that none runs.
    { "INTEGRADOR_STATUS", Tabela,
        "(ULTIMA_IMPORTACAO datetime, ULTIMA_EXPORTACAO datetime, ULTIMO_PACOTE varchar(100), "
        "ULTIMA_MENSAGEM varchar(255), STATUS_PRODUTO int, STATUS_INTEGRADOR int, TEMPO_EXPORTACAO int, "
        "TEMPO_IMPORTACAO int, IP_SERVIDOR varchar(50), PORTA_SERVIDOR int)" },
};

// The key of nfe_documento joins the sale and modo_emissao, so a sale may hold one document for
// each emission mode: (10, 0) and (10, 1) live side by side, and a second (10, 0) is refused. That
// is why modo_emissao is NOT NULL with a default. nfe_cancelada takes one row per sale, and
// nfe_inutiliza is numbered by the engine. The last two tables are also created by passosVenda,
// there with some columns added by later steps, so a new column belongs in both lists.
constexpr TPassoEstrutura tabelasXml[] = {
    { "nfe_documento", Tabela,
        "(cod_vnd_nota int NOT NULL, data_emissao datetime, documento_xml xml, flg_enviada varchar(1), "
        "protocolo_canc varchar(15), chk_exportado varchar(1) DEFAULT ('F'), cod_exporta int, "
        "protocolo_aut varchar(15), nf_chave varchar(44), digest_value varchar(32), cod_status int, "
        "nf_modelo varchar(2), cod_rejeicao int, qtde_rejeicao int, modo_emissao int NOT NULL DEFAULT (0), "
        "tempo_transmissao int, cod_tipo_emissao int, idh varchar(32), envio_dono varchar(60), envio_inicio datetime, "
        "CONSTRAINT pk_nfc_documento PRIMARY KEY CLUSTERED (cod_vnd_nota, modo_emissao))" },
    { "nfe_cancelada", Tabela,
        "(cod_vnd_nota int NOT NULL, data_cancel datetime, documento_xml xml, protocolo_canc varchar(15), "
        "nf_chave varchar(44), chk_exportado varchar(1), cod_exporta int, nf_modelo int, nf_numero int, "
        "PRIMARY KEY CLUSTERED (cod_vnd_nota))" },
    { "nfe_inutiliza", Tabela,
        "(autonum int IDENTITY(1,1) NOT NULL, data_emissao datetime, documento_xml xml, nf_serie int, nf_ini int, "
        "nf_fin int, nf_modelo varchar(2), protocolo varchar(15), chk_exportado varchar(1), cod_exporta int, "
        "PRIMARY KEY CLUSTERED (autonum))" },
};

// The columns that later versions gave the tables of an XML database: the send queue's claim of a
// sale's rows (who holds them, since when).
constexpr TPassoEstrutura colunasXml[] = {
    { "nfe_documento", "envio_dono", "varchar(60)" },
    { "nfe_documento", "envio_inicio", "datetime" },
};

// Each holds the columns that the statements of ringing up and closing a sale compare with a value.
constexpr TIndiceEstrutura indicesVenda[] = {
    { "ix_produto_barras", "PRODUTO", "CODIGO_BARRAS" },
    { "ix_produto_embalagem", "PRODUTO", "BARRAS_EMBALAGEM" },
    { "ix_produto_cest_ncm", "produto_cest", "ncm" },
    // A sale's items; the sale's total, summed at every item, is read from the index alone.
    { "ix_vnd_item_nota_total", "VND_ITEM", "COD_VND_NOTA, CHK_EXCLUIDO, VLR_PRECO_TOTAL", "ix_vnd_item_nota" },
    { "ix_vnd_nota_numero", "VND_NOTA", "NF_MODELO, NF_SERIE, NF_NUMERO" },
    { "ix_vnd_nota_exportado", "VND_NOTA", "CHK_EXPORTADO" },
    { "ix_vnd_nota_forma_pag_nota", "vnd_nota_forma_pag", "cod_vnd_nota" },
};

// The documents still to send or to cancel, looked for at every new receipt: without these the
// engine reads every document of the half-year, each with its whole XML.
constexpr TIndiceEstrutura indicesXml[] = {
    { "ix_nfe_documento_envio", "nfe_documento", "flg_enviada" },
    { "ix_nfe_documento_cancelamento", "nfe_documento", "protocolo_canc" },
};

// The body of the procedure. Names reach the dynamic batch only through QUOTENAME; the filter is the
// caller's, and the program passes only filters that it builds from dates.
constexpr const char* corpoProcedureReplica = R"(CREATE PROCEDURE NORVA_REPLICA_REGISTRO
    @BancoEstacao varchar(100),
    @tabela varchar(100),
    @where varchar(400)
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @campos nvarchar(max), @coluna int, @nome sysname, @destino nvarchar(400),
        @identidade int, @sql nvarchar(max)
    SET @campos = N''
    SELECT @coluna = MAX(column_id) FROM SYS.COLUMNS WHERE object_id = OBJECT_ID(@tabela)
    WHILE @coluna >= 1
    BEGIN
        SET @nome = NULL
        SELECT @nome = name FROM SYS.COLUMNS WHERE object_id = OBJECT_ID(@tabela) AND column_id = @coluna
        IF @nome IS NOT NULL AND NOT EXISTS (SELECT 1 FROM excecao_replicacao
                WHERE nome_tabela = @tabela AND nome_campo = @nome)
            SET @campos = @campos + CASE WHEN @campos = N'' THEN N'' ELSE N', ' END + QUOTENAME(@nome)
        SET @coluna = @coluna - 1
    END
    SET @destino = QUOTENAME(@BancoEstacao) + N'.dbo.' + QUOTENAME(@tabela)
    SET @sql = N''
    BEGIN TRY
        SET @identidade = 0
        SET @sql = N'SELECT @n = COUNT(*) FROM ' + QUOTENAME(@BancoEstacao)
            + N'.sys.identity_columns WHERE object_id = OBJECT_ID(@d)'
        EXEC sp_executesql @sql, N'@d nvarchar(400), @n int OUTPUT', @destino, @identidade OUTPUT
        SET @sql = N'INSERT INTO ' + @destino + N' (' + @campos + N') SELECT ' + @campos + N' FROM '
            + QUOTENAME(@tabela) + N' WHERE ' + @where
        IF @identidade > 0
            SET @sql = N'SET IDENTITY_INSERT ' + @destino + N' ON; ' + @sql + N'; SET IDENTITY_INSERT '
                + @destino + N' OFF'
        EXEC (@sql)
    END TRY
    BEGIN CATCH
        PRINT ERROR_MESSAGE() + N' ' + @sql
    END CATCH
END)";

} // namespace

// The order is part of the data: where this list creates a table, its column steps come later, as
// VND_NOTA does before FLG_CONFIRMADA. Other tables, such as CLIENTE, PRODUTO and LOJA, are only
// extended here and must already exist. Some columns appear twice, in the table's definition and
// as a step: nome_sat of nfe_sat_cfg reaches a new table through the first and an older table
// through the second. SQL Server refuses to add a column that is already there, so the caller has
// to look before it adds one.
std::span<const TPassoEstrutura> PassosEstruturaVenda()
{
    // For a column added to a table with rows, the definition decides what the old rows hold. NOT
    // NULL needs a default, as REGIME_TRIB has, and the old rows then receive 0; without the
    // default SQL Server refuses the column. A nullable column leaves NULL in the old rows even
    // when it has a default, as with ID_KIT, whose 0 goes only to rows inserted later without a
    // value.
    return passosVenda;
}

// Table steps in the same form as those of PassosEstruturaVenda, so the same code can run both.
// They do not depend on each other and could run in any order among themselves, but tef_bandeiras
// has to come before the sale steps that extend it.
std::span<const TPassoEstrutura> TabelasRetaguardaEmbutida()
{
    // The view covers the array's own length, so an entry added to the array reaches the caller
    // with no count to adjust.
    return tabelasRetaguarda;
}

// The tables for the documents' XML. The sale steps also name nfe_documento, but only to add
// columns such as nf_chave and COD_STATUS, which this definition already has; they never create
// it. Letter case differs between the lists, nfe_Inutiliza there and nfe_inutiliza here, so a
// comparison of names made in the program has to ignore case.
std::span<const TPassoEstrutura> TabelasBancoXml()
{
    // A table that already exists does not gain a column by an edit of its definition: such a
    // column also needs a step in colunasXml.
    return tabelasXml;
}

// To be run after TabelasBancoXml, since each step extends nfe_documento. Both columns are in that
// table's definition too, so a database made from the current definition already has them, and the
// steps matter only to older ones. They accept NULL, so rows written before the columns existed
// hold no owner and no start time.
std::span<const TPassoEstrutura> ColunasBancoXml()
{
    // The arrays are constants with static lifetime: the views and the texts they point to stay
    // valid for the whole run, and the caller neither frees nor changes them.
    return colunasXml;
}

// An entry gives the index name, the table and the columns in key order. That order matters,
// because the engine can seek only from the first column on: ix_vnd_nota_numero serves a search by
// NF_MODELO, by NF_MODELO and NF_SERIE, or by all three, but not one by NF_NUMERO alone. In
// ix_vnd_item_nota_total the sale comes first for the same reason, and VLR_PRECO_TOTAL is there
// only to spare the engine a visit to the row.
std::span<const TIndiceEstrutura> IndicesVendaEmbutida()
{
    // The tables must exist first. VND_ITEM, VND_NOTA and vnd_nota_forma_pag are created by the
    // sale steps, while PRODUTO and produto_cest are created by no list here. One entry carries a
    // fourth text, the name of another index, ix_vnd_item_nota; the remaining entries leave that
    // member at its default.
    return indicesVenda;
}

// Both indexes are on nfe_documento, so they come after TabelasBancoXml. Each holds a single
// column beside the key of the row, which keeps it small next to a table whose rows carry whole
// documents. The price is that each change of flg_enviada or protocolo_canc also updates an index.
std::span<const TIndiceEstrutura> IndicesBancoXmlEmbutido()
{
    // These belong with the XML tables and are kept apart from indicesVenda, so that each list can
    // be run on the database that holds its tables.
    return indicesXml;
}

// Gives the batch that installs the procedure copying rows of a table into the same table of
// another database. The body walks the columns from the highest column_id down, so a table (a, b,
// c) is listed as [c], [b], [a]; INSERT and SELECT share that list, which keeps each value under
// its column. @nome is cleared on each turn because dropped columns leave gaps in the ids, and a
// stale name would be listed twice. Columns named for the table in excecao_replicacao are left
// out.
QString TextoProcedureReplica()
{
    // CREATE PROCEDURE must open its batch: it runs as the text of EXEC, its quotes doubled.
    QString corpo = QString::fromUtf8(corpoProcedureReplica);
    // Done on the body alone, before the wrapping below: doubling the quotes of the finished text
    // would also double the ones that delimit it for EXEC. For example, SET @sql = N'' travels as
    // SET @sql = N'''' and is N'' again when EXEC runs it. An undoubled quote would end the
    // literal in the middle of the body.
    corpo.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The procedure is created only where it is missing, so an edit of the body does not reach a
    // database that already has it. Inside the body, SET IDENTITY_INSERT and the INSERT form one
    // dynamic text because the setting ends with the batch that made it; it is added only when the
    // destination has an identity column, as SQL Server refuses it otherwise. An error caught
    // during the copy is printed and not raised, so a call that returns normally does not prove
    // that rows were copied.
    return QStringLiteral("IF NOT EXISTS (SELECT NAME FROM SYS.OBJECTS WHERE NAME = 'NORVA_REPLICA_REGISTRO' "
                          "AND TYPE IN ('P', 'PC'))\nEXEC (N'")
        + corpo + QStringLiteral("')");
}
