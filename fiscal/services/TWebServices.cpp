#include "fiscal/services/TWebServices.h"

#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TAdministrarCSCNFCe.h"
#include "fiscal/services/TDistribuicaoDFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeConsultaCadastro.h"
#include "fiscal/services/TNFeEnvioWebService.h"
#include "fiscal/services/TNFeEnvEvento.h"
#include "fiscal/services/TNFeInutilizacao.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNFeRecibo.h"
#include "fiscal/services/TNFeRetRecepcao.h"
#include "fiscal/services/TNFeStatusServico.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"

TWebServices::TWebServices(TVEZuNFe& AOwner)
    : owner_(AOwner)
    , statusServico_(std::make_unique<TNFeStatusServico>(AOwner))
    , enviar_(std::make_unique<TNFeRecepcao>(AOwner, AOwner.NotasFiscais()))
    , retorno_(std::make_unique<TNFeRetRecepcao>(AOwner, AOwner.NotasFiscais()))
    , recibo_(std::make_unique<TNFeRecibo>(AOwner, AOwner.NotasFiscais()))
    , consulta_(std::make_unique<TNFeConsulta>(AOwner, AOwner.NotasFiscais()))
    , inutilizacao_(std::make_unique<TNFeInutilizacao>(AOwner))
    , envEvento_(std::make_unique<TNFeEnvEvento>(AOwner, AOwner.EventoNFe()))
    , administrarCSC_(std::make_unique<TAdministrarCSCNFCe>(AOwner))
    , distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(AOwner))
    , consultaCadastro_(std::make_unique<TNFeConsultaCadastro>(AOwner))
    , envioWebService_(std::make_unique<TNFeEnvioWebService>(AOwner))
{
}

TWebServices::~TWebServices()
{
    statusServico_.reset();
    enviar_.reset();
    retorno_.reset();
    recibo_.reset();
    consulta_.reset();
    inutilizacao_.reset();
    envEvento_.reset();
    administrarCSC_.reset();
    distribuicaoDFe_.reset();
    consultaCadastro_.reset();
    envioWebService_.reset();
}

bool TWebServices::Inutiliza(const QString& CNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
    int NumeroInicial, int NumeroFinal)
{
    const QString digitos = ApenasDigitos(CNPJ);
    if (!CNPJValido(digitos)) {
        owner_.GerarException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
        return false;
    }
    inutilizacao_->Clear();
    inutilizacao_->CNPJ = digitos;
    inutilizacao_->Modelo = Modelo;
    inutilizacao_->Serie = Serie;
    inutilizacao_->Ano = Ano;
    inutilizacao_->NumeroInicial = NumeroInicial;
    inutilizacao_->NumeroFinal = NumeroFinal;
    inutilizacao_->SetJustificativa(AJustificativa);
    if (inutilizacao_->Justificativa() != AJustificativa.trimmed())
        return false;
    if (!inutilizacao_->Executar()) {
        owner_.GerarException(inutilizacao_->Msg);
        return false;
    }
    return true;
}

bool TWebServices::Envia(qint64 ALote, bool ASincrono, bool AZipado)
{
    return Envia(QString::number(ALote), ASincrono, AZipado);
}

bool TWebServices::Envia(const QString& ALote, bool ASincrono, bool AZipado)
{
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(ALote);
    enviar_->Sincrono = ASincrono;
    enviar_->Zipado = AZipado;
    if (!enviar_->Executar()) {
        owner_.GerarException(enviar_->Msg);
        return false;
    }
    // A synchronous batch that the authority took for processing later (103 with a receipt) is
    // queried like an asynchronous one.
    const bool processadaDepois = !enviar_->Recibo().isEmpty() && enviar_->cStat == 103;
    if (enviar_->Sincrono && !processadaDepois)
        return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) {
        owner_.GerarException(retorno_->Msg);
        return false;
    }
    return true;
}
