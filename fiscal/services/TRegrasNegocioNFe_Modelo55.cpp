// The rules of the NF-e (model 55) with its instalments, and those of the authorised-download list.

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TRegrasNegocioNFe.h"
#include "fiscal/services/TRegrasNegocioRotinas.h"
#include "fiscal/services/ValidadorDocumentos.h"

using namespace RegrasNegocio;

void TRegrasNegocioNFe::RegrasNFe()
{
    const TIde& ide = nfe_.Ide;
    const TDest& dest = nfe_.Dest;
    const QString& ufEmit = nfe_.Emit.EnderEmit.UF;
    const bool temSaida = ide.dSaiEnt.isValid();

    Falha(DiasEntre(limite_, ide.dSaiEnt) > 30, "504-Rejeição: Data de Entrada/Saída posterior ao permitido");
    Falha(
        temSaida && DiasEntre(ide.dSaiEnt, limite_) > 30, "505-Rejeição: Data de Entrada/Saída anterior ao permitido");
    Falha(temSaida && DiasEntre(ide.dEmi, ide.dSaiEnt) < 0, "506-Rejeição: Data de Saída menor que a Data de Emissão");
    Falha(ide.tpImp == TnfTipoImpressao::tiNFCe || ide.tpImp == TnfTipoImpressao::tiMsgEletronica,
        "710-Rejeição: NF-e com formato de DANFE inválido");
    Falha(ide.tpEmis == TnfTipoEmissao::teOffLine, "711-Rejeição: NF-e com contingência off-line");

    const bool complementar = ide.finNFe == TnfFinalidadeNFe::fnComplementar;
    Falha(complementar && ide.NFref.Vazia(), "254-Rejeição: NF-e complementar não possui NF referenciada");
    Falha(complementar && ide.NFref.Count() > 1, "255-Rejeição: NF-e complementar possui mais de uma NF referenciada");
    if (complementar && ide.NFref.Count() == 1) {
        const TNFrefCollectionItem& ref = ide.NFref[0];
        const QString& cnpj = nfe_.Emit.CNPJCPF;
        Falha((!ref.RefNF.CNPJ.isEmpty() && ref.RefNF.CNPJ != cnpj)
                || (!ref.RefNFP.CNPJCPF.isEmpty() && ref.RefNFP.CNPJCPF != cnpj),
            "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada");
        const int cUF = CodigoUF(ufEmit);
        Falha((ref.RefNF.nNF > 0 && ref.RefNF.cUF != cUF) || (ref.RefNFP.nNF > 0 && ref.RefNFP.cUF != cUF),
            "678-Rejeição: NF referenciada com UF diferente da NF-e complementar");
    }
    Falha(ide.finNFe == TnfFinalidadeNFe::fnDevolucao && ide.NFref.Vazia(),
        "321-Rejeição: NF-e devolução não possui NF referenciada");
    Falha(ide.indPres == TnfPresencaComprador::pcEntregaDomicilio,
        "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio");
    const QString digitosDest = ApenasDigitos(dest.CNPJCPF).trimmed();
    Falha(!digitosDest.isEmpty() && digitosDest.size() <= 11 && !ValidarCPF(dest.CNPJCPF),
        "237-Rejeição: CPF do destinatário inválido");
    Falha(ide.idDest == TnfDestinoOperacao::doInterestadual && dest.CNPJCPF.trimmed().isEmpty(),
        "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF");
    Falha(ide.idDest == TnfDestinoOperacao::doInterna && !dest.idEstrangeiro.trimmed().isEmpty()
            && ide.indFinal != TnfConsumidorFinal::cfConsumidorFinal,
        "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final");
    Falha(dest.xNome.trimmed().isEmpty(), "724-Rejeição: NF-e sem o nome do destinatário");
    Falha(dest.EnderDest.xLgr.trimmed().isEmpty(), "726-Rejeição: NF-e sem a informação de endereço do destinatário");
    const QString& ufDest = dest.EnderDest.UF;
    Falha(ufDest == QLatin1String("EX") && dest.EnderDest.cMun != 9999999,
        "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior");
    Falha(ide.idDest == TnfDestinoOperacao::doExterior && ufDest != QLatin1String("EX"),
        "727-Rejeição: Operação com Exterior e UF diferente de EX");
    Falha(ide.idDest == TnfDestinoOperacao::doInterestadual && ufDest == QLatin1String("EX"),
        "771-Rejeição: Operação Interestadual e UF de destino com EX");
    Falha(ide.idDest == TnfDestinoOperacao::doInterna && ufDest != ufEmit
            && ide.indPres != TnfPresencaComprador::pcPresencial,
        "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial");
    Falha(ide.idDest == TnfDestinoOperacao::doExterior && dest.indIEDest != TnfindIEDest::inNaoContribuinte,
        "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS");
    Falha(!Versao(400) && !nfe_.pag.Vazia(), "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento");
    Falha(Versao(400) && nfe_.pag.Vazia(), "769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento");
    if (!Versao(400))
        return;

    Falha(ide.indPres == TnfPresencaComprador::pcPresencialForaEstabelecimento && ide.NFref.Vazia(),
        "864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF "
        "referenciada");
    const TveicTransp& v = nfe_.Transp.veicTransp;
    Falha(ide.idDest == TnfDestinoOperacao::doInterestadual
            && (AlgumPreenchido({ v.placa, v.UF, v.RNTC }) || !nfe_.Transp.Reboque.Vazia()),
        "868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados");
    if (ide.finNFe == TnfFinalidadeNFe::fnNormal || complementar)
        RegrasParcelas();
}

void TRegrasNegocioNFe::RegrasParcelas()
{
    const TFat& fat = nfe_.Cobr.Fat;
    Falha(fat.vOrig < fat.vDesc, "895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura");
    Falha(fat.vLiq != fat.vOrig - fat.vDesc,
        "896-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto");

    const auto dia = [](const QDateTime& d) { return d.isValid() ? d.date() : QDate(1899, 12, 30); };
    const QDate emissao = dia(nfe_.Ide.dEmi);
    QDate anterior = emissao;
    TCurrency somaDup;
    for (const TDupCollectionItem& dup : nfe_.Cobr.Dup) {
        const QDate vencimento = dia(dup.dVenc);
        Falha(dup.nDup.isEmpty(), "857-Rejeição: Número da parcela inválido ou não informado");
        Falha(vencimento < emissao,
            "894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão");
        Falha(vencimento < anterior,
            "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da "
            "parcela anterior");
        anterior = vencimento;
        somaDup += dup.vDup;
    }
    if (!nfe_.Cobr.Dup.Vazia())
        Falha((fat.vLiq > 0 && fat.vLiq > somaDup) || somaDup < fat.vOrig - fat.vDesc,
            "872-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura");
}

void TRegrasNegocioNFe::RegrasAutXML()
{
    for (const TautXMLCollectionItem& aut : nfe_.autXML) {
        const qsizetype d = ApenasDigitos(aut.CNPJCPF.trimmed()).size();
        if (d <= 11)
            Falha(!ValidarCPF(aut.CNPJCPF), "325-Rejeição: CPF autorizado para download inválido");
        if (d > 11)
            Falha(!ValidarCNPJ(aut.CNPJCPF), "323-Rejeição: CNPJ autorizado para download inválido");
    }
}
