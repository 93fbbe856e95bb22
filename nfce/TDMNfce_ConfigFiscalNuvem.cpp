// The parts of the fiscal configuration that come from the maker's cloud: the additional settings,
// the scheduled regime change, the state's contingency and the version of the NCM table file.

#include "core/ArquivosIni.h"
#include "core/ConfigNuvem.h"
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasJson.h"
#include "core/RotinasValores.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfig.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TTabela.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

TConfiguracaoAdicional ConfiguracaoAdicional;

namespace {

QString CnpjLoja()
{
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString();
}

// {"js_config": {...}} out of the cloud's answer: the member as it came, nested objects and all;
// when the answer is no JSON, the text from the key to the first "}" after it, as stored before.
QString TrechoJsConfig(const QString& resposta)
{
    try {
        const auto lido = nlohmann::ordered_json::parse(resposta.toStdString());
        const nlohmann::ordered_json* origem = &lido;
        if (lido.is_object() && lido.contains("cfg"))
            origem = &lido["cfg"];
        if (origem->is_object() && origem->contains("js_config")) {
            nlohmann::ordered_json trecho = nlohmann::ordered_json::object();
            trecho["js_config"] = (*origem)["js_config"];
            return QString::fromStdString(trecho.dump());
        }
    } catch (const std::exception&) {
        GravaErroIgnorado(
            QStringLiteral("Configuracoes adicionais: resposta não é JSON, js_config procurado no texto"));
    }
    const int inicio = resposta.indexOf(QStringLiteral("\"js_config\""));
    if (inicio < 0)
        return QString();
    const int fim = resposta.indexOf(QLatin1Char('}'), inicio);
    const QString parte = resposta.mid(inicio, fim < 0 ? 5000 : qMin(fim - inicio + 1, 5000));
    return QLatin1Char('{') + parte + QLatin1Char('}');
}

} // namespace

void TDMNfce::KVapi_ImportaConfiguracoesAdicionais()
{
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["cnpj"] = CnpjLoja().toStdString();
        // A terminal whose installation names no cloud API keeps the stored settings.
        if (EnderecoApiNuvem().isEmpty() || !ConexaoRest)
            return;
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return;
        const QString parametros = QString::fromStdString(corpo.dump());
        const QString base = EnderecoApiNuvem();
        const QString resposta = LimpaJson(
            ConexaoRest->ApiRest(base + QStringLiteral("norva/cfgadicional"), parametros, token, QStringLiteral("G")));
        const QString sConfig = TrechoJsConfig(resposta);
        const TConfig cCfg = TConfig::DeJson(nlohmann::ordered_json::parse(resposta.toStdString()));
        QString sTarefas = LimpaJson(
            ConexaoRest->ApiRest(base + QStringLiteral("norva/tarefa"), parametros, token, QStringLiteral("G")));
        sTarefas.replace(QLatin1Char('('), QLatin1Char('[')).replace(QLatin1Char(')'), QLatin1Char(']'));
        AtualizaConfiguracoesAdicionais(cCfg, sConfig, sTarefas);
    } catch (const std::exception&) {
        // The stored settings stay in use.
        GravaErroIgnorado(QStringLiteral("KVapi_ImportaConfiguracoesAdicionais: configurações não importadas"));
    }
}

void TDMNfce::AtualizaConfiguracoesAdicionais(const TConfig& cCfg, const QString& sConfig, const QString& sTarefas)
{
    if (!cCfg.cfg || cCfg.cfg->cnpj.isEmpty())
        return;
    const QStringList nomes
        = { QStringLiteral("psCnpj"), QStringLiteral("piCli"), QStringLiteral("psCfg"), QStringLiteral("psTrf") };
    const QVariantList valores = { cCfg.cfg->cnpj, cCfg.cfg->cod_cli, sConfig, sTarefas };
    TConsultaBanco existe(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrCfgAdicionalExiste"));
    existe.SetSQL(QStringLiteral("select cnpj from nfe_cfg_adicional where cnpj = :psCnpj"));
    existe.ParamByName(QStringLiteral("psCnpj")).Value = cCfg.cfg->cnpj;
    existe.Open();
    // A failure is logged by the statement; the next refresh writes the settings again.
    if (!existe.IsEmpty())
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("update nfe_cfg_adicional set cod_cli = :piCli, js_config = :psCfg, "
                           "js_tarefas = :psTrf where cnpj = :psCnpj"),
            nomes, valores, false);
    else
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("insert into nfe_cfg_adicional (cod_cli, cnpj, js_config, js_tarefas) "
                           "values (:piCli, :psCnpj, :psCfg, :psTrf)"),
            nomes, valores, false);
}

