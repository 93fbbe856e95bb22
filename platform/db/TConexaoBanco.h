#pragma once
// A connection to one database, opened from an ADO-style connection string ("Provider=...;
// Password=...;User ID=...;Initial Catalog=...;Data Source=...;Workstation ID=..."), on the engine of
// the installation (MotorBanco.h). Statements are SQL Server texts with named parameters (":piFun"):
// the dialect gives them the engine's form and the values travel bound, never inside the text.
// Operations on a closed connection open it first, as ADO does. Errors raise EErroBanco.

#include "platform/db/MotorBanco.h"
#include "platform/db/TResultadoSql.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class TComandoSqlite;
struct sqlite3;
class TDialetoBanco;
class QSqlError;

// Why a connection closed: the program closed it, or the link to the database was lost.
enum class TMotivoDesconexao { Fechamento, Perda };

// When a commit on the embedded engine is on the disk. Imediata: before the commit returns (the
// engine waits for the disk). ComAProxima: the commit is in the database's log at once, so that the
// program ending abruptly loses nothing of it, but the wait for the disk is left to the next commit
// of the same database that waits, to Sincroniza, or to the engine's next checkpoint; a power cut
// before that loses it, and never a commit that was on the disk before it. On a database server
// every commit is on its disk.
enum class TDurabilidade { Imediata, ComAProxima };

class TConexaoBanco : public QObject {
public:
    explicit TConexaoBanco(const QString& nome, QObject* parent = nullptr);
    ~TConexaoBanco() override;
    TConexaoBanco(const TConexaoBanco&) = delete;
    TConexaoBanco& operator=(const TConexaoBanco&) = delete;

    int Tag() const { return tag_; }
    void DefineTag(int tag) { tag_ = tag; }

    QString ConnectionString() const { return string_; }
    // Closes the connection when it is open, then keeps the new string for the next opening.
    void DefineConnectionString(const QString& texto);

    // The engine; the installation's unless one is fixed here.
    TMotorBanco Motor() const;
    void DefineMotor(TMotorBanco motor) { motorFixo_ = motor; }
    const TDialetoBanco& Dialeto() const;
    // The database the statements run in: Initial Catalog, or the one chosen by USE.
    QString Catalogo() const { return catalogo_; }

    bool Connected() const { return conectado_; }
    void Open();
    void Close();

    void BeginTrans();
    void CommitTrans();
    // Nothing happens when no transaction is open.
    void RollbackTrans();
    bool InTransaction() const { return transacao_; }

    // The durability of the commits from now on (Imediata when the connection opens): a transaction
    // commits with the durability it had when it began.
    void DefineDurabilidade(TDurabilidade durabilidade);
    TDurabilidade Durabilidade() const { return durabilidade_; }
    // The commits of this connection made ComAProxima since its last wait for the disk are on the
    // disk when it returns (one wait; none when there is nothing to wait for). Raises EErroBanco when
    // the disk refused.
    void Sincroniza();
    // A savepoint of the open transaction: what follows it can be undone alone while the transaction
    // goes on (SQL Server's SAVE TRANSACTION). DesfazAtePonto undoes back to it and ends it, as
    // LiberaPonto keeps what follows it and ends it. They raise EErroBanco when no transaction is
    // open or the engine refused (a transaction the engine itself ended lost its savepoints).
    void MarcaPonto(const QString& nome);
    void DesfazAtePonto(const QString& nome);
    void LiberaPonto(const QString& nome);

    // Runs a statement; returns the rows it changed (-1 when the engine does not tell).
    int Execute(const QString& sql);
    int Execute(const QString& sql, const QStringList& nomes, const QVariantList& valores);
    // Runs each statement of a script (SQL Server batches at "GO" lines; on SQLite also each ";").
    void ExecutaScript(const QString& script);
    // Runs a select and reads all its rows. Parameters missing from `nomes` are null.
    TResultadoSql Consulta(const QString& sql, const QStringList& nomes = {}, const QVariantList& valores = {});

