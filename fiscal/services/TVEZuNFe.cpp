/*
 * Assembles the NF-e component on top of the shared fiscal base and settles what depends on the
 * model: the section, version and address to look up, the text of the NFC-e QR code, the class of
 * an answer code, and the completion and sending of an event batch. The lookups take their
 * authoriser and versions from the configuration or the arguments and leave the search to the base
 * class. EnviarEvento works on shared state: it completes the caller's EventoNFe in place from the
 * loaded NotasFiscais and then runs the service objects of WebServices, so both lists must be
 * filled beforehand.
 */
#include "fiscal/services/TVEZuNFe.h"

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TCartaCorrecao.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeEnvEvento.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TinutNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TWebServices.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/CodePage.h"

#include <QCryptographicHash>

namespace {

// Each 8-bit character of the text as two hexadecimal digits.
QString Hexadecimal(const QString& texto, bool minusculas)
{
    // The conversion to Windows-1252 comes first, so an accented letter gives two digits and not
    // the four of its UTF-8 form. "J" gives "4A", or "4a" with minusculas.
    const QString hex = QString::fromLatin1(ParaWindows1252(texto).toHex().toUpper());
    return minusculas ? hex.toLower() : hex;
}

} // namespace

// The configuration factory goes to the base as a function pointer because a virtual call made in
// the base constructor would not reach this class. The document list and the services receive this
// component while it is still being built.
TVEZuNFe::TVEZuNFe()
    : TVEZuDFe(&TVEZuNFe::CreateConfiguracoes)
{
    SSL.NameSpaceURI = GetNameSpaceURI();
    notasFiscais_ = std::make_unique<TNotasFiscais>(*this);
    cartaCorrecao_ = std::make_unique<TCartaCorrecao>();
    eventoNFe_ = std::make_unique<TEventoNFe>();
    inutNFe_ = std::make_unique<TinutNFe>();
    webServices_ = std::make_unique<TWebServices>(*this);
}

// The report is unlinked first, while the component is still whole, so that it does not keep a
// back-link to a destroyed object. The parts then go in the reverse order of their creation.
TVEZuNFe::~TVEZuNFe()
{
    SetDANFE(nullptr);
    webServices_.reset();
    inutNFe_.reset();
    eventoNFe_.reset();
    cartaCorrecao_.reset();
    notasFiscais_.reset();
}

// The static_cast in Configuracoes() relies on this type: returning another configuration class
// here would make that cast invalid.
std::unique_ptr<TConfiguracoes> TVEZuNFe::CreateConfiguracoes(TVEZuDFe& AOwner)
{
    return std::make_unique<TConfiguracoesNFe>(&AOwner);
}

// The state is stored before the handler runs, so the handler reads the new one from Status(), and
// setting that same state again inside it does not call it a second time.
void TVEZuNFe::SetStatus(TStatusVEZuNFe AStatus)
{
    if (AStatus == status_)
        return;
    status_ = AStatus;
    if (OnStatusChange)
        OnStatusChange(*this);
}

QString TVEZuNFe::GetNomeModeloDFe() const
{
    return ModeloDFToNome(Configuracoes().Geral().ModeloDF());
}

QString TVEZuNFe::GetNameSpaceURI() const
{
    return QString::fromLatin1(NAMESPACE_NFE);
}

QString TVEZuNFe::NomeServicoToNomeSchema(const QString& NomeServico) const
{
    bool ok = false;
    const TLayOut layout = ServicoToLayOut(ok, NomeServico);
    if (!ok)
        return QString();
    return SchemaNFeToStr(LayOutToSchema(layout));
}

