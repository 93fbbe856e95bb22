/*
 * Turns the logins and the settings of Norva.ini into five connection strings and opens, closes
 * and reconnects the connections that use them. The constructor creates the connections and hooks
 * their events, then DataModuleCreate stores the strings in ParametrosSistema and hands them out.
 * ConectaBanco later looks the string up again by the connection's tag, so the tag ties each
 * connection to its text. LoginBanco has to be filled before the object is built, because it
 * supplies credentials and the fallback server and database.
 */
#include "core/TDMConnect.h"

#include "core/ArquivosIni.h"
#include "core/ConfigDatabase.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMBancoXml.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/ServidorBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TStringConexaoAdo.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include <QFile>

TDMConnect* DMConnect = nullptr;

namespace {

struct TLogin {
    QString Usuario;
    QString Senha;
};

TLogin LoginPadrao()
{
    return { LoginBanco.sUser, LoginBanco.sPassWord };
}

TLogin LoginAlternativo()
{
    return { QStringLiteral("VorelEcf"), LoginBanco.sPwsLin };
}

TLogin LoginLegado()
{
    return { QStringLiteral("DravoEcf"), ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("SenhaLegada")) };
}

TConexaoBanco* NovaConexao(QObject* dono, const char* nome, int tag)
{
    auto* conexao = new TConexaoBanco(QString::fromLatin1(nome), dono);
    conexao->DefineTag(tag);
    return conexao;
}

} // namespace

TDMConnect::TDMConnect(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMConnect"));
    // The tags must match the cases of StringDaTag, and ConectaBanco and DesconectaBanco single
    // out 777. With a tag that StringDaTag does not know, ConectaBanco would go on with the string
    // the connection already had.
    DBVenda = NovaConexao(this, "DBVenda", 7);
    DBComanda = NovaConexao(this, "DBComanda", 77);
    DBServer = NovaConexao(this, "DBServer", 777);
    DBSatFiscal = NovaConexao(this, "DBSatFiscal", 7777);
    dbXml = NovaConexao(this, "dbXml", 77777);
    DBVenda->AfterDisconnect = [this](TConexaoBanco& c, TMotivoDesconexao m) { DBVendaAfterDisconnect(c, m); };
    // dbXml shares the sales handler, which acts on the connection it receives, so a lost XML link
    // reopens dbXml and not DBVenda.
    dbXml->AfterDisconnect = [this](TConexaoBanco& c, TMotivoDesconexao m) { DBVendaAfterDisconnect(c, m); };
    DBComanda->AfterDisconnect = [this](TConexaoBanco& c, TMotivoDesconexao m) { DBComandaAfterDisconnect(c, m); };
    DataModuleCreate();
}

TDMConnect::~TDMConnect() = default;