    // Catalogue questions of this connection's database (names compared ignoring case).
    bool TabelaExiste(const QString& tabela);
    bool ColunaExiste(const QString& tabela, const QString& coluna);
    // The width of a text column; -1 for a max or non-text column, 0 when the column does not exist.
    int LarguraColuna(const QString& tabela, const QString& coluna);
    // The length of a column in bytes as SQL Server's catalogue gives it (-1 for the max types), on
    // SQLite worked out from the declared type; 0 when the column does not exist.
    int TamanhoColuna(const QString& tabela, const QString& coluna);
    QStringList ChavePrimaria(const QString& tabela);
    bool BancoExiste(const QString& banco);
    void CriaBanco(const QString& banco);
    // Creates the database unless it exists, in one statement on SQL Server (its files in `pasta`, a
    // folder of the server ending with its separator); on SQLite its file in the terminal's folder.
    void CriaBancoSeAusente(const QString& banco, const QString& pasta);
    // The identity value that the last insert of this connection created.
    QVariant UltimoId();

    // Drops the link under the connection as a server ending the session does: the connection still
    // counts as open, and the next statement finds it lost.
    void Interrompe();

    // Called after the connection closed, with the reason.
    std::function<void(TConexaoBanco&, TMotivoDesconexao)> AfterDisconnect;
    // Called with every statement, as the program wrote it, before it runs (tests record them).
    std::function<void(const QString&)> AntesDeExecutar;

private:
    TResultadoSql Roda(const QString& sql, const QStringList& nomes, const QVariantList& valores);
    // Where the disk is full when the engine's last failure was for want of space (see EErroBanco);
    // empty otherwise. `erro` is the Qt driver's error of the failure, when it went through the driver.
    QString LocalDiscoCheio(const QSqlError* erro) const;
    // Raises EErroBanco::DeDiscoCheio(mensagem, ...) when LocalDiscoCheio says so.
    void LevantaSeDiscoCheio(const QString& mensagem, const QSqlError* erro) const;
    bool RodaComandoDoSqlite(const QString& sql);
    void AbreBase(const QString& catalogo);
    void FechaBase();
    void Anexa(const QString& banco);
    void UsaBanco(const QString& banco);
    void AlteraColunaSqlite(const QString& tabela, const QString& coluna, const QString& definicao);
    void Perde();
    void AplicaDurabilidade(sqlite3* base);
    // What a commit just made means for Sincroniza: the rows the engine had changed before it.
    void NotaCommit(sqlite3* base, qint64 mudancasAntes);
    // Starts writing to the disk what the commits that did not wait left in the logs, without
    // waiting for it (at most once in a short while): the wait that takes them there later finds
    // most of it written. Nothing counts as durable before that wait.
    void AdiantaEscritaLog(sqlite3* base);
    void FechaLogsAdiantados();

    struct TComandoPreparado {
        QString Texto; // the engine's text, with "?" for the parameters
        QStringList Ordem; // the parameter of each "?"
        QStringList Bancos; // other databases it names
        QStringList Seguintes; // statements the engine runs after it
        bool Vazio = false; // nothing to run on this engine
        std::shared_ptr<TComandoSqlite> Direto; // its compiled form, kept on the embedded engine
    };

    QString nomeQt_;
    int tag_ = 0;
    QString string_;
    std::optional<TMotorBanco> motorFixo_;
    TMotorBanco motor_ = TMotorBanco::Sqlite;
    bool conectado_ = false;
    bool transacao_ = false;
    TDurabilidade durabilidade_ = TDurabilidade::Imediata;
    TDurabilidade aplicada_ = TDurabilidade::Imediata; // what the embedded engine was told
    bool semEspera_ = false; // a commit made ComAProxima waits for the disk
    qint64 mudancasNoInicio_ = 0; // the engine's count of changed rows when the transaction began
    QString catalogo_;
    QStringList anexados_;
    QHash<QString, TComandoPreparado> preparados_;
    QHash<QString, int> logsAdiantados_; // a descriptor of each log whose writing is started early
    qint64 ultimoAdiantamento_ = 0; // when it was last started (ms of a steady clock)
};
