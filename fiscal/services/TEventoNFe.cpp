#include "fiscal/services/TEventoNFe.h"

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TRetEventoNFe.h"

#include <QFile>

namespace {

using T = TnfTipoCampo;

QString L(const char* texto)
{
    return QString::fromUtf8(texto);
}

TValorCampo Dec(TCurrency valor)
{
    return TValorCampo::Decimal(valor.Bruto(), 4);
}

bool EhManifestacao(TnfTpEvento tipo)
{
    return tipo == TnfTpEvento::teManifDestConfirmacao || tipo == TnfTpEvento::teManifDestCiencia
        || tipo == TnfTpEvento::teManifDestDesconhecimento || tipo == TnfTpEvento::teManifDestOperNaoRealizada;
}

const char* const kCondicaoUsoAtor
    = "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste "
      "evento a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e";

} // namespace

TEventoNFe::TEventoNFe()
    : Gerador(std::make_unique<TGerador>())
{
}

TEventoNFe::~TEventoNFe() = default;

QString TEventoNFe::DataHoraNoFuso(const QDateTime& momento, const QString& UF) const
{
    return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + FusoHorarioCompartilhado().OffsetUTC(UF, momento);
}

QString TEventoNFe::DataHoraNoFuso(const QDateTime& momento, int cUF) const
{
    // The national organs (90, 91) answer from Brasília.
    return DataHoraNoFuso(momento, cUF == 90 || cUF == 91 ? QStringLiteral("DF") : SiglaUF(cUF));
}

