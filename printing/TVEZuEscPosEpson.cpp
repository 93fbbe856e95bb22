/*
 * Turns the printer's settings and requests into ESC/POS byte sequences, and decodes the printer's
 * answers into status flags and an information text. The constructor fills the table of fixed
 * commands, while the Comando methods build those that depend on data, reading the owner's
 * configuration at each call and returning bytes without sending them. LerStatus and LerInfo are
 * the ones that talk to the device, through the owner's TxRx. For logos and images, a KeyCode2 of
 * zero selects the older commands and any other value the graphics commands.
 */
#include "printing/TVEZuEscPosEpson.h"

#include "core/ErroIgnorado.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinter.h"

namespace {

// Takes the length explicitly, since many sequences hold or end in a zero byte that would cut a C
// string short.
QByteArray B(const char* bytes, int tamanho)
{
    return QByteArray(bytes, tamanho);
}

// GS ( L / GS 8 L in front of a graphics body, by its size.
QByteArray ComPrefixoGraficos(const QByteArray& corpo)
{
    // The short form has a 16-bit length, so 65535 bytes still fit and 65536 need the form with
    // four length bytes.
    if (corpo.size() > 65535)
        return B("\x1D\x38\x4C", 3) + LE32(corpo.size()) + corpo;
    return B("\x1D\x28\x4C", 3) + LE16(static_cast<int>(corpo.size())) + corpo;
}

bool Bit(quint8 valor, int bit)
{
    return (valor >> bit) & 1;
}

} // namespace

TVEZuEscPosEpson::TVEZuEscPosEpson(TVEZuPosPrinter* dono)
    : TVEZuPosPrinterClass(dono)
{
    ModeloStr = QStringLiteral("EscPosEpson");
    Cmd.Zera = B("\x1B\x40", 2);
    // Only the prefix: ESC 3 expects a height byte after it, so this entry is not a complete
    // command.
    Cmd.EspacoEntreLinhas = B("\x1B\x33", 2);
    Cmd.EspacoEntreLinhasPadrao = B("\x1B\x32", 2);
    Cmd.LigaNegrito = B("\x1B\x45\x01", 3);
    Cmd.DesligaNegrito = B("\x1B\x45\x00", 3);
    Cmd.LigaExpandido = B("\x1D\x21\x10", 3);
    // GS ! holds width and height in one byte, so this sequence clears double height too, and
    // DesligaAlturaDupla is identical to it.
    Cmd.DesligaExpandido = B("\x1D\x21\x00", 3);
    Cmd.LigaAlturaDupla = B("\x1D\x21\x01", 3);
    Cmd.DesligaAlturaDupla = B("\x1D\x21\x00", 3);
    Cmd.LigaSublinhado = B("\x1B\x2D\x01", 3);
    Cmd.DesligaSublinhado = B("\x1B\x2D\x00", 3);
    Cmd.LigaCondensado = B("\x0F", 1);
    Cmd.DesligaCondensado = B("\x12", 1);
    Cmd.LigaInvertido = B("\x1D\x42\x01", 3);
    Cmd.DesligaInvertido = B("\x1D\x42\x00", 3);
    Cmd.FonteNormal = B("\x1B\x21\x00", 3);
    Cmd.FonteA = B("\x1B\x4D\x00", 3);
    Cmd.FonteB = B("\x1B\x4D\x01", 3);
    Cmd.AlinhadoEsquerda = B("\x1B\x61\x00", 3);
    Cmd.AlinhadoDireita = B("\x1B\x61\x02", 3);
    Cmd.AlinhadoCentro = B("\x1B\x61\x01", 3);
    Cmd.Beep = B("\x1B\x28\x41\x05\x00\x61\x64\x01\x32\x32", 10);
    Cmd.CorteTotal = B("\x1D\x56\x00", 3);
    Cmd.CorteParcial = B("\x1D\x56\x01", 3);
    Cmd.PuloDeLinha = B("\x0A", 1);
    Cmd.PuloDePagina = B("\x0C", 1);
    Cmd.LigaModoPagina = B("\x1B\x4C", 2);
    Cmd.DesligaModoPagina = B("\x1B\x53", 2);
    Cmd.ImprimePagina = B("\x1B\x0C", 2);
    TagsNaoSuportadas << QStringLiteral("<msi>") << QStringLiteral("<i>") << QStringLiteral("</i>");
}

