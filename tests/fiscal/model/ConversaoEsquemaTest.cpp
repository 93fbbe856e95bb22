// The codes our converters write and read, checked against the official NF-e 4.00 layout schemas: every code
// written for an enumerated field must be one the schema allows, and every value the schema lists must read
// back without failure. The few codes on either side that the schema does not share are listed with why.

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/ConversaoItens.h"
#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/ConversaoServicos.h"

#include "tests/fiscal/model/ConversaoTest.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlregexp.h>

#include <functional>
#include <memory>
#include <vector>

using namespace ConversaoTeste;

namespace {

QString PastaEsquemas()
{
    return PastaReferencia() + QStringLiteral("schemas/nfe-pl009/");
}

bool EhXs(const xmlNode* no, const char* nome)
{
    return no->type == XML_ELEMENT_NODE && xmlStrEqual(no->name, BAD_CAST nome) && no->ns
        && xmlStrEqual(no->ns->href, BAD_CAST "http://www.w3.org/2001/XMLSchema");
}

QString Atributo(const xmlNode* no, const char* nome)
{
    xmlChar* valor = xmlGetProp(no, BAD_CAST nome);
    const QString texto = valor ? QString::fromUtf8(reinterpret_cast<const char*>(valor)) : QString();
    xmlFree(valor);
    return texto;
}

const xmlNode* Filho(const xmlNode* no, const char* nome)
{
    for (const xmlNode* f = no->children; f; f = f->next)
        if (EhXs(f, nome))
            return f;
    return nullptr;
}

struct TRestricao {
    QStringList Enumeracoes;
    QStringList Padroes;
};

// The enumerated fields of the layout: for each element with a simple type, its allowed values and patterns
// and the names of the elements and named types that enclose it.
class TEsquemaNFe {
public:
    TEsquemaNFe()
    {
        for (const char* arquivo : { "tiposBasico_v4.00.xsd", "leiauteNFe_v4.00.xsd" }) {
            const QByteArray caminho = (PastaEsquemas() + QString::fromLatin1(arquivo)).toUtf8();
            xmlDoc* doc = xmlReadFile(caminho.constData(), nullptr, XML_PARSE_NONET);
            if (!doc) {
                ADD_FAILURE() << "schema not read: " << caminho.constData();
                continue;
            }
            documentos_.emplace_back(doc, xmlFreeDoc);
            GuardaTiposNomeados(xmlDocGetRootElement(doc));
        }
        if (documentos_.size() == 2)
            ColeElementos(xmlDocGetRootElement(documentos_[1].get()), {});
    }

    // The union over every element named campo whose group is one of grupos: "X" is the element or named type
    // that holds the field directly, "X/" one that holds it at any depth.
    TRestricao Campo(const QString& campo, const QStringList& grupos) const
    {
        TRestricao r;
        for (const TElemento& e : elementos_) {
            if (e.Nome != campo || e.Envolventes.isEmpty())
                continue;
            bool dentro = false;
            for (const QString& g : grupos)
                dentro
                    = dentro || (g.endsWith(u'/') ? e.Envolventes.contains(g.chopped(1)) : e.Envolventes.last() == g);
            if (!dentro)
                continue;
            for (const QString& v : e.Restricao.Enumeracoes)
                if (!r.Enumeracoes.contains(v))
                    r.Enumeracoes << v;
            for (const QString& p : e.Restricao.Padroes)
                if (!r.Padroes.contains(p))
                    r.Padroes << p;
        }
        return r;
    }

    TRestricao Tipo(const QString& nome) const
    {
        return tipos_.contains(nome) ? Restricao(tipos_.value(nome)) : TRestricao {};
    }

private:
    struct TElemento {
        QString Nome;
        QStringList Envolventes;
        TRestricao Restricao;
    };

