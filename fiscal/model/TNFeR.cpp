/*
 * Turns the XML text of an NF-e into the fields of a TNFe document by cutting out one group of
 * tags at a time and reading fields from the group last cut. LerXml is the way in: it swaps in the
 * normalised text, checks Id and versao, then calls the group readers in turn. They share one tag
 * reader whose current group is hidden state: a call to Grupo changes where the next Texto,
 * Inteiro or Valor looks. The version must be stored before the first group is read, since Desde3
 * and Desde4 choose tags by it.
 */
#include "fiscal/model/TNFeR.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/EConvertError.h"
#include "fiscal/model/MolduraNFe.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/security/EVEZuException.h"

#include <QDate>
#include <QTime>

// The tag reader is created here and belongs to this object. The document is only pointed to, so
// it must be a live object whenever LerXml runs.
TNFeR::TNFeR(TNFe* AOwner)
    : Leitor(std::make_unique<TLeitor>())
    , NFe(AOwner)
{
}

// Defined here and not in the header because TLeitor is only forward-declared there, and
// unique_ptr needs the complete type to delete it.
TNFeR::~TNFeR() = default;

// --- Reading conventions -------------------------------------------------------------------------

bool TNFeR::Grupo(int nivel, const QString& tag, int item)
{
    // A test and a move in one: a group that is found also becomes the current one at its level,
    // and later field reads take from it. A level is searched inside the group cut one level up,
    // so Grupo(3, ...) depends on the last Grupo(2, ...). Repeated groups count from 1, and an
    // empty result ends the caller's loop.
    return !Leitor->rExtrai(nivel, tag, QString(), item).isEmpty();
}

QString TNFeR::Texto(const QString& tag)
{
    return Leitor->rCampo(TnfTipoCampo::tcStr, tag).toString();
}

QString TNFeR::TextoBruto(const QString& tag)
{
    // The same lookup as Texto with the reader's tcEsp type. Hora also uses it to see whether a
    // tag has any content.
    return Leitor->rCampo(TnfTipoCampo::tcEsp, tag).toString();
}

int TNFeR::Inteiro(const QString& tag)
{
    return Leitor->rCampo(TnfTipoCampo::tcInt, tag).toInt();
}

// Decimal fields differ only in their implied decimals, which an NF-e never uses: one type reads all.
double TNFeR::Decimal(const QString& tag)
{
    return Leitor->rCampo(TnfTipoCampo::tcDe10, tag).toDouble();
}

TCurrency TNFeR::Valor(const QString& tag)
{
    // Built on Decimal, so an amount passes through a double before it becomes a TCurrency.
    return TCurrency(Decimal(tag));
}

QDateTime TNFeR::Data(const QString& tag)
{
    return Leitor->rCampo(TnfTipoCampo::tcDat, tag).toDateTime();
}

QDateTime TNFeR::DataHora(const QString& tag)
{
    return Leitor->rCampo(TnfTipoCampo::tcDatHor, tag).toDateTime();
}

// A time alone is held on the day the date-time values count from; an absent one is the zero date.
QDateTime TNFeR::Hora(const QString& tag)
{
    // Tested first because QDateTime turns a valid date with an invalid time into midnight, which
    // would make an absent time look like a real 00:00:00. A time of 08:30:00 gives 30/12/1899
    // 08:30:00.
    if (TextoBruto(tag).isEmpty())
        return QDateTime();
    return QDateTime(QDate(1899, 12, 30), Leitor->rCampo(TnfTipoCampo::tcHor, tag).toTime());
}

void TNFeR::LerObservacao(QString& xCampo, QString& xTexto)
{
    // The attribute belongs to the observation group itself and the text to a child of it, so the
    // caller must have cut that group just before.
    xCampo = Leitor->rAtributo(QStringLiteral("xCampo"));
    xTexto = Texto(QStringLiteral("xTexto"));
}

