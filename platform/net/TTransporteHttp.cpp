#include "platform/net/TTransporteHttp.h"

#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttpCurl.h"

namespace {

TTransporteHttpCurl transporteCurl;
TTransporteHttp* transporteAtual = &transporteCurl;

} // namespace

TTransporteHttp& TransporteHttp()
{
    return *transporteAtual;
}

void DefineTransporteHttp(TTransporteHttp* transporte)
{
    transporteAtual = transporte ? transporte : &transporteCurl;
}

TRespostaHttp ExecutaHttp(const TRequisicaoHttp& requisicao)
{
    return transporteAtual->Executa(requisicao);
}
