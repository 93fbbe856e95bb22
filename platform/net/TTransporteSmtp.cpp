#include "platform/net/TTransporteSmtp.h"

#include "platform/net/TTransporteSmtpCurl.h"

#include <arpa/inet.h>

namespace {

TTransporteSmtpCurl transporteCurl;
TTransporteSmtp* transporteAtual = &transporteCurl;

} // namespace

TTransporteSmtp& TransporteSmtp()
{
    return *transporteAtual;
}

void DefineTransporteSmtp(TTransporteSmtp* transporte)
{
    transporteAtual = transporte ? transporte : &transporteCurl;
}

TRespostaSmtp EnviaSmtp(const TEnvioSmtp& envio)
{
    return transporteAtual->Envia(envio);
}

bool HostLocal(const QString& host)
{
    QString nome = host.trimmed();
    if (nome.startsWith(QLatin1Char('[')) && nome.endsWith(QLatin1Char(']')))
        nome = nome.mid(1, nome.size() - 2);
    if (nome.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray texto = nome.toLatin1();
    in_addr v4 {};
    if (inet_pton(AF_INET, texto.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    return inet_pton(AF_INET6, texto.constData(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}
