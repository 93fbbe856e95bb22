/*
 * Converts pictures to the dot rasters that a receipt printer takes, and rasters to text lines or
 * column bands. A 1-bit picture is saved as a BMP in memory and decoded by the routine that reads
 * BMP bytes, while deeper pictures are thresholded pixel by pixel. Column slicing goes through the
 * text form, where a dot is picked by its row and column index. The functions share no state:
 * results come back through the reference parameters, and EVEZuImage is thrown for a BMP of the
 * wrong kind or height and for a missing width.
 */
#include "printing/ImagemRaster.h"

#include "printing/EVEZuImage.h"

#include <QBuffer>
#include <QImage>

namespace {

// Reads a little-endian number from its highest byte down: 36 00 00 00 (hex) gives 54. Bytes past
// the end count as 0, so a truncated header yields zeros instead of a read outside the buffer.
quint32 LeLE(const QByteArray& dados, int posicao, int tamanho)
{
    quint32 valor = 0;
    for (int i = tamanho - 1; i >= 0; --i) {
        const int p = posicao + i;
        valor = (valor << 8) | (p < dados.size() ? static_cast<quint8>(dados[p]) : 0u);
    }
    return valor;
}

int BytesPorLinha(int largura)
{
    return (largura + 7) / 8;
}

// Eight characters "0"/"1" (any other character counts as "0"), first the most significant bit.
char ByteDeBits(const QString& bits)
{
    unsigned valor = 0;
    for (const QChar c : bits)
        valor = (valor << 1) | (c == QLatin1Char('1') ? 1u : 0u);
    return static_cast<char>(valor & 0xFF);
}

} // namespace

bool IsMonochromeBmp(const QByteArray& stream, bool checkMonochrome)
{
    if (!stream.startsWith("BM"))
        return false;
    if (!checkMonochrome)
        return true;
    return LeLE(stream, 26, 2) == 1 && LeLE(stream, 28, 2) == 1;
}

void BmpStreamToRasterStr(const QByteArray& stream, bool invert, int& width, QByteArray& raster, int& height)
{
    if (!IsMonochromeBmp(stream, true))
        throw EVEZuImage(QStringLiteral("Imagem não é BMP Monocromática"));
    const qint64 inicioDados = LeLE(stream, 10, 4);
    qint64 tamanhoImagem = LeLE(stream, 34, 4);
    const int w = static_cast<qint32>(LeLE(stream, 18, 4));
    const int h = static_cast<qint32>(LeLE(stream, 22, 4));
    // A negative height marks a BMP stored from the top down, which the bottom-up reading below
    // cannot take; 0 would be a divisor there.
    if (h <= 0)
        throw EVEZuImage(QStringLiteral("Altura do Bitmap [%1] inválida").arg(h));
    const int r = BytesPorLinha(qMax(0, w));
    const int sobra = r * 8 - w;

    // An uncompressed BMP may leave its image size as 0; the bytes from the data offset to the end
    // then count as the image.
    if (tamanhoImagem == 0)
        tamanhoImagem = stream.size() - inicioDados;
    // The stored row length includes the padding of the file: 100 dots by 10 rows in 160 bytes
    // give s = 16, of which r = 13 bytes go to the raster.
    const qint64 bitsPorLinha = tamanhoImagem * 8 / h;
    const qint64 s = (bitsPorLinha + 7) / 8;
    if ((tamanhoImagem * 8) % h != 0)
        tamanhoImagem = s * h;

    raster.clear();
    const qint64 fim = qMin<qint64>(inicioDados + tamanhoImagem, stream.size());
    for (int linha = 0; linha < h; ++linha) {
        // The last stored row is the top one, so the rows are taken backwards from the end of the
        // data.
        const qint64 inicioLinha = fim - s * (linha + 1);
        for (int b = 0; b < r; ++b) {
            const qint64 p = inicioLinha + b;
            quint8 valor = (p >= 0 && p < stream.size() && b < s) ? static_cast<quint8>(stream[p]) : 0;
            // Dots past the real width are set to 1 before the inversion, so an inverted raster
            // leaves them blank. With w = 100, sobra is 4 and the mask is 0x0F.
            if (b == r - 1 && sobra > 0)
                valor |= static_cast<quint8>((1u << sobra) - 1);
            raster.append(static_cast<char>(invert ? static_cast<quint8>(~valor) : valor));
        }
    }
    width = r * 8;
    height = h;
}