void TVEZuNFe::LerServicoDeParams(
    TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction)
{
    const TConfiguracoesNFe& conf = Configuracoes();
    QString autorizador;
    switch (conf.Geral().FormaEmissao) {
    case TnfTipoEmissao::teSVCAN:
        autorizador = QStringLiteral("SVC-AN");
        break;
    case TnfTipoEmissao::teSVCRS:
        autorizador = QStringLiteral("SVC-RS");
        break;
    default:
        autorizador = conf.WebServices().UF();
        break;
    }
    // Versao is both question and answer: it goes in as the configured layout version and comes
    // back as the version the base settled on. Whatever the caller had in the four output
    // arguments is discarded.
    Versao = VersaoDFToDbl(conf.Geral().VersaoDF);
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    TVEZuDFe::LerServicoDeParams(GetNomeModeloDFe(), autorizador, conf.WebServices().Ambiente,
        LayOutToServico(LayOutServico), Versao, URL, Servico, SoapAction);
}

// The section read is that of WebServices.UF in all emission types; the SVC authorisers of
// LerServicoDeParams play no part here. A version of 4 comes back as "4.00", with a point in any
// locale.
QString TVEZuNFe::LerVersaoDeParams(TLayOut LayOutServico)
{
    const TConfiguracoesNFe& conf = Configuracoes();
    const double versao = TVEZuDFe::LerVersaoDeParams(GetNomeModeloDFe(), conf.WebServices().UF(),
        conf.WebServices().Ambiente, LayOutToServico(LayOutServico), VersaoDFToDbl(conf.Geral().VersaoDF));
    return QString::number(versao, 'f', 2);
}

TnfVersaoQrCode TVEZuNFe::AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML) const
{
    // This comparison relies on the enum's values being declared in ascending layout order. A 3.10
    // document gives veqr000 even when the configuration asks for veqr200.
    if (AVersaoXML <= TnfVersaoDF::ve310)
        return TnfVersaoQrCode::veqr000;
    if (AVersaoQRCode == TnfVersaoQrCode::veqr000 || AVersaoQRCode == TnfVersaoQrCode::veqr100)
        return TnfVersaoQrCode::veqr100;
    return TnfVersaoQrCode::veqr200;
}

