/*
 * Builds the XML text of a fiscal document by appending groups and fields, and collects alerts
 * about values that break their limits. A field goes from Renderiza, which makes its text, through
 * the size checks of wCampo to the escaping and the append; the document helpers all end in
 * wCampo. Groups keep a path of open tags that the alerts quote, so they must be opened and closed
 * in order. Alongside, formaSimples_ records whether the text so far is one that libxml2 would
 * write back unchanged. Marca and VoltaA undo what was appended after a given point.
 */
#include "fiscal/model/TGerador.h"

#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/os/ArquivosPrivados.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringBuilder>

#include <limits>
#include <stdexcept>

namespace {

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMenor = QStringLiteral("Tamanho menor que o mínimo permitido");
const QString kMaior = QStringLiteral("Tamanho maior que o máximo permitido");
const QString kInvalido = QStringLiteral("Conteúdo inválido");

// Whether the text holds one of the items of a "|a|b|" list after a "|" put in front of it. The
// lists change seldom: the last one split is kept.
bool ComecaComItem(const QString& lista, const QString& texto)
{
    if (lista.isEmpty())
        return false;
    struct TListaSeparada {
        QString lista;
        QStringList itens;
        quint64 iniciais[2] = { 0, 0 }; // the first characters of the items (ASCII), as bits
        bool outraInicial = false; // an item starts with a character outside ASCII
    };
    // Two slots, because wGrupo asks about two different lists in turn and a single slot would be
    // split again at each question. Being per thread, they need no lock.
    thread_local TListaSeparada separadas[2];
    thread_local int proxima = 0;
    TListaSeparada* achada = nullptr;
    // A shared buffer settles the match without comparing characters. The slot holds its own
    // reference to the text, so a later edit of the caller's list detaches and cannot alter what
    // was split.
    for (TListaSeparada& s : separadas)
        if (s.lista.isSharedWith(lista) || (!s.lista.isEmpty() && s.lista == lista))
            achada = &s;
    if (!achada) {
        achada = &separadas[proxima];
        proxima = 1 - proxima;
        achada->lista = lista;
        achada->itens.clear();
        achada->iniciais[0] = achada->iniciais[1] = 0;
        achada->outraInicial = false;
        for (const QString& item : lista.split('|', Qt::SkipEmptyParts)) {
            achada->itens.append('|' + item);
            const char16_t c = item.front().unicode();
            if (c < 128)
                achada->iniciais[c / 64] |= quint64(1) << (c % 64);
            else
                achada->outraInicial = true;
        }
    }
    // '|' + texto contains '|' + item: either texto starts with item, or holds it after a '|'.
    const bool temBarra = texto.contains(QLatin1Char('|'));
    if (!temBarra) {
        // The split drops empty items, so an empty text can start with none of them.
        if (texto.isEmpty())
            return false;
        const char16_t c = texto.front().unicode();
        if (c < 128 ? !(achada->iniciais[c / 64] & (quint64(1) << (c % 64))) : !achada->outraInicial)
            return false; // no item starts as texto does
    }
    for (const QString& item : std::as_const(achada->itens)) {
        // Items are stored with their bar, skipped here. This is a prefix test: the item "det"
        // also matches "detPag".
        if (texto.startsWith(QStringView(item).mid(1)))
            return true;
        if (temBarra && texto.contains(item))
            return true;
    }
    return false;
}

// The text without blanks at its ends: the text itself when it has none (no copy is made).
const QString& Aparado(const QString& texto, QString& aparado)
{
    // The result refers to one of the two arguments, so both must outlive it; aparado is filled
    // only when there is something to trim.
    if (texto.isEmpty() || (texto.front().unicode() > ' ' && texto.back().unicode() > ' '))
        return texto;
    aparado = AparaTexto(texto);
    return aparado;
}

// True for an empty text as well, which is how a number without a decimal part passes as having no
// decimals.
bool SoZeros(const QString& texto)
{
    for (const QChar c : texto)
        if (c != '0' && c != '.' && c != '-')
            return false;
    return true;
}

// A value written without the text treatment stays well-formed: a whole CDATA section is kept,
// markup characters are escaped and entity references already present are left alone.
QString TextoSemTratamento(const QString& texto)
{
    // The first end mark must also be the last three characters. A text that closes its section
    // early and goes on is escaped like any other.
    if (texto.startsWith(QLatin1String("<![CDATA[")) && texto.endsWith(QLatin1String("]]>"))
        && texto.indexOf(QLatin1String("]]>")) == texto.size() - 3)
        return texto;
    static const QRegularExpression entidade(QStringLiteral("^&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"));
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == '<')
            r += QLatin1String("&lt;");
        else if (c == '>')
            r += QLatin1String("&gt;");
        else if (c == '&' && !entidade.match(QStringView(texto).mid(i, 16)).hasMatch())
            r += QLatin1String("&amp;");
        else
            r += c;
    }
    return r;
}

