/*
 * Builds the CF-e XML from the TCFe through Gerador, either complete or cut down to the
 * application's own tags. GerarXml sets the modes apenasAplicacao_ and comoAssinado_, opens CFe
 * and infCFe, calls the group methods in document order and closes what it opened. Most fields
 * pass through Texto, Campo and Valor, which ask Escreve whether the field belongs to the form
 * being written; calls made on Gerador directly need their own test where one applies. Bad content
 * does not stop the writing: it is gathered in Gerador.ListaDeAlertas, and GerarXml returns
 * whether that list stayed empty.
 */
#include "sat/TCFeW.h"

#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ValidadoresCampos.h"

namespace {

const QString kInvalido = QStringLiteral("Conteúdo inválido");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kTamanhoMaior = QStringLiteral("Tamanho maior que o máximo permitido");
// Ends in a blank because Contagem appends the limit, as in "... Máximo 10".
const QString kOcorrencias = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kLogradouro = QStringLiteral("Logradouro");
const QString kNumero = QStringLiteral("Número do Logradouro");
const QString kBairro = QStringLiteral("Bairro");
const QString kMunicipio = QStringLiteral("Nome do município");
const QString kComplemento = QStringLiteral("Complemento");
const QString kRazao = QStringLiteral("Razão social ou Nome");

QString Versao(TCurrency versao)
{
    return versao.Texto(2);
}

} // namespace

