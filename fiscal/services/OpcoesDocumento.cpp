#include "fiscal/services/OpcoesDocumento.h"

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNFeW.h"
#include "fiscal/services/TRespTecConf.h"
#include "fiscal/services/TWebServicesConf.h"

namespace {

void OpcoesGerais(const TGeralConf& geral, TGeradorOpcoes& opcoes)
{
    opcoes.FormatoAlerta = geral.FormatoAlerta();
    opcoes.RetirarAcentos = geral.RetirarAcentos;
    opcoes.RetirarEspacos = geral.RetirarEspacos;
    opcoes.IdentarXML = geral.IdentarXML;
}

} // namespace

void AplicaFusoConfigurado(const TConfiguracoes& conf)
{
    const TTimeZoneConf& fusoConf = conf.WebServices().TimeZoneConf();
    TFusoHorario& fuso = FusoHorarioCompartilhado();
    fuso.SetModo(fusoConf.Modo);
    if (fusoConf.Modo == TTimeZoneModoDeteccao::tzManual)
        fuso.SetTextoManual(fusoConf.TimeZoneStr);
}

void AplicaOpcoesGerador(const TConfiguracoes& conf, TGeradorOpcoes& opcoes)
{
    OpcoesGerais(conf.Geral(), opcoes);
    opcoes.QuebraLinha = conf.WebServices().QuebradeLinha;
    AplicaFusoConfigurado(conf);
}

void AplicaOpcoesDocumento(const TConfiguracoesNFe& conf, TNFeW& writer)
{
    const TGeralConfNFe& geral = conf.Geral();
    OpcoesGerais(geral, *writer.Gerador->Opcoes);
    writer.Opcoes.NormatizarMunicipios = conf.Arquivos().NormatizarMunicipios;
    writer.Opcoes.PathArquivoMunicipios = conf.Arquivos().PathArquivoMunicipios;
    writer.Opcoes.CamposFatObrigatorios = geral.CamposFatObrigatorios;
    writer.Opcoes.ForcarGerarTagRejeicao938 = geral.ForcarGerarTagRejeicao938;
    writer.Opcoes.ForcarGerarTagRejeicao906 = geral.ForcarGerarTagRejeicao906;
    writer.Opcoes.GerarTXTSimultaneamente = false;
    writer.IdCSRT = conf.RespTec().IdCSRT;
    writer.CSRT = conf.RespTec().CSRT;
    writer.VersaoDF = geral.VersaoDF;
    writer.ModeloDF = geral.ModeloDF();
    writer.tpAmb = conf.WebServices().Ambiente;
    writer.tpEmis = geral.FormaEmissao;
    AplicaFusoConfigurado(conf);
}
