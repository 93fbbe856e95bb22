/*
 * Gives the base address of the store's server from the installation settings and runs a GET on an
 * address that the caller supplies. Neither function keeps state, and both report failure as the
 * text "E" rather than by an exception, so callers must compare with it before using the result.
 */
#include "core/ServidorDataSnap.h"

#include "core/ConfigNuvem.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"

QString GetUrlServidorDataSnapClient(const QString&)
{
    QString endereco = ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("EnderecoDataSnap")).trimmed();
    // Removes repeated slashes too; a setting made only of slashes ends up empty and so counts as
    // not configured.
    while (endereco.endsWith(QLatin1Char('/')))
        endereco.chop(1);
    return endereco.isEmpty() ? QStringLiteral("E") : endereco;
}

QString GetDadosServidorDataSnap(const QString& Url)
{
    TRequisicaoHttp requisicao;
    requisicao.Url = Url;
    requisicao.TempoLimiteConexao = 10000;
    requisicao.TempoLimiteLeitura = 10000;
    requisicao.SomenteHttps = true;
    requisicao.Tls.PacoteCa = ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("PacoteCa")).trimmed();
    // The account goes only over https, to a server verified against the store's CA bundle.
    if (!UsuarioServerRest().isEmpty() && Url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        requisicao.Autenticacao = TAutenticacaoHttp::Basica;
        requisicao.Usuario = UsuarioServerRest();
        requisicao.Senha = SenhaServerRest();
    }
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    if (resposta.Falhou() || resposta.Status < 200 || resposta.Status > 299) {
        // The reason goes only to the log, since the caller sees the same "E" for a failed
        // connection and for a refused status.
        GravaLog(QStringLiteral("Servidor da loja: ")
            + (resposta.Falhou() ? resposta.TextoErro : QStringLiteral("status %1").arg(resposta.Status)));
        return QStringLiteral("E");
    }
    return resposta.CorpoTexto();
}
