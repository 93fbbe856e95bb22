/*
 * Drives the printer component end to end and compares the bytes that reach a port, the log
 * entries and the waits with fixed expectations. The tests build a TImpressoraTeste, which holds
 * the component together with its test ports, clock, log and home directory, then set properties,
 * activate, print and read Escrito(). Written bytes pile up over a test, so a later check either
 * repeats the earlier bytes or cuts them off with mid(). Where Inicializa stands in an expected
 * string shows when the component initialised the printer. Failures are checked through
 * MensagemDe, which runs a call and yields the message of its exception.
 */
#include "printing/ComandosLegiveis.h"
#include "printing/EPosPrinterException.h"
#include "printing/TVEZuPosPrinterClass.h"

#include "platform/devices/IdentificacaoUsb.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QByteArray Inicializa = Hex("1B 32 1B 74 02"); // ESC 2, ESC t 2: the Epson start of every job

// A tree like the kernel's /sys with one USB device behind /dev/usb/lp0.
void CriaSysfs(const QString& raiz, const char* vendor, const char* produto)
{
    const QString aparelho = raiz + "/devices/pci0/usb1/1-1";
    QDir().mkpath(aparelho + "/1-1:1.0/usbmisc/lp0");
    QDir().mkpath(raiz + "/class/usbmisc/lp0");
    // QFile::link takes the target first and the link name second. The link leads to the interface
    // directory 1-1:1.0, while the ID files below are written one level up, in 1-1, so a lookup
    // has to follow the link and then climb to the parent.
    QFile::link(aparelho + "/1-1:1.0", raiz + "/class/usbmisc/lp0/device");
    for (const auto& [nome, valor] : { std::pair { "idVendor", vendor }, std::pair { "idProduct", produto } }) {
        QFile f(aparelho + '/' + nome);
        f.open(QIODevice::WriteOnly);
        // Each value ends in a newline, as in the kernel's own files, so the reader has to trim it
        // before comparing IDs.
        f.write(QByteArray(valor) + '\n');
    }
}

} // namespace

TEST(TVEZuPosPrinter, Colunas)
{
    const struct {
        // The Epson widths fit normal * 4 / 3 and normal / 2, rounded down: 44 gives 58 (from
        // 58.67) and 22. The text model has no fonts to switch, so its three widths are equal.
        TVEZuPosPrinterModelo modelo;
        int normal, condensada, expandida;
    } casos[] = { { ppEscPosEpson, 48, 64, 24 }, { ppEscPosEpson, 44, 58, 22 }, { ppTexto, 48, 48, 48 } };
    for (const auto& c : casos) {
        TImpressoraTeste t(c.modelo);
        t.impressora.ColunasFonteNormal = c.normal;
        EXPECT_EQ(t.impressora.Colunas(), c.normal);
        EXPECT_EQ(t.impressora.ColunasFonteCondensada(), c.condensada);
        EXPECT_EQ(t.impressora.ColunasFonteExpandida(), c.expandida);
        t.impressora.FonteStatus.Inclui(ftExpandido);
        EXPECT_EQ(t.impressora.Colunas(), c.expandida);
        // Expanded is still set here, so both flags are on and condensed has to win: 64 columns
        // for the first case, not 24.
        t.impressora.FonteStatus.Inclui(ftCondensado);
        EXPECT_EQ(t.impressora.Colunas(), c.condensada);
    }
}

TEST(TVEZuPosPrinter, BufferCopiasEQuebrasDeLinha)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.impressora.Buffer.Add("A");
    t.impressora.Buffer.Add("B");
    t.impressora.Imprimir("C");
    // Buffered lines are joined by a line feed, but none is put between the last one and the text
    // passed to Imprimir, so "C" lands on the line of "B".
    EXPECT_EQ(t.Escrito(), Inicializa + "A\nBC");
    EXPECT_EQ(t.impressora.Buffer.Count(), 0);

    TImpressoraTeste copias;
    copias.impressora.Ativar();
    // The last argument is the number of copies. Each copy carries its own tag commands and
    // closing line feed, while the plain Imprimir("C") above added no line feed.
    copias.impressora.Imprimir("<n>X</n>", true, true, true, 2);
    const QByteArray uma = Hex("1B 21 08") + "X" + Hex("1B 21 00 0A");
    EXPECT_EQ(copias.Escrito(), Inicializa + uma + uma); // initialised once, before the first copy

    TImpressoraTeste quebras;
    quebras.impressora.Ativar();
    quebras.impressora.Imprimir("a\r\nb\rc\nd", false, true, true, 0);
    EXPECT_EQ(quebras.Escrito(), QByteArray()); // no copies, nothing sent
    // Zero copies did not even send the initialisation, so this call still has to start with it.
    // "\r\n", a lone "\r" and "\n" each become a single "\n".
    quebras.impressora.Imprimir("a\r\nb\rc\nd");
    EXPECT_EQ(quebras.Escrito(), Inicializa + "a\nb\nc\nd");
}

