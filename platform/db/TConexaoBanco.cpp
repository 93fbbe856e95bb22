#include "platform/db/TConexaoBanco.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/CatalogosSqlite.h"
#include "platform/db/TComandoSqlite.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TDialetoSqlite.h"
#include "platform/db/TStringConexaoAdo.h"
#include "platform/maker/NorvaFls.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStorageInfo>

#include <sqlite3.h>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>

namespace {

int contadorConexoes = 0;

QString TextoErro(const QSqlError& erro)
{
    QString texto = erro.databaseText().trimmed();
    const QString driver = erro.driverText().trimmed();
    if (!driver.isEmpty() && !texto.contains(driver))
        texto = texto.isEmpty() ? driver : texto + QStringLiteral(" - ") + driver;
    return texto;
}

// The engine's answer when the link to the server is gone (ODBC states of class 08, FreeTDS texts);
// the error type does not tell, as the SQLite driver gives statement errors as connection errors.
bool IndicaPerda(const QSqlError& erro)
{
    static const QRegularExpression perda(
        QStringLiteral(
            "08S01|08003|08007|Communication link failure|Write to the server failed|Read from the server failed|"
            "connection is dead|Server closed the connection"),
        QRegularExpression::CaseInsensitiveOption);
    return perda.match(erro.text()).hasMatch() || perda.match(erro.nativeErrorCode()).hasMatch();
}

// Whether the engine's last failure was a full disk: SQLite's SQLITE_FULL, or an I/O error whose
// system error is ENOSPC or EDQUOT; SQL Server's 1105 (file group full) or 9002 (log full).
bool FaltouEspaco(sqlite3* base, const QSqlError* erro)
{
    if (base) {
        const int primario = sqlite3_extended_errcode(base) & 0xff;
        const int sistema = sqlite3_system_errno(base);
        if (primario == SQLITE_FULL || (primario == SQLITE_IOERR && (sistema == ENOSPC || sistema == EDQUOT)))
            return true;
    }
    if (!erro)
        return false;
    const QString nativo = erro->nativeErrorCode().trimmed();
    return nativo == QLatin1String("1105") || nativo == QLatin1String("9002")
        || erro->text().contains(QLatin1String("database or disk is full"), Qt::CaseInsensitive);
}

// The operator's text of a full disk: where, how much is left, and the engine's words.
QString TextoDiscoCheio(const QString& local, bool pasta, const QString& motor)
{
    QString texto = QStringLiteral("Disco cheio em ") + local;
    if (pasta) {
        const QStorageInfo disco(local);
        if (disco.isValid())
            texto += QStringLiteral(" (%1 KB livres)").arg(qMax<qint64>(0, disco.bytesAvailable()) / 1024);
    }
    return texto + QStringLiteral(": a gravação não foi feita. Libere espaço e tente novamente.\r(") + motor
        + QLatin1Char(')');
}

QString LiteralSql(const QString& texto)
{
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QVariant NuloTipado()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The value of each "?" of a statement, in order: the one given under its name (any letter case),
// in the engine's form; null when none was given. Callers mostly give the values in the
// statement's order, so the search starts after the last one found.
QVariantList ValoresNaOrdem(
    const QStringList& ordem, const QStringList& nomes, const QVariantList& valores, const TDialetoBanco& dialeto)
{
    QVariantList vinculados;
    vinculados.reserve(ordem.size());
    qsizetype seguinte = 0;
    for (const QString& nome : ordem) {
        QVariant valor = NuloTipado();
        // The names mostly come in the statement's order and spelling: the next one is tried as
        // written first, and only then every name regardless of case.
        const qsizetype proximo = nomes.isEmpty() ? 0 : seguinte % nomes.size();
        if (proximo < nomes.size() && nomes[proximo] == nome) {
            valor = proximo < valores.size() ? valores[proximo] : QVariant();
            seguinte = proximo + 1;
        } else {
            for (qsizetype n = 0; n < nomes.size(); ++n) {
                const qsizetype i = (seguinte + n) % nomes.size();
                if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0) {
                    valor = i < valores.size() ? valores[i] : QVariant();
                    seguinte = i + 1;
                    break;
                }
            }
        }
        valor = dialeto.ValorParametro(valor);
        vinculados.append(valor.isNull() ? NuloTipado() : valor);
    }
    return vinculados;
}

} // namespace

