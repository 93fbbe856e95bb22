#include "printing/TVEZuEscDaruma.h"

#include "core/ErroIgnorado.h"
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

// The value of one "Nome=valor" line of the information text; empty when missing.
QString ValorInfo(const QList<QPair<QString, QString>>& info, const QString& nome)
{
    for (const auto& linha : info) {
        if (linha.first == nome)
            return linha.second;
    }
    return QString();
}

} // namespace

TVEZuEscDaruma::TVEZuEscDaruma(TVEZuPosPrinter* dono)
    : TVEZuPosPrinterClass(dono)
{
    ModeloStr = QStringLiteral("EscDaruma");
    RazaoColunaFonte.Condensada = 0.8421;
    Cmd.Zera = B("\x1B\x40", 2);
    Cmd.EspacoEntreLinhasPadrao = B("\x1B\x32", 2);
    Cmd.EspacoEntreLinhas = B("\x1B\x33", 2);
    Cmd.FonteNormal = B("\x1B\x21\x00\x12", 4);
    Cmd.FonteA = B("\x14", 1);
    Cmd.FonteB = B("\x1B\x0F", 2);
    Cmd.LigaNegrito = B("\x1B\x45", 2);
    Cmd.DesligaNegrito = B("\x1B\x46", 2);
    Cmd.LigaExpandido = B("\x1B\x57\x01", 3);
    Cmd.DesligaExpandido = B("\x1B\x57\x00", 3);
    Cmd.LigaAlturaDupla = B("\x1B\x77\x01", 3);
    Cmd.DesligaAlturaDupla = B("\x1B\x77\x00", 3);
    Cmd.LigaSublinhado = B("\x1B\x2D\x01", 3);
    Cmd.DesligaSublinhado = B("\x1B\x2D\x00", 3);
    Cmd.LigaItalico = B("\x1B\x34\x01", 3);
    Cmd.DesligaItalico = B("\x1B\x34\x00", 3);
    Cmd.LigaCondensado = B("\x1B\x0F", 2);
    Cmd.DesligaCondensado = B("\x12", 1);
    Cmd.AlinhadoEsquerda = B("\x1B\x6A\x00", 3);
    Cmd.AlinhadoCentro = B("\x1B\x6A\x01", 3);
    Cmd.AlinhadoDireita = B("\x1B\x6A\x02", 3);
    Cmd.CorteTotal = B("\x1B\x6D", 2);
    Cmd.CorteParcial = B("\x1B\x6D", 2);
    Cmd.Beep = B("\x07", 1);
    TagsNaoSuportadas << QStringLiteral("<code128c>") << QStringLiteral("<mp>");
}

QByteArray TVEZuEscDaruma::ComandoConfiguracao(char caractere)
{
    return B("\x1B\xC6", 2) + QByteArray(30, 'X') + caractere + QByteArray(9, 'X');
}

void TVEZuEscDaruma::Configurar()
{
    Configurado = false;
    const TVEZuDeviceType tipo = PosPrinter->Device.DeviceType();
    if (tipo != dtSerial && tipo != dtTCP && tipo != dtHook)
        return;
    LerInfo();
    bool ok = false;
    const int colunas = ValorInfo(Info, QStringLiteral("Colunas")).toInt(&ok);
    if (ok && colunas > 0)
        PosPrinter->ColunasFonteNormal = colunas;
    const int modelo = ValorInfo(Info, QStringLiteral("Modelo")).toInt();
    char caractere = '1';
    if (modelo <= 20000) {
        RazaoColunaFonte.Condensada = 0.8421;
    } else {
        RazaoColunaFonte.Condensada = 0.75;
        caractere = '0';
    }
    PosPrinter->Device.EnviaString(ComandoConfiguracao(caractere));
    Configurado = true;
}

QByteArray TVEZuEscDaruma::ComandoInicializa()
{
    const QByteArray base = TVEZuPosPrinterClass::ComandoInicializa();
    return Configurado ? base : ComandoConfiguracao('1') + base;
}

QByteArray TVEZuEscDaruma::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo)
{
    static const struct {
        const char* Tag;
        char Tipo;
    } tipos[] = { { "<ean13>", 1 }, { "<ean8>", 2 }, { "<std>", 3 }, { "<inter>", 4 }, { "<code128>", 5 },
        { "<code128a>", 5 }, { "<code128b>", 5 }, { "<code128c>", 5 }, { "<code39>", 6 }, { "<code93>", 7 },
        { "<upca>", 8 }, { "<codabar>", 9 }, { "<msi>", 10 }, { "<code11>", 11 } };
    char tipo = 0;
    for (const auto& t : tipos) {
        if (tag == t.Tag)
            tipo = t.Tipo;
    }
    if (tipo == 0)
        return codigo;
    const TVEZuECFConfigBarras& barras = PosPrinter->ConfigBarras;
    int largura = qMin(barras.LarguraLinha, 5);
    if (largura <= 2)
        largura = 2;
    int altura = qMin(barras.Altura, 200);
    if (altura <= 50)
        altura = 50;
    return B("\x1B\x62", 2) + tipo + static_cast<char>(largura) + static_cast<char>(altura)
        + static_cast<char>(barras.MostrarCodigo ? 1 : 0) + codigo + '\x00';
}

