/*
 * Reads the answer that a TEF manager leaves in its exchange folder and splits the card receipt
 * into the customer and establishment copies. The routines that take a folder load the text first
 * and then work on it like those that take text. Before any receipt line is given, the line counts
 * are checked, then the fields holding each copy are chosen, then the lines are collected.
 * CalculaViasTef leaves its choice in the shared ViasTef and reads MultiploTef from it, so that
 * flag must be set beforehand; AnalisaViasTef returns its choice through parameters and serves the
 * printable receipt.
 */
#include "core/RespostaTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TextoImpressao.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/os/PastaTerminal.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// Keeps the windows painted while long receipts are read, without taking the operator's input.
void ProcessaMensagens()
{
    // Timers and other queued events still run here, so the code they trigger can execute in the
    // middle of a receipt loop.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A failed read also gives an empty text, so callers need `existe` to tell a missing file from an
// empty one.
QString TextoRespostaDaPasta(const QString& pasta, bool& existe)
{
    QString texto;
    existe = LeArquivoTef(CaminhoPastaTef(pasta) + QStringLiteral("Resp/IntPos.001"), texto);
    return texto;
}

// The fields of an answer read once, each key with the value of its first line, as LeCampoTef
// finds it: a receipt of hundreds of lines is not searched again for every line.
class TCamposTef {
public:
    // Keys and values are copied out of the views, so the object does not depend on the text after
    // construction.
    explicit TCamposTef(const QString& texto)
    {
        for (QStringView linha : QStringView(texto).split(QLatin1Char('\n'))) {
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            // A key such as "029-001" fills positions 0 to 6, so " =" has to stand at 7 and 8.
            if (linha.size() < 9 || linha.mid(7, 2) != QLatin1String(" ="))
                continue;
            // A line of exactly 9 characters is a field with an empty value; a longer one needs a
            // blank at 9, so "029-001 =x" is no field.
            if (linha.size() > 9 && linha.at(9) != QLatin1Char(' '))
                continue;
            const QString chave = linha.left(7).toString();
            // The first occurrence wins because LeCampoTef also stops at its first match;
            // overwriting would make the two disagree on repeated keys.
            if (!campos_.contains(chave))
                campos_.insert(chave, linha.size() > 9 ? linha.mid(10).toString() : QString());
        }
    }
    QString Campo(int numero, int indice) const { return campos_.value(ChaveCampoTef(numero, indice)); }

private:
    QHash<QString, QString> campos_;
};

// The receipt line counts that the protocol gives with three digits at most.
const char* const CamposContagemTef[] = { "028-000", "028-001", "710-000", "712-000", "714-000" };
// Only the error text uses this number; the limit itself is the {0,3} in ContagemValida, so the
// two must change together.
constexpr int MaximoLinhasTef = 999;

// A count as the protocol writes it: empty, or one to three digits.
bool ContagemValida(const QString& valor)
{
    static const QRegularExpression formato(QStringLiteral("^[0-9]{0,3}$"));
    return formato.match(valor).hasMatch();
}

// A count of receipt lines: its value, or 0 when it is empty or broken (no line of a broken count
// is ever read).
int LeContagemTef(const QString& campo, const QString& texto)
{
    const QString valor = LeCampoTef(campo, texto).trimmed();
    // The empty text that ContagemValida accepts also becomes 0 in toInt, so the result stays
    // within 0 to 999.
    return ContagemValida(valor) ? valor.toInt() : 0;
}

// The lines of one copy: field `codigo`, indexes `inicio` to `inicio + quantidade - 1`, blank ones
// left out.
void AdicionaVia(const QString& texto, int codigo, int inicio, int quantidade, QStringList& lista)
{
    const TCamposTef campos(texto);
    // With `inicio` 13 and `quantidade` 8 this reads indexes 13 to 20; a zero or negative quantity
    // reads nothing.
    for (int i = inicio; i < inicio + quantidade; ++i) {
        ProcessaMensagens();
        const QString linha = LinhaCupomTef(campos.Campo(codigo, i));
        // An index absent from the answer comes back empty and is skipped like a blank line.
        if (!linha.trimmed().isEmpty())
            lista << linha;
    }
}

// Whether the receipt of the answer can be read; a refused one is logged and gives no line.
bool ComprovanteLegivel(const QString& texto)
{
    QString erro;
    if (ConfereContagensTef(texto, erro))
        return true;
    GravaLog(QStringLiteral("Comprovante TEF não impresso. ") + erro);
    return false;
}

// Appends to both lists without clearing them. CalculaViasTef has to run before the two
// AdicionaVia calls, which take their field, start and quantity from ViasTef.
void SeparaVias(const QString& texto, QStringList& cliente, QStringList& estabelecimento)
{
    if (!ComprovanteLegivel(texto))
        return;
    CalculaViasTef(texto);
    AdicionaVia(texto, ViasTef.CodViaCliente, 1, ViasTef.QtdeViaCliente, cliente);
    AdicionaVia(texto, ViasTef.CodViaEstabelecimento, ViasTef.InicioViaEstabelecimento, ViasTef.QtdeViaEstabelecimento,
        estabelecimento);
}

// The cut tag goes in as it is, since escaping it like a receipt line would print it as text. The
// blank lines have the same 42 characters that LinhaCupomTef allows.
void AdicionaSeparador(QStringList& lista)
{
    const QString brancos(42, QLatin1Char(' '));
    lista << brancos << QStringLiteral("</corte_total>") << brancos;
}

const QString CabecalhoEstabelecimento = QStringLiteral("     APENAS VIA DO ESTABELECIMENTO     ");

} // namespace

