#pragma once
// The enumerations of the receipt-printer component and its dialects, the sets built from them
// and the value names that the printer log writes.

#include <QString>

#include <cstdint>
#include <initializer_list>

enum TVEZuPosPrinterModelo {
    ppTexto,
    ppEscPosEpson,
    ppEscBematech,
    ppEscDaruma,
    ppEscVox,
    ppEscDiebold,
    ppEscEpsonP2,
    ppCustomPos,
    ppEscPosStar,
    ppEscZJiang,
    ppEscGPrinter,
    ppEscDatecs,
    ppEscSunmi,
    ppExterno
};

enum TVEZuPosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };

enum TVEZuPosTipoCorte { ctTotal, ctParcial };

enum TVEZuPosDirecao { dirEsquerdaParaDireita, dirTopoParaBaixo, dirDireitaParaEsquerda, dirBaixoParaTopo };

enum TVEZuPosTipoAlinhamento { alEsquerda, alCentro, alDireita };

enum TVEZuPosTipoFonte {
    ftNormal,
    ftCondensado,
    ftExpandido,
    ftNegrito,
    ftSublinhado,
    ftInvertido,
    ftItalico,
    ftFonteB,
    ftAlturaDupla
};

enum TVEZuPosTipoStatus {
    stErro,
    stApenasEscrita,
    stPoucoPapel,
    stSemPapel,
    stGavetaAberta,
    stImprimindo,
    stOffLine,
    stTampaAberta,
    stErroLeitura,
    stSlip,
    stMICR,
    stAguardandoSlip,
    stTOF,
    stBOF
};

// Kinds of the communication device, and of the USB equipment found behind a port.
enum TVEZuDeviceType { dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth };
enum TVEZuUSBHardwareType { htUnknown, htPOSPrinter, htLabelPrinter, htFiscal };

// A set of the members of one of the enumerations above.
template <typename E> class TConjunto {
public:
    TConjunto() = default;
    TConjunto(std::initializer_list<E> membros)
    {
        for (E m : membros)
            Inclui(m);
    }
    bool Contem(E m) const { return (bits_ >> static_cast<unsigned>(m)) & 1u; }
    void Inclui(E m) { bits_ |= 1u << static_cast<unsigned>(m); }
    void Exclui(E m) { bits_ &= ~(1u << static_cast<unsigned>(m)); }
    void Define(E m, bool presente) { presente ? Inclui(m) : Exclui(m); }
    bool Vazio() const { return bits_ == 0; }
    bool operator==(const TConjunto& outro) const { return bits_ == outro.bits_; }
    bool operator!=(const TConjunto& outro) const { return bits_ != outro.bits_; }

private:
    std::uint32_t bits_ = 0;
};

using TVEZuPosFonte = TConjunto<TVEZuPosTipoFonte>;
using TVEZuPosStatus = TConjunto<TVEZuPosTipoStatus>;

// Value names as the log writes them: "ppEscPosEpson", "dtFile", "stPoucoPapel".
QString NomeModelo(TVEZuPosPrinterModelo modelo);
QString NomeTipoDispositivo(TVEZuDeviceType tipo);
QString NomeStatus(TVEZuPosTipoStatus status);
// The value names of the members of a status, in enumeration order.
QString NomesStatus(const TVEZuPosStatus& status, const QString& separador);