// A code unit that breaks the plain form wherever it is: a control character other than a tab or
// a line feed, a carriage return, a non-character or half of a broken surrogate pair.
bool UnidadeForaDaForma(QStringView texto, qsizetype& i)
{
    const char16_t c = texto[i].unicode();
    if (c < 0x20)
        return c != '\t' && c != '\n';
    if (c < 0xD800)
        return false;
    if (c <= 0xDBFF) {
        // A whole pair is accepted, and i is left on its second half so that the caller's loop
        // steps past both units.
        if (i + 1 < texto.size() && texto[i + 1].unicode() >= 0xDC00 && texto[i + 1].unicode() <= 0xDFFF) {
            ++i;
            return false;
        }
        return true;
    }
    // Units from 0xDC00 on arrive here; a low half is broken because a proper one was consumed
    // along with its high half.
    return c <= 0xDFFF || c == 0xFFFE || c == 0xFFFF;
}

// Character data as written in the plain form: markup only as &amp;, &lt; and &gt;.
bool TextoSimples(QStringView texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c == '<' || c == '>' || c == '\r')
            return false;
        if (c == '&') {
            // Other references are valid XML but not plain: a parser turns "&quot;" into the
            // character itself, and the writer leaves that unescaped in text.
            const QStringView resto = texto.sliced(i);
            if (!resto.startsWith(QLatin1StringView("&amp;")) && !resto.startsWith(QLatin1StringView("&lt;"))
                && !resto.startsWith(QLatin1StringView("&gt;")))
                return false;
        } else if (UnidadeForaDaForma(texto, i)) {
            return false;
        }
    }
    return true;
}

// An attribute value that needs no escaping and that parsers leave as it stands.
bool ValorSimples(QStringView valor)
{
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char16_t c = valor[i].unicode();
        // Stricter than for text: an ampersand fails even as part of "&amp;", and so do tabs and
        // line feeds, which a parser changes to blanks in attribute values.
        if (c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"' || UnidadeForaDaForma(valor, i))
            return false;
    }
    return true;
}

// A name must start with an ASCII letter or underscore. A colon is refused, so a namespace prefix
// ends the plain form.
bool NomeSimples(QStringView nome)
{
    if (nome.isEmpty())
        return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = nome[i].unicode();
        const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letra && (i == 0 || !((c >= '0' && c <= '9') || c == '.' || c == '-')))
            return false;
    }
    return true;
}

// A field ready for checking. vazio is not the same as an empty conteudo: an optional zero is
// vazio although its text may be "0.00". The limits travel with the text because decimals may
// widen them.
struct TCampoRenderizado {
    QString conteudo;
    bool vazio = false;
    int minimo = 0;
    int maximo = 0;
};

QString FormataData(const QDateTime& m, TnfTipoCampo tipo)
{
    switch (tipo) {
    case TnfTipoCampo::tcDat:
        return m.toString(QStringLiteral("yyyy-MM-dd"));
    case TnfTipoCampo::tcDatCFe:
        return m.toString(QStringLiteral("yyyyMMdd"));
    case TnfTipoCampo::tcDatVcto:
        return m.toString(QStringLiteral("dd/MM/yyyy"));
    case TnfTipoCampo::tcDatBol:
        return m.toString(QStringLiteral("ddMMyyyy"));
    case TnfTipoCampo::tcDatHor:
        return m.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    default:
        return m.toString(QStringLiteral("yyyyMMddHHmmss")); // tcDatHorCFe
    }
}

