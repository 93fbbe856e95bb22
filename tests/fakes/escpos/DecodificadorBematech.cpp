// The commands of Bematech's ESC/POS mode that differ from Epson's, written from Bematech's
// command manual (MP-4200 TH): the reader falls back on Epson's set for the rest.

#include "tests/fakes/escpos/DecodificadorEscPos.h"

namespace {

QByteArray CodePageBematech(int n)
{
    switch (n) {
    case 2:
        return "CP850";
    case 3:
        return "CP437";
    case 4:
        return "CP860";
    case 8:
        return "UTF-8";
    default:
        return "CP850";
    }
}

} // namespace

bool TDecodificadorEscPos::ComandoBematech()
{
    const quint8 c = B();
    if (c == 0x1D && Tem(3)) {
        if (B(1) == 0xF9 && Tem(4)) { // GS F9 n m: command set and settings
            Evento(QStringLiteral("bematech_modo"), { B(2), B(3) });
            pos_ += 4;
            return true;
        }
        if (B(1) == 0xF8 && B(2) == 0x31) { // GS F8 1: the status bytes
            Evento(QStringLiteral("status"), { 0x31 });
            pos_ += 3;
            return true;
        }
        if (B(1) == 'k' && B(2) == 'Q' && Tem(9)) { // GS k Q: level, module, 0, 1, length low, high, data
            const int tamanho = B(7) + B(8) * 256;
            Evento(QStringLiteral("qr_nivel"), { B(3) });
            Evento(QStringLiteral("qr_tamanho"), { B(4) });
            Evento(QStringLiteral("qr_dados"), {}, bytes_.mid(pos_ + 9, tamanho));
            Evento(QStringLiteral("qr_imprime"));
            pos_ += 9 + tamanho;
            return true;
        }
        return false;
    }
    if (c != 0x1B || !Tem(2))
        return false;
    switch (B(1)) {
    case 'E':
    case 'F':
        estado_.Negrito = B(1) == 'E';
        pos_ += 2;
        return true;
    case 0x0F:
    case 'H':
        estado_.Condensado = B(1) == 0x0F;
        pos_ += 2;
        return true;
    case '4':
    case '5':
        pos_ += 2; // italic: not kept by this reader
        return true;
    case 'w':
        Evento(QStringLiteral("corte_total"));
        pos_ += 2;
        return true;
    case 'm':
        Evento(QStringLiteral("corte_parcial"));
        pos_ += 2;
        return true;
    default:
        break;
    }
    if (!Tem(3))
        return false;
    const quint8 n = B(2);
    switch (B(1)) {
    case 'W':
        estado_.LarguraDupla = n & 1;
        break;
    case 'd':
        estado_.AlturaDupla = n & 1;
        break;
    case 'v':
        Evento(QStringLiteral("gaveta"), { 0, n });
        break;
    case 0x80:
        Evento(QStringLiteral("gaveta"), { 1, n });
        break;
    case 't':
        codePage_ = CodePageBematech(n);
        Evento(QStringLiteral("pagina_codigo"), { n });
        break;
    default:
        return false;
    }
    pos_ += 3;
    return true;
}