TConexaoBanco::TConexaoBanco(const QString& nome, QObject* parent)
    : QObject(parent)
    , nomeQt_(QStringLiteral("norva_%1_%2").arg(nome).arg(++contadorConexoes))
{
    setObjectName(nome);
}

TConexaoBanco::~TConexaoBanco()
{
    AfterDisconnect = nullptr;
    FechaBase();
}

void TConexaoBanco::DefineConnectionString(const QString& texto)
{
    if (conectado_)
        Close();
    string_ = texto;
}

TMotorBanco TConexaoBanco::Motor() const
{
    if (motorFixo_)
        return *motorFixo_;
    return conectado_ ? motor_ : MotorBanco();
}

const TDialetoBanco& TConexaoBanco::Dialeto() const
{
    return DialetoDoMotor(Motor());
}

void TConexaoBanco::AbreBase(const QString& catalogo)
{
    FechaBase();
    const TStringConexaoAdo ado(string_);
    QSqlDatabase db;
    if (motor_ == TMotorBanco::MsSql) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeQt_);
        db.setDatabaseName(ado.StringOdbcSqlServer(DriverOdbc(motor_)));
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15"));
    } else {
        if (catalogo.isEmpty())
            throw EErroBanco(QStringLiteral("Banco de dados não informado (Initial Catalog)"));
        if (!CatalogoSqliteExiste(catalogo))
            CriaCatalogoSqlite(catalogo);
        ProtegeCatalogoSqlite(catalogo);
        const QString arquivo = QDir::toNativeSeparators(ArquivoCatalogoSqlite(catalogo));
        if (motor_ == TMotorBanco::SqliteOdbc) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), nomeQt_);
            db.setDatabaseName(QStringLiteral("DRIVER={%1};Database=%2;Timeout=5000;SyncPragma=FULL;")
                                   .arg(DriverOdbc(motor_), ValorOdbc(arquivo)));
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeQt_);
            db.setDatabaseName(arquivo);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
    }
    if (!db.open()) {
        const QString erro = TextoErro(db.lastError());
        db = QSqlDatabase();
        FechaBase();
        throw EErroBanco(erro.isEmpty() ? QStringLiteral("Falha ao abrir o banco de dados") : erro);
    }
    if (motor_ != TMotorBanco::MsSql) {
        // Several connections of the terminal share a file: readers do not wait for a writer. A
        // commit reaches the disk before it returns: a power cut never undoes a sale or a document
        // that the program, the operator or the tax authority already took as recorded (unless the
        // caller asked otherwise for its own commits, DefineDurabilidade).
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    catalogo_ = catalogo;
    anexados_.clear();
    preparados_.clear();
    semEspera_ = false;
    aplicada_ = TDurabilidade::Imediata;
}

namespace {

// The embedded engine's handle of an open connection; null on any other engine.
sqlite3* BaseEmbutida(const QString& nomeQt, TMotorBanco motor)
{
    if (motor != TMotorBanco::Sqlite || !QSqlDatabase::contains(nomeQt))
        return nullptr;
    const QSqlDatabase db = QSqlDatabase::database(nomeQt, false);
    return db.isOpen() ? TComandoSqlite::BaseDaConexao(db.driver()->handle()) : nullptr;
}

} // namespace

void TConexaoBanco::DefineDurabilidade(TDurabilidade durabilidade)
{
    durabilidade_ = durabilidade;
}

void TConexaoBanco::AplicaDurabilidade(sqlite3* base)
{
    // Only the embedded engine is told, when a transaction begins or a statement that writes runs
    // outside one, and only when it changes: with NORMAL a commit of its write-ahead log does not
    // wait for the disk, and the next commit that does (FULL) or a checkpoint takes it there too.
    if (!base || aplicada_ == durabilidade_)
        return;
    sqlite3_exec(base,
        durabilidade_ == TDurabilidade::Imediata ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr,
        nullptr, nullptr);
    aplicada_ = durabilidade_;
}

void TConexaoBanco::Sincroniza()
{
    if (!semEspera_)
        return;
    sqlite3* base = BaseEmbutida(nomeQt_, motor_);
    if (!base) {
        semEspera_ = false;
        return;
    }
    // The log of each database the connection wrote to (its own and the attached ones): what is
    // written there is the committed data that has not reached the database file yet.
    QStringList bancos { QStringLiteral("main") };
    bancos += anexados_;
    for (const QString& banco : bancos) {
        sqlite3_file* log = nullptr;
        if (sqlite3_file_control(base, banco.toUtf8().constData(), SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK
            || !log || !log->pMethods)
            continue;
        if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK)
            throw EErroBanco(QStringLiteral("O disco não confirmou a gravação do banco de dados ") + banco);
    }
    semEspera_ = false;
}

