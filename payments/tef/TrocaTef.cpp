#include "payments/tef/TrocaTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/ConfigTef.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/IdentidadeTef.h"
#include "payments/tef/PendenciaTef.h"
#include "payments/tef/TTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QProcess>

namespace {

QString Req(const QString& pasta, const char* arquivo)
{
    return CaminhoPastaTef(pasta) + QStringLiteral("Req/") + QLatin1String(arquivo);
}

QString Resp(const QString& pasta, const char* arquivo)
{
    return CaminhoPastaTef(pasta) + QStringLiteral("Resp/") + QLatin1String(arquivo);
}

void Espera(int milissegundos, bool processa)
{
    if (processa)
        EsperaProcessando(milissegundos);
    else
        ::Espera(milissegundos);
}

// Deletes a file that the manager may still hold open, up to five times.
void ApagaInsistindo(const QString& caminho)
{
    for (int tentativa = 0; tentativa < 5 && ExisteArquivoTef(caminho); ++tentativa) {
        ApagaArquivoTef(caminho);
        EsperaProcessando(0);
    }
}

bool EhGerenciadorClient(const QString& pasta)
{
    return pasta.toUpper().contains(QLatin1String("CLIENT"));
}

QStringList LinhasIdentificacao()
{
    return { QStringLiteral("701-000 = ") + VersaoSistema.NomeVersao,
        QStringLiteral("706-000 = ") + QString::number(ParametrosSistema.Capacidades),
        QStringLiteral("716-000 = ") + SoftwareHouse.Razao, QStringLiteral("999-999 = 0") };
}

// Writes Req/IntPos.sat and renames it to Req/IntPos.001.
bool EntregaRequisicao(int documento, const QString& pasta, const QStringList& linhas, bool copia)
{
    QString erro;
    if (!GravaLinhasTef(Req(pasta, "IntPos.sat"), linhas, &erro)) {
        MensagemTef(erro);
        return false;
    }
    if (copia && ParametrosSistema.GravaTransacoes)
        CopiaLogTef(documento, CaminhoPastaTef(pasta) + QStringLiteral("Req/"), QStringLiteral("IntPos.sat"));
    RenomeiaArquivoTef(Req(pasta, "IntPos.sat"), Req(pasta, "IntPos.001"));
    return true;
}

// A request the manager did not take is withdrawn, so that it is not carried out later while
// nobody waits for its answer.
void RetiraRequisicao(const QString& pasta)
{
    ApagaArquivoTef(Req(pasta, "IntPos.001"));
}

} // namespace

QString ExtraiCampoTef(const QString& chave, const QString& texto)
{
    return LeCampoTef(chave, texto);
}

QString FormataValorTef(const QString& separador, double valor)
{
    QString texto = FormatFloat(QStringLiteral("#0.00"), valor);
    for (const QChar marca : { QLatin1Char('.'), QLatin1Char(',') }) {
        const qsizetype posicao = texto.indexOf(marca);
        if (posicao < 0)
            continue;
        if (separador.isEmpty())
            texto.remove(posicao, 1);
        else
            texto[posicao] = separador.at(0);
    }
    return texto;
}