QString TVEZuNFe::GetURLQRCode(int CUF, TnfTipoAmbiente TipoAmbiente, const QString& AChaveNFe,
    const QString& Destinatario, const QDateTime& DataHoraEmissao, TCurrency ValorTotalNF, TCurrency ValorTotalICMS,
    const QString& DigestValue, double Versao)
{
    const TGeralConfNFe& geral = Configuracoes().Geral();
    bool ok = false;
    const TnfVersaoQrCode versaoQR = AjustarVersaoQRCode(geral.VersaoQRCode, DblToVersaoDF(ok, Versao));
    const QString uf = CodigoUFToUF(CUF);
    // The address lookup runs before the CSC checks, so an error it raises is seen ahead of a
    // missing CSC.
    const QString base = LerURLDeParams(
        QStringLiteral("NFCe"), uf, TipoAmbiente, QStringLiteral("URL-QRCode"), VersaoQrCodeToDbl(versaoQR));
    const QString csc = geral.CSC();
    if (csc.isEmpty())
        throw EVEZuNFeException(QStringLiteral("CSC não informado: o QR-Code da NFC-e não pode ser calculado"));
    // toInt gives 0 for text that is not a number, so such an identifier is refused like an empty
    // one.
    if (geral.IdCSC().toInt() <= 0)
        throw EVEZuNFeException(
            QStringLiteral("Identificador do CSC não informado: o QR-Code da NFC-e não pode ser calculado"));

    const QString chave = ApenasDigitos(AChaveNFe);
    const QString destinatario = Destinatario.trimmed();
    // The case of the digits matters beyond looks: they are part of the text hashed below, so
    // changing it for a state changes the hash too.
    const bool minusculas = CUF == 35 || CUF == 41 || CUF == 50;
    const QString dhEmi = Hexadecimal(DataHoraEmissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + FusoHorarioCompartilhado().OffsetUTC(uf, DataHoraEmissao),
        minusculas);
    const QString digVal = Hexadecimal(DigestValue, minusculas);
    const int numeroCsc = geral.IdCSC().toInt();
    const QString tpAmb = TipoAmbienteToStr(TipoAmbiente);
    const QString vNF = ValorTotalNF.Texto(2, u'.');
    const QString vICMS = ValorTotalICMS.Texto(2, u'.');

    QString parametros;
    QString idCsc;
    if (versaoQR == TnfVersaoQrCode::veqr200) {
        idCsc = QString::number(numeroCsc);
        parametros = chave + QStringLiteral("|2|") + tpAmb + QLatin1Char('|');
        // The 35th digit of the access key is the emission type, and 9 is the offline contingency
        // of the NFC-e. Only then do the day, the total and the digest enter the code. The size
        // test keeps at(34) within a short key.
        if (chave.size() >= 35 && chave.at(34) == QLatin1Char('9'))
            parametros += DataHoraEmissao.toString(QStringLiteral("dd")) + QLatin1Char('|') + vNF + QLatin1Char('|')
                + digVal + QLatin1Char('|');
    } else {
        // This form carries the identifier padded to six digits, so 1 becomes "000001", while the
        // form above writes plain "1" even when "000001" is configured.
        idCsc = QStringLiteral("%1").arg(numeroCsc, 6, 10, QLatin1Char('0'));
        parametros = QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") + tpAmb;
        if (!destinatario.isEmpty())
            parametros += QStringLiteral("&cDest=") + destinatario;
        parametros += QStringLiteral("&dhEmi=") + dhEmi + QStringLiteral("&vNF=") + vNF + QStringLiteral("&vICMS=")
            + vICMS + QStringLiteral("&digVal=") + digVal + QStringLiteral("&cIdToken=");
    }
    // The CSC enters the hash but not the address. What is hashed must match the printed
    // parameters character for character, identifier included, so a change to parametros or idCsc
    // has to happen before this point.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(ParaWindows1252(parametros + idCsc + csc), QCryptographicHash::Sha1)
            .toHex()
            .toUpper());

    if (versaoQR == TnfVersaoQrCode::veqr200) {
        // An address that already holds "?p=" gets the parameters directly. With identifier 1 and
        // no contingency the result ends in "?p=<key>|2|<tpAmb>|1|<hash>"; the bar before the
        // identifier is the one that closes parametros.
        const QString separador = base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=");
        return base + separador + parametros + idCsc + QLatin1Char('|') + hash;
    }
    // An address that already has a query is continued with "&", since a second "?" would not
    // start a new parameter.
    const QChar separador = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return base + separador + parametros + idCsc + QStringLiteral("&cHashQRCode=") + hash;
}

// The QR-code version is adjusted to the layout as in GetURLQRCode, so both lookups ask for the
// same variant for one document.
QString TVEZuNFe::GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao)
{
    bool ok = false;
    const TnfVersaoQrCode versaoQR
        = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, DblToVersaoDF(ok, Versao));
    return LerURLDeParams(QStringLiteral("NFCe"), CodigoUFToUF(CUF), TipoAmbiente, QStringLiteral("URL-ConsultaNFCe"),
        VersaoQrCodeToDbl(versaoQR));
}

QString TVEZuNFe::GerarNomeArqSchema(TLayOut layOutServico, double VersaoServico)
{
    const TSchemaNFe schema = LayOutToSchema(layOutServico);
    if (schema == TSchemaNFe::schErro)
        return QString();
    // LocalizarSchema overwrites its version argument with the one it found. The copy takes that
    // change, so the caller is not told when a lower version's file was chosen.
    double versao = VersaoServico;
    return LocalizarSchema(SchemaNFeToStr(schema), versao);
}

