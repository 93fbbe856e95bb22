// The component's operations on events and number voiding beyond sending them: the correction
// letters, the voiding call, the prints through the linked DANFE report, the event batch as a
// stream and by mail, the event schema file names and the DANFE link.

#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/TCartaCorrecao.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"

#include <QDir>

bool TVEZuNFe::EnviarCartaCorrecao(qint64 idLote)
{
    eventoNFe_->Evento.Clear();
    for (const TInfEventoCollectionItem& carta : cartaCorrecao_->CCe().Evento) {
        const TInfEvento& origem = carta.InfEvento;
        TInfEvento& evento = eventoNFe_->Evento.New().InfEvento;
        evento.id = origem.id;
        evento.SetcOrgao(origem.cOrgao());
        evento.tpAmb = origem.tpAmb;
        evento.CNPJ = origem.CNPJ;
        evento.chNFe = origem.chNFe;
        evento.dhEvento = origem.dhEvento;
        evento.nSeqEvento = origem.nSeqEvento;
        evento.versaoEvento = origem.versaoEvento;
        evento.detEvento.versao = origem.detEvento.versao;
        evento.detEvento.descEvento = origem.detEvento.descEvento;
        evento.detEvento.SetxCondUso(origem.detEvento.xCondUso());
        evento.detEvento.xCorrecao = origem.detEvento.xCorrecao;
        evento.tpEvento = TnfTpEvento::teCCe;
    }
    return EnviarEvento(idLote);
}

bool TVEZuNFe::Inutilizar(
    const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie, int ANumInicial, int ANumFinal)
{
    return webServices_->Inutiliza(
        ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(), ASerie, ANumInicial, ANumFinal);
}

void TVEZuNFe::VerificaDANFE() const
{
    if (!DANFE)
        throw EVEZuNFeException(QStringLiteral("Componente DANFE não associado."));
}

void TVEZuNFe::ImprimirEvento()
{
    VerificaDANFE();
    DANFE->ImprimirEVENTO(nullptr);
}

void TVEZuNFe::ImprimirEventoPDF()
{
    VerificaDANFE();
    DANFE->ImprimirEVENTOPDF(nullptr);
}

void TVEZuNFe::ImprimirInutilizacao()
{
    VerificaDANFE();
    DANFE->ImprimirINUTILIZACAO();
}

void TVEZuNFe::ImprimirInutilizacaoPDF()
{
    VerificaDANFE();
    DANFE->ImprimirINUTILIZACAOPDF();
}

bool TVEZuNFe::GravarStream(QByteArray& AStream)
{
    if (eventoNFe_->Gerador->ArquivoFormatoXML.isEmpty())
        eventoNFe_->GerarXML();
    AStream = eventoNFe_->Gerador->ArquivoFormatoXML.toUtf8();
    return true;
}

void TVEZuNFe::EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
    const QStringList& sCC, const QStringList& Anexos, const QStringList& sReplyTo)
{
    QByteArray stream;
    GravarStream(stream);
    ImprimirEventoPDF();
    QStringList anexos = Anexos;
    const QString pdf = DANFE->ArquivoPDF();
    if (!pdf.isEmpty())
        anexos.append(pdf);
    const QString id = eventoNFe_->Evento.Count() > 0 ? eventoNFe_->Evento[0].InfEvento.id : QString();
    EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, &stream,
        ApenasDigitos(id) + QStringLiteral("-procEventoNFe.xml"), sReplyTo);
}

void TVEZuNFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
    const QStringList& sCC, const QStringList& Anexos, const QByteArray* StreamNFe, const QString& NomeArq,
    const QStringList& sReplyTo, const QStringList& sBCC)
{
    SetStatus(TStatusVEZuNFe::stNFeEmail);
    try {
        TVEZuDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamNFe, NomeArq, sReplyTo, sBCC);
    } catch (...) {
        SetStatus(TStatusVEZuNFe::stIdle);
        throw;
    }
    SetStatus(TStatusVEZuNFe::stIdle);
}

QString TVEZuNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) const
{
    if (VersaoServico <= 0)
        return QString();
    const QString stem = SchemaEventoToStr(ASchemaEventoNFe);
    if (stem.isEmpty())
        return QString();
    QString pasta = Configuracoes().Arquivos().PathSchemas();
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    const QString modelo = ASchemaEventoNFe == TSchemaNFe::schEnvEPEC ? GetNomeModeloDFe() : QString();
    return pasta + stem + modelo + QStringLiteral("_v") + QString::number(VersaoServico, 'f', 2)
        + QStringLiteral(".xsd");
}

void TVEZuNFe::SetDANFE(TVEZuDFeDANFeReport* ADANFE)
{
    if (ADANFE == DANFE && ADANFE == danfeLigado_)
        return;
    // Only a report linked here has a back-link to clear (one assigned to DANFE directly may be
    // gone already).
    if (danfeLigado_ && danfeLigado_ == DANFE)
        danfeLigado_->SetVEZuNFe(nullptr);
    DANFE = ADANFE;
    danfeLigado_ = ADANFE;
    if (DANFE)
        DANFE->SetVEZuNFe(this);
}
