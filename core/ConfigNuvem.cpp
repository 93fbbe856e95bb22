/*
 * Looks settings up by section and key whenever they are asked for and keeps none of them here.
 * Plain values are trimmed, base addresses are also closed with a slash, and passwords skip both
 * steps.
 */
#include "core/ConfigNuvem.h"

#include "platform/os/ConfigInstalacao.h"

namespace {

QString Valor(const char* secao, const char* chave)
{
    return ValorInstalacao(QString::fromLatin1(secao), QString::fromLatin1(chave)).trimmed();
}

QString Base(const char* secao, const char* chave)
{
    QString endereco = Valor(secao, chave);
    // "host/api" becomes "host/api/" and "host/api/" stays as it is. An unset address stays empty,
    // since a lone "/" would look like a set one.
    if (!endereco.isEmpty() && !endereco.endsWith(QLatin1Char('/')))
        endereco += QLatin1Char('/');
    return endereco;
}

} // namespace

QString EnderecoApiNuvem()
{
    return Base("NUVEM", "EnderecoApi");
}

QString EmailApiNuvem()
{
    return Valor("NUVEM", "Email");
}

QString SenhaApiNuvem()
{
    // Read without trimming, because a blank at either end may belong to the password.
    return ValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("Senha"));
}

QString EnderecoDadosFuncao()
{
    return Base("NUVEM", "EnderecoDadosFuncao");
}

QString EnderecoDataHora()
{
    const QString base = Base("NUVEM", "EnderecoDataHora");
    // Without this test an unset base would yield the bare path, and callers could not tell that
    // the service is not configured.
    return base.isEmpty() ? QString() : base + QStringLiteral("assets/reg/servidor_rest/dtserver");
}

TConfigFtpDanfe ConfigFtpDanfe()
{
    TConfigFtpDanfe config;
    config.Host = Valor("DANFE_FTP", "Host");
    config.Usuario = Valor("DANFE_FTP", "Usuario");
    config.Senha = ValorInstalacao(QStringLiteral("DANFE_FTP"), QStringLiteral("Senha"));
    config.EnderecoPublico = Base("DANFE_FTP", "EnderecoPublico");
    config.PacoteCa = Valor("DANFE_FTP", "PacoteCa");
    return config;
}

QString UsuarioServerRest()
{
    return Valor("SERVIDOR_LOJA", "Usuario");
}

QString SenhaServerRest()
{
    return ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("Senha"));
}