QString CaminhoPastaTef(const QString& pasta)
{
    QString caminho = CaminhoTerminal(pasta.trimmed());
    // The final slash lets callers append "Resp/IntPos.001" directly.
    if (!caminho.endsWith(QLatin1Char('/')))
        caminho += QLatin1Char('/');
    return caminho;
}

// When the file cannot be opened, `texto` keeps its previous content.
bool LeArquivoTef(const QString& caminho, QString& texto)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    texto = DeWindows1252(arquivo.readAll());
    return true;
}

QString ChaveCampoTef(int numero, int indice)
{
    // Three digits are a minimum width: index 1000 would give an 8-character key, which TCamposTef
    // never stores.
    return QStringLiteral("%1-%2").arg(numero, 3, 10, QLatin1Char('0')).arg(indice, 3, 10, QLatin1Char('0'));
}

QString LeCampoTef(const QString& campo, const QString& texto)
{
    // An empty key is a prefix of every line and would match one that begins with " = ".
    if (campo.isEmpty())
        return QString();
    qsizetype inicio = 0;
    while (inicio <= texto.size()) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        // The last line may lack a newline; `fim` then becomes the size, and `inicio` moves one
        // past it, which ends the loop.
        if (fim < 0)
            fim = texto.size();
        QStringView linha = QStringView(texto).mid(inicio, fim - inicio);
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.startsWith(campo)) {
            // The separator must follow the key at once: for key "028-000", a line "028-0001 = 5"
            // leaves "1 = 5" and is passed over.
            const QStringView resto = linha.mid(campo.size());
            if (resto.startsWith(QLatin1String(" = ")))
                return resto.mid(3).toString();
            if (resto == QLatin1String(" ="))
                return QString();
        }
        inicio = fim + 1;
    }
    return QString();
}

// Unlike LeContagemTef, this accepts a sign and more than three digits, as long as the number fits
// an int.
int LeCampoTefInteiro(const QString& campo, const QString& texto)
{
    bool ok = false;
    const int valor = LeCampoTef(campo, texto).trimmed().toInt(&ok);
    return ok ? valor : 0;
}

bool ConfereContagensTef(const QString& texto, QString& erro)
{
    // Stops at the first broken count; `erro` is left untouched when all of them are valid.
    for (const char* campo : CamposContagemTef) {
        const QString valor = LeCampoTef(QLatin1String(campo), texto).trimmed();
        if (ContagemValida(valor))
            continue;
        erro = QStringLiteral("Resposta do TEF inválida: %1 = %2 (o comprovante tem no máximo %3 linhas)")
                   .arg(QLatin1String(campo), valor.left(20))
                   .arg(MaximoLinhasTef);
        return false;
    }
    return true;
}

