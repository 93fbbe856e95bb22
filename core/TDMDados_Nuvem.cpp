#include "core/TDMDados.h"

#include "core/ConfigNuvem.h"
#include "core/EFalhaTransferencia.h"
#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/MontagemRest.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasJson.h"
#include "core/RotinasTexto.h"
#include "core/ServicosNuvem.h"
#include "core/SessaoApi.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TNumeracaoNfc.h"
#include "core/TfmProgresso.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace {

constexpr qint64 UmDia = 24LL * 60 * 60 * 1000;

std::string Texto(const QString& texto)
{
    return texto.toStdString();
}

// The text of an error (the program's exceptions carry UTF-8).
QString TextoErro(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

TConexaoRest& Rest()
{
    if (!ConexaoRest)
        throw std::runtime_error("cliente REST inexistente");
    return *ConexaoRest;
}

// The published name of a DANFE: the sale code and 128 random bits, so that the address of one
// customer's document does not lead to another's.
QString NomeDanfePublico()
{
    quint32 aleatorio[4];
    QRandomGenerator::system()->fillRange(aleatorio);
    QString nome = QString::number(SessaoVenda.iNota) + QLatin1Char('-');
    for (quint32 parte : aleatorio)
        nome += QStringLiteral("%1").arg(parte, 8, 16, QLatin1Char('0'));
    return nome;
}

// A stock as the store server writes it: a decimal point or a decimal comma, with or without
// thousands separators of the other kind ("1.234,5", "1,234.5", "1234.5", "1.234.567").
bool LeEstoque(const QString& texto, double& valor)
{
    QString numero = texto.trimmed();
    const int ponto = static_cast<int>(numero.lastIndexOf(QLatin1Char('.')));
    const int virgula = static_cast<int>(numero.lastIndexOf(QLatin1Char(',')));
    QChar milhar;
    if (ponto >= 0 && virgula >= 0)
        milhar = ponto < virgula ? QLatin1Char('.') : QLatin1Char(',');
    else if (numero.count(QLatin1Char('.')) > 1)
        milhar = QLatin1Char('.');
    else if (numero.count(QLatin1Char(',')) > 1)
        milhar = QLatin1Char(',');
    if (!milhar.isNull()) {
        const QString decimal = milhar == QLatin1Char('.') ? QStringLiteral(",") : QStringLiteral(".");
        const QRegularExpression grupos(QStringLiteral("^[-+]?\\d{1,3}(?:") + QRegularExpression::escape(milhar)
            + QStringLiteral("\\d{3})+(?:") + QRegularExpression::escape(decimal) + QStringLiteral("\\d+)?$"));
        if (!grupos.match(numero).hasMatch())
            return false;
        numero.remove(milhar);
    }
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression simples(QStringLiteral("^[-+]?(?:\\d+\\.?\\d*|\\.\\d+)$"));
    if (!simples.match(numero).hasMatch())
        return false;
    bool ok = false;
    valor = numero.toDouble(&ok);
    return ok;
}

} // namespace

QString TDMDados::KVapi_GetToken()
{
    if (SessaoApi.DataToken.isValid() && SessaoApi.DataToken.msecsTo(Agora()) < UmDia)
        return SessaoApi.Token;
    nlohmann::ordered_json login = nlohmann::ordered_json::object();
    login["email"] = Texto(EmailApiNuvem());
    login["senha"] = Texto(SenhaApiNuvem());
    const QString resposta = ExecutaApiRest(
        EnderecoApiNuvem() + QStringLiteral("users/login"), QStringLiteral("P"), QString(), TextoJson(login));
    if (resposta.toLower().contains(QStringLiteral("erro")))
        MensagemEsc(resposta);
    if (TrataRetornoKVApi() < 400) {
        const QString token = ValorJson(resposta, QStringLiteral("token"));
        SessaoApi.Token = token;
        // An answer without a token is no login: the next call tries again.
        if (!token.isEmpty())
            SessaoApi.DataToken = Agora();
        return token;
    }
    SessaoApi.Token.clear();
    return QString();
}

int TDMDados::TrataRetornoKVApi()
{
    const int status = SessaoApi.StatusCode;
    if (status >= 400 && status < 1000) {
        QString endereco = SessaoApi.Url;
        const QString base = EnderecoApiNuvem();
        if (!base.isEmpty())
            endereco.remove(base);
        MensagemEsc(endereco + QLatin1Char('\r') + QString::number(status) + QLatin1Char('-') + SessaoApi.StatusText);
    }
    return status;
}

