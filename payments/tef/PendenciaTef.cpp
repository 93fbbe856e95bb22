/*
 * Stores each approved answer twice, as a pending file and a backup, and settles what is left
 * over. ResolvePendenciaTef first restores pending files from their backups, then asks or takes
 * the given option, and then walks the files: ResumoPendenciaTef reads each one, and its document
 * number and text go to EnviaConfirmacaoTef with the option unless the operator put it off.
 * `opcao` is both input and output, so the caller sees an "N" become "S" when the operator
 * confirms.
 */
#include "payments/tef/PendenciaTef.h"

#include "core/ArquivosIni.h"
#include "core/RespostaTef.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/TrocaTef.h"
#include "platform/os/FormatoRegional.h"

namespace {

QString NomePendente(const QString& pasta, int indice)
{
    return CaminhoPastaTef(pasta) + QStringLiteral("Resp/Cupom.Pen") + QString::number(indice);
}

QString NomeBackup(const QString& pasta, int indice)
{
    return CaminhoPastaTef(pasta) + QStringLiteral("Cupom.Bkp") + QString::number(indice);
}

QString ValorMoeda(const QString& lido)
{
    QString digitos = lido;
    // The first dot and the first comma are dropped and the rest is read as hundredths, so "1250"
    // and "12,50" both stand for 12.50.
    for (const QChar marca : { QLatin1Char('.'), QLatin1Char(',') }) {
        const qsizetype posicao = digitos.indexOf(marca);
        if (posicao >= 0)
            digitos.remove(posicao, 1);
    }
    bool ok = false;
    const double centavos = digitos.toDouble(&ok);
    return ok ? QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#,##0.00"), centavos / 100.0) : lido;
}

} // namespace

void GuardaPendenciaTef(const QString& pasta, int indice, const QStringList& linhas)
{
    // Both names carry the same index, which lets ResolvePendenciaTef rebuild the first file from
    // the second.
    GravaLinhasTef(NomePendente(pasta, indice), linhas, nullptr, true);
    GravaLinhasTef(NomeBackup(pasta, indice), linhas, nullptr, true);
}

void ApagaPendenciasTef(const QString& pasta)
{
    const QString raiz = CaminhoPastaTef(pasta);
    ApagaArquivos(raiz + QStringLiteral("Resp"), QStringLiteral("Cupom.Pen*"));
    ApagaArquivos(raiz, QStringLiteral("Cupom.Bkp*"));
}

void ApagaPendenciaTef(const QString& pasta, int indice)
{
    ApagaArquivoTef(NomePendente(pasta, indice));
    ApagaArquivoTef(NomeBackup(pasta, indice));
}

TResumoPendenciaTef ResumoPendenciaTef(const QString& arquivo, const QString& pasta)
{
    TResumoPendenciaTef resumo;
    if (!LeArquivoTef(arquivo, resumo.Texto)) {
        MensagemTef(QStringLiteral("Não foi possível corfirmar pendência!\r") + pasta);
        return resumo;
    }
    resumo.Documento = ExtraiCampoTef(QStringLiteral("001-000"), resumo.Texto).trimmed().toInt();
    resumo.Valor = ValorMoeda(ExtraiCampoTef(QStringLiteral("003-000"), resumo.Texto).trimmed());
    resumo.Rede = ExtraiCampoTef(QStringLiteral("010-000"), resumo.Texto).trimmed();
    resumo.Nsu = ExtraiCampoTef(QStringLiteral("012-000"), resumo.Texto).trimmed().right(6);
    return resumo;
}

int ResolvePendenciaTef(
    QString& opcao, const QString& pasta, const QString& programa, int& documento, int tamanho, QString& resumo)
{
    Q_UNUSED(programa);
    const QString raiz = CaminhoPastaTef(pasta);
    QStringList backups;
    ListaArquivos(raiz + QStringLiteral("Cupom.Bkp*"), backups);
    for (const QString& nome : backups) {
        QString pendente = nome;
        // Cupom.Bkp2 becomes Resp/Cupom.Pen2. The copy must precede the listing below, or an
        // answer whose pending file is gone would not be settled.
        pendente.replace(QStringLiteral("Bkp"), QStringLiteral("Pen"), Qt::CaseInsensitive);
        CopiaArquivoPrivadoTef(raiz + nome, raiz + QStringLiteral("Resp/") + pendente);
    }
    QStringList pendentes;
    ListaArquivos(raiz + QStringLiteral("Resp/Cupom.Pen*"), pendentes);
    if (pendentes.isEmpty())
        return 0;

    int escolha = 0;
    // Just "N" asks; with another value `escolha` stays 0, the files are sent with the option as
    // given and 0 is returned.
    if (opcao == QLatin1String("N")) {
        const TResumoPendenciaTef primeira
            = ResumoPendenciaTef(raiz + QStringLiteral("Resp/") + pendentes.first(), pasta);
        escolha = EscolhaOpcaoTef(QStringLiteral("A Última Transação TEF Não foi finalizada!\rRede: ") + primeira.Rede
                + QStringLiteral("  Documento: ") + primeira.Nsu + QStringLiteral("  Valor:") + primeira.Valor
                + QStringLiteral("\rEscolha uma opção:\r\r1-Confirmar a transação\r2-CANCELAR a "
                                 "transação\r3-Resolver depois"),
            1, 3);
        documento = primeira.Documento;
        // A box closed without a choice leaves the transactions pending, as "resolve later" does.
        if (escolha == 0)
            escolha = 3;
        // Choice 2 leaves "N" in place, and that is what EnviaConfirmacaoTef receives as the
        // cancellation for each file.
        if (escolha == 1)
            opcao = QStringLiteral("S");
    }

    // Left for later, the transactions are only listed, so that the operator knows which ones the
    // manager still holds.
    for (const QString& nome : pendentes) {
        const TResumoPendenciaTef pendencia = ResumoPendenciaTef(raiz + QStringLiteral("Resp/") + nome, pasta);
        resumo += QLatin1Char('\r') + pendencia.Rede.leftJustified(10) + pendencia.Nsu.leftJustified(10)
            + pendencia.Valor.rightJustified(10);
        // The cut limits the text, not the loop: with a full `resumo` the remaining files are
        // still handled. A line takes 31 characters when its parts fit their columns, so 62 hold
        // two.
        resumo = resumo.left(tamanho);
        if (escolha != 3)
            EnviaConfirmacaoTef(pendencia.Documento, opcao, pasta, false, pendencia.Texto);
    }
    if (opcao == QLatin1String("S")) {
        const QString inicio = QStringLiteral("As transaçõe abaixo foram confirmadas:\r");
        const QString fim = QStringLiteral("\r\rFAVOR REIMPRIMIR OS CUPONS!");
        // The whole box is held to 254 characters: 39 of heading and 29 of closing leave 186, six
        // lines of 31.
        MensagemTef(inicio + resumo.left(254 - inicio.size() - fim.size()) + fim);
    }
    return escolha;
}
