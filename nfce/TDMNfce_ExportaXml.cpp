#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"

#include <QRegularExpression>

namespace {

// The document's root element name: the text after a declaration, without the "<".
QString Raiz(const QString& xml)
{
    qsizetype p = 0;
    if (xml.startsWith(QLatin1String("<?"))) {
        p = xml.indexOf(QLatin1String("?>"));
        p = p < 0 ? 0 : p + 2;
    }
    while (p < xml.size() && xml.at(p).isSpace())
        ++p;
    return p < xml.size() && xml.at(p) == QLatin1Char('<') ? xml.mid(p + 1, 8) : QString();
}

// The Id attribute of the element, letters and digits only: it names a file.
QString IdDoXml(const QString& xml, const QString& elemento)
{
    const QRegularExpression id(QStringLiteral("<%1\\b[^>]*\\sId=\"([^\"]+)\"").arg(elemento));
    static const QRegularExpression outros(QStringLiteral("[^A-Za-z0-9]"));
    return id.match(xml).captured(1).remove(outros);
}

} // namespace

QList<TDMNfce::TXmlExportado> TDMNfce::ListaXmlPeriodo(
    const QDate& Inicio, const QDate& Fim, TTipoXml Tipo, bool ApenasComProtocolo)
{
    QList<TXmlExportado> lista;
    if (!DMConnect || !DMConnect->dbXml || Tipo == TTipoXml::INU)
        return lista;
    try {
        TConexaoBanco& xml = *DMConnect->dbXml;
        const QString banco = NomeBancoXml(Inicio) + QStringLiteral(".dbo.");
        const QVariantList periodo = { QDateTime(Inicio, QTime(0, 0)), QDateTime(Fim.addDays(1), QTime(0, 0)) };
        const QStringList nomes = { QStringLiteral("pdIni"), QStringLiteral("pdFim") };
        if (Tipo == TTipoXml::CNC) {
            const TResultadoSql r = xml.Consulta(QStringLiteral("select cod_vnd_nota, data_cancel, nf_chave, "
                                                                "documento_xml from ")
                    + banco
                    + QStringLiteral("nfe_cancelada where data_cancel >= :pdIni and data_cancel < :pdFim "
                                     "order by cod_vnd_nota"),
                nomes, periodo);
            for (const auto& linha : r.Linhas) {
                TXmlExportado item { linha.value(0).toInt(), linha.value(1).toDateTime(), true,
                    SoNumeros(linha.value(2).toString()), xml.Dialeto().XmlDoBanco(linha.value(3).toString()) };
                if (item.Id.isEmpty())
                    item.Id = QString::number(item.Cupom);
                lista.append(item);
            }
            return lista;
        }
        const TResultadoSql r
            = xml.Consulta(QStringLiteral("select cod_vnd_nota, data_emissao, documento_xml from ") + banco
                    + QStringLiteral("nfe_documento where data_emissao >= :pdIni and data_emissao < :pdFim "
                                     "order by cod_vnd_nota, modo_emissao"),
                nomes, periodo);
        for (const auto& linha : r.Linhas) {
            const QString texto = xml.Dialeto().XmlDoBanco(linha.value(2).toString());
            const QString raiz = Raiz(texto);
            bool aceita = false;
            QString id;
            if (Tipo == TTipoXml::CFE) {
                aceita = raiz.startsWith(QLatin1String("CFe"), Qt::CaseInsensitive);
                id = IdDoXml(texto, QStringLiteral("infCFe"));
            } else {
                aceita = raiz.startsWith(
                    ApenasComProtocolo ? QLatin1String("NFeP") : QLatin1String("NFe"), Qt::CaseInsensitive);
                id = IdDoXml(texto, QStringLiteral("infNFe"));
            }
            if (!aceita || id.isEmpty())
                continue;
            lista.append({ linha.value(0).toInt(), linha.value(1).toDateTime(), false, id, texto });
        }
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("ListaXmlPeriodo: ") + MensagemErro(erro));
    }
    return lista;
}
