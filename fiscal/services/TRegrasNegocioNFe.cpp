// The document-level rules: general, of the NFC-e, of the NF-e with its instalments, and of the
// authorised-download list. The item, total and payment rules are in TRegrasNegocioNFe_Itens.cpp.

#include "fiscal/services/TRegrasNegocioNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/AgoraFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TWebServicesConf.h"
#include "fiscal/services/ValidadorDocumentos.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "fiscal/services/TRegrasNegocioRotinas.h"

#include <QTimeZone>
#include <QtMath>

double DiasEntre(const QDateTime& de, const QDateTime& ate)
{
    // An invalid date is replaced by this fixed instant, so a missing date behaves as a very old
    // one and two missing dates are 0 days apart. The result is negative when `ate` is the earlier
    // one; 12:00 to 18:00 on one day gives 0.25.
    static const qint64 zero = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 a = de.isValid() ? de.toMSecsSinceEpoch() : zero;
    const qint64 b = ate.isValid() ? ate.toMSecsSinceEpoch() : zero;
    return static_cast<double>(b - a) / 86400000.0;
}

TRegrasNegocioNFe::TRegrasNegocioNFe(const TNFe& ANFe, const TConfiguracoesNFe& AConfiguracoes)
    : nfe_(ANFe)
    , conf_(AConfiguracoes)
{
}

void TRegrasNegocioNFe::Falha(bool falhou, const char* mensagem)
{
    // The caller has already evaluated the condition, and a failure does not stop the rules after
    // it. Each condition must therefore be computable even when an earlier rule has failed.
    if (falhou)
        erro_ += QString::fromUtf8(mensagem) + QStringLiteral("\r\n");
}

void TRegrasNegocioNFe::FalhaItem(bool falhou, const char* mensagem, int nItem)
{
    // The message must end with the open "[nItem: ", since the number and the closing bracket are
    // added here: item 3 ends its line with "[nItem: 3]".
    if (falhou)
        erro_ += QString::fromUtf8(mensagem) + QString::number(nItem) + QStringLiteral("]\r\n");
}

bool TRegrasNegocioNFe::ValidarRegrasdeNegocios()
{
    // All state left by an earlier run is reset here, so the same object can check again. Without
    // it the old messages would stay and the item sums would be added twice.
    erro_.clear();
    // The version is kept in hundredths, so 4.00 becomes 400 and Versao(400) is an integer
    // comparison. Rounding keeps a product that falls just under 310 from being truncated to 309.
    versaoCent_ = qRound(nfe_.infNFe.Versao * 100);
    // The clock is read once per run, so all the date rules compare against the same instant.
    agora_ = AgoraNoFusoConfigurado(conf_.WebServices().TimeZoneConf(), conf_.WebServices().UF());
    limite_ = agora_.addSecs(300);
    faturamentoDireto_ = importacao_ = ufConsumoDiferente_ = false;
    for (TCurrency* soma :
        { &somaTotTrib_, &somaFrete_, &somaSeg_, &somaOutro_, &somaDesc_, &somaII_, &somaIPI_, &somaIPIDevol_,
            &somaICMSDeson_, &somaPIS_, &somaCOFINS_, &somaPISServico_, &somaCOFINSServico_, &somaBC_, &somaICMS_,
            &somaBCST_, &somaST_, &somaFCP_, &somaFCPST_, &somaFCPSTRet_, &somaPISST_, &somaCOFINSST_, &somaProd_ })
        *soma = TCurrency();

    RegrasGerais();
    // A document of another model skips both sets but still goes through the general, item, total
    // and payment rules.
    if (nfe_.Ide.modelo == 65)
        RegrasNFCe();
    else if (nfe_.Ide.modelo == 55)
        RegrasNFe();
    RegrasAutXML();
    // Must run before RegrasTotais, which compares the declared totals with the sums and flags
    // gathered from the items.
    RegrasItens();
    RegrasTotais();
    RegrasPagamentos();

    // The heading with the document number is put in front only when some rule has failed, so an
    // empty text keeps meaning success.
    if (!erro_.isEmpty())
        erro_ = QStringLiteral("Erro(s) nas Regras de negócios da nota: ") + QString::number(nfe_.Ide.nNF)
            + QStringLiteral("\r\n") + erro_;
    ErroRegrasdeNegocios = erro_;
    return erro_.isEmpty();
}

