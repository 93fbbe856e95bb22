/*
 * Walks a text from tag to tag, copying the plain pieces and putting what the events return in
 * place of registered tags. Block contents go back through the same decoder, so nested tags are
 * translated before the block around them. A shared depth counter tells the outermost decoding
 * from nested ones, and only the outermost reports its pieces to the response event. Tags must be
 * registered before decoding, as unknown ones are copied to the result.
 */
#include "printing/TVEZuTagProcessor.h"

#include "printing/TVEZuTag.h"

namespace {

const QByteArray TagIgnorarTags = QByteArrayLiteral("<ignorar_tags>");

// Lowers the depth again however the decoding ends.
class TNivel {
public:
    explicit TNivel(int& profundidade)
        : profundidade_(profundidade)
    {
        ++profundidade_;
    }
    ~TNivel() { --profundidade_; }
    TNivel(const TNivel&) = delete;
    TNivel& operator=(const TNivel&) = delete;

private:
    int& profundidade_;
};

} // namespace

// The flag applies to the whole call, so simple and block tags need separate calls. A repeated
// name is added again, but AcharTag keeps finding the first.
void TVEZuTagProcessor::AddTags(const QList<QByteArray>& nomes, const QStringList& ajudas, bool bloco)
{
    for (int i = 0; i < nomes.size(); ++i) {
        TVEZuTag* tag = Tags.New();
        tag->SetNome(nomes[i]);
        if (i < ajudas.size())
            tag->Ajuda = ajudas[i];
        tag->EhBloco = bloco;
    }
}

int TVEZuTagProcessor::AcharProximaTag(const QByteArray& texto, int inicio, QByteArray& tag)
{
    tag.clear();
    const qsizetype abre = texto.indexOf('<', inicio);
    if (abre < 0)
        return -1;
    // Searching after the first "<" skips a stray ">" before it, as in "a > b <n>".
    const qsizetype fecha = texto.indexOf('>', abre + 1);
    if (fecha < 0)
        return -1;
    // A "<" nearer to the ">" starts the tag: "a < b <n>" holds the tag "<n>".
    const qsizetype posicao = texto.lastIndexOf('<', fecha);
    tag = texto.mid(posicao, fecha - posicao + 1).toLower();
    return static_cast<int>(posicao);
}

void TVEZuTagProcessor::AdicionarBloco(QByteArray& resultado, const QByteArray& bloco)
{
    if (!bloco.isEmpty())
        resultado += bloco;
    // Nested pieces stay out of the event because the outer decoding reports the finished block;
    // otherwise their text would be sent twice. Empty pieces are reported too.
    if (profundidade_ <= 1 && OnAdicionarBlocoResposta)
        OnAdicionarBlocoResposta(bloco);
}

QByteArray TVEZuTagProcessor::DecodificarTagsFormatacao(const QByteArray& texto)
{
    if (!TraduzirTags)
        return texto;
    TNivel nivel(profundidade_);

    QByteArray resultado;
    int consumido = 0; // bytes of the text already handled
    QByteArray tag;
    int posicao = AcharProximaTag(texto, 0, tag);
    while (posicao >= 0) {
        // With "<ce>" registered as a block, "ab<ce>Oi</ce>c" gives posicao 2, fim 8 and the
        // content "Oi"; tamanho becomes 8 + 5 - 2 = 11, so consumido moves to 13, the final "c".
        int tamanho = static_cast<int>(tag.size());
        AdicionarBloco(resultado, texto.mid(consumido, posicao - consumido));

        QByteArray traducao;
        const TVEZuTag* registrada = Tags.AcharTag(tag);
        if (!registrada) {
            traducao = tag;
        } else if (registrada->EhBloco) {
            // Blocks of one name do not nest: the first closing tag ends the block.
            const QByteArray fechamento = QByteArrayLiteral("</") + tag.mid(1);
            // A separate variable keeps the opening name in tag, which TraduzirTagBloco needs
            // below.
            QByteArray seguinte;
            int fim = AcharProximaTag(texto, posicao + tamanho, seguinte);
            while (fim >= 0 && seguinte != fechamento)
                fim = AcharProximaTag(texto, fim + static_cast<int>(seguinte.size()), seguinte);
            if (fim >= 0) {
                const int inicioConteudo = posicao + tamanho;
                traducao = TraduzirTagBloco(tag, texto.mid(inicioConteudo, fim - inicioConteudo));
                tamanho = fim + static_cast<int>(fechamento.size()) - posicao;
            }
            // Without its closing tag the opening tag vanishes and the rest decodes as usual.
        } else {
            traducao = TraduzirTag(tag);
        }

        AdicionarBloco(resultado, traducao);
        consumido = posicao + tamanho;
        posicao = AcharProximaTag(texto, consumido, tag);
    }
    AdicionarBloco(resultado, texto.mid(consumido));
    return resultado;
}

QByteArray TVEZuTagProcessor::TraduzirTag(const QByteArray& tag)
{
    QByteArray traduzido;
    if (tag.isEmpty() || IgnorarTags || !OnTraduzirTag)
        return traduzido;
    OnTraduzirTag(tag, traduzido);
    return traduzido;
}

QByteArray TVEZuTagProcessor::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    // The raw content is the default result: it comes back when tags are ignored, and also when no
    // block event is set.
    QByteArray traduzido = conteudo;
    if (tag.isEmpty() || IgnorarTags || tag == TagIgnorarTags)
        return traduzido;
    const QByteArray decodificado = DecodificarTagsFormatacao(conteudo);
    if (OnTraduzirTagBloco)
        OnTraduzirTagBloco(tag, decodificado, traduzido);
    return traduzido;
}

void TVEZuTagProcessor::RetornarTags(QStringList& lista, bool incluirAjuda) const
{
    lista.clear();
    for (int i = 0; i < Tags.Count(); ++i) {
        const TVEZuTag* tag = Tags[i];
        QString linha = QString::fromLatin1(tag->Nome());
        if (incluirAjuda) {
            if (tag->EhBloco)
                linha += QStringLiteral(" - Bloco");
            linha += QStringLiteral(" - ") + tag->Ajuda;
        }
        lista << linha;
    }
}
