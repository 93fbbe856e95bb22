/*
 * Opens the drawer by one of two routes, chosen from the port setting: an empty print job, or the
 * brand's bytes written to a serial port. The two helpers report failure as false, and AbreGaveta
 * turns that, or an exception on the way, into one and the same message. A port or brand it does
 * not know ends the call quietly.
 */
#include "core/FerramentasGaveta.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "platform/devices/TPortaDispositivo.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString kProblemaGaveta = QStringLiteral("Problemas ao abrir a gaveta!");

// Beginning and ending the painter with nothing drawn is what produces the empty job. A missing
// default printer or a job that cannot start gives false.
bool TrabalhoVazioImpressoraPadrao()
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull())
        return false;
    QPrinter impressora(padrao);
    impressora.setDocName(QStringLiteral("NorvaNFC - gaveta"));
    QPainter pintor;
    if (!pintor.begin(&impressora))
        return false;
    return pintor.end();
}

bool EnviaComando(const QString& porta, const QByteArray& comando)
{
    TConfigPorta config;
    config.Nome = porta;
    config.Velocidade = 9600;
    std::unique_ptr<TPortaDispositivo> dispositivo = CriaPortaDispositivo(config);
    if (!dispositivo || !dispositivo->Abre())
        return false;
    // The outcome is kept first so that the port is closed even after a failed write.
    const bool escreveu = dispositivo->Escreve(comando);
    dispositivo->Fecha();
    return escreveu;
}

} // namespace

QByteArray ComandoGaveta(const QString& modelo)
{
    const QString marca = modelo.toUpper();
    if (marca == QStringLiteral("BEMATECH"))
        return QByteArray::fromHex("1DF920001B74081B768C");
    if (marca == QStringLiteral("DARUMA"))
        return QByteArray::fromHex("1B26300C30");
    if (marca == QStringLiteral("EPSON"))
        // ESC p m t1 t2: pin 2, 200 ms on, 500 ms off. The off time must be sent too, or the
        // printer waits for it and the drawer does not open.
        return QByteArray::fromHex("1B700064FA");
    if (marca == QStringLiteral("ELGIN"))
        return QByteArray::fromHex("1B766E");
    return QByteArray();
}

void AbreGaveta()
{
    const QString porta = ParametrosSistema.PortaGaveta;
    try {
        if (porta.toUpper() == QStringLiteral("ABREFINALIMPRESSAO")) {
            if (!TrabalhoVazioImpressoraPadrao())
                MensagemEsc(kProblemaGaveta);
            return;
        }
        // Only the first three characters are compared, so "com3" and "COM10" both pass, and the
        // setting goes on to the device as written.
        if (porta.left(3).toUpper() != QStringLiteral("COM"))
            return;
        const QByteArray comando = ComandoGaveta(ParametrosSistema.ModeloGaveta);
        // With no command to send, the port is not even opened.
        if (comando.isEmpty())
            return;
        if (!EnviaComando(porta, comando))
            MensagemEsc(kProblemaGaveta);
    } catch (...) {
        MensagemEsc(kProblemaGaveta);
    }
}