void TDMNfce::CarregaConfiguracoesAdicionais()
{
    ConfiguracaoAdicional.PedidoPermiteAlteracao = true;
    KVapi_ImportaConfiguracoesAdicionais();
    try {
        TConsultaBanco consulta(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrCfgAdicional"));
        consulta.SetSQL(QStringLiteral("select * from nfe_cfg_adicional where cnpj = :psCnpj"));
        consulta.ParamByName(QStringLiteral("psCnpj")).Value = CnpjLoja();
        consulta.Open();
        if (consulta.IsEmpty())
            return;
        const QString texto = consulta.FieldByName(QStringLiteral("js_config")).AsString();
        const Tcfg cfg = Tcfg::DeJson(nlohmann::ordered_json::parse(texto.toStdString()));
        if (!cfg.js_config)
            return;
        const TItemConfig& item = *cfg.js_config;
        ConfiguracaoAdicional.PedidoPermiteAlteracao = item.pedido_permite_alteracao != QLatin1String("0");
        ConfiguracaoAdicional.AlterarRegimeTributario = item.alterar_regime_tributario == QLatin1String("1");
        ConfiguracaoAdicional.NovoRegimeTributario = item.novo_regime_tributario;
        ConfiguracaoAdicional.DataNovoRegimeTributario = item.data_novo_regime_tributario;
        ConfiguracaoAdicional.VersaoMinima = item.versao_minima;

        TConfigNFE* config = ParametrosSistema.NF_Config;
        if (config && ConfiguracaoAdicional.AlterarRegimeTributario
            && ConfiguracaoAdicional.NovoRegimeTributario != config->Regime_Trib
            && ConfiguracaoAdicional.DataNovoRegimeTributario.isValid()
            && Hoje() >= ConfiguracaoAdicional.DataNovoRegimeTributario.date()) {
            config->Regime_Trib = ConfiguracaoAdicional.NovoRegimeTributario;
            AtualizaRegimeTributario(ConfiguracaoAdicional.NovoRegimeTributario, CnpjLoja());
        }
    } catch (const std::exception&) {
        // The settings read so far stand.
        GravaErroIgnorado(QStringLiteral("CarregaConfiguracoesAdicionais: leitura interrompida"));
    }
}

void TDMNfce::AtualizaRegimeTributario(int Regime, const QString& cnpj)
{
    const QStringList nomes = { QStringLiteral("piReg"), QStringLiteral("psCnpj") };
    const QVariantList valores = { Regime, cnpj };
    // Each failure is logged and shown by its statement; the change is applied again at the next start.
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("update nfe_cfg set regime_trib = :piReg where cnpj = :psCnpj"), nomes, valores, true);
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("update loja set regime_trib = :piReg where cnpj = :psCnpj"), nomes, valores, true);
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("update configuracao set crt_c21 = :piReg"), { nomes.first() }, { Regime }, true);
}

bool TDMNfce::VerificaContingenciaUF(const QString& uf)
{
    SessaoVenda.VersaoMinima = 0;
    try {
        const QString base = EnderecoDadosFuncao();
        if (base.isEmpty() || !ConexaoRest)
            return false;
        const QString resposta
            = ConexaoRest->ConsultaRestSimples(base + QStringLiteral("getufcontingencia/") + uf, QString());
        const QString inicio = ValorJson(resposta, QStringLiteral("data_inicio"));
        const QString fim = ValorJson(resposta, QStringLiteral("data_fim"));
        const QString status = ValorJson(resposta, QStringLiteral("sts_contingencia"));
        bool numero = false;
        const int versao = ValorJson(resposta, QStringLiteral("versao_minima")).trimmed().toInt(&numero);
        if (numero)
            SessaoVenda.VersaoMinima = versao;
        const QDateTime agora = Agora();
        const QDateTime de = TextoParaDataHora(inicio);
        const QDateTime ate = TextoParaDataHora(fim);
        if (de.isValid() && ate.isValid() && de <= agora && agora <= ate)
            return true;
        return status == QLatin1String("1");
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("VerificaContingenciaUF %1: situação não lida, sem contingência").arg(uf));
        return false;
    }
}

