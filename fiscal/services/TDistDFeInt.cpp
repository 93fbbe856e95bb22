#include "fiscal/services/TDistDFeInt.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/os/Relogio.h"

namespace {

// The integer an NSU text holds, written with 15 digits; 0 for a text that is no number.
QString NSU15(const QString& texto)
{
    bool ok = false;
    const qulonglong valor = texto.trimmed().toULongLong(&ok);
    return QStringLiteral("%1").arg(ok && texto.trimmed().size() <= 15 ? valor : 0, 15, 10, QLatin1Char('0'));
}

} // namespace

TDistDFeInt::TDistDFeInt(const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg,
    const QString& AtagconsChDFe, const QString& AtagchDFe, bool AGerarcUFAutor)
    : versao_(AVersao)
    , nameSpace_(ANameSpace)
    , tagGrupoMsg_(AtagGrupoMsg)
    , tagconsChDFe_(AtagconsChDFe)
    , tagchDFe_(AtagchDFe)
    , gerarcUFAutor_(AGerarcUFAutor)
    , gerador_(std::make_unique<TGerador>())
{
}

TDistDFeInt::~TDistDFeInt() = default;

bool TDistDFeInt::GerarXML()
{
    TGerador& g = *gerador_;
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    if (!tagGrupoMsg_.isEmpty())
        g.wGrupo(tagGrupoMsg_);
    g.wGrupo(QStringLiteral("distDFeInt ") + nameSpace_ + QStringLiteral(" versao=\"") + versao_ + QLatin1Char('"'));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("A03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    if (gerarcUFAutor_)
        g.wCampo(TnfTipoCampo::tcInt, QStringLiteral("A04"), QStringLiteral("cUFAutor"), 2, 2, 0, cUFAutor,
            QStringLiteral("Sigla da UF"));
    g.wCampoCNPJCPF(QStringLiteral("A05"), QStringLiteral("A06"), CNPJCPF);
    if (!NSU.isEmpty()) {
        g.wGrupo(QStringLiteral("consNSU"));
        g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("A10"), QStringLiteral("NSU"), 1, 15, 1, NSU15(NSU),
            QStringLiteral("NSU específico"));
        g.wGrupo(QStringLiteral("/consNSU"));
    } else if (!Chave.isEmpty()) {
        g.wGrupo(tagconsChDFe_);
        g.wCampo(
            TnfTipoCampo::tcStr, QStringLiteral("A12"), tagchDFe_, 44, 44, 1, Chave, QStringLiteral("Chave do DFe"));
        if (!ValidaChaveAcesso(Chave))
            g.wAlerta(QStringLiteral("A12"), tagchDFe_, QStringLiteral("Chave do DFe"),
                QStringLiteral("Chave do DFe inválida"));
        g.wGrupo(QLatin1Char('/') + tagconsChDFe_);
    } else {
        g.wGrupo(QStringLiteral("distNSU"));
        g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("A08"), QStringLiteral("ultNSU"), 1, 15, 1, NSU15(ultNSU),
            QStringLiteral("Último NSU recebido pela Empresa"));
        g.wGrupo(QStringLiteral("/distNSU"));
    }
    g.wGrupo(QStringLiteral("/distDFeInt"));
    if (!tagGrupoMsg_.isEmpty())
        g.wGrupo(QLatin1Char('/') + tagGrupoMsg_);
    return g.ListaDeAlertas.isEmpty();
}

QString TDistDFeInt::ObterNomeArquivo() const
{
    return Agora().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-con-dist-dfe.xml");
}