bool GravaRequisicaoTef(
    int documento, const QString& pasta, const QString& comando, const QString& valor, bool maisCartoes)
{
    GaranteConfigTef();
    QString montante = valor;
    if (ParametrosSistema.SeparadorDecimal.isEmpty())
        montante.remove(QLatin1Char(','));
    CriaPastaPrivadaTef(PastaTerminal() + QStringLiteral("LogTef"));
    ApagaArquivoTef(Resp(pasta, "IntPos.sts"));
    ApagaArquivoTef(Resp(pasta, "IntPos.001"));

    const bool client = EhGerenciadorClient(pasta);
    const int capacidades = ParametrosSistema.Capacidades;
    const bool cartao = comando == QLatin1String("CRT") || comando == QLatin1String("CARTDIGI");
    QStringList linhas { QStringLiteral("000-000 = ") + comando,
        QStringLiteral("001-000 = ") + QString::number(documento) };
    if (cartao)
        linhas << QStringLiteral("003-000 = ") + montante
               << QStringLiteral("004-000 = ") + QString::number(ParametrosSistema.Moeda);
    if (comando == QLatin1String("DOTZ")) {
        const QString operador = QString::number(CodigoOperadorTef());
        const QDateTime agora = Agora();
        linhas << QStringLiteral("202-001 = 0224")
               << QStringLiteral("204-001 = ") + QString::number(SessaoVenda.NFCE.DOCUMENTO)
               << QStringLiteral("204-002 = ") + FormatDateTime(QStringLiteral("ddmmyyyy"), agora)
               << QStringLiteral("210-024 = ") + FormatDateTime(QStringLiteral("hhnnss"), agora)
               << QStringLiteral("210-025 = ") + operador << QStringLiteral("210-041 = ") + operador;
        if (montante != QLatin1String("000"))
            linhas << QStringLiteral("003-000 = ") + montante << QStringLiteral("701-000 = 2");
        else
            linhas << QStringLiteral("701-000 = 8");
        linhas << QStringLiteral("701-026 = 1");
    }
    if (maisCartoes)
        linhas << QStringLiteral("099-000 = 1");
    if (client) {
        if (ParametrosSistema.TefNaoParcela)
            linhas << QStringLiteral("018-000 = 01");
        if (cartao || comando == QLatin1String("CEL"))
            linhas << QStringLiteral("565-008 = 1=") + CnpjLojaTef() + QStringLiteral(";2=") + SoftwareHouse.CNPJ;
        if (comando == QLatin1String("CARTDIGI"))
            linhas << QStringLiteral("701-000 = 0");
        if (capacidades > 0)
            linhas << QStringLiteral("701-034 = ") + QString::number(capacidades)
                   << QStringLiteral("210-084 = ") + SoftwareHouse.Razao.left(8) + QStringLiteral("10");
    } else {
        linhas << QStringLiteral("701-000 = ") + VersaoSistema.NomeVersao;
        if (capacidades > 0)
            linhas << QStringLiteral("706-000 = ") + QString::number(capacidades);
        linhas << QStringLiteral("716-000 = ") + SoftwareHouse.Razao;
    }
    linhas << QStringLiteral("999-999 = 0");
    return EntregaRequisicao(documento, pasta, linhas, true);
}

bool AguardaStsTef(int documento, const QString& comando, const QString& pasta, bool processa)
{
    const QString arquivo = Resp(pasta, "IntPos.sts");
    const QString numero = QString::number(documento);
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        QString texto;
        if (LeArquivoTef(arquivo, texto) && ExtraiCampoTef(QStringLiteral("001-000"), texto).trimmed() == numero
            && ExtraiCampoTef(QStringLiteral("000-000"), texto).trimmed() == comando) {
            GravaLog(QStringLiteral("Sts gerado pelo TEF: \r") + texto);
            return true;
        }
        Espera(100, processa);
    }
    return false;
}

bool AtivaGerenciadorTef(int documento, const QString& pasta)
{
    GaranteConfigTef();
    ApagaArquivoTef(Resp(pasta, "IntPos.sts"));
    const QStringList linhas
        = QStringList { QStringLiteral("000-000 = ATV"), QStringLiteral("001-000 = ") + QString::number(documento) }
        + LinhasIdentificacao();
    if (!EntregaRequisicao(documento, pasta, linhas, false))
        return false;
    if (AguardaStsTef(documento, QStringLiteral("ATV"), pasta, false))
        return true;
    RetiraRequisicao(pasta);
    return false;
}

bool IniciaGerenciadorTef(int documento, const QString& pasta, const QString& programa)
{
    const QString caminho = CaminhoPastaTef(pasta) + programa;
    if (!ExisteArquivoTef(caminho)) {
        MensagemTef(QStringLiteral("O Gerenciador do TEF não está ativo!\rAtive o Gerenciador do TEF."));
        return false;
    }
    MensagemTef(QStringLiteral("O Gerenciador do TEF não está ativo!\rEle será ativado automaticamente"));
    if (!QProcess::startDetached(caminho, {}, CaminhoPastaTef(pasta)))
        GravaLog(QStringLiteral("Não iniciou o gerenciador do TEF: ") + caminho);
    ::Espera(3000);
    TrazAplicacaoFrente();
    return AtivaGerenciadorTef(documento, pasta);
}

