// The component's operations over its document list: sending a batch (with the print of the
// authorised documents), cancelling and querying the loaded documents, the schema kind of a
// message and the contingency key of a document.

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/AgoraFiscal.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TAdministrarCSCNFCe.h"
#include "fiscal/services/TDistribuicaoDFe.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TNFeConsulta.h"
#include "fiscal/services/TNFeEnvEvento.h"
#include "fiscal/services/TNFeRecepcao.h"
#include "fiscal/services/TNFeRetRecepcao.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TWebServices.h"
#include "platform/os/Relogio.h"
#include "platform/security/EVEZuException.h"

namespace {

constexpr int kMaximoNotasLote = 50;

QString Preenchido(const QString& texto, int tamanho)
{
    return texto.rightJustified(tamanho, QLatin1Char('0'), true);
}

} // namespace

bool TVEZuNFe::Enviar(qint64 ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    return Enviar(QString::number(ALote), Imprimir, Sincrono, Zipado);
}

bool TVEZuNFe::Enviar(const QString& ALote, bool Imprimir, bool Sincrono, bool Zipado)
{
    webServices_->Enviar().Clear();
    webServices_->Retorno().Clear();
    const int quantidade = notasFiscais_->Count();
    if (quantidade == 0) {
        GerarException(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
        return false;
    }
    if (quantidade > kMaximoNotasLote) {
        GerarException(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "
                                      "Quantidade atual: ")
            + QString::number(quantidade));
        return false;
    }
    notasFiscais_->Assinar();
    notasFiscais_->Validar();
    const bool resultado = webServices_->Envia(ALote, Sincrono, Zipado);
    // Only an authorised document is printed: a denial is a final answer, but nothing was issued.
    if (Imprimir && DANFE) {
        for (int i = 0; i < notasFiscais_->Count(); ++i)
            if (notasFiscais_->Items(i).Confirmada())
                notasFiscais_->Items(i).Imprimir();
    }
    return resultado;
}

bool TVEZuNFe::Cancelamento(const QString& AJustificativa, qint64 ALote)
{
    if (notasFiscais_->Count() == 0) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
        return false;
    }
    for (int i = 0; i < notasFiscais_->Count(); ++i) {
        NotaFiscal& nota = notasFiscais_->Items(i);
        TNFeConsulta& consulta = webServices_->Consulta();
        consulta.Clear();
        consulta.SetNFeChave(nota.NumID());
        if (!consulta.Executar()) {
            GerarException(consulta.Msg);
            return false;
        }
        eventoNFe_->Evento.Clear();
        TInfEvento& evento = eventoNFe_->Evento.New().InfEvento;
        const QString chave = consulta.NFeChave();
        evento.CNPJ = nota.NFe().Emit.CNPJCPF;
        bool numerico = false;
        const int orgao = chave.left(2).toInt(&numerico);
        evento.SetcOrgao(numerico ? orgao : 0);
        evento.dhEvento = AgoraNoFusoDaConfiguracao(Configuracoes().WebServices(), SiglaUF(evento.cOrgao()));
        evento.tpEvento = TnfTpEvento::teCancelamento;
        evento.chNFe = chave;
        evento.detEvento.nProt = consulta.Protocolo;
        evento.detEvento.xJust = AJustificativa;
        try {
            EnviarEvento(ALote);
        } catch (const EVEZuException&) {
            GerarException(webServices_->EnvEvento().EventoRetorno().xMotivo);
            return false;
        }
    }
    return true;
}

bool TVEZuNFe::Consultar(const QString& AChave, bool AExtrairEventos)
{
    if (notasFiscais_->Count() == 0 && AChave.isEmpty()) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
        return false;
    }
    TNFeConsulta& consulta = webServices_->Consulta();
    const auto consulta1 = [&](const QString& chave) {
        consulta.Clear();
        consulta.SetNFeChave(chave);
        consulta.ExtrairEventos = AExtrairEventos;
        consulta.Executar();
    };
    if (!AChave.isEmpty()) {
        notasFiscais_->Clear();
        consulta1(AChave);
        return true;
    }
    for (int i = 0; i < notasFiscais_->Count(); ++i)
        consulta1(notasFiscais_->Items(i).NumID());
    return true;
}

