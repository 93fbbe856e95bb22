/*
 * Writes a cancellation document as XML into Gerador, in one of two forms chosen per call.
 * GerarXml first sets the two flags that the private methods read, then writes ide, emit, dest,
 * total and infAdic in that order inside infCFe, and the signature after it. Problems found on the
 * way do not stop the writing: they gather in Gerador.ListaDeAlertas, which decides the result.
 */
#include "sat/TCFeCancW.h"

#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ValidadoresCampos.h"

TCFeCancW::TCFeCancW(TCFeCanc* AOwner)
    : CFeCanc(AOwner)
{
    Gerador.ListaTagsForaDoNivel = QStringLiteral("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

QString TCFeCancW::ObterNomeArquivo() const
{
    return DigitosChaveCFe(CFeCanc->infCFe.ID) + QStringLiteral("-can-cfe.xml");
}

// Relies on comoAssinado_, which GerarXml sets before any group is written. With it set, the text
// is escaped here and passed as tcStrOrig; otherwise the plain value goes as tcStr and its
// treatment is left to wCampo. A signature covers the exact characters, so altering a text on the
// signed path would break its digest.
void TCFeCancW::Texto(const QString& ID, const QString& TAG, int min, int max, int ocorrencias, const QString& valor,
    const QString& Descricao)
{
    if (comoAssinado_)
        Gerador.wCampo(
            TnfTipoCampo::tcStrOrig, ID, TAG, min, max, ocorrencias, EscaparTextoXML(valor), Descricao, false);
    else
        Gerador.wCampo(TnfTipoCampo::tcStr, ID, TAG, min, max, ocorrencias, valor, Descricao);
}

bool TCFeCancW::GerarXml(bool ApenasTagsAplicacao)
{
    apenasAplicacao_ = ApenasTagsAplicacao;
    TSignature& assinatura = CFeCanc->signature;
    const bool assinar = EscreveAssinaturaCFe(
        Opcoes.GerarTagAssinatura, assinatura.DigestValue, assinatura.SignatureValue, assinatura.X509Certificate);
    // Texts are kept as read just when the full form is written, a signature goes with it and a
    // digest is already there. A signature block without a digest has nothing to match yet, so its
    // document takes the ordinary text path.
    comoAssinado_ = !apenasAplicacao_ && assinar && !assinatura.DigestValue.isEmpty();
    // The generator outlives the call, so what a former run left must go; an old alert would
    // otherwise make this run return false.
    Gerador.LayoutArquivoTXT.clear();
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.ArquivoFormatoXML = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    if (Gerador.Opcoes->IdentarXML)
        Gerador.ArquivoFormatoXML += QLatin1String("\r\n");

    const TCFeCanc::TInfCFe& inf = CFeCanc->infCFe;
    Gerador.wGrupo(QStringLiteral("CFeCanc"));
    QString infCFe = QStringLiteral("infCFe");
    // versao and Id come ahead of chCanc, and Id uses IdAssinadoCFe, as the signature's URI does
    // below, so that the reference finds this element.
    if (!apenasAplicacao_)
        infCFe += AtributoXML(QStringLiteral("versao"), inf.versao.Texto(2)) + ' '
            + AtributoXML(QStringLiteral("Id"), IdAssinadoCFe(inf.ID)) + ' ';
    infCFe += AtributoXML(QStringLiteral("chCanc"), inf.chCanc);
    Gerador.wGrupo(infCFe, QStringLiteral("A01"));
    if (!apenasAplicacao_) {
        Gerador.wCampo(TnfTipoCampo::tcDatCFe, QStringLiteral("A07"), QStringLiteral("dEmi"), 8, 8, 0, inf.dEmi(),
            QStringLiteral("Data de emissão"));
        Gerador.wCampo(TnfTipoCampo::tcHorCFe, QStringLiteral("A08"), QStringLiteral("hEmi"), 6, 6, 0, inf.hEmi(),
            QStringLiteral("Hora de emissão"));
    }
    GerarIde();
    GerarEmit();
    Gerador.wGrupo(QStringLiteral("dest"), QStringLiteral("E01"));
    // The application form fills dest only for a version below 0.07: 0.06 writes the recipient,
    // 0.07 leaves the group empty. The full form writes it whatever the version.
    if (!apenasAplicacao_ || inf.versao < TCurrency(0.07))
        Gerador.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), CFeCanc->Dest.CNPJCPF, false);
    Gerador.wGrupo(QStringLiteral("/dest"));
    Gerador.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    // Bruto is handed over with 4 decimal places, so 12.50 travels as 125000 and needs no floating
    // point.
    if (!apenasAplicacao_)
        Gerador.wCampo(TnfTipoCampo::tcDe2, QStringLiteral("W11"), QStringLiteral("vCFe"), 1, 15, 1,
            TValorCampo::Decimal(CFeCanc->Total.vCFe.Bruto(), 4), QStringLiteral("Valor Total do CF-e"));
    Gerador.wGrupo(QStringLiteral("/total"));
    GerarInfAdic();
    Gerador.wGrupo(QStringLiteral("/infCFe"));

    // assinatura refers into the document, so URI and algorithms are stored in the model too. They
    // and the indentation must be set before GerarXML, which builds the block copied into this
    // output.
    if (assinar) {
        assinatura.URI = '#' + IdAssinadoCFe(inf.ID);
        assinatura.AlgoritmoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
        assinatura.AlgoritmoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
        assinatura.Gerador->Opcoes->IdentarXML = Gerador.Opcoes->IdentarXML;
        assinatura.GerarXML();
        Gerador.wTexto(assinatura.Gerador->ArquivoFormatoXML);
    }
    Gerador.wGrupo(QStringLiteral("/CFeCanc"));
    return Gerador.ListaDeAlertas.isEmpty();
}