TEST(TVEZuPosPrinter, PaginasDeCodigo)
{
    TImpressoraTeste t;
    const QString texto = QStringLiteral("ação É ü ß");
    t.impressora.PaginaDeCodigo = pcNone;
    // Without a code page, accented letters fall back to their base letter. "ß" has no accent to
    // drop and goes out as the single byte DF, its Latin-1 code.
    EXPECT_EQ(t.impressora.CodificarPaginaDeCodigo(texto), QByteArray("acao E u \xDF"));
    // The texts differ because iconv exits with an error on a letter its target lacks: "ã" is in
    // neither 437 nor 852, so those two use other letters.
    const struct {
        TVEZuPosPaginaCodigo pagina;
        const char* nome;
        QString texto; // letters the code page has
    } paginas[] = { { pc850, "IBM850", QStringLiteral("ação É") }, { pc860, "IBM860", QStringLiteral("ação É") },
        { pc1252, "CP1252", QStringLiteral("ação É") }, { pc437, "IBM437", QStringLiteral("çéü Ä") },
        { pc852, "IBM852", QStringLiteral("çéü Ä") } };
    for (const auto& p : paginas) {
        // The system's iconv command is the reference.
        QProcess iconv;
        iconv.start("iconv", { "-f", "UTF-8", "-t", p.nome });
        iconv.write(p.texto.toUtf8());
        // Gives iconv its end of input. Without it the command would keep waiting for more text
        // and waitForFinished would time out.
        iconv.closeWriteChannel();
        ASSERT_TRUE(iconv.waitForFinished(5000));
        ASSERT_EQ(iconv.exitCode(), 0) << p.nome;
        t.impressora.PaginaDeCodigo = p.pagina;
        EXPECT_EQ(t.impressora.CodificarPaginaDeCodigo(p.texto), iconv.readAllStandardOutput()) << p.nome;
    }
    t.impressora.PaginaDeCodigo = pcUTF8;
    EXPECT_EQ(t.impressora.CodificarPaginaDeCodigo(texto), texto.toUtf8());

    // The conversion comes before the tags: the command bytes are never converted.
    t.impressora.PaginaDeCodigo = pc850;
    t.impressora.Ativar();
    t.impressora.Imprimir(QStringLiteral("<ce>ação</ce>"));
    const TDecodificadorEscPos d(t.Escrito());
    // Padding has to count characters and not UTF-8 bytes: 48 columns less 4 letters leave 44, so
    // 22 spaces on each side. Counted as the 6 bytes of UTF-8, "ação" would get only 21.
    EXPECT_EQ(d.Textos(), QStringList { QString(22, ' ') + QStringLiteral("ação") + QString(22, ' ') });
}

TEST(TVEZuPosPrinter, InativoEControleDaPorta)
{
    TImpressoraTeste t;
    t.impressora.Buffer.Add("perdida");
    EXPECT_EQ(MensagemDe([&] { t.impressora.Imprimir("x"); }), "Não está Ativo");
    // The failed print also drops the pending lines, so they cannot turn up in a later print.
    EXPECT_EQ(t.impressora.Buffer.Count(), 0);

    // Each send opens and closes the port; a serial port stays initialised across sends.
    t.impressora.ControlePorta = true;
    t.impressora.Imprimir("1");
    t.impressora.Imprimir("2");
    // With ControlePorta the component counts as active without a call to Ativar, although its
    // device is closed between sends. The two states must not be taken for one another.
    EXPECT_TRUE(t.impressora.Ativo());
    EXPECT_FALSE(t.impressora.Device.Ativo());
    EXPECT_EQ(t.Escrito(), Inicializa + "12");
    EXPECT_EQ(t.portas.Abertas(), QStringList({ "COM1", "COM1" }));
    EXPECT_TRUE(t.log.contains("Ativando a porta: COM1"));
    EXPECT_TRUE(t.log.contains("Desativando a porta: COM1"));

    // Any other port is initialised again after each close.
    TImpressoraTeste rede;
    rede.impressora.SetPorta("impressora:9100");
    rede.impressora.ControlePorta = true;
    rede.impressora.Imprimir("1");
    rede.impressora.Imprimir("2");
    EXPECT_EQ(rede.portas.Escrito("impressora:9100"), Inicializa + "1" + Inicializa + "2");
}

