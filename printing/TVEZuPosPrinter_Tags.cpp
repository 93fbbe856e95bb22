// The receipt-printer component's side of the tag language: the tag handlers, what each block tag
// becomes in the bytes of the current dialect, barcodes, alignment and images.

#include "printing/TVEZuPosPrinter.h"

#include "core/ErroIgnorado.h"
#include "platform/os/CodePage.h"
#include "printing/EPosPrinterException.h"
#include "printing/EVEZuImage.h"
#include "printing/ImagemRaster.h"
#include "printing/TVEZuPosPrinterClass.h"

#include <QRegularExpression>

namespace {

// An integer setting: the content as an integer, else the current value.
int LeInteiro(const QByteArray& conteudo, int atual)
{
    bool ok = false;
    const int valor = conteudo.trimmed().toInt(&ok);
    return ok ? valor : atual;
}

// A Boolean setting: a number (0 false) or true/false in any case, else the current value.
bool LeBooleano(const QByteArray& conteudo, bool atual)
{
    const QByteArray texto = conteudo.trimmed().toLower();
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (ok)
        return numero != 0;
    if (texto == "true")
        return true;
    if (texto == "false")
        return false;
    return atual;
}

quint8 Byte(int valor)
{
    return static_cast<quint8>(valor & 0xFF);
}

QByteArray SoPermitidos(const QByteArray& codigo, const std::function<bool(char)>& permitido)
{
    QByteArray resultado;
    for (const char c : codigo) {
        if (permitido(c))
            resultado += c;
    }
    return resultado;
}

bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

QByteArray ZerosAEsquerda(const QByteArray& codigo, int tamanho)
{
    return codigo.size() >= tamanho ? codigo.left(tamanho) : QByteArray(tamanho - codigo.size(), '0') + codigo;
}

bool EhBase64(const QByteArray& texto)
{
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    return !texto.isEmpty() && texto.size() % 4 == 0 && base64.match(QString::fromLatin1(texto)).hasMatch();
}

bool EhBarras(const QByteArray& tag)
{
    static const QList<QByteArray> barras = { "<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>",
        "<code93>", "<code128>", "<upca>", "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>" };
    return barras.contains(tag);
}

} // namespace

void TVEZuPosPrinter::RetornarTags(QStringList& lista, bool incluirAjuda)
{
    tagProcessor_.RetornarTags(lista, incluirAjuda);
}

void TVEZuPosPrinter::ImprimirTags()
{
    GravarLog("ImprimirTags");
    QStringList linhas;
    RetornarTags(linhas, true);
    linhas.insert(0, QStringLiteral("</zera><c><ignorar_tags>"));
    linhas << QStringLiteral("</ignorar_tags>") << QStringLiteral("</corte_total>");
    Buffer.SetLinhas(linhas);
    Imprimir(QString(), false, true, true, 1);
}