QByteArray TVEZuEscPosEpson::ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar)
{
    // These four kinds add nothing to the combined byte below, so the base class handles them.
    switch (tipo) {
    case ftNormal:
    case ftInvertido:
    case ftItalico:
    case ftFonteB:
        return TVEZuPosPrinterClass::ComandoFonte(tipo, ligar);
    default:
        break;
    }
    // ESC ! selects the whole combination at once.
    TVEZuPosFonte fonte = PosPrinter->FonteStatus;
    // The change is applied to a copy, so the owner's FonteStatus stays as it was. With bold
    // already on, turning on double height gives 8 + 16 = 24 and keeps the bold; sending 16 alone
    // would drop it.
    fonte.Define(tipo, ligar);
    int n = 0;
    if (fonte.Contem(ftCondensado))
        n += 1;
    if (fonte.Contem(ftNegrito))
        n += 8;
    if (fonte.Contem(ftAlturaDupla))
        n += 16;
    if (fonte.Contem(ftExpandido))
        n += 32;
    if (fonte.Contem(ftSublinhado))
        n += 128;
    QByteArray bytes = B("\x1B\x21", 2) + static_cast<char>(n);
    // Inverted and italic have no bit in n, so their own commands are appended when they are
    // active.
    if (fonte.Contem(ftInvertido))
        bytes += Cmd.LigaInvertido;
    if (fonte.Contem(ftItalico))
        bytes += Cmd.LigaItalico;
    return bytes;
}

QByteArray TVEZuEscPosEpson::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo)
{
    const TVEZuECFConfigBarras& barras = PosPrinter->ConfigBarras;
    return EscPosBarcodeCommand(tag, codigo, barras.MostrarCodigo, barras.LarguraLinha, barras.Altura);
}

// Sends model, module size, error correction, data and print, in that order. The data command only
// stores the symbol, so the print command must come last.
QByteArray TVEZuEscPosEpson::ComandoQrCode(const QByteArray& codigo)
{
    const TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    QByteArray bytes;
    bytes += B("\x1D\x28\x6B\x04\x00\x31\x41", 7) + static_cast<char>('0' + qr.Tipo()) + '\0';
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x43", 7) + static_cast<char>(qr.LarguraModulo());
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x45", 7) + static_cast<char>('0' + qr.ErrorLevel());
    // The announced length covers the three bytes 31 50 30 plus the data: 200 bytes of code give
    // 203. A wrong count would make the printer take data for commands or the reverse.
    bytes += B("\x1D\x28\x6B", 3) + LE16(static_cast<int>(codigo.size()) + 3) + B("\x31\x50\x30", 3) + codigo;
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8);
    return bytes;
}

QByteArray TVEZuEscPosEpson::ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina)
{
    // Minus one marks "no command", because 0 is a real value here, that of pc437. pcNone and
    // pcUTF8 keep it and yield an empty result.
    int n = -1;
    switch (pagina) {
    case pc437:
        n = 0;
        break;
    case pc850:
        n = 2;
        break;
    case pc852:
        n = 18;
        break;
    case pc860:
        n = 3;
        break;
    case pc1252:
        n = 16;
        break;
    case pcNone:
    case pcUTF8:
        break;
    }
    return n < 0 ? QByteArray() : B("\x1B\x74", 2) + static_cast<char>(n);
}

QByteArray TVEZuEscPosEpson::ComandoGaveta(int numero)
{
    const TVEZuConfigGaveta& gaveta = PosPrinter->ConfigGaveta;
    // Drawer 1 maps to connector 0 and drawer 2 to connector 1; each pulse time travels as a
    // single byte.
    return B("\x1B\x70", 2) + static_cast<char>(numero < 2 ? 0 : 1) + static_cast<char>(gaveta.TempoON)
        + static_cast<char>(gaveta.TempoOFF);
}

QByteArray TVEZuEscPosEpson::ComandoConfiguraModoPagina()
{
    const TVEZuConfigModoPagina& mp = PosPrinter->ConfigModoPagina;
    // ESC T numbers the directions counterclockwise from left to right, which is why top to bottom
    // is 3 and bottom to top is 1.
    int direcao = 0;
    switch (mp.Direcao) {
    case dirEsquerdaParaDireita:
        direcao = 0;
        break;
    case dirTopoParaBaixo:
        direcao = 3;
        break;
    case dirDireitaParaEsquerda:
        direcao = 2;
        break;
    case dirBaixoParaTopo:
        direcao = 1;
        break;
    }
    // The window goes out as four 16-bit values in the order left, top, width, height, which ESC W
    // reads by position.
    return B("\x1B\x54", 2) + static_cast<char>(direcao) + ComandoEspacoEntreLinhas(mp.EspacoEntreLinhas)
        + B("\x1B\x57", 2) + LE16(mp.Esquerda) + LE16(mp.Topo) + LE16(mp.Largura) + LE16(mp.Altura);
}

