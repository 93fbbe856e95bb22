#pragma once
// A one-pass reader of the plain XML that the program's writers produce: elements with unprefixed
// names, attributes, default namespace declarations, text with the predefined entities and
// character references, and CDATA sections. Anything else (comments, processing instructions, a
// DTD, prefixes, a carriage return, a character XML does not allow, a document that is not well
// formed) makes it give up, and the caller takes the general road through libxml2 and xmlsec.
//
// For a text it accepts it gives the two forms the signing layer needs without building a tree:
// the document as libxml2 writes it back (the form of a signed text), and the Canonical XML 1.0
// form (without comments) of any element, as the signature's digest reads it. Names and values
// point into the text read or into the reader's own buffers: they live as long as the reader.

#include <QByteArray>

#include <string>
#include <string_view>
#include <vector>

class TLeitorXmlSimples {
public:
    // Reads a document (UTF-8, starting at its root element); false when the text is outside the
    // plain form or not well formed.
    bool Le(const QByteArray& texto);

    // Elements in document order; the root is 0.
    int Quantidade() const { return static_cast<int>(elementos_.size()); }
    std::string_view Nome(int e) const { return Vista(elementos_[Indice(e)].nome); }
    int Pai(int e) const { return elementos_[Indice(e)].pai; }
    std::string_view Namespace(int e) const; // the default namespace in scope
    // The character data directly inside a leaf element, decoded; empty for an element with children.
    std::string_view Texto(int e) const;
    int QuantidadeAtributos(int e) const { return elementos_[Indice(e)].atributos; }
    std::string_view NomeAtributo(int e, int a) const { return Vista(Attr(e, a).nome); }
    std::string_view ValorAtributo(int e, int a) const { return Vista(Attr(e, a).valor); }
    // The value of an attribute, decoded; false when the element has none of that name.
    bool Atributo(int e, std::string_view nome, std::string_view& valor) const;
    // Where the element is in Serializado().
    qsizetype SerialInicio(int e) const { return elementos_[Indice(e)].serialInicio; }
    qsizetype SerialFim(int e) const { return elementos_[Indice(e)].serialFim; }

    // The document as libxml2 serialises its root element.
    const std::string& Serializado() const { return serial_; }
    // The canonical form of an element and its content, as the apex of the node-set.
    QByteArray Canonico(int e) const;

private:
    struct TTrecho {
        qsizetype inicio = 0;
        qsizetype tamanho = 0;
        bool decodificado = false; // in decodificados_ rather than in the text read
    };
    struct TAtributo {
        TTrecho nome, valor;
    };
    struct TElemento {
        TTrecho nome;
        int pai = -1;
        int ns = -1; // index in namespaces_
        bool declaraNs = false;
        int primeiroAtributo = 0, atributos = 0;
        qsizetype textoInicio = -1, textoFim = -1;
        bool misto = false;
        int filhos = 0;
        qsizetype serialInicio = 0, serialFim = 0;
        qsizetype canonicoConteudo = 0, canonicoFim = 0;
    };

    static size_t Indice(int e) { return static_cast<size_t>(e); }
    const TAtributo& Attr(int e, int a) const
    {
        return atributos_[static_cast<size_t>(elementos_[Indice(e)].primeiroAtributo + a)];
    }
    std::string_view Vista(const TTrecho& t) const
    {
        return t.decodificado
            ? std::string_view(decodificados_).substr(static_cast<size_t>(t.inicio), static_cast<size_t>(t.tamanho))
            : std::string_view(inicio_ + t.inicio, static_cast<size_t>(t.tamanho));
    }
    bool LeMarcacao();
    bool LeAbertura();
    bool LeFechamento();
    bool LeCData();
    bool LeTexto();
    bool LeNome(TTrecho& nome);
    bool LeValor(char aspas, TTrecho& valor);
    bool LeReferencia(std::string& destino);
    bool LeCaracter(std::string& destino);
    void AcrescentaTexto(qsizetype inicio);
    void FechaAbertura();
    void AberturaCanonica(int e, bool apice, std::string& destino) const;

    QByteArray texto_;
    const char* inicio_ = nullptr;
    const char* p_ = nullptr;
    const char* fim_ = nullptr;
    std::vector<TElemento> elementos_;
    std::vector<TAtributo> atributos_;
    std::vector<std::string> namespaces_;
    std::vector<int> abertos_;
    bool aberturaPendente_ = false;
    std::string decodificados_;
    std::string textos_;
    std::string serial_;
    std::string canonico_;
};