namespace {

// The NCM table file read whole: more than ten lines, each an eight-digit code (the reader of the
// till start-up takes nothing less).
bool TabelaNcmInteira(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = arquivo.readAll();
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        texto = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        texto = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else
        texto = QString::fromLatin1(bytes);
    static const QRegularExpression codigo(QStringLiteral("^\\d{8}$"));
    int linhas = 0;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.isEmpty())
            continue;
        if (!codigo.match(linha).hasMatch())
            return false;
        ++linhas;
    }
    return linhas > 10;
}

} // namespace

void TDMNfce::VerificaTabelasNFE()
{
    try {
        if (EnderecoApiNuvem().isEmpty() || !ConexaoRest)
            return;
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return;
        QString resposta = ConexaoRest->ApiRest(
            EnderecoApiNuvem() + QStringLiteral("norva/getversaotabelas"), QString(), token, QStringLiteral("G"));
        resposta.remove(QLatin1Char('\\'));
        resposta.replace(QStringLiteral("\"{"), QStringLiteral("{"))
            .replace(QStringLiteral("}\""), QStringLiteral("}"));
        if (resposta.trimmed().isEmpty())
            return;
        AtualizaTabelasNFC(TTabela::DeJson(nlohmann::ordered_json::parse(resposta.toStdString())));
    } catch (const std::exception&) {
        // The terminal keeps the file it has.
        GravaErroIgnorado(QStringLiteral("VerificaTabelasNFE: tabela NCM não atualizada"));
    }
}

void TDMNfce::AtualizaTabelasNFC(const TTabela& Tabelas)
{
    const int versao = Tabelas.AchaVersaoTabela(QStringLiteral("NCM"));
    TConsultaBanco atual(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrVersaoTabela"));
    atual.SetSQL(QStringLiteral("select cod_versao from nfe_versao_tabelas where tabela = 'NCM'"));
    atual.Open();
    const bool existe = !atual.IsEmpty();
    if (existe && atual.FieldByName(QStringLiteral("cod_versao")).AsInteger() == versao)
        return;
    // The file server's address is an installation setting; without it nothing is downloaded.
    const QString servidor = ValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("EnderecoArquivos")).trimmed();
    if (servidor.isEmpty())
        return;
    // The table decides which codes the terminal accepts: it comes only over verified https.
    if (!servidor.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        GravaLog(QStringLiteral("Tabela NCM: o servidor de arquivos não é https, nada baixado"));
        return;
    }
    const QString baixado = PastaPrograma() + QStringLiteral("norvancm.nv_");
    const QString destino = PastaPrograma() + QStringLiteral("norvancm.nvq");
    QString endereco = servidor;
    if (!endereco.endsWith(QLatin1Char('/')))
        endereco += QLatin1Char('/');
    if (!DMDados->BaixaArquivo(endereco + QStringLiteral("nfc/ncm/norvancm.nvq"), baixado))
        return;
    if (!TabelaNcmInteira(baixado)) {
        QFile::remove(baixado);
        GravaLog(QStringLiteral("Tabela NCM baixada incompleta ou inválida: mantida a anterior"));
        return;
    }
    QFile::remove(destino);
    if (!QFile::rename(baixado, destino))
        return;
    // A version that could not be written is logged and shown by the statement: the next start
    // downloads the table again.
    if (existe)
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("update nfe_versao_tabelas set cod_versao = :piVer where tabela = 'NCM'"),
            { QStringLiteral("piVer") }, { versao }, true);
    else
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("insert into nfe_versao_tabelas (tabela, cod_versao) values ('NCM', :piVer)"),
            { QStringLiteral("piVer") }, { versao }, true);
}