int TNFeR::InteiroEstrito(const QString& texto)
{
    qint64 numero = 0;
    // Surrounding blanks are accepted, and the message quotes the text as it came, before
    // trimming: " 7 " gives 7, while "abc" raises the error.
    if (LeInteiro(texto.trimmed(), false, numero) != TLeituraInteiro::Ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return static_cast<int>(numero);
}

bool TNFeR::Desde3() const
{
    // Versao is a number, so the test takes in whole families of layouts: 2.00 fails it, 3.10 and
    // 4.00 pass.
    return NFe->infNFe.Versao >= 3;
}

bool TNFeR::Desde4() const
{
    return NFe->infNFe.Versao >= 4;
}

// --- The frame -----------------------------------------------------------------------------------

bool TNFeR::LerXml()
{
    TLeitor& l = *Leitor;
    // The groups are searched in the text of the parsed tree, never in the text as it came: there
    // a comment or a processing instruction could hold another infNFe than the one signed. The
    // caller's text is given back as it was, however the reading ends.
    struct TRestauraTexto {
        TLeitor& Leitor;
        QString Original;
        // The destructor also runs when a group reader throws. That matters in the items too,
        // where Arquivo holds a single item at a time.
        ~TRestauraTexto() { Leitor.Arquivo = Original; }
    } restaura { l, l.Arquivo };
    // The caller's text was copied when restaura was built, so it has to stay above this
    // assignment.
    l.Arquivo = TextoLeituraNFe(l.Arquivo);
    // No group has been cut yet, so the whole text is made the current one for the attribute reads
    // below.
    l.Grupo = l.Arquivo;
    // The quote style is taken from versao and applied to the whole document: versao="4.00"
    // selects the double quote, anything else the single one. LerItens needs it to find where an
    // item number ends.
    Aspas_ = l.Arquivo.contains(QStringLiteral("versao=\"")) ? QChar(u'"') : QChar(u'\'');

    // The Id is stored before it is checked, so the document already holds it if the check fails.
    // One with no digit at all, such as "NFe", raises the exception.
    NFe->infNFe.ID = l.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe"));
    if (ApenasDigitos(NFe->infNFe.ID).isEmpty())
        throw EVEZuException(QStringLiteral("Não encontrei o atributo: Id"));
    // The number goes into a local first, so a failed read leaves infNFe.Versao as it was. The
    // start value -1 counts as not found.
    double versao = -1;
    if (!LeDecimal(l.rAtributo(QStringLiteral("versao="), QStringLiteral("infNFe")), versao) || versao == -1)
        throw EVEZuException(QStringLiteral("Não encontrei o atributo: versao"));
    NFe->infNFe.Versao = versao;

    // Identification has to come before the items, because the default IPI situation of an item
    // depends on Ide.tpNF.
    LerIdentificacao();
    LerEmitente();
    LerAvulsa();
    LerDestinatario();
    if (Grupo(1, QStringLiteral("retirada")))
        LerLocal(NFe->Retirada);
    if (Grupo(1, QStringLiteral("entrega")))
        LerLocal(NFe->Entrega);
    LerAutXML();
    LerItens();
    LerTotais();
    LerTransporte();
    LerCobranca();
    LerPagamentos();
    LerAdicionais();
    LerExportaCompraCana();
    LerRespTecnico();
    LerAssinatura();
    LerSuplementoEProtocolo();
    return true;
}

// --- Identification and parties ------------------------------------------------------------------

void TNFeR::LerIdentificacao()
{
    if (!Grupo(1, QStringLiteral("ide")))
        return;
    TIde& ide = NFe->Ide;
    ide.cUF = Inteiro(QStringLiteral("cUF"));
    ide.cNF = Inteiro(QStringLiteral("cNF"));
    // An absent or zero cNF is stored as -2, so 0 never remains in the field after this step.
    if (ide.cNF == 0)
        ide.cNF = -2;
    ide.natOp = Texto(QStringLiteral("natOp"));
    ide.indPag = Codigo(StrToIndicadorPagamento, QStringLiteral("indPag"));
    ide.modelo = Inteiro(QStringLiteral("mod"));
    ide.serie = Inteiro(QStringLiteral("serie"));
    ide.nNF = Inteiro(QStringLiteral("nNF"));
    // From version 3 on, date and time come in one tag. Before that the exit time has a tag of its
    // own and goes into hSaiEnt, which the newer branch leaves alone.
    if (Desde3()) {
        ide.dEmi = DataHora(QStringLiteral("dhEmi"));
        ide.dSaiEnt = DataHora(QStringLiteral("dhSaiEnt"));
    } else {
        ide.dEmi = Data(QStringLiteral("dEmi"));
        ide.dSaiEnt = Data(QStringLiteral("dSaiEnt"));
        ide.hSaiEnt = Hora(QStringLiteral("hSaiEnt"));
    }
    ide.tpNF = Codigo(StrToTipoNFe, QStringLiteral("tpNF"));
    if (Desde3())
        ide.idDest = Codigo(StrToDestinoOperacao, QStringLiteral("idDest"));
    ide.cMunFG = Inteiro(QStringLiteral("cMunFG"));
    ide.tpImp = Codigo(StrToTipoImpressao, QStringLiteral("tpImp"));
    ide.tpEmis = Codigo(StrToTipoEmissao, QStringLiteral("tpEmis"));
    ide.cDV = Inteiro(QStringLiteral("cDV"));
    ide.tpAmb = Codigo(StrToTipoAmbiente, QStringLiteral("tpAmb"));
    ide.finNFe = Codigo(StrToFinalidadeNFe, QStringLiteral("finNFe"));
    if (Desde3()) {
        ide.indFinal = Codigo(StrToConsumidorFinal, QStringLiteral("indFinal"));
        ide.indPres = Codigo(StrToPresencaComprador, QStringLiteral("indPres"));
    }
    if (Desde4())
        ide.indIntermed = Codigo(StrToindIntermed, QStringLiteral("indIntermed"));
    ide.procEmi = Codigo(StrToProcessoEmissao, QStringLiteral("procEmi"));
    ide.verProc = Texto(QStringLiteral("verProc"));
    ide.dhCont = DataHora(QStringLiteral("dhCont"));
    ide.xJust = Texto(QStringLiteral("xJust"));
    // Kept last because it cuts NFref and the groups below it, while the fields above must be read
    // with ide as the current group.
    LerReferenciados();
}

// Each referenced document is read from the sub-group that holds it: the model of a paper NF, of a
// producer's NF and of a fiscal-printer coupon each come from their own group.
void TNFeR::LerReferenciados()
{
    TNFrefCollection& lista = NFe->Ide.NFref;
    lista.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("NFref"), i); ++i) {
        TNFrefCollectionItem& ref = lista.New();
        // The three keys are read while NFref is current, since the tests below narrow the
        // selection to a sub-group. Those tests are independent, so a kind that is missing leaves
        // its record as New made it.
        ref.refNFe = TextoBruto(QStringLiteral("refNFe"));
        ref.refNFeSig = TextoBruto(QStringLiteral("refNFeSig"));
        ref.refCTe = TextoBruto(QStringLiteral("refCTe"));
        if (Grupo(3, QStringLiteral("refNF"))) {
            TRefNF& nf = ref.RefNF;
            nf.cUF = Inteiro(QStringLiteral("cUF"));
            nf.AAMM = TextoBruto(QStringLiteral("AAMM"));
            nf.CNPJ = TextoBruto(QStringLiteral("CNPJ"));
            nf.modelo = Inteiro(QStringLiteral("mod"));
            nf.serie = Inteiro(QStringLiteral("serie"));
            nf.nNF = Inteiro(QStringLiteral("nNF"));
        }
        if (Grupo(3, QStringLiteral("refNFP"))) {
            TRefNFP& nfp = ref.RefNFP;
            nfp.cUF = Inteiro(QStringLiteral("cUF"));
            nfp.AAMM = TextoBruto(QStringLiteral("AAMM"));
            nfp.CNPJCPF = Leitor->rCampoCNPJCPF();
            nfp.IE = TextoBruto(QStringLiteral("IE"));
            // Going through a number drops leading zeros: 04 is stored as "4".
            nfp.modelo = QString::number(Inteiro(QStringLiteral("mod")));
            nfp.serie = Inteiro(QStringLiteral("serie"));
            nfp.nNF = Inteiro(QStringLiteral("nNF"));
        }
        if (Grupo(3, QStringLiteral("refECF"))) {
            TRefECF& ecf = ref.RefECF;
            ecf.modelo = Codigo(StrToECFModRef, QStringLiteral("mod"));
            ecf.nECF = Texto(QStringLiteral("nECF"));
            ecf.nCOO = Texto(QStringLiteral("nCOO"));
        }
    }
}

