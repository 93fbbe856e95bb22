#include "payments/TDMPagamentos.h"

#include "core/ConfigNuvem.h"
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SegredosGuardados.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"
#include "core/TPenseConfig.h"
#include "payments/ProvedoresPix.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "printing/TDMImpressao.h"

#include <nlohmann/json.hpp>

TDMPagamentos* DMPagamentos = nullptr;

TDMPagamentos::TDMPagamentos(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMPagamentos"));
}

TDMPagamentos::~TDMPagamentos() = default;

void TDMPagamentos::CriaAreas(TModulosSistema& modulos)
{
    TDMImpressao::CriaAreas(modulos);
    modulos.CriaArea(DMPagamentos);
}

namespace {

QString CnpjLoja()
{
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString();
}

} // namespace

void TDMPagamentos::CarregaConfigVoucherAuto()
{
    try {
        TConsultaBanco consulta(&DMDados->ConexaoVenda(), QStringLiteral("qrVoucherAuto"));
        consulta.SetSQL(QStringLiteral("select top 1 * from adm_voucher_auto"));
        consulta.Open();
        if (consulta.IsEmpty())
            return;
        auto campo = [&consulta](const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); };
        VoucherAuto.id = campo("id").AsInteger();
        VoucherAuto.tipo_voucher = campo("tipo_voucher").AsInteger();
        VoucherAuto.valor_minimo = campo("valor_minimo").AsFloat();
        VoucherAuto.perc_voucher = campo("perc_voucher").AsFloat();
        VoucherAuto.valor_maximo_voucher = campo("valor_maximo_voucher").AsFloat();
        VoucherAuto.validade = campo("validade").AsInteger();
        VoucherAuto.chk_prazo = campo("chk_prazo").AsString();
        VoucherAuto.chk_cartao = campo("chk_cartao").AsString();
        VoucherAuto.chk_ativo = campo("chk_ativo").AsString();
    } catch (const std::exception&) {
        // No automatic voucher on this terminal.
        GravaErroIgnorado(QStringLiteral("CarregaConfigVoucherAuto: voucher automático não carregado"));
    }
}

void TDMPagamentos::CarregaPenseConfig()
{
    try {
        // Imported or not, the stored row is read below.
        (void)KVapi_ImportaPenseConfig();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("KVapi_ImportaPenseConfig: configuração Pix não importada"));
    }
    try {
        TConsultaBanco consulta(&DMDados->ConexaoVenda(), QStringLiteral("qrPenseConfig"));
        consulta.SetSQL(QStringLiteral("select * from pse_config where cnpj = :psCnpj"));
        consulta.ParamByName(QStringLiteral("psCnpj")).Value = CnpjLoja();
        consulta.Open();
        if (consulta.IsEmpty())
            return;
        auto campo = [&consulta](const char* nome) { return consulta.FieldByName(QString::fromLatin1(nome)); };
        ConfigPense.Producao = campo("chk_producao").AsString() == QLatin1String("T");
        ConfigPense.Ativo = campo("chk_ativo").AsString() == QLatin1String("T");
        ConfigPense.PermiteCancelar = campo("chk_permite_cancelar").AsString() == QLatin1String("T");
        ConfigPense.Token = Decodifica(campo("token").AsString());
        ConfigPense.Percentual = campo("percentual").AsFloat();
        ConfigPense.TaxaMinima = campo("taxa_minima").AsFloat();
        ConfigPense.TaxaMaxima = campo("taxa_maxima").AsFloat();
        // The provider's two base addresses are installation settings.
        ConfigPense.Servidor = ValorInstalacao(QStringLiteral("PIX"),
            ConfigPense.Producao ? QStringLiteral("ServidorProducao") : QStringLiteral("ServidorTeste"));
    } catch (const std::exception&) {
        // ConfigPense keeps its values.
        GravaErroIgnorado(QStringLiteral("CarregaPenseConfig: configuração Pix não lida"));
    }
}

bool TDMPagamentos::KVapi_ImportaPenseConfig()
{
    try {
        if (EnderecoApiNuvem().isEmpty() || !ConexaoRest)
            return false;
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return false;
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["cnpj"] = CnpjLoja().toStdString();
        const QString lista
            = ListaRespostaNuvem(ConexaoRest->ApiRest(EnderecoApiNuvem() + QStringLiteral("norva/getpenseconfig"),
                QString::fromStdString(corpo.dump()), token, QStringLiteral("G")));
        if (lista.isEmpty())
            return false;
        const auto lido = nlohmann::ordered_json::parse(lista.toStdString());
        if (!lido.is_array() || lido.empty())
            return false;
        AtualizaPenseConfig(TPenseConfig::DeJson(lido.front()));
        return true;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("KVapi_ImportaPenseConfig: configuração não importada"));
        return false;
    }
}

void TDMPagamentos::AtualizaPenseConfig(const TPenseConfig& cCfg)
{
    TConsultaBanco existe(&DMDados->ConexaoVenda(), QStringLiteral("qrPenseExiste"));
    existe.SetSQL(QStringLiteral("select cnpj from pse_config where cnpj = :psCnpj"));
    existe.ParamByName(QStringLiteral("psCnpj")).Value = cCfg.cnpj;
    existe.Open();
    const QStringList nomes = { QStringLiteral("piId"), QStringLiteral("psCnpj"), QStringLiteral("piCli"),
        QStringLiteral("pnPerc"), QStringLiteral("pnMin"), QStringLiteral("pnMax"), QStringLiteral("psProd"),
        QStringLiteral("psAtivo"), QStringLiteral("psCanc"), QStringLiteral("psToken") };
    const QVariantList valores = { cCfg.id, cCfg.cnpj, cCfg.cod_cli, cCfg.percentual, cCfg.taxa_minima,
        cCfg.taxa_maxima, cCfg.chk_producao, cCfg.chk_ativo, cCfg.chk_permite_cancelar, Codifica(cCfg.token) };
    // Only the row of the store's CNPJ: the settings of another store in the table stay as they are.
    // A failure is logged by the statement; the next refresh writes the settings again.
    if (!existe.IsEmpty())
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("update pse_config set id = :piId, cod_cli = :piCli, percentual = :pnPerc, "
                           "taxa_minima = :pnMin, taxa_maxima = :pnMax, chk_producao = :psProd, "
                           "chk_ativo = :psAtivo, chk_permite_cancelar = :psCanc, token = :psToken "
                           "where cnpj = :psCnpj"),
            nomes, valores, false);
    else
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("insert into pse_config (id, cnpj, cod_cli, percentual, taxa_minima, "
                           "taxa_maxima, token, chk_ativo, chk_permite_cancelar, chk_producao) values "
                           "(:piId, :psCnpj, :piCli, :pnPerc, :pnMin, :pnMax, :psToken, :psAtivo, "
                           ":psCanc, :psProd)"),
            nomes, valores, false);
}

void TDMPagamentos::CarregaDotz()
{
    if (!ParametrosSistema.AtivaDotz)
        return;
    TConsultaBanco consulta(&DMDados->ConexaoVenda(), QStringLiteral("qrDotzCfg"));
    consulta.SetSQL(QStringLiteral("select top 1 * from dotz_cfg"));
    consulta.Open();
    if (consulta.IsEmpty())
        return;
    ConfigDotz.ClientId = consulta.FieldByName(QStringLiteral("client_id")).AsString();
    ConfigDotz.ClientSecret = consulta.FieldByName(QStringLiteral("client_secret")).AsString();
    ConfigDotz.pontos = consulta.FieldByName(QStringLiteral("qtde_pontos_real")).AsInteger();
}