TEST(TVEZuPosPrinter, OperacoesDiretas)
{
    TImpressoraTeste t;
    t.impressora.LinhasEntreCupons = 3;
    // Direct calls do not look at this setting: both CortarPapel calls below still send their cut.
    // It is the "</corte>" tag that obeys it.
    t.impressora.CortaPapel = false;
    t.impressora.Ativar();
    t.impressora.Zerar(); // a bare reset goes alone, then the initialisation
    EXPECT_EQ(t.Escrito(), Hex("1B 40") + Inicializa);
    EXPECT_TRUE(t.impressora.Inicializada);
    t.impressora.Buffer.Add("antes");
    // Zero means the configured LinhasEntreCupons, here 3, hence three times "20 0A" in the
    // expected bytes. The pending "antes" has to leave before them.
    t.impressora.PularLinhas(0);
    t.impressora.CortarPapel();
    t.impressora.CortarPapel(true);
    // Drawer 2 becomes the byte 01, as the command counts from 0. The closing 32 C8 are the on and
    // off times, 50 and 200, sent as they are set.
    t.impressora.AbrirGaveta(2);
    EXPECT_EQ(
        t.Escrito(), Hex("1B 40") + Inicializa + "antes" + Hex("20 0A 20 0A 20 0A 1D 56 00 1D 56 01 1B 70 01 32 C8"));
    EXPECT_EQ(t.relogio.Esperado(), 1500); // 500 ms after each cut and after the drawer
    EXPECT_TRUE(t.log.contains("CortarPapel(Parcial)"));
    // The log keeps the argument as passed, 0, and not the 3 lines it resolves to.
    EXPECT_TRUE(t.log.contains("PularLinhas(0)"));
}

TEST(TVEZuPosPrinter, BufferCheioImprimeSozinho)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.impressora.LinhasBuffer = 2;
    t.impressora.Buffer.Add("1");
    t.impressora.Buffer.Add("2");
    EXPECT_EQ(t.Escrito(), QByteArray());
    // The limit is checked once the line is in: two lines fit, and the third goes out together
    // with them instead of staying behind for the next round.
    t.impressora.Buffer.Add("3");
    EXPECT_EQ(t.Escrito(), Inicializa + "1\n2\n3");
    EXPECT_TRUE(t.log.contains("Esvaziando Buffer: 3 linhas"));
}

TEST(TVEZuPosPrinter, EnvioTomadoPeloEvento)
{
    TImpressoraTeste t;
    QByteArray recebido;
    t.impressora.OnEnviarStringDevice = [&](const QByteArray& bytes, bool& tratado) {
        recebido = bytes;
        tratado = true;
    };
    t.impressora.Ativar();
    t.impressora.ImprimirCmd(Hex("1B 40"));
    // recebido keeps the bytes of the last call, so this also shows that ESC @ travelled alone,
    // with no initialisation in the same send or in one after it.
    EXPECT_EQ(recebido, Hex("1B 40"));
    // Setting tratado to true replaces the write to the device, so the port sees nothing.
    EXPECT_EQ(t.Escrito(), QByteArray());
    EXPECT_TRUE(t.log.contains("OnEnviarStringDevice([ESC]@)"));
}

