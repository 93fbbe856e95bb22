/*
 * Turns data into module patterns and draws them as rectangles in a band. For a QR code the
 * library supplies the matrix, which is drawn row by row. A barcode takes two steps: Code128C
 * gives a list of alternating bar and space widths, and DesenhaCodigoBarras scales that list to
 * the area. Unusable digits give an empty list, which the drawing step answers with false.
 */
#include "printing/reports/CodigosGraficos.h"

#include "printing/reports/TBandaRelatorio.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace {

// The bar and space widths of the Code 128 symbols 0 to 106 (106 is the stop, with its final bar).
const char* const Padroes128[] = { "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",
    "132212", "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211",
    "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113",
    "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113",
    "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112",
    "142211", "241211", "221114", "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112",
    "124211", "411212", "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112" };

constexpr int InicioC = 105;
constexpr int Parada = 106;

// Symbols 0 to 105 have six widths, an even count, so the next symbol starts with a bar again. The
// stop has seven and must come last.
void AdicionaSimbolo(std::vector<int>& larguras, int valor)
{
    for (const char* p = Padroes128[valor]; *p; ++p)
        larguras.push_back(*p - '0');
}

} // namespace

QByteArray DadosQrCode(const QString& texto, bool comBOM)
{
    return (comBOM ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + texto.toUtf8();
}

bool DesenhaQrCode(TBandaRelatorio& banda, const QRectF& area, const QByteArray& dados)
{
    // Version 0 lets the library pick the smallest size that holds the data. It returns null on
    // failure, and the unique_ptr frees the code on each way out.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeData(
            static_cast<int>(dados.size()), reinterpret_cast<const unsigned char*>(dados.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!codigo)
        return false;
    constexpr int zona = 4;
    const int lado = codigo->width;
    // For 21 modules in a 58 by 58 area, modulo is 58 / 29 = 2 and the code starts 8 units in,
    // which is the four-module margin.
    const double modulo = std::min(area.width(), area.height()) / (lado + 2 * zona);
    const double x0 = area.left() + (area.width() - lado * modulo) / 2;
    const double y0 = area.top() + (area.height() - lado * modulo) / 2;
    for (int linha = 0; linha < lado; ++linha) {
        int coluna = 0;
        while (coluna < lado) {
            // Only the lowest bit tells dark (1) from light; the other bits describe the module's
            // role.
            if (!(codigo->data[linha * lado + coluna] & 1)) {
                ++coluna;
                continue;
            }
            // A run of dark modules becomes one rectangle, which avoids seams between neighbours
            // and keeps the element list short.
            const int inicio = coluna;
            while (coluna < lado && (codigo->data[linha * lado + coluna] & 1))
                ++coluna;
            banda.Retangulo(QRectF(x0 + inicio * modulo, y0 + linha * modulo, (coluna - inicio) * modulo, modulo));
        }
    }
    return true;
}

std::vector<int> Code128C(const QString& digitos)
{
    // The explicit range keeps out other Unicode digits, which would break the subtraction below.
    if (digitos.isEmpty() || digitos.size() % 2 != 0
        || !std::all_of(digitos.cbegin(), digitos.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    std::vector<int> larguras;
    AdicionaSimbolo(larguras, InicioC);
    // For "1234" the sum is 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103 gives check symbol 82.
    int soma = InicioC;
    for (int i = 0; i < digitos.size(); i += 2) {
        const int valor = (digitos[i].unicode() - u'0') * 10 + (digitos[i + 1].unicode() - u'0');
        soma += valor * (i / 2 + 1);
        AdicionaSimbolo(larguras, valor);
    }
    AdicionaSimbolo(larguras, soma % 103);
    AdicionaSimbolo(larguras, Parada);
    return larguras;
}

bool DesenhaCodigoBarras(TBandaRelatorio& banda, const QRectF& area, const std::vector<int>& larguras)
{
    if (larguras.empty())
        return false;
    constexpr int zona = 10;
    int modulos = 0;
    for (const int l : larguras)
        modulos += l;
    // The symbol for "1234" has 57 modules; in an area 77 wide each is 1 wide and the bars start
    // 10 in.
    const double modulo = area.width() / (modulos + 2 * zona);
    double x = area.left() + (area.width() - modulos * modulo) / 2;
    for (std::size_t i = 0; i < larguras.size(); ++i) {
        if (i % 2 == 0)
            banda.Retangulo(QRectF(x, area.top(), larguras[i] * modulo, area.height()));
        x += larguras[i] * modulo;
    }
    return true;
}