void TDMDados::GravaEstatistica()
{
    nlohmann::ordered_json estatistica = nlohmann::ordered_json::object();
    try {
        if (!SessaoVenda.Empresa || !ParametrosSistema.NF_Config)
            throw std::runtime_error("configuração fiscal não carregada");
        estatistica["par0"] = Texto(SessaoVenda.Empresa->CNPJ);
        TNumeracaoNfc& numeracao = NumeracaoNfc();
        if (!numeracao.Ativo())
            throw std::runtime_error("numeração da NFC-e indisponível");
        estatistica["par1"]
            = Texto(QString::number(numeracao.ProximaNfc(ParametrosSistema.NF_Config->Serie_NF, true) - 1));
        estatistica["par2"] = Texto(QString::number(VersaoSistema.VersaoLocal));
        estatistica["par3"] = Texto(ParametrosSistema.NF_Config->Token);
    } catch (const std::exception& erro) {
        GravaLog(TextoErro(erro).left(255));
    }
    GravaLog(QStringLiteral("REST UPDTERM"));
    ExecutaRest(QStringLiteral("updstanfeterminal"), estatistica);
}

bool TDMDados::BaixaArquivo(const QString& sUrl, const QString& sFile)
{
    QFile arquivo(sFile);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFalhaTransferencia(arquivo.errorString());
    TRequisicaoHttp requisicao;
    requisicao.Metodo = "GET";
    requisicao.Url = sUrl;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    if (resposta.Falhou())
        throw EFalhaTransferencia(resposta.TextoErro);
    if (resposta.Status < 200 || resposta.Status >= 300)
        throw EFalhaTransferencia(
            QStringLiteral("HTTP/1.1 ") + QString::number(resposta.Status) + QLatin1Char(' ') + resposta.TextoStatus);
    if (arquivo.write(resposta.Corpo) != resposta.Corpo.size())
        throw EFalhaTransferencia(arquivo.errorString());
    arquivo.close();
    return true;
}

void TDMDados::EnviaDanfeZap(const QString& Arquivo)
{
    const TConfigFtpDanfe ftp = ConfigFtpDanfe();
    const QString pasta = QStringLiteral("norvanfe/") + SoAlfanumericos(DadosEmitente.CNPJ) + QLatin1Char('/')
        + NomeDanfePublico() + QStringLiteral(".pdf");
    try {
        if (!EnviaArquivoFTP(ftp.Host, ftp.Usuario, ftp.Senha, QStringLiteral("public_html/") + pasta, Arquivo))
            return;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("EnviaDanfeZap: DANFE não enviado ao FTP"));
        return;
    }
    const QString token = KVapi_GetToken();
    if (token.isEmpty())
        return;
    try {
        nlohmann::ordered_json mensagem = nlohmann::ordered_json::object();
        mensagem["nome"] = Texto(Interacao.nome);
        mensagem["telefone"] = Texto(Interacao.telefone);
        mensagem["mensagem"] = "Obrigado pela preferência! Segue o DANFE da sua compra.";
        mensagem["danfe"] = Texto(ftp.EnderecoPublico + pasta);
        mensagem["id_sessao"] = Texto(QString::number(SessaoVenda.iNota));
        Rest().ApiRest(
            EnderecoApiNuvem() + QStringLiteral("norva/norvadanfes"), TextoJson(mensagem), token, QStringLiteral("P"));
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("EnviaDanfeZap: DANFE não enviado ao cliente"));
    }
}

bool TDMDados::VerificaVersao(int& status)
{
    status = 0;
    GravaLog(QStringLiteral("Verificando versão servidor (REST)..."));
    // Without the service's address, the function's name alone would be taken for a host to look up.
    const QString endereco = EnderecoDadosFuncao();
    if (endereco.isEmpty()) {
        GravaLog(QStringLiteral("Versão do servidor não verificada: endereço da nuvem não configurado"));
        return false;
    }
    nlohmann::ordered_json resposta;
    try {
        resposta = Rest().ExecutaComandoRest(endereco, QStringLiteral("vorelversaoapp"),
            QStringList { QStringLiteral("SMC") }, QString(), QString(), 10000);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Versão do servidor não verificada"));
        return false;
    }
    const QString texto = TextoJson(resposta);
    if (texto == QLatin1String("[]") || texto.contains(QStringLiteral("error")))
        return false;
    const QString versao = ValorObjetoJson(resposta, QStringLiteral("VERSAO_APP"), true);
    const QString situacao = ValorObjetoJson(resposta, QStringLiteral("STATUS_APP"), true);
    GravaLog((versao + QLatin1Char('|') + situacao + QLatin1Char('|') + texto).left(255));
    bool versaoLida = false;
    const int web = versao.trimmed().toInt(&versaoLida);
    if (!versaoLida) {
        GravaLog(QStringLiteral("'%1' não é um número inteiro válido").arg(versao));
    } else {
        bool statusLido = false;
        const int lido = situacao.trimmed().toInt(&statusLido);
        if (statusLido)
            status = lido;
        else
            GravaLog(QStringLiteral("'%1' não é um número inteiro válido").arg(situacao));
    }
    VersaoSistema.VersaoWeb = versaoLida ? web : 0;
    return VersaoSistema.VersaoLocal < VersaoSistema.VersaoWeb;
}

