#include "printing/TVEZuPosPrinterClass.h"

#include "printing/EPosPrinterException.h"
#include "printing/ImagemRaster.h"
#include "printing/TVEZuPosPrinter.h"

#include <QFileInfo>
#include <QImage>

namespace {

struct TRaster {
    QByteArray Dados;
    int Largura = 0;
    int Altura = 0;
};

// A monochrome BMP in memory, inverted so that its black dots print.
TRaster RasterDoStream(const QByteArray& stream)
{
    TRaster r;
    BmpStreamToRasterStr(stream, true, r.Largura, r.Dados, r.Altura);
    return r;
}

} // namespace

TVEZuPosPrinterClass::TVEZuPosPrinterClass(TVEZuPosPrinter* dono)
    : PosPrinter(dono)
{
}

TVEZuPosPrinterClass::~TVEZuPosPrinterClass() = default;

bool TVEZuPosPrinterClass::RecusaTag(const QByteArray& tag) const
{
    return TagsNaoSuportadas.contains(QString::fromLatin1(tag), Qt::CaseInsensitive);
}

void TVEZuPosPrinterClass::AntesDecodificar(QByteArray&) { }
void TVEZuPosPrinterClass::AdicionarBlocoResposta(const QByteArray&) { }
void TVEZuPosPrinterClass::DepoisDecodificar(QByteArray&) { }

bool TVEZuPosPrinterClass::TraduzirTag(const QByteArray&, QByteArray&)
{
    return false;
}

bool TVEZuPosPrinterClass::TraduzirTagBloco(const QByteArray&, const QByteArray&, QByteArray&)
{
    return false;
}

QByteArray TVEZuPosPrinterClass::ComandoCodBarras(const QByteArray&, const QByteArray& codigo)
{
    return codigo;
}

QByteArray TVEZuPosPrinterClass::ComandoQrCode(const QByteArray& codigo)
{
    return codigo;
}

QByteArray TVEZuPosPrinterClass::ComandoEspacoEntreLinhas(quint8 espaco)
{
    if (espaco == 0)
        return Cmd.EspacoEntreLinhasPadrao;
    if (Cmd.EspacoEntreLinhas.isEmpty())
        return QByteArray();
    return Cmd.EspacoEntreLinhas + static_cast<char>(espaco);
}

QByteArray TVEZuPosPrinterClass::ComandoPaginaCodigo(TVEZuPosPaginaCodigo)
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoGaveta(int)
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoInicializa()
{
    return ComandoEspacoEntreLinhas(PosPrinter->EspacoEntreLinhas) + ComandoPaginaCodigo(PosPrinter->PaginaDeCodigo);
}

QByteArray TVEZuPosPrinterClass::ComandoPuloLinhas(int linhas)
{
    QByteArray bytes;
    for (int i = 0; i < linhas; ++i)
        bytes += ' ' + Cmd.PuloDeLinha;
    return bytes;
}

QByteArray TVEZuPosPrinterClass::ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar)
{
    switch (tipo) {
    case ftCondensado:
        return ligar ? Cmd.LigaCondensado : Cmd.DesligaCondensado;
    case ftExpandido:
        return ligar ? Cmd.LigaExpandido : Cmd.DesligaExpandido;
    case ftNegrito:
        return ligar ? Cmd.LigaNegrito : Cmd.DesligaNegrito;
    case ftSublinhado:
        return ligar ? Cmd.LigaSublinhado : Cmd.DesligaSublinhado;
    case ftInvertido:
        return ligar ? Cmd.LigaInvertido : Cmd.DesligaInvertido;
    case ftItalico:
        return ligar ? Cmd.LigaItalico : Cmd.DesligaItalico;
    case ftFonteB:
        return ligar ? Cmd.FonteB : Cmd.FonteA;
    case ftAlturaDupla:
        return ligar ? Cmd.LigaAlturaDupla : Cmd.DesligaAlturaDupla;
    case ftNormal:
        break;
    }
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoConfiguraModoPagina()
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoPosicionaModoPagina(const QPoint&)
{
    return QByteArray();
}

void TVEZuPosPrinterClass::Configurar() { }

void TVEZuPosPrinterClass::LerStatus(TVEZuPosStatus&) { }

QString TVEZuPosPrinterClass::LerInfo()
{
    return QString();
}

QByteArray TVEZuPosPrinterClass::ComandoImprimirImagemRasterStr(const QByteArray&, int, int)
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoLogo()
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoGravarLogoRasterStr(const QByteArray&, int, int)
{
    return QByteArray();
}

QByteArray TVEZuPosPrinterClass::ComandoApagarLogo()
{
    return QByteArray();
}

void TVEZuPosPrinterClass::ArquivoImagemToRasterStr(
    const QString& arquivo, QByteArray& raster, int& largura, int& altura)
{
    raster.clear();
    largura = 0;
    altura = 0;
    const QString caminho = arquivo.trimmed();
    if (caminho.isEmpty())
        return;
    if (!QFileInfo::exists(caminho))
        throw EPosPrinterException(QStringLiteral("Arquivo: %1 não encontrado").arg(caminho));
    QImage imagem;
    if (!imagem.load(caminho))
        throw EPosPrinterException(QStringLiteral("Arquivo: %1 não é uma imagem válida").arg(caminho));
    BitmapToRasterStr(imagem, true, 127, largura, raster, altura);
}

QByteArray TVEZuPosPrinterClass::ComandoImprimirImagemArquivo(const QString& arquivo)
{
    TRaster r;
    ArquivoImagemToRasterStr(arquivo, r.Dados, r.Largura, r.Altura);
    return ComandoImprimirImagemRasterStr(r.Dados, r.Largura, r.Altura);
}

QByteArray TVEZuPosPrinterClass::ComandoGravarLogoArquivo(const QString& arquivo)
{
    TRaster r;
    ArquivoImagemToRasterStr(arquivo, r.Dados, r.Largura, r.Altura);
    return ComandoGravarLogoRasterStr(r.Dados, r.Largura, r.Altura);
}

QByteArray TVEZuPosPrinterClass::ComandoImprimirImagemStream(const QByteArray& stream)
{
    const TRaster r = RasterDoStream(stream);
    return ComandoImprimirImagemRasterStr(r.Dados, r.Largura, r.Altura);
}

QByteArray TVEZuPosPrinterClass::ComandoGravarLogoStream(const QByteArray& stream)
{
    const TRaster r = RasterDoStream(stream);
    return ComandoGravarLogoRasterStr(r.Dados, r.Largura, r.Altura);
}

void TVEZuPosPrinterClass::AddInfo(const QString& nome, const QString& valor)
{
    QString v = valor.trimmed();
    if (v.isEmpty())
        return;
    if (v.startsWith(QLatin1Char(':')) || v.startsWith(QLatin1Char('_')))
        v.remove(0, 1);
    for (auto& linha : Info) {
        if (linha.first == nome) {
            linha.second = v;
            return;
        }
    }
    Info.append({ nome, v });
}

void TVEZuPosPrinterClass::AddInfo(const QString& nome, bool valor)
{
    AddInfo(nome, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TVEZuPosPrinterClass::TextoInfo() const
{
    QStringList linhas;
    for (const auto& linha : Info)
        linhas << linha.first + QLatin1Char('=') + linha.second;
    return linhas.join(QStringLiteral("\r\n"));
}
