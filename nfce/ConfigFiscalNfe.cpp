/*
 * Carries the store's fiscal settings into the fiscal component in two steps. LeConfigFiscal first
 * fills a TConfigNFE from the database row, laying out the security code with FormataCSC.
 * ConfiguraComponenteNfc then applies that object, using ConfiguraPastasNfc for the folders and
 * RegraFusoHorario for the time zone. Settings that the row does not supply here, such as TagSubs,
 * UtilizarCapicom and FusoHorario, keep whatever the object already holds, so they have to be
 * filled separately before the second step.
 */
#include "nfce/ConfigFiscalNfe.h"

#include "core/SegredosGuardados.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/ArquivosIni.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TRespTecConf.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/EVEZuException.h"

#include <QDir>

QString FormataCSC(const QString& UF, const QString& Token)
{
    // The pieces start at 0, 8, 12, 16 and 20. A code that already has its hyphens is 36
    // characters long and passes unchanged, so formatting twice does no harm. The state is
    // compared with case.
    if ((UF == QLatin1String("RS") || UF == QLatin1String("PR")) && Token.size() == 32)
        return Token.mid(0, 8) + QLatin1Char('-') + Token.mid(8, 4) + QLatin1Char('-') + Token.mid(12, 4)
            + QLatin1Char('-') + Token.mid(16, 4) + QLatin1Char('-') + Token.mid(20, 12);
    return Token;
}

bool LeConfigFiscal(TConexaoBanco* conexao, TConfigNFE& config, bool comEmail)
{
    TConsultaBanco consulta(conexao, QStringLiteral("qrNfeCfg"));
    consulta.SetSQL(QStringLiteral("select top 1 * from nfe_cfg"));
    consulta.Open();
    // Leaves before any assignment, so without a row the configuration keeps its earlier values.
    if (consulta.IsEmpty())
        return false;
    // Holds the query by reference, so it works only while `consulta` is alive and on its row.
    auto campo = [&consulta](const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); };
    config.Empresa->CNPJ = campo("cnpj").AsString().trimmed();
    config.Empresa->IE = campo("ie").AsString().trimmed();
    config.Empresa->Endereco->UF = campo("uf").AsString().trimmed();
    config.CodCli = campo("cod_cli").AsInteger();
    config.Certificado = campo("cer_serie").AsString();
    config.Certificado_Validade = campo("cer_validade").AsDateTime();
    config.IDToken_UF = campo("idtoken_uf").AsString();
    // Uses the state assigned a few lines above; moved before that line, the code would be laid
    // out for the previous state.
    config.Token_UF = FormataCSC(config.Empresa->Endereco->UF, campo("token_uf").AsString());
    config.Tipo_Ambiente = campo("tipo_ambiente").AsInteger();
    config.Imp_Forma = campo("imp_forma").AsInteger();
    config.Imp_Modelo = campo("imp_modelo").AsInteger();
    config.Imp_Offline = campo("imp_offline").AsInteger();
    config.chk_cfop_revenda = campo("chk_cfop_revenda").AsString();
    config.chk_cst_cadastro = campo("chk_cst_cadastro").AsString();
    config.chk_pis_cof_sn_cadastro = campo("chk_pis_cof_sn_cadastro").AsString();
    // Without `comEmail` the mail settings stay as they were. With it, ConfigEmail must already
    // exist, because it is dereferenced without being created here.
    if (comEmail) {
        TConfigEmail& email = *config.ConfigEmail;
        email.SmtpHost = campo("server_smtp").AsString();
        email.SmtpEmail = campo("email").AsString();
        email.SmtpUser = campo("user_email").AsString();
        // The column holds the password encoded, so it is decoded before it goes into the
        // configuration.
        email.SmtpPasswd = DecodificaSenha(campo("psmail").AsString());
        email.SmtpPort = campo("porta_email").AsInteger();
        // These flags are text in the table: exactly "T" means true and any other text false.
        email.SSL = campo("chk_ssl").AsString() == QLatin1String("T");
        email.TLS = campo("chk_tls").AsString() == QLatin1String("T");
        email.Automatico = campo("email_auto").AsString() == QLatin1String("T");
    }
    return true;
}

