#pragma once
// The NF-e/NFC-e fiscal component: the base component with the NF-e configuration, the document
// list, the tax authority's services, the linked DANFE report, the state of the service calls, the
// model names of the services table and the NF-e forms of its lookups (the contingency
// authorisers, the layout version of the configuration, the NFC-e QR code and query address).

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposServicos.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuDFe.h"

#include <memory>

class TCartaCorrecao;
class TEventoNFe;
class TinutNFe;
class TNFe;
class TNotasFiscais;
class TVEZuDFeDANFeReport;
class TWebServices;

class TVEZuNFe : public TVEZuDFe {
public:
    TVEZuNFe();
    ~TVEZuNFe() override;

    // Always a TConfiguracoesNFe.
    TConfiguracoesNFe& Configuracoes() const { return static_cast<TConfiguracoesNFe&>(TVEZuDFe::Configuracoes()); }
    static std::unique_ptr<TConfiguracoes> CreateConfiguracoes(TVEZuDFe& AOwner);

    TNotasFiscais& NotasFiscais() const { return *notasFiscais_; }
    TWebServices& WebServices() const { return *webServices_; }
    // The correction letters a caller prepares for EnviarCartaCorrecao.
    TCartaCorrecao& CartaCorrecao() const { return *cartaCorrecao_; }
    // The events the caller fills before EnviarEvento.
    TEventoNFe& EventoNFe() const { return *eventoNFe_; }
    // A number-voiding document (what the voiding prints read).
    TinutNFe& InutNFe() const { return *inutNFe_; }
    // Sends EventoNFe as batch idLote: refuses an empty batch and one of more than 20 events,
    // completes each event (sequence 1, the configured environment, and from the loaded documents
    // the author, the key and a cancellation's protocol) and raises the service's message when the
    // batch is not taken. The answer of each event is in its RetInfEvento.
    bool EnviarEvento(qint64 idLote);
    // Sends the correction letters of CartaCorrecao as batch idLote: EventoNFe is emptied and gets
    // a copy of each letter as a correction-letter event, then goes as EnviarEvento.
    bool EnviarCartaCorrecao(qint64 idLote);
    // Voids the numbers of the series at the authority for the configured model (55 or 65); the
    // service's refusal is raised. True when nothing was raised.
    bool Inutilizar(
        const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie, int ANumInicial, int ANumFinal);
    // The prints of the event batch and of the voiding through the linked DANFE report; without one
    // "Componente DANFE não associado." is raised.
    void ImprimirEvento();
    void ImprimirEventoPDF();
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();
    // The event batch's XML (written first when there is none) as the stream's only content.
    bool GravarStream(QByteArray& AStream);
    // Mails the event batch: its XML as "<digits of the first event's Id>-procEventoNFe.xml" and
    // the event PDF of the DANFE report beside the attachments given.
    void EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
        const QStringList& sCC = {}, const QStringList& Anexos = {}, const QStringList& sReplyTo = {});
    // The base's mail sending with the state stNFeEmail while it runs.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem = {},
        const QStringList& sCC = {}, const QStringList& Anexos = {}, const QByteArray* StreamNFe = nullptr,
        const QString& NomeArq = QString(), const QStringList& sReplyTo = {}, const QStringList& sBCC = {}) override;
    // Signs, validates and sends the loaded documents as batch ALote (at least one, at most 50);
    // with Imprimir and a linked DANFE report prints the authorised ones (never a denial). The
    // service's failure is raised; the result is that of the sending.
    bool Enviar(qint64 ALote, bool Imprimir = false, bool Sincrono = false, bool Zipado = false);
    bool Enviar(const QString& ALote, bool Imprimir = false, bool Sincrono = false, bool Zipado = false);
    // Queries each loaded document and sends its cancellation with the protocol the query gave; a
    // refused event raises the answer's reason.
    bool Cancelamento(const QString& AJustificativa, qint64 ALote = 0);
    // The protocol query of AChave (which empties the list) or, without a key, of each loaded
    // document; the caller reads WebServices().Consulta().
    bool Consultar(const QString& AChave = QString(), bool AExtrairEventos = false);
    // Runs the CSC administration for the CNPJ root; the service's message is raised when it fails.
    bool AdministrarCSC(
        const QString& ARaizCNPJ, TnfIndOperacao AIndOP, int AIdCSC = 0, const QString& ACodigoCSC = QString());
    // Runs the distribution for the party with the last NSU, one NSU or one key; the service's
    // message is raised when it fails.
    bool DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU,
        const QString& AchNFe = QString());
    bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU);
    bool DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU);
    bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe);
    // The schema kind of a request or event message by its markers.
    static TSchemaNFe IdentificaSchema(const QString& AXML);
    // The 36 digits of the contingency key of a document printed on security paper: state ("99"
    // for a foreign recipient), emission type, recipient, total, ICMS and ST flags, day and check
    // digit.
    static QString GerarChaveContingencia(const TNFe& FNFe);
    // The linked DANFE report (not owned); none by default. A report unlinks itself when it goes.
    TVEZuDFeDANFeReport* DANFE = nullptr;
    // Links a report: the old one loses its back-link, the new one gets it; the same report
    // changes nothing.
    void SetDANFE(TVEZuDFeDANFeReport* ADANFE);

    TStatusVEZuNFe Status() const { return status_; }
    // Stores a new state and then tells OnStatusChange; the same state tells nothing.
    void SetStatus(TStatusVEZuNFe AStatus);

    // "NFe" or "NFCe", after Geral.ModeloDF.
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    // ServicoToLayOut, LayOutToSchema, SchemaNFeToStr; empty for a name without layout.
    QString NomeServicoToNomeSchema(const QString& NomeServico) const override;

    // The lookup for the layout's service with the configuration: the authoriser is "SVC-AN" or
    // "SVC-RS" in those emission types and WebServices.UF otherwise; the version asked is that of
    // Geral.VersaoDF. Raises what the base lookup raises.
    void LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction);
    // The version of the layout's service, "0.00".
    QString LerVersaoDeParams(TLayOut LayOutServico);
    using TVEZuDFe::LerServicoDeParams;
    using TVEZuDFe::LerVersaoDeParams;

    // veqr000 up to layout 3.10; for 4.00, veqr100 for veqr000 and veqr100, otherwise veqr200.
    TnfVersaoQrCode AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML) const;
    // The complete text of the NFC-e QR code: the state's QR address for the environment followed by
    // the parameters and their SHA-1 hash with the store's CSC. Raises EVEZuNFeException without a
    // CSC or without its identifier: no document gets a code that cannot be verified.
    QString GetURLQRCode(int CUF, TnfTipoAmbiente TipoAmbiente, const QString& AChaveNFe, const QString& Destinatario,
        const QDateTime& DataHoraEmissao, TCurrency ValorTotalNF, TCurrency ValorTotalICMS, const QString& DigestValue,
        double Versao);
    // The state's public NFC-e query address for the environment (key "URL-ConsultaNFCe", the
    // variant of the QR-code version when the section has one).
    QString GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao);
    // The full name of the schema file of the layout's request for that version; empty for a layout
    // without schema.
    QString GerarNomeArqSchema(TLayOut layOutServico, double VersaoServico);
    // The schema file of an event's detail: the schema folder + "e" + the event code (+ the model
    // name for the EPEC) + "_v0.00.xsd"; empty for version 0 or a kind that is no event.
    QString GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) const;

    // False for an NFC-e of layout 3.10 in the state 13; otherwise true for 3.10 and 4.00.
    static bool EhAutorizacao(TnfVersaoDF AVersao, TnfModeloDF AModelo, int AcUF);
    // The authority's answer classes. Authorised: 100 and 150 (the document may be issued). Denied:
    // 110, 301, 302 and 303 (a final answer too, but the document must not be issued). Processed:
    // either of the two. Cancelled: 101, 135, 151 and 155.
    static bool CstatConfirmada(int AcStat);
    static bool CstatDenegada(int AcStat);
    static bool CstatProcessado(int AcStat);
    static bool CstatCancelada(int AcStat);

private:
    void VerificaDANFE() const;

    std::unique_ptr<TNotasFiscais> notasFiscais_;
    std::unique_ptr<TCartaCorrecao> cartaCorrecao_;
    std::unique_ptr<TEventoNFe> eventoNFe_;
    std::unique_ptr<TinutNFe> inutNFe_;
    std::unique_ptr<TWebServices> webServices_;
    TStatusVEZuNFe status_ = TStatusVEZuNFe::stIdle;
    TVEZuDFeDANFeReport* danfeLigado_ = nullptr; // the report SetDANFE linked
};