void BitmapToRasterStr(const QImage& bitmap, bool invert, int threshold, int& width, QByteArray& raster, int& height)
{
    if (bitmap.depth() == 1) {
        QByteArray bmp;
        QBuffer memoria(&bmp);
        memoria.open(QIODevice::WriteOnly);
        bitmap.save(&memoria, "BMP");
        // Read inverted, so that the 0 bits of the file become printed dots.
        BmpStreamToRasterStr(bmp, true, width, raster, height);
        return;
    }
    width = bitmap.width();
    height = bitmap.height();
    raster.clear();
    for (int y = 0; y < height; ++y) {
        unsigned byte = 0;
        int bits = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb cor = bitmap.pixel(x, y);
            const int luminancia = static_cast<int>(qRed(cor) * 0.3 + qGreen(cor) * 0.59 + qBlue(cor) * 0.11);
            // Without invert the bright pixels become dots, with it the dark ones. Pure red has
            // luminance 76, so against a threshold of 128 it is a dot only when invert is set.
            const bool ponto = (luminancia > threshold) != invert;
            byte = (byte << 1) | (ponto ? 1u : 0u);
            if (++bits == 8) {
                raster.append(static_cast<char>(byte));
                byte = 0;
                bits = 0;
            }
        }
        // A row that ends inside a byte is shifted to the left: the three dots 101 become 0xA0,
        // and the next row starts on a new byte.
        if (bits > 0)
            raster.append(static_cast<char>(byte << (8 - bits)));
    }
}

void RasterStrToAscII(const QByteArray& raster, int width, bool invert, QStringList& lines)
{
    lines.clear();
    if (width < 1)
        throw EVEZuImage(QStringLiteral("RasterStrToAscII: AWidth é obrigatório"));
    const int r = BytesPorLinha(width);
    QString linha;
    for (int i = 0; i < raster.size(); ++i) {
        const quint8 valor
            = invert ? static_cast<quint8>(~static_cast<quint8>(raster[i])) : static_cast<quint8>(raster[i]);
        for (int bit = 7; bit >= 0; --bit)
            linha += (valor >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        // Lines close on whole bytes, so a width of 100 gives lines of 104 characters. An
        // incomplete last row is left out.
        if ((i + 1) % r == 0) {
            lines << linha;
            linha.clear();
        }
    }
}

void AscIIToRasterStr(const QStringList& lines, int& width, int& height, QByteArray& raster)
{
    raster.clear();
    height = static_cast<int>(lines.size());
    if (height == 0) {
        width = 0;
        return;
    }
    width = static_cast<int>(lines.first().size());
    const int r = BytesPorLinha(width);
    for (const QString& linha : lines) {
        // Every row gets the first row's width, so that ragged lines keep the rows aligned.
        const QString bits = linha.left(r * 8).leftJustified(r * 8, QLatin1Char('0'));
        for (int b = 0; b < r; ++b)
            raster.append(ByteDeBits(bits.mid(b * 8, 8)));
    }
}

void RasterStrToColumnSlices(const QByteArray& raster, int width, int bytesPerColumn, QList<QByteArray>& slices)
{
    slices.clear();
    QStringList linhas;
    RasterStrToAscII(raster, width, false, linhas);
    if (linhas.isEmpty())
        return;
    const int w = static_cast<int>(linhas.first().size());
    const int n = static_cast<int>(linhas.size());
    int b = bytesPerColumn;
    // Zero, a negative value or more bytes than there are rows means a single band: 20 rows give b
    // = 3, a band of 24 dots.
    if (b <= 0 || b > n)
        b = (n + 7) / 8;
    const int alturaFaixa = b * 8;
    // Rounded up: 50 rows in bands of 24 make 3 bands, and the last one is filled with blank dots
    // below row 49.
    const int faixas = (n + alturaFaixa - 1) / alturaFaixa;
    for (int faixa = 0; faixa < faixas; ++faixa) {
        QByteArray dados;
        dados.reserve(w * b);
        for (int coluna = 0; coluna < w; ++coluna) {
            QString bits;
            for (int i = 0; i < alturaFaixa; ++i) {
                const int linha = faixa * alturaFaixa + i;
                bits += linha < n && coluna < linhas[linha].size() ? linhas[linha][coluna] : QLatin1Char('0');
                if (bits.size() == 8) {
                    dados.append(ByteDeBits(bits));
                    bits.clear();
                }
            }
        }
        slices << dados;
    }
}
