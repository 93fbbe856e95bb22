/*
 * Starts from Epson's command table and replaces the entries and builders that differ. The Epson
 * constructor runs first, so the assignments here overwrite its values. The barcode, QR and logo
 * builders read the printer's current settings at each call and return bytes without sending them.
 */
#include "printing/TVEZuEscDiebold.h"

#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinter.h"

namespace {

// The length is explicit because several sequences contain zero bytes, at which a plain C string
// would end.
QByteArray B(const char* bytes, int tamanho)
{
    return QByteArray(bytes, tamanho);
}

} // namespace

TVEZuEscDiebold::TVEZuEscDiebold(TVEZuPosPrinter* dono)
    : TVEZuEscPosEpson(dono)
{
    ModeloStr = QStringLiteral("EscDiebold");
    Cmd.DesligaExpandido = B("\x1B\x21\x00", 3);
    Cmd.LigaItalico = B("\x1B\x34", 2);
    Cmd.DesligaItalico = B("\x1B\x35", 2);
    // The Epson constructor listed both italic tags as unsupported; this dialect has commands for
    // them, so they come off the list.
    TagsNaoSuportadas.removeAll(QStringLiteral("<i>"));
    TagsNaoSuportadas.removeAll(QStringLiteral("</i>"));
    TagsNaoSuportadas << QStringLiteral("<code128c>");
}

QByteArray TVEZuEscDiebold::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo)
{
    const TVEZuECFConfigBarras& barras = PosPrinter->ConfigBarras;
    return EscPosBarcode128Command(tag, codigo, barras.MostrarCodigo, barras.LarguraLinha, barras.Altura);
}

QByteArray TVEZuEscDiebold::ComandoQrCode(const QByteArray& codigo)
{
    const TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    QByteArray bytes;
    bytes += B("\x1B\x28\x6B\x03\x00\x31\x42", 7) + (PosPrinter->Alinhamento == alEsquerda ? '0' : '1');
    bytes += B("\x1B\x28\x6B\x03\x00\x31\x43", 7) + static_cast<char>(qr.LarguraModulo());
    bytes += B("\x1B\x28\x6B\x03\x00\x31\x45", 7) + static_cast<char>('0' + qr.ErrorLevel());
    // The length counts the three bytes 31 50 30 as well as the data: 100 bytes of code announce
    // 103.
    bytes += B("\x1B\x28\x6B", 3) + LE16(static_cast<int>(codigo.size()) + 3) + B("\x31\x50\x30", 3) + codigo;
    bytes += B("\x1B\x28\x6B\x03\x00\x31\x51\x30", 8);
    return bytes;
}

QByteArray TVEZuEscDiebold::ComandoLogo()
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    bool numero = false;
    const int valor
        = QString::fromLatin1(QByteArray(1, static_cast<char>(logo.KeyCode1)) + static_cast<char>(logo.KeyCode2))
              .toInt(&numero);
    // The two key codes are read as the characters of one decimal number: 48 and 55 spell "07" and
    // give 7, "12" is held to 9, and text that is no number gives 0.
    const int n = numero ? qBound(0, valor, 9) : 0;
    return B("\x1D\x30\x39", 3) + static_cast<char>(n);
}

QString TVEZuEscDiebold::LerInfo()
{
    Info.clear();
    AddInfo(QStringLiteral("Fabricante"), QStringLiteral("Diebold"));
    return TextoInfo();
}