// Makes the text of a value by its type and decides whether it counts as empty; it writes nothing
// and raises no alerts, which is left to wCampo.
TCampoRenderizado Renderiza(
    TnfTipoCampo tipo, const TValorCampo& valor, int min, int max, int ocorrencias, const TGeradorOpcoes& opcoes)
{
    TCampoRenderizado r;
    r.minimo = min;
    r.maximo = max;
    switch (tipo) {
    case TnfTipoCampo::tcStr:
    case TnfTipoCampo::tcEsp:
        r.conteudo = AparaTexto(valor.Texto());
        r.vazio = r.conteudo.isEmpty();
        break;
    case TnfTipoCampo::tcStrOrig:
        r.conteudo = valor.Texto();
        r.vazio = r.conteudo.isEmpty();
        break;
    case TnfTipoCampo::tcNumStr:
        r.conteudo = AparaTexto(valor.Texto());
        // Emptiness is settled before the zeros are added; otherwise a missing value with a
        // minimum size would look filled in.
        r.vazio = r.conteudo.isEmpty();
        if (r.conteudo.size() < min)
            r.conteudo = PreencherEsquerda(r.conteudo, min, '0');
        break;
    case TnfTipoCampo::tcInt:
    case TnfTipoCampo::tcInt64: {
        qint64 inteiro = 0;
        // A value that gives no integer, or one beyond 32 bits under tcInt, is rendered as 0. A
        // zero counts as empty only when ocorrencias is 0.
        if (!valor.Inteiro(inteiro)
            || (tipo == TnfTipoCampo::tcInt
                && (inteiro < std::numeric_limits<qint32>::min() || inteiro > std::numeric_limits<qint32>::max())))
            inteiro = 0;
        r.conteudo = QString::number(inteiro);
        r.vazio = inteiro == 0 && ocorrencias == 0;
        if (r.conteudo.size() < min)
            r.conteudo = PreencherEsquerda(r.conteudo, min, '0');
        break;
    }
    case TnfTipoCampo::tcDat:
    case TnfTipoCampo::tcDatCFe:
    case TnfTipoCampo::tcDatVcto:
    case TnfTipoCampo::tcDatBol:
    case TnfTipoCampo::tcDatHor:
    case TnfTipoCampo::tcDatHorCFe: {
        const QDateTime momento = valor.DataHora();
        r.vazio = !momento.isValid();
        r.conteudo = r.vazio ? QString() : FormataData(momento, tipo);
        break;
    }
    case TnfTipoCampo::tcHor:
    case TnfTipoCampo::tcHorCFe: {
        const QTime hora = valor.Hora();
        // The time 00:00:00 counts as no time at all.
        r.vazio = hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0;
        r.conteudo = r.vazio
            ? QString()
            : hora.toString(tipo == TnfTipoCampo::tcHor ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case TnfTipoCampo::tcBoolStr:
        // vazio stays false here, so a false value is written even when the field is optional.
        r.conteudo = valor.Logico() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    default: {
        const int casas = CasasDecimaisDoTipo(tipo);
        // The limits given count digits and the decimal separator takes one more place, so a
        // maximum of 15 admits 16 characters.
        if (!opcoes.SuprimirDecimais) {
            ++r.minimo;
            ++r.maximo;
        }
        valor.DecimalComCasas(casas, r.conteudo);
        // Must run before the separator is replaced, because SoZeros knows the point alone and
        // "0,00" would not pass as zero.
        const bool zero = SoZeros(r.conteudo);
        r.vazio = zero && ocorrencias == 0;
        // With suppression on, "12.00" becomes "12" while "12.50" keeps both decimals.
        if (opcoes.SuprimirDecimais && SoZeros(r.conteudo.section('.', 1)))
            r.conteudo = r.conteudo.section('.', 0, 0);
        if (opcoes.DecimalChar != QLatin1Char('.'))
            r.conteudo.replace('.', opcoes.DecimalChar);
        if (r.conteudo.size() < r.minimo)
            r.conteudo = PreencherEsquerda(r.conteudo, r.minimo, '0');
        break;
    }
    }
    return r;
}

} // namespace

TGerador::TGerador()
    : Opcoes(std::make_unique<TGeradorOpcoes>())
{
}

TGerador::~TGerador() = default;

// Empty content ends the plain form too, because libxml2 would write such an element in its short
// form. The flag is only cleared here, so one failure lasts until VoltaA restores an earlier
// state.
void TGerador::ConfereConteudo(const QString& conteudo)
{
    if (formaSimples_ && (conteudo.isEmpty() || !TextoSimples(conteudo)))
        formaSimples_ = false;
}

// Must be called before the tag is appended: a closing tag is compared with the current end of the
// text, and raiz is true only while that text is empty.
void TGerador::ConfereAbertura(const QString& tag, bool raiz)
{
    if (!formaSimples_)
        return;
    const QStringView texto(tag);
    if (texto.startsWith('/')) {
        // If nothing was added since the last opening tag, this closing tag would leave an empty
        // element, which libxml2 shortens.
        formaSimples_ = NomeSimples(texto.sliced(1)) && ArquivoFormatoXML.size() != fimAbertura_;
        return;
    }
    const qsizetype branco = texto.indexOf(' ');
    if (branco < 0) {
        formaSimples_ = NomeSimples(texto);
        return;
    }
    // One attribute, written as libxml2 writes it back: name="value".
    const QStringView atributo = texto.sliced(branco + 1);
    const qsizetype igual = atributo.indexOf('=');
    const QStringView nome = igual < 0 ? QStringView() : atributo.first(igual);
    // The smallest attribute is a name, an equals sign and two quotes, hence igual + 3. A second
    // attribute fails in ValorSimples, since its quotes fall inside the value examined. A
    // namespace declaration is plain only on the root element.
    formaSimples_ = NomeSimples(texto.first(branco)) && NomeSimples(nome) && atributo.size() >= igual + 3
        && atributo[igual + 1] == '"' && atributo.endsWith('"')
        && ValorSimples(atributo.sliced(igual + 2, atributo.size() - igual - 3))
        && (nome != QLatin1StringView("xmlns") || raiz);
}

// atributo comes with its leading blank, or empty. Any attribute on a field ends the plain form;
// no closer look is taken, unlike for groups.
void TGerador::EscreveElemento(const QString& tag, const QString& atributo, const QString& conteudo)
{
    if (formaSimples_ && (!atributo.isEmpty() || !NomeSimples(tag)))
        formaSimples_ = false;
    ConfereConteudo(conteudo);
    if (Opcoes->IdentarXML) {
        Escreve('<' + tag + atributo + '>' + conteudo + QStringLiteral("</") + tag + '>');
        return;
    }
    // One append of the whole element: the text grows by its own (geometric) steps, where reserving
    // the exact size at every element would move it at every element.
    ArquivoFormatoXML += QLatin1Char('<') % tag % atributo % QLatin1Char('>') % conteudo % QLatin1String("</") % tag
        % QLatin1Char('>');
}

// Appends one complete piece, on its own line when indenting. Line breaks and indentation, like a
// short-form element, take the text out of the plain form. Depth may fall below zero and is then
// treated as zero.
void TGerador::Escreve(const QString& elemento)
{
    if (Opcoes->IdentarXML || elemento.endsWith(QLatin1StringView("/>")))
        formaSimples_ = false;
    if (Opcoes->IdentarXML)
        ArquivoFormatoXML += QString(Opcoes->TamanhoIdentacao * qMax(0, Opcoes->ProfundidadeIdentacao), ' ') + elemento
            + QLatin1String("\r\n");
    else
        ArquivoFormatoXML += elemento;
}

// Writes an opening tag, or a closing one when TAG starts with a slash, and keeps the tag path and
// indentation depth in step. TAG may carry attributes after the name.
void TGerador::wGrupo(const QString& TAG, const QString& ID, bool Identar)
{
    const bool fim = TAG.startsWith('/');
    // The prefix goes after the slash of a closing tag, not in front of it.
    const QString tag = Prefixo.isEmpty() ? TAG : fim ? '/' + Prefixo + TAG.mid(1) : Prefixo + TAG;

    gtNivel(ID);
    if (tag.contains(QLatin1Char('=')) && (tag.contains(QLatin1String("=\"")) || tag.contains(QLatin1String("= \"")))) {
        const qsizetype branco = tag.indexOf(' ');
        // Picks out the first attribute for gtCampo: det nItem="1" has its blank at 3, equals sign
        // at 9 and quotes at 10 and 12, which yields "nItem" and "1".
        const qsizetype igual = tag.indexOf('=', branco);
        const qsizetype aspas = tag.indexOf('"');
        const qsizetype aspas2 = tag.indexOf('"', aspas + 1);
        if (branco >= 0 && igual > branco && aspas2 > aspas)
            gtCampo(tag.mid(branco + 1, igual - branco - 1), tag.mid(aspas + 1, aspas2 - aspas - 1));
    }

    if (!ComecaComItem(ListaTagsForaDoNivel, tag)) {
        if (!fim) {
            caminhoTags_ += QLatin1Char('<') % tag % QLatin1Char('>');
        } else {
            const QStringView nome = QStringView(tag).sliced(1);
            // The path stores opening tags with their attributes, so det with its item number
            // would not be found by its bare name. It is located by its beginning, and the path is
            // cut there with everything that follows.
            if (nome.startsWith(QLatin1String("det"))) {
                const qsizetype p = caminhoTags_.indexOf(QLatin1String("<det"));
                if (p >= 0)
                    caminhoTags_.truncate(p);
            } else {
                // The first "<nome>" of the path, found without making the text to look for.
                const QStringView caminho(caminhoTags_);
                for (qsizetype p = caminho.indexOf(nome); p >= 0; p = caminho.indexOf(nome, p + 1))
                    if (p > 0 && caminho[p - 1] == '<' && p + nome.size() < caminho.size()
                        && caminho[p + nome.size()] == '>') {
                        // Starts at the bracket before the name and takes both brackets along,
                        // hence two characters more than the name.
                        caminhoTags_.remove(p - 1, nome.size() + 2);
                        break;
                    }
            }
        }
    }

    ConfereAbertura(tag, ArquivoFormatoXML.isEmpty());
    // Depth drops before a closing tag is written and rises after an opening one, so both tags of
    // a group stand in the same column.
    if (Identar && fim)
        --Opcoes->ProfundidadeIdentacao;
    // For an opening tag in this list with Identar set, this step and the increase below cancel
    // out: the tag stands one level to the left and its children stay at the present depth.
    if (ComecaComItem(ListaTagsSemIdentacao, tag))
        --Opcoes->ProfundidadeIdentacao;
    if (Opcoes->IdentarXML)
        Escreve('<' + tag + '>');
    else
        ArquivoFormatoXML += QLatin1Char('<') % tag % QLatin1Char('>');
    // The closing tag is compared with this position to detect an empty group; -1 matches no size,
    // so two closing tags in a row are not mistaken for one.
    fimAbertura_ = fim ? -1 : ArquivoFormatoXML.size();
    if (Identar && !fim)
        ++Opcoes->ProfundidadeIdentacao;
}

// Checks a field, records alerts and writes it. A negative ocorrencias skips it altogether, 0
// writes it only when it has a value, and 1 writes it even when empty. An alert does not stop the
// writing.
void TGerador::wCampo(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
    const TValorCampo& valor, const QString& Descricao, bool ParseTextoXML, const QString& Atributo)
{
    if (ocorrencias < 0)
        return;
    QString idAparado, tagAparado;
    const QString& id = Aparado(ID, idAparado);
    // With a prefix, the joined name is stored in tagAparado so that the reference has something
    // lasting to refer to.
    const QString& tag = Prefixo.isEmpty() ? Aparado(TAG, tagAparado) : (tagAparado = Prefixo + AparaTexto(TAG));

    const TCampoRenderizado r = Renderiza(Tipo, valor, min, max, ocorrencias, *Opcoes);
    if (Tipo == TnfTipoCampo::tcEsp && !TextoNumerico(r.conteudo))
        wAlerta(id, tag, Descricao, kInvalido);

    // The size is the text's in the layout's character set, where a character may take more than
    // one ("€" is "EUR"), so that a text the schema's length would refuse is told here.
    const qsizetype tamanho = ParseTextoXML ? TextoNoConjuntoDoLayout(r.conteudo).size() : r.conteudo.size();
    QString alerta;
    // A required field with a minimum of 0 may be empty without an alert; the document helpers
    // rely on this.
    if (ocorrencias == 1 && r.vazio && r.minimo > 0)
        alerta = kNenhumValor;
    else if (tamanho > 0 && tamanho < r.minimo)
        alerta = kMenor;
    // Tested apart from the checks above, so a text over the maximum always reports this.
    if (tamanho > r.maximo)
        alerta = kMaior;
    if (!alerta.isEmpty()) {
        // Size alerts show the value as it was given, before padding or trimming.
        if (alerta != kNenhumValor && !r.vazio)
            alerta += QStringLiteral(" [") + valor.Texto() + ']';
        wAlerta(id, tag, Descricao, alerta);
    }

    // Validation alone ends here: the alerts are recorded, and neither gtCampo nor the XML sees
    // the field.
    if (Opcoes->SomenteValidar)
        return;
    gtCampo(tag, r.vazio ? QString() : r.conteudo);

    QString atributo = AparaTexto(Atributo);
    if (!atributo.isEmpty())
        atributo.prepend(' ');
    if (ocorrencias == 1 && r.vazio) {
        formaSimples_ = false; // libxml2 writes an empty element back as <tag/>
        Escreve(Opcoes->TagVaziaNoFormatoResumido ? '<' + tag + atributo + QStringLiteral("/>")
                                                  : '<' + tag + atributo + QStringLiteral("></") + tag + '>');
    } else if (ocorrencias == 1 || !r.vazio) {
        EscreveElemento(tag, atributo,
            ParseTextoXML ? NormalizarTextoXML(
                Opcoes->RetirarEspacos, r.conteudo, Opcoes->RetirarAcentos, true, Opcoes->QuebraLinha)
                          : TextoSemTratamento(r.conteudo));
    }
}

// Chooses the element by the count of digits: 1 to 11 go out as CPF under ID2, anything else, none
// included, as CNPJ under ID1.
void TGerador::wCampoCNPJCPF(
    const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio, bool PreencheZeros)
{
    QString digitos = ApenasDigitos(AparaTexto(CNPJCPF));
    qsizetype n = digitos.size();
    const int ocorrencias = obrigatorio ? 1 : 0;
    if (n >= 1 && n <= 11) {
        if (PreencheZeros && n != 11) {
            digitos = PreencherEsquerda(digitos, 11, '0');
            n = 11;
        }
        wCampo(TnfTipoCampo::tcStr, ID2, QStringLiteral("CPF"), 0, 11, ocorrencias, digitos);
        if (!CPFValido(digitos))
            wAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), kInvalido);
    } else {
        // An optional number without digits is not filled, since 14 zeros would make it look
        // present and have it written.
        if (PreencheZeros && n != 14 && (obrigatorio || n > 0)) {
            digitos = PreencherEsquerda(digitos, 14, '0');
            n = 14;
        }
        wCampo(TnfTipoCampo::tcStr, ID1, QStringLiteral("CNPJ"), 0, 14, ocorrencias, digitos);
        if (n > 0 && !CNPJValido(digitos))
            wAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kInvalido);
    }
    // With PreencheZeros on, n is 0, 11 or 14 by now, so this alert concerns numbers left at their
    // own length.
    if (n != 0 && n != 11 && n != 14)
        wAlerta(ID1 + '-' + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"), kInvalido);
}