bool TVEZuNFe::AdministrarCSC(const QString& ARaizCNPJ, TnfIndOperacao AIndOP, int AIdCSC, const QString& ACodigoCSC)
{
    TAdministrarCSCNFCe& servico = webServices_->AdministrarCSCNFCe();
    servico.Clear();
    servico.RaizCNPJ = ARaizCNPJ;
    servico.indOP = AIndOP;
    servico.idCsc = AIdCSC;
    servico.codigoCsc = ACodigoCSC;
    if (!servico.Executar()) {
        GerarException(servico.Msg);
        return false;
    }
    return true;
}

bool TVEZuNFe::DistribuicaoDFe(
    int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU, const QString& ANSU, const QString& AchNFe)
{
    TDistribuicaoDFe& servico = webServices_->DistribuicaoDFe();
    servico.Clear();
    servico.cUFAutor = AcUFAutor;
    servico.CNPJCPF = ACNPJCPF;
    servico.ultNSU = AultNSU;
    servico.NSU = ANSU;
    servico.chNFe = AchNFe;
    if (!servico.Executar()) {
        GerarException(servico.Msg);
        return false;
    }
    return true;
}

bool TVEZuNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, QString());
}

bool TVEZuNFe::DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), ANSU);
}

bool TVEZuNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe)
{
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), QString(), AchNFe);
}

TSchemaNFe TVEZuNFe::IdentificaSchema(const QString& AXML)
{
    if (AXML.contains(QLatin1String("<infNFe")))
        return TSchemaNFe::schNfe;
    if (AXML.contains(QLatin1String("<infCanc")))
        return TSchemaNFe::schcancNFe;
    if (AXML.contains(QLatin1String("<infInut")))
        return TSchemaNFe::schInutNFe;
    if (!AXML.contains(QLatin1String("<infEvento")))
        return TSchemaNFe::schNfe;
    const qsizetype inicio = AXML.indexOf(QLatin1String("<tpEvento>"));
    const qsizetype fim = AXML.indexOf(QLatin1String("</tpEvento>"));
    const QString tipo = inicio < 0 || fim < inicio ? QString() : AXML.mid(inicio + 10, fim - inicio - 10).trimmed();
    if (tipo == QLatin1String("110111"))
        return TSchemaNFe::schEnvEventoCancNFe;
    if (tipo == QLatin1String("210200") || tipo == QLatin1String("210210") || tipo == QLatin1String("210220")
        || tipo == QLatin1String("210240"))
        return TSchemaNFe::schEnvConfRecebto;
    if (tipo == QLatin1String("110140"))
        return TSchemaNFe::schEnvEPEC;
    return TSchemaNFe::schEnvCCe;
}

QString TVEZuNFe::GerarChaveContingencia(const TNFe& FNFe)
{
    const bool exterior = FNFe.Dest.EnderDest.UF == QLatin1String("EX");
    QString chave;
    if (exterior)
        chave = QStringLiteral("99");
    else if (FNFe.Ide.tpNF == TnfTipoNFe::tnSaida)
        chave = QString::number(FNFe.Dest.EnderDest.cMun).left(2);
    else
        chave = QString::number(FNFe.Emit.EnderEmit.cMun).left(2);
    chave = Preenchido(chave, 2);

    switch (FNFe.Ide.tpEmis) {
    case TnfTipoEmissao::teContingencia:
    case TnfTipoEmissao::teFSDA:
    case TnfTipoEmissao::teSVCAN:
    case TnfTipoEmissao::teSVCRS:
        chave += TipoEmissaoToStr(FNFe.Ide.tpEmis);
        break;
    default:
        chave += QLatin1Char('0');
        break;
    }
    chave += exterior ? QString(14, QLatin1Char('0')) : Preenchido(FNFe.Dest.CNPJCPF.trimmed(), 14);
    const TICMSTot& total = FNFe.Total.ICMSTot;
    chave += Preenchido(QString::number(total.vNF.Arredondado(2).Bruto() / 100), 14);
    chave += total.vICMS.EhZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += total.vST.EhZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += FNFe.Ide.dEmi.toString(QStringLiteral("dd"));

    static const QString pesos = QStringLiteral("43298765432987654329876543298765432");
    int soma = 0;
    for (qsizetype i = 0; i < chave.size() && i < pesos.size(); ++i)
        soma += chave.at(i).digitValue() * pesos.at(i).digitValue();
    const int resto = soma % 11;
    return chave + QString::number(resto <= 1 ? 0 : 11 - resto);
}
