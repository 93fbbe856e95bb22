#include "fiscal/services/TAdmCSCNFCe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "platform/os/Relogio.h"

TAdmCSCNFCe::TAdmCSCNFCe()
    : gerador_(std::make_unique<TGerador>())
{
}

TAdmCSCNFCe::~TAdmCSCNFCe() = default;

bool TAdmCSCNFCe::GerarXML()
{
    TGerador& g = *gerador_;
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    g.wGrupo(QStringLiteral("admCscNFCe") + AtributoXML(QStringLiteral("xmlns"), QLatin1String(NAMESPACE_NFE))
        + AtributoXML(QStringLiteral("versao"), Versao));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("AP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("AP04"), QStringLiteral("indOp"), 1, 1, 1, IndOperacaoToStr(indOP),
        QStringLiteral("Indicador de Operação"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("AP05"), QStringLiteral("raizCNPJ"), 8, 8, 1, raizCNPJ,
        QStringLiteral("Raiz do CNPJ"));
    if (indOP == TnfIndOperacao::ioRevogaCSC) {
        g.wGrupo(QStringLiteral("dadosCsc"));
        g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("AP07"), QStringLiteral("idCsc"), 6, 6, 1,
            QStringLiteral("%1").arg(idCsc, 6, 10, QLatin1Char('0')), QStringLiteral("Identificador do CSC"));
        g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("AP08"), QStringLiteral("codigoCsc"), 16, 16, 1, codigoCsc,
            QStringLiteral("Código do CSC"));
        g.wGrupo(QStringLiteral("/dadosCsc"));
    }
    g.wGrupo(QStringLiteral("/admCscNFCe"));
    return g.ListaDeAlertas.isEmpty();
}

QString TAdmCSCNFCe::ObterNomeArquivo() const
{
    return Agora().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-ped-csc.xml");
}