void TGerador::CampoDocumento(const QString& ID, const QString& TAG, const QString& numero, int tamanho,
    const QString& Descricao, int cPais, bool obrigatorio, bool (*valido)(const QString&))
{
    if (cPais != 1058) {
        // Limits of 0 keep the required but empty element from raising an alert.
        wCampo(TnfTipoCampo::tcStr, ID, TAG, 0, 0, 1, QString()); // a foreign party: an empty element
        return;
    }
    const QString digitos = ApenasDigitos(AparaTexto(numero));
    // Equal minimum and maximum make wCampo report any other length that is not empty.
    wCampo(TnfTipoCampo::tcEsp, ID, TAG, tamanho, tamanho, obrigatorio ? 1 : 0, digitos, Descricao);
    if (!valido(digitos))
        wAlerta(ID, TAG, Descricao, kInvalido);
}

void TGerador::wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio)
{
    CampoDocumento(ID, QStringLiteral("CNPJ"), CNPJ, 14, QStringLiteral("CNPJ(MF)"), cPais, obrigatorio, CNPJValido);
}

void TGerador::wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio)
{
    CampoDocumento(ID, QStringLiteral("CPF"), CPF, 11, QStringLiteral("CPF"), cPais, obrigatorio, CPFValido);
}

// Fills the placeholders of FormatoAlerta and adds one line to the list. The path is the one at
// the time of the call, so the alert names the groups open at that moment; a blank alert adds
// nothing.
void TGerador::wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta)
{
    if (AparaTexto(Alerta).isEmpty())
        return;
    QString linha = Opcoes->FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), caminhoTags_);
    linha.replace(QLatin1String("%TAG%"), TAG);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), Alerta);
    linha.replace(QLatin1String("%DESCRICAO%"), AparaTexto(Descricao));
    ListaDeAlertas.append(linha);
}