TEnvioTef EnviaTransacaoTef(
    const TTef& tef, double valor, bool maisCartoes, const std::function<void(const QString&)>& status)
{
    const QString& pasta = tef.PathTEF;
    const QString pendente = Req(pasta, "IntPos.Pen");
    if (ExisteArquivoTef(pendente)) {
        status(QStringLiteral("Enviando transação pendente..."));
        QString texto;
        LeArquivoTef(pendente, texto);
        const int id = ExtraiCampoTef(QStringLiteral("001-000"), texto).trimmed().toInt();
        const QString comando = ExtraiCampoTef(QStringLiteral("000-000"), texto).trimmed();
        ApagaArquivoTef(Resp(pasta, "IntPos.sts"));
        ApagaArquivoTef(Resp(pasta, "IntPos.001"));
        ::Espera(100);
        RenomeiaArquivoTef(pendente, Req(pasta, "IntPos.001"));
        if (!AguardaStsTef(id, comando, pasta, ParametrosSistema.StsProcMsg)) {
            RenomeiaArquivoTef(Req(pasta, "IntPos.001"), pendente);
            status(QStringLiteral("Tempo Limite Esgotado!"));
            IniciaGerenciadorTef(tef.Numero, pasta, tef.GerTEF);
            return TEnvioTef::TempoEsgotado;
        }
        status(QStringLiteral("Concluido! Enviando transação Atual..."));
    }

    const QString montante = FormataValorTef(tef.SeparadorDecimal, valor);
    ApagaInsistindo(Resp(pasta, "IntPos.sts"));
    ApagaInsistindo(Resp(pasta, "IntPos.001"));
    if (!GravaRequisicaoTef(tef.Numero, pasta, tef.Tipo, montante, maisCartoes))
        return TEnvioTef::NaoGravado;
    if (!AguardaStsTef(tef.Numero, tef.Tipo, pasta, ParametrosSistema.StsProcMsg)) {
        status(QStringLiteral("Tempo Limite Esgotado!"));
        RetiraRequisicao(pasta);
        IniciaGerenciadorTef(tef.Numero, pasta, tef.GerTEF);
        return TEnvioTef::TempoEsgotado;
    }
    return TEnvioTef::Aceito;
}

bool AguardaRespostaTef(int documento, const QString& pasta, int limiteSegundos, QString& resposta)
{
    const QString arquivo = Resp(pasta, "IntPos.001");
    const QString numero = QString::number(documento);
    for (int segundo = 0; segundo < limiteSegundos; ++segundo) {
        EsperaProcessando(1000);
        QString texto;
        if (!LeArquivoTef(arquivo, texto))
            continue;
        if (ExtraiCampoTef(QStringLiteral("001-000"), texto).trimmed() == numero) {
            resposta = texto;
            return true;
        }
        ApagaArquivoTef(arquivo);
    }
    return false;
}

void EnviaConfirmacaoTef(
    int documento, const QString& confirma, const QString& pasta, bool limpa, const QString& resposta)
{
    GaranteConfigTef();
    ApagaArquivoTef(Resp(pasta, "IntPos.sts"));
    ApagaArquivoTef(Req(pasta, "IntPos.001"));
    ApagaArquivoTef(Req(pasta, "IntPos.sat"));
    const QString comando = confirma == QLatin1String("S") ? QStringLiteral("CNF") : QStringLiteral("NCN");
    QStringList linhas { QStringLiteral("000-000 = ") + comando };
    for (const char* chave : { "001-000", "010-000", "012-000", "027-000" })
        linhas << QLatin1String(chave) + QStringLiteral(" = ")
                + ExtraiCampoTef(QLatin1String(chave), resposta).trimmed();
    linhas += LinhasIdentificacao();

    // The pending answers are deleted only once the request that settles them is written.
    QString erro;
    if (!GravaLinhasTef(Req(pasta, "IntPos.sat"), linhas, &erro)) {
        MensagemTef(erro);
        return;
    }
    if (limpa)
        ApagaPendenciasTef(pasta);
    ::Espera(100);
    if (ParametrosSistema.GravaTransacoes)
        CopiaLogTef(documento, CaminhoPastaTef(pasta) + QStringLiteral("Req/"), QStringLiteral("IntPos.sat"));
    RenomeiaArquivoTef(Req(pasta, "IntPos.sat"), Req(pasta, "IntPos.001"));
    if (AguardaStsTef(documento, comando, pasta, false))
        ApagaArquivoTef(Req(pasta, "IntPos.Pen"));
    else
        RenomeiaArquivoTef(Req(pasta, "IntPos.001"), Req(pasta, "IntPos.Pen"));
}
