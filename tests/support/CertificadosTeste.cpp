#include "tests/support/CertificadosTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Openssl(const QString& pasta, const QStringList& argumentos)
{
    QProcess processo;
    processo.setWorkingDirectory(pasta);
    processo.start(QStringLiteral("openssl"), argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        std::fprintf(stderr, "openssl %s failed: %s\n", qPrintable(argumentos.join(' ')),
                     processo.readAllStandardError().constData());
        std::abort();
    }
}

void Escreve(const QString& caminho, const QByteArray& texto)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    arquivo.write(texto);
}

void CriaCa(const QString& pasta, const QString& nome, const QString& comum)
{
    Openssl(pasta, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out", nome + ".crt",
                    "-days", "3650", "-subj", "/CN=" + comum, "-addext", "basicConstraints=critical,CA:TRUE",
                    "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
}

void CriaAssinado(const QString& pasta, const QString& nome, const QString& ca, const QString& assunto,
                  const QByteArray& extensoes)
{
    Openssl(pasta, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", nome + ".key", "-out", nome + ".csr", "-subj", assunto});
    Escreve(pasta + nome + ".ext", extensoes);
    Openssl(pasta, {"x509", "-req", "-in", nome + ".csr", "-CA", ca + ".crt", "-CAkey", ca + ".key", "-CAcreateserial",
                    "-out", nome + ".crt", "-days", "3650", "-extfile", nome + ".ext"});
}

TCertificadosTeste Cria()
{
    static std::unique_ptr<QTemporaryDir> temporaria = std::make_unique<QTemporaryDir>();
    TCertificadosTeste c;
    c.Pasta = temporaria->path() + '/';
    c.SenhaA1 = QStringLiteral("1234");
    c.CnpjA1 = QStringLiteral("11222333000181");
    c.RazaoA1 = QStringLiteral("EMPRESA TESTE LTDA");

    const QByteArray servidor = "subjectAltName=DNS:localhost,IP:127.0.0.1\nextendedKeyUsage=serverAuth\n"
                                "keyUsage=critical,digitalSignature,keyEncipherment\n";
    CriaCa(c.Pasta, "ca", "Norva Teste CA");
    CriaAssinado(c.Pasta, "servidor", "ca", "/CN=localhost", servidor);
    CriaAssinado(c.Pasta, "a1", "ca", "/C=BR/O=ICP-Brasil/CN=" + c.RazaoA1 + ':' + c.CnpjA1,
                 "subjectAltName=otherName:2.16.76.1.3.3;OCT:" + c.CnpjA1.toLatin1()
                     + "\nextendedKeyUsage=clientAuth,emailProtection\n"
                       "keyUsage=critical,digitalSignature,nonRepudiation,keyEncipherment\n");
    Openssl(c.Pasta, {"pkcs12", "-export", "-inkey", "a1.key", "-in", "a1.crt", "-certfile", "ca.crt", "-out", "a1.pfx",
                      "-passout", "pass:" + c.SenhaA1});
    Openssl(c.Pasta, {"pkcs12", "-export", "-legacy", "-inkey", "a1.key", "-in", "a1.crt", "-certfile", "ca.crt",
                      "-out", "a1-legado.pfx", "-passout", "pass:" + c.SenhaA1});
    CriaCa(c.Pasta, "outra-ca", "Outra CA");
    CriaAssinado(c.Pasta, "outro-servidor", "outra-ca", "/CN=localhost", servidor);

    c.CaCert = c.Pasta + "ca.crt";
    c.CaKey = c.Pasta + "ca.key";
    c.ServidorCert = c.Pasta + "servidor.crt";
    c.ServidorKey = c.Pasta + "servidor.key";
    c.A1Cert = c.Pasta + "a1.crt";
    c.A1Key = c.Pasta + "a1.key";
    c.A1Pfx = c.Pasta + "a1.pfx";
    c.A1PfxLegado = c.Pasta + "a1-legado.pfx";
    c.OutraCaCert = c.Pasta + "outra-ca.crt";
    c.OutroServidorCert = c.Pasta + "outro-servidor.crt";
    c.OutroServidorKey = c.Pasta + "outro-servidor.key";
    return c;
}

} // namespace

const TCertificadosTeste& CertificadosTeste()
{
    static const TCertificadosTeste certificados = Cria();
    return certificados;
}
