#pragma once
// The shared data module: the datasets of the sales, comanda and XML databases, the fiscal
// components and the routines of every area. The routines of each area are declared in a file of
// their own, TDMDados_<Area>.inc in the folder of the area, and defined in TDMDados_<Area>.cpp beside
// it; the core declares its own here: posting with retries, running one statement on a connection,
// query parameters, the next code of a table, numbers for SQL and the two generic REST calls.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include <nlohmann/json_fwd.hpp>

class QDate;
class QLabel;
class TConjuntoDados;
class TConexaoBanco;
class TConsultaBanco;
class TTabelaMemoria;
class TVEZuNFe;

class TDMDados : public QObject {
public:
    explicit TDMDados(QObject* parent = nullptr);
    ~TDMDados() override;

    // Queries of the sales database (DMConnect->DBVenda).
    TConsultaBanco *qrEmp, *qrConfig, *qrProduto, *qrProd, *qrCons, *qrPesquisaGeral, *qrBarrasVinc, *qrRefer, *qrCli,
        *qrPesqCli, *qrSenha, *qrSenhaCli, *qrFunPag, *tbNota, *tbItem, *qrItem, *qrTotal, *qrTotItens, *qrQtdExp,
        *qrNotaExp, *qrItemExp, *tbPgto, *qrSan, *qrSan2, *qrIdCupom, *qrCesta, *qrBandeiras, *qrProtNfc, *qrStsSat,
        *qrCartaoSatPendente, *qrSequencialPdv, *qrSysVX, *ReceitaGera;
    // Queries of the comanda database (DMConnect->DBComanda).
    TConsultaBanco *qrCart, *qrStsCart, *qrBxItCrt, *qrChkCrt, *qrNotaCMD, *qrRcNota, *qrRcItem, *qrRcNum, *qrGridCmd,
        *qrGridMultiCmd, *qrTotalCmd, *qrCMD_Aberta, *qrCMD_Transf, *qrDocPendentes, *TextAgrupa, *TextNaoAgrupa,
        *TextAgrupaConferencia, *TextSqlOrcamento;
    // Queries and commands of the XML database (DMConnect->dbXml).
    TConsultaBanco *qrNfcPendente, *qrNFCInfo, *qrXml, *qrXmlNav, *ComandoBancoXml, *ComandoBancoXml_Until;
    // Other commands: cmdPDV and the texts of the structure upgrade on the local, server and comanda
    // connections.
    TConsultaBanco *cmdPDV, *OBJETOS_CONEXAO_LOCAL, *OBJETOS_CONEXAO_SERVIDOR, *OBJETOS_CONEXAO_COMANDAS,
        *TextSqlProcedureReplica;
    // Client datasets: cdsProd and tbCons take the rows of qrProd and qrCons; the others are filled by code.
    TTabelaMemoria *cdsProd, *tbCons, *cdsNota, *cdsItem, *cdsDepart, *cdsProdImage, *cdsGroupItens, *cdsSH, *cdsRfid,
        *cdsCred, *cdsPos, *cdsDeb, *cdsDescontoProdPrePago, *cdsNfeCfg, *cdsNfeTerminal, *cdsDelivery;

    // The NF-e/NFC-e fiscal component. This module only holds it: the fiscal services make it as a
    // child of this module (so that it goes with the module) and configure and use it.
    TVEZuNFe* AcNFC = nullptr;

    QString SQLIconeDepart; // department icons of the product lookup
    QString SQLTotalDinheiro; // cash of an operator's movement day (:piFun, :pdDat)
    QString SQLTotalVendas; // sales of an operator's movement day (:piFun, :pdDat)
    QLabel* LabelAuxiliar = nullptr; // a label without owner, for the issuing window

    void DataModuleCreate();
    void DataModuleDestroy();
    // Called at start-up; performs nothing.
    void CarregaAtalhos();

    // Posts a dataset in insert or edit state: 10 tries 200 ms apart, each in a transaction of the
    // sales connection, then the operator is asked whether to try again. True at once in browse state.
    [[nodiscard]] bool GravaRegistro(TConjuntoDados* dataset, const QString& texto);
    // The same for the statements that `grava` runs, all in one transaction of each try.
    [[nodiscard]] bool GravaComTentativas(
        const QString& nome, const QString& texto, const std::function<void()>& grava);
    // Closes the query and sets each named parameter to the value of the same index.
    void AtribuiParametros(TConsultaBanco* query, const QStringList& nomes, const QVariantList& valores);
    // Run one statement on the sales, comanda or XML connection; on an error log it, show the
    // statement when `mostra` is set, and give False. Values from outside go only as parameters.
    [[nodiscard]] bool ExecutaComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    [[nodiscard]] bool ExecutaComandasComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaComandasComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    [[nodiscard]] bool ExecutaXmlComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaXmlComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    // The largest value of the column plus 1; 1 for an empty table or a null. The names are the
    // program's own constants.
    int ProximoCodigo(const QString& tabela, const QString& coluna);
    // Sales not yet exported; -1 on any error.
    int QtdeNaoExportadas();
    // The number as the program writes it, with a decimal point.
    QString FormataValorSql(double valor);
    // The maker's cloud API through the REST client; "[]" unless the call gave an answer.
    QString ExecutaApiRest(
        const QString& endereco, const QString& metodo, const QString& token, const QString& parametros);
    // A function of the maker's data service; no array (null) on an error.
    nlohmann::ordered_json ExecutaRest(const QString& funcao, const nlohmann::ordered_json& parametros);

#include "core/TDMDados_Autentica.inc"
#include "core/TDMDados_Autorizacao.inc"
#include "core/TDMDados_Estrutura.inc"
#include "core/TDMDados_TabelasFiscais.inc"
#include "core/TDMDados_Nuvem.inc"
#include "printing/TDMDados_Impressao.inc"
#include "nfce/TDMDados_Fiscal.inc"
#include "nfce/TDMDados_ConfigFiscal.inc"
#include "nfce/TDMDados_Numeracao.inc"
#include "nfce/TDMDados_DocumentosNfc.inc"
#include "nfce/TDMDados_DocumentoEletronico.inc"
#include "nfce/TDMDados_ExportaXml.inc"
#include "nfce/TDMDados_TributosItem.inc"
#include "nfce/TDMDados_Email.inc"
#include "sat/TDMDados_Sat.inc"
#include "payments/TDMDados_Pagamentos.inc"
#include "payments/TDMDados_Fidelidade.inc"
#include "payments/TDMDados_Pix.inc"
#include "payments/TDMDados_PrePago.inc"
#include "payments/TDMDados_Voucher.inc"
#include "payments/tef/TDMDados_Tef.inc"
#include "restaurant/TDMDados_Restaurante.inc"
#include "sales/TDMDados_Vendas.inc"
#include "sales/TDMDados_Cancelamento.inc"
#include "sales/TDMDados_Rateio.inc"
#include "sales/TDMDados_Pagamento.inc"
#include "sales/TDMDados_Produtos.inc"
#include "sales/TDMDados_Operador.inc"
#include "sales/TDMDados_Caixa.inc"
#include "sales/TDMDados_Saldos.inc"
#include "sales/TDMDados_Clientes.inc"
#include "sales/TDMDados_TerminalCliente.inc"
#include "sales/TDMDados_Promocao.inc"
};

extern TDMDados* DMDados;
