/*
 * Keeps the fields of one sale document together with the XML text they were read from or written
 * to. GerarXML sends the fields through TCFeW and stores the result; SetXMLString reads through
 * TCFeR and stores the received bytes. AsXMLString and SaveToFile prefer the stored text, so after
 * changing fields call GerarXML before using them. The free functions at the end deal with
 * encodings and files.
 */
#include "sat/TCFe.h"

#include "fiscal/model/TGeradorOpcoes.h"
#include "platform/os/CodePage.h"
#include "sat/TCFeIni.h"
#include "sat/TCFeR.h"
#include "sat/TCFeW.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace {

// Marks "no date" in TDataHoraCFe. It must equal the initial value of dia_ in the header, or a
// fresh object would report a real day.
const QDate kDiaZero(1899, 12, 30);

// Whether the declaration at the start of the text names UTF-8.
bool DeclaraUtf8(const QByteArray& bytes)
{
    // Only the first 50 bytes are examined, in lower case so that "UTF-8" matches too. A text
    // without a declaration answers false.
    const QByteArray inicio = bytes.left(50).toLower();
    const qsizetype encoding = inicio.indexOf("encoding");
    return encoding >= 0 && inicio.indexOf("utf-8", encoding) > encoding;
}

} // namespace

// --- TDataHoraCFe --------------------------------------------------------------------------------

QDateTime TDataHoraCFe::dEmi() const
{
    return dia_ == kDiaZero ? QDateTime() : QDateTime(dia_, QTime(0, 0));
}

void TDataHoraCFe::SetdEmi(const QDateTime& valor)
{
    dia_ = valor.isValid() ? valor.date() : kDiaZero;
}

QDateTime TDataHoraCFe::Emissao() const
{
    // Null only when both parts are zero: with the time set to 10:30 and no day, the result is 30
    // December 1899 at 10:30.
    if (dia_ == kDiaZero && hora_ == QTime(0, 0))
        return QDateTime();
    return QDateTime(dia_, hora_);
}

void TDataHoraCFe::Zera()
{
    dia_ = kDiaZero;
    hora_ = QTime(0, 0);
}

// --- Parts ---------------------------------------------------------------------------------------

void TCFe::Tide::Clear()
{
    cUF = 0;
    modelo = 0;
    nserieSAT = 0;
    numeroCaixa = 0;
    tpAmb = TnfTipoAmbiente::taHomologacao;
    CNPJ.clear();
    signAC.clear();
    ClearSessao();
}

void TCFe::Tide::ClearSessao()
{
    cNF = 0;
    nCFe = 0;
    cDV = 0;
    Zera();
    assinaturaQRCODE.clear();
}

bool TCFe::TEntrega::Vazia() const
{
    return xLgr.isEmpty() && nro.isEmpty() && xCpl.isEmpty() && xBairro.isEmpty() && xMun.isEmpty() && UF.isEmpty();
}

// --- TCFe ----------------------------------------------------------------------------------------

TCFe::TCFe()
{
    Clear();
}

void TCFe::Clear()
{
    infCFe.Clear();
    ide.Clear();
    Emit.Clear();
    ClearSessao();
}

void TCFe::ClearSessao()
{
    // Without this, AsXMLString would go on returning the previous sale's text.
    xmlOriginal_.clear();
    NomeArquivo.clear();
    ide.ClearSessao();
    Dest = TDest();
    Entrega = TEntrega();
    Det.Clear();
    Total = TTotal();
    Pagto.Clear();
    InfAdic.infCpl.clear();
    InfAdic.obsFisco.Clear();
    obsFisco.Clear();
    signature.Clear();
}

QByteArray TCFe::GerarXML(bool ApenasTagsAplicacao)
{
    TCFeW escritor(this);
    TGeradorOpcoes& opcoes = *escritor.Gerador.Opcoes;
    opcoes.RetirarAcentos = RetirarAcentos;
    opcoes.RetirarEspacos = RetirarEspacos;
    opcoes.IdentarXML = IdentarXML;
    opcoes.TamanhoIdentacao = TamanhoIdentacao;
    escritor.Opcoes.AjustarTagNro = AjustarTagNro;
    // The options must be set before this call, which builds the text; the declaration is then put
    // in front of it.
    escritor.GerarXml(ApenasTagsAplicacao);
    xmlOriginal_
        = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + escritor.Gerador.ArquivoFormatoXML.toUtf8();
    return xmlOriginal_;
}

QByteArray TCFe::AsXMLString()
{
    // The stored text may be either form: after GerarXML(true) this returns the application form
    // until that text is replaced or cleared.
    return xmlOriginal_.isEmpty() ? GerarXML(false) : xmlOriginal_;
}

void TCFe::SetXMLString(const QByteArray& AValue)
{
    TCFeR leitor(this);
    leitor.Arquivo = TextoXmlCFe(AValue);
    const QByteArray anterior = xmlOriginal_; // a document of the SAT clears the model first
    try {
        leitor.LerXml();
    } catch (...) {
        // Only the stored text is put back. Fields the reader had already cleared or filled stay
        // as they are, so after an exception the model may not match the text.
        xmlOriginal_ = anterior;
        throw;
    }
    // Stored after reading, since the reader may clear the model and this text with it. The bytes
    // are kept as received, not rebuilt from the fields.
    xmlOriginal_ = AValue;
}

bool TCFe::LoadFromFile(const QString& AFileName)
{
    SetXMLString(LeArquivoTextoCFe(AFileName));
    // Set after reading for the same reason: a clear during the reading would empty the name.
    NomeArquivo = AFileName;
    return true;
}

bool TCFe::SaveToFile(const QString& AFileName)
{
    GravaArquivoCFe(AFileName, AsXMLString());
    NomeArquivo = AFileName;
    return true;
}

bool TCFe::LoadFromIni(const QString& IniArquivoOuString)
{
    return TCFeIni(this).Carregar(IniArquivoOuString);
}

// --- Files and texts -----------------------------------------------------------------------------

QString TextoXmlCFe(const QByteArray& bytes)
{
    if (!DeclaraUtf8(bytes))
        return DeWindows1252(bytes);
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    // A declaration can be false, so bytes that are not valid UTF-8 are decoded again as
    // Windows-1252.
    if (utf8.hasError() || texto.isEmpty())
        texto = DeWindows1252(bytes);
    const qsizetype inicio = texto.indexOf(QLatin1String("<?"));
    const qsizetype fim = inicio >= 0 ? texto.indexOf(QLatin1String("?>"), inicio) : -1;
    // The + 2 takes in the closing "?>": with the declaration from 0 and "?>" at 36, 38 characters
    // go. Without a closing mark nothing is removed.
    if (fim >= 0)
        texto.remove(inicio, fim + 2 - inicio);
    return texto;
}

QByteArray LeArquivoTextoCFe(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                                     .arg(caminho, arquivo.errorString())
                                     .toStdString());
    const QByteArray bytes = arquivo.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto utf16 = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        // The two mark bytes are skipped before decoding, so callers receive UTF-8 with no mark.
        return QString(utf16.decode(bytes.mid(2))).toUtf8();
    }
    return bytes;
}

void GravaArquivoCFe(const QString& caminho, const QByteArray& bytes)
{
    // An empty text leaves an existing file as it is, but a file that does not exist yet is still
    // created, empty.
    if (bytes.isEmpty() && QFile::exists(caminho))
        return;
    QFile arquivo(caminho);
    // A write that takes fewer bytes than given counts as a failure, just like a failed open.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(caminho, arquivo.errorString())
                                     .toStdString());
}
