// Reading a batch back: a stored event (with its signature and answer) from XML, and the events
// of an INI text or file.

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "platform/os/TIniFile.h"
#include "platform/security/EVEZuException.h"

#include <QFileInfo>

namespace {

// The INI of a text (it holds a section or a line break) or of a file.
TIniFile IniDeTextoOuArquivo(const QString& texto)
{
    if (texto.contains(QLatin1Char('[')) || texto.contains(QLatin1Char('\n'))) {
        if (!texto.contains(QLatin1Char('[')))
            throw EVEZuException(QStringLiteral("String INI informada não é válida."));
        return TIniFile::DeTexto(texto);
    }
    if (!QFileInfo::exists(texto))
        throw EVEZuException(QStringLiteral("Arquivo: %1 não encontrado.").arg(texto));
    return TIniFile(texto);
}

// A date-time as written in an INI: ISO, or the Brazilian day/month/year with an optional time;
// empty gives the zero date. Another text raises.
QDateTime DataHoraIni(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDateTime();
    for (const char* formato : { "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy" }) {
        const QDateTime valor = QDateTime::fromString(t.left(19), QString::fromLatin1(formato));
        if (valor.isValid())
            return valor;
    }
    throw EVEZuException(QStringLiteral("\"%1\" não é uma data e hora válida").arg(t));
}

// A number with a comma or a point as the decimal separator; the default when it is none.
double NumeroIni(const QString& texto, double padrao = 0)
{
    bool ok = false;
    const double valor = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? valor : padrao;
}

} // namespace

bool TEventoNFe::LerXMLFromString(const QString& AXML)
{
    TRetEventoNFe leitor;
    leitor.Leitor.Arquivo = AXML;
    const bool ok = leitor.LerXml();
    TInfEventoCollectionItem& item = Evento.New();
    item.XML = AXML;
    TInfEvento& inf = item.InfEvento;
    const TInfEvento& lido = leitor.InfEvento;
    // The reader's detail holds every field read; the fields a batch does not take back are
    // emptied.
    inf = lido;
    inf.SetcOrgao(lido.cOrgao());
    TDetEvento& d = inf.detEvento;
    if (d.autXML.Count() > 1) {
        const TautXMLCollectionItem primeiro = d.autXML.Items(0);
        d.autXML.Clear();
        d.autXML.New() = primeiro;
    }
    d.itemPedido.Clear();
    d.idPedidoCancelado.clear();
    d.versao.clear();
    item.signature.Assign(leitor.signature);
    if (leitor.retEvento.Count() > 0) {
        item.RetInfEvento = leitor.retEvento.Items(0).RetInfEvento;
        item.RetInfEvento.chNFePend.Clear();
    }
    return ok;
}