QString LinhaCupomTef(const QString& valor)
{
    QString linha = valor;
    // Quotes go before the cut so that they take no room: 42 characters between two quotes are
    // kept whole.
    linha.remove(QLatin1Char('"'));
    return linha.left(42);
}

bool VerificaRespostaTef(int identificacao)
{
    // The test for an empty list must precede the call to first() below, which needs at least one
    // element.
    if (!ParametrosSistema.TefCartao || SessaoVenda.ATef.isEmpty())
        return false;
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(SessaoVenda.ATef.first().Path, existe);
    // The comparison is between texts, so an answer of "0012" does not match the identifier 12.
    return existe && LeCampoTef(QStringLiteral("001-000"), texto).trimmed() == QString::number(identificacao);
}

void CalculaViasTef(const QString& texto)
{
    // Only these five fields are reset; the rest of ViasTef, MultiploTef included, keeps its
    // values.
    ViasTef.CodViaCliente = 0;
    ViasTef.CodViaEstabelecimento = 0;
    ViasTef.QtdeViaCliente = 0;
    ViasTef.QtdeViaEstabelecimento = 0;
    ViasTef.InicioViaEstabelecimento = 1;

    const int reduzida = LeContagemTef(QStringLiteral("710-000"), texto);
    const int cliente = LeContagemTef(QStringLiteral("712-000"), texto);
    // The reduced copy is preferred only above 2 lines and without MultiploTef: with 710-000 = 2
    // and 712-000 = 10, field 713 is chosen with 10 lines.
    if (!ViasTef.MultiploTef && reduzida > 2) {
        ViasTef.CodViaCliente = 711;
        ViasTef.QtdeViaCliente = reduzida;
    } else if (cliente > 0) {
        ViasTef.CodViaCliente = 713;
        ViasTef.QtdeViaCliente = cliente;
    }

    const int completa = LeContagemTef(QStringLiteral("028-000"), texto);
    // A non-zero code means that the customer has a copy of its own; the establishment then takes
    // field 715 or, failing that, the whole full receipt.
    if (ViasTef.CodViaCliente > 0) {
        const int estabelecimento = LeContagemTef(QStringLiteral("714-000"), texto);
        if (estabelecimento > 0) {
            ViasTef.CodViaEstabelecimento = 715;
            ViasTef.QtdeViaEstabelecimento = estabelecimento;
        } else {
            ViasTef.CodViaEstabelecimento = 29;
            ViasTef.QtdeViaEstabelecimento = completa;
        }
        // 1 keeps only the customer copy and 2 only the establishment copy; other values, or an
        // absent field, keep both.
        const int vias = LeCampoTefInteiro(QStringLiteral("737-000"), texto);
        if (vias == 1)
            ViasTef.QtdeViaEstabelecimento = 0;
        else if (vias == 2)
            ViasTef.QtdeViaCliente = 0;
        return;
    }

    // Both copies come from the full receipt.
    ViasTef.CodViaCliente = 29;
    ViasTef.CodViaEstabelecimento = 29;
    const int corte = LeContagemTef(QStringLiteral("028-001"), texto);
    // Without a cut line, each copy is the whole receipt.
    if (corte < 1) {
        ViasTef.QtdeViaCliente = completa;
        ViasTef.QtdeViaEstabelecimento = completa;
    } else {
        ViasTef.QtdeViaCliente = corte;
        ViasTef.QtdeViaEstabelecimento = completa - corte;
        ViasTef.InicioViaEstabelecimento = corte + 1;
    }
}

