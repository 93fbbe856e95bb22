#include "nfce/ConfigFiscalNfe.h"

#include "core/SegredosGuardados.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "platform/db/TConsultaBanco.h"

QString FormataCSC(const QString& UF, const QString& Token)
{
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
    if (consulta.IsEmpty())
        return false;
    auto campo = [&consulta](const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); };
    config.Empresa->CNPJ = campo("cnpj").AsString().trimmed();
    config.Empresa->IE = campo("ie").AsString().trimmed();
    config.Empresa->Endereco->UF = campo("uf").AsString().trimmed();
    config.CodCli = campo("cod_cli").AsInteger();
    config.Certificado = campo("cer_serie").AsString();
    config.Certificado_Validade = campo("cer_validade").AsDateTime();
    config.IDToken_UF = campo("idtoken_uf").AsString();
    config.Token_UF = FormataCSC(config.Empresa->Endereco->UF, campo("token_uf").AsString());
    config.Tipo_Ambiente = campo("tipo_ambiente").AsInteger();
    config.Imp_Forma = campo("imp_forma").AsInteger();
    config.Imp_Modelo = campo("imp_modelo").AsInteger();
    config.Imp_Offline = campo("imp_offline").AsInteger();
    config.chk_cfop_revenda = campo("chk_cfop_revenda").AsString();
    config.chk_cst_cadastro = campo("chk_cst_cadastro").AsString();
    config.chk_pis_cof_sn_cadastro = campo("chk_pis_cof_sn_cadastro").AsString();
    if (comEmail) {
        TConfigEmail& email = *config.ConfigEmail;
        email.SmtpHost = campo("server_smtp").AsString();
        email.SmtpEmail = campo("email").AsString();
        email.SmtpUser = campo("user_email").AsString();
        email.SmtpPasswd = DecodificaSenha(campo("psmail").AsString());
        email.SmtpPort = campo("porta_email").AsInteger();
        email.SSL = campo("chk_ssl").AsString() == QLatin1String("T");
        email.TLS = campo("chk_tls").AsString() == QLatin1String("T");
        email.Automatico = campo("email_auto").AsString() == QLatin1String("T");
    }
    return true;
}
