/*
 * Downloads the updater and the update package, verifies their signatures, and starts the updater
 * with a freshly written settings file. Executa drives the sequence: Baixa saves each file in the
 * program folder, Assinado reads it back from there together with its ".sig", and a refusal
 * deletes the downloads. The order matters, since the renaming, the stopping of the companion
 * programs and the start all wait for the signature checks. File names are appended directly to
 * pasta_, which must therefore end with a separator.
 */
#include "core/TAtualizacaoSistema.h"

#include "core/ArquivosIni.h"
#include "core/Mensagens.h"
#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Processos.h"
#include "platform/os/Relogio.h"
#include "platform/security/AssinaturaPacote.h"

#include <QFile>

namespace {

const QString Atualizador = QStringLiteral("AtualizaSys.exe");
// The download keeps this name until its signature is accepted; Executa then renames it to the
// name that is started.
const QString AtualizadorBaixado = QStringLiteral("AtualizaSys.ex_");
const QString Pacote = QStringLiteral("AtualizaNfc.pak");
const QString Assinatura = QStringLiteral(".sig");
const QString Titulo = QString::fromUtf8("Atualização");

void Apaga(const QString& arquivo)
{
    QFile::remove(arquivo);
}

} // namespace

TAtualizacaoSistema::TAtualizacaoSistema(QByteArray chavePublica)
    : chavePublica_(std::move(chavePublica))
    , pasta_(PastaPrograma())
{
}

// The whole body is held in memory and then written, so progress jumps from nothing to the full
// size, with -1 as the total before the answer arrives. On failure `erro` receives the reason.
bool TAtualizacaoSistema::Baixa(const QString& base, const QString& caminho, const QString& arquivo, QString& erro)
{
    if (Progresso)
        Progresso(arquivo, 0, -1);
    TRequisicaoHttp requisicao;
    requisicao.Url = base + caminho;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    // Only 200 will do; another success status, such as 204, counts as a failure.
    if (resposta.Falhou() || resposta.Status != 200) {
        erro = resposta.Falhou() ? resposta.TextoErro
                                 : QStringLiteral("%1: status %2").arg(caminho).arg(resposta.Status);
        return false;
    }
    QFile destino(pasta_ + arquivo);
    // write() may store fewer bytes than asked, so its count is compared with the body's size.
    // What was written of a file stays on disk until Executa's refusal removes it.
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || destino.write(resposta.Corpo) != resposta.Corpo.size()) {
        erro = arquivo + QStringLiteral(": ") + destino.errorString();
        return false;
    }
    if (Progresso) {
        Progresso(arquivo, resposta.Corpo.size(), resposta.Corpo.size());
        Progresso(QString(), 0, 0);
    }
    // `destino` closes as it goes out of scope, which flushes the data before Assinado opens the
    // file.
    return true;
}

// A data or signature file that cannot be opened counts as not signed.
bool TAtualizacaoSistema::Assinado(const QString& arquivo) const
{
    QFile dados(pasta_ + arquivo);
    QFile assinatura(pasta_ + arquivo + Assinatura);
    if (!dados.open(QIODevice::ReadOnly) || !assinatura.open(QIODevice::ReadOnly))
        return false;
    return VerificaAssinaturaPacote(dados.readAll(), assinatura.readAll(), chavePublica_);
}

void TAtualizacaoSistema::GravaIniAtualizador() const
{
    const QString ini = pasta_ + QStringLiteral("AtualizaSys.ini");
    // Starting from no file keeps old entries out: an SRV1 left by an earlier run would otherwise
    // survive where the state no longer calls for it.
    Apaga(ini);
    const QString secao = QStringLiteral("Atualizacao");
    GravaValorIni(ini, secao, QStringLiteral("Classe"), QStringLiteral("TFVendas"));
    GravaValorIni(ini, secao, QStringLiteral("Pacote"), Pacote);
    GravaValorIni(ini, secao, QStringLiteral("Ativo"), QStringLiteral("Sim"));
    GravaValorIni(ini, secao, QStringLiteral("RunAfterInstall"), QStringLiteral("Sim"));
    GravaValorIni(ini, secao, QStringLiteral("NomeExe"), QStringLiteral("NorvaNFC.exe"));
    GravaValorIni(
        ini, QStringLiteral("SERVICOS"), QStringLiteral("SRV0"), QStringLiteral("NorvaStatus;NorvaNfcStatus.exe;True"));
    // Without a loaded store the state is empty, and the SAT service entry is left out.
    const QString uf = SessaoVenda.Empresa ? SessaoVenda.Empresa->Endereco->UF : QString();
    if (uf == QLatin1String("SP") || uf == QLatin1String("CE"))
        GravaValorIni(
            ini, QStringLiteral("SERVICOS"), QStringLiteral("SRV1"), QStringLiteral("NorvaSat;SrvNorvaSat.exe;False"));
}