QByteArray TVEZuEscDaruma::ComandoQrCode(const QByteArray& codigo)
{
    TVEZuConfigQRCode& qr = PosPrinter->ConfigQRCode;
    int modulo = qr.LarguraModulo() == 0 ? 5 : qBound(3, qr.LarguraModulo(), 7);
    char nivel = '\0';
    switch (qr.ErrorLevel()) {
    case 1:
        nivel = 'M';
        break;
    case 2:
        nivel = 'Q';
        break;
    case 3:
        nivel = 'H';
        break;
    default:
        break;
    }
    if (codigo.size() > 256) {
        // Long data needs the larger modules and some error correction to read back.
        if (modulo < 4) {
            modulo = 4;
            qr.SetLarguraModulo(4);
        }
        if (nivel == '\0')
            nivel = 'M';
    }
    return B("\x1B\x81", 2) + LE16(static_cast<int>(codigo.size()) + 2) + static_cast<char>(modulo) + nivel + codigo;
}

QByteArray TVEZuEscDaruma::ComandoLogo()
{
    return B("\x16\x08\x16\x09", 4);
}

QByteArray TVEZuEscDaruma::ComandoGaveta(int)
{
    return B("\x1B\x70", 2);
}

void TVEZuEscDaruma::LerStatus(TVEZuPosStatus& status)
{
    try {
        PosPrinter->SetAtivo(true);
        const auto consulta = [this](const QByteArray& pergunta, int& byte) {
            try {
                const QByteArray resposta = PosPrinter->TxRx(pergunta, 1, 0, false);
                byte = resposta.isEmpty() ? -1 : static_cast<quint8>(resposta[0]);
            } catch (const std::exception&) {
                byte = -1; // no answer: nothing to add
            }
            return byte >= 0;
        };
        int b = 0;
        if (consulta(B("\x05", 1), b)) {
            if (Bit(b, 0))
                status.Inclui(stImprimindo);
            if (Bit(b, 3))
                status.Inclui(stErro);
            if (!Bit(b, 4))
                status.Inclui(stOffLine);
            if (Bit(b, 5))
                status.Inclui(stSemPapel);
            if (Bit(b, 7))
                status.Inclui(stTampaAberta);
        }
        if (consulta(B("\x1D\x05", 2), b)) {
            if (Bit(b, 0))
                status.Inclui(stPoucoPapel);
            if (Bit(b, 1))
                status.Inclui(stSemPapel);
            if (Bit(b, 3))
                status.Inclui(stOffLine);
            if (!Bit(b, 4))
                status.Inclui(stTampaAberta);
            if (Bit(b, 6))
                status.Inclui(stErro);
            if (Bit(b, 7))
                status.Inclui(stGavetaAberta);
        }
    } catch (const std::exception&) {
        status.Inclui(stErroLeitura);
    }
}

QString TVEZuEscDaruma::LerInfo()
{
    Info.clear();
    AddInfo(QStringLiteral("Fabricante"), QStringLiteral("Daruma"));
    const auto le = [this](const QByteArray& pergunta) {
        try {
            return PosPrinter->TxRx(pergunta, 13, 0, false);
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("LerInfo: pergunta %1 sem resposta da Daruma")
                                  .arg(QString::fromLatin1(pergunta.toHex(' '))));
            return QByteArray();
        }
    };
    AddInfo(QStringLiteral("Firmware"), QString::fromLatin1(le(B("\x1B\xC7", 2))));
    AddInfo(QStringLiteral("Modelo"), QString::fromLatin1(le(B("\x1B\xC3", 2))));
    QByteArray recursos = le(B("\x1B\xE5", 2));
    if (recursos.isEmpty())
        return TextoInfo();
    // The code page comes after the first 13 bytes; read on when the printer sends more.
    try {
        recursos += PosPrinter->Device.LeString(PosPrinter->Device.TimeOutMilissegundos, 0, QByteArray());
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("LerInfo: página de código da Daruma não lida"));
    }
    if (recursos.size() >= 9)
        AddInfo(QStringLiteral("Guilhotina"), QString(QLatin1Char(recursos[8])));
    if (recursos.size() >= 12) {
        const char c = recursos[11];
        AddInfo(QStringLiteral("Colunas"), QString::number(c == '1' ? 52 : c == '2' ? 34 : 48));
    }
    if (recursos.size() >= 40)
        AddInfo(QStringLiteral("CodPage"), QString(QLatin1Char(recursos[39])));
    return TextoInfo();
}
