/*
 * Stands in as the HTTP transport and picks one fault per request, from the queue first, then from
 * the draw function. Faults of the connection are answered here with a made-up error. Faults of
 * the answer change the fake's scenario around one call to the previous transport.
 */
#include "tests/fakes/sefaz/TFalhasSefaz.h"

#include "platform/net/ErroTransporte.h"
#include "platform/net/TRespostaHttp.h"
#include "tests/fakes/sefaz/TServidorSefazTeste.h"

TFalhasSefaz::TFalhasSefaz(TServidorSefazTeste& sefaz)
    : sefaz_(sefaz)
    , anterior_(&TransporteHttp())
{
    // Must come after anterior_ is read, or anterior_ would point to this object and Executa would
    // call itself without end.
    DefineTransporteHttp(this);
}

TFalhasSefaz::~TFalhasSefaz()
{
    DefineTransporteHttp(nullptr);
}

namespace {

TRespostaHttp Falhou(TErroTransporte erro)
{
    TRespostaHttp resposta;
    resposta.Erro = erro;
    resposta.TextoErro = TextoErroTransporte(erro, QStringLiteral("falha simulada"));
    return resposta;
}

} // namespace

TRespostaHttp TFalhasSefaz::Executa(const TRequisicaoHttp& requisicao)
{
    ++Requisicoes;
    // Runs before the fault is picked, so a fault it queues can hit this same request.
    if (AntesDeCada)
        AntesDeCada();
    TFalhaSefaz falha = TFalhaSefaz::Nenhuma;
    // A queued Nenhuma uses up its turn without asking Sorteio: with Nenhuma, Erro500 queued, two
    // requests leave FalhasAplicadas at 1.
    if (!Proximas.isEmpty())
        falha = Proximas.takeFirst();
    else if (Sorteio)
        falha = Sorteio(requisicao);
    if (falha != TFalhaSefaz::Nenhuma)
        ++FalhasAplicadas;
    switch (falha) {
    case TFalhaSefaz::TempoAntes:
        return Falhou(TErroTransporte::TempoEsgotado);
    case TFalhaSefaz::PortaFechada:
        return Falhou(TErroTransporte::ConexaoRecusada);
    case TFalhaSefaz::TempoDepois:
        (void)anterior_->Executa(requisicao);
        return Falhou(TErroTransporte::TempoEsgotado);
    case TFalhaSefaz::Erro500:
    case TFalhaSefaz::Lixo: {
        TCenarioSefaz cenario = sefaz_.Cenario();
        TCenarioSefaz falho = cenario;
        if (falha == TFalhaSefaz::Erro500)
            falho.StatusHttp = 500;
        else
            falho.XmlMalformado = true;
        sefaz_.DefineCenario(falho);
        TRespostaHttp resposta = anterior_->Executa(requisicao);
        // Put back so the next request sees the test's own scenario.
        sefaz_.DefineCenario(cenario);
        return resposta;
    }
    case TFalhaSefaz::Denegada:
    case TFalhaSefaz::Rejeitada: {
        TCenarioSefaz cenario = sefaz_.Cenario();
        TCenarioSefaz falho = cenario;
        falho.cStatProtocolo = falha == TFalhaSefaz::Denegada ? 301 : cStatRejeicao;
        sefaz_.DefineCenario(falho);
        TRespostaHttp resposta = anterior_->Executa(requisicao);
        sefaz_.DefineCenario(cenario);
        return resposta;
    }
    case TFalhaSefaz::Nenhuma:
        break;
    }
    return anterior_->Executa(requisicao);
}