void TRegrasNegocioNFe::RegrasGerais()
{
    using namespace RegrasNegocio;
    const TIde& ide = nfe_.Ide;
    const TEmit& emitente = nfe_.Emit;
    const auto& ender = emitente.EnderEmit;
    // This is the emission form set in the component, while tpEmis is the one written in the
    // document. Rules 570, 571 and 713 compare the two.
    const TnfTipoEmissao forma = conf_.Geral().FormaEmissao;
    const auto tpEmis = ide.tpEmis;
    const bool ehSCAN = tpEmis == TnfTipoEmissao::teSCAN;
    const bool ehSVC = tpEmis == TnfTipoEmissao::teSVCAN || tpEmis == TnfTipoEmissao::teSVCRS;

    Falha(versaoCent_ < 310, "701-Rejeição: Versão inválida");
    Falha(!ConferirChave(nfe_),
        "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes");
    Falha(!ValidarCodigoNumerico(ide.cNF, ide.nNF, 8), "897-Rejeição: Código numérico em formato inválido ");
    // The first two digits of a municipality code identify its state: 3550308 gives 35, which must
    // equal the code of the configured authorising state.
    Falha(QString::number(ender.cMun).left(2) != QString::number(conf_.WebServices().UFCodigo()),
        "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora");
    // A positive result means emission after the limit. At 10:00 the limit is 10:05, so an
    // emission at 10:05 passes and one at 10:06 fails.
    Falha(DiasEntre(limite_, ide.dEmi) > 0, "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento");
    // The age is measured from the limit, not from the present moment. A missing emission date
    // counts as 1899, so it passes rule 703 and fails here.
    Falha(DiasEntre(ide.dEmi, limite_) > 30, "228-Rejeição: Data de Emissão muito atrasada");
    Falha(!ValidarChave(nfe_.infNFe.ID), "253-Rejeição: Digito Verificador da chave de acesso composta inválida");
    Falha(!ValidarMunicipio(ide.cMunFG), "270-Rejeição: Código Município do Fato Gerador: dígito inválido");
    Falha(DoisPrimeiros(ide.cMunFG) != CodigoUF(ender.UF),
        "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente");
    // A document marked SCAN or SVC fails when the component is set to normal. The next two rules
    // cover the opposite direction: a component set to a contingency form needs a document marked
    // to match.
    Falha((ehSCAN || ehSVC) && forma == TnfTipoEmissao::teNormal,
        "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC");
    Falha(!ehSCAN && forma == TnfTipoEmissao::teSCAN,
        "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN");
    Falha((forma == TnfTipoEmissao::teSVCAN || forma == TnfTipoEmissao::teSVCRS) && !ehSVC,
        "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada");
    Falha(conf_.WebServices().Ambiente != ide.tpAmb,
        "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do "
        "ambiente do Web Service)");
    Falha((ide.procEmi == TnfProcessoEmissao::peAvulsaFisco || ide.procEmi == TnfProcessoEmissao::peAvulsaContribuinte)
            && tpEmis != TnfTipoEmissao::teNormal,
        "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido");
    // Either trace of a contingency, the reason or its start date, is enough to fail a normal
    // emission.
    Falha(tpEmis == TnfTipoEmissao::teNormal && (!ide.xJust.isEmpty() || ide.dhCont.isValid()),
        "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal");
    Falha((tpEmis == TnfTipoEmissao::teContingencia || tpEmis == TnfTipoEmissao::teFSDA
              || tpEmis == TnfTipoEmissao::teOffLine)
            && ide.xJust.isEmpty(),
        "557-A Justificativa de entrada em contingência deve ser informada");
    // No validity test is needed here, because a missing contingency date counts as 1899 and is
    // never after the limit.
    Falha(DiasEntre(limite_, ide.dhCont) > 0,
        "558-Rejeição: Data de entrada em contingência posterior a data de recebimento");
    // The validity test is essential: a missing date would otherwise appear more than a century
    // old and fail every document issued without a contingency.
    Falha(ide.dhCont.isValid() && DiasEntre(ide.dhCont, limite_) > 30,
        "569-Rejeição: Data de entrada em contingência muito atrasada");
    Falha(!ValidarCNPJouCPF(emitente.CNPJCPF), "207-Rejeição: CNPJ do emitente inválido");
    Falha(!ValidarMunicipio(ender.cMun), "272-Rejeição: Código Município do Emitente: dígito inválido");
    Falha(DoisPrimeiros(ender.cMun) != CodigoUF(ender.UF),
        "273-Rejeição: Código Município do Emitente: difere da UF do emitente");
    Falha(emitente.IE.isEmpty(), "229-Rejeição: IE do emitente não informada");
    Falha(!ValidarIE(emitente.IE, ender.UF), "209-Rejeição: IE do emitente inválida ");
    // Only a number of 14 digits or more is checked as a CNPJ, so a recipient with a CPF or with
    // no document passes this rule.
    Falha(ApenasDigitos(nfe_.Dest.CNPJCPF).trimmed().size() >= 14 && !ValidarCNPJ(nfe_.Dest.CNPJCPF),
        "208-Rejeição: CNPJ do destinatário inválido");

    const TRetirada& ret = nfe_.Retirada;
    Falha(ret.UF == QLatin1String("EX") && ret.cMun != 9999999,
        "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"");
    // The check digit is tested only when a municipality name is present, so a document without a
    // pickup place is not rejected for its zero code. The delivery place below follows the same
    // scheme.
    Falha(ret.UF != QLatin1String("EX") && !ret.xMun.isEmpty() && !ValidarMunicipio(ret.cMun),
        "276-Rejeição: Código Município do Local de Retirada: dígito inválido");
    Falha(
        LocalDifereDaUF(ret), "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada");
    const TEntrega& ent = nfe_.Entrega;
    Falha(ent.UF == QLatin1String("EX") && ent.cMun != 9999999,
        "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"");
    Falha(ent.UF != QLatin1String("EX") && !ent.xMun.isEmpty() && !ValidarMunicipio(ent.cMun),
        "278-Rejeição: Código Município do Local de Entrega: dígito inválido");
    Falha(LocalDifereDaUF(ent), "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega");

    const TTransporta& t = nfe_.Transp.Transporta;
    const QString docTransp = t.CNPJCPF.trimmed();
    // The digit count selects the check: 14 or more go to the CNPJ rule, 11 or fewer to the CPF
    // rule. A blank carrier document skips both.
    const qsizetype digitosTransp = ApenasDigitos(docTransp).trimmed().size();
    Falha(!docTransp.isEmpty() && digitosTransp >= 14 && !ValidarCNPJ(docTransp),
        "542-Rejeição: CNPJ do Transportador inválido");
    Falha(!docTransp.isEmpty() && digitosTransp <= 11 && !ValidarCPF(docTransp),
        "543-Rejeição: CPF do Transportador inválido");
    // A carrier without an IE skips both this rule and the next; the state matters only because
    // the IE is validated against it.
    Falha(!t.IE.trimmed().isEmpty() && t.UF.trimmed().isEmpty(), "559-Rejeição: UF do Transportador não informada");
    Falha(!t.IE.trimmed().isEmpty() && !ValidarIE(t.IE, t.UF), "544-Rejeição: IE do Transportador inválida");
}

void TRegrasNegocioNFe::RegrasNFCe()
{
    const TIde& ide = nfe_.Ide;
    const auto tpEmis = ide.tpEmis;
    const QString& uf = nfe_.Emit.EnderEmit.UF;
    // Home delivery changes several rules below. It lifts the bans on non-presential sale, freight
    // and carrier data, and in return requires an address and an identified carrier.
    const bool domicilio = ide.indPres == TnfPresencaComprador::pcEntregaDomicilio;
    const TTransp& transp = nfe_.Transp;
    const TTransporta& t = transp.Transporta;
    const TretTransp& r = transp.retTransp;
    const TveicTransp& v = transp.veicTransp;

    // Taking 600 seconds from the limit leaves 5 minutes before now. At 10:00 the oldest accepted
    // emission is 9:55, so 9:54 fails. Off-line emission is not among the listed forms, since such
    // a document is sent after it was issued.
    Falha(DiasEntre(ide.dEmi, limite_.addSecs(-600)) > 0
            && (tpEmis == TnfTipoEmissao::teNormal || tpEmis == TnfTipoEmissao::teSCAN
                || tpEmis == TnfTipoEmissao::teSVCAN || tpEmis == TnfTipoEmissao::teSVCRS),
        "704-Rejeição: NFC-e com Data-Hora de emissão atrasada");
    Falha(ide.dSaiEnt.isValid(), "705-Rejeição: NFC-e com data de entrada/saída");
    Falha(ide.tpNF == TnfTipoNFe::tnEntrada, "706-Rejeição: NFC-e para operação de entrada");
    Falha(ide.idDest != TnfDestinoOperacao::doInterna, "707-NFC-e para operação interestadual ou com o exterior");
    Falha(ide.tpImp != TnfTipoImpressao::tiNFCe && ide.tpImp != TnfTipoImpressao::tiMsgEletronica,
        "709-Rejeição: NFC-e com formato de DANFE inválido");
    Falha(tpEmis == TnfTipoEmissao::teOffLine && uf == QLatin1String("SP"),
        "712-Rejeição: NF-e com contingência off-line");
    Falha(tpEmis == TnfTipoEmissao::teSCAN, "782-Rejeição: NFC-e não é autorizada pelo SCAN");
    Falha(tpEmis == TnfTipoEmissao::teSVCAN || tpEmis == TnfTipoEmissao::teSVCRS,
        "783-Rejeição: NFC-e não é autorizada pela SVC");
    Falha(ide.finNFe != TnfFinalidadeNFe::fnNormal, "715-Rejeição: Rejeição: NFC-e com finalidade inválida");
    Falha(
        ide.indFinal == TnfConsumidorFinal::cfNao, "716-Rejeição: NFC-e em operação não destinada a consumidor final");
    Falha(ide.indPres != TnfPresencaComprador::pcPresencial && !domicilio,
        "717-Rejeição: NFC-e em operação não presencial");
    Falha(domicilio && uf == QLatin1String("XX"), "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF");
    Falha(!ide.NFref.Vazia(), "708-Rejeição: NFC-e não pode referenciar documento fiscal");
    Falha(!nfe_.Emit.IEST.trimmed().isEmpty(), "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário");
    // One street is enough, either in the delivery place or in the recipient's address; the rule
    // fails only when both are blank.
    Falha(domicilio && nfe_.Entrega.xLgr.trimmed().isEmpty() && nfe_.Dest.EnderDest.xLgr.trimmed().isEmpty(),
        "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário");
    Falha(nfe_.Dest.indIEDest != TnfindIEDest::inNaoContribuinte,
        "789-Rejeição: NFC-e para destinatário contribuinte de ICMS");
    Falha(!nfe_.Dest.IE.trimmed().isEmpty(), "729-Rejeição: NFC-e com informação da IE do destinatário");
    Falha(!nfe_.Dest.ISUF.trimmed().isEmpty(), "730-Rejeição: NFC-e com Inscrição Suframa");
    Falha(transp.modFrete != TnfModalidadeFrete::mfSemFrete && !domicilio, "753-Rejeição: NFC-e com Frete");
    Falha(!domicilio && RegrasNegocio::AlgumPreenchido({ t.CNPJCPF, t.xNome, t.IE, t.xEnder, t.xMun, t.UF }),
        "754-Rejeição: NFC-e com dados do Transportador");
    // Under home delivery the carrier's document and name are both mandatory, the reverse of rule
    // 754 above.
    Falha(domicilio && (t.CNPJCPF.trimmed().isEmpty() || t.xNome.trimmed().isEmpty()),
        "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador");
    // Zero amounts count as absent, so a retention group that exists but holds only zeros and
    // blanks passes.
    Falha(
        r.vServ > 0 || r.vBCRet > 0 || r.pICMSRet > 0 || r.vICMSRet > 0 || !r.CFOP.trimmed().isEmpty() || r.cMunFG > 0,
        "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte");
    Falha(RegrasNegocio::AlgumPreenchido({ v.placa, v.UF, v.RNTC }),
        "756-Rejeição: NFC-e com dados do veículo de Transporte");
    Falha(!transp.Reboque.Vazia(), "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte");
    Falha(!transp.vagao.trimmed().isEmpty(), "758-Rejeição: NFC-e com dados do Vagão de Transporte");
    Falha(!transp.balsa.trimmed().isEmpty(), "759-Rejeição: NFC-e com dados da Balsa de Transporte");
    const TFat& fat = nfe_.Cobr.Fat;
    Falha(!fat.nFat.trimmed().isEmpty() || fat.vOrig > 0 || fat.vDesc > 0 || fat.vLiq > 0 || !nfe_.Cobr.Dup.Vazia(),
        "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)");
    // Only the presence of a payment is checked here; RegrasPagamentos compares the amounts with
    // the total.
    Falha(nfe_.pag.Vazia(), "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento");
    const TCompra& c = nfe_.compra;
    Falha(RegrasNegocio::AlgumPreenchido({ c.xNEmp, c.xPed, c.xCont }),
        "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)");
    const TCana& cana = nfe_.cana;
    Falha(
        !cana.safra.trimmed().isEmpty() || !cana.ref.trimmed().isEmpty() || !cana.fordia.Vazia() || !cana.deduc.Vazia(),
        "763-Rejeição: NFC-e com dados de aquisição de Cana");
}