// Unlike CalculaViasTef, this neither touches ViasTef nor considers the reduced receipt of
// 710-000.
void AnalisaViasTef(const QString& texto, int& viaCliente, int& viaEstabelecimento, int& linhaCorte)
{
    viaCliente = 0;
    viaEstabelecimento = 0;
    linhaCorte = 0;
    // The name is searched in the whole answer, in upper or lower case, and not in one particular
    // field.
    const bool sitef = texto.toUpper().contains(QLatin1String("SITEF"));
    if (sitef)
        linhaCorte = LeContagemTef(QStringLiteral("028-001"), texto);
    if (LeContagemTef(QStringLiteral("028-000"), texto) == 0)
        return;
    if (LeContagemTef(QStringLiteral("712-000"), texto) > 0) {
        viaCliente = 713;
        viaEstabelecimento = LeContagemTef(QStringLiteral("714-000"), texto) > 0 ? 715 : 29;
    } else {
        viaCliente = 29;
        // Here 0 tells MontaViasTextoTef that the establishment copy has no field of its own and
        // follows line `linhaCorte` of field 29.
        viaEstabelecimento = sitef ? 0 : 29;
    }
    const QString vias = LeCampoTef(QStringLiteral("737-000"), texto).trimmed();
    if (vias == QLatin1String("1"))
        viaEstabelecimento = 0;
    else if (vias == QLatin1String("2"))
        viaCliente = 0;
}

bool LeViaClienteTef(const QString& pasta, QStringList& lista)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (!existe || !ComprovanteLegivel(texto))
        return false;
    CalculaViasTef(texto);
    // A longer copy is refused before any line is added, but ViasTef already holds the values of
    // this answer.
    if (ViasTef.QtdeViaCliente > 4)
        return false;
    AdicionaVia(texto, ViasTef.CodViaCliente, 1, ViasTef.QtdeViaCliente, lista);
    return true;
}

void SeparaViasTextoTef(const QString& texto, QStringList& cliente, QStringList& estabelecimento)
{
    SeparaVias(texto, cliente, estabelecimento);
}

void SeparaViasArquivoTef(const QString& pasta, QStringList& cliente, QStringList& estabelecimento)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (existe)
        SeparaVias(texto, cliente, estabelecimento);
}

void MontaViasTef(const QString& pasta, QStringList& lista, TViaTEF modo)
{
    bool existe = false;
    const QString texto = TextoRespostaDaPasta(pasta, existe);
    if (existe)
        MontaViasTextoTef(texto, lista, modo);
}

void MontaViasTextoTef(const QString& texto, QStringList& lista, TViaTEF modo)
{
    if (!ComprovanteLegivel(texto))
        return;
    int cliente = 0;
    int estabelecimento = 0;
    int corte = 0;
    AnalisaViasTef(texto, cliente, estabelecimento, corte);
    // The count sits at index 0 of the field just before the lines: 713 gives "712-000", 715 gives
    // "714-000" and 29 gives "028-000".
    const int qtdeCliente = cliente > 0 ? LeContagemTef(ChaveCampoTef(cliente - 1, 0), texto) : 0;
    const int qtdeEstabelecimento
        = estabelecimento > 0 ? LeContagemTef(ChaveCampoTef(estabelecimento - 1, 0), texto) : 0;
    const TCamposTef campos(texto);

    for (int i = 1; i <= qtdeCliente; ++i) {
        ProcessaMensagens();
        // Blank lines are kept here, unlike in AdicionaVia, so the printed layout and the position
        // of the cut line are preserved.
        lista << EscapaTagsImpressao(LinhaCupomTef(campos.Campo(cliente, i)));
        if (estabelecimento == 0 && i == corte) {
            if (modo == vCLIENTE)
                return;
            AdicionaSeparador(lista);
            if (modo == vESTABELECIMENTO) {
                lista.clear();
                lista << CabecalhoEstabelecimento;
            }
        }
    }
    if (qtdeEstabelecimento > 0) {
        if (cliente > 0)
            AdicionaSeparador(lista);
        if (modo == vESTABELECIMENTO) {
            // Clearing removes the customer lines and the separator, along with anything the
            // caller had already put in the list.
            lista.clear();
            lista << CabecalhoEstabelecimento;
        }
        if (modo != vCLIENTE) {
            for (int i = 1; i <= qtdeEstabelecimento; ++i) {
                ProcessaMensagens();
                lista << EscapaTagsImpressao(LinhaCupomTef(campos.Campo(estabelecimento, i)));
            }
        }
    }
}