bool TVEZuNFe::EhAutorizacao(TnfVersaoDF AVersao, TnfModeloDF AModelo, int AcUF)
{
    // Tested first because the general rule below would accept this case as layout 3.10.
    if (AModelo == TnfModeloDF::moNFCe && AVersao == TnfVersaoDF::ve310 && AcUF == 13)
        return false;
    return AVersao == TnfVersaoDF::ve310 || AVersao == TnfVersaoDF::ve400;
}

bool TVEZuNFe::CstatConfirmada(int AcStat)
{
    return AcStat == 100 || AcStat == 150;
}

bool TVEZuNFe::CstatDenegada(int AcStat)
{
    return AcStat == 110 || AcStat == 301 || AcStat == 302 || AcStat == 303;
}

// Cancelled codes are outside this class: 101 gives false here and true in CstatCancelada.
bool TVEZuNFe::CstatProcessado(int AcStat)
{
    return CstatConfirmada(AcStat) || CstatDenegada(AcStat);
}

bool TVEZuNFe::CstatCancelada(int AcStat)
{
    return AcStat == 101 || AcStat == 135 || AcStat == 151 || AcStat == 155;
}

// GerarException returns normally when the log handler marks the error handled, hence the return
// false after each call. Events already completed keep their filled-in values after a failure.
bool TVEZuNFe::EnviarEvento(qint64 idLote)
{
    TInfEventoCollection& eventos = eventoNFe_->Evento;
    if (eventos.Count() == 0) {
        GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
        return false;
    }
    if (eventos.Count() > 20) {
        GerarException(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. "
                                      "Quantidade atual: ")
            + QString::number(eventos.Count()));
        return false;
    }
    TNFeEnvEvento& servico = webServices_->EnvEvento();
    servico.idLote = idLote;
    for (TInfEventoCollectionItem& item : eventos) {
        TInfEvento& evento = item.InfEvento;
        if (evento.nSeqEvento == 0)
            evento.nSeqEvento = 1;
        evento.tpAmb = Configuracoes().WebServices().Ambiente;
        // Without loaded documents there is nothing to complete from: the caller must have set the
        // author, the key and a cancellation's protocol itself.
        if (notasFiscais_->Count() == 0)
            continue;
        const QString chave = ApenasDigitos(evento.chNFe);
        // An event without a key is taken to be about the first loaded document; one with a key
        // must match a loaded document, or the whole batch stops.
        NotaFiscal* nota = chave.isEmpty() ? &notasFiscais_->Items(0) : nullptr;
        for (int i = 0; !nota && i < notasFiscais_->Count(); ++i)
            if (notasFiscais_->Items(i).NumID() == chave)
                nota = &notasFiscais_->Items(i);
        if (!nota) {
            GerarException(QStringLiteral("Não existe NFe com a chave [") + chave + QStringLiteral("] carregada"));
            return false;
        }
        // Only blank fields are filled, so values set by the caller win over those of the
        // document.
        if (evento.CNPJ.trimmed().isEmpty())
            evento.CNPJ = nota->NFe().Emit.CNPJCPF;
        if (evento.chNFe.isEmpty())
            evento.chNFe = nota->NumID();
        // The protocol comes from the event, else from the loaded document, else from a query to
        // the authority. The query needs evento.chNFe, which is why the key is completed first. It
        // runs on the shared Consulta object and replaces whatever answer that held.
        if (evento.tpEvento == TnfTpEvento::teCancelamento && evento.detEvento.nProt.trimmed().isEmpty()) {
            evento.detEvento.nProt = nota->NFe().procNFe().nProt;
            if (evento.detEvento.nProt.trimmed().isEmpty()) {
                TNFeConsulta& consulta = webServices_->Consulta();
                consulta.Clear();
                consulta.SetNFeChave(evento.chNFe);
                if (!consulta.Executar()) {
                    GerarException(consulta.Msg);
                    return false;
                }
                evento.detEvento.nProt = consulta.Protocolo;
            }
        }
    }
    servico.Clear();
    if (!servico.Executar()) {
        GerarException(servico.Msg);
        return false;
    }
    return true;
}