TEST(TVEZuPosPrinter, LogNoArquivo)
{
    TImpressoraTeste t;
    // Without a handler the log goes to the file named in ArqLOG. The relative name resolves
    // inside the test's home directory, and its backslash works as a directory separator.
    t.impressora.OnGravarLog = nullptr;
    t.impressora.ArqLOG = "log\\impressora.log";
    t.impressora.Ativar();
    // The literal is split because a hex escape swallows every hex digit that follows: "\x1BA"
    // would be one escape. The length 4 is given because the NUL byte would otherwise end the
    // string after two bytes.
    t.impressora.ImprimirCmd(QByteArray("\x1B"
                                        "A\x00\xE7",
        4));
    const QList<QByteArray> linhas = t.home.LeArquivo("log/impressora.log").split('\n');
    // Stops the test before the fixed indexes below could run past the end of a short file. Lines
    // end in "\r\n", so splitting on "\n" leaves the "\r" on each one.
    ASSERT_GE(linhas.size(), 10);
    EXPECT_EQ(linhas[0], "\r");
    EXPECT_EQ(linhas[1], QByteArray(80, '-') + '\r');
    EXPECT_EQ(linhas[2], "ATIVAR - 21/12/26 10:00:00:000\r");
    EXPECT_EQ(linhas[3], "  - Modelo.: EscPosEpson\r");
    EXPECT_EQ(linhas[4], "  - TimeOut: 300 milissegundos\r");
    EXPECT_EQ(linhas[5], "  - Porta..: COM1\r");
    EXPECT_EQ(linhas[6], "  - Tipo...: Serial\r");
    EXPECT_EQ(linhas[7], "  - Params.: 9600,8,N,1\r");
    // The first command after activation shares its send with the initialisation, so both appear
    // in one entry. E7 has no name and shows as decimal 231.
    EXPECT_TRUE(linhas.contains("-- 21/12 10:00:00:000 - EnviarStringDevice([ESC]2[ESC]t[STX][ESC]A[NUL][231])\r"));
}

TEST(TVEZuPosPrinter, FormaLegivel)
{
    EXPECT_EQ(ComandosLegiveis(Hex("00 01 02 03 05 06 08 09 0A 0C 0D 11 15 1B 1C 1D")),
        "[NUL][SOH][STX][ETX][ENQ][ACK][BS][TAB][LF][FF][CR][WAK][NAK][ESC][FS][GS]");
    // 20 and 7E are the two ends of the range printed as is. A byte outside it with no name of its
    // own shows as its decimal value, so 04 gives [4] and 7F gives [127].
    EXPECT_EQ(ComandosLegiveis(Hex("04 20 7E 7F FF")), "[4] ~[127][255]");
}

TEST(TVEZuPosPrinter, ListaDeTagsImpressa)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.impressora.ImprimirTags();
    const TDecodificadorEscPos d(t.Escrito());
    const QStringList textos = d.Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("<ce> - Bloco - Texto Centralizado")));
    // Compared letter for letter, so this text and the tag's registered help have to change
    // together.
    EXPECT_TRUE(textos.contains(QStringLiteral("</lf> - Pula para a própxima linha")));
    // The tag names in the list have to come out as plain text. If they were translated, the
    // cutting tags among them would add further cuts to this one.
    EXPECT_EQ(d.DoTipo("corte_total").size(), 1);
    EXPECT_TRUE(d.Linhas[1].FonteB); // condensed, after "</zera><c>"
}

