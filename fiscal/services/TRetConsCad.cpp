#include "fiscal/services/TRetConsCad.h"

#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlListas.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

namespace {

QString Preenchido(const QString& texto, int tamanho)
{
    return texto.isEmpty() || texto.size() >= tamanho ? texto : texto.rightJustified(tamanho, QLatin1Char('0'));
}

// A date (or date-time) field as a date-time; null when absent.
QDateTime DataResposta(const TVEZuXmlNode* no, const QString& nome)
{
    const QString texto = TextoResposta(no, nome);
    if (texto.size() == 10)
        return QDateTime(QDate::fromString(texto, Qt::ISODate), QTime(0, 0));
    return DataHoraResposta(no, nome);
}

} // namespace

bool TRetConsCad::LerXML()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, XmlRetorno);
        const TVEZuXmlNode* raiz = documento.Root();
        if (!raiz)
            return true;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        const TVEZuXmlNode* infCons = FilhoResposta(raiz, QStringLiteral("infCons"));
        if (!infCons)
            return true;
        CNPJ = Preenchido(TextoResposta(infCons, QStringLiteral("CNPJ")), 14);
        CPF = Preenchido(TextoResposta(infCons, QStringLiteral("CPF")), 11);
        verAplic = TextoResposta(infCons, QStringLiteral("verAplic"));
        cStat = InteiroResposta(infCons, QStringLiteral("cStat"));
        xMotivo = TextoResposta(infCons, QStringLiteral("xMotivo"));
        UF = TextoResposta(infCons, QStringLiteral("UF"));
        IE = TextoResposta(infCons, QStringLiteral("IE"));
        dhCons = DataHoraResposta(infCons, QStringLiteral("dhCons"));
        cUF = InteiroResposta(infCons, QStringLiteral("cUF"));
        InfCad.clear();
        for (const TVEZuXmlNode* cad : infCons->Childrens().FindAllAnyNs(QStringLiteral("infCad"))) {
            TInfCadCollectionItem& item = InfCad.emplace_back();
            item.CNPJ = Preenchido(TextoResposta(cad, QStringLiteral("CNPJ")), 14);
            item.CPF = Preenchido(TextoResposta(cad, QStringLiteral("CPF")), 11);
            item.IE = TextoResposta(cad, QStringLiteral("IE"));
            item.UF = TextoResposta(cad, QStringLiteral("UF"));
            item.cSit = InteiroResposta(cad, QStringLiteral("cSit"));
            item.indCredNFe = InteiroResposta(cad, QStringLiteral("indCredNFe"));
            item.indCredCTe = InteiroResposta(cad, QStringLiteral("indCredCTe"));
            item.xNome = TextoResposta(cad, QStringLiteral("xNome"));
            item.xFant = TextoResposta(cad, QStringLiteral("xFant"));
            item.xRegApur = TextoResposta(cad, QStringLiteral("xRegApur"));
            item.CNAE = InteiroResposta(cad, QStringLiteral("CNAE"));
            item.dIniAtiv = DataResposta(cad, QStringLiteral("dIniAtiv"));
            item.dUltSit = DataResposta(cad, QStringLiteral("dUltSit"));
            item.dBaixa = DataResposta(cad, QStringLiteral("dBaixa"));
            item.IEUnica = TextoResposta(cad, QStringLiteral("IEUnica"));
            item.IEAtual = TextoResposta(cad, QStringLiteral("IEAtual"));
            const TVEZuXmlNode* ender = FilhoResposta(cad, QStringLiteral("ender"));
            if (!ender)
                continue;
            item.xLgr = TextoResposta(ender, QStringLiteral("xLgr"));
            item.nro = TextoResposta(ender, QStringLiteral("nro"));
            item.xCpl = TextoResposta(ender, QStringLiteral("xCpl"));
            item.xBairro = TextoResposta(ender, QStringLiteral("xBairro"));
            item.cMun = InteiroResposta(ender, QStringLiteral("cMun"));
            item.xMun = TextoResposta(ender, QStringLiteral("xMun"));
            item.CEP = InteiroResposta(ender, QStringLiteral("CEP"));
        }
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TRetConsCad"));
        return false;
    }
}
