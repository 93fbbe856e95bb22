/*
 * Adapts Epson's commands by changing a few table entries and rebuilding fonts, QR and images from
 * the owner's settings. Logo commands come back empty, so nothing is stored, printed or erased,
 * and the matching tags are listed as unsupported. LerInfo questions the printer and tolerates
 * silence.
 */
#include "printing/TVEZuEscSunmi.h"

#include "core/ErroIgnorado.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinter.h"

namespace {

QByteArray B(const char* bytes, int tamanho)
{
    return QByteArray(bytes, tamanho);
}

} // namespace

TVEZuEscSunmi::TVEZuEscSunmi(TVEZuPosPrinter* dono)
    : TVEZuEscPosEpson(dono)
{
    ModeloStr = QStringLiteral("EscSunmi");
    Cmd.FonteA = B("\x1B\x4D\x00", 3);
    // The reset is followed by font A, reusing the entry set just above.
    Cmd.Zera = B("\x1B\x40", 2) + Cmd.FonteA;
    Cmd.Beep = B("\x1B\x1D\x07\x31\x02\x05", 6);
    for (const char* tag : { "</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>" })
        TagsNaoSuportadas << QString::fromLatin1(tag);
}

QByteArray TVEZuEscSunmi::ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar)
{
    // Italic and font B, which Epson leaves to the base class, take the combined path here along
    // with the other styles, starting from a copy of the current state.
    if (tipo == ftNormal || tipo == ftInvertido)
        return TVEZuEscPosEpson::ComandoFonte(tipo, ligar);
    TVEZuPosFonte fonte = PosPrinter->FonteStatus;
    fonte.Define(tipo, ligar);
    return ComandoModoImpressao(fonte, true, Cmd.LigaInvertido);
}

QByteArray TVEZuEscSunmi::ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina)
{
    // FS . leaves the Chinese character mode, in which the code page would not apply.
    return B("\x1C\x2E", 2) + TVEZuEscPosEpson::ComandoPaginaCodigo(pagina);
}

QByteArray TVEZuEscSunmi::ComandoQrCode(const QByteArray& codigo)
{
    const TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    QByteArray bytes;
    // The model bytes are fixed, so the type chosen in the QR settings has no effect here.
    bytes += B("\x1D\x28\x6B\x04\x00\x31\x41\x00\x00", 9);
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x43", 7) + static_cast<char>(qr.LarguraModulo());
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x45", 7) + static_cast<char>('0' + qr.ErrorLevel());
    bytes += B("\x1D\x28\x6B", 3) + LE16(static_cast<int>(codigo.size()) + 3) + B("\x31\x50\x30", 3) + codigo;
    bytes += B("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8);
    return bytes;
}

QByteArray TVEZuEscSunmi::ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura)
{
    // KeyCode2 plays no part, unlike in the Epson version: images take the raster command whatever
    // its value.
    return EscPosRasterImageCommand(*this, raster, largura, altura, false);
}

QByteArray TVEZuEscSunmi::ComandoLogo()
{
    return QByteArray();
}

QByteArray TVEZuEscSunmi::ComandoGravarLogoRasterStr(const QByteArray&, int, int)
{
    return QByteArray();
}

QByteArray TVEZuEscSunmi::ComandoApagarLogo()
{
    return QByteArray();
}

QString TVEZuEscSunmi::LerInfo()
{
    Info.clear();
    // Each question catches its own failure and gives an empty text, so one unanswered query does
    // not lose the others.
    const auto le = [this](const char* pergunta) {
        try {
            return QString::fromLatin1(PosPrinter->TxRx(QByteArray(pergunta, 3), 0, 0, true));
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("LerInfo: pergunta sem resposta da Sunmi"));
            return QString();
        }
    };
    const QString firmware = le("\x1D\x49\x41");
    // The firmware question serves as a probe: if it comes back blank, the other three are not
    // asked.
    if (firmware.trimmed().isEmpty())
        return TextoInfo();
    AddInfo(QStringLiteral("Firmware"), firmware);
    const QString fabricante = le("\x1D\x49\x42");
    const QString modelo = le("\x1D\x49\x43");
    AddInfo(QStringLiteral("Fabricante"), fabricante);
    AddInfo(QStringLiteral("Modelo"), modelo);
    AddInfo(QStringLiteral("Serial"), le("\x1D\x49\x44"));
    // The cutter is inferred from the names, ignoring case: maker "SUNMI" with a model containing
    // "NT" has one, model "V2" does not.
    AddInfo(QStringLiteral("Guilhotina"),
        fabricante.contains(QStringLiteral("sunmi"), Qt::CaseInsensitive)
            && modelo.contains(QStringLiteral("nt"), Qt::CaseInsensitive));
    return TextoInfo();
}