QByteArray TVEZuEscPosEpson::ComandoPosicionaModoPagina(const QPoint& posicao)
{
    // ESC $ sets the horizontal position and GS $ the vertical one, the latter being meaningful in
    // page mode.
    return B("\x1B\x24", 2) + LE16(posicao.x()) + B("\x1D\x24", 2) + LE16(posicao.y());
}

// Adds flags to the set it receives and does not clear it first. An exception during the queries
// becomes stErroLeitura, with the flags found so far kept; one thrown while activating the printer
// reaches the caller, as that call stands outside the try.
void TVEZuEscPosEpson::LerStatus(TVEZuPosStatus& status)
{
    PosPrinter->SetAtivo(true);
    const int tempo = PosPrinter->Device.TimeOutMilissegundos;
    const auto consulta = [&](const QByteArray& pergunta, int& byte) {
        const QByteArray resposta = PosPrinter->TxRx(pergunta, 1, tempo, false);
        // The byte goes through quint8 so that a value such as 0x92 becomes 146 and not a negative
        // number, leaving -1 free to mean "no answer". An unanswered query skips its group of
        // flags.
        byte = resposta.isEmpty() ? -1 : static_cast<quint8>(resposta[0]);
        return byte >= 0;
    };
    try {
        int b = 0;
        if (consulta(B("\x10\x04\x01", 3), b)) {
            // This bit works the other way round: an answer of 0x12 has bit 2 clear and reports
            // the drawer open, while 0x16 has it set and reports nothing.
            if (!Bit(b, 2))
                status.Inclui(stGavetaAberta);
            if (Bit(b, 3))
                status.Inclui(stOffLine);
            if (Bit(b, 5))
                status.Inclui(stErro);
            if (Bit(b, 6))
                status.Inclui(stImprimindo);
        }
        if (consulta(B("\x10\x04\x02", 3), b)) {
            if (Bit(b, 2))
                status.Inclui(stTampaAberta);
            if (Bit(b, 3))
                status.Inclui(stImprimindo);
            if (Bit(b, 5))
                status.Inclui(stSemPapel);
            if (Bit(b, 6))
                status.Inclui(stErro);
        }
        if (consulta(B("\x10\x04\x04", 3), b)) {
            // Each paper sensor answers with a pair of bits and both must be set: 0x1E reports
            // paper running low, 0x72 reports it gone.
            if (Bit(b, 2) && Bit(b, 3))
                status.Inclui(stPoucoPapel);
            if (Bit(b, 5) && Bit(b, 6))
                status.Inclui(stSemPapel);
        }
        if (PosPrinter->TemCheque() == 1) {
            // Both answers are decoded by the same bits, and the length of the question tells them
            // apart: three bytes for the slip, four for MICR. An unanswered first question does
            // not stop the second.
            for (const QByteArray& pergunta : { B("\x10\x04\x05", 3), B("\x10\x04\x08\x01", 4) }) {
                if (!consulta(pergunta, b))
                    continue;
                if (!Bit(b, 2))
                    status.Inclui(pergunta.size() == 3 ? stSlip : stMICR);
                if (Bit(b, 3))
                    status.Inclui(stAguardandoSlip);
                if (!Bit(b, 5))
                    status.Inclui(stTOF);
                if (!Bit(b, 6))
                    status.Inclui(stBOF);
            }
        }
    } catch (const std::exception&) {
        status.Inclui(stErroLeitura);
    }
}

