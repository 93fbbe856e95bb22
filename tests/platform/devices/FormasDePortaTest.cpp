/*
 * Checks how a port name alone decides the kind of device, how it becomes a path, a TCP address or
 * a print queue, and how the created port behaves when opened and written to. Failures come back
 * as false, with a text in UltimoErro, rather than as exceptions. The surroundings are replaced: a
 * script takes the place of lp, and a folder tree that of sysfs. PATH and the sysfs root apply to
 * the whole process, so the tests that change them set them back at their end.
 */
#include "platform/devices/IdentificacaoUsb.h"
#include "platform/devices/TPortaDispositivo.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

TEST(FormasDePorta, TipoPeloNome)
{
    TPastaTesteTerminal home;
    // A prefix without a queue name, or a TCP port outside 1 to 65535, gives Desconhecida. A bare
    // word does too, while a slash, a drive or FILE: makes it a file.
    const struct {
        const char* nome;
        TTipoPorta tipo;
    } casos[] = {
        { "COM1", TTipoPorta::Serial },
        { "com12", TTipoPorta::Serial },
        { "/dev/ttyUSB0", TTipoPorta::Serial },
        { "/dev/usb/lp0", TTipoPorta::Usb },
        { "/dev/lp0", TTipoPorta::Paralela },
        { "/dev/null", TTipoPorta::Arquivo },
        { "RAW:Caixa", TTipoPorta::FilaRaw },
        { "raw:Cozinha_2", TTipoPorta::FilaRaw },
        { "RAW:", TTipoPorta::Desconhecida },
        { "192.168.0.20:9100", TTipoPorta::Tcp },
        { "TCP:impressora.local:9100", TTipoPorta::Tcp },
        { "impressora:9100", TTipoPorta::Tcp },
        { "[::1]:9100", TTipoPorta::Tcp },
        { "host:0", TTipoPorta::Desconhecida },
        { "host:70000", TTipoPorta::Desconhecida },
        { "FILE:cupom.prn", TTipoPorta::Arquivo },
        { "C:\\Norva\\cupom.prn", TTipoPorta::Arquivo },
        { "saida/cupom.prn", TTipoPorta::Arquivo },
        { "Compartilhada", TTipoPorta::Desconhecida },
        { "LPT1", TTipoPorta::Desconhecida },
        { "", TTipoPorta::Desconhecida },
    };
    for (const auto& c : casos)
        EXPECT_EQ(TipoPorta(c.nome), c.tipo) << c.nome;

    // The drive is dropped and the backslashes are turned, so the rest lands under the home
    // folder.
    EXPECT_EQ(CaminhoDaPorta("C:\\Norva\\cupom.prn"), home.Caminho() + "Norva/cupom.prn");
    EXPECT_EQ(CaminhoDaPorta("FILE:cupom.prn"), home.Caminho() + "cupom.prn");
    EXPECT_EQ(CaminhoDaPorta("/tmp/x.prn"), "/tmp/x.prn");
    // COM numbers start at 1 and ttyS numbers at 0, so COM2 is ttyS1 when no setting names another
    // device.
    EXPECT_EQ(CaminhoDaPorta("COM2"), "/dev/ttyS1");
    QString host;
    quint16 porta = 0;
    // The brackets keep the colons of an IPv6 address apart from the one before the port, and are
    // removed from the host.
    ASSERT_TRUE(EnderecoTcp("[::1]:9100", host, porta));
    EXPECT_EQ(host, "::1");
    EXPECT_EQ(porta, 9100);
    EXPECT_EQ(FilaDaPorta("RAW:Caixa"), "Caixa");
}