    void GuardaTiposNomeados(const xmlNode* raiz)
    {
        for (const xmlNode* f = raiz->children; f; f = f->next)
            if (EhXs(f, "simpleType") && !Atributo(f, "name").isEmpty())
                tipos_.insert(Atributo(f, "name"), f);
    }

    // Follows the restriction's base through the named types until one lists values or patterns.
    TRestricao Restricao(const xmlNode* tipoSimples) const
    {
        TRestricao r;
        for (int profundidade = 0; tipoSimples && profundidade < 8; ++profundidade) {
            const xmlNode* restricao = Filho(tipoSimples, "restriction");
            if (!restricao)
                break;
            for (const xmlNode* f = restricao->children; f; f = f->next) {
                if (EhXs(f, "enumeration"))
                    r.Enumeracoes << Atributo(f, "value");
                else if (EhXs(f, "pattern"))
                    r.Padroes << Atributo(f, "value");
            }
            if (!r.Enumeracoes.isEmpty() || !r.Padroes.isEmpty())
                break;
            tipoSimples = tipos_.value(Atributo(restricao, "base"), nullptr);
        }
        return r;
    }

    void ColeElementos(const xmlNode* no, QStringList envolventes)
    {
        if (EhXs(no, "element") || EhXs(no, "complexType")) {
            const QString nome = Atributo(no, "name");
            if (EhXs(no, "element") && !nome.isEmpty()) {
                const xmlNode* tipo = Filho(no, "simpleType");
                if (!tipo)
                    tipo = tipos_.value(Atributo(no, "type"), nullptr);
                if (tipo)
                    elementos_.push_back({ nome, envolventes, Restricao(tipo) });
            }
            if (!nome.isEmpty())
                envolventes << nome;
        }
        for (const xmlNode* f = no->children; f; f = f->next)
            if (f->type == XML_ELEMENT_NODE)
                ColeElementos(f, envolventes);
    }

    std::vector<std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>> documentos_;
    QMap<QString, const xmlNode*> tipos_;
    std::vector<TElemento> elementos_;
};

const TEsquemaNFe& Esquema()
{
    static const TEsquemaNFe esquema;
    return esquema;
}

bool CasaPadrao(const QString& padrao, const QString& valor)
{
    const QByteArray p = padrao.toUtf8();
    const QByteArray v = valor.toUtf8();
    xmlRegexpPtr regex = xmlRegexpCompile(BAD_CAST p.constData());
    if (!regex) {
        ADD_FAILURE() << "pattern not compiled: " << p.constData();
        return false;
    }
    const bool casa = xmlRegexpExec(regex, BAD_CAST v.constData()) == 1;
    xmlRegFreeRegexp(regex);
    return casa;
}

bool Permitido(const TRestricao& r, const QString& codigo)
{
    if (!r.Enumeracoes.isEmpty())
        return r.Enumeracoes.contains(codigo);
    for (const QString& p : r.Padroes)
        if (CasaPadrao(p, codigo))
            return true;
    return false;
}

// Every non-empty code that the converter writes for any ordinal (the empty code means not informed).
template <typename E> QStringList Escritos(QString (*toStr)(E))
{
    QStringList codigos;
    for (int i = 0; i <= 255; ++i) {
        const QString codigo = toStr(static_cast<E>(i));
        if (!codigo.isEmpty() && !codigos.contains(codigo))
            codigos << codigo;
    }
    return codigos;
}

template <typename E> std::function<bool(const QString&)> LeSemFalha(E (*strTo)(bool&, const QString&))
{
    return [strTo](const QString& s) {
        bool ok = false;
        strTo(ok, s);
        return ok;
    };
}

struct TCampo {
    const char* Campo;
    QStringList Grupos;
    QStringList CodigosEscritos;
    std::function<bool(const QString&)> Le;
    QStringList EscritosForaDoEsquema; // codes we write that the schema no longer allows
    QStringList NaoLidos; // schema values that our table does not hold
};

template <typename E>
TCampo Par(const char* campo, QStringList grupos, QString (*toStr)(E), E (*strTo)(bool&, const QString&),
    QStringList foraDoEsquema = {}, QStringList naoLidos = {})
{
    return { campo, std::move(grupos), Escritos(toStr), LeSemFalha(strTo), std::move(foraDoEsquema),
        std::move(naoLidos) };
}

void PrintTo(const TCampo& c, std::ostream* os)
{
    *os << c.Campo << " in " << Txt(c.Grupos.join(u','));
}

class ConversaoEsquema : public ::testing::TestWithParam<TCampo> { };

} // namespace

