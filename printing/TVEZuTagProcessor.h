#pragma once
// Decodes the printer tag language. The processor knows the registered tags, their help texts
// and which of them are blocks; every translation is left to its three events, which the
// printer component fills. Texts and translations are 8-bit byte strings.

#include "printing/TVEZuTags.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class TVEZuTagProcessor {
public:
    using TTraduzirTag = std::function<void(const QByteArray& tag, QByteArray& traduzido)>;
    // `traduzido` arrives holding the block's raw content; `conteudo` is the decoded content.
    using TTraduzirTagBloco
        = std::function<void(const QByteArray& tag, const QByteArray& conteudo, QByteArray& traduzido)>;
    using TAdicionarBlocoResposta = std::function<void(const QByteArray& bloco)>;

    TVEZuTags Tags;
    bool IgnorarTags = false; // registered simple tags give nothing, blocks their raw content
    bool TraduzirTags = true; // false: decoding gives its input back unchanged
    TTraduzirTag OnTraduzirTag;
    TTraduzirTagBloco OnTraduzirTagBloco;
    TAdicionarBlocoResposta OnAdicionarBlocoResposta;

    // One tag per name, in order, with the help text of the same position (empty when missing).
    void AddTags(const QList<QByteArray>& nomes, const QStringList& ajudas, bool bloco);
    QByteArray DecodificarTagsFormatacao(const QByteArray& texto);
    QByteArray TraduzirTag(const QByteArray& tag);
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo);
    // One line per tag in registration order: the name, or with help the name, " - Bloco" for
    // blocks, " - " and the help text. The list is cleared first.
    void RetornarTags(QStringList& lista, bool incluirAjuda) const;

    // 0 when idle; raised by each decoding under way.
    int Profundidade() const { return profundidade_; }

private:
    // The innermost "<...>" ending at the first ">" from `inicio`; -1 when there is none.
    static int AcharProximaTag(const QByteArray& texto, int inicio, QByteArray& tag);
    void AdicionarBloco(QByteArray& resultado, const QByteArray& bloco);

    int profundidade_ = 0;
};
