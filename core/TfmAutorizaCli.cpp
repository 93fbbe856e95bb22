/*
 * Supplies the customer's part of the shared authorization dialog: the row to open, the single
 * rule it must pass and the counter of attempts.
 */
#include "core/TfmAutorizaCli.h"

#include "core/AutorizacaoTentativas.h"
#include "core/ParametrosSistema.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"

TfmAutorizaCli::TfmAutorizaCli(QWidget* parent)
    : TfmAutorizacao(QStringLiteral("fmAutorizaCli"), QString::fromUtf8("Autorização do Cliente"),
        QStringLiteral("EdCliCod"), QStringLiteral("EdCliSen"), ParametrosSistema.SoBioCli, parent)
{
    EdCliCod = EdicaoCodigo();
    EdCliSen = EdicaoSenha();
}

TConsultaBanco* TfmAutorizaCli::Consulta() const
{
    return DMDados->qrSenhaCli;
}

bool TfmAutorizaCli::AbreConsulta(const QString& texto)
{
    return DMDados->AbreSenhaCliente(texto);
}

bool TfmAutorizaCli::AceitaUsuario()
{
    // Only the exact text F refuses, so an empty CHK_ATIVO is accepted. The refusal carries an
    // empty outcome because Registra is not overridden here.
    if (Consulta()->FieldByName(QStringLiteral("CHK_ATIVO")).AsString() != QLatin1String("F"))
        return true;
    Recusa(QStringLiteral("Acesso Negado!"), QString());
    return false;
}

TTentativasAcesso& TfmAutorizaCli::Tentativas() const
{
    return TentativasCliente();
}
