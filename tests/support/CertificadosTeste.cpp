/*
 * Fills one set of certificate paths and identity data on the first request and hands the same set
 * to each caller. The files come from the build, so the code only builds names and stops the
 * program if they are absent.
 */
#include "tests/support/CertificadosTeste.h"

#include "tests/support/CaminhosTeste.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

TCertificadosTeste Cria()
{
    TCertificadosTeste c;
    // Made once per build by tests/support/prepara-dados-teste.
    c.Pasta = PastaDadosTeste() + QStringLiteral("Certificados/");
    c.SenhaA1 = QStringLiteral("1234");
    c.CnpjA1 = QStringLiteral("11222333000181");
    c.RazaoA1 = QStringLiteral("EMPRESA TESTE LTDA");
    // One file stands for the whole set, and the others are not checked.
    if (!QFile::exists(c.Pasta + QStringLiteral("a1-legado.pfx"))) {
        std::fprintf(stderr, "the build made no test certificates in %s\n", qPrintable(c.Pasta));
        std::abort();
    }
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
    // Initialised once, even with several threads, so the reference stays valid until the program
    // ends.
    static const TCertificadosTeste certificados = Cria();
    return certificados;
}
