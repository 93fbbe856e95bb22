#include "printing/TVEZuEscBematech.h"

#include "core/ErroIgnorado.h"
#include "printing/EPosPrinterException.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinter.h"

namespace {

QByteArray B(const char* bytes, int tamanho)
{
    return QByteArray(bytes, tamanho);
}

bool Bit(quint8 valor, int bit)
{
    return (valor >> bit) & 1;
}

// GS F9 20 00: the printer leaves its own command set for ESC/POS.
const QByteArray ModoEscPos = QByteArray("\x1D\xF9\x20\x00", 4);
const QByteArray PerguntaStatus = QByteArray("\x1D\xF8\x31", 3);

} // namespace

TVEZuEscBematech::TVEZuEscBematech(TVEZuPosPrinter* dono)
    : TVEZuPosPrinterClass(dono)
{
    ModeloStr = QStringLiteral("EscBematech");
    Cmd.Zera = B("\x1B\x40", 2);
    Cmd.EspacoEntreLinhasPadrao = B("\x1B\x32", 2);
    Cmd.EspacoEntreLinhas = B("\x1B\x33", 2);
    Cmd.LigaCondensado = B("\x1B\x0F", 2);
    Cmd.DesligaCondensado = B("\x1B\x48", 2);
    Cmd.LigaItalico = B("\x1B\x34", 2);
    Cmd.DesligaItalico = B("\x1B\x35", 2);
    Cmd.FonteNormal = B("\x1B\x21\x00", 3) + Cmd.DesligaCondensado + Cmd.DesligaItalico;
    Cmd.FonteA = Cmd.DesligaCondensado;
    Cmd.FonteB = Cmd.LigaCondensado;
    Cmd.LigaNegrito = B("\x1B\x45", 2);
    Cmd.DesligaNegrito = B("\x1B\x46", 2);
    Cmd.LigaExpandido = B("\x1B\x57\x01", 3);
    Cmd.DesligaExpandido = B("\x1B\x57\x00", 3);
    Cmd.LigaAlturaDupla = B("\x1B\x64\x01", 3);
    Cmd.DesligaAlturaDupla = B("\x1B\x64\x00", 3);
    Cmd.LigaSublinhado = B("\x1B\x2D\x01", 3);
    Cmd.DesligaSublinhado = B("\x1B\x2D\x00", 3);
    Cmd.AlinhadoEsquerda = B("\x1B\x61\x00", 3);
    Cmd.AlinhadoCentro = B("\x1B\x61\x01", 3);
    Cmd.AlinhadoDireita = B("\x1B\x61\x02", 3);
    Cmd.CorteTotal = B("\x1B\x77", 2);
    Cmd.CorteParcial = B("\x1B\x6D", 2);
    Cmd.Beep = B("\x1B\x28\x41\x04\x00\x01\x02\x01\x00", 9);
    TagsNaoSuportadas << QStringLiteral("<msi>") << QStringLiteral("<code128c>") << QStringLiteral("<mp>");
}

QByteArray TVEZuEscBematech::ComandoInicializa()
{
    return ModoEscPos + TVEZuPosPrinterClass::ComandoInicializa();
}

QByteArray TVEZuEscBematech::ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina)
{
    switch (pagina) {
    case pc437:
        return B("\x1B\x74\x03", 3);
    case pc850:
        return B("\x1B\x74\x02", 3);
    case pc860:
        return B("\x1B\x74\x04", 3);
    case pcUTF8:
        return B("\x1B\x74\x08", 3);
    case pcNone:
    case pc852:
    case pc1252:
        break;
    }
    return QByteArray();
}

QByteArray TVEZuEscBematech::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo)
{
    const TVEZuECFConfigBarras& barras = PosPrinter->ConfigBarras;
    return EscPosBarcode128Command(tag, codigo, barras.MostrarCodigo, barras.LarguraLinha, barras.Altura);
}

QByteArray TVEZuEscBematech::ComandoQrCode(const QByteArray& codigo)
{
    const TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    return B("\x1D\x6B\x51", 3) + static_cast<char>(qr.ErrorLevel()) + static_cast<char>(qr.LarguraModulo() * 2)
        + '\x00' + '\x01' + LE16(static_cast<int>(codigo.size())) + codigo;
}

QByteArray TVEZuEscBematech::ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura)
{
    return EscPosRasterImageCommand(*this, raster, largura, altura, true);
}

