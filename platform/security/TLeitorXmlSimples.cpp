/*
 * Reads a narrow subset of XML in a single pass and, while reading, writes two texts: the one
 * libxml2 would serialise and the canonical one. Le() resets all state and moves the shared cursor
 * p_ through LeMarcacao() and LeTexto(), with abertos_ as the stack of open elements. Elements
 * record offsets into the buffers, which lets Texto() and Canonico() later cut out their parts
 * without parsing again. Input outside the subset makes a reader return false, and Le() with it;
 * the accessors are meant for use after Le() returned true.
 */
#include "platform/security/TLeitorXmlSimples.h"

#include <libxml/uri.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

bool Branco(char c)
{
    // A carriage return is not in the list, so one between attributes or after the root makes the
    // reader refuse the text.
    return c == ' ' || c == '\t' || c == '\n';
}

bool InicioNome(char c)
{
    // There is no colon here or in ParteNome(), so prefixed names such as "ds:Signature" are
    // refused. Sorting attributes and inheriting namespaces further down rely on names having no
    // prefix.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool ParteNome(char c)
{
    return InicioNome(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// A namespace that libxml2's canonical form takes: an absolute URI as libxml2 parses it. Its C14N
// refuses any other, so such a document is for the general road to judge.
bool NamespaceAbsoluto(std::string_view valor)
{
    // xmlParseURI() needs a terminated text, which a string_view does not promise.
    const std::string texto(valor);
    xmlURIPtr uri = xmlParseURI(texto.c_str());
    const bool absoluto = uri && uri->scheme && *uri->scheme;
    // xmlFreeURI() accepts null, so a failed parse needs no branch of its own.
    xmlFreeURI(uri);
    return absoluto;
}

// A character that XML 1.0 allows.
bool CaracterXml(char32_t c)
{
    // The gaps leave out the surrogates D800 to DFFF and the values FFFE and FFFF, besides the
    // control characters.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a code point already checked by the caller. For U+00E7 the second branch writes C0 | 3 =
// C3 and 80 | 27 = A7.
void AcrescentaUtf8(std::string& destino, char32_t c)
{
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Appends `texto` escaped: each byte that `troca` replaces by its replacement.
template <typename Troca> void Escapa(std::string& destino, std::string_view texto, Troca troca)
{
    const char* p = texto.data();
    const char* fim = p + texto.size();
    const char* run = p;
    for (; p < fim; ++p) {
        const char* r = troca(*p);
        if (!r)
            continue;
        // Unchanged bytes are copied as whole runs. For "a&b" in a text, "a" is appended, then
        // "&amp;", and the run restarts at "b", which the append after the loop writes.
        destino.append(run, static_cast<size_t>(p - run));
        destino.append(r);
        run = p + 1;
    }
    destino.append(run, static_cast<size_t>(fim - run));
}

// Text as libxml2 writes it back and as the canonical form has it: they differ only in how a
// carriage return is written.
void Texto(std::string& d, std::string_view t, const char* retorno)
{
    // A carriage return gets here only from a character reference, since LeCaracter() refuses a
    // raw one. Written raw, it would become a line feed at the next parse.
    Escapa(d, t, [retorno](char c) -> const char* {
        switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '\r':
            return retorno;
        default:
            return nullptr;
        }
    });
}

void TextoSerial(std::string& d, std::string_view t)
{
    Texto(d, t, "&#13;");
}

void TextoCanonico(std::string& d, std::string_view t)
{
    Texto(d, t, "&#xD;");
}

void AtributoSerial(std::string& d, std::string_view nome, std::string_view valor)
{
    d += ' ';
    d += nome;
    d += "=\"";
    // Line feeds and tabs in a value also come from references, as LeValor() turns raw ones into
    // spaces. They must go out as references or the next parse would make them spaces.
    Escapa(d, valor, [](char c) -> const char* {
        switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        case '"':
            return "&quot;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        case '\t':
            return "&#9;";
        default:
            return nullptr;
        }
    });
    d += '"';
}

void AtributoCanonico(std::string& d, std::string_view nome, std::string_view valor)
{
    d += ' ';
    d += nome;
    d += "=\"";
    // Differs from AtributoSerial() in two ways that change a digest: '>' stays as it is, and the
    // references are hexadecimal in upper case.
    Escapa(d, valor, [](char c) -> const char* {
        switch (c) {
        case '<':
            return "&lt;";
        case '&':
            return "&amp;";
        case '"':
            return "&quot;";
        case '\n':
            return "&#xA;";
        case '\r':
            return "&#xD;";
        case '\t':
            return "&#x9;";
        default:
            return nullptr;
        }
    });
    d += '"';
}

} // namespace

bool TLeitorXmlSimples::Le(const QByteArray& texto)
{
    // Keeping the array holds its buffer alive: p_, inicio_ and fim_ point into it, and undecoded
    // spans are offsets from inicio_.
    texto_ = texto;
    inicio_ = p_ = texto_.constData();
    fim_ = p_ + texto_.size();
    elementos_.clear();
    atributos_.clear();
    namespaces_.clear();
    abertos_.clear();
    aberturaPendente_ = false;
    decodificados_.clear();
    textos_.clear();
    serial_.clear();
    canonico_.clear();
    // The sizes are only estimates that save reallocations; the buffers grow when a text needs
    // more.
    const auto tamanho = static_cast<size_t>(texto.size());
    serial_.reserve(tamanho + tamanho / 8);
    canonico_.reserve(tamanho + tamanho / 8);
    textos_.reserve(tamanho / 2);
    elementos_.reserve(tamanho / 24);
    // The very first byte must be '<', so leading blanks or a byte order mark are refused.
    if (p_ == fim_ || *p_ != '<')
        return false;
    do {
        // Each reader consumes at least one byte or fails, so the loop ends; it stops once the
        // root is closed.
        if (!(*p_ == '<' ? LeMarcacao() : LeTexto()))
            return false;
    } while (!abertos_.empty() && p_ < fim_);
    if (!abertos_.empty() || elementos_.empty())
        return false;
    // Only blanks may follow the root; a second root or a trailing comment leaves p_ short of the
    // end.
    while (p_ < fim_ && Branco(*p_))
        ++p_;
    return p_ == fim_;
}

std::string_view TLeitorXmlSimples::Namespace(int e) const
{
    // An index of -1 means that no default namespace is in scope.
    const int ns = elementos_[Indice(e)].ns;
    return ns < 0 ? std::string_view() : std::string_view(namespaces_[static_cast<size_t>(ns)]);
}

std::string_view TLeitorXmlSimples::Texto(int e) const
{
    const TElemento& el = elementos_[Indice(e)];
    // An element with children gives an empty view even if it has text, and so does one without
    // text; the caller cannot tell these apart here. The view points into textos_ and lasts until
    // the next Le().
    if (el.misto || el.filhos > 0 || el.textoInicio < 0)
        return std::string_view();
    return std::string_view(textos_).substr(
        static_cast<size_t>(el.textoInicio), static_cast<size_t>(el.textoFim - el.textoInicio));
}

bool TLeitorXmlSimples::Atributo(int e, std::string_view nome, std::string_view& valor) const
{
    // The namespace declaration is not kept among the attributes, so asking for "xmlns" returns
    // false; Namespace() has it. On false, `valor` is left as it was.
    for (int a = 0; a < QuantidadeAtributos(e); ++a)
        if (NomeAtributo(e, a) == nome) {
            valor = ValorAtributo(e, a);
            return true;
        }
    return false;
}

bool TLeitorXmlSimples::LeMarcacao()
{
    if (fim_ - p_ >= 2 && p_[1] == '/')
        return LeFechamento();
    if (fim_ - p_ >= 9 && std::memcmp(p_, "<![CDATA[", 9) == 0)
        return !abertos_.empty() && LeCData();
    // Comments, processing instructions, the XML declaration and a DOCTYPE also land here and fail
    // in LeNome(), because '!' and '?' cannot start a name.
    return LeAbertura();
}

bool TLeitorXmlSimples::LeNome(TTrecho& nome)
{
    const char* inicio = p_;
    if (p_ >= fim_ || !InicioNome(*p_))
        return false;
    while (p_ < fim_ && ParteNome(*p_))
        ++p_;
    // The false flag marks a span of the source text; true, as set in LeValor(), marks one of
    // decodificados_.
    nome = TTrecho { inicio - inicio_, p_ - inicio, false };
    return true;
}

// Needs p_ before fim_. It copies one character unchanged and moves past it, and does not treat
// '&' or '<' as special, so callers must test for those first.
bool TLeitorXmlSimples::LeCaracter(std::string& destino)
{
    const auto b = static_cast<unsigned char>(*p_);
    if (b < 0x80) {
        if (b < 0x20 && b != '\t' && b != '\n')
            return false; // a carriage return would be normalised by the parser: not a plain text
        destino += static_cast<char>(b);
        ++p_;
        return true;
    }
    int extras = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        extras = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extras = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extras = 3;
        c = b & 0x07;
    } else {
        return false;
    }
    // The lead byte and its continuation bytes must all be there: with extras = 2, at least 3
    // bytes have to remain.
    if (fim_ - p_ <= extras)
        return false;
    for (int i = 1; i <= extras; ++i) {
        const auto s = static_cast<unsigned char>(p_[i]);
        if ((s & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (s & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte sequence must
    // reach. C3 A7 gives (3 << 6) | 27 hex = E7 hex and passes.
    const char32_t minimo = extras == 1 ? 0x80 : extras == 2 ? 0x800 : 0x10000;
    if (c < minimo || !CaracterXml(c))
        return false;
    destino.append(p_, static_cast<size_t>(extras + 1));
    p_ += extras + 1;
    return true;
}

bool TLeitorXmlSimples::LeReferencia(std::string& destino)
{
    // Twelve bytes hold the longest reference accepted, "&#x" with 8 digits and ";", and stop a
    // stray '&' from causing a search through the whole text.
    const char* ponto
        = static_cast<const char*>(std::memchr(p_, ';', static_cast<size_t>(std::min<qsizetype>(fim_ - p_, 12))));
    if (!ponto)
        return false;
    const std::string_view nome(p_ + 1, static_cast<size_t>(ponto - p_ - 1));
    char32_t c = 0;
    if (nome == "amp")
        c = '&';
    else if (nome == "lt")
        c = '<';
    else if (nome == "gt")
        c = '>';
    else if (nome == "quot")
        c = '"';
    else if (nome == "apos")
        c = '\'';
    else if (nome.size() >= 2 && nome[0] == '#') {
        const bool hexa = nome[1] == 'x';
        const std::string_view digitos = nome.substr(hexa ? 2 : 1);
        // Eight digits cannot overflow 32 bits, even as FFFFFFFF, so the sum below stays exact
        // until CaracterXml() judges it.
        if (digitos.empty() || digitos.size() > 8)
            return false;
        for (const char d : digitos) {
            int valor = -1;
            if (d >= '0' && d <= '9')
                valor = d - '0';
            else if (hexa && d >= 'a' && d <= 'f')
                valor = d - 'a' + 10;
            else if (hexa && d >= 'A' && d <= 'F')
                valor = d - 'A' + 10;
            if (valor < 0)
                return false;
            // For "&#xE7;" the digits give 14, then 14 * 16 + 7 = 231, which is E7 hex. An
            // upper-case "&#X" is taken as decimal and fails on the X.
            c = c * (hexa ? 16 : 10) + static_cast<char32_t>(valor);
        }
        if (!CaracterXml(c))
            return false;
    } else {
        return false; // an entity of a DTD: not a plain text
    }
    AcrescentaUtf8(destino, c);
    p_ = ponto + 1;
    return true;
}

bool TLeitorXmlSimples::LeValor(char aspas, TTrecho& valor)
{
    const char* inicio = p_;
    // The quick road: a value of plain ASCII is recorded as a span of the source and nothing is
    // copied.
    while (p_ < fim_ && *p_ != aspas) {
        const auto b = static_cast<unsigned char>(*p_);
        if (b < 0x20 || b >= 0x80 || b == '&' || b == '<')
            break;
        ++p_;
    }
    if (p_ < fim_ && *p_ == aspas) {
        valor = TTrecho { inicio - inicio_, p_ - inicio, false };
        ++p_;
        return true;
    }
    // References, blanks to normalise or characters beyond ASCII: the value is decoded.
    const qsizetype comeco = static_cast<qsizetype>(decodificados_.size());
    // The part already scanned is copied first, so the decoded value is complete. For a&amp;b this
    // adds "a", then the loop adds "&" and "b", giving a span of length 3.
    decodificados_.append(inicio, static_cast<size_t>(p_ - inicio));
    while (p_ < fim_ && *p_ != aspas) {
        const char c = *p_;
        if (c == '<')
            return false;
        // Must be tested before LeCaracter(), which would take '&' as an ordinary character. A
        // line feed written as &#10; goes this way and stays a line feed, unlike a raw one.
        if (c == '&') {
            if (!LeReferencia(decodificados_))
                return false;
        } else if (c == '\t' || c == '\n') {
            decodificados_ += ' '; // attribute-value normalisation
            ++p_;
        } else if (!LeCaracter(decodificados_)) {
            return false;
        }
    }
    if (p_ >= fim_)
        return false;
    ++p_;
    // An offset is stored and not a pointer, because decodificados_ is shared by many values and
    // may move as it grows.
    valor = TTrecho { comeco, static_cast<qsizetype>(decodificados_.size()) - comeco, true };
    return true;
}

// In the serial text a start tag waits without its '>' until something follows. Each writer of
// content calls this first; if nothing came, LeFechamento() writes "/>" instead.
void TLeitorXmlSimples::FechaAbertura()
{
    if (aberturaPendente_) {
        serial_ += '>';
        aberturaPendente_ = false;
    }
}

void TLeitorXmlSimples::AberturaCanonica(int indice, bool apice, std::string& destino) const
{
    const TElemento& e = elementos_[Indice(indice)];
    destino += '<';
    destino += Vista(e.nome);
    // With `apice` the parent is ignored, so an inherited namespace is declared on the element
    // itself, as a canonical subtree needs.
    const int doPai = !apice && e.pai >= 0 ? elementos_[Indice(e.pai)].ns : -1;
    // The texts are compared as well as the indices: a child repeating its parent's URI has a new
    // index, but the canonical form omits the repeated declaration.
    if (e.ns != doPai
        && (e.ns < 0 || doPai < 0 || namespaces_[static_cast<size_t>(e.ns)] != namespaces_[static_cast<size_t>(doPai)]))
        AtributoCanonico(destino, "xmlns", Namespace(indice));
    if (e.atributos == 1) {
        AtributoCanonico(destino, NomeAtributo(indice, 0), ValorAtributo(indice, 0));
    } else if (e.atributos > 1) {
        std::vector<int> ordem(static_cast<size_t>(e.atributos));
        for (int a = 0; a < e.atributos; ++a)
            ordem[static_cast<size_t>(a)] = a;
        // Canonical XML orders attributes by name, whatever order the source has. Id="1" comes
        // before versao="4" because upper case sorts first.
        std::sort(ordem.begin(), ordem.end(),
            [&](int a, int b) { return NomeAtributo(indice, a) < NomeAtributo(indice, b); });
        for (const int a : ordem)
            AtributoCanonico(destino, NomeAtributo(indice, a), ValorAtributo(indice, a));
    }
    destino += '>';
}

bool TLeitorXmlSimples::LeAbertura()
{
    ++p_;
    TElemento e;
    if (!LeNome(e.nome))
        return false;
    e.primeiroAtributo = static_cast<int>(atributos_.size());
    bool declarou = false;
    TTrecho ns;
    for (;;) {
        const char* antes = p_;
        while (p_ < fim_ && Branco(*p_))
            ++p_;
        if (p_ >= fim_)
            return false;
        if (*p_ == '>' || *p_ == '/')
            break;
        if (p_ == antes)
            return false; // attributes need a blank between them
        TAtributo a;
        if (!LeNome(a.nome))
            return false;
        while (p_ < fim_ && Branco(*p_))
            ++p_;
        if (p_ >= fim_ || *p_ != '=')
            return false;
        ++p_;
        while (p_ < fim_ && Branco(*p_))
            ++p_;
        if (p_ >= fim_ || (*p_ != '"' && *p_ != '\''))
            return false;
        const char aspas = *p_++;
        if (!LeValor(aspas, a.valor))
            return false;
        const std::string_view nome = Vista(a.nome);
        if (nome == "xmlns") {
            // Refusing xmlns="" means that a namespace once in scope is never undone, so a child
            // always has one if its parent does.
            if (declarou || a.valor.tamanho == 0 || !NamespaceAbsoluto(Vista(a.valor)))
                return false;
            declarou = true;
            ns = a.valor;
            continue;
        }
        // No other element's attributes are added while this tag is read, so its own form one
        // contiguous range from primeiroAtributo to the end.
        for (size_t k = static_cast<size_t>(e.primeiroAtributo); k < atributos_.size(); ++k)
            if (Vista(atributos_[k].nome) == nome)
                return false;
        atributos_.push_back(a);
        ++e.atributos;
    }
    const bool vazio = *p_ == '/';
    if (vazio && (fim_ - p_ < 2 || p_[1] != '>'))
        return false;
    p_ += vazio ? 2 : 1;

    // Closes the parent's waiting start tag, which has to happen before this child writes its own
    // '<'.
    FechaAbertura();
    e.pai = abertos_.empty() ? -1 : abertos_.back();
    if (e.pai >= 0) {
        // This reference must not be used after the push_back() below, which may move the
        // elements.
        TElemento& pai = elementos_[Indice(e.pai)];
        ++pai.filhos;
        e.ns = pai.ns;
    }
    if (declarou) {
        e.declaraNs = true;
        namespaces_.emplace_back(Vista(ns));
        e.ns = static_cast<int>(namespaces_.size()) - 1;
    }
    const int indice = static_cast<int>(elementos_.size());
    // The element has to be stored before its tags are written, since Namespace(), NomeAtributo()
    // and AberturaCanonica() find it by index.
    elementos_.push_back(e);
    TElemento& novo = elementos_.back();
    novo.serialInicio = static_cast<qsizetype>(serial_.size());
    serial_ += '<';
    serial_ += Vista(novo.nome);
    if (declarou)
        AtributoSerial(serial_, "xmlns", Namespace(indice));
    for (int a = 0; a < novo.atributos; ++a)
        AtributoSerial(serial_, NomeAtributo(indice, a), ValorAtributo(indice, a));
    AberturaCanonica(indice, false, canonico_);
    // Marks the place just after the canonical start tag, so Canonico() can put a different start
    // tag in front of the same content.
    novo.canonicoConteudo = static_cast<qsizetype>(canonico_.size());

    if (vazio) {
        serial_ += "/>";
        // The canonical form has no empty tags: <a/> is written as <a></a>.
        canonico_ += "</";
        canonico_ += Vista(novo.nome);
        canonico_ += '>';
        novo.serialFim = static_cast<qsizetype>(serial_.size());
        novo.canonicoFim = static_cast<qsizetype>(canonico_.size());
        // An empty tag never enters abertos_, so a root written as one finds the stack empty and
        // is refused.
        return !abertos_.empty();
    }
    abertos_.push_back(indice);
    aberturaPendente_ = true;
    return true;
}

bool TLeitorXmlSimples::LeFechamento()
{
    p_ += 2;
    TTrecho trecho;
    if (abertos_.empty() || !LeNome(trecho))
        return false;
    while (p_ < fim_ && Branco(*p_))
        ++p_;
    if (p_ >= fim_ || *p_ != '>')
        return false;
    ++p_;
    TElemento& e = elementos_[Indice(abertos_.back())];
    const std::string_view nome = Vista(e.nome);
    // The end tag must name the innermost open element, which refuses crossed tags such as
    // <a><b></a></b>.
    if (Vista(trecho) != nome)
        return false;
    // Nothing was written since the start tag, so <a></a> becomes <a/> in the serial text while
    // the canonical one keeps both tags.
    if (aberturaPendente_) {
        serial_ += "/>";
        aberturaPendente_ = false;
    } else {
        serial_ += "</";
        serial_ += nome;
        serial_ += '>';
    }
    canonico_ += "</";
    canonico_ += nome;
    canonico_ += '>';
    e.serialFim = static_cast<qsizetype>(serial_.size());
    e.canonicoFim = static_cast<qsizetype>(canonico_.size());
    abertos_.pop_back();
    return true;
}

void TLeitorXmlSimples::AcrescentaTexto(qsizetype inicio)
{
    TElemento& e = elementos_[Indice(abertos_.back())];
    const auto fim = static_cast<qsizetype>(textos_.size());
    // Expects the new piece already at the end of textos_. Adjacent pieces, such as text followed
    // by CDATA, extend the range. In <a>x<b>y</b>z</a> the "z" starts at 2 while the range of a
    // ended at 1, so a is marked mixed.
    if (e.textoInicio < 0)
        e.textoInicio = inicio;
    else if (e.textoFim != inicio)
        e.misto = true;
    e.textoFim = fim;
}

bool TLeitorXmlSimples::LeCData()
{
    const char* inicio = p_ + 9;
    const char* fimCData = nullptr;
    for (const char* q = inicio; fim_ - q >= 3; ++q)
        if (q[0] == ']' && q[1] == ']' && q[2] == '>') {
            fimCData = q;
            break;
        }
    if (!fimCData)
        return false;
    const auto comeco = static_cast<qsizetype>(textos_.size());
    p_ = inicio;
    // A character cut off by the end mark fails by itself, since ']' is not a continuation byte;
    // the cursor cannot jump over fimCData.
    while (p_ < fimCData)
        if (!LeCaracter(textos_))
            return false;
    if (p_ != fimCData)
        return false;
    p_ = fimCData + 3;
    FechaAbertura();
    const std::string_view conteudo = std::string_view(textos_).substr(static_cast<size_t>(comeco));
    // The serial text keeps the section as it was, while the canonical one replaces it by escaped
    // text: a<b inside CDATA becomes a&lt;b.
    serial_ += "<![CDATA[";
    serial_ += conteudo;
    serial_ += "]]>";
    TextoCanonico(canonico_, conteudo);
    AcrescentaTexto(comeco);
    return true;
}

bool TLeitorXmlSimples::LeTexto()
{
    if (abertos_.empty())
        return false;
    const auto comeco = static_cast<qsizetype>(textos_.size());
    while (p_ < fim_ && *p_ != '<') {
        const char* run = p_;
        while (p_ < fim_) {
            const auto b = static_cast<unsigned char>(*p_);
            // Ordinary ASCII is copied in runs; these are the bytes that end the text or need a
            // closer look.
            if (b < 0x20 || b >= 0x80 || b == '<' || b == '&' || b == ']')
                break;
            ++p_;
        }
        textos_.append(run, static_cast<size_t>(p_ - run));
        if (p_ >= fim_ || *p_ == '<')
            break;
        if (*p_ == '&') {
            if (!LeReferencia(textos_))
                return false;
        } else if (*p_ == ']') {
            // XML forbids "]]>" in plain text, but a lone ']' is allowed and copied.
            if (fim_ - p_ >= 3 && p_[1] == ']' && p_[2] == '>')
                return false;
            textos_ += ']';
            ++p_;
        } else if (!LeCaracter(textos_)) {
            return false;
        }
    }
    FechaAbertura();
    // The view is taken only after textos_ has stopped growing. It holds decoded text, which both
    // writers escape again: R&amp;D is stored as R&D and written back as R&amp;D.
    const std::string_view texto = std::string_view(textos_).substr(static_cast<size_t>(comeco));
    TextoSerial(serial_, texto);
    TextoCanonico(canonico_, texto);
    AcrescentaTexto(comeco);
    return true;
}

QByteArray TLeitorXmlSimples::Canonico(int e) const
{
    const TElemento& el = elementos_[Indice(e)];
    std::string inicio;
    // Only the start tag is rebuilt; content and end tag are copied from canonico_. For b in <a
    // xmlns="urn:x"><b>t</b></a> this gives <b xmlns="urn:x"> followed by t</b>. Descendants need
    // no change, as their tags were written relative to their own parents.
    AberturaCanonica(e, true, inicio);
    QByteArray c;
    c.reserve(static_cast<qsizetype>(inicio.size()) + el.canonicoFim - el.canonicoConteudo);
    c.append(inicio.data(), static_cast<qsizetype>(inicio.size()));
    c.append(canonico_.data() + el.canonicoConteudo, el.canonicoFim - el.canonicoConteudo);
    return c;
}