TCFeW::TCFeW(TCFe* AOwner)
    : CFe(AOwner)
{
    Gerador.ListaTagsForaDoNivel = QStringLiteral("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

QString TCFeW::ObterNomeArquivo() const
{
    return DigitosChaveCFe(CFe->infCFe.ID) + QStringLiteral("-cfe.xml");
}

// --- Field conventions ---------------------------------------------------------------------------

void TCFeW::Texto(TForma forma, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
    const QString& valor, const QString& Descricao)
{
    if (!Escreve(forma))
        return;
    // A signed document must come out with the characters its digest was computed over. So the
    // text is escaped here and passed as tcStrOrig, while the ordinary path gives the raw value to
    // Gerador as tcStr and leaves its treatment to the generator and its options.
    if (comoAssinado_)
        Gerador.wCampo(
            TnfTipoCampo::tcStrOrig, ID, TAG, min, max, ocorrencias, EscaparTextoXML(valor), Descricao, false);
    else
        Gerador.wCampo(TnfTipoCampo::tcStr, ID, TAG, min, max, ocorrencias, valor, Descricao);
}

void TCFeW::Campo(TForma forma, TnfTipoCampo tipo, const QString& ID, const QString& TAG, int min, int max,
    int ocorrencias, const TValorCampo& valor, const QString& Descricao)
{
    if (Escreve(forma))
        Gerador.wCampo(tipo, ID, TAG, min, max, ocorrencias, valor, Descricao);
}

void TCFeW::Valor(TForma forma, int casas, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
    TCurrency valor, const QString& Descricao)
{
    // Any casas other than 4 or 3 falls to two decimals.
    const TnfTipoCampo tipo = casas == 4 ? TnfTipoCampo::tcDe4 : casas == 3 ? TnfTipoCampo::tcDe3 : TnfTipoCampo::tcDe2;
    // The amount travels as its raw integer with a scale of 4, without passing through a double:
    // 12.34 is handed over as 123400.
    Campo(forma, tipo, ID, TAG, min, max, ocorrencias, TValorCampo::Decimal(valor.Bruto(), 4), Descricao);
}

void TCFeW::Contagem(const QString& ID, const QString& TAG, int quantidade, int maximo, const QString& Descricao)
{
    // Excess entries give an alert but are not dropped; the callers write the whole list. With
    // maximo 10, ten entries pass and eleven raise the alert.
    if (quantidade > maximo)
        Gerador.wAlerta(ID, TAG, Descricao, kOcorrencias + QString::number(maximo));
}

// --- The document --------------------------------------------------------------------------------

bool TCFeW::GerarXml(bool ApenasTagsAplicacao)
{
    apenasAplicacao_ = ApenasTagsAplicacao;
    const TSignature& assinatura = CFe->signature;
    // True when a complete document that already has a digest is written again with its signature.
    // A sale not yet signed has an empty DigestValue and gives false, so its text follows the
    // ordinary path and the options stay as configured.
    comoAssinado_ = !apenasAplicacao_
        && EscreveAssinaturaCFe(
            Opcoes.GerarTagAssinatura, assinatura.DigestValue, assinatura.SignatureValue, assinatura.X509Certificate)
        && !assinatura.DigestValue.isEmpty();
    // Emptied so that the same writer can run again: an alert left from an earlier run would make
    // this one return false.
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.LayoutArquivoTXT.clear();
    Gerador.ListaDeAlertas.clear();
    // Kept for the end of the method, because the switches below change Gerador.Opcoes itself. An
    // early return added in between would have to put them back.
    const bool acentos = Gerador.Opcoes->RetirarAcentos;
    const bool espacos = Gerador.Opcoes->RetirarEspacos;
    // Removing accents or blanks would alter signed text, and the digest would no longer match.
    if (comoAssinado_) {
        Gerador.Opcoes->RetirarAcentos = false;
        Gerador.Opcoes->RetirarEspacos = false;
    }

    Gerador.wGrupo(QStringLiteral("CFe"));
    QString infCFe = QStringLiteral("infCFe");
    if (!apenasAplicacao_)
        infCFe += AtributoXML(QStringLiteral("versao"), Versao(CFe->infCFe.versao));
    infCFe += AtributoXML(QStringLiteral("versaoDadosEnt"), Versao(CFe->infCFe.versaoDadosEnt));
    if (!apenasAplicacao_) {
        // Padded to six digits: 12 is written as 000012.
        infCFe += AtributoXML(
            QStringLiteral("versaoSB"), PreencherEsquerda(QString::number(CFe->infCFe.versaoSB), 6, '0'));
        infCFe += AtributoXML(QStringLiteral("Id"), IdAssinadoCFe(CFe->infCFe.ID));
    }
    Gerador.wGrupo(infCFe, QStringLiteral("A01"));
    GerarIde();
    GerarEmit();
    GerarDest();
    GerarEntrega();
    GerarDet();
    GerarTotal();
    GerarPgto();
    GerarInfAdic();
    // From 0.08 on, the observations stand directly in infCFe and come from CFe->obsFisco; before
    // that GerarInfAdic writes those of InfAdic. Either way they are left out of the application
    // form.
    if (Desde(0.08) && !apenasAplicacao_)
        GerarObsFisco(CFe->obsFisco, QStringLiteral("ZA01"), QStringLiteral("ZA02"), QStringLiteral("ZA03"));
    Gerador.wGrupo(QStringLiteral("/infCFe"));
    // The signature comes after infCFe is closed because it refers to that element by its Id and
    // stands beside it.
    GerarAssinatura();
    Gerador.wGrupo(QStringLiteral("/CFe"));

    Gerador.Opcoes->RetirarAcentos = acentos;
    Gerador.Opcoes->RetirarEspacos = espacos;
    // With alerts the XML is still in Gerador.ArquivoFormatoXML, so false means that some content
    // was questioned, not that nothing was written.
    return Gerador.ListaDeAlertas.isEmpty();
}

void TCFeW::GerarIde()
{
    const TCFe::Tide& ide = CFe->ide;
    Gerador.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 0, ide.cUF,
        QStringLiteral("Código IBGE da UF"));
    // The alert does not go through Escreve, so it tests the form itself; without that an unfilled
    // cUF could give an alert in the application form too.
    if (!apenasAplicacao_ && !ValidarCodigoUF(ide.cUF))
        Gerador.wAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"), kInvalido);
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B03"), QStringLiteral("cNF"), 6, 6, 0, ide.cNF,
        QStringLiteral("Código do Documento Fiscal"));
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B04"), QStringLiteral("mod"), 2, 2, 0, ide.modelo,
        QStringLiteral("Modelo do Documento Fiscal"));
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B05"), QStringLiteral("nserieSAT"), 9, 9, 0, ide.nserieSAT,
        QStringLiteral("Série do Documento Fiscal"));
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B06"), QStringLiteral("nCFe"), 6, 6, 0, ide.nCFe,
        QStringLiteral("Número do Cupom Fiscal Eletronico"));
    Campo(Completa, TnfTipoCampo::tcDatCFe, QStringLiteral("B07"), QStringLiteral("dEmi"), 8, 8, 0, ide.dEmi(),
        QStringLiteral("Data de emissão"));
    Campo(Completa, TnfTipoCampo::tcHorCFe, QStringLiteral("B08"), QStringLiteral("hEmi"), 6, 6, 0, ide.hEmi(),
        QStringLiteral("Hora de emissão"));
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("B09"), QStringLiteral("cDV"), 1, 1, 0, ide.cDV,
        QStringLiteral("Digito Verificador"));
    Texto(Completa, QStringLiteral("B10"), QStringLiteral("tpAmb"), 1, 1, 0, TipoAmbienteToStr(ide.tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    // Called on Gerador without a TForma, so the CNPJ is handed over in both forms, as are the
    // numbers of emit and dest.
    Gerador.wCampoCNPJCPF(QStringLiteral("B11"), QStringLiteral("B11"), ide.CNPJ);
    Texto(Ambas, QStringLiteral("B12"), QStringLiteral("signAC"), 1, 344, 1, ide.signAC,
        QStringLiteral("Assinatura do Aplicativo Comercial"));
    Texto(Completa, QStringLiteral("B13"), QStringLiteral("assinaturaQRCODE"), 344, 344, 0, ide.assinaturaQRCODE,
        QStringLiteral("Assinatura Digital para uso em QRCODE"));
    Campo(Ambas, TnfTipoCampo::tcInt, QStringLiteral("B14"), QStringLiteral("numeroCaixa"), 3, 3, 1, ide.numeroCaixa,
        QStringLiteral("Número do Caixa ao qual o SAT está conectado"));
    Gerador.wGrupo(QStringLiteral("/ide"));
}

void TCFeW::GerarEmit()
{
    const TCFe::TEmit& emitente = CFe->Emit;
    Gerador.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    Gerador.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02"), emitente.CNPJ);
    Texto(Completa, QStringLiteral("C03"), QStringLiteral("xNome"), 1, 60, 0, emitente.xNome, kRazao);
    Texto(Completa, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, emitente.xFant, kRazao);
    // wGrupo takes no TForma, so without this test the application form would still open and close
    // an enderEmit.
    if (!apenasAplicacao_) {
        const TCFe::TenderEmit& e = emitente.EnderEmit;
        Gerador.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
        Texto(Completa, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 0, e.xLgr, kLogradouro);
        Texto(Completa, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 0, AjustarNro(Opcoes.AjustarTagNro, e.nro),
            kNumero);
        Texto(Completa, QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl, kComplemento);
        Texto(Completa, QStringLiteral("C09"), QStringLiteral("xBairro"), 2, 60, 0, e.xBairro, kBairro);
        Texto(Completa, QStringLiteral("C10"), QStringLiteral("xMun"), 2, 60, 0, e.xMun, kMunicipio);
        Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("C11"), QStringLiteral("CEP"), 8, 8, 0, e.CEP,
            QStringLiteral("CEP"));
        Gerador.wGrupo(QStringLiteral("/enderEmit"));
    }
    CampoIECFe(Gerador, QStringLiteral("C12"), emitente.IE);
    // The municipal registration governs two fields: when it is blank, neither IM nor
    // cRegTribISSQN is written, whatever regime the model holds.
    const bool temIM = !AparaTexto(emitente.IM).isEmpty();
    if (temIM)
        Texto(Ambas, QStringLiteral("C13"), QStringLiteral("IM"), 1, 15, 1, emitente.IM,
            QStringLiteral("Inscrição Municipal"));
    // The code's text is turned into a number for tcInt; QString::toInt gives 0 for a text that is
    // no number.
    Campo(Completa, TnfTipoCampo::tcInt, QStringLiteral("C14"), QStringLiteral("cRegTrib"), 1, 1, 1,
        RegTribToStr(emitente.cRegTrib).toInt(), QStringLiteral("Código de Regime Tributário"));
    if (temIM && emitente.cRegTribISSQN != TnfRegTribISSQN::RTISSNenhum)
        Campo(Ambas, TnfTipoCampo::tcInt, QStringLiteral("C15"), QStringLiteral("cRegTribISSQN"), 1, 1, 1,
            RegTribISSQNToStr(emitente.cRegTribISSQN).toInt(),
            QStringLiteral("Regime Especial de Tributação do ISSQN"));
    Texto(Ambas, QStringLiteral("C16"), QStringLiteral("indRatISSQN"), 1, 1, 1, indRatISSQNToStr(emitente.indRatISSQN),
        QStringLiteral("Indicador de rateio do Desconto sobre subtotal entre itens sujeitos à tributação pelo ISSQN."));
    Gerador.wGrupo(QStringLiteral("/emit"));
}