bool TEventoNFe::LerFromIni(const QString& AIniString, bool CCe)
{
    Evento.Clear();
    const TIniFile ini = IniDeTextoOuArquivo(AIniString);
    idLote = ini.ReadInteger(QStringLiteral("CCE"), QStringLiteral("idLote"), 0);
    idLote = ini.ReadInteger(QStringLiteral("EVENTO"), QStringLiteral("idLote"), static_cast<int>(idLote));
    bool ok = false;
    for (int n = 1;; ++n) {
        const QString secao = QStringLiteral("EVENTO") + IntToStrZero(n, 3);
        const QString chave = ini.ReadString(secao, QStringLiteral("chNFe"), QStringLiteral("FIM"));
        if (chave.isEmpty() || chave == QLatin1String("FIM"))
            break;
        const auto texto = [&](const char* nome, const QString& padrao = QString()) {
            return ini.ReadString(secao, QString::fromLatin1(nome), padrao);
        };
        const auto inteiro
            = [&](const char* nome, int padrao) { return ini.ReadInteger(secao, QString::fromLatin1(nome), padrao); };
        TInfEvento& inf = Evento.New().InfEvento;
        TDetEvento& d = inf.detEvento;
        inf.chNFe = chave;
        inf.SetcOrgao(inteiro("cOrgao", 0));
        inf.CNPJ = texto("CNPJ");
        inf.dhEvento = DataHoraIni(texto("dhEvento"));
        inf.tpEvento = CCe ? TnfTpEvento::teCCe : StrToTpEventoNFe(ok, texto("tpEvento"));
        inf.nSeqEvento = inteiro("nSeqEvento", 1);
        inf.versaoEvento = texto("versaoEvento", QStringLiteral("1.00"));
        const auto autor = [&](int orgaoPadrao, bool comTipo) {
            d.cOrgaoAutor = inteiro("cOrgaoAutor", orgaoPadrao);
            if (comTipo)
                d.tpAutor = StrToTipoAutor(ok, texto("tpAutor", QStringLiteral("1")));
            d.verAplic = texto("verAplic", QStringLiteral("1.0"));
        };
        if (inf.tpEvento == TnfTpEvento::teEPECNFe) {
            autor(0, true);
            d.dhEmi = DataHoraIni(texto("dhEmi"));
            d.tpNF = StrToTipoNFe(ok, texto("tpNF", QStringLiteral("1")));
            d.IE = texto("IE");
            d.dest.UF = ini.ReadString(QStringLiteral("DEST"), QStringLiteral("DestUF"), QString());
            d.dest.CNPJCPF = ini.ReadString(QStringLiteral("DEST"), QStringLiteral("DestCNPJCPF"), QString());
            d.dest.IE = ini.ReadString(QStringLiteral("DEST"), QStringLiteral("DestIE"), QString());
            d.vNF = NumeroIni(texto("vNF"));
            d.vICMS = NumeroIni(texto("vICMS"));
            d.vST = NumeroIni(texto("vST"));
            continue;
        }
        d.xCorrecao = texto("xCorrecao");
        d.SetxCondUso(texto("xCondUso"));
        d.nProt = texto("nProt");
        d.xJust = texto("xJust");
        d.cOrgaoAutor = inteiro("cOrgaoAutor", 0);
        d.verAplic = texto("verAplic", QStringLiteral("1.0"));
        d.chNFeRef = texto("chNFeRef");
        d.nProtEvento = texto("nProtEvento");
        switch (inf.tpEvento) {
        case TnfTpEvento::teComprEntregaNFe:
            autor(0, true);
            d.dhEntrega = DataHoraIni(texto("dhEntrega"));
            d.nDoc = texto("nDoc");
            d.xNome = texto("xNome");
            d.latGPS = NumeroIni(texto("latGPS"));
            d.longGPS = NumeroIni(texto("longGPS"));
            d.hashComprovante = texto("hashComprovante");
            d.dhHashComprovante = DataHoraIni(texto("dhHashComprovante"));
            break;
        case TnfTpEvento::teCancComprEntregaNFe:
            autor(0, true);
            d.nProtEvento = texto("nProtEvento");
            break;
        case TnfTpEvento::teAtorInteressadoNFe:
            autor(0, true);
            d.tpAutorizacao = StrToAutorizacao(ok, texto("tpAutorizacao", QStringLiteral("0")));
            for (int m = 1;; ++m) {
                const QString numero = ApenasDigitos(ini.ReadString(
                    QStringLiteral("autXML") + IntToStrZero(m, 2), QStringLiteral("CNPJCPF"), QStringLiteral("FIM")));
                if (numero.isEmpty())
                    break;
                d.autXML.New().CNPJCPF = numero;
            }
            break;
        case TnfTpEvento::teInsucessoEntregaNFe:
            autor(92, false);
            d.dhTentativaEntrega = DataHoraIni(texto("dhTentativaEntrega"));
            d.nTentativa = inteiro("nTentativa", 1);
            d.tpMotivo = StrTotpMotivo(ok, texto("tpMotivo", QStringLiteral("1")));
            d.xJustMotivo = texto("xJustMotivo");
            d.hashTentativaEntrega = texto("hashTentativaEntrega");
            d.dhHashTentativaEntrega = DataHoraIni(texto("dhHashTentativaEntrega"));
            d.UF = texto("UF");
            break;
        case TnfTpEvento::teCancInsucessoEntregaNFe:
            autor(92, false);
            d.nProtEvento = texto("nProtEvento");
            break;
        default:
            break;
        }
    }
    return true;
}