TEST(FormasDePorta, FilaCupsEmModoRaw)
{
    TPastaTesteTerminal home;
    // A stand-in for the CUPS client that keeps its arguments and the job it was handed.
    home.EscreveArquivo(
        "bin/lp", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$NORVA_LP_DIR/args\"\ncat >> \"$NORVA_LP_DIR/job\"\n");
    // The script needs the execute bit to be started as a program.
    QFile::setPermissions(home.Caminho() + "bin/lp", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray caminho = qgetenv("PATH");
    // The folder goes first so that this lp is found before an installed one. The old PATH stays
    // behind it because the script itself calls cat.
    qputenv("PATH", (home.Caminho() + "bin:").toLocal8Bit() + caminho);
    qputenv("NORVA_LP_DIR", home.Caminho().toLocal8Bit());

    auto fila = CriaPortaDispositivo({ "RAW:Caixa" });
    ASSERT_TRUE(fila->Abre());
    EXPECT_TRUE(fila->Escreve("\x1B@cupom"));
    // The file is read as soon as Escreve returns, so the write has to wait until lp has taken the
    // whole job.
    EXPECT_EQ(home.LeArquivo("job"), QByteArray("\x1B@cupom"));
    EXPECT_EQ(home.LeArquivo("args"), QByteArray("-dCaixa\n-o\nraw\n-s\n"));
    EXPECT_TRUE(fila->Le(10, 10).isEmpty());

    // A name starting with a dash would read as an option of lp, and CUPS does not allow spaces,
    // slashes or # in queue names.
    for (const char* nome : { "RAW:-o", "RAW:a b", "RAW:a/b", "RAW:a#b" }) {
        auto recusada = CriaPortaDispositivo({ nome });
        EXPECT_FALSE(recusada->Abre()) << nome;
        EXPECT_TRUE(recusada->UltimoErro().startsWith("Nome de fila de impressão inválido")) << nome;
    }
    qputenv("PATH", caminho);
}

TEST(FormasDePorta, TcpRecusado)
{
    // Listening first lets the system pick a free port, which is then known to be closed.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    fechado.close(); // nobody listens there now
    auto tcp = CriaPortaDispositivo({ QStringLiteral("127.0.0.1:%1").arg(porta) });
    ASSERT_NE(tcp, nullptr);
    EXPECT_FALSE(tcp->Abre());
    EXPECT_FALSE(tcp->UltimoErro().isEmpty());
    // Writing to a port that failed to open returns false as well.
    EXPECT_FALSE(tcp->Escreve("x"));
}

TEST(FormasDePorta, IdentificacaoUsbPeloSysfs)
{
    TPastaTesteTerminal home;
    const QString raiz = home.Caminho() + "sys";
    // A USB serial adapter: the tty's device is the interface, inside the device with the IDs.
    const QString aparelho = raiz + "/devices/usb1/1-2";
    QDir().mkpath(aparelho + "/1-2:1.0/ttyUSB0");
    QDir().mkpath(raiz + "/class/tty/ttyUSB0");
    // The lookup follows this link to the interface and climbs to the folder above it that holds
    // idVendor and idProduct.
    QFile::link(aparelho + "/1-2:1.0/ttyUSB0", raiz + "/class/tty/ttyUSB0/device");
    // Upper case and a final newline on purpose: the ID must come back trimmed and in lower case,
    // as 067b.
    home.EscreveArquivo("sys/devices/usb1/1-2/idVendor", "067B\n");
    home.EscreveArquivo("sys/devices/usb1/1-2/idProduct", "2303\n");
    QDir().mkpath(raiz + "/class/tty/ttyS0"); // a serial port on the board: no USB device
    DefineRaizSysfs(raiz);

    TIdUsb id;
    ASSERT_TRUE(IdentificaUsb("/dev/ttyUSB0", id));
    EXPECT_EQ(id.Vendor, "067b");
    EXPECT_EQ(id.Produto, "2303");
    // ttyS0 has a class folder but no device link, so the lookup ends without an ID.
    EXPECT_FALSE(IdentificaUsb("/dev/ttyS0", id));
    EXPECT_FALSE(IdentificaUsb("/dev/lp0", id));

    // "COMn" names the device through the installation settings.
    GravaValorInstalacao("PORTAS", "COM4", "/dev/ttyUSB0");
    EXPECT_EQ(CaminhoDaPorta("COM4"), "/dev/ttyUSB0");
    DefineRaizSysfs(QString());
}