bool TEventoNFe::GerarXML()
{
    TGerador& g = *Gerador;
    g.ArquivoFormatoXML.clear();
    // A batch is judged by this run alone: an earlier run's alerts are not this one's.
    g.ListaDeAlertas.clear();
    g.wGrupo(QStringLiteral("envEvento") + AtributoXML(QStringLiteral("xmlns"), QLatin1String(NAMESPACE_NFE))
        + AtributoXML(QStringLiteral("versao"), Versao));
    g.wCampo(T::tcInt64, QStringLiteral("HP03"), QStringLiteral("idLote"), 1, 15, 1, idLote, L("Numero do Lote"));
    for (TInfEventoCollectionItem& item : Evento) {
        TInfEvento& inf = item.InfEvento;
        const QString chave = ApenasDigitos(inf.chNFe);
        const QString sequencia
            = inf.nSeqEvento < 100 ? IntToStrZero(inf.nSeqEvento, 2) : QString::number(inf.nSeqEvento);
        inf.id = QStringLiteral("ID") + inf.TipoEvento() + chave + sequencia;
        g.wGrupo(QStringLiteral("evento") + AtributoXML(QStringLiteral("xmlns"), QLatin1String(NAMESPACE_NFE))
            + AtributoXML(QStringLiteral("versao"), Versao));
        g.wGrupo(QStringLiteral("infEvento") + AtributoXML(QStringLiteral("Id"), inf.id));
        // The authority takes exactly "ID", six digits of type, the 44-digit key and two of
        // sequence: a longer Id (sequence 100 and above) is as wrong as a shorter one.
        if (inf.id.size() != 54)
            g.wAlerta(QStringLiteral("HP07"), QStringLiteral("ID"), QString(), L("ID de Evento inválido"));
        g.wCampo(T::tcInt, QStringLiteral("HP08"), QStringLiteral("cOrgao"), 1, 2, 1, inf.cOrgao());
        g.wCampo(T::tcStr, QStringLiteral("HP09"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(inf.tpAmb),
            L("Identificação do Ambiente"));
        GerarAutor(inf);
        g.wCampo(T::tcStr, QStringLiteral("HP12"), QStringLiteral("chNFe"), 44, 44, 1, inf.chNFe, L("Chave do DFe"));
        if (!ValidarChave(inf.chNFe))
            g.wAlerta(QStringLiteral("HP12"), QStringLiteral("chNFe"), QString(), L("Chave de NFe inválida"));
        g.wCampo(T::tcStr, QStringLiteral("HP13"), QStringLiteral("dhEvento"), 1, 50, 1,
            DataHoraNoFuso(inf.dhEvento, inf.cOrgao()));
        g.wCampo(T::tcInt, QStringLiteral("HP14"), QStringLiteral("tpEvento"), 6, 6, 1, inf.TipoEvento());
        g.wCampo(T::tcInt, QStringLiteral("HP15"), QStringLiteral("nSeqEvento"), 1, 2, 1, inf.nSeqEvento);
        g.wCampo(T::tcStr, QStringLiteral("HP16"), QStringLiteral("verEvento"), 1, 4, 1, Versao);
        g.wGrupo(QStringLiteral("detEvento") + AtributoXML(QStringLiteral("versao"), Versao));
        g.wCampo(T::tcStr, QStringLiteral("HP19"), QStringLiteral("descEvento"), 4, 60, 1, inf.DescEvento());
        GerarDetalhe(inf);
        g.wGrupo(QStringLiteral("/detEvento"));
        g.wGrupo(QStringLiteral("/infEvento"));
        if (!item.signature.URI.isEmpty()) {
            item.signature.Gerador->Opcoes->IdentarXML = g.Opcoes->IdentarXML;
            item.signature.GerarXML();
            g.wTexto(item.signature.Gerador->ArquivoFormatoXML);
        }
        g.wGrupo(QStringLiteral("/evento"));
    }
    g.wGrupo(QStringLiteral("/envEvento"));
    return g.ListaDeAlertas.isEmpty();
}

void TEventoNFe::GerarAutor(const TInfEvento& inf)
{
    TGerador& g = *Gerador;
    QString autor = ApenasDigitos(inf.CNPJ);
    if (autor.isEmpty())
        autor = ExtrairCNPJCPFChaveAcesso(inf.chNFe);
    const int serie = ExtrairSerieChaveAcesso(inf.chNFe);
    if (autor.size() == 14 && serie >= 910 && serie <= 969 && !EhManifestacao(inf.tpEvento))
        autor = autor.mid(3);
    if (autor.size() == 11) {
        g.wCampo(T::tcStr, QStringLiteral("HP11"), QStringLiteral("CPF"), 11, 11, 1, autor, QStringLiteral("CPF"));
        if (!CPFValido(autor))
            g.wAlerta(QStringLiteral("HP11"), QStringLiteral("CPF"), QStringLiteral("CPF"), L("Conteúdo inválido"));
    } else if (autor.size() == 14) {
        g.wCampo(T::tcStr, QStringLiteral("HP10"), QStringLiteral("CNPJ"), 14, 14, 1, autor, L("CNPJ(MF)"));
        if (!CNPJValido(autor))
            g.wAlerta(QStringLiteral("HP10"), QStringLiteral("CNPJ"), L("CNPJ(MF)"), L("Conteúdo inválido"));
    }
}

void TEventoNFe::GerarDetalhe(const TInfEvento& inf)
{
    TGerador& g = *Gerador;
    const TDetEvento& d = inf.detEvento;
    const auto orgaoAutor = [&](bool comTipo) {
        g.wCampo(T::tcInt, QStringLiteral("P20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, d.cOrgaoAutor);
        if (comTipo) {
            g.wCampo(T::tcStr, QStringLiteral("P21"), QStringLiteral("tpAutor"), 1, 1, 1, TipoAutorToStr(d.tpAutor));
            g.wCampo(T::tcStr, QStringLiteral("P22"), QStringLiteral("verAplic"), 1, 20, 1, d.verAplic);
        } else {
            g.wCampo(T::tcStr, QStringLiteral("P21"), QStringLiteral("verAplic"), 1, 20, 1, d.verAplic);
        }
    };
    switch (inf.tpEvento) {
    case TnfTpEvento::teCCe:
        g.wCampo(T::tcStr, QStringLiteral("HP20"), QStringLiteral("xCorrecao"), 15, 1000, 1, d.xCorrecao);
        g.wCampo(T::tcStr, QStringLiteral("HP20a"), QStringLiteral("xCondUso"), 1, 5000, 1, d.xCondUso());
        break;
    case TnfTpEvento::teCancelamento:
        g.wCampo(T::tcStr, QStringLiteral("HP20"), QStringLiteral("nProt"), 15, 15, 1, d.nProt);
        g.wCampo(T::tcStr, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1, d.xJust);
        break;
    case TnfTpEvento::teManifDestOperNaoRealizada:
        g.wCampo(T::tcStr, QStringLiteral("HP21"), QStringLiteral("xJust"), 15, 255, 1, d.xJust);
        break;
    case TnfTpEvento::teEPECNFe:
        g.wCampo(T::tcInt, QStringLiteral("P20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, d.cOrgaoAutor);
        g.wCampo(T::tcStr, QStringLiteral("P21"), QStringLiteral("tpAutor"), 1, 1, 1, TipoAutorToStr(d.tpAutor));
        g.wCampo(T::tcStr, QStringLiteral("P22"), QStringLiteral("verAplic"), 1, 20, 1, d.verAplic);
        g.wCampo(
            T::tcStr, QStringLiteral("P23"), QStringLiteral("dhEmi"), 1, 50, 1, DataHoraNoFuso(d.dhEmi, d.cOrgaoAutor));
        g.wCampo(T::tcStr, QStringLiteral("P24"), QStringLiteral("tpNF"), 1, 1, 1, TipoNFeToStr(d.tpNF));
        g.wCampo(T::tcStr, QStringLiteral("P25"), QStringLiteral("IE"), 2, 14, 1, d.IE);
        GerarDestinatarioEPEC(inf);
        break;
    case TnfTpEvento::tePedProrrog1:
    case TnfTpEvento::tePedProrrog2:
        g.wCampo(T::tcStr, QStringLiteral("P19"), QStringLiteral("nProt"), 15, 15, 1, d.nProt);
        for (const TitemPedidoCollectionItem& item : d.itemPedido) {
            g.wGrupo(
                QStringLiteral("itemPedido") + AtributoXML(QStringLiteral("numItem"), QString::number(item.numItem)));
            g.wCampo(T::tcDe2, QStringLiteral("P22"), QStringLiteral("qtdeItem"), 1, 15, 1, Dec(item.qtdeItem),
                QStringLiteral("***"));
            g.wGrupo(QStringLiteral("/itemPedido"));
        }
        break;
    case TnfTpEvento::teCanPedProrrog1:
    case TnfTpEvento::teCanPedProrrog2:
        g.wCampo(T::tcStr, QStringLiteral("P19"), QStringLiteral("idPedidoCancelado"), 54, 54, 1, d.idPedidoCancelado);
        g.wCampo(T::tcStr, QStringLiteral("P20"), QStringLiteral("nProt"), 15, 15, 1, d.nProt);
        break;
    case TnfTpEvento::teCancSubst:
        g.wCampo(T::tcInt, QStringLiteral("HP20"), QStringLiteral("cOrgaoAutor"), 1, 2, 1, d.cOrgaoAutor);
        g.wCampo(T::tcInt, QStringLiteral("HP21"), QStringLiteral("tpAutor"), 1, 1, 1, 1);
        g.wCampo(T::tcStr, QStringLiteral("HP22"), QStringLiteral("verAplic"), 1, 20, 1, d.verAplic);
        g.wCampo(T::tcStr, QStringLiteral("HP23"), QStringLiteral("nProt"), 15, 15, 1, d.nProt);
        g.wCampo(T::tcStr, QStringLiteral("HP30"), QStringLiteral("xJust"), 15, 255, 1, d.xJust);
        g.wCampo(
            T::tcStr, QStringLiteral("HP31"), QStringLiteral("chNFeRef"), 44, 44, 1, d.chNFeRef, L("Chave do DFe"));
        if (!ValidarChave(d.chNFeRef))
            g.wAlerta(
                QStringLiteral("HP31"), QStringLiteral("chNFeRef"), QString(), L("Chave de NFe Refenciada inválida"));
        break;
    case TnfTpEvento::teComprEntregaNFe:
        orgaoAutor(true);
        g.wCampo(T::tcStr, QStringLiteral("P30"), QStringLiteral("dhEntrega"), 25, 25, 1,
            DataHoraNoFuso(d.dhEntrega, d.cOrgaoAutor), L("Data de emissão"));
        g.wCampo(T::tcStr, QStringLiteral("P31"), QStringLiteral("nDoc"), 2, 20, 1, d.nDoc);
        g.wCampo(T::tcStr, QStringLiteral("P32"), QStringLiteral("xNome"), 2, 60, 1, d.xNome);
        g.wCampo(T::tcDe6, QStringLiteral("P33"), QStringLiteral("latGPS"), 1, 10, 0, d.latGPS);
        g.wCampo(T::tcDe6, QStringLiteral("P34"), QStringLiteral("longGPS"), 1, 11, 0, d.longGPS);
        g.wCampo(T::tcStr, QStringLiteral("P35"), QStringLiteral("hashComprovante"), 28, 28, 1, d.hashComprovante);
        g.wCampo(T::tcStr, QStringLiteral("P36"), QStringLiteral("dhHashComprovante"), 25, 25, 1,
            DataHoraNoFuso(d.dhHashComprovante, d.cOrgaoAutor), L("Data de emissão"));
        break;
    case TnfTpEvento::teCancComprEntregaNFe:
        orgaoAutor(true);
        g.wCampo(T::tcStr, QStringLiteral("P23"), QStringLiteral("nProtEvento"), 15, 15, 1, d.nProtEvento);
        break;
    case TnfTpEvento::teAtorInteressadoNFe:
        orgaoAutor(true);
        for (const TautXMLCollectionItem& aut : d.autXML) {
            g.wGrupo(QStringLiteral("autXML"));
            g.wCampoCNPJCPF(QStringLiteral("P24"), QStringLiteral("P25"), aut.CNPJCPF, true, true);
            g.wGrupo(QStringLiteral("/autXML"));
        }
        g.wCampo(T::tcStr, QStringLiteral("P26"), QStringLiteral("tpAutorizacao"), 1, 1, 1,
            AutorizacaoToStr(d.tpAutorizacao));
        if (d.tpAutorizacao == TAutorizacao::taPermite)
            g.wCampo(T::tcStr, QStringLiteral("P27"), QStringLiteral("xCondUso"), 1, 255, 1, L(kCondicaoUsoAtor));
        break;
    case TnfTpEvento::teInsucessoEntregaNFe:
        orgaoAutor(false);
        g.wCampo(T::tcStr, QStringLiteral("P30"), QStringLiteral("dhTentativaEntrega"), 25, 25, 1,
            DataHoraNoFuso(d.dhTentativaEntrega, d.UF), L("Data de emissão"));
        g.wCampo(T::tcStr, QStringLiteral("P31"), QStringLiteral("nTentativa"), 3, 3, 0, IntToStrZero(d.nTentativa, 3));
        g.wCampo(T::tcStr, QStringLiteral("P32"), QStringLiteral("tpMotivo"), 1, 1, 1, tpMotivoToStr(d.tpMotivo));
        if (d.tpMotivo == TtpMotivo::tmOutro)
            g.wCampo(T::tcStr, QStringLiteral("P33"), QStringLiteral("xJustMotivo"), 25, 250, 0, d.xJustMotivo);
        g.wCampo(T::tcDe6, QStringLiteral("P34"), QStringLiteral("latGPS"), 1, 10, 0, d.latGPS);
        g.wCampo(T::tcDe6, QStringLiteral("P35"), QStringLiteral("longGPS"), 1, 11, 0, d.longGPS);
        g.wCampo(
            T::tcStr, QStringLiteral("P36"), QStringLiteral("hashTentativaEntrega"), 20, 20, 1, d.hashTentativaEntrega);
        g.wCampo(T::tcStr, QStringLiteral("P37"), QStringLiteral("dhHashTentativaEntrega"), 25, 25, 0,
            DataHoraNoFuso(d.dhHashTentativaEntrega, d.UF), L("Data de emissão"));
        break;
    case TnfTpEvento::teCancInsucessoEntregaNFe:
        orgaoAutor(false);
        g.wCampo(T::tcStr, QStringLiteral("P22"), QStringLiteral("nProtEvento"), 15, 15, 1, d.nProtEvento);
        break;
    default:
        break;
    }
}

void TEventoNFe::GerarDestinatarioEPEC(const TInfEvento& inf)
{
    TGerador& g = *Gerador;
    const TDetEvento& d = inf.detEvento;
    const auto numero = [&] {
        if (!d.dest.idEstrangeiro.isEmpty() || d.dest.UF == QLatin1String("EX")) {
            g.wCampo(T::tcStr, QStringLiteral("P30"), QStringLiteral("idEstrangeiro"), 5, 20, 1, d.dest.idEstrangeiro);
            return;
        }
        const QString digitos = ApenasDigitos(d.dest.CNPJCPF);
        if (digitos.size() == 11) {
            g.wCampo(T::tcStr, QStringLiteral("P29"), QStringLiteral("CPF"), 11, 11, 1, digitos, QStringLiteral("CPF"));
            if (!CPFValido(digitos))
                g.wAlerta(QStringLiteral("P29"), QStringLiteral("CPF"), QStringLiteral("CPF"), L("Conteúdo inválido"));
        } else if (digitos.size() == 14) {
            g.wCampo(T::tcStr, QStringLiteral("P28"), QStringLiteral("CNPJ"), 14, 14, 1, digitos, L("CNPJ(MF)"));
            if (!CNPJValido(digitos))
                g.wAlerta(QStringLiteral("P28"), QStringLiteral("CNPJ"), L("CNPJ(MF)"), L("Conteúdo inválido"));
        }
    };
    if (ApenasDigitos(inf.chNFe).mid(20, 2) == QLatin1String("55")) {
        g.wGrupo(QStringLiteral("dest"));
        g.wCampo(T::tcStr, QStringLiteral("P27"), QStringLiteral("UF"), 2, 2, 1, d.dest.UF);
        numero();
        if (!d.dest.IE.isEmpty())
            g.wCampo(T::tcStr, QStringLiteral("P31"), QStringLiteral("IE"), 2, 14, 1, d.dest.IE);
        g.wCampo(
            T::tcDe2, QStringLiteral("P32"), QStringLiteral("vNF"), 1, 15, 1, Dec(d.vNF), L("Valor Total do DF-e"));
        g.wCampo(T::tcDe2, QStringLiteral("P33"), QStringLiteral("vICMS"), 1, 15, 1, Dec(d.vICMS), L("Valor do ICMS"));
        g.wCampo(T::tcDe2, QStringLiteral("P34"), QStringLiteral("vST"), 1, 15, 1, Dec(d.vST),
            L("Valor TOTAL Icms substituição Tributária"));
        g.wGrupo(QStringLiteral("/dest"));
        return;
    }
    if (!d.dest.UF.isEmpty() && (!d.dest.CNPJCPF.isEmpty() || !d.dest.idEstrangeiro.isEmpty())) {
        g.wGrupo(QStringLiteral("dest"));
        g.wCampo(T::tcStr, QStringLiteral("P27"), QStringLiteral("UF"), 2, 2, 1, d.dest.UF);
        numero();
        g.wGrupo(QStringLiteral("/dest"));
    }
    g.wCampo(T::tcDe2, QStringLiteral("P32"), QStringLiteral("vNF"), 1, 15, 1, Dec(d.vNF), L("Valor Total do DF-e"));
    g.wCampo(T::tcDe2, QStringLiteral("P33"), QStringLiteral("vICMS"), 1, 15, 1, Dec(d.vICMS), L("Valor do ICMS"));
}

QString TEventoNFe::ObterNomeArquivo(TnfTpEvento tpEvento) const
{
    const QString chave = Evento.Count() > 0 ? Evento.Items(0).InfEvento.chNFe : QString();
    switch (tpEvento) {
    case TnfTpEvento::teCCe:
        return QString::number(idLote) + QStringLiteral("-cce.xml");
    case TnfTpEvento::teCancelamento:
    case TnfTpEvento::teCancSubst:
        return QString::number(idLote) + QStringLiteral("-can-eve.xml");
    case TnfTpEvento::teManifDestConfirmacao:
    case TnfTpEvento::teManifDestCiencia:
    case TnfTpEvento::teManifDestDesconhecimento:
    case TnfTpEvento::teManifDestOperNaoRealizada:
        return QString::number(idLote) + QStringLiteral("-man-des.xml");
    case TnfTpEvento::teEPECNFe:
        return chave + QStringLiteral("-ped-epec.xml");
    case TnfTpEvento::tePedProrrog1:
    case TnfTpEvento::tePedProrrog2:
        return chave + QStringLiteral("-ped-prorr.xml");
    case TnfTpEvento::teCanPedProrrog1:
    case TnfTpEvento::teCanPedProrrog2:
        return chave + QStringLiteral("-can-prorr.xml");
    default:
        throw EventoException(L("Obter nome do arquivo de Evento não Implementado!"));
    }
}

bool TEventoNFe::LerXML(const QString& CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    return LerXMLFromString(QString::fromUtf8(arquivo.readAll()));
}
