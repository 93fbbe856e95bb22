#include "printing/TVEZuEscCustomPos.h"

#include "core/ErroIgnorado.h"
#include "printing/EPosPrinterException.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinter.h"

namespace {

QByteArray B(const char* bytes, int tamanho)
{
    return QByteArray(bytes, tamanho);
}

} // namespace

TVEZuEscCustomPos::TVEZuEscCustomPos(TVEZuPosPrinter* dono)
    : TVEZuEscPosEpson(dono)
{
    ModeloStr = QStringLiteral("EscCustomPos");
    Cmd.CorteTotal = B("\x1B\x69", 2);
    Cmd.CorteParcial = B("\x1B\x6D", 2);
    TagsNaoSuportadas.removeAll(QStringLiteral("<i>"));
    TagsNaoSuportadas.removeAll(QStringLiteral("</i>"));
    for (const char* tag : { "</beep>", "<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>",
             "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>" })
        TagsNaoSuportadas << QString::fromLatin1(tag);
}

QByteArray TVEZuEscCustomPos::ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar)
{
    switch (tipo) {
    case ftCondensado:
    case ftExpandido:
    case ftNegrito:
    case ftSublinhado:
    case ftItalico:
    case ftAlturaDupla:
        break;
    default:
        return TVEZuEscPosEpson::ComandoFonte(tipo, ligar);
    }
    TVEZuPosFonte fonte = PosPrinter->FonteStatus;
    fonte.Define(tipo, ligar);
    return ComandoModoImpressao(fonte, false, Cmd.LigaInvertido);
}

QByteArray TVEZuEscCustomPos::ComandoQrCode(const QByteArray& codigo)
{
    const TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    QByteArray bytes;
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x41", 7) + (qr.Tipo() == 2 ? '\x00' : '\x01');
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x42", 7) + static_cast<char>(qMax(2, qr.LarguraModulo()));
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x45", 7) + static_cast<char>(qr.ErrorLevel());
    bytes += B("\x1D\x28\x6B", 3) + LE16(static_cast<int>(codigo.size()) + 3) + B("\x31\x50\x31", 3) + codigo;
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x51\x31", 8);
    return bytes;
}

QByteArray TVEZuEscCustomPos::ComandoConfiguraModoPagina()
{
    return QByteArray();
}

QByteArray TVEZuEscCustomPos::ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura)
{
    return EscPosRasterImageCommand(*this, raster, largura, altura, true);
}

void TVEZuEscCustomPos::VerificarKeyCodes()
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
        throw EPosPrinterException(QStringLiteral("Custom apenas aceitas KeyCode1=1, KeyCode2=0"));
}

QByteArray TVEZuEscCustomPos::ComandoGravarLogoRasterStr(const QByteArray&, int, int)
{
    throw EPosPrinterException(QStringLiteral("Comando GravarLogoRasterStr ainda não suportado na CustomPos"));
}

QByteArray TVEZuEscCustomPos::ComandoApagarLogo()
{
    throw EPosPrinterException(QStringLiteral("Comando ApagarLogo ainda não suportado na CustomPos"));
}

QString TVEZuEscCustomPos::LerInfo()
{
    Info.clear();
    AddInfo(QStringLiteral("Fabricante"), QStringLiteral("CUSTOM"));
    const auto le = [this](const char* pergunta, int tamanho) {
        try {
            return PosPrinter->TxRx(QByteArray(pergunta, 3), tamanho, 0, false);
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("LerInfo: pergunta sem resposta da Custom"));
            return QByteArray();
        }
    };
    AddInfo(QStringLiteral("Firmware"), QString::fromLatin1(le("\x1D\x49\x03", 4)));
    const QByteArray modelo = le("\x1D\x49\x01", 1);
    QString nome = QString::fromLatin1(modelo);
    if (modelo == "\x8E" || modelo == "\xFF") {
        const QByteArray id = le("\x1D\x49\xFF", 2);
        if (id == QByteArray("\x02\x0A", 2))
            nome = QStringLiteral("K3");
        else if (id == QByteArray("\x02\x29", 2))
            nome = QStringLiteral("Q3X");
        else if (id == QByteArray("\x02\x4F", 2))
            nome = QStringLiteral("Q3X ETH");
    } else if (modelo == "_" || modelo == "e") {
        const QByteArray id = le("\x1D\x49\x05", 1);
        if (id == "\xBC")
            nome = QStringLiteral("KUBE II");
        else if (id == "\xA6")
            nome = QStringLiteral("KUBE II ETH");
    }
    AddInfo(QStringLiteral("Modelo"), nome);
    const QByteArray recursos = le("\x1D\x49\x02", 1);
    if (!recursos.isEmpty())
        AddInfo(QStringLiteral("Guilhotina"), static_cast<bool>((static_cast<quint8>(recursos[0]) >> 1) & 1));
    return TextoInfo();
}