void TDMConnect::DataModuleCreate()
{
    QString servidorVda = LoginBanco.sSourceVda;
    QString estacaoVda = QStringLiteral(".");
    QString bancoVda = LoginBanco.sBancoVda;
    QString servidorCmd, estacaoCmd;
    QString bancoCmd = LoginBanco.sBancoVda;
    QString servidorSrv, estacaoSrv;
    QString bancoSrv = LoginBanco.sBancoVda;
    QString servidorSat;
    bool usuarioAlternativo = false;

    // Without Norva.ini the values above stand.
    if (QFile::exists(PastaPrograma() + QStringLiteral("Norva.ini"))) {
        const TConfigDatabase config = LeConfigDatabase();
        ParametrosSistema.SistemaServidor = config.SistemaServidor;
        servidorVda = config.DataSourceEcf;
        estacaoVda = config.WorkStationEcf;
        bancoVda = config.BancoEcf;
        servidorCmd = config.DataSourceCmd;
        estacaoCmd = config.WorkStationCmd;
        bancoCmd = config.BancoCmd;
        servidorSrv = config.DataSourceSrv;
        estacaoSrv = config.WorkStationSrv;
        bancoSrv = config.BancoSrv;
        servidorSat = config.DataSourceSat;
        usuarioAlternativo = config.UserLin;
    }

    TLogin loginVda = LoginPadrao();
    // The database name, compared without regard to case, picks the login; UserLin forces the
    // alternative one for the sales database, and so for the XML and SAT strings that reuse
    // loginVda.
    if (bancoVda.toUpper() == QLatin1String("VORELECF") || usuarioAlternativo)
        loginVda = LoginAlternativo();
    TLogin loginCmd = LoginPadrao();
    if (bancoCmd.toUpper() == QLatin1String("VORELECF") || bancoCmd.toUpper() == QLatin1String("BANCOVORELMATRIZ"))
        loginCmd = LoginAlternativo();
    // A name can match only one of these tests: DravoEcf fails the one above and replaces the
    // default login here.
    if (bancoCmd.toUpper() == QLatin1String("DRAVOECF"))
        loginCmd = LoginLegado();
    TLogin loginSrv = LoginPadrao();
    if (bancoSrv.toUpper() == QLatin1String("VORELECF") || bancoSrv.toUpper() == QLatin1String("BANCOVORELMATRIZ"))
        loginSrv = LoginAlternativo();

    // LoginBanco ends up with the values in effect, and two of them, sSourceVda and sBancoVda, are
    // the defaults of a later run of this method.
    LoginBanco.sSourceVda = servidorVda;
    LoginBanco.sBancoVda = bancoVda;
    LoginBanco.sBancoSvr = bancoSrv;

    const QString provedor = QStringLiteral("Provider=SQLOLEDB.1;Password=");
    auto inicio
        = [&](const TLogin& login) { return provedor + login.Senha + QStringLiteral(";User ID=") + login.Usuario; };
    ParametrosSistema.StringVda = StringConnection(inicio(loginVda) + QStringLiteral(";Initial Catalog=") + bancoVda
        + QStringLiteral(";Data Source=") + servidorVda + QStringLiteral(";Workstation ID=") + estacaoVda);
    // The half-year is fixed when this text is built; the reconnections below reuse the stored
    // string and do not work out the name again.
    ParametrosSistema.StringXml
        = StringConnection(inicio(loginVda) + QStringLiteral(";Initial Catalog=") + NomeBancoXmlAtual()
            + QStringLiteral(";Data Source=") + servidorVda + QStringLiteral(";Workstation ID=") + estacaoVda);
    ParametrosSistema.StringCmd = provedor + loginCmd.Senha + QStringLiteral(";Persist Security Info=True;User ID=")
        + loginCmd.Usuario + QStringLiteral(";Initial Catalog=") + bancoCmd + QStringLiteral(";Data Source=")
        + servidorCmd + QStringLiteral(";Workstation ID=") + estacaoCmd + QStringLiteral(";");
    ParametrosSistema.StringSrv = StringConnection(inicio(loginSrv) + QStringLiteral(";Initial Catalog=") + bancoSrv
        + QStringLiteral(";Data Source=") + servidorSrv + QStringLiteral(";Workstation ID=") + estacaoSrv
        + QStringLiteral(";"));
    ParametrosSistema.StringSatFiscal = StringConnection(inicio(loginVda) + QStringLiteral(";Initial Catalog=")
        + bancoVda + QStringLiteral(";Data Source=") + servidorSat + QStringLiteral(";Workstation ID=") + estacaoVda
        + QStringLiteral(";"));

    AplicaStringConexao(DBVenda, ParametrosSistema.StringVda);
    AplicaStringConexao(dbXml, ParametrosSistema.StringXml);
    AplicaStringConexao(DBComanda, ParametrosSistema.StringCmd);
    AplicaStringConexao(DBServer, ParametrosSistema.StringSrv);
    AplicaStringConexao(DBSatFiscal, ParametrosSistema.StringSatFiscal);
}