// Records sizes rather than copies of the texts, so a mark is good while they have merely grown
// since. Indentation depth is not recorded: mark and return belong at the same depth.
TGerador::TMarca TGerador::Marca() const
{
    TMarca m;
    m.Xml = ArquivoFormatoXML.size();
    m.Txt = ArquivoFormatoTXT.size();
    m.Alertas = ListaDeAlertas.size();
    m.FimAbertura = fimAbertura_;
    m.IDNivel = IDNivel;
    m.CaminhoTags = caminhoTags_;
    m.FormaSimples = formaSimples_;
    return m;
}

bool TGerador::VoltaA(const TMarca& marca)
{
    // Everything is compared before anything is cut, so a false result leaves the generator as it
    // was. Only sizes are checked; the mark must come from this same text.
    if (marca.Xml < 0 || marca.Xml > ArquivoFormatoXML.size() || marca.Txt > ArquivoFormatoTXT.size()
        || marca.Alertas > ListaDeAlertas.size())
        return false;
    ArquivoFormatoXML.truncate(marca.Xml);
    ArquivoFormatoTXT.truncate(marca.Txt);
    ListaDeAlertas.erase(ListaDeAlertas.begin() + marca.Alertas, ListaDeAlertas.end());
    fimAbertura_ = marca.FimAbertura;
    IDNivel = marca.IDNivel;
    caminhoTags_ = marca.CaminhoTags;
    // Whatever broke the plain form after the mark has just been cut away, so the flag may become
    // true again.
    formaSimples_ = marca.FormaSimples;
    return true;
}

