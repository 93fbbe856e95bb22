#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/SegredosGuardados.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "nfce/ConfigFiscalNfe.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Processos.h"
#include "platform/os/Servicos.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

void TDMNfce::CarregaConfigFiscal()
{
    TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config)
        return;
    LeConfigFiscal(&DMDados->ConexaoVenda(), *config, true);
    if (SessaoVenda.Empresa)
        config->Regime_Trib = SessaoVenda.Empresa->RegimeTrib;

    // The mail settings: without a user the sender's address logs in.
    TConfigEmail& email = *config->ConfigEmail;
    if (email.SmtpUser.isEmpty())
        email.SmtpUser = email.SmtpEmail;
    if (SessaoVenda.Empresa)
        email.NomeRemetente = SessaoVenda.Empresa->Fantasia;

    TConsultaBanco terminal(&DMDados->ConexaoVenda(), QStringLiteral("qrNfeTerminal"));
    terminal.SetSQL(QStringLiteral("select top 1 * from nfe_terminal where tipo_nf = 65 and chk_ativo = 'T'"));
    terminal.Open();
    if (!terminal.IsEmpty()) {
        config->Token = terminal.FieldByName(QStringLiteral("token")).AsString();
        config->Tipo_Token = terminal.FieldByName(QStringLiteral("tipo_token")).AsString();
        config->Tipo_NF = terminal.FieldByName(QStringLiteral("tipo_nf")).AsInteger();
        config->Serie_NF = terminal.FieldByName(QStringLiteral("serie_nf")).AsInteger();
    }
    DMDados->AchaIcmsUF(config->Empresa->Endereco->UF, config->AliquotaIcmsUF, config->AliquotaFcpUF);
}

QString TDMNfce::FormataCSC(const QString& UF, const QString& Token)
{
    return ::FormataCSC(UF, Token);
}

void TDMNfce::CarregaIcms()
{
    if (!qrListaIcms) {
        qrListaIcms = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrListaIcms"), this);
        qrListaIcms->SetSQL(QStringLiteral(
            "SELECT COD_ICMS, Percentual FROM ICMS WHERE COD_ICMS >= 1 AND COD_ICMS <= 19 ORDER BY COD_ICMS"));
    }
    qrListaIcms->Close();
    qrListaIcms->Open();
    for (qrListaIcms->First(); !qrListaIcms->Eof(); qrListaIcms->Next()) {
        const int codigo = qrListaIcms->FieldByName(QStringLiteral("COD_ICMS")).AsInteger();
        if (codigo >= 1 && codigo < static_cast<int>(SessaoVenda.vIcms.size()))
            SessaoVenda.vIcms[codigo] = FormatFloat(
                QStringLiteral("#,##0.00"), qrListaIcms->FieldByName(QStringLiteral("Percentual")).AsFloat());
    }
    qrListaIcms->Close();
}

int TDMNfce::RegimeTributario()
{
    try {
        TConsultaBanco consulta(&DMDados->ConexaoVenda(), QStringLiteral("qrRegime"));
        consulta.SetSQL(QStringLiteral("select top 1 regime_trib from nfe_cfg"));
        consulta.Open();
        return consulta.IsEmpty() ? 0 : consulta.FieldByName(QStringLiteral("regime_trib")).AsInteger();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("RegimeTributario: regime não lido"));
        return 0;
    }
}

bool TDMNfce::VerificaServicoStatus()
{
    const QString servico = QStringLiteral("StatusNorva");
    const int estado = ServicoAtivo(servico);
    if (estado == 4)
        return true;
    if (estado < 0) {
        // Not installed: its installer lies beside the program, when the installation has it.
        const QString instalador = PastaPrograma() + QStringLiteral("NorvaNfcStatus.exe");
        if (!QFile::exists(instalador)) {
            GravaLog(QStringLiteral("Serviço StatusNorva não instalado"));
            return false;
        }
        if (!IniciaPrograma(instalador, { QStringLiteral("-install") }))
            GravaLog(QStringLiteral("Não foi possível instalar o serviço StatusNorva"));
    } else if (estado != 1) {
        return false;
    }
    if (!IniciaServico(servico))
        GravaLog(QStringLiteral("Não foi possível iniciar o serviço StatusNorva"));
    return false;
}

