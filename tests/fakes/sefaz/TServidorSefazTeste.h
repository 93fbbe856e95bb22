#pragma once
// A tax authority's web services for tests and for the demo home: HTTPS on 127.0.0.1 with the test
// CA, a client certificate required (a handshake without one fails), SOAP 1.2 in and the answers
// wrapped in nfeResultMsg, routed by the SOAP action or by the last part of the address. It serves
// the authorisation (synchronous and asynchronous), the receipt query, the service status and the
// protocol query of layout 4.00, the events and the number voiding (102, and 563 for a range that
// overlaps one voided before), the taxpayer registry query, the NFC-e CSC administration and the
// national distribution of documents, and keeps the keys it authorised with their XML for later
// queries (a query of a key it does not know, whose number it authorised under another key, gets 539).
//
// It checks what it receives as an authority does: each request against its schema (enviNFe,
// consReciNFe, consStatServ, consSitNFe), each document's signature; a batch that fails is
// rejected with 225 (215 for the other messages), a document whose signature does not verify with
// 297. Each answer is checked against its own schema too, so that a test sees a fake that drifted
// from the layout. A scenario set by the test changes what it answers.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

struct TCenarioSefaz {
    // The transport.
    int AtrasoMs = 0; // every answer this late (past the client's time-out)
    int StatusHttp = 200; // 500: a SOAP fault
    bool CorpoVazio = false;
    bool XmlMalformado = false;
    // The authorisation.
    int cStatProtocolo = 100; // the document's answer: 100, 110, 301, 302, 303, 539 ...
    int cStatLote = 0; // 225 or 215: the batch is rejected whole
    bool DigestDiferente = false; // the protocol carries a digest the document does not have
    bool ProcessaDepois = false; // a synchronous batch is answered 103 with a receipt
    int EmProcessamento = 0; // receipt queries answered 105 before the 104
    int tMedRecibo = 1;
    // The service status.
    int cStatStatus = 107; // 108, 109
    int tMed = 1;
    QString xObs;
    QString dhRecbtoStatus; // empty: now
    QString dhRetorno;
    // The events: the answer of an event that passes the checks (135, or 155 out of time). A
    // repeated cancellation gets 573, a protocol that is not the document's 222.
    int cStatEvento = 135;
    QString dhRegEvento; // the registration time of an event's answer, as written; empty: now
};

// A taxpayer of the registry query.
struct TContribuinteSefaz {
    QString CNPJ;
    QString IE;
    QString UF = QStringLiteral("SP");
    QString xNome;
    int cSit = 1; // 1 enabled, 0 not
};

// A document the distribution gives to a party, with its NSU.
struct TDistribuidoSefaz {
    qint64 NSU = 0;
    QString Destinatario; // CNPJ or CPF
    QString Schema; // "resNFe_v1.01.xsd", "procNFe_v4.00.xsd", "resEvento_v1.01.xsd" ...
    QString Chave;
    QString Xml;
};

// One request as the fake received it and what it made of it.
struct TRequisicaoSefaz {
    QString Servico; // "NFeAutorizacao4", "NFeRetAutorizacao4", "NFeStatusServico4", "NFeConsultaProtocolo4"
    QString Acao; // the action of the content type
    QString Caminho;
    QByteArray Envelope;
    QString Mensagem; // the request element
    bool SchemaValido = false;
    QString ErroSchema;
    bool AssinaturaValida = true; // every document of a batch
    QString CertificadoCliente; // subject of the client's certificate
    int PortaCliente = 0; // the same for the requests of one connection
    QString Resposta; // the answer message
    bool RespostaValida = true; // the answer against its schema
    QString ErroResposta;
};

struct TOpcoesServidorSefaz {
    QString Certificado; // empty: the test certificates
    QString Chave;
    QString CaClientes; // empty: the test CA
    int Porta = 0; // 0: a free port
    QString PastaSchemas; // empty: the reference schemas of layout 4.00
    // Empty: no log. Otherwise a file that gains one line per request: the time, the service, the
    // keys of the request and the answer codes (cStat); the lines already in it are kept.
    QString ArquivoLog;
};

class TServidorSefazTeste {
public:
    TServidorSefazTeste();
    explicit TServidorSefazTeste(const TOpcoesServidorSefaz& opcoes);
    ~TServidorSefazTeste();
    TServidorSefazTeste(const TServidorSefazTeste&) = delete;
    TServidorSefazTeste& operator=(const TServidorSefazTeste&) = delete;

    int Porta() const;
    QString Endereco() const; // "https://localhost:<port>"
    // The address of a service: Endereco() + "/ws/" + service.
    QString EnderecoServico(const QString& servico) const;
    // A services table whose NFC-e and NF-e sections of the state (both environments) point at this
    // server; the NFC-e's printed addresses are the state's own (data, never fetched).
    QStringList TabelaServicos(const QString& UF = QStringLiteral("SP")) const;

    void DefineCenario(const TCenarioSefaz& cenario);
    TCenarioSefaz Cenario() const;

    QList<TRequisicaoSefaz> Recebidas() const;
    int QuantidadeRecebida() const;
    void LimpaRecebidas();

    // The documents authorised: their key, protocol and authorised XML (nfeProc).
    bool Autorizada(const QString& chave) const;
    QString NFeProc(const QString& chave) const;
    QString ProtocoloAutorizacao(const QString& chave) const;
    // The answer the authority keeps for the key (100, a denial 110/301/302/303); 0 when none.
    int SituacaoChave(const QString& chave) const;
    // The key becomes cancelled by that signed event (an evento element with its Signature): the
    // protocol query then answers 101 with the event and its answer (135). A cancellation sent to
    // the event service does the same.
    void CancelaChave(const QString& chave, const QString& eventoAssinado);

    // The registry query (CadConsultaCadastro4) answers 111 for a taxpayer of the state, 259 otherwise.
    void AdicionaContribuinte(const TContribuinteSefaz& contribuinte);
    // The next NSU of the distribution (NFeDistribuicaoDFe) goes to `destinatario` with that document.
    qint64 AdicionaDistribuicao(
        const QString& destinatario, const QString& schema, const QString& chave, const QString& xml);
    // The CSCs active for a CNPJ root after the administrations (CscNFCe) received: id and code.
    QList<QPair<QString, QString>> CscsAtivos(const QString& raizCNPJ) const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> estado_;
};
