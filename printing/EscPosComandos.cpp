/*
 * Builds ESC/POS byte sequences for bar codes, images, logos and print modes, and returns them
 * without sending anything. Image data is first cut into column slices by RasterStrToColumnSlices,
 * then wrapped with the sizes the command announces. LE16 writes those sizes, low byte first. The
 * small logo helpers normalise or check key codes and numbers.
 */
#include "printing/EscPosComandos.h"

#include "printing/EPosPrinterException.h"
#include "printing/ImagemRaster.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/TVEZuPosPrinterClass.h"

namespace {

// The longest data that the one length byte of GS k can announce.
constexpr int MaximoDadosBarras = 255;

QByteArray SoDigitos(const QByteArray& codigo)
{
    QByteArray digitos;
    for (const char c : codigo) {
        if (c >= '0' && c <= '9')
            digitos += c;
    }
    return digitos;
}

} // namespace

// Keeps only the low 16 bits: 384 (0x0180) gives 80 01, and 65536 would give 00 00.
QByteArray LE16(int valor)
{
    QByteArray bytes;
    bytes += static_cast<char>(valor & 0xFF);
    bytes += static_cast<char>((valor >> 8) & 0xFF);
    return bytes;
}

// Low byte first, four bytes; higher bits of the 64-bit value are dropped.
QByteArray LE32(qint64 valor)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((valor >> (8 * i)) & 0xFF);
    return bytes;
}