TEST_P(ConversaoEsquema, CodigosEscritosELidosConferemComOEsquema)
{
    const TCampo& c = GetParam();
    const TRestricao r = Esquema().Campo(QString::fromLatin1(c.Campo), c.Grupos);
    ASSERT_FALSE(r.Enumeracoes.isEmpty() && r.Padroes.isEmpty()) << "field not found in the schema";
    ASSERT_FALSE(c.CodigosEscritos.isEmpty());
    for (const QString& codigo : c.CodigosEscritos)
        EXPECT_EQ(Permitido(r, codigo), !c.EscritosForaDoEsquema.contains(codigo)) << "written " << Txt(codigo);
    for (const QString& valor : r.Enumeracoes)
        EXPECT_EQ(c.Le(valor), !c.NaoLidos.contains(valor)) << "schema value " << Txt(valor);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Campos, ConversaoEsquema, ::testing::Values(
    Par("tpAmb", { "ide" }, TipoAmbienteToStr, StrToTipoAmbiente),
    // The 4.00 schema no longer lists the SVC-SP contingency (8).
    Par("tpEmis", { "ide" }, TipoEmissaoToStr, StrToTipoEmissao, { "8" }),
    Par("tpImp", { "ide" }, TipoImpressaoToStr, StrToTipoImpressao),
    Par("procEmi", { "ide" }, ProcessoEmissaoToStr, StrToProcessoEmissao),
    Par("finNFe", { "ide" }, FinalidadeNFeToStr, StrToFinalidadeNFe),
    Par("tpNF", { "ide" }, TipoNFeToStr, StrToTipoNFe),
    Par("idDest", { "ide" }, DestinoOperacaoToStr, StrToDestinoOperacao),
    Par("indFinal", { "ide" }, ConsumidorFinalToStr, StrToConsumidorFinal),
    Par("indPres", { "ide" }, PresencaCompradorToStr, StrToPresencaComprador),
    Par("indIntermed", { "ide" }, indIntermedToStr, StrToindIntermed),
    Par("mod", { "ide" }, ModeloDFToStr, StrToModeloDF),
    Par("mod", { "refECF" }, ECFModRefToStr, StrToECFModRef),
    // "2" (other) belongs to the payment indicator of the older layouts' identification group.
    Par("indPag", { "detPag" }, IndicadorPagamentoToStr, StrToIndicadorPagamento, { "2" }),
    // "4" (MEI) is newer than the regime table, which reads it as the normal regime with the flag false.
    Par("CRT", { "emit" }, CRTToStr, StrToCRT, {}, { "4" }),
    Par("indIEDest", { "dest" }, indIEDestToStr, StrToindIEDest),
    Par("indTot", { "prod" }, IndicadorTotalToStr, StrToIndicadorTotal),
    Par("indEscala", { "prod" }, IndEscalaToStr, StrToIndEscala),
    Par("tpViaTransp", { "DI" }, TipoViaTranspToStr, StrToTipoViaTransp),
    Par("tpIntermedio", { "DI" }, TipoIntermedioToStr, StrToTipoIntermedio),
    Par("tpOp", { "veicProd" }, TipoOperacaoToStr, StrToTipoOperacao),
    Par("condVeic", { "veicProd" }, CondicaoVeiculoToStr, StrToCondicaoVeiculo),
    Par("tpArma", { "arma" }, TipoArmaToStr, StrToTipoArma),
    Par("indImport", { "origComb" }, indImportToStr, StrToindImport),
    // Origin 9 is reserved for future use and not yet in the schema.
    Par("orig", { "ICMS/" }, OrigemMercadoriaToStr, StrToOrigemMercadoria, { "9" }),
    // CSTs 45, 80 and 81 belong to the CT-e; "SN" marks the Simples Nacional groups, which carry a CSOSN.
    Par("CST", { "ICMS/" }, CSTIcmsToStr, StrToCSTIcms, { "45", "80", "81", "SN" }),
    Par("CSOSN", { "ICMS/" }, CSOSNIcmsToStr, StrToCSOSNIcms),
    Par("modBC", { "ICMS/" }, DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms),
    Par("modBCST", { "ICMS/" }, DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST),
    // The 4.00 schema no longer lists reason 2 (physically disabled person).
    Par("motDesICMS", { "ICMS/" }, MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS, { "2" }),
    Par("indDeduzDeson", { "ICMS/" }, IndicadorExToStr, StrToIndicadorEx),
    Par("motRedAdRem", { "ICMS/" }, motRedAdRemToStr, StrTomotRedAdRem),
    Par("CST", { "TIpi/" }, CstIpiToStr, StrToCstIpi),
    Par("CST", { "PIS/" }, CstPisToStr, StrToCstPis),
    Par("CST", { "COFINS/" }, CstCofinsToStr, StrToCstCofins),
    Par("indSomaPISST", { "PISST" }, IndSomaPISSTToStr, StrToIndSomaPISST),
    Par("indSomaCOFINSST", { "COFINSST" }, IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST),
    Par("indISS", { "ISSQN" }, indISSToStr, StrToindISS),
    Par("indIncentivo", { "ISSQN" }, indIncentivoToStr, StrToindIncentivo),
    // "0" (no special regime) is not written: the field is left out.
    Par("cRegTrib", { "ISSQNtot" }, RegTribISSQNToStr, StrToRegTribISSQN, { "0" }),
    Par("tPag", { "detPag" }, FormaPagamentoToStr, StrToFormaPagamento),
    Par("tBand", { "card" }, BandeiraCartaoToStr, StrToBandeiraCartao),
    Par("tpIntegra", { "card" }, tpIntegraToStr, StrTotpIntegra),
    Par("modFrete", { "transp" }, ModalidadeFreteToStr, StrToModalidadeFrete),
    Par("indProc", { "procRef" }, IndicadorProcessoToStr, StrToIndicadorProcesso),
    Par("tpAto", { "procRef" }, tpAtoToStr, StrTotpAto)));
