#pragma once
// The faults of the way to the tax authority, put between the program and the fake in the HTTP
// transport while the object lives: each request takes the next fault of the queue (none when the
// queue is empty). A time-out before the authority has the request, a time-out after it answered
// (it keeps what it stored), the port closed, an answer of 5xx, a body that is not XML, or a
// document answer (a denial, a rejection) for that request only.

#include "platform/net/TTransporteHttp.h"

#include <QList>

#include <functional>

class TServidorSefazTeste;

enum class TFalhaSefaz {
    Nenhuma,
    TempoAntes, // 12002 without reaching the authority
    TempoDepois, // the authority answered, the answer was lost (12002)
    PortaFechada, // the connection refused
    Erro500, // a SOAP fault with status 500
    Lixo, // status 200 with a body that is not XML
    Denegada, // the document's answer is a denial (301)
    Rejeitada // the document's answer is a rejection (cStatRejeicao)
};

class TFalhasSefaz final : public TTransporteHttp {
public:
    explicit TFalhasSefaz(TServidorSefazTeste& sefaz);
    ~TFalhasSefaz() override;
    TFalhasSefaz(const TFalhasSefaz&) = delete;
    TFalhasSefaz& operator=(const TFalhasSefaz&) = delete;

    TRespostaHttp Executa(const TRequisicaoHttp& requisicao) override;

    QList<TFalhaSefaz> Proximas; // the faults of the next requests, in order
    // Asked for the fault of each request when the queue is empty (a random run).
    std::function<TFalhaSefaz(const TRequisicaoHttp&)> Sorteio;
    // Called before each request goes on (a test may press Esc there).
    std::function<void()> AntesDeCada;
    int cStatRejeicao = 778;
    int Requisicoes = 0;
    int FalhasAplicadas = 0;

private:
    TServidorSefazTeste& sefaz_;
    TTransporteHttp* anterior_;
};