// Rebuilds Info from scratch on each call. Only the serial number query is guarded, so an
// exception from any other query reaches the caller.
QString TVEZuEscPosEpson::LerInfo()
{
    Info.clear();
    const auto texto = [](const QByteArray& resposta) { return QString::fromLatin1(resposta); };
    AddInfo(QStringLiteral("Fabricante"), texto(PosPrinter->TxRx(B("\x1D\x49\x42", 3), 0, 0, true)));
    AddInfo(QStringLiteral("Firmware"), texto(PosPrinter->TxRx(B("\x1D\x49\x41", 3), 0, 0, true)));
    AddInfo(QStringLiteral("Modelo"), texto(PosPrinter->TxRx(B("\x1D\x49\x43", 3), 0, 0, true)));
    try {
        QByteArray serie = PosPrinter->TxRx(B("\x1D\x49\x44", 3), 0, 0, true);
        // A blank answer is asked for again with the last TxRx argument false, and zero bytes are
        // then stripped from the text.
        if (serie.trimmed().isEmpty())
            serie = PosPrinter->TxRx(B("\x1D\x49\x44", 3), 0, 0, false).replace(QByteArray(1, '\0'), QByteArray());
        AddInfo(QStringLiteral("Serial"), texto(serie));
    } catch (const std::exception&) {
        // Older printers do not answer the serial number.
        GravaErroIgnorado(QStringLiteral("LerInfo: número de série da impressora não lido"));
    }
    const QByteArray recursos = PosPrinter->TxRx(B("\x1D\x49\x32", 3), 1, 0, false);
    if (!recursos.isEmpty()) {
        // One byte describes the features: 0x02 means a cutter alone, and bit 3 fills both the
        // cheque and the MICR entries.
        const quint8 b = static_cast<quint8>(recursos[0]);
        AddInfo(QStringLiteral("Guilhotina"), Bit(b, 1));
        AddInfo(QStringLiteral("Cheque"), Bit(b, 3));
        AddInfo(QStringLiteral(" MICR"), Bit(b, 3));
        AddInfo(QStringLiteral("Autenticacao"), Bit(b, 6));
    }
    return TextoInfo();
}

QByteArray TVEZuEscPosEpson::ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura)
{
    if (PosPrinter->ConfigLogo.KeyCode2 == 0)
        return EscPosRasterImageCommand(*this, raster, largura, altura, true);
    const QByteArray corpo = B("\x30\x70\x30\x01\x01\x31", 6) + LE16(largura) + LE16(altura) + raster;
    // The first command only stores the image in the print buffer; this second one prints it.
    return ComPrefixoGraficos(corpo) + B("\x1D\x28\x4C\x02\x00\x30\x32", 7);
}

QByteArray TVEZuEscPosEpson::ComandoLogo()
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    if (logo.KeyCode2 != 0) {
        VerificarKeyCodes();
        return B("\x1D\x28\x4C\x06\x00\x30\x45", 7) + static_cast<char>(logo.KeyCode1)
            + static_cast<char>(logo.KeyCode2) + static_cast<char>(logo.FatorX) + static_cast<char>(logo.FatorY);
    }
    // Any factor above 1 counts as double: X 2 with Y 1 gives 1, X 1 with Y 3 gives 2, and both
    // above 1 give 3.
    const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
    return B("\x1C\x70", 2) + static_cast<char>(NumeroLogoFsP(LogoKeyCodeToNumber(logo.KeyCode1)))
        + static_cast<char>(m);
}

QByteArray TVEZuEscPosEpson::ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura)
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    if (logo.KeyCode2 == 0)
        return EscPosLegacyLogoCommand(raster, largura, altura, LogoKeyCodeToNumber(logo.KeyCode1));
    VerificarKeyCodes();
    // The body is complete before the prefix is added, since the prefix carries its length. The
    // key codes must match those ComandoLogo sends, or the stored logo will not be found.
    const QByteArray corpo = B("\x30\x43\x30", 3) + static_cast<char>(logo.KeyCode1) + static_cast<char>(logo.KeyCode2)
        + '\x01' + LE16(largura) + LE16(altura) + '\x31' + raster;
    return ComPrefixoGraficos(corpo);
}

QByteArray TVEZuEscPosEpson::ComandoApagarLogo()
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    // On the older path the logo is erased by passing an empty raster, declared as 1 by 1, to the
    // routine that also stores logos.
    if (logo.KeyCode2 == 0)
        return EscPosLegacyLogoCommand(QByteArray(), 1, 1, LogoKeyCodeToNumber(logo.KeyCode1));
    VerificarKeyCodes();
    return B("\x1D\x28\x4C\x04\x00\x30\x42", 7) + static_cast<char>(logo.KeyCode1) + static_cast<char>(logo.KeyCode2);
}

// Called only where KeyCode2 is not zero; zero selects the older commands and would itself lie
// outside the accepted range.
void TVEZuEscPosEpson::VerificarKeyCodes()
{
    CheckKeyCodeRange(PosPrinter->ConfigLogo.KeyCode1, QStringLiteral("KeyCode1"));
    CheckKeyCodeRange(PosPrinter->ConfigLogo.KeyCode2, QStringLiteral("KeyCode2"));
}
