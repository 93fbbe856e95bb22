#pragma once
// The inside of the fake tax authority, shared by its server and its services. Only the fake's own
// sources include this header.

#include "tests/fakes/sefaz/TServidorSefazTeste.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Threads of the authority that do parts of an answer beside it (a schema check, a signature
// check), made once with the server instead of at every request; each task runs once, in the order
// given, and the threads end when the last task given has run.
class TTrabalhadoresSefaz {
public:
    explicit TTrabalhadoresSefaz(int quantos);
    ~TTrabalhadoresSefaz();
    TTrabalhadoresSefaz(const TTrabalhadoresSefaz&) = delete;
    TTrabalhadoresSefaz& operator=(const TTrabalhadoresSefaz&) = delete;

    template <class F> std::shared_future<std::invoke_result_t<F>> Executa(F tarefa)
    {
        auto pacote = std::make_shared<std::packaged_task<std::invoke_result_t<F>()>>(std::move(tarefa));
        std::shared_future<std::invoke_result_t<F>> resultado = pacote->get_future().share();
        Enfileira([pacote] { (*pacote)(); });
        return resultado;
    }

private:
    void Enfileira(std::function<void()> tarefa);
    void Trabalha();

    std::mutex trava_;
    std::condition_variable aviso_;
    std::deque<std::function<void()>> tarefas_;
    bool fim_ = false;
    std::vector<std::thread> threads_;
};

// What the authority keeps of a document it answered.
struct TDocumentoSefaz {
    QString Chave;
    int cStat = 0;
    QString nProt;
    QString nRec;
    QString ProtNFe; // the protNFe element given
    QString NFe; // the NFe element received
    QString Evento; // the signed cancellation event
    QString RetEvento; // the answer it was given
};

// A batch taken for processing later, and the protocols it will give.
struct TLoteSefaz {
    QStringList Protocolos;
    int EmProcessamento = 0;
    int cUF = 0;
};

// One request being answered.
struct TPedidoSefaz {
    QString Servico;
    QString Mensagem; // the request element, a document of its own
    // The text of each element directly under the request's, as it stands in Mensagem (written
    // with it); empty when Mensagem was not written from a tree.
    QHash<const struct _xmlNode*, QString> Filhos;
    int cUF = 0; // of the request, when it has one
    // The verdict of the request's schema check (and its messages) when the check was started
    // beside the rest of the answer; not valid when it was not.
    std::shared_future<std::pair<bool, QString>> Schema;
    // The signature check of each document as it came in the envelope's bytes, begun before the
    // envelope was read: its text, and whether it verified. A document whose text as the batch's
    // tree writes it is one of these has that verdict.
    QList<QPair<QString, std::shared_future<bool>>> AssinaturasRecebidas;
};

struct TEstadoSefaz {
    TOpcoesServidorSefaz Opcoes;
    TTrabalhadoresSefaz Trabalho { 2 };
    mutable std::mutex Trava;
    TCenarioSefaz Cenario;
    QList<TRequisicaoSefaz> Recebidas;
    QMap<QString, TDocumentoSefaz> Documentos;
    QMap<QString, TLoteSefaz> Lotes;
    QMap<QString, QList<QPair<int, int>>> Inutilizadas; // by CNPJ, model, series and year
    qint64 Sequencia = 0;
    // The registry and national services.
    QMap<QString, TContribuinteSefaz> Contribuintes; // by CNPJ
    QMap<QString, QList<QPair<QString, QString>>> Cscs; // active ones by CNPJ root: id and code
    int UltimoIdCsc = 0;
    QList<TDistribuidoSefaz> Distribuidos; // in NSU order

    // 15 digits: the protocol number and the receipt number of the authority.
    QString NovoProtocolo(int cUF);
    QString NovoRecibo(int cUF);
};

// The answer message of one service (the caller holds the state's lock); the request's schema and
// signature checks go into `registro`. The answer is an element in the NF-e namespace.
QString AtendeServicoSefaz(TEstadoSefaz& estado, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro);
// The same for the request element of an envelope read: it is taken as a document of its own
// (written as TextoElementoAvulso writes it into `pedido.Mensagem`, with the text of each element
// under it in `pedido.Filhos`) and answered from that tree, not read again (from the envelope's own
// tree when the element's namespaces are all declared in it).
QString AtendeElementoSefaz(
    TEstadoSefaz& estado, const struct _xmlNode* elemento, TPedidoSefaz& pedido, TRequisicaoSefaz& registro);
// Begins on the authority's threads the signature check of each NFe of an authorisation's
// envelope as its bytes hold it, into `pedido.AssinaturasRecebidas`.
void VerificaAssinaturasRecebidas(TEstadoSefaz& estado, const QByteArray& envelope, TPedidoSefaz& pedido);
// The same for the registry query, the CSC administration and the distribution; empty for
// another service.
QString AtendeServicoNacionalSefaz(TEstadoSefaz& estado, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro);
// The schema file of a request or answer element of layout 4.00 ("enviNFe" gives
// "enviNFe_v4.00.xsd").
QString SchemaSefaz(const TEstadoSefaz& estado, const QString& elemento);
