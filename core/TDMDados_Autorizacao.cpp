#include "core/TDMDados.h"

#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QUuid>

namespace {

const QString SqlSenha
    = QStringLiteral("SELECT SENHA.CODIGO, SENHA.SENHA, SENHA.FLG_ORIGEM, SENHA.CHK_CAIXA, FUNCIONARIO.CODIGO_BARRAS, "
                     "FUNCIONARIO.NOME, FUNCIONARIO.DATA_AFASTAMENTO, SENHA.CHK_EXCLUIR_ITEM, SENHA.CHK_EXCLUIR_NOTA, "
                     "SENHA.CHK_LIMITE_CLIENTE, SENHA.CHK_SANGRIAS, SENHA.CHK_ROT_FISCAIS, SENHA.CHK_DESCONTOS "
                     "FROM SENHA INNER JOIN FUNCIONARIO ON SENHA.CODIGO = FUNCIONARIO.COD_FUNC "
                     "WHERE (SENHA.CODIGO = :CodAux AND SENHA.FLG_ORIGEM = 'F') "
                     "OR (SENHA.FLG_ORIGEM = 'F' AND FUNCIONARIO.CODIGO_BARRAS = :BarAux)");

const QString SqlSenhaCli = QStringLiteral(
    "SELECT SENHA.CODIGO, SENHA.SENHA, SENHA.FLG_ORIGEM, CLIENTE.CODIGO_BARRAS, CLIENTE.NOME, CLIENTE.CHK_ATIVO "
    "FROM SENHA INNER JOIN CLIENTE ON SENHA.CODIGO = CLIENTE.COD_CLI "
    "WHERE (SENHA.CODIGO = :CodAux AND SENHA.FLG_ORIGEM = 'C') "
    "OR (SENHA.FLG_ORIGEM = 'C' AND CLIENTE.CODIGO_BARRAS = :BarAux)");

bool AbreSenha(TConsultaBanco* consulta, const QString& sql, const QString& texto)
{
    try {
        consulta->Close();
        if (consulta->SQL() != sql)
            consulta->SetSQL(sql);
        bool inteiro = false;
        const int codigo = texto.toInt(&inteiro);
        if (!inteiro)
            return false;
        consulta->ParamByName(QStringLiteral("CodAux")).Value = codigo;
        consulta->ParamByName(QStringLiteral("BarAux")).Value = texto.left(8);
        consulta->Open();
        if (consulta->IsEmpty()) {
            consulta->Close();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        consulta->Close();
        return false;
    }
}

} // namespace

bool TDMDados::AbreSenhaUsuario(const QString& texto)
{
    return AbreSenha(qrSenha, SqlSenha, texto);
}

bool TDMDados::UsuarioAfastado()
{
    const TCampoBanco afastamento = qrSenha->FieldByName(QStringLiteral("DATA_AFASTAMENTO"));
    return !afastamento.IsNull() && afastamento.AsDateTime().isValid()
        && DateTimeParaDias(afastamento.AsDateTime()) > 10;
}

bool TDMDados::AbreSenhaCliente(const QString& texto)
{
    return AbreSenha(qrSenhaCli, SqlSenhaCli, texto);
}

bool TDMDados::GravaAutorizacao(int cod_vnd_nota, int item, const TAutorizacao& autorizacao)
{
    GravaLog(QStringLiteral("Autorizacao: ") + autorizacao.tipo + QLatin1Char('|') + autorizacao.status
        + QLatin1Char('|') + QString::number(cod_vnd_nota) + QLatin1Char('|') + QString::number(autorizacao.cod_func)
        + QLatin1Char('|') + QString::number(autorizacao.cod_autoriza));
    const QString guid = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    return ExecutaComandoSql(
        QStringLiteral("insert into log_autoriza (cod_vnd_nota, item, cod_func, cod_autoriza, valor, guid, tipo, "
                       "status, datahora) values (:cod_vnd_nota, :item, :cod_func, :cod_autoriza, :valor, :guid, "
                       ":tipo, :status, :datahora)"),
        { QStringLiteral("cod_vnd_nota"), QStringLiteral("item"), QStringLiteral("cod_func"),
            QStringLiteral("cod_autoriza"), QStringLiteral("valor"), QStringLiteral("guid"), QStringLiteral("tipo"),
            QStringLiteral("status"), QStringLiteral("datahora") },
        { cod_vnd_nota, item, autorizacao.cod_func, autorizacao.cod_autoriza, autorizacao.valor, guid,
            autorizacao.tipo.left(2), autorizacao.status.left(2), Agora() },
        true);
}