void TCFeCancW::GerarIde()
{
    const TCFeCanc::Tide& ide = CFeCanc->ide;
    Gerador.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    if (!apenasAplicacao_) {
        Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, ide.cUF,
            QStringLiteral("Código IBGE da UF"));
        // An unknown state code adds an alert, while the field above has been written all the
        // same.
        if (!ValidarCodigoUF(ide.cUF))
            Gerador.wAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"),
                QStringLiteral("Conteúdo inválido"));
        // cNF is an int and has no leading zeros, so it is padded to six digits and sent as text:
        // 123 becomes 000123.
        Gerador.wCampo(TnfTipoCampo::tcStr, QStringLiteral("B03"), QStringLiteral("cNF"), 6, 6, 1,
            PreencherEsquerda(QString::number(ide.cNF), 6, '0'), QStringLiteral("Código do Documento Fiscal"));
        Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B04"), QStringLiteral("mod"), 2, 2, 1, ide.modelo,
            QStringLiteral("Modelo do Documento Fiscal"));
        Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B05"), QStringLiteral("nserieSAT"), 9, 9, 1, ide.nserieSAT,
            QStringLiteral("Série do Documento Fiscal"));
        Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B06"), QStringLiteral("nCFe"), 6, 6, 1, ide.nCFe,
            QStringLiteral("Número do Cupom Fiscal Eletronico"));
        Gerador.wCampo(TnfTipoCampo::tcDatCFe, QStringLiteral("B07"), QStringLiteral("dEmi"), 8, 8, 1, ide.dEmi(),
            QStringLiteral("Data de emissão"));
        Gerador.wCampo(TnfTipoCampo::tcHorCFe, QStringLiteral("B08"), QStringLiteral("hEmi"), 6, 6, 0, ide.hEmi(),
            QStringLiteral("Hora de emissão"));
        Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B09"), QStringLiteral("cDV"), 1, 1, 1, ide.cDV,
            QStringLiteral("Digito Verificador"));
    }
    // From here on, CNPJ, signAC and numeroCaixa go into both forms; only assinaturaQRCODE is held
    // back from the application form.
    Gerador.wCampoCNPJCPF(QStringLiteral("B10"), QStringLiteral("B10"), ide.CNPJ);
    Texto(QStringLiteral("B11"), QStringLiteral("signAC"), 344, 344, 1, ide.signAC,
        QStringLiteral("Assinatura do Aplicativo Comercial"));
    if (!apenasAplicacao_)
        Texto(QStringLiteral("B12"), QStringLiteral("assinaturaQRCODE"), 441, 441, 1, ide.assinaturaQRCODE,
            QStringLiteral("Assinatura Digital para uso em QRCODE"));
    Gerador.wCampo(TnfTipoCampo::tcInt, QStringLiteral("B13"), QStringLiteral("numeroCaixa"), 3, 3, 1, ide.numeroCaixa,
        QStringLiteral("Número do Caixa ao qual o SAT está conectado"));
    Gerador.wGrupo(QStringLiteral("/ide"));
}

