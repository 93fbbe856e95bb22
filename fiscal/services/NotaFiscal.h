#pragma once
// One NF-e or NFC-e of the fiscal component's document list: its object tree with the writer and
// the reader bound to it, and the texts it passes through (the XML as generated or loaded, the
// signed XML, the writer's alerts, the last validation errors). Its operations are the steps of
// issuing: sign (with the NFC-e QR supplement), check against the schema, check the signature,
// load from XML, save, and print through the DANFE report linked to the component.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TConfiguracoesNFe;
class TNFe;
class TNFeR;
class TNFeW;
class TVEZuNFe;
class TValidacaoEmPartes;

class NotaFiscal {
public:
    explicit NotaFiscal(TVEZuNFe& AOwner);
    ~NotaFiscal();
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe& NFe() const { return *nfe_; }

    QString NomeArq; // the file of the last save or load; empty: named after the document
    const QString& XMLOriginal() const { return xmlOriginal_; }
    // Puts a UTF-8 declaration in front unless the first 50 characters declare UTF-8; the signed
    // XML becomes the same text when it holds a signature element, empty otherwise.
    void SetXMLOriginal(const QString& AXML);
    // The signed XML; signs first when there is none.
    QString XMLAssinado();
    void SetXMLAssinado(const QString& AXML) { xmlAssinado_ = AXML; }
    bool EstaAssinada() const { return !xmlAssinado_.isEmpty(); }
    const QString& XML() const { return xmlOriginal_; }
    void SetXML(const QString& AXML) { LerXML(AXML); }

    const QString& Alertas() const { return alertas_; }
    const QString& ErroValidacao() const { return erroValidacao_; }
    const QString& ErroValidacaoCompleto() const { return erroValidacaoCompleto_; }

    // The state of the document's protocol.
    int cStat() const;
    QString Msg() const;
    // Authorised (100, 150): the document may be stored and printed as issued.
    bool Confirmada() const;
    // Denied (110, 301, 302, 303): a final answer, but the document was not issued.
    bool Denegada() const;
    bool Processada() const;
    bool Cancelada() const;
    QString NumID() const; // the digits of infNFe.ID

    // Checks the certificate against the issuer (its expiry and the CNPJ root, rule 213), generates
    // the XML, signs infNFe and, for an NFC-e, adds the QR supplement (checking that the signed
    // element came out unchanged); saves it when the configuration asks.
    void Assinar();
    // The document element against the schema of the layout; raises EVEZuNFeException.
    void Validar();
    // The signature of infNFe; false with ErroValidacao.
    bool VerificarAssinatura();
    // Fills the tree from the text (which becomes XMLOriginal); the reader's errors pass through.
    bool LerXML(const QString& AXML);

    // Raises EVEZuNFeException without a linked DANFE report, and for a denied document.
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QByteArray& Stream);

    // Empties the stream and writes the XML (generated when there is none) into it; always true.
    bool GravarStream(QByteArray& Stream);
    // Mails the document through the component's mail sender: the XML as NumID + "-nfe.xml" and,
    // with EnviaPDF and a linked DANFE report, its PDF as NumID + "-nfe.pdf" beside the saved
    // files. Raises "Componente VEZuMail não associado" without a mail sender, and what the report
    // or the sending raise.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
        bool EnviaPDF = true, const QStringList& sCC = {}, const QStringList& Anexos = {},
        const QStringList& sReplyTo = {});

    // Writes the tree with the writer (the configuration's options), stores the text as XMLOriginal
    // and the alerts, and returns the text.
    QString GerarXML();
    // Generates the XML when there is none, names the file and writes XMLOriginal there.
    bool GravarXML(const QString& NomeArquivo = QString(), const QString& PathArquivo = QString());
    QString CalcularNomeArquivo() const;
    QString CalcularPathArquivo() const;
    QString CalcularNomeArquivoCompleto(
        const QString& NomeArquivo = QString(), const QString& PathArquivo = QString()) const;
    // Whether the first 43 digits of infNFe.ID are the ones the tree's fields make (the check digit
    // is not compared).
    bool ChaveCorrespondeCampos() const;
    // The document in the TXT layout (the XML is generated beside it, as by GerarXML).
    QString GerarTXT();
    // Names the file as GravarXML does and writes the TXT text under it with the extension ".txt".
    bool GravarTXT(const QString& NomeArquivo = QString(), const QString& PathArquivo = QString());
    // The business rules; false with the failing rules in ErroRegrasdeNegocios.
    bool ValidarRegrasdeNegocios();
    const QString& ErroRegrasdeNegocios() const { return erroRegrasdeNegocios_; }

private:
    void ConfereCertificado();
    void LeAssinatura();
    // The QR supplement of an NFC-e, after the signature: the XML written again with it, its signed
    // element the same as in `escrito`, the text written for the signing.
    void CompletaNFCe(const QString& escrito);
    // The text and the alerts the writer has just written become the document's.
    void TomaEscrito();
    void VerificaDANFE() const;
    // The layout schema the document is checked against.
    QString ArquivoSchema() const;

    TVEZuNFe& owner_;
    std::unique_ptr<TNFe> nfe_;
    std::unique_ptr<TNFeW> writer_;
    std::unique_ptr<TNFeR> reader_;
    // The schema check of the signed element begun while it is signed, concluded by Validar.
    std::unique_ptr<TValidacaoEmPartes> validacao_;
    QString xmlAssinado_;
    QString xmlOriginal_;
    QString alertas_;
    QString erroValidacao_;
    QString erroValidacaoCompleto_;
    QString erroRegrasdeNegocios_;
};