QByteArray TVEZuPosPrinter::AjustarCodBarras(const QByteArray& codigo, const QByteArray& tag) const
{
    QByteArray ajustado = codigo;
    if (tag == "<ean8>")
        ajustado = ZerosAEsquerda(SoPermitidos(codigo, Digito), 7);
    else if (tag == "<ean13>")
        ajustado = ZerosAEsquerda(SoPermitidos(codigo, Digito), 12);
    else if (tag == "<upca>")
        ajustado = ZerosAEsquerda(SoPermitidos(codigo, Digito), 11);
    else if (tag == "<std>" || tag == "<code11>" || tag == "<upce>" || tag == "<msi>" || tag == "<code128c>")
        ajustado = SoPermitidos(codigo, Digito);
    else if (tag == "<inter>") {
        ajustado = SoPermitidos(codigo, Digito);
        if (ajustado.size() % 2 != 0)
            ajustado.prepend('0');
    } else if (tag == "<code39>")
        ajustado = SoPermitidos(
            codigo, [](char c) { return Digito(c) || (c >= 'A' && c <= 'Z') || QByteArray(" $%*+-./").contains(c); });
    else if (tag == "<code93>")
        ajustado = SoPermitidos(codigo, [](char c) { return static_cast<quint8>(c) <= 0x7F; });
    else if (tag == "<codabar>")
        ajustado = SoPermitidos(codigo, [](char c) {
            return Digito(c) || (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd') || QByteArray("$+-./:").contains(c);
        });
    return ajustado.left(255);
}

void TVEZuPosPrinter::EventoAdicionarBlocoResposta(const QByteArray& bloco)
{
    posPrinter_->AdicionarBlocoResposta(bloco);
}

void TVEZuPosPrinter::EventoTraduzirTag(const QByteArray& tag, QByteArray& traduzido)
{
    traduzido.clear();
    if (posPrinter_->RecusaTag(tag))
        return;
    if (medindo_ > 0) {
        // Only what takes room on the line counts; nothing changes while measuring.
        if (tag == "</linha_simples>" || tag == "</linha_dupla>")
            traduzido = TraducaoTag(tag);
        return;
    }
    if (!posPrinter_->TraduzirTag(tag, traduzido))
        traduzido = TraducaoTag(tag);
    AtualizarEstadoFonte(tag);
    if (RegistraLog())
        GravarLog("TraduzirTag(" + tag + ") -> " + traduzido, true);
}

void TVEZuPosPrinter::EventoTraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo, QByteArray& traduzido)
{
    const QByteArray bruto = traduzido;
    traduzido = conteudo;
    if (posPrinter_->RecusaTag(tag))
        return;
    if (medindo_ > 0) {
        // Blocks that print text keep their width; commands and settings take no room.
        if (tag == "<ad>" || tag == "<ae>" || tag == "<ce>")
            traduzido = Alinha(tag, conteudo, bruto);
        else
            traduzido.clear();
        return;
    }
    if (posPrinter_->TraduzirTagBloco(tag, conteudo, traduzido))
        return;
    traduzido = TraducaoTagBloco(tag, conteudo, bruto);
    if (RegistraLog())
        GravarLog("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + traduzido, true);
}

QByteArray TVEZuPosPrinter::TraducaoTagBloco(const QByteArray& tag, const QByteArray& conteudo, const QByteArray& bruto)
{
    TVEZuPosPrinterClass& d = *posPrinter_;
    if (tag == "<ad>" || tag == "<ae>" || tag == "<ce>")
        return Alinha(tag, conteudo, bruto);
    if (EhBarras(tag))
        return d.ComandoCodBarras(tag, AjustarCodBarras(conteudo, tag));
    if (tag == "<qrcode>")
        return d.ComandoQrCode(conteudo);
    if (tag == "<abre_gaveta>")
        return d.ComandoGaveta(LeInteiro(conteudo, 1));
    if (tag == "<bmp>")
        return ImprimirBmpTag(conteudo);
    if (tag == "<mp_pos>") {
        const qsizetype virgula = conteudo.indexOf(',');
        const QByteArray x = virgula < 0 ? conteudo : conteudo.left(virgula);
        const QByteArray y = virgula < 0 ? QByteArray() : conteudo.mid(virgula + 1);
        return d.ComandoPosicionaModoPagina(QPoint(LeInteiro(x, 0), LeInteiro(y, 0)));
    }

    // Settings: they print nothing and stay for the rest of the text and later prints.
    if (tag == "<barra_mostrar>")
        ConfigBarras.MostrarCodigo = LeBooleano(conteudo, ConfigBarras.MostrarCodigo);
    else if (tag == "<barra_largura>")
        ConfigBarras.LarguraLinha = LeInteiro(conteudo, ConfigBarras.LarguraLinha);
    else if (tag == "<barra_altura>")
        ConfigBarras.Altura = LeInteiro(conteudo, ConfigBarras.Altura);
    else if (tag == "<qrcode_tipo>")
        ConfigQRCode.SetTipo(LeInteiro(conteudo, ConfigQRCode.Tipo()));
    else if (tag == "<qrcode_largura>")
        ConfigQRCode.SetLarguraModulo(LeInteiro(conteudo, ConfigQRCode.LarguraModulo()));
    else if (tag == "<qrcode_error>")
        ConfigQRCode.SetErrorLevel(LeInteiro(conteudo, ConfigQRCode.ErrorLevel()));
    else if (tag == "<mp_direcao>") {
        const int direcao = LeInteiro(conteudo, 0);
        ConfigModoPagina.Direcao = direcao >= dirEsquerdaParaDireita && direcao <= dirBaixoParaTopo
            ? static_cast<TVEZuPosDirecao>(direcao)
            : dirEsquerdaParaDireita;
    } else if (tag == "<mp_esquerda>")
        ConfigModoPagina.Esquerda = LeInteiro(conteudo, ConfigModoPagina.Esquerda);
    else if (tag == "<mp_topo>")
        ConfigModoPagina.Topo = LeInteiro(conteudo, ConfigModoPagina.Topo);
    else if (tag == "<mp_largura>")
        ConfigModoPagina.Largura = LeInteiro(conteudo, ConfigModoPagina.Largura);
    else if (tag == "<mp_altura>")
        ConfigModoPagina.Altura = LeInteiro(conteudo, ConfigModoPagina.Altura);
    else if (tag == "<mp_espaco>")
        ConfigModoPagina.EspacoEntreLinhas = Byte(LeInteiro(conteudo, ConfigModoPagina.EspacoEntreLinhas));
    else if (tag == "<logo_imprimir>")
        ConfigLogo.IgnorarLogo = !LeBooleano(conteudo, !ConfigLogo.IgnorarLogo);
    else if (tag == "<logo_kc1>")
        ConfigLogo.KeyCode1 = Byte(LeInteiro(conteudo, ConfigLogo.KeyCode1));
    else if (tag == "<logo_kc2>")
        ConfigLogo.KeyCode2 = Byte(LeInteiro(conteudo, ConfigLogo.KeyCode2));
    else if (tag == "<logo_fatorx>")
        ConfigLogo.FatorX = Byte(LeInteiro(conteudo, ConfigLogo.FatorX));
    else if (tag == "<logo_fatory>")
        ConfigLogo.FatorY = Byte(LeInteiro(conteudo, ConfigLogo.FatorY));
    else
        return conteudo;
    return QByteArray();
}

int TVEZuPosPrinter::ContaCaracteres(const QByteArray& bytes) const
{
    if (PaginaDeCodigo != pcUTF8)
        return static_cast<int>(bytes.size());
    int caracteres = 0;
    for (const char c : bytes) {
        if ((static_cast<quint8>(c) & 0xC0) != 0x80)
            ++caracteres;
    }
    return caracteres;
}

// "<ad>", "<ae>", "<ce>": the content padded to the columns of the current font. The width is
// that of the characters that print, not of the command bytes that tags inside the content
// became, so that "<ce><n>TOTAL</n></ce>" is centred like "TOTAL".
QByteArray TVEZuPosPrinter::Alinha(const QByteArray& tag, const QByteArray& conteudo, const QByteArray& bruto)
{
    ++medindo_;
    QByteArray visivel;
    try {
        visivel = tagProcessor_.DecodificarTagsFormatacao(bruto);
    } catch (...) {
        --medindo_;
        throw;
    }
    --medindo_;

    const int colunas = qMax(0, Colunas());
    const int largura = ContaCaracteres(visivel);
    if (largura > colunas) {
        if (visivel != conteudo)
            return conteudo; // cutting would drop the commands inside (a font left switched on)
        if (PaginaDeCodigo != pcUTF8)
            return conteudo.left(colunas);
        return QString::fromUtf8(conteudo).left(colunas).toUtf8();
    }
    const int sobra = colunas - largura;
    if (tag == "<ad>")
        return QByteArray(sobra, ' ') + conteudo;
    if (tag == "<ae>")
        return conteudo + QByteArray(sobra, ' ');
    const int antes = sobra / 2;
    return QByteArray(antes, ' ') + conteudo + QByteArray(sobra - antes, ' ');
}

// "<bmp>": ASCII art, a monochrome BMP in Base64, or the path of an image file. An image that
// cannot be read (a missing file, a BMP that is not monochrome, a bad height) prints nothing for
// the tag and the rest of the text prints; why is logged.
QByteArray TVEZuPosPrinter::ImprimirBmpTag(const QByteArray& conteudo)
{
    const QByteArray imagem = conteudo.trimmed();
    if (imagem.isEmpty())
        return QByteArray();
    int largura = 0;
    int altura = 0;
    QByteArray raster;
    const auto ignora = [this](const QString& motivo) {
        GravaErroIgnorado(QStringLiteral("Imagem da tag <bmp> não impressa"));
        GravarLog("ImprimirBmpTag: " + motivo.toUtf8());
        return QByteArray();
    };
    try {
        RasterDaTagBmp(imagem, raster, largura, altura);
    } catch (const EVEZuImage& erro) {
        return ignora(erro.Mensagem());
    } catch (const EPosPrinterException& erro) {
        return ignora(erro.Mensagem());
    }
    if (raster.isEmpty() || largura <= 0 || altura <= 0)
        return QByteArray();
    return posPrinter_->ComandoImprimirImagemRasterStr(raster, largura, altura);
}

void TVEZuPosPrinter::RasterDaTagBmp(const QByteArray& imagem, QByteArray& raster, int& largura, int& altura)
{
    const QByteArray inicio = imagem.left(10);
    if (SoPermitidos(inicio, [](char c) { return c == '0' || c == '1'; }) == inicio) {
        QStringList linhas;
        for (const QByteArray& linha : imagem.split('\n'))
            linhas << QString::fromLatin1(linha).remove(QLatin1Char('\r'));
        AscIIToRasterStr(linhas, largura, altura, raster);
        return;
    }
    if (EhBase64(imagem)) {
        BmpStreamToRasterStr(QByteArray::fromBase64(imagem), true, largura, raster, altura);
        return;
    }
    // The text is already in the printer's code page: read the path back from it.
    QString caminho;
    switch (PaginaDeCodigo) {
    case pcUTF8:
        caminho = QString::fromUtf8(imagem);
        break;
    case pc437:
        caminho = DeCodePage(imagem, "CP437");
        break;
    case pc850:
        caminho = DeCodePage(imagem, "CP850");
        break;
    case pc852:
        caminho = DeCodePage(imagem, "CP852");
        break;
    case pc860:
        caminho = DeCodePage(imagem, "CP860");
        break;
    case pc1252:
    case pcNone:
        caminho = DeWindows1252(imagem);
        break;
    }
    posPrinter_->ArquivoImagemToRasterStr(caminho, raster, largura, altura);
}
