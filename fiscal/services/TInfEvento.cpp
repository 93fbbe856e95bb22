#include "fiscal/services/TInfEvento.h"

#include "fiscal/model/ConversaoEventos.h"

#include <exception>

const char* const kCondicaoUsoCCe
    = "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
      "1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
      "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
      "calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
      "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

namespace {

struct TDescricao {
    const char* desc; // descEvento
    const char* titulo; // the printed title; nullptr: the same text
};

// descEvento and the printed title of the types that have them.
TDescricao DescricaoDe(TnfTpEvento tipo)
{
    using T = TnfTpEvento;
    switch (tipo) {
    case T::teCCe:
        return { "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA" };
    case T::teCancelamento:
        return { "Cancelamento", "CANCELAMENTO DE NF-e" };
    case T::teManifDestConfirmacao:
        return { "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO" };
    case T::teManifDestCiencia:
        return { "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO" };
    case T::teManifDestDesconhecimento:
        return { "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO" };
    case T::teManifDestOperNaoRealizada:
        return { "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA" };
    case T::teEncerramento:
        return { "Encerramento", "ENCERRAMENTO" };
    case T::teEPEC:
    case T::teEPECNFe:
        return { "EPEC", "EPEC" };
    case T::teInclusaoCondutor:
        return { "Inclusao Condutor", "INCLUSAO CONDUTOR" };
    case T::teMultiModal:
        return { "Registro Multimodal", "REGISTRO MULTIMODAL" };
    case T::teRegistroPassagem:
        return { "Registro de Passagem", "REGISTRO DE PASSAGEM" };
    case T::teRegistroPassagemBRId:
        return { "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId" };
    case T::teRegistroCTe:
        return { "CT-e Autorizado para NF-e", nullptr };
    case T::teRegistroPassagemNFeCancelado:
        return { "Registro de Passagem para NF-e Cancelado", nullptr };
    case T::teRegistroPassagemNFeRFID:
        return { "Registro de Passagem para NF-e RFID", nullptr };
    case T::teCTeCancelado:
        return { "CT-e Cancelado", nullptr };
    case T::teMDFeCancelado:
    case T::teMDFeCancelado2:
        return { "MDF-e Cancelado", nullptr };
    case T::teVistoriaSuframa:
        return { "Vistoria SUFRAMA", nullptr };
    case T::tePedProrrog1:
    case T::tePedProrrog2:
        return { "Pedido de Prorrogacao", nullptr };
    case T::teCanPedProrrog1:
    case T::teCanPedProrrog2:
        return { "Cancelamento de Pedido de Prorrogacao", nullptr };
    case T::teEventoFiscoPP1:
    case T::teEventoFiscoPP2:
    case T::teEventoFiscoCPP1:
    case T::teEventoFiscoCPP2:
        return { "Evento Fisco", nullptr };
    case T::teRegistroPassagemNFe:
        return { "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e" };
    case T::teConfInternalizacao:
        return { "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr };
    case T::teCTeAutorizado:
        return { "CT-e Autorizado", nullptr };
    case T::teMDFeAutorizado:
    case T::teMDFeAutorizado2:
        return { "MDF-e Autorizado", nullptr };
    case T::teCancSubst:
        return { "Cancelamento por substituicao", nullptr };
    case T::teComprEntrega:
        return { "Comprovante de Entrega do CT-e", nullptr };
    case T::teComprEntregaNFe:
        return { "Comprovante de Entrega da NF-e", nullptr };
    case T::teCancComprEntregaNFe:
        return { "Cancelamento Comprovante de Entrega da NF-e", nullptr };
    case T::teAtorInteressadoNFe:
        return { "Ator interessado na NF-e", nullptr };
    case T::teInsucessoEntregaNFe:
        return { "Insucesso na Entrega da NF-e", nullptr };
    case T::teCancInsucessoEntregaNFe:
        return { "Cancelamento Insucesso na Entrega da NF-e", nullptr };
    default:
        return { nullptr, nullptr };
    }
}

} // namespace

void TDetEvento::SetxCondUso(const QString& valor)
{
    xCondUso_ = valor.isEmpty() ? QString::fromUtf8(kCondicaoUsoCCe) : valor;
}

int TInfEvento::cOrgao() const
{
    if (cOrgao_ != 0)
        return cOrgao_;
    bool ok = false;
    const int codigo = chNFe.left(2).toInt(&ok);
    return ok ? codigo : 0;
}

QString TInfEvento::DescEvento() const
{
    const TDescricao d = DescricaoDe(tpEvento);
    return d.desc ? QString::fromUtf8(d.desc) : QString();
}

QString TInfEvento::TipoEvento() const
{
    try {
        return TpEventoToStr(tpEvento);
    } catch (const std::exception&) {
        // A type without a code has none to give: its event goes without one, and the schema refuses it.
        return QString();
    }
}

QString TInfEvento::DescricaoTipoEvento(TnfTpEvento tipo)
{
    const TDescricao d = DescricaoDe(tipo);
    if (!d.desc)
        return QStringLiteral("Não Definido");
    return QString::fromUtf8(d.titulo ? d.titulo : d.desc);
}