// clang-format on

TEST(ConversaoEsquemaEstados, TabelaDeEstadosIgualAosCodigosIbge)
{
    const QStringList codigos = Esquema().Tipo(QStringLiteral("TCodUfIBGE")).Enumeracoes;
    const QStringList siglas = Esquema().Tipo(QStringLiteral("TUfEmi")).Enumeracoes;
    ASSERT_EQ(codigos.size(), 27);
    ASSERT_EQ(siglas.size(), 27);
    QSet<QString> siglasDosCodigos;
    for (const QString& codigo : codigos) {
        const QString uf = CodigoUFToUF(codigo.toInt());
        EXPECT_TRUE(siglas.contains(uf)) << "code " << Txt(codigo) << " gives " << Txt(uf);
        EXPECT_EQ(UFToCodigoUF(uf), codigo.toInt());
        siglasDosCodigos << uf;
    }
    EXPECT_EQ(siglasDosCodigos.size(), 27);
    for (const QString& uf : siglas)
        EXPECT_TRUE(codigos.contains(QString::number(UFToCodigoUF(uf)))) << Txt(uf);
    EXPECT_TRUE(Esquema().Tipo(QStringLiteral("TUf")).Enumeracoes.contains(QStringLiteral("EX")));
    EXPECT_EQ(UFToCodigoUF(QStringLiteral("EX")), -1);
}