void TConexaoBanco::AdiantaEscritaLog(sqlite3* base)
{
#ifdef __linux__
    if (!base)
        return;
    const qint64 agora
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    if (agora - ultimoAdiantamento_ < 10)
        return;
    ultimoAdiantamento_ = agora;
    QStringList bancos { QStringLiteral("main") };
    bancos += anexados_;
    for (const QString& banco : bancos) {
        auto log = logsAdiantados_.find(banco);
        if (log == logsAdiantados_.end()) {
            // A descriptor of its own, read only, on the log file: the engine locks the shared
            // memory file and the database, never the log, so this one holds and drops no lock.
            // A log not there yet is looked for again next time.
            const char* arquivo = sqlite3_db_filename(base, banco.toUtf8().constData());
            const int descritor
                = arquivo && *arquivo ? ::open((QByteArray(arquivo) + "-wal").constData(), O_RDONLY | O_CLOEXEC) : -1;
            if (descritor < 0)
                continue;
            log = logsAdiantados_.insert(banco, descritor);
        }
        // Only starts the writing of the log's pages; a failure leaves them to the wait that
        // takes them there, as without it.
        (void)::sync_file_range(*log, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#else
    (void)base;
#endif
}

void TConexaoBanco::FechaLogsAdiantados()
{
#ifdef __linux__
    for (const int descritor : std::as_const(logsAdiantados_))
        ::close(descritor);
#endif
    logsAdiantados_.clear();
}

void TConexaoBanco::FechaBase()
{
    // What was committed without waiting is taken to the disk before the connection goes (the
    // engine's checkpoint at the close of the file's last connection would do it too).
    if (semEspera_) {
        try {
            Sincroniza();
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("Banco de dados fechado sem confirmar a gravação no disco: ")
                + QString::fromUtf8(erro.what()));
        }
        semEspera_ = false;
    }
    // The kept statements belong to the connection that goes.
    preparados_.clear();
    FechaLogsAdiantados();
    if (QSqlDatabase::contains(nomeQt_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(nomeQt_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(nomeQt_);
    }
    anexados_.clear();
}

void TConexaoBanco::Open()
{
    if (conectado_)
        return;
    motor_ = motorFixo_ ? *motorFixo_ : MotorBanco();
    AbreBase(TStringConexaoAdo(string_).Catalogo());
    conectado_ = true;
    transacao_ = false;
}

void TConexaoBanco::Close()
{
    if (!conectado_)
        return;
    if (transacao_) {
        QSqlDatabase::database(nomeQt_, false).rollback();
        transacao_ = false;
    }
    FechaBase();
    conectado_ = false;
    if (AfterDisconnect)
        AfterDisconnect(*this, TMotivoDesconexao::Fechamento);
}

void TConexaoBanco::Perde()
{
    FechaBase();
    conectado_ = false;
    transacao_ = false;
    if (AfterDisconnect)
        AfterDisconnect(*this, TMotivoDesconexao::Perda);
}

void TConexaoBanco::Interrompe()
{
    // The kept statements go first: the engine closes no connection that still has statements.
    preparados_.clear();
    if (QSqlDatabase::contains(nomeQt_))
        QSqlDatabase::database(nomeQt_, false).close();
}

void TConexaoBanco::BeginTrans()
{
    Open();
    if (transacao_)
        throw EErroBanco(QStringLiteral("Já existe uma transação aberta nesta conexão"));
    QSqlError erro;
    bool aberta = false;
    bool iniciou = false;
    sqlite3* base = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeQt_, false);
        aberta = db.isOpen();
        if (aberta && motor_ == TMotorBanco::Sqlite)
            base = TComandoSqlite::BaseDaConexao(db.driver()->handle());
        // The engine takes the durability of a transaction's commit only outside it.
        AplicaDurabilidade(base);
        iniciou = aberta && db.transaction();
        if (aberta && !iniciou)
            erro = db.lastError();
    }
    if (!iniciou) {
        const bool perdida = !aberta || IndicaPerda(erro);
        if (perdida)
            Perde();
        if (aberta)
            LevantaSeDiscoCheio(TextoErro(erro), &erro);
        throw EErroBanco(aberta ? TextoErro(erro) : QStringLiteral("Conexão com o banco de dados perdida"), perdida);
    }
    transacao_ = true;
    if (base)
        mudancasNoInicio_ = sqlite3_total_changes64(base);
}

void TConexaoBanco::CommitTrans()
{
    if (!transacao_)
        throw EErroBanco(QStringLiteral("Nenhuma transação aberta nesta conexão"));
    QSqlDatabase db = QSqlDatabase::database(nomeQt_, false);
    sqlite3* base
        = motor_ == TMotorBanco::Sqlite && db.isOpen() ? TComandoSqlite::BaseDaConexao(db.driver()->handle()) : nullptr;
    if (!db.commit()) {
        const QSqlError erro = db.lastError();
        const QString local = LocalDiscoCheio(&erro);
        db.rollback();
        transacao_ = false;
        if (!local.isEmpty())
            throw EErroBanco::DeDiscoCheio(
                TextoDiscoCheio(local, motor_ == TMotorBanco::Sqlite, TextoErro(erro)), local);
        throw EErroBanco(TextoErro(erro));
    }
    transacao_ = false;
    NotaCommit(base, mudancasNoInicio_);
}

void TConexaoBanco::NotaCommit(sqlite3* base, qint64 mudancasAntes)
{
    if (aplicada_ == TDurabilidade::ComAProxima) {
        semEspera_ = true;
        AdiantaEscritaLog(base);
        return;
    }
    // A commit that waited for the disk and wrote rows took the log there with what was before it.
    if (base && sqlite3_total_changes64(base) != mudancasAntes)
        semEspera_ = false;
}

void TConexaoBanco::RollbackTrans()
{
    if (!transacao_)
        return;
    transacao_ = false;
    if (conectado_)
        QSqlDatabase::database(nomeQt_, false).rollback();
}

void TConexaoBanco::MarcaPonto(const QString& nome)
{
    if (!transacao_)
        throw EErroBanco(QStringLiteral("Nenhuma transação aberta nesta conexão"));
    Roda((motor_ == TMotorBanco::MsSql ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) + nome, {},
        {});
}

void TConexaoBanco::DesfazAtePonto(const QString& nome)
{
    if (!transacao_)
        throw EErroBanco(QStringLiteral("Nenhuma transação aberta nesta conexão"));
    if (motor_ == TMotorBanco::MsSql) {
        Roda(QStringLiteral("ROLLBACK TRANSACTION ") + nome, {}, {});
        return;
    }
    Roda(QStringLiteral("ROLLBACK TO ") + nome, {}, {});
    Roda(QStringLiteral("RELEASE ") + nome, {}, {});
}

void TConexaoBanco::LiberaPonto(const QString& nome)
{
    if (!transacao_)
        throw EErroBanco(QStringLiteral("Nenhuma transação aberta nesta conexão"));
    if (motor_ != TMotorBanco::MsSql)
        Roda(QStringLiteral("RELEASE ") + nome, {}, {});
}

int TConexaoBanco::Execute(const QString& sql)
{
    return Roda(sql, {}, {}).Afetadas;
}

int TConexaoBanco::Execute(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    return Roda(sql, nomes, valores).Afetadas;
}

void TConexaoBanco::ExecutaScript(const QString& script)
{
    for (const QString& comando : Dialeto().DivideScript(script))
        Roda(comando, {}, {});
}

TResultadoSql TConexaoBanco::Consulta(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    return Roda(sql, nomes, valores);
}

namespace {
const QRegularExpression& ComandoUse()
{
    static const QRegularExpression usa(
        QStringLiteral("^\\s*USE\\s+\\[?([A-Za-z_]\\w*)\\]?\\s*;?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    return usa;
}
} // namespace

bool TConexaoBanco::RodaComandoDoSqlite(const QString& sql)
{
    const QRegularExpression& usa = ComandoUse();
    static const QRegularExpression alteraColuna(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+\\[?([A-Za-z_]\\w*)\\]?\\s+ALTER\\s+COLUMN\\s+\\[?([A-Za-z_]\\w*)\\]?"
                       "\\s+(.+?)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cria(QStringLiteral("^\\s*CREATE\\s+DATABASE\\s+\\[?([A-Za-z_]\\w*)\\]?"),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = usa.match(sql); m.hasMatch()) {
        UsaBanco(m.captured(1));
        return true;
    }
    if (const auto m = cria.match(sql); m.hasMatch()) {
        CriaBanco(m.captured(1));
        return true;
    }
    if (const auto m = alteraColuna.match(sql); m.hasMatch()) {
        AlteraColunaSqlite(m.captured(1), m.captured(2), m.captured(3));
        return true;
    }
    return false;
}

TResultadoSql TConexaoBanco::Roda(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    if (AntesDeExecutar)
        AntesDeExecutar(sql);
    Open();
    const TDialetoBanco& dialeto = Dialeto();
    // The engine's text of a statement is worked out once per connection and database; a statement
    // found there is none of the commands the SQLite layer runs itself (those are never kept).
    auto preparado = preparados_.find(sql);
    if (preparado == preparados_.end()) {
        if (dialeto.EhSqlite() && RodaComandoDoSqlite(sql))
            return {};
        if (preparados_.size() >= 512)
            preparados_.clear();
        TComandoPreparado novo;
        const QString texto = dialeto.TraduzComando(sql, catalogo_);
        novo.Vazio = texto.trimmed().isEmpty();
        novo.Bancos = dialeto.BancosCitados(sql);
        novo.Seguintes = dialeto.ComandosSeguintes(sql);
        novo.Texto = ParametrosPosicionais(texto, novo.Ordem);
        preparado = preparados_.insert(sql, novo);
    }
    if (preparado->Vazio)
        return {};
    // Copied: attaching runs statements of its own, which may move the entries.
    const QString posicional = preparado->Texto;
    const QStringList ordem = preparado->Ordem;
    const QStringList seguintes = preparado->Seguintes;
    const QStringList bancos = preparado->Bancos;
    for (const QString& banco : bancos)
        Anexa(banco);
    TResultadoSql resultado;
    QString mensagem;
    QString localCheio;
    bool falhou = false;
    bool perdida = false;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeQt_, false);
        const QVariantList vinculados = ValoresNaOrdem(ordem, nomes, valores, dialeto);
        sqlite3* base = motor_ == TMotorBanco::Sqlite && db.isOpen()
            ? TComandoSqlite::BaseDaConexao(db.driver()->handle())
            : nullptr;
        if (base) {
            // The embedded engine runs every statement through its own interface, compiled once per
            // connection and text: only the values change between runs.
            std::shared_ptr<TComandoSqlite> comando;
            const auto entrada = preparados_.find(sql);
            if (entrada != preparados_.end())
                comando = entrada->Direto;
            QString erro;
            if (!comando) {
                comando = TComandoSqlite::Compila(base, posicional, erro);
                if (comando && entrada != preparados_.end())
                    entrada->Direto = comando;
            }
            // A statement that writes outside a transaction is its own commit.
            const bool commit = comando && !transacao_ && !comando->SomenteLeitura();
            const qint64 mudancasAntes = sqlite3_total_changes64(base);
            if (commit)
                AplicaDurabilidade(base);
            if (!comando || !comando->Executa(vinculados, resultado, erro)) {
                falhou = true;
                mensagem = erro;
                localCheio = LocalDiscoCheio(nullptr);
            } else if (commit) {
                NotaCommit(base, mudancasAntes);
            }
        } else {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
            bool ok = false;
            if (!db.isOpen()) {
                ok = false;
            } else if (ordem.isEmpty()) {
                ok = q.exec(posicional);
            } else if ((ok = q.prepare(posicional))) {
                for (int p = 0; p < vinculados.size(); ++p)
                    q.bindValue(p, vinculados[p]);
                ok = q.exec();
            }
            if (!ok) {
                const QSqlError erro = db.isOpen() ? q.lastError() : QSqlError();
                falhou = true;
                perdida = !db.isOpen() || IndicaPerda(erro);
                if (db.isOpen())
                    localCheio = LocalDiscoCheio(&erro);
                mensagem = perdida && TextoErro(erro).isEmpty() ? QStringLiteral("Conexão com o banco de dados perdida")
                                                                : TextoErro(erro);
            } else if (q.isSelect()) {
                const QSqlRecord registro = q.record();
                for (int i = 0; i < registro.count(); ++i)
                    resultado.Campos << registro.fieldName(i);
                while (q.next()) {
                    QVector<QVariant> linha(registro.count());
                    for (int i = 0; i < registro.count(); ++i)
                        linha[i] = q.value(i);
                    resultado.Linhas.append(linha);
                }
            } else {
                resultado.Afetadas = q.numRowsAffected();
            }
        }
    }
    if (falhou) {
        if (perdida)
            Perde();
        if (!localCheio.isEmpty())
            throw EErroBanco::DeDiscoCheio(
                TextoDiscoCheio(localCheio, motor_ == TMotorBanco::Sqlite, mensagem), localCheio);
        throw EErroBanco(mensagem, perdida);
    }
    if (!dialeto.EhSqlite()) {
        if (const auto m = ComandoUse().match(sql); m.hasMatch())
            catalogo_ = m.captured(1);
    }
    for (const QString& seguinte : seguintes)
        Roda(seguinte, {}, {});
    return resultado;
}

void TConexaoBanco::Anexa(const QString& banco)
{
    if (banco.compare(catalogo_, Qt::CaseInsensitive) == 0 || anexados_.contains(banco, Qt::CaseInsensitive))
        return;
    if (!CatalogoSqliteExiste(banco))
        return; // the statement then fails on the missing table, as on a server without that database
    ProtegeCatalogoSqlite(banco);
    Roda(QStringLiteral("ATTACH DATABASE %1 AS %2").arg(LiteralSql(ArquivoCatalogoSqlite(banco)), banco), {}, {});
    anexados_ << banco;
}

void TConexaoBanco::UsaBanco(const QString& banco)
{
    if (banco.compare(catalogo_, Qt::CaseInsensitive) == 0)
        return;
    if (!CatalogoSqliteExiste(banco))
        throw EErroBanco(QStringLiteral("O banco de dados '%1' não existe").arg(banco));
    if (transacao_)
        throw EErroBanco(QStringLiteral("Não é possível trocar de banco de dados dentro de uma transação"));
    AbreBase(banco);
}

bool TConexaoBanco::TabelaExiste(const QString& tabela)
{
    return !Consulta(Dialeto().SqlTabelaExiste(), { QStringLiteral("psTabela") }, { tabela }).Linhas.isEmpty();
}

bool TConexaoBanco::ColunaExiste(const QString& tabela, const QString& coluna)
{
    return LarguraColuna(tabela, coluna) != 0;
}

int TConexaoBanco::LarguraColuna(const QString& tabela, const QString& coluna)
{
    const TResultadoSql r = Consulta(
        Dialeto().SqlColuna(), { QStringLiteral("psTabela"), QStringLiteral("psColuna") }, { tabela, coluna });
    if (r.Linhas.isEmpty())
        return 0;
    return Dialeto().LarguraColuna(r.Linhas.first().value(1));
}

int TConexaoBanco::TamanhoColuna(const QString& tabela, const QString& coluna)
{
    const TResultadoSql r = Consulta(
        Dialeto().SqlTamanhoColuna(), { QStringLiteral("psTabela"), QStringLiteral("psColuna") }, { tabela, coluna });
    if (r.Linhas.isEmpty())
        return 0;
    return Dialeto().TamanhoColuna(r.Linhas.first().value(1));
}

QStringList TConexaoBanco::ChavePrimaria(const QString& tabela)
{
    QStringList chave;
    for (const auto& linha : Consulta(Dialeto().SqlChavePrimaria(), { QStringLiteral("psTabela") }, { tabela }).Linhas)
        chave << linha.value(0).toString();
    return chave;
}

bool TConexaoBanco::BancoExiste(const QString& banco)
{
    if (Dialeto().EhSqlite())
        return CatalogoSqliteExiste(banco);
    return !Consulta(Dialeto().SqlBancoExiste(), { QStringLiteral("psBanco") }, { banco }).Linhas.isEmpty();
}

void TConexaoBanco::CriaBanco(const QString& banco)
{
    if (!NomeSqlValido(banco))
        throw EErroBanco(QStringLiteral("Nome de banco de dados inválido: ") + banco);
    if (Dialeto().EhSqlite()) {
        if (CatalogoSqliteExiste(banco))
            throw EErroBanco(QStringLiteral("O banco de dados '%1' já existe").arg(banco));
        CriaCatalogoSqlite(banco);
        return;
    }
    Execute(QStringLiteral("CREATE DATABASE [%1]").arg(banco));
}

void TConexaoBanco::CriaBancoSeAusente(const QString& banco, const QString& pasta)
{
    if (Dialeto().EhSqlite()) {
        if (!CatalogoSqliteExiste(banco))
            CriaBanco(banco);
        return;
    }
    Execute(Dialeto().SqlCriaBanco(banco, pasta));
}

void TConexaoBanco::AlteraColunaSqlite(const QString& tabela, const QString& coluna, const QString& definicao)
{
    // SQLite cannot change a column: the table is made again with the new definition, its rows copied
    // and its indexes and triggers recreated, all or nothing.
    const TResultadoSql tabelas = Consulta(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name = :psTabela COLLATE NOCASE"),
        { QStringLiteral("psTabela") }, { tabela });
    if (tabelas.Linhas.isEmpty())
        throw EErroBanco(QStringLiteral("A tabela '%1' não existe").arg(tabela));
    const QString nome = tabelas.Linhas.first().value(0).toString();
    const QString nova = QStringLiteral("norva_nova_") + nome;
    const QString cria = TrocaColunaSqlite(tabelas.Linhas.first().value(1).toString(), coluna, definicao, nova);
    if (cria.isEmpty())
        throw EErroBanco(QStringLiteral("A coluna '%1' não existe na tabela '%2'").arg(coluna, nome));
    QStringList colunas;
    for (const auto& linha : Consulta(
             QStringLiteral("SELECT name FROM pragma_table_info(:psTabela)"), { QStringLiteral("psTabela") }, { nome })
                                 .Linhas)
        colunas << QLatin1Char('"') + linha.value(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\""))
                + QLatin1Char('"');
    QStringList objetos;
    for (const auto& linha : Consulta(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = :psTabela "
                                                     "AND type IN ('index', 'trigger') AND sql IS NOT NULL"),
             { QStringLiteral("psTabela") }, { nome })
                                 .Linhas)
        objetos << linha.value(0).toString();
    const QString lista = colunas.join(QStringLiteral(", "));
    Roda(QStringLiteral("SAVEPOINT norva_altera_coluna"), {}, {});
    try {
        Roda(cria, {}, {});
        Roda(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(nova, lista, nome), {}, {});
        Roda(QStringLiteral("DROP TABLE ") + nome, {}, {});
        Roda(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(nova, nome), {}, {});
        for (const QString& objeto : objetos)
            Roda(objeto, {}, {});
        Roda(QStringLiteral("RELEASE norva_altera_coluna"), {}, {});
    } catch (...) {
        if (conectado_) {
            QSqlQuery q(QSqlDatabase::database(nomeQt_, false));
            q.exec(QStringLiteral("ROLLBACK TO norva_altera_coluna"));
            q.exec(QStringLiteral("RELEASE norva_altera_coluna"));
        }
        throw;
    }
}

