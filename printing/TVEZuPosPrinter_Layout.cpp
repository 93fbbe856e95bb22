// The sizes with which the receipt layouts place their page-mode regions and QR codes.

#include "printing/EPosPrinterException.h"
#include "printing/ImagemRaster.h"
#include "printing/TVEZuPosPrinter.h"

#include <QFile>

#include <array>
#include <cmath>
#include <utility>

int TVEZuPosPrinter::CalcularAlturaTexto(int linhas) const
{
    const int espaco = EspacoEntreLinhas == 0 ? 60 : EspacoEntreLinhas;
    return linhas * (espaco + 2);
}

int TVEZuPosPrinter::CalcularLinhasAltura(int pontos) const
{
    return static_cast<int>(std::nearbyint(static_cast<double>(pontos) / (EspacoEntreLinhas + 2)));
}

int TVEZuPosPrinter::CalcularAlturaQRCodeAlfaNumM(const QString& texto) const
{
    // Text length limit and QR modules at error level M.
    static constexpr std::array<std::pair<int, int>, 15> kModulos { { { 20, 21 }, { 38, 25 }, { 61, 29 }, { 90, 33 },
        { 122, 37 }, { 154, 41 }, { 178, 45 }, { 221, 49 }, { 262, 53 }, { 311, 57 }, { 366, 61 }, { 419, 65 },
        { 483, 69 }, { 528, 73 }, { 600, 77 } } };
    for (const auto& [limite, modulos] : kModulos)
        if (texto.size() < limite)
            return (modulos + 10) * 8;
    throw EPosPrinterException(QStringLiteral("QRCode muito grande"));
}

QString TVEZuPosPrinter::ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura, int direcao) const
{
    const auto tag = [](const char* nome, int valor) {
        const QString abre = QStringLiteral("<") + QLatin1String(nome) + u'>';
        return abre + QString::number(valor) + QStringLiteral("</") + QLatin1String(nome) + u'>';
    };
    return tag("mp_direcao", direcao) + tag("mp_esquerda", esquerda) + tag("mp_topo", topo) + tag("mp_altura", altura)
        + tag("mp_largura", largura) + tag("mp_espaco", EspacoEntreLinhas) + QStringLiteral("</mp_configurar>");
}

bool TVEZuPosPrinter::ValidaLogoBmp(const QString& caminho) const
{
    const QString arquivo = caminho.trimmed();
    if (arquivo.isEmpty())
        return false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return IsMonochromeBmp(f.readAll(), true);
}