// Picks the GS k system from the tag, prepares the data, then emits width, height, text position
// and the bars in that order. An unknown tag returns the code unchanged, so it goes out as plain
// text.
QByteArray EscPosBarcodeCommand(
    const QByteArray& tag, const QByteArray& codigo, bool mostrarCodigo, int larguraLinha, int altura)
{
    char sistema = 0;
    QByteArray conjunto;
    if (tag == "<upca>")
        sistema = 0x41;
    else if (tag == "<upce>")
        sistema = 0x42;
    else if (tag == "<ean13>")
        sistema = 0x43;
    else if (tag == "<ean8>")
        sistema = 0x44;
    else if (tag == "<code39>")
        sistema = 0x45;
    else if (tag == "<inter>")
        sistema = 0x46;
    else if (tag == "<codabar>")
        sistema = 0x47;
    else if (tag == "<code93>")
        sistema = 0x48;
    else if (tag == "<code128>" || tag == "<code128b>") {
        sistema = 0x49;
        conjunto = "{B";
    } else if (tag == "<code128a>") {
        sistema = 0x49;
        conjunto = "{A";
    } else if (tag == "<code128c>") {
        sistema = 0x49;
        conjunto = "{C";
    } else if (tag == "<msi>")
        sistema = 0x52;
    else
        return codigo;

    QByteArray dados = codigo;
    // Set C packs two digits in a byte, so an odd count gets a leading zero: "12345" becomes
    // "012345", then the bytes 1, 23, 45. With "{C" in front, the announced length is 5.
    if (tag == "<code128c>") {
        QByteArray digitos = SoDigitos(codigo);
        if (digitos.size() % 2 != 0)
            digitos.prepend('0');
        dados.clear();
        for (qsizetype i = 0; i < digitos.size(); i += 2)
            dados += static_cast<char>((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
    }
    // Data that already begins with "{" keeps the code set it names.
    if (sistema == 0x49 && !dados.startsWith('{'))
        dados.prepend(conjunto);
    // One length byte: longer data is cut rather than sent with a wrong length.
    dados.truncate(MaximoDadosBarras);

    // Zero asks for the default (width 2, height 50); other values are clamped, so a width of 9
    // becomes 4 and the height fits its single byte.
    const int modulo = larguraLinha == 0 ? 2 : qBound(1, larguraLinha, 4);
    const int alturaBarras = altura == 0 ? 50 : qBound(1, altura, 255);
    QByteArray bytes;
    bytes += QByteArray("\x1D\x77", 2) + static_cast<char>(modulo);
    bytes += QByteArray("\x1D\x68", 2) + static_cast<char>(alturaBarras);
    bytes += QByteArray("\x1D\x48", 2) + static_cast<char>(mostrarCodigo ? 2 : 0);
    bytes += QByteArray("\x1D\x6B", 2) + sistema + static_cast<char>(dados.size()) + dados;
    return bytes;
}

// Variant for CODE128 without the code set prefix: it builds the ordinary command, then takes the
// two prefix bytes out. Other tags pass straight through, and every tag starting with "<code128"
// is built as set B.
QByteArray EscPosBarcode128Command(
    const QByteArray& tag, const QByteArray& codigo, bool mostrarCodigo, int larguraLinha, int altura)
{
    if (!tag.startsWith("<code128"))
        return EscPosBarcodeCommand(tag, codigo, mostrarCodigo, larguraLinha, altura);
    QByteArray bytes
        = EscPosBarcodeCommand(QByteArrayLiteral("<code128>"), codigo, mostrarCodigo, larguraLinha, altura);
    // Three 3-byte settings and the 4-byte GS k header come first, so data starts at index 13 and
    // its length is at 12. For "ABC" the length 5 becomes 3.
    const qsizetype chave = bytes.indexOf('{', 13);
    if (chave > 0) {
        bytes.remove(chave, 2);
        bytes[chave - 1] = static_cast<char>(qMin<qsizetype>(codigo.size(), MaximoDadosBarras));
    }
    return bytes;
}

// Sends the image as bands of up to 24 rows, with line spacing set to 16 for the bands and put
// back to the printer's configured value afterwards.
QByteArray EscPosRasterImageCommand(
    TVEZuPosPrinterClass& dialeto, const QByteArray& raster, int largura, int altura, bool puloDeLinha)
{
    QByteArray bytes = dialeto.ComandoEspacoEntreLinhas(16);
    // ESC * 33 takes 3 bytes per column: an image under 3 rows is completed with blank rows, so
    // that the slices do not fall back to fewer bytes per column.
    const int porLinha = (largura + 7) / 8;
    QByteArray completo = raster;
    if (altura < 3 && porLinha > 0)
        completo.append(QByteArray(static_cast<qsizetype>(porLinha) * (3 - altura), '\0'));
    QList<QByteArray> faixas;
    RasterStrToColumnSlices(completo, largura, 3, faixas);
    for (const QByteArray& faixa : faixas) {
        // The slices carry whole bytes of columns; the band sends exactly the columns it announces.
        bytes += QByteArray("\x1B\x2A\x21", 3) + LE16(largura) + faixa.left(static_cast<qsizetype>(largura) * 3);
        if (puloDeLinha)
            bytes += '\x0A';
    }
    bytes += dialeto.ComandoEspacoEntreLinhas(dialeto.PosPrinter->EspacoEntreLinhas);
    return bytes;
}

// Pads or cuts the column data to exactly x * 8 * y bytes, the amount the header announces. An
// image 20 wide and 20 high gives x = 3 and y = 3, hence 72 bytes.
QByteArray EscPosLegacyLogoCommand(const QByteArray& raster, int largura, int altura, quint8 posicao)
{
    if (posicao != 1)
        throw EPosPrinterException(
            QStringLiteral("VEZuPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\""));
    QList<QByteArray> faixas;
    RasterStrToColumnSlices(raster, largura, 0, faixas);
    const int y = (altura + 7) / 8;
    // FS q counts the width in units of 8 dots: x units make x * 8 columns of y bytes.
    const int x = (largura + 7) / 8;
    QByteArray dados = faixas.isEmpty() ? QByteArray() : faixas.first();
    dados = dados.left(static_cast<qsizetype>(x) * 8 * y);
    // The cut above keeps this count from going negative; missing columns are filled with blank
    // dots.
    dados.append(QByteArray(static_cast<qsizetype>(x) * 8 * y - dados.size(), '\0'));
    return QByteArray("\x1C\x71\x01", 3) + LE16(x) + LE16(y) + dados;
}

// ASCII digits become their value ('1', which is 49, gives 1); other codes are returned as they
// are.
quint8 LogoKeyCodeToNumber(quint8 keyCode)
{
    return keyCode >= '0' && keyCode <= '9' ? static_cast<quint8>(keyCode - '0') : keyCode;
}

// Both limits are accepted; anything outside throws, with `nome` opening the message.
void CheckKeyCodeRange(quint8 valor, const QString& nome)
{
    if (valor < 32 || valor > 126)
        throw EPosPrinterException(nome + QStringLiteral(" deve estar entre 32 a 126"));
}

quint8 NumeroLogoFsP(quint8 numero)
{
    return numero == 0 ? 1 : numero;
}

// ESC ! sets all its styles with one byte, so the bits are gathered first: bold with double height
// gives 0x18. A style absent from `fonte` is thereby switched off.
QByteArray ComandoModoImpressao(const TVEZuPosFonte& fonte, bool fonteBNoBit0, const QByteArray& ligaInvertido)
{
    int n = 0;
    if (fonte.Contem(ftCondensado) || (fonteBNoBit0 && fonte.Contem(ftFonteB)))
        n |= 0x01;
    if (fonte.Contem(ftNegrito))
        n |= 0x08;
    if (fonte.Contem(ftAlturaDupla))
        n |= 0x10;
    if (fonte.Contem(ftExpandido))
        n |= 0x20;
    if (fonte.Contem(ftItalico))
        n |= 0x40;
    if (fonte.Contem(ftSublinhado))
        n |= 0x80;
    QByteArray bytes = QByteArray("\x1B\x21", 2) + static_cast<char>(n);
    // Inverted printing has no bit in that byte, so the caller supplies its command, appended
    // after the mode.
    if (fonte.Contem(ftInvertido))
        bytes += ligaInvertido;
    return bytes;
}