bool TAtualizacaoSistema::Executa()
{
    Apaga(pasta_ + Atualizador);
    Espera(2000);
    QString base = ValorInstalacao(QStringLiteral("ATUALIZACAO"), QStringLiteral("Endereco")).trimmed();
    // The paths below have no leading slash: "base" and "nfc/AtualizaNfc.pak" must join as
    // "base/nfc/AtualizaNfc.pak".
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');

    const QStringList baixados = { AtualizadorBaixado, AtualizadorBaixado + Assinatura, Pacote, Pacote + Assinatura };
    // Logs the reason, cleans up, tells the operator and returns false, so each failing step can
    // end with `return recusa(...)`. It may run before all four files exist, as removing an absent
    // file does no harm.
    const auto recusa = [&](const QString& motivo) {
        GravaLog(QStringLiteral("Atualização recusada: ") + motivo);
        for (const QString& arquivo : baixados)
            Apaga(pasta_ + arquivo);
        MensagemBox(QStringLiteral("Não foi possivel atualizar o aplicativo!"), Titulo, MB_OK | MB_ICONWARNING);
        return false;
    };
    if (base.isEmpty())
        return recusa(QStringLiteral("servidor de atualização não configurado"));
    QString erro;
    // True when the removal above worked. Otherwise the updater already in the folder is kept, and
    // the steps for a downloaded one are skipped.
    const bool baixaAtualizador = !QFile::exists(pasta_ + Atualizador);
    // The || stops at the first failed download, so `erro` holds the reason of that one.
    if (baixaAtualizador
        && (!Baixa(base, QStringLiteral("AtualizaSys/AtualizaSys.ex_"), AtualizadorBaixado, erro)
            || !Baixa(base, QStringLiteral("AtualizaSys/AtualizaSys.ex_.sig"), AtualizadorBaixado + Assinatura, erro)))
        return recusa(erro);
    if (!Baixa(base, QStringLiteral("nfc/AtualizaNfc.pak"), Pacote, erro)
        || !Baixa(base, QStringLiteral("nfc/AtualizaNfc.pak.sig"), Pacote + Assinatura, erro))
        return recusa(erro);
    // Nothing downloaded runs unless the maker signed it.
    if (baixaAtualizador && !Assinado(AtualizadorBaixado))
        return recusa(QStringLiteral("assinatura inválida de ") + AtualizadorBaixado);
    if (!Assinado(Pacote))
        return recusa(QStringLiteral("assinatura inválida de ") + Pacote);
    if (baixaAtualizador) {
        // QFile::rename does not overwrite, so this needs the old updater gone, which
        // baixaAtualizador has established.
        if (!QFile::rename(pasta_ + AtualizadorBaixado, pasta_ + Atualizador)) {
            MensagemEnter(QStringLiteral("Falha ao renomear arquivo!"));
            return false;
        }
        QFile(pasta_ + Atualizador)
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Stopped only after every check, so a refused update leaves these programs running.
    EncerraProcesso(QStringLiteral("NorvaNfcStatus.exe"));
    EncerraProcesso(QStringLiteral("NorvaNFCPendente.exe"));
    // A forced update goes ahead without this message.
    if (!Forcada)
        MensagemTimer(
            QString::fromUtf8("Arquivo baixado com sucesso!\rTecle enter para fechar o aplicativo e iniciar a "
                              "atualização..."),
            10000);
    // Written before the start, so that the settings are in place when the updater begins.
    GravaIniAtualizador();
    if (!IniciaPrograma(pasta_ + Atualizador)) {
        MensagemBox(QStringLiteral("Falha ao atualizar o aplicativo!"), Titulo, MB_OK | MB_ICONWARNING);
        return false;
    }
    Espera(2000);
    // Reached only once the updater has started; if the start fails, the program stays open. The
    // callback is optional, and without it the caller just gets true.
    if (EncerraPrograma)
        EncerraPrograma();
    return true;
}
