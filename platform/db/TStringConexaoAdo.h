#pragma once
// A connection string in the ADO form that the settings build ("Provider=SQLOLEDB.1;Password=...;
// User ID=...;Initial Catalog=...;Data Source=...;Workstation ID=..."), read into its items, and the
// string each engine opens for it. Keys are found ignoring letter case; the first occurrence wins.

#include <QList>
#include <QPair>
#include <QString>

class TStringConexaoAdo {
public:
    explicit TStringConexaoAdo(const QString& texto = QString());

    QString Valor(const QString& chave) const;
    bool Tem(const QString& chave) const;

    QString Provider() const { return Valor(QStringLiteral("Provider")); }
    QString Catalogo() const { return Valor(QStringLiteral("Initial Catalog")); }
    QString Servidor() const { return Valor(QStringLiteral("Data Source")); }
    QString Usuario() const { return Valor(QStringLiteral("User ID")); }
    QString Senha() const { return Valor(QStringLiteral("Password")); }
    QString Estacao() const { return Valor(QStringLiteral("Workstation ID")); }

    // The ODBC string of SQL Server through the given driver (FreeTDS): the server as host, port or
    // named instance, the catalogue, the login, TDS 7.4, UTF-8 texts and the encryption of the
    // installation ([BANCO] Criptografia: "require" by default).
    QString StringOdbcSqlServer(const QString& driver) const;

private:
    QList<QPair<QString, QString>> itens_;
};

// The parts of a SQL Server "Data Source": host, instance and port ("host\instance", "host,port",
// "tcp:host,port", "." and "(local)" for this machine).
struct TServidorSql {
    QString Host;
    QString Instancia;
    int Porta = 0; // 0 when the text names none
    bool Local = false;
};
TServidorSql LeServidorSql(const QString& dataSource);

// A value as an ODBC string carries it: in braces when it holds ";", "{", "}", "=" or blanks.
QString ValorOdbc(const QString& valor);
