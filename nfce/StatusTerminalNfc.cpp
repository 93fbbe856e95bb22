/*
 * Fills the terminal's status record, stores it in the sales database and reads it back, and
 * counts the documents still pending in the XML databases. IdentificaStatusTerminal has to run
 * before the other two status functions, because token32 is the key of the row they write and
 * read. StatusTerminalOnLine goes by what is stored, not by the mode held in the record passed to
 * it.
 */
#include "nfce/StatusTerminalNfc.h"

#include "core/RegistrosSistema.h"
#include "core/TDMBancoXml.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaTok.h"
#include "platform/os/Relogio.h"

#include <stdexcept>

void IdentificaStatusTerminal(
    TStatusTerminal& status, const QString& mac, int codCli, const QString& cnpj, const QString& uf)
{
    try {
        status.token32 = ID_Token(mac);
    } catch (const std::exception&) {
        status.token32 = mac; // the terminal is still known by its MAC address
    }
    status.token = mac;
    status.cod_cli = codCli;
    status.cnpj = cnpj;
    status.uf = uf;
}

void GravaStatusTerminal(TConexaoBanco& venda, TStatusTerminal& status, bool comPendente)
{
    if (status.token32.trimmed().isEmpty())
        throw std::runtime_error("terminal sem identificação (token32): linha de status não gravada");
    // Stamped on the caller's record too, so it holds the same time as the row.
    status.data_atualizacao = Agora();
    // Names and values are matched by position: a new field goes into both lists at the same
    // place, and into the update text if it must change later.
    const QStringList nomes = { QStringLiteral("token32"), QStringLiteral("token"), QStringLiteral("cod_cli"),
        QStringLiteral("cnpj"), QStringLiteral("uf"), QStringLiteral("data_atualizacao"),
        QStringLiteral("modo_envio_atual"), QStringLiteral("qtde_pendente"), QStringLiteral("ultima_nota_online"),
        QStringLiteral("ultima_nota_offline"), QStringLiteral("data_inicial_pendente"),
        QStringLiteral("data_final_pendente"), QStringLiteral("percentual_contingencia"),
        QStringLiteral("percentual_contingencia_hoje"), QStringLiteral("ultimo_tempo_transmissao"),
        QStringLiteral("tempo_medio_transmissao") };
    // A date never set is stored as null.
    auto data = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    const QVariantList valores = { status.token32, status.token, status.cod_cli, status.cnpj, status.uf,
        status.data_atualizacao, status.modo_envio_atual, status.qtde_pendente, data(status.ultima_nota_online),
        data(status.ultima_nota_offline), data(status.data_inicial_pendente), data(status.data_final_pendente),
        status.percentual_contingencia, status.percentual_contingencia_hoje, status.ultimo_tempo_transmissao,
        status.tempo_medio_transmissao };

    const TResultadoSql existe
        = venda.Consulta(QStringLiteral("select token32 from nfe_terminal_status where token32 = :token32"),
            { QStringLiteral("token32") }, { status.token32 });
    if (existe.Linhas.isEmpty()) {
        QStringList marcas;
        // The column list and the markers come from the same names, so they cannot fall out of
        // step.
        for (const QString& nome : nomes)
            marcas << QLatin1Char(':') + nome;
        venda.Execute(QStringLiteral("insert into nfe_terminal_status (%1) values (%2)")
                          .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            nomes, valores);
        return;
    }
    // The comparisons are strict: a note at 00:00:01 today updates its column, one at midnight
    // exactly or from yesterday leaves the stored time alone.
    const QDateTime meiaNoite(Hoje(), QTime(0, 0));
    QString sql = QStringLiteral("update nfe_terminal_status set data_atualizacao = :data_atualizacao, "
                                 "modo_envio_atual = :modo_envio_atual, "
                                 "ultimo_tempo_transmissao = :ultimo_tempo_transmissao, "
                                 "tempo_medio_transmissao = :tempo_medio_transmissao");
    if (status.ultima_nota_online.isValid() && status.ultima_nota_online > meiaNoite)
        sql += QStringLiteral(", ultima_nota_online = :ultima_nota_online");
    if (status.ultima_nota_offline.isValid() && status.ultima_nota_offline > meiaNoite)
        sql += QStringLiteral(", ultima_nota_offline = :ultima_nota_offline");
    if (comPendente)
        sql += QStringLiteral(", qtde_pendente = :qtde_pendente");
    sql += QStringLiteral(" where token32 = :token32");
    // The whole lists are passed although the update names only some of them. The CNPJ, the state
    // and the pending dates are not among these and keep what the insert wrote.
    venda.Execute(sql, nomes, valores);
}

bool StatusTerminalOnLine(TConexaoBanco& venda, const TStatusTerminal& status)
{
    const TResultadoSql linha = venda.Consulta(QStringLiteral("select modo_envio_atual, ultimo_tempo_transmissao "
                                                              "from nfe_terminal_status where token32 = :token32"),
        { QStringLiteral("token32") }, { status.token32 });
    if (linha.Linhas.isEmpty())
        return false;
    // The limit itself is out: 7 passes and 8 does not. A terminal without a row was already
    // answered as off line.
    return linha.Linhas.first().value(0).toInt() == 1 && linha.Linhas.first().value(1).toInt() < 8;
}

// A sale with both an on-line and an off-line row counts once, as the count is of distinct sale
// codes; this holds within one database, since the two counts are simply added.
int ContaNfcPendente(TConexaoBanco& xml)
{
    auto conta = [&](const QString& banco) {
        const TResultadoSql linha = xml.Consulta(QStringLiteral("select count(distinct cod_vnd_nota) from ") + banco
            + QStringLiteral(".dbo.nfe_documento where nf_modelo = '65' and flg_enviada in ('F', 'R', '?')"));
        return linha.Linhas.isEmpty() ? 0 : linha.Linhas.first().value(0).toInt();
    };
    int total = conta(NomeBancoXmlAtual());
    // Tested first because a query on a database that does not exist would raise and lose the
    // current count too.
    if (xml.BancoExiste(NomeBancoXmlAnterior()))
        total += conta(NomeBancoXmlAnterior());
    return total;
}
