/*
 * Gives the printer enumerations their names for the log, by using the enumeration value as an
 * index into a table of names.
 */
#include "printing/PosPrinterTipos.h"

namespace {

// N comes from the table itself, so the range check follows its length. A value outside the table
// is written as its number: 20 gives "20".
template <std::size_t N> QString Nome(const char* const (&nomes)[N], int valor)
{
    return valor >= 0 && static_cast<std::size_t>(valor) < N ? QString::fromLatin1(nomes[valor])
                                                             : QString::number(valor);
}

// The names must stand in the order of the enumeration, as a name left out would shift those after
// it.
const char* const NomesModelo[]
    = { "ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscVox", "ppEscDiebold", "ppEscEpsonP2",
          "ppCustomPos", "ppEscPosStar", "ppEscZJiang", "ppEscGPrinter", "ppEscDatecs", "ppEscSunmi", "ppExterno" };
const char* const NomesTipoDispositivo[]
    = { "dtNenhum", "dtFile", "dtSerial", "dtParallel", "dtTCP", "dtRawPrinter", "dtHook", "dtUSB", "dtBlueTooth" };
const char* const NomesStatusImpressora[]
    = { "stErro", "stApenasEscrita", "stPoucoPapel", "stSemPapel", "stGavetaAberta", "stImprimindo", "stOffLine",
          "stTampaAberta", "stErroLeitura", "stSlip", "stMICR", "stAguardandoSlip", "stTOF", "stBOF" };

} // namespace

QString NomeModelo(TVEZuPosPrinterModelo modelo)
{
    return Nome(NomesModelo, modelo);
}

QString NomeTipoDispositivo(TVEZuDeviceType tipo)
{
    return Nome(NomesTipoDispositivo, tipo);
}

QString NomeStatus(TVEZuPosTipoStatus status)
{
    return Nome(NomesStatusImpressora, status);
}

QString NomesStatus(const TVEZuPosStatus& status, const QString& separador)
{
    QString texto;
    // The separator follows each name, the last one included, and an empty status gives an empty
    // text. A status added after stBOF needs a new upper bound here.
    for (int s = stErro; s <= stBOF; ++s) {
        if (status.Contem(static_cast<TVEZuPosTipoStatus>(s)))
            texto += NomeStatus(static_cast<TVEZuPosTipoStatus>(s)) + separador;
    }
    return texto;
}
