#pragma once
// The tag writer under every fiscal message writer: it writes groups and fields into one XML text,
// formats each value by its field type, checks it against the field's size and occurrence and
// records every rule a value breaks as an alert line; alerts never stop the writing. It can also
// fill a fixed-field TXT rendering in parallel when a TXT layout is loaded.

#include "fiscal/model/TValorCampo.h"
#include "fiscal/model/TiposConversao.h"

#include <QString>
#include <QStringList>

#include <memory>

class TGeradorOpcoes;

class TGerador {
public:
    TGerador();
    ~TGerador();
    TGerador(const TGerador&) = delete;
    TGerador& operator=(const TGerador&) = delete;

    QString ArquivoFormatoXML; // the XML written so far
    QString ArquivoFormatoTXT; // the TXT rendering (TXT layout only)
    QString IDNivel; // field id of the group last opened, upper case
    QStringList ListaDeAlertas;
    QStringList LayoutArquivoTXT; // empty unless a writer loads a layout
    std::unique_ptr<TGeradorOpcoes> Opcoes;
    QString Prefixo; // namespace prefix put in front of every tag

    // Tag beginnings as "|a|b|": groups never added to the tag path of alerts, and groups written
    // one indentation level less. The message writers set them.
    QString ListaTagsForaDoNivel;
    QString ListaTagsSemIdentacao;

    // The start tag of a group, or its end tag when TAG begins with "/"; TAG may carry ready-made
    // attributes (build their text with AtributoXML) and ends with "/" for an empty element.
    void wGrupo(const QString& TAG, const QString& ID = QString(), bool Identar = true);
    // One field. ocorrencias: 1 mandatory, 0 optional, negative not written at all.
    void wCampo(TnfTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
        const TValorCampo& valor, const QString& Descricao = QString(), bool ParseTextoXML = true,
        const QString& Atributo = QString());
    void wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF, bool obrigatorio = true,
        bool PreencheZeros = true);
    void wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio);
    void wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio);
    void wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta);
    // Appends ready-made XML unchanged.
    void wTexto(const QString& Texto);
    // Saves the XML or the TXT text (UTF-8) followed by a line break; raises std::runtime_error.
    bool SalvarArquivo(const QString& CaminhoArquivo, TnfFormatoGravacao FormatoGravacao = TnfFormatoGravacao::fgXML);

    // Whether everything written since the text was last emptied is in the plain form: text that
    // libxml2 writes back as it stands and whose canonical form is its own bytes (no indentation,
    // prefixes, empty elements, ready-made text or CDATA; no references but &amp; &lt; &gt;; no
    // carriage returns; start tags with at most one attribute, a namespace only on the root). A
    // writer that empties the text sets it again; a writer may vouch for a tag it writes itself.
    bool FormaSimples() const { return formaSimples_; }
    void DefineFormaSimples(bool simples) { formaSimples_ = simples; }

    // What the writer has written up to a point, to take it back there: whatever was written
    // after the point is dropped, its alerts with it.
    struct TMarca {
        qsizetype Xml = -1, Txt = -1, Alertas = -1, FimAbertura = -1;
        QString IDNivel, CaminhoTags;
        bool FormaSimples = true;
    };
    TMarca Marca() const;
    // Back to the mark; false (nothing changed) when the text no longer holds what it marked.
    bool VoltaA(const TMarca& marca);

    void gtNivel(const QString& ID);
    void gtCampo(const QString& Tag, const QString& ConteudoProcessado);
    void gtAjustarRegistros(const QString& ID);

private:
    void Escreve(const QString& elemento);
    void EscreveElemento(const QString& tag, const QString& atributo, const QString& conteudo);
    void CampoDocumento(const QString& ID, const QString& TAG, const QString& numero, int tamanho,
        const QString& Descricao, int cPais, bool obrigatorio, bool (*valido)(const QString&));

    void ConfereConteudo(const QString& conteudo);
    void ConfereAbertura(const QString& tag, bool raiz);

    QString caminhoTags_; // <a><b>... of the groups opened, shown in alerts
    bool formaSimples_ = true;
    qsizetype fimAbertura_ = -1; // where the last start tag of a group ended
};

// The text of one attribute for a start tag: a blank, the name, "=" and the value escaped in
// double quotes.
QString AtributoXML(const QString& Nome, const QString& Valor);