void TDMDados::StatusIntegrador(QString& texto)
{
    texto = QStringLiteral("???");
    try {
        const TResultadoSql resultado = ConexaoVenda().Consulta(
            QStringLiteral("SELECT ULTIMA_EXPORTACAO, STATUS_INTEGRADOR, TEMPO_EXPORTACAO FROM INTEGRADOR_STATUS"));
        const QVector<QVariant> linha = resultado.Linhas.value(0);
        // The elapsed time in milliseconds; a missing export counts from the zero date.
        const double decorrido
            = (DateTimeParaDias(Agora()) - DateTimeParaDias(LeDataHoraBanco(linha.value(0)))) * 86400000.0;
        const double limite = static_cast<double>(linha.value(2).toLongLong()) + 300000.0;
        if (decorrido > limite)
            texto = QStringLiteral("OFF");
        else
            texto = linha.value(1).toInt() == 2 ? QStringLiteral("OFF-LINE") : QStringLiteral("ON-LINE");
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("StatusIntegrador: status do integrador não lido"));
    }
}

void TDMDados::VerificaAtualizacaoProduto()
{
    TfmProgresso janela;
    int status = 0;
    try {
        status = ConexaoVenda()
                     .Consulta(QStringLiteral("SELECT STATUS_PRODUTO FROM INTEGRADOR_STATUS"))
                     .Linhas.value(0)
                     .value(0)
                     .toInt();
    } catch (const std::exception&) {
        // A database without the integrator's table (a store without it): nothing to reload.
        return;
    }
    if (status != 1)
        return;
    janela.lbInfo->setText(QStringLiteral("Atualizando produtos. Aguarde..."));
    janela.show();
    janela.repaint();
    cdsProd->Close();
    cdsProd->Open();
    GravaStatusAtualizacaoProduto();
}

void TDMDados::GravaStatusAtualizacaoProduto()
{
    try {
        ConexaoVenda().Execute(QStringLiteral("UPDATE INTEGRADOR_STATUS SET STATUS_PRODUTO = 0"));
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("GravaStatusAtualizacaoProduto: STATUS_PRODUTO não zerado"));
    }
}

double TDMDados::ConsultaEstoqueServidor(int produto)
{
    nlohmann::ordered_json consulta = nlohmann::ordered_json::object();
    consulta["cnpj"] = Texto(DadosEmitente.CNPJ);
    consulta["banco"] = Texto(LoginBanco.sBancoSvr);
    consulta["cod_prod"] = Texto(QString::number(produto));
    // The store's server only by https, verified against the store's CA bundle: the call carries its
    // account.
    const QString endereco = QStringLiteral("https://") + ParametrosSistema.IPServerRest + QLatin1Char(':')
        + ParametrosSistema.PortaServerRest + QStringLiteral("/datasnap/rest/TNorva/");
    nlohmann::ordered_json resposta;
    try {
        TConexaoRest& rest = Rest();
        const TConexaoRest::TSomenteHttps seguro(&rest);
        const QString pacoteNuvem = rest.PacoteCa;
        rest.PacoteCa = ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("PacoteCa")).trimmed();
        try {
            resposta = rest.ExecutaComandoRest(endereco, QStringLiteral("func_ConsultarProduto"),
                nlohmann::ordered_json::array({ consulta }), UsuarioServerRest(), SenhaServerRest(), 10000);
        } catch (...) {
            rest.PacoteCa = pacoteNuvem;
            throw;
        }
        rest.PacoteCa = pacoteNuvem;
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao consultar estoque no servidor!"));
        GravaLog(TextoErro(erro));
        return 0.0;
    }
    const QString texto = TextoJson(resposta);
    if (texto == QLatin1String("[]") || texto.contains(QStringLiteral("error")))
        return 0.0;
    double estoque = 0.0;
    return LeEstoque(ValorChaveJson(texto, QStringLiteral("estoque_total")), estoque) ? estoque : 0.0;
}

void TDMDados::ManutencaoTabelas() { }