void TDMNfce::AtualizaCstBeneficio()
{
    try {
        TConsultaBanco existentes(&DMDados->ConexaoVenda(), QStringLiteral("qrCadCst"));
        existentes.SetSQL(QStringLiteral("select count(*) as qtde from cad_cst"));
        existentes.Open();
        if (existentes.FieldByName(QStringLiteral("qtde")).AsInteger() > 0)
            return;
        // The benefit codes of every state as delivered with the program: one line per CST,
        // "uf;cst;cod_beneficio_padrao;chk_desonera", the first line naming the fields.
        QFile arquivo(PastaPrograma() + QStringLiteral("NorvaCst.dll"));
        if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF : QString();
        QTextStream leitura(&arquivo);
        leitura.readLine();
        while (!leitura.atEnd()) {
            const QStringList campos = leitura.readLine().split(QLatin1Char(';'));
            if (campos.size() < 4 || campos.at(0).trimmed().compare(uf, Qt::CaseInsensitive) != 0)
                continue;
            // A failed row is logged and shown by the statement; the other rows still go in.
            (void)DMDados->ExecutaComandoSql(
                QStringLiteral(
                    "insert into cad_cst (cst, cod_beneficio_padrao, chk_desonera) values (:psCst, :psBen, :psDes)"),
                { QStringLiteral("psCst"), QStringLiteral("psBen"), QStringLiteral("psDes") },
                { campos.at(1).trimmed(), campos.at(2).trimmed(), campos.at(3).trimmed() }, true);
        }
    } catch (const std::exception&) {
        // The table stays as it was; the next start tries again.
        GravaErroIgnorado(QStringLiteral("AtualizaCstBeneficio: cad_cst não atualizada"));
    }
}

bool TDMNfce::GravaCfgImp()
{
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config)
        return false;
    return DMDados->ExecutaComandoSql(QStringLiteral("update nfe_cfg set imp_forma = :piForma, imp_modelo = :piModelo, "
                                                     "imp_offline = :piOffline where cnpj = :psCnpj"),
        { QStringLiteral("piForma"), QStringLiteral("piModelo"), QStringLiteral("piOffline"),
            QStringLiteral("psCnpj") },
        { config->Imp_Forma, config->Imp_Modelo, config->Imp_Offline, config->Empresa->CNPJ }, true);
}

bool TDMNfce::GravaCfgEmail()
{
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config)
        return false;
    const TConfigEmail& email = *config->ConfigEmail;
    auto sn = [](bool valor) { return valor ? QStringLiteral("T") : QStringLiteral("F"); };
    return DMDados->ExecutaComandoSql(
        QStringLiteral("update nfe_cfg set server_smtp = :psHost, email = :psEmail, user_email = :psUser, "
                       "psmail = :psSenha, porta_email = :piPorta, chk_ssl = :psSsl, chk_tls = :psTls, "
                       "email_auto = :psAuto where cnpj = :psCnpj"),
        { QStringLiteral("psHost"), QStringLiteral("psEmail"), QStringLiteral("psUser"), QStringLiteral("psSenha"),
            QStringLiteral("piPorta"), QStringLiteral("psSsl"), QStringLiteral("psTls"), QStringLiteral("psAuto"),
            QStringLiteral("psCnpj") },
        { email.SmtpHost, email.SmtpEmail, email.SmtpUser, CodificaSenha(email.SmtpPasswd), email.SmtpPort,
            sn(email.SSL), sn(email.TLS), sn(email.Automatico), config->Empresa->CNPJ },
        true);
}

void TDMNfce::CarregaNCM() { }

void TDMNfce::CarregaCEST() { }

void TDMNfce::CarregaVersaoTabelaNFE() { }

void TDMNfce::CarregaDadosTrib(int) { }