// There is no test for an empty buyer as in GerarEntrega: dest is opened and closed even when
// neither document nor name was given.
void TCFeW::GerarDest()
{
    Gerador.wGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
    Gerador.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), CFe->Dest.CNPJCPF, false);
    Texto(Ambas, QStringLiteral("E04"), QStringLiteral("xNome"), 1, 60, 0, CFe->Dest.xNome, kRazao);
    Gerador.wGrupo(QStringLiteral("/dest"));
}

void TCFeW::GerarEntrega()
{
    const TCFe::TEntrega& e = CFe->Entrega;
    // Tested before the group opens, so that a sale without delivery writes nothing and the UF
    // check below raises no alert for it.
    if (e.Vazia())
        return;
    Gerador.wGrupo(QStringLiteral("entrega"), QStringLiteral("G01"));
    Texto(Ambas, QStringLiteral("G02"), QStringLiteral("xLgr"), 2, 60, 1, e.xLgr, kLogradouro);
    Texto(Ambas, QStringLiteral("G03"), QStringLiteral("nro"), 1, 60, 1, AjustarNro(Opcoes.AjustarTagNro, e.nro),
        kNumero);
    Texto(Ambas, QStringLiteral("G04"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl, kComplemento);
    Texto(Ambas, QStringLiteral("G05"), QStringLiteral("xBairro"), 1, 60, 1, e.xBairro, kBairro);
    Texto(Ambas, QStringLiteral("G06"), QStringLiteral("xMun"), 2, 60, 1, e.xMun, kMunicipio);
    Texto(Ambas, QStringLiteral("G07"), QStringLiteral("UF"), 2, 2, 1, e.UF, QStringLiteral("Sigla da UF"));
    if (!ValidarUF(e.UF))
        Gerador.wAlerta(QStringLiteral("G07"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"), kInvalido);
    Gerador.wGrupo(QStringLiteral("/entrega"));
}

void TCFeW::GerarTotal()
{
    const TCFe::TTotal& t = CFe->Total;
    Gerador.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    // Decides whether a group is opened: one amount above zero is enough. Zeros and negative
    // amounts do not count.
    const auto algum = [](std::initializer_list<TCurrency> valores) {
        for (const TCurrency v : valores)
            if (v > TCurrency())
                return true;
        return false;
    };
    const TCFe::TICMSTot& i = t.ICMSTot;
    // The group is written whole or not at all. With vProd 10.00 and the other seven at zero,
    // algum stops at the second value with true and all eight fields are sent to Gerador.
    if (!apenasAplicacao_ && algum({ i.vICMS, i.vProd, i.vDesc, i.vPIS, i.vCOFINS, i.vPISST, i.vCOFINSST, i.vOutro })) {
        Gerador.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
        Valor(Completa, 2, QStringLiteral("W03"), QStringLiteral("vICMS"), 3, 15, 1, i.vICMS,
            QStringLiteral("Valor do ICMS"));
        Valor(Completa, 2, QStringLiteral("W04"), QStringLiteral("vProd"), 3, 15, 1, i.vProd,
            QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
        Valor(Completa, 2, QStringLiteral("W05"), QStringLiteral("vDesc"), 3, 15, 1, i.vDesc,
            QStringLiteral("Valor do desconto"));
        Valor(Completa, 2, QStringLiteral("W06"), QStringLiteral("vPIS"), 3, 15, 1, i.vPIS,
            QStringLiteral("Valor do PIS"));
        Valor(Completa, 2, QStringLiteral("W07"), QStringLiteral("vCOFINS"), 3, 15, 1, i.vCOFINS,
            QStringLiteral("Valor do COFINS"));
        Valor(Completa, 2, QStringLiteral("W08"), QStringLiteral("vPISST"), 3, 15, 1, i.vPISST,
            QStringLiteral("Valor do PIS ST"));
        Valor(Completa, 2, QStringLiteral("W09"), QStringLiteral("vCOFINSST"), 3, 15, 1, i.vCOFINSST,
            QStringLiteral("Valor do COFINS ST"));
        Valor(Completa, 2, QStringLiteral("W10"), QStringLiteral("vOutro"), 3, 15, 1, i.vOutro,
            QStringLiteral("Outras Despesas Acessórias"));
        Gerador.wGrupo(QStringLiteral("/ICMSTot"));
    }
    Valor(Completa, 2, QStringLiteral("W11"), QStringLiteral("vCFe"), 3, 15, 1, t.vCFe,
        QStringLiteral("Valor Total do CF-e"));
    const TCFe::TISSQNtot& s = t.ISSQNtot;
    if (!apenasAplicacao_ && algum({ s.vBC, s.vISS, s.vPIS, s.vCOFINS, s.vPISST, s.vCOFINSST })) {
        Gerador.wGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W12"));
        Valor(Completa, 2, QStringLiteral("W13"), QStringLiteral("vBC"), 3, 15, 1, s.vBC,
            QStringLiteral("Valor da BC do ICMS"));
        Valor(Completa, 2, QStringLiteral("W14"), QStringLiteral("vISS"), 3, 15, 1, s.vISS,
            QStringLiteral("Valor do Imposto sobre Serviço"));
        Valor(Completa, 2, QStringLiteral("W15"), QStringLiteral("vPIS"), 3, 15, 1, s.vPIS,
            QStringLiteral("Valor do PIS"));
        Valor(Completa, 2, QStringLiteral("W16"), QStringLiteral("vCOFINS"), 3, 15, 1, s.vCOFINS,
            QStringLiteral("Valor do COFINS"));
        Valor(Completa, 2, QStringLiteral("W17"), QStringLiteral("vPISST"), 3, 15, 1, s.vPISST,
            QStringLiteral("Valor do PIS ST"));
        Valor(Completa, 2, QStringLiteral("W18"), QStringLiteral("vCOFINSST"), 3, 15, 1, s.vCOFINSST,
            QStringLiteral("Valor do COFINS ST"));
        Gerador.wGrupo(QStringLiteral("/ISSQNtot"));
    }
    const TCFe::TDescAcrEntr& d = t.DescAcrEntr;
    // The form is not tested here, unlike for the two groups above: both fields are marked Ambas,
    // so a discount or surcharge on the subtotal goes out in the application form as well.
    if (algum({ d.vDescSubtot, d.vAcresSubtot })) {
        Gerador.wGrupo(QStringLiteral("DescAcrEntr"), QStringLiteral("W19"));
        Valor(Ambas, 2, QStringLiteral("W20"), QStringLiteral("vDescSubtot"), 3, 15, 0, d.vDescSubtot,
            QStringLiteral("Valor de Desconto sobre Subtotal"));
        Valor(Ambas, 2, QStringLiteral("W21"), QStringLiteral("vAcresSubtot"), 3, 15, 0, d.vAcresSubtot,
            QStringLiteral("Valor de Acréscimo sobre Subtotal"));
        Gerador.wGrupo(QStringLiteral("/DescAcrEntr"));
    }
    Valor(Ambas, 2, QStringLiteral("W22"), QStringLiteral("vCFeLei12741"), 3, 15, 1, t.vCFeLei12741,
        QStringLiteral("Valor aproximado dos tributos do CFe-SAT – Lei 12741/12."));
    Gerador.wGrupo(QStringLiteral("/total"));
}

void TCFeW::GerarPgto()
{
    const TCFe::TMPCollection& pagto = CFe->Pagto;
    Gerador.wGrupo(QStringLiteral("pgto"), QStringLiteral("WA01"));
    Contagem(QStringLiteral("WA02"), QStringLiteral("MP"), pagto.Count(), 10,
        QStringLiteral("Grupo de informações sobre Pagamento do CFe"));
    for (const TCFe::TMPCollectionItem& mp : pagto) {
        Gerador.wGrupo(QStringLiteral("MP"), QStringLiteral("WA02"));
        // Passed as text and not as a number, so a leading zero in the two-character code is kept.
        Texto(Ambas, QStringLiteral("WA03"), QStringLiteral("cMP"), 2, 2, 0, CodigoMPToStr(mp.cMP),
            QStringLiteral("Código do Meio de Pagamento"));
        Valor(Ambas, 2, QStringLiteral("WA04"), QStringLiteral("vMP"), 3, 15, 1, mp.vMP,
            QStringLiteral("Valor do Meio de Pagamento"));
        Campo(Ambas, TnfTipoCampo::tcInt, QStringLiteral("WA05"), QStringLiteral("cAdmC"), 3, 3, 0, mp.cAdmC,
            QStringLiteral("Credenciadora de cartão de débito ou crédito"));
        if (Desde(0.09))
            Texto(Ambas, QStringLiteral("WA07"), QStringLiteral("cAut"), 1, 20, 0, mp.cAut,
                QStringLiteral("Número da Autorização"));
        Gerador.wGrupo(QStringLiteral("/MP"));
    }
    // Stands after the payments although its identifier precedes that of cAut; the order of the
    // calls sets the order of the elements.
    Valor(Completa, 2, QStringLiteral("WA06"), QStringLiteral("vTroco"), 3, 15, 1, pagto.vTroco,
        QStringLiteral("Valor do troco"));
    Gerador.wGrupo(QStringLiteral("/pgto"));
}

void TCFeW::GerarInfAdic()
{
    const TCFe::TInfAdic& adic = CFe->InfAdic;
    // It is the list in InfAdic that counts here, not CFe->obsFisco, which GerarXml writes outside
    // this group.
    if (AparaTexto(adic.infCpl).isEmpty() && adic.obsFisco.Vazia())
        return;
    Gerador.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    // RetirarEspacos is off for infCpl alone, so the blanks of the free text survive. The saved
    // value is put back rather than true, because GerarXml may have turned the option off for the
    // whole document.
    const bool espacos = Gerador.Opcoes->RetirarEspacos;
    Gerador.Opcoes->RetirarEspacos = false;
    Texto(Ambas, QStringLiteral("Z02"), QStringLiteral("infCpl"), 1, 5000, 0, adic.infCpl,
        QStringLiteral("Informações complementares de interesse do Contribuinte"));
    Gerador.Opcoes->RetirarEspacos = espacos;
    if (!Desde(0.08) && !apenasAplicacao_)
        GerarObsFisco(adic.obsFisco, QStringLiteral("Z03"), QStringLiteral("Z04"), QStringLiteral("Z05"));
    Gerador.wGrupo(QStringLiteral("/infAdic"));
}

void TCFeW::GerarObsFisco(
    const TCFe::TobsFiscoCollection& lista, const QString& IDContagem, const QString& IDGrupo, const QString& IDTexto)
{
    const QString descricao = QStringLiteral("Observações de interesse do Fisco");
    Contagem(IDContagem, QStringLiteral("obsFisco"), lista.Count(), 10, descricao);
    for (const TCFe::TobsFiscoCollectionItem& obs : lista) {
        // AparaTexto comes first, so a field name of blanks counts as empty, and the attribute and
        // both checks see the same text.
        const QString xCampo = AparaTexto(obs.xCampo);
        Gerador.wGrupo(QStringLiteral("obsFisco") + AtributoXML(QStringLiteral("xCampo"), xCampo), IDGrupo);
        // The attribute does not pass through wCampo, so its limits are tested here: 20 characters
        // pass, 21 give an alert. The group is written either way.
        if (xCampo.size() > 20)
            Gerador.wAlerta(IDGrupo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"), kTamanhoMaior);
        if (xCampo.isEmpty())
            Gerador.wAlerta(IDGrupo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"), kNenhumValor);
        Texto(Ambas, IDTexto, QStringLiteral("xTexto"), 1, 60, 1, obs.xTexto, QStringLiteral("Conteúdo do Campo"));
        Gerador.wGrupo(QStringLiteral("/obsFisco"));
    }
}

void TCFeW::GerarAssinatura()
{
    // Not const: the URI and the algorithms are set in the model's own signature, so they stay
    // there after the writing.
    TSignature& assinatura = CFe->signature;
    // Asks the same question as GerarXml, but without its extra test for a digest, which there
    // only decides how the text is treated.
    if (!EscreveAssinaturaCFe(
            Opcoes.GerarTagAssinatura, assinatura.DigestValue, assinatura.SignatureValue, assinatura.X509Certificate))
        return;
    // Must equal the Id attribute of infCFe, or the reference would point to nothing; both come
    // from IdAssinadoCFe on the same ID.
    assinatura.URI = '#' + IdAssinadoCFe(CFe->infCFe.ID);
    assinatura.AlgoritmoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
    assinatura.AlgoritmoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
    // The signature has a generator of its own, which must be given the same indentation before
    // its GerarXml runs.
    assinatura.Gerador->Opcoes->IdentarXML = Gerador.Opcoes->IdentarXML;
    assinatura.GerarXML();
    Gerador.wTexto(assinatura.Gerador->ArquivoFormatoXML);
}