TEST(TVEZuPosPrinter, ModelosEModeloExterno)
{
    TImpressoraTeste t(ppTexto);
    // Drops the entries made while building the component, so the SetModelo entry checked below
    // can only come from this test.
    t.log.clear();
    t.impressora.Ativar();
    t.impressora.SetModelo(ppEscPosEpson);
    EXPECT_FALSE(t.impressora.Ativo()); // a new model deactivates
    EXPECT_EQ(t.impressora.PosPrinter()->ModeloStr, "EscPosEpson");
    EXPECT_TRUE(t.log.contains("SetModelo(ppEscPosEpson)"));
    // The external model cannot be chosen by its enum value alone. It needs an object first, which
    // SetModeloExterno supplies and selects in one step.
    EXPECT_EQ(MensagemDe([&] { t.impressora.SetModelo(ppExterno); }), "Nenhum Modelo Externo atribuído");

    // Counts the calls to Configurar, to prove that selecting the dialect configures it exactly
    // once. The object lives on the stack and is destroyed before t, so the component must not
    // delete it, and the test goes back to ppTexto before it ends.
    class TDialetoProprio : public TVEZuPosPrinterClass {
    public:
        using TVEZuPosPrinterClass::TVEZuPosPrinterClass;
        void Configurar() override { ++configurado; }
        int configurado = 0;
    } externo(&t.impressora);
    bool padrao = false;
    t.impressora.OnEnviarStringDevice = [&](const QByteArray&, bool&) { padrao = true; };
    // Records the handler just assigned as the default to return to, so it has to come after the
    // assignment and before the external model is selected.
    t.impressora.ConfiguracaoCarregada();
    t.impressora.SetModeloExterno(&externo);
    EXPECT_EQ(t.impressora.Modelo(), ppExterno);
    EXPECT_EQ(t.impressora.PosPrinter(), &externo);
    EXPECT_EQ(externo.configurado, 1);
    t.impressora.OnEnviarStringDevice = nullptr; // the external dialect took the sending over
    t.impressora.SetModelo(ppTexto); // ... and leaving it gives the default back
    // An empty std::function would throw when called, so the test stops here if the handler did
    // not come back.
    ASSERT_TRUE(t.impressora.OnEnviarStringDevice);
    t.impressora.ImprimirCmd("x");
    EXPECT_TRUE(padrao);
}

TEST(TVEZuPosPrinter, IdentificacaoUsbTrocaOModelo)
{
    TImpressoraTeste t(ppTexto);
    const QString sysfs = t.home.Caminho() + "sys";
    // The root is set by a free function and not on one component, so each part of this test
    // points it at its own tree before calling Ativar.
    DefineRaizSysfs(sysfs);
    CriaSysfs(sysfs, "04b8", "0e03"); // Epson TM-T20: protocol 1
    t.impressora.SetPorta("/dev/usb/lp0");
    t.impressora.Ativar();
    EXPECT_EQ(t.impressora.Modelo(), ppEscPosEpson);
    EXPECT_TRUE(t.log.contains("SetModelo(ppEscPosEpson)"));
    // The swap happens inside Ativar. SetModelo on its own deactivates the component, so
    // activation has to carry on after the change of model.
    EXPECT_TRUE(t.impressora.Ativo());

    // A table beside the program takes the place of the built-in one.
    TImpressoraTeste proprio(ppTexto);
    DefineRaizSysfs(proprio.home.Caminho() + "sys");
    CriaSysfs(proprio.home.Caminho() + "sys", "04b8", "0e03");
    // Same device IDs as in the first part, but this entry leads to ppEscEpsonP2, which tells the
    // two tables apart. The file has to exist before Ativar looks the device up.
    proprio.home.EscreveArquivo("VEZuUSBID.ini", "[Vendors]\r\n04b8=Epson\r\n[04b8]\r\n0e03=Outra;1;6\r\n");
    proprio.impressora.SetPorta("/dev/usb/lp0");
    proprio.impressora.Ativar();
    EXPECT_EQ(proprio.impressora.Modelo(), ppEscEpsonP2);

    TImpressoraTeste etiqueta(ppEscPosEpson);
    DefineRaizSysfs(etiqueta.home.Caminho() + "sys");
    CriaSysfs(etiqueta.home.Caminho() + "sys", "0a5f", "00d3"); // Zebra GC420t: a label printer
    etiqueta.impressora.SetPorta("/dev/usb/lp0");
    EXPECT_EQ(
        MensagemDe([&] { etiqueta.impressora.Ativar(); }), "Porta: /dev/usb/lp0 não está conectada a uma Impressora");
    // The refusal comes as an exception out of Ativar and must not leave the component half
    // active.
    EXPECT_FALSE(etiqueta.impressora.Ativo());
    DefineRaizSysfs(QString());
}

TEST(TVEZuPosPrinter, PortaDesconhecidaERecusada)
{
    TImpressoraTeste t;
    t.impressora.SetPorta("Compartilhada");
    EXPECT_TRUE(MensagemDe([&] {
        t.impressora.Ativar();
    }).startsWith("Porta de impressora não reconhecida: \"Compartilhada\""));
    // Makes the test port refuse to open. Its own text, "porta recusada", has to survive behind
    // the component's prefix with the port name.
    t.portas.Recusa("COM2");
    t.impressora.SetPorta("COM2");
    EXPECT_EQ(MensagemDe([&] { t.impressora.Ativar(); }), "Erro ao abrir a porta COM2: porta recusada");
}

