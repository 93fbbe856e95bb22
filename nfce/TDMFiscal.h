#pragma once
// The fiscal data module: the document store, the send queue and the contingency. It works on two
// connections of the connection module that the till start-up lends it.

#include <QObject>

#include <cstdint>

class TConexaoBanco;
class TNFe;
class TVEZuNFe;
enum class TnfFormaPagamento : uint8_t;

class TDMFiscal : public QObject {
    Q_OBJECT
public:
    explicit TDMFiscal(QObject* parent = nullptr);
    ~TDMFiscal() override;

    TConexaoBanco* ConexaoXml = nullptr; // the fiscal XML database (not owned)
    TConexaoBanco* ConexaoVenda = nullptr; // the sales database (not owned)

    void IniciaConexao(TConexaoBanco* ConnectionXml, TConexaoBanco* ConectionVenda);
    void DataModuleDestroy();
    // The first nfe_cfg row into ParametrosSistema.NF_Config, without the mail settings, on
    // ConexaoVenda; a missing row or a database error is logged.
    void CarregaConfigFiscal();

    // One vnd_nota_forma_pag row per payment of the first document of the component (the document
    // just issued), on the sales connection; a failed row is logged and the next one follows.
    void GravaFormaPag(int cupom, TVEZuNFe* NF);
    void GravaFormaPag(int cupom, const TNFe& NFe);
    // The numeric payment code of a payment kind (1 cash ... 99 other).
    static int TPagToPag(TnfFormaPagamento forma);
};

extern TDMFiscal* DMFiscal;