bool RegraFusoHorario(const QString& texto, TTimeZoneConf& regra)
{
    const QString valor = texto.trimmed();
    // Reset first, so that every return, the failing one included, leaves the default rule and
    // nothing of an earlier one.
    regra = TTimeZoneConf();
    if (valor.isEmpty() || valor.compare(QLatin1String("Sistema"), Qt::CaseInsensitive) == 0)
        return true;
    if (valor.compare(QLatin1String("UF"), Qt::CaseInsensitive) == 0) {
        regra.Modo = TTimeZoneModoDeteccao::tzUF;
        return true;
    }
    try {
        // A throwaway object that only tests the text: SetTextoManual raises EVEZuException for
        // one it does not accept. `regra` is changed only after the test passes, so it never holds
        // a manual mode with a bad offset.
        TFusoHorario prova;
        prova.SetTextoManual(valor);
    } catch (const EVEZuException&) {
        // No offset: the caller says so and the rule stays the machine's zone.
        return false;
    }
    regra.Modo = TTimeZoneModoDeteccao::tzManual;
    regra.TimeZoneStr = valor;
    return true;
}

void ConfiguraPastasNfc(TVEZuNFe& componente)
{
    // The folder names are joined by plain concatenation, so PastaPrograma() has to end with a
    // separator, and this path keeps its own for "Eventos/" below.
    const QString pasta = PastaPrograma() + QStringLiteral("#NFC_XML/");
    // mkpath also succeeds when the folder exists, so this can run at each configuration. It makes
    // only this folder, not "Eventos/".
    QDir().mkpath(pasta);
    TArquivosConfNFe& arquivos = componente.Configuracoes().Arquivos();
    arquivos.SetPathSalvar(pasta);
    arquivos.PathNFe = pasta;
    arquivos.PathInu = pasta;
    arquivos.PathEvento = pasta + QStringLiteral("Eventos/");
    arquivos.EmissaoPathNFe = true;
    arquivos.SepararPorAno = true;
    arquivos.SetSepararPorMes(true);
}

void ConfiguraComponenteNfc(TVEZuNFe& componente, const TConfigNFE& config)
{
    TConfiguracoesNFe& conf = componente.Configuracoes();
    // Only switches the option on; with TagSubs false the component keeps its current value, so
    // configuring again does not undo an earlier true.
    if (config.TagSubs)
        conf.Geral().ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre;
    // The four library choices are set together in either branch, with WinHTTP in both. TLS 1.2 is
    // selected only in the second; the first leaves the component's TLS type as it is.
    if (config.UtilizarCapicom) {
        conf.Geral().SetSSLLib(TSSLLib::libCapicom);
        conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXmlCapicom);
        conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryCapicom);
        conf.Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    } else {
        conf.Geral().SetSSLLib(TSSLLib::libWinCrypt);
        conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
        conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
        conf.Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
        conf.WebServices().SetSSLType(TSSLType::LT_TLSv1_2);
    }
    conf.Geral().VersaoDF = TnfVersaoDF::ve400;
    conf.Geral().VersaoQRCode = TnfVersaoQrCode::veqr200;
    conf.Certificados().SetNumeroSerie(config.Certificado);
    // The password is not part of `config`: it is read from the installation settings each time,
    // so a change there takes effect at the next configuration.
    conf.Certificados().SetSenha(ValorInstalacao(QStringLiteral("CERTIFICADO"), QStringLiteral("Senha")).toUtf8());
    conf.Geral().SetIdCSC(config.IDToken_UF);
    conf.Geral().SetCSC(config.Token_UF);
    conf.Geral().Salvar = true;
    conf.Arquivos().SalvarEvento = true;
    // The folder is the store's archive of its documents, handed to its accountant: a document goes
    // there once the authority has processed it (its nfeProc, written once), never as it was
    // signed, so that an attempt the authority never had is not kept beside the document that
    // replaced it. Until then the document is kept in the XML database.
    conf.Arquivos().SalvarApenasNFeProcessadas = true;
    // Clearing both keeps values of an earlier configuration from staying in the component.
    conf.RespTec().IdCSRT = 0;
    conf.RespTec().CSRT.clear();
    ConfiguraPastasNfc(componente);
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    conf.WebServices().SetUF(config.Empresa->Endereco->UF);
    TTimeZoneConf fuso;
    // A false result needs no other handling than the log, because `fuso` then already holds the
    // machine's zone and can be applied below in either case.
    if (!RegraFusoHorario(config.FusoHorario, fuso))
        GravaLog(QStringLiteral("Norva.ini [NFC] FusoHorario inválido: \"%1\" (use Sistema, UF ou -03:00); "
                                "usado o fuso do sistema")
                     .arg(config.FusoHorario));
    conf.WebServices().SetTimeZoneConf(fuso);
    // A 0 selects production just as 1 does, so the fiscal row should be loaded before this runs.
    conf.WebServices().Ambiente
        = config.Tipo_Ambiente == 2 ? TnfTipoAmbiente::taHomologacao : TnfTipoAmbiente::taProducao;
}