// Takes the text as it comes, without escaping or alerts. Nothing here examines it, so any text at
// all ends the plain form.
void TGerador::wTexto(const QString& Texto)
{
    if (!Texto.isEmpty())
        formaSimples_ = false;
    ArquivoFormatoXML += Texto;
}

bool TGerador::SalvarArquivo(const QString& CaminhoArquivo, TnfFormatoGravacao FormatoGravacao)
{
    // A saved document is readable by the terminal's user only.
    QFile arquivo(CaminhoArquivo);
    // Access is restricted while the file is still empty, before any content reaches the disk.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate, PermissoesArquivoPrivado)
        || !RestringeArquivo(CaminhoArquivo))
        throw std::runtime_error("Não foi possível gravar o arquivo " + CaminhoArquivo.toStdString() + ": "
            + arquivo.errorString().toStdString());
    const QString& texto = FormatoGravacao == TnfFormatoGravacao::fgTXT ? ArquivoFormatoTXT : ArquivoFormatoXML;
    // The final line feed goes to the file alone; the text in memory keeps its size, on which
    // marks depend.
    arquivo.write((texto + '\n').toUtf8());
    return true;
}

// The result starts with a blank so that it can be joined straight to a group's tag name, the form
// in which wGrupo and ConfereAbertura look for an attribute.
QString AtributoXML(const QString& Nome, const QString& Valor)
{
    return ' ' + Nome + QStringLiteral("=\"") + EscaparTextoXML(Valor) + '"';
}
