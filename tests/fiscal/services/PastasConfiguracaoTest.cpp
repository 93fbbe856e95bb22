// The folders where the fiscal files are saved: levels by CNPJ, state registration, model, date and
// a literal name, in the order of the flags or in an explicit order, created on a temporary home.

#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The document date is in another year than the fixed clock of the fixture, so a path shows which
// of the two was used.
const QDateTime kMarco2024(QDate(2024, 3, 15), QTime(9, 30));

// Each test gets a new fixture, so flags set in one do not reach the next. Members are built in
// the order declared: the temporary home and the fixed clock are in place before the component,
// and are destroyed after it.
class PastasConfiguracao : public ::testing::Test {
protected:
    PastasConfiguracao() { arquivos().SetPathSalvar(home_.Caminho() + QStringLiteral("Docs")); }

    TArquivosConfNFe& arquivos() { return componente_.Configuracoes().Arquivos(); }
    QString Docs() const { return home_.Caminho() + QStringLiteral("Docs/"); }

    TPastaTesteTerminal home_;
    TRelogioTeste relogio_ { QDateTime(QDate(2026, 7, 4), QTime(8, 0)) };
    TVEZuNFe componente_;
};

} // namespace

// The levels and their order are settled at the first call of GetPath; later flags change only how
// the date is written.
TEST_F(PastasConfiguracao, ByCnpjAndDate)
{
    arquivos().SepararPorCNPJ = true;
    arquivos().SetSepararPorMes(true);
    const QString pasta
        = arquivos().GetPath(QString(), QString(), QStringLiteral("11.222.333/0001-81"), QString(), kMarco2024);
    // The CNPJ is reduced to its digits. With the month flag alone the date is one level, 202403;
    // with year and day added below it splits into 2024/03/15.
    EXPECT_EQ(pasta, Docs() + QStringLiteral("11222333000181/202403"));
    EXPECT_TRUE(QDir(pasta).exists());

    // The order stays what the flags made it on the first use.
    arquivos().SepararPorAno = true;
    arquivos().SetSepararPorDia(true);
    // Switched off after the first use, the flag no longer matters: the CNPJ level stays in the
    // path below.
    arquivos().SepararPorCNPJ = false;
    EXPECT_EQ(arquivos().GetPath(QString(), QString(), QStringLiteral("11222333000181"), QString(), kMarco2024),
        Docs() + QStringLiteral("11222333000181/2024/03/15"));
    // Without a date, today's.
    EXPECT_EQ(arquivos().GetPath(QString(), QString(), QStringLiteral("11222333000181")),
        Docs() + QStringLiteral("11222333000181/2026/07/04"));
}

// An explicit order is enough to bring in a level, here the registration, without setting a flag
// for it. The year flag still decides how much of the date is written, hence just 2024.
TEST_F(PastasConfiguracao, ExplicitOrderWithRegistrationAndLiteral)
{
    arquivos().SepararPorAno = true;
    arquivos().OrdenacaoPath.Add(TTagOrdenacaoPath::opLiteral);
    arquivos().OrdenacaoPath.Add(TTagOrdenacaoPath::opData);
    arquivos().OrdenacaoPath.Add(TTagOrdenacaoPath::opIE);
    // No CNPJ is passed below, and a level without a value is left out, so the path ends at the
    // registration.
    arquivos().OrdenacaoPath.Add(TTagOrdenacaoPath::opCNPJ);
    EXPECT_EQ(
        arquivos().GetPath(QString(), QStringLiteral("Down"), QString(), QStringLiteral("12.345.678-9"), kMarco2024),
        Docs() + QStringLiteral("Down/2024/123456789"));
    // A literal the path already ends with is not repeated.
    EXPECT_EQ(arquivos().GetPath(
                  home_.Caminho() + QStringLiteral("Down"), QStringLiteral("Down"), QString(), QString(), kMarco2024),
        home_.Caminho() + QStringLiteral("Down/2024"));
}