void TDMConnect::AplicaStringConexao(TConexaoBanco* conexao, const QString& texto)
{
    // An empty text leaves the connection as it is, open or not, with its earlier string.
    if (!conexao || texto.trimmed().isEmpty())
        return;
    conexao->Close();
    conexao->DefineConnectionString(texto);
}

QString TDMConnect::StringDaTag(int tag) const
{
    switch (tag) {
    case 7:
        return ParametrosSistema.StringVda;
    case 77:
        return ParametrosSistema.StringCmd;
    case 777:
        return ParametrosSistema.StringSrv;
    case 7777:
        return ParametrosSistema.StringSatFiscal;
    case 77777:
        return ParametrosSistema.StringXml;
    default:
        return QString();
    }
}

bool TDMConnect::ConectaBanco(TConexaoBanco* conexao)
{
    // True also covers a null pointer and the 777 connection, so it does not prove that a link is
    // open.
    if (!conexao || conexao->Tag() == 777 || conexao->Connected())
        return true;
    AplicaStringConexao(conexao, StringDaTag(conexao->Tag()));

    // The server named by Data Source must answer first (the Workstation ID names this machine, not
    // the server). SQLite databases are files of this machine.
    const QString servidor = TStringConexaoAdo(conexao->ConnectionString()).Servidor();
    // A silent server ends the attempt here, before Open. Other engines, and servers that
    // ServidorBancoVerificavel turns down, skip the test and go straight to Open.
    if (conexao->Motor() == TMotorBanco::MsSql && ServidorBancoVerificavel(servidor) && !ServerOnline(servidor)) {
        GravaLog(servidor + QStringLiteral(" - Server off-line"));
        return false;
    }
    try {
        conexao->Open();
        // The date format belongs to the SQL Server session and is lost with it, hence the command
        // right after Open; under it '03/04/2024' is 3 April.
        conexao->Execute(QStringLiteral("SET DATEFORMAT DMY"));
    } catch (const EErroBanco& erro) {
        GravaLog(erro.Message());
        return false;
    }
    return true;
}

bool TDMConnect::ServerOnline(const QString& host)
{
    return ServidorBancoResponde(host);
}

void TDMConnect::DesconectaBanco(TConexaoBanco* conexao)
{
    if (!conexao || !conexao->Connected())
        return;
    if (conexao->Tag() == 777 && !ParametrosSistema.ConnServerADO)
        return;
    conexao->Close();
}

bool TDMConnect::ReconectaVenda()
{
    try {
        // Closed explicitly because AplicaStringConexao does not close on an empty text, and Open
        // should start from a closed connection. dbXml is tried only once DBVenda is open; if
        // dbXml then fails, the answer is False although the sales connection is open.
        DBVenda->Close();
        AplicaStringConexao(DBVenda, ParametrosSistema.StringVda);
        DBVenda->Open();
        AplicaStringConexao(dbXml, ParametrosSistema.StringXml);
        dbXml->Open();
        return true;
    } catch (const EErroBanco& erro) {
        GravaLog(erro.Message());
        return false;
    }
}

void TDMConnect::DBVendaAfterDisconnect(TConexaoBanco& conexao, TMotivoDesconexao motivo)
{
    // Only a lost link: the program's own closes (at the end, before a new string) stay closed.
    if (motivo != TMotivoDesconexao::Perda)
        return;
    GravaLog(QStringLiteral("Reconectando banco de vendas!"));
    // One attempt per loss: ConectaBanco logs a failure and its answer is not used, so nothing
    // here tries again.
    ConectaBanco(&conexao);
}

void TDMConnect::DBComandaAfterDisconnect(TConexaoBanco& conexao, TMotivoDesconexao motivo)
{
    if (motivo != TMotivoDesconexao::Perda)
        return;
    GravaLog(QStringLiteral("Reconectando banco de comandas!"));
    ConectaBanco(&conexao);
}