void TCFeCancW::GerarEmit()
{
    Gerador.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    if (!apenasAplicacao_) {
        const TCFeCanc::TEmit& emitente = CFeCanc->Emit;
        const TCFe::TenderEmit& e = emitente.EnderEmit;
        Gerador.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02"), emitente.CNPJ);
        Texto(QStringLiteral("C03"), QStringLiteral("xNome"), 1, 60, 1, emitente.xNome,
            QStringLiteral("Razão social ou Nome"));
        Texto(QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, emitente.xFant,
            QStringLiteral("Razão social ou Nome"));
        Gerador.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
        Texto(QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 1, e.xLgr, QStringLiteral("Logradouro"));
        Texto(QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 1, AjustarNro(Opcoes.AjustarTagNro, e.nro),
            QStringLiteral("Número do Logradouro"));
        Texto(QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl, QStringLiteral("Complemento"));
        Texto(QStringLiteral("C09"), QStringLiteral("xBairro"), 2, 60, 1, e.xBairro, QStringLiteral("Bairro"));
        Texto(QStringLiteral("C10"), QStringLiteral("xMun"), 2, 60, 1, e.xMun, QStringLiteral("Nome do município"));
        Gerador.wCampo(
            TnfTipoCampo::tcInt, QStringLiteral("C11"), QStringLiteral("CEP"), 8, 8, 1, e.CEP, QStringLiteral("CEP"));
        Gerador.wGrupo(QStringLiteral("/enderEmit"));
        CampoIECFe(Gerador, QStringLiteral("C12"), emitente.IE);
        Texto(
            QStringLiteral("C13"), QStringLiteral("IM"), 1, 15, 0, emitente.IM, QStringLiteral("Inscrição Municipal"));
    }
    Gerador.wGrupo(QStringLiteral("/emit"));
}

void TCFeCancW::GerarInfAdic()
{
    const TCFe::TobsFiscoCollection& lista = CFeCanc->InfAdic.obsFisco;
    // No entries, no infAdic element at all; with entries the application form still writes the
    // group, but empty.
    if (lista.Vazia())
        return;
    Gerador.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    if (!apenasAplicacao_) {
        const QString descricao = QStringLiteral("Observações de interesse do Fisco");
        // One alert covers the whole list and nothing is cut: 11 entries give one alert here and
        // 11 obsFisco groups.
        if (lista.Count() > 10)
            Gerador.wAlerta(QStringLiteral("Z03"), QStringLiteral("obsFisco"), descricao,
                QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 10"));
        // The identifier follows the version: 0.07 gives Z04, 0.08 gives ZA02. Only the group call
        // uses it; the alerts keep their fixed ones.
        const QString id = CFeCanc->infCFe.versao < TCurrency(0.08) ? QStringLiteral("Z04") : QStringLiteral("ZA02");
        for (const TCFe::TobsFiscoCollectionItem& obs : lista) {
            // Trimmed once, so the attribute written and both checks see the same text: 20
            // characters pass, 21 raise an alert, and blanks alone count as empty.
            const QString xCampo = AparaTexto(obs.xCampo);
            Gerador.wGrupo(QStringLiteral("obsFisco") + AtributoXML(QStringLiteral("xCampo"), xCampo), id);
            if (xCampo.size() > 20)
                Gerador.wAlerta(QStringLiteral("Z04"), QStringLiteral("xCampo"),
                    QStringLiteral("Identificação do Campo"), QStringLiteral("Tamanho maior que o máximo permitido"));
            if (xCampo.isEmpty())
                Gerador.wAlerta(QStringLiteral("Z04"), QStringLiteral("xCampo"),
                    QStringLiteral("Identificação do Campo"), QStringLiteral("Nenhum valor informado"));
            Texto(QStringLiteral("Z05"), QStringLiteral("xTexto"), 1, 60, 1, obs.xTexto,
                QStringLiteral("Conteúdo do Campo"));
            Gerador.wGrupo(QStringLiteral("/obsFisco"));
        }
    }
    Gerador.wGrupo(QStringLiteral("/infAdic"));
}
