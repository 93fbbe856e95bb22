#pragma once
// The owner of the five database connections, identified by their tags: DBVenda (7, the sales
// database), DBComanda (77, comandas), DBServer (777, the store server), DBSatFiscal (7777, the SAT
// hand-off) and dbXml (77777, the fiscal XML of the current half-year). Creating it builds the five
// connection strings from [DATABASE] of Norva.ini and the logins, keeps them in ParametrosSistema and
// gives them to the connections without opening them.

#include <QObject>
#include <QString>

class TConexaoBanco;
enum class TMotivoDesconexao;

class TDMConnect : public QObject {
public:
    explicit TDMConnect(QObject* parent = nullptr);
    ~TDMConnect() override;

    TConexaoBanco* DBVenda = nullptr;
    TConexaoBanco* DBComanda = nullptr;
    TConexaoBanco* DBServer = nullptr;
    TConexaoBanco* DBSatFiscal = nullptr;
    TConexaoBanco* dbXml = nullptr;

    // Builds the strings and applies them to DBVenda, dbXml, DBComanda, DBServer and DBSatFiscal.
    void DataModuleCreate();
    // When the text, trimmed, is not empty: closes the connection and gives it the text.
    void AplicaStringConexao(TConexaoBanco* conexao, const QString& texto);
    // Opens the connection when it is closed, after its server answered; True when it is usable.
    // The store-server connection is left as it is (its datasets open it).
    bool ConectaBanco(TConexaoBanco* conexao);
    // Whether the server of a Data Source answers.
    bool ServerOnline(const QString& host);
    // Closes the connection; the store-server one only when ParametrosSistema.ConnServerADO is set.
    void DesconectaBanco(TConexaoBanco* conexao);
    // Reopens the sales and XML connections.
    bool ReconectaVenda();

    // After-disconnect events: a lost link reconnects the connection that lost it.
    void DBVendaAfterDisconnect(TConexaoBanco& conexao, TMotivoDesconexao motivo);
    void DBComandaAfterDisconnect(TConexaoBanco& conexao, TMotivoDesconexao motivo);

private:
    QString StringDaTag(int tag) const;
};

extern TDMConnect* DMConnect;
