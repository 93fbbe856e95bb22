#pragma once
// The fiscal data module: the document store, the send queue and the contingency. It works on two
// connections of the connection module that the till start-up lends it.

#include <QObject>

class TConexaoBanco;

class TDMFiscal : public QObject {
    Q_OBJECT
public:
    explicit TDMFiscal(QObject* parent = nullptr);
    ~TDMFiscal() override;

    TConexaoBanco* ConexaoXml = nullptr;    // the fiscal XML database (not owned)
    TConexaoBanco* ConexaoVenda = nullptr;  // the sales database (not owned)

    void IniciaConexao(TConexaoBanco* ConnectionXml, TConexaoBanco* ConectionVenda);
    void DataModuleDestroy();
    // The first nfe_cfg row into ParametrosSistema.NF_Config, without the mail settings, on
    // ConexaoVenda; a missing row or a database error is logged.
    void CarregaConfigFiscal();
};

extern TDMFiscal* DMFiscal;
