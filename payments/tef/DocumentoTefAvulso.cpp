/*
 * Counts document numbers in a small text file of the terminal's folder, seeding the count from
 * the clock when the file gives no positive number.
 */
#include "payments/tef/DocumentoTefAvulso.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr int Maximo = 999999999;

QString Arquivo()
{
    return PastaTerminal() + QStringLiteral("TefAvulso.seq");
}

} // namespace

int ProximoDocumentoTefAvulso()
{
    int ultimo = 0;
    QFile entrada(Arquivo());
    if (entrada.open(QIODevice::ReadOnly))
        ultimo = QString::fromLatin1(entrada.readAll()).trimmed().toInt();
    entrada.close();
    int proximo;
    if (ultimo <= 0) {
        const QDateTime base(QDate(2020, 1, 1), QTime(0, 0));
        // From 2020 on the remainder runs from 0 to 999999998, so adding 1 gives 1 to 999999999.
        proximo = static_cast<int>(base.secsTo(Agora()) % Maximo) + 1;
    } else
        proximo = ultimo >= Maximo ? 1 : ultimo + 1;
    QSaveFile saida(Arquivo());
    // QSaveFile replaces the old file at commit, so a failed write leaves the earlier number
    // whole; the new one is still returned.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(QByteArray::number(proximo)) < 0 || !saida.commit())
        GravaLog(QStringLiteral("TefAvulso.seq não gravado: ") + saida.errorString());
    return proximo;
}