void TNFeR::LerEmitente()
{
    TEmit& emitente = NFe->Emit;
    if (Grupo(1, QStringLiteral("emit"))) {
        emitente.CNPJCPF = Leitor->rCampoCNPJCPF();
        emitente.xNome = Texto(QStringLiteral("xNome"));
        emitente.xFant = Texto(QStringLiteral("xFant"));
        emitente.IE = Texto(QStringLiteral("IE"));
        emitente.IEST = Texto(QStringLiteral("IEST"));
        emitente.IM = Texto(QStringLiteral("IM"));
        emitente.CNAE = Texto(QStringLiteral("CNAE"));
        emitente.CRT = Codigo(StrToCRT, QStringLiteral("CRT"));
    }
    if (Grupo(1, QStringLiteral("emit")) && Grupo(2, QStringLiteral("enderEmit")))
        LerEndereco(emitente.EnderEmit);
}

// The fields that the issuer's and recipient's addresses share with the pick-up and delivery places.
template <class T> void TNFeR::LerCamposEndereco(T& e)
{
    // T only needs fields with these names; here it stands for TCamposEndereco and TCamposLocal.
    // The caller cuts the group first.
    e.xLgr = Texto(QStringLiteral("xLgr"));
    e.nro = Texto(QStringLiteral("nro"));
    e.xCpl = Texto(QStringLiteral("xCpl"));
    e.xBairro = Texto(QStringLiteral("xBairro"));
    e.cMun = Inteiro(QStringLiteral("cMun"));
    e.xMun = Texto(QStringLiteral("xMun"));
    e.UF = Texto(QStringLiteral("UF"));
    e.CEP = Inteiro(QStringLiteral("CEP"));
    e.cPais = Inteiro(QStringLiteral("cPais"));
    e.xPais = Texto(QStringLiteral("xPais"));
    e.fone = Texto(QStringLiteral("fone"));
}