// The issuer's state in the signed samples agrees with the state code that opens their access keys.
TEST(ConversaoEsquemaEstados, AmostrasAssinadas)
{
    for (const char* amostra :
        { "samples/nfe/nfe55_layout4_signed.xml", "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml" }) {
        const QByteArray caminho = (PastaReferencia() + QString::fromLatin1(amostra)).toUtf8();
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
            xmlReadFile(caminho.constData(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
        ASSERT_TRUE(doc) << amostra;
        QString cUF, uf;
        std::function<void(const xmlNode*)> procura = [&](const xmlNode* no) {
            for (; no; no = no->next) {
                if (no->type != XML_ELEMENT_NODE)
                    continue;
                const QByteArray nome(reinterpret_cast<const char*>(no->name));
                xmlChar* texto = xmlNodeGetContent(no);
                const QString valor = QString::fromUtf8(reinterpret_cast<const char*>(texto));
                xmlFree(texto);
                if (nome == "cUF" && cUF.isEmpty())
                    cUF = valor;
                if (nome == "UF" && uf.isEmpty() && no->parent && xmlStrEqual(no->parent->name, BAD_CAST "enderEmit"))
                    uf = valor;
                procura(no->children);
            }
        };
        procura(xmlDocGetRootElement(doc.get()));
        EXPECT_EQ(Txt(CodigoUFToUF(cUF.toInt())), Txt(uf)) << amostra;
    }
}

// The schema file names that the service layer builds from the request schema kinds and event kinds.
TEST(ConversaoEsquemaArquivos, NomesDeEsquemaExistemNaPasta)
{
    const QStringList arquivos = QDir(PastaEsquemas()).entryList({ QStringLiteral("*.xsd") }, QDir::Files);
    auto existe = [&](const QString& prefixo) {
        for (const QString& a : arquivos)
            if (a.startsWith(prefixo + u'_', Qt::CaseInsensitive))
                return true;
        return false;
    };
    // The cancellation service became an event, and the CSC administration has no published schema.
    const QStringList semArquivo = { QStringLiteral("cancNFe"), QStringLiteral("admCscNFCe") };
    for (int i = 0; i <= static_cast<int>(TLayOut::LayURLConsultaNFCe); ++i) {
        const auto layout = static_cast<TLayOut>(i);
        if (LayOutToServico(layout).isEmpty())
            continue;
        const QString nome = SchemaNFeToStr(LayOutToSchema(layout));
        EXPECT_EQ(existe(nome), !semArquivo.contains(nome)) << Txt(nome);
    }
    int eventos = 0;
    for (int i = 0; i <= static_cast<int>(TSchemaNFe::schCancInsucessoEntregaNFe); ++i) {
        const QString nome = SchemaEventoToStr(static_cast<TSchemaNFe>(i));
        if (nome.isEmpty())
            continue;
        ++eventos;
        EXPECT_TRUE(arquivos.contains(nome + QStringLiteral("_v1.00.xsd"))) << Txt(nome);
    }
    EXPECT_EQ(eventos, 17);

    // The documents of a distribution answer name their schema file in the schema attribute.
    const struct {
        const char* arquivo;
        TSchemaDFe tipo;
    } distribuidos[] = { { "resNFe_v1.01.xsd", TSchemaDFe::schresNFe },
        { "resEvento_v1.01.xsd", TSchemaDFe::schresEvento }, { "procNFe_v4.00.xsd", TSchemaDFe::schprocNFe },
        { "procEventoNFe_v1.00.xsd", TSchemaDFe::schprocEventoNFe } };
    for (const auto& d : distribuidos) {
        ASSERT_TRUE(arquivos.contains(QString::fromLatin1(d.arquivo))) << d.arquivo;
        EXPECT_EQ(StrToSchemaDFe(QString::fromLatin1(d.arquivo)), d.tipo) << d.arquivo;
    }
}
