// The receipt-printer component's images and logos printed or stored outside the tag text: the
// dialect builds the bytes, which go out after the pending buffer.

#include "printing/TVEZuPosPrinter.h"

#include "printing/TVEZuPosPrinterClass.h"

namespace {

// A key code or factor below 0 keeps the one the component has.
void Guarda(quint8& campo, int valor)
{
    if (valor >= 0)
        campo = static_cast<quint8>(qMin(valor, 255));
}

QByteArray Numero(int valor)
{
    return QByteArray::number(valor);
}

} // namespace

void TVEZuPosPrinter::ImprimirImagemStream(const QByteArray& stream)
{
    GravarLog("ImprimirImagemStream( " + Numero(static_cast<int>(stream.size())) + " bytes )");
    ImprimirCmd(posPrinter_->ComandoImprimirImagemStream(stream));
}

void TVEZuPosPrinter::ImprimirImagemArquivo(const QString& caminho)
{
    if (!ValidaLogoBmp(caminho)) {
        GravarLog("ImprimirImagemArquivo( " + caminho.toUtf8() + " ) é inválido");
        return;
    }
    GravarLog("ImprimirImagemArquivo( " + caminho.toUtf8() + " )");
    ImprimirCmd(posPrinter_->ComandoImprimirImagemArquivo(caminho));
}

void TVEZuPosPrinter::ImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura)
{
    GravarLog("ImprimirImagemRasterStr( " + Numero(static_cast<int>(raster.size())) + " bytes, " + Numero(largura)
        + ", " + Numero(altura) + " )");
    ImprimirCmd(posPrinter_->ComandoImprimirImagemRasterStr(raster, largura, altura));
}

void TVEZuPosPrinter::ImprimirLogo(int KeyCode1, int KeyCode2, int FatorX, int FatorY)
{
    GravarLog("ImprimirLogo( " + Numero(KeyCode1) + ", " + Numero(KeyCode2) + ", " + Numero(FatorX) + ", "
        + Numero(FatorY) + " )");
    Guarda(ConfigLogo.KeyCode1, KeyCode1);
    Guarda(ConfigLogo.KeyCode2, KeyCode2);
    Guarda(ConfigLogo.FatorX, FatorX);
    Guarda(ConfigLogo.FatorY, FatorY);
    ImprimirCmd(posPrinter_->ComandoLogo());
}

void TVEZuPosPrinter::GravarLogoStream(const QByteArray& stream, int KeyCode1, int KeyCode2)
{
    GravarLog("GravarLogoStream( " + Numero(static_cast<int>(stream.size())) + " bytes, " + Numero(KeyCode1) + ", "
        + Numero(KeyCode2) + " )");
    Guarda(ConfigLogo.KeyCode1, KeyCode1);
    Guarda(ConfigLogo.KeyCode2, KeyCode2);
    ImprimirCmd(posPrinter_->ComandoGravarLogoStream(stream));
}

void TVEZuPosPrinter::GravarLogoArquivo(const QString& caminho, int KeyCode1, int KeyCode2)
{
    GravarLog("GravarLogoArquivo( " + caminho.toUtf8() + ", " + Numero(KeyCode1) + ", " + Numero(KeyCode2) + " )");
    Guarda(ConfigLogo.KeyCode1, KeyCode1);
    Guarda(ConfigLogo.KeyCode2, KeyCode2);
    ImprimirCmd(posPrinter_->ComandoGravarLogoArquivo(caminho));
}

void TVEZuPosPrinter::ApagarLogo(int KeyCode1, int KeyCode2)
{
    GravarLog("ApagarLogo( " + Numero(KeyCode1) + ", " + Numero(KeyCode2) + " )");
    Guarda(ConfigLogo.KeyCode1, KeyCode1);
    Guarda(ConfigLogo.KeyCode2, KeyCode2);
    ImprimirCmd(posPrinter_->ComandoApagarLogo());
}