void TNFeR::LerEndereco(TCamposEndereco& e)
{
    LerCamposEndereco(e);
    // The two defaults are independent of each other. LerLocal calls LerCamposEndereco directly,
    // so a pick-up or delivery place without a country keeps 0 and an empty name.
    if (e.cPais == 0)
        e.cPais = 1058;
    if (e.xPais.isEmpty())
        e.xPais = QStringLiteral("BRASIL");
}

void TNFeR::LerAvulsa()
{
    if (!Grupo(1, QStringLiteral("avulsa")))
        return;
    TAvulsa& a = NFe->Avulsa;
    a.CNPJ = Texto(QStringLiteral("CNPJ"));
    a.xOrgao = Texto(QStringLiteral("xOrgao"));
    a.matr = Texto(QStringLiteral("matr"));
    a.xAgente = Texto(QStringLiteral("xAgente"));
    a.fone = Texto(QStringLiteral("fone"));
    a.UF = Texto(QStringLiteral("UF"));
    a.nDAR = Texto(QStringLiteral("nDAR"));
    a.dEmi = Data(QStringLiteral("dEmi"));
    a.vDAR = Valor(QStringLiteral("vDAR"));
    a.repEmi = Texto(QStringLiteral("repEmi"));
    a.dPag = Data(QStringLiteral("dPag"));
}

void TNFeR::LerDestinatario()
{
    TDest& dest = NFe->Dest;
    // Without a recipient only the IE indicator is set; the other recipient fields keep what they
    // held.
    if (!Grupo(1, QStringLiteral("dest"))) {
        dest.indIEDest = TnfindIEDest::inNaoContribuinte;
        return;
    }
    dest.CNPJCPF = Leitor->rCampoCNPJCPF();
    // Below version 3, idEstrangeiro, indIEDest and IM are not read and keep their former values.
    if (Desde3())
        dest.idEstrangeiro = Texto(QStringLiteral("idEstrangeiro"));
    dest.xNome = Texto(QStringLiteral("xNome"));
    if (Desde3())
        dest.indIEDest = Codigo(StrToindIEDest, QStringLiteral("indIEDest"));
    dest.IE = Texto(QStringLiteral("IE"));
    dest.ISUF = Texto(QStringLiteral("ISUF"));
    if (Desde3())
        dest.IM = Texto(QStringLiteral("IM"));
    dest.Email = Texto(QStringLiteral("email"));
    if (Grupo(2, QStringLiteral("enderDest")))
        LerEndereco(dest.EnderDest);
}

void TNFeR::LerLocal(TCamposLocal& local)
{
    // The address fields sit directly in retirada or entrega, with no address group between, so
    // nothing more is cut here.
    local.CNPJCPF = Leitor->rCampoCNPJCPF();
    local.xNome = Texto(QStringLiteral("xNome"));
    LerCamposEndereco(local);
    local.Email = Texto(QStringLiteral("email"));
    local.IE = Texto(QStringLiteral("IE"));
}

void TNFeR::LerAutXML()
{
    // Clearing first keeps a second reading into the same document from adding the entries twice.
    NFe->autXML.Clear();
    for (int i = 1; Grupo(1, QStringLiteral("autXML"), i); ++i)
        NFe->autXML.New().CNPJCPF = Leitor->rCampoCNPJCPF();
}