TEST_F(PastasConfiguracao, CnpjOfTheCertificateWhenTheDocumentHasNone)
{
    arquivos().SepararPorCNPJ = true;
    componente_.Configuracoes().Certificados().SetArquivoPFX(CertificadosTeste().A1Pfx);
    componente_.Configuracoes().Certificados().SetSenha(CertificadosTeste().SenhaA1.toUtf8());
    // No CNPJ is passed, so the level is taken from the certificate, which is why the file and its
    // password are set first.
    EXPECT_EQ(arquivos().GetPath(QString(), QString()), Docs() + CertificadosTeste().CnpjA1);
}

TEST_F(PastasConfiguracao, ByModel)
{
    // With no flag and no PathNFe the result is the general folder, ending in a slash.
    EXPECT_EQ(arquivos().GetPathNFe(kMarco2024), Docs());
    arquivos().SepararPorModelo = true;
    arquivos().PathNFe = home_.Caminho() + QStringLiteral("Notas");
    EXPECT_EQ(
        arquivos().GetPathNFe(kMarco2024, QString(), QString(), 65), home_.Caminho() + QStringLiteral("Notas/NFCe"));
    EXPECT_EQ(
        arquivos().GetPathNFe(kMarco2024, QString(), QString(), 55), home_.Caminho() + QStringLiteral("Notas/NFe"));
    // From here on a call without a model follows the component's setting instead of the NF-e.
    componente_.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFCe);
    EXPECT_EQ(arquivos().GetPathNFe(kMarco2024), home_.Caminho() + QStringLiteral("Notas/NFCe"));
    // A model of no name takes the component's.
    EXPECT_EQ(
        arquivos().GetPathNFe(kMarco2024, QString(), QString(), 59), home_.Caminho() + QStringLiteral("Notas/NFCe"));
    // Without a component: model 0 is the NF-e, and a model of no name gives an empty level.
    TConfiguracoesNFe solta;
    solta.Arquivos().SetPathSalvar(home_.Caminho() + QStringLiteral("Soltos"));
    solta.Arquivos().SepararPorModelo = true;
    EXPECT_EQ(solta.Arquivos().GetPathNFe(kMarco2024), home_.Caminho() + QStringLiteral("Soltos/NFe"));
    // The slash at the end is what the empty level leaves behind.
    EXPECT_EQ(
        solta.Arquivos().GetPathNFe(kMarco2024, QString(), QString(), 59), home_.Caminho() + QStringLiteral("Soltos/"));
}

TEST_F(PastasConfiguracao, ByEventKindVoidingsAndDownloads)
{
    arquivos().PathEvento = home_.Caminho() + QStringLiteral("Eventos");
    // The literal levels are off at first, so the configured folder comes back unchanged.
    EXPECT_EQ(arquivos().GetPathEvento(TnfTpEvento::teCancelamento), home_.Caminho() + QStringLiteral("Eventos"));
    arquivos().AdicionarLiteral = true;
    // The CNPJ passed here adds no level, because separation by CNPJ is not switched on.
    const QString evento = arquivos().GetPathEvento(TnfTpEvento::teCancelamento, QStringLiteral("11222333000181"));
    EXPECT_EQ(evento, home_.Caminho() + QStringLiteral("Eventos/Evento/Cancelamento"));
    EXPECT_TRUE(QDir(evento).exists());

    EXPECT_EQ(arquivos().GetPathInu(), Docs() + QStringLiteral("Inu"));

    arquivos().DownloadDFe.SepararPorNome = true;
    // Spaces, accented letters, dots and slashes are dropped from the name, so São José/../x ends
    // up as SoJosx. The name stays a single level and cannot lead out of the folder.
    EXPECT_EQ(arquivos().GetPathDownload(QStringLiteral("Distribuidora São José/../x")),
        Docs() + QStringLiteral("DistribuidoraSoJosx/Down"));
    // PathDownload was not set by the test: the call above filled it with the general folder.
    EXPECT_EQ(arquivos().DownloadDFe.PathDownload, Docs());
    EXPECT_EQ(arquivos().GetPathDownloadEvento(TnfTpEvento::teCCe, QStringLiteral("Loja")),
        Docs() + QStringLiteral("Loja/Evento/CCe"));
}