// Images and logos go out after the pending buffer, with the key codes and factors given; those
// below 0 keep the component's own, the others stay for the next command.
TEST(TVEZuPosPrinter, ImagensELogosForaDoTexto)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    // The expected bytes below come from the same dialect object, so this test pins down order,
    // settings and log, while TagsEpson fixes the bytes themselves.
    TVEZuPosPrinterClass& dialeto = *t.impressora.PosPrinter();
    t.impressora.ConfigLogo.KeyCode1 = 48;
    t.impressora.ConfigLogo.KeyCode2 = 49;
    t.impressora.Buffer.Add("antes");
    qsizetype antes = t.Escrito().size();
    t.impressora.ImprimirLogo(-1, -1, 2, -1);
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode1, 48);
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode2, 49);
    EXPECT_EQ(t.impressora.ConfigLogo.FatorX, 2);
    EXPECT_EQ(t.impressora.ConfigLogo.FatorY, 1);
    // ComandoLogo reads ConfigLogo, so it can be asked for the expected bytes only after
    // ImprimirLogo has stored the factor 2.
    EXPECT_EQ(t.Escrito().mid(antes), Inicializa + "antes" + dialeto.ComandoLogo()); // the buffer first
    EXPECT_TRUE(t.log.contains("ImprimirLogo( -1, -1, 2, -1 )"));

    QImage imagem(16, 8, QImage::Format_Mono);
    imagem.fill(1);
    QByteArray bmp;
    QBuffer memoria(&bmp);
    memoria.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&memoria, "BMP"));
    antes = t.Escrito().size();
    t.impressora.GravarLogoStream(bmp, 50, -1);
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode1, 50);
    // 49 is still the value from the start of the test: -1 left it alone, while 50 replaced
    // KeyCode1 and also holds for ApagarLogo below.
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode2, 49);
    EXPECT_EQ(t.Escrito().mid(antes), dialeto.ComandoGravarLogoStream(bmp));
    EXPECT_TRUE(t.log.contains("GravarLogoStream( " + QByteArray::number(bmp.size()) + " bytes, 50, -1 )"));

    t.impressora.ApagarLogo(-1, 51);
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode1, 50);
    EXPECT_EQ(t.impressora.ConfigLogo.KeyCode2, 51);
    EXPECT_TRUE(t.log.contains("ApagarLogo( -1, 51 )"));

    // A file that is not a monochrome bitmap is only logged; a missing one cannot be stored.
    const QString texto = t.home.Caminho() + QStringLiteral("logo.txt");
    QFile arquivo(texto);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("nao sou imagem");
    // Closing flushes the text to disk, so the component reads the full content and not an empty
    // file.
    arquivo.close();
    antes = t.Escrito().size();
    t.impressora.ImprimirImagemArquivo(texto);
    EXPECT_EQ(t.Escrito().size(), antes);
    EXPECT_TRUE(t.log.contains("ImprimirImagemArquivo( " + texto.toUtf8() + " ) é inválido"));
    const QString logo = t.home.Caminho() + QStringLiteral("logo.bmp");
    ASSERT_TRUE(imagem.save(logo, "BMP"));
    t.impressora.ImprimirImagemArquivo(logo);
    // The mark in antes still holds, because the rejected text file sent nothing.
    EXPECT_EQ(t.Escrito().mid(antes), dialeto.ComandoImprimirImagemArquivo(logo));
    const QString falta = t.home.Caminho() + QStringLiteral("falta.bmp");
    EXPECT_EQ(MensagemDe([&] { t.impressora.GravarLogoArquivo(falta, 48, 48); }),
        QStringLiteral("Arquivo: %1 não encontrado").arg(falta));

    // One bit per dot: 16 dots by 1 row make 16 / 8 * 1 = 2 bytes, the length passed here.
    t.impressora.ImprimirImagemRasterStr(QByteArray(2, '\xFF'), 16, 1);
    EXPECT_TRUE(t.log.contains("ImprimirImagemRasterStr( 2 bytes, 16, 1 )"));
}