QByteArray TVEZuEscBematech::ComandoLogo()
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    quint8 n = 0;
    if (logo.KeyCode2 != 0) {
        bool numero = false;
        const int valor
            = QString::fromLatin1(QByteArray(1, static_cast<char>(logo.KeyCode1)) + static_cast<char>(logo.KeyCode2))
                  .toInt(&numero);
        n = numero ? static_cast<quint8>(valor) : 1;
    } else {
        n = LogoKeyCodeToNumber(logo.KeyCode1);
    }
    const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
    return B("\x1C\x70", 2) + static_cast<char>(NumeroLogoFsP(n)) + static_cast<char>(m);
}

void TVEZuEscBematech::VerificarKeyCodes() const
{
    const TVEZuConfigLogo& logo = PosPrinter->ConfigLogo;
    if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
        throw EPosPrinterException(QStringLiteral("Bematech apenas aceitas KeyCode1=1, KeyCode2=0"));
}

QByteArray TVEZuEscBematech::ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura)
{
    VerificarKeyCodes();
    return EscPosLegacyLogoCommand(raster, largura, altura, PosPrinter->ConfigLogo.KeyCode1);
}

QByteArray TVEZuEscBematech::ComandoApagarLogo()
{
    VerificarKeyCodes();
    return EscPosLegacyLogoCommand(QByteArray(), 1, 1, PosPrinter->ConfigLogo.KeyCode1);
}

QByteArray TVEZuEscBematech::ComandoGaveta(int numero)
{
    const TVEZuConfigGaveta& gaveta = PosPrinter->ConfigGaveta;
    const char tempo = static_cast<char>(qMax(gaveta.TempoON, gaveta.TempoOFF));
    return (numero < 2 ? B("\x1B\x76", 2) : B("\x1B\x80", 2)) + tempo;
}

void TVEZuEscBematech::LerStatus(TVEZuPosStatus& status)
{
    try {
        PosPrinter->SetAtivo(true);
        // Two bytes at least, then whatever of the five the printer sends.
        QByteArray resposta = PosPrinter->TxRx(PerguntaStatus, 2, 0, false);
        resposta += PosPrinter->Device.LeString(PosPrinter->Device.TimeOutMilissegundos, 0, QByteArray());
        resposta.truncate(5);
        if (resposta.size() < 2)
            throw EPosPrinterException(QStringLiteral("Leitura Status, retorno inválido"));
        const quint8 b1 = static_cast<quint8>(resposta[0]);
        const quint8 b2 = static_cast<quint8>(resposta[1]);
        if (Bit(b1, 2) || Bit(b1, 4))
            status.Inclui(stImprimindo);
        if (Bit(b1, 3))
            status.Inclui(stOffLine);
        if (Bit(b2, 1))
            status.Inclui(stPoucoPapel);
        if (Bit(b2, 2) || Bit(b2, 5))
            status.Inclui(stSemPapel);
        if (!Bit(b2, 4))
            status.Inclui(stGavetaAberta);
        if (Bit(b2, 6))
            status.Inclui(stErro);
        if (!Bit(b2, 7))
            status.Inclui(stTampaAberta);
    } catch (const std::exception&) {
        status.Inclui(stErroLeitura);
    }
}

QString TVEZuEscBematech::LerInfo()
{
    Info.clear();
    const auto item = [this](const QString& nome, const QByteArray& pergunta, int tamanho) {
        try {
            AddInfo(nome, QString::fromLatin1(PosPrinter->TxRx(pergunta, tamanho, 0, false)));
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("LerInfo: %1 da impressora não lido").arg(nome));
        }
    };
    item(QStringLiteral("Modelo"), B("\x1D\xF9\x27\x00", 4), 10);
    item(QStringLiteral("Serial"), B("\x1D\xF9\x27\x01", 4), 10);
    item(QStringLiteral("Firmware"), B("\x1D\xF9\x27\x03", 4), 3);
    try {
        const QByteArray resposta = PosPrinter->TxRx(PerguntaStatus, 5, 0, false);
        if (resposta.size() > 2)
            AddInfo(QStringLiteral("Guilhotina"), !Bit(static_cast<quint8>(resposta[2]), 2));
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("LerInfo: guilhotina da impressora não lida"));
    }
    return TextoInfo();
}