QVariant TConexaoBanco::UltimoId()
{
    // The embedded engine keeps it on the connection: no statement to run.
    if (sqlite3* base = BaseEmbutida(nomeQt_, motor_))
        return QVariant(static_cast<qlonglong>(sqlite3_last_insert_rowid(base)));
    const TResultadoSql r = Consulta(Dialeto().SqlUltimoId());
    return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
}

QString TConexaoBanco::LocalDiscoCheio(const QSqlError* erro) const
{
    if (!QSqlDatabase::contains(nomeQt_))
        return QString();
    QSqlDatabase db = QSqlDatabase::database(nomeQt_, false);
    sqlite3* base
        = motor_ == TMotorBanco::Sqlite && db.isOpen() ? TComandoSqlite::BaseDaConexao(db.driver()->handle()) : nullptr;
    if (!FaltouEspaco(base, erro))
        return QString();
    if (base) {
        const char* arquivo = sqlite3_db_filename(base, "main");
        if (arquivo && *arquivo)
            return QDir::toNativeSeparators(QFileInfo(QString::fromUtf8(arquivo)).absolutePath());
    }
    return QStringLiteral("banco de dados %1 do servidor").arg(catalogo_);
}

void TConexaoBanco::LevantaSeDiscoCheio(const QString& mensagem, const QSqlError* erro) const
{
    const QString local = LocalDiscoCheio(erro);
    if (!local.isEmpty())
        throw EErroBanco::DeDiscoCheio(TextoDiscoCheio(local, motor_ == TMotorBanco::Sqlite, mensagem), local);
}
