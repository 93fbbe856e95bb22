// The document INI: the two operations, and the header sections (infNFe to autXML).

#include "fiscal/services/TNFeIni.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TEscritaIni.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TLeituraIni.h"
#include "fiscal/services/TNFeW.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/security/EVEZuDFeException.h"

QString NumeroSecao(int numero, int digitos)
{
    return QStringLiteral("%1").arg(numero, digitos, 10, QChar(u'0'));
}

namespace {

// The first of the keys that holds a non-empty value.
QString PrimeiroPreenchido(const TLeituraIni& ini, const QString& secao, std::initializer_list<const char*> chaves)
{
    for (const char* chave : chaves) {
        const QString valor = ini.Texto(secao, chave);
        if (!valor.isEmpty())
            return valor;
    }
    return {};
}

void LerEndereco(const TLeituraIni& ini, const QString& s, TCamposEndereco& e)
{
    e.xLgr = ini.Texto(s, { "xLgr", "Logradouro" });
    const QString nro = PrimeiroPreenchido(ini, s, { "nro", "Numero" });
    if (!nro.isEmpty())
        e.nro = nro;
    const QString xCpl = PrimeiroPreenchido(ini, s, { "xCpl", "Complemento" });
    if (!xCpl.isEmpty())
        e.xCpl = xCpl;
    e.xBairro = ini.Texto(s, { "xBairro", "Bairro" });
    e.cMun = ini.Int(s, { "cMun", "CidadeCod" });
    e.xMun = ini.Texto(s, { "xMun", "Cidade" });
    e.UF = ini.Texto(s, "UF");
    e.CEP = ini.Int(s, "CEP");
    e.cPais = ini.Int(s, { "cPais", "PaisCod" }, 1058);
    e.xPais = ini.Texto(s, { "xPais", "Pais" }, QStringLiteral("BRASIL"));
    e.fone = ini.Texto(s, "Fone");
}

void GravarEndereco(TEscritaIni& ini, const QString& s, const TCamposEndereco& e)
{
    ini.Texto(s, "xLgr", e.xLgr);
    ini.Texto(s, "nro", e.nro);
    ini.Texto(s, "xCpl", e.xCpl);
    ini.Texto(s, "xBairro", e.xBairro);
    ini.Int(s, "cMun", e.cMun);
    ini.Texto(s, "xMun", e.xMun);
    ini.Texto(s, "UF", e.UF);
    ini.Int(s, "CEP", e.CEP);
    ini.Int(s, "cPais", e.cPais);
    ini.Texto(s, "xPais", e.xPais);
    ini.Texto(s, "Fone", e.fone);
}

void LerLocal(const TLeituraIni& ini, const QString& s, TCamposLocal& l)
{
    const QString documento = PrimeiroPreenchido(ini, s, { "CNPJ", "CPF", "CNPJCPF" });
    if (documento.isEmpty())
        return;
    l.CNPJCPF = documento;
    l.xNome = ini.Texto(s, "xNome");
    l.xLgr = ini.Texto(s, "xLgr");
    l.nro = ini.Texto(s, "nro");
    l.xCpl = ini.Texto(s, "xCpl");
    l.xBairro = ini.Texto(s, "xBairro");
    l.cMun = ini.Int(s, "cMun");
    l.xMun = ini.Texto(s, "xMun");
    l.UF = ini.Texto(s, "UF");
    l.CEP = ini.Int(s, "CEP");
    l.cPais = ini.Int(s, { "cPais", "PaisCod" }, 1058);
    l.xPais = ini.Texto(s, { "xPais", "Pais" }, QStringLiteral("BRASIL"));
    l.fone = ini.Texto(s, "Fone");
    l.Email = ini.Texto(s, "Email");
    l.IE = ini.Texto(s, "IE");
}

// Every field of the place, so that it reads back whole.
void GravarLocal(TEscritaIni& ini, const QString& s, const TCamposLocal& l)
{
    if (l.CNPJCPF.isEmpty())
        return;
    ini.Texto(s, "CNPJCPF", l.CNPJCPF);
    ini.Texto(s, "xNome", l.xNome);
    ini.Texto(s, "xLgr", l.xLgr);
    ini.Texto(s, "nro", l.nro);
    ini.Texto(s, "xCpl", l.xCpl);
    ini.Texto(s, "xBairro", l.xBairro);
    ini.Int(s, "cMun", l.cMun);
    ini.Texto(s, "xMun", l.xMun);
    ini.Texto(s, "UF", l.UF);
    ini.Int(s, "CEP", l.CEP);
    ini.Int(s, "cPais", l.cPais);
    ini.Texto(s, "xPais", l.xPais);
    ini.Texto(s, "Fone", l.fone);
    ini.Texto(s, "Email", l.Email);
    ini.Texto(s, "IE", l.IE);
}

} // namespace

TNFeIni::TNFeIni(TNFe& ANFe, const TConfiguracoesNFe& AConfiguracoes)
    : NFe(ANFe)
    , Configuracoes(AConfiguracoes)
{
}

bool TNFeIni::LerArqIni(const QString& AIniString)
{
    const TIniFile arquivo = LerIniTextoOuArquivo(AIniString);
    const TLeituraIni ini(arquivo);

    NFe.infNFe.Versao = ini.Numero(QStringLiteral("infNFe"), "Versao", VersaoDFToDbl(Configuracoes.Geral().VersaoDF));
    LerIdentificacao(ini);
    LerNFref(ini);
    LerEmitente(ini);
    LerAvulsa(ini);
    LerDestinatario(ini);
    LerLocais(ini);
    LerAutXML(ini);
    LerItens(ini);
    LerTotais(ini);
    LerTransporte(ini);
    LerCobrancaPagamentos(ini);
    LerAdicionais(ini);

    TNFeW escritor(&NFe);
    escritor.VersaoDF = Configuracoes.Geral().VersaoDF;
    escritor.ModeloDF = Configuracoes.Geral().ModeloDF();
    escritor.tpAmb = Configuracoes.WebServices().Ambiente;
    escritor.tpEmis = Configuracoes.Geral().FormaEmissao;
    escritor.GerarXml();
    XML = escritor.Gerador->ArquivoFormatoXML;
    Alertas = escritor.Gerador->ListaDeAlertas;
    return true;
}

QString TNFeIni::GerarNFeIni() const
{
    if (!ValidarChave(NFe.infNFe.ID))
        throw EVEZuDFeException(ModeloDFToNome(Configuracoes.Geral().ModeloDF())
            + QStringLiteral(" Inconsistente para gerar INI. Chave Inválida."));
    TIniFile arquivo = TIniFile::DeTexto(QString());
    TEscritaIni ini(arquivo);
    GravarCabecalho(ini);
    GravarPartes(ini);
    for (int i = 0; i < NFe.Det.Count() && i < 999; ++i)
        GravarItem(ini, i);
    GravarTotais(ini);
    GravarTransporte(ini);
    GravarCobrancaPagamentos(ini);
    GravarAdicionais(ini);
    return arquivo.Texto();
}

void TNFeIni::LerIdentificacao(const TLeituraIni& ini)
{
    const QString s = ini.Secao(QStringLiteral("Identificacao"), QStringLiteral("ide"));
    TIde& ide = NFe.Ide;
    ide.cNF = ini.Int(s, { "cNF", "Codigo" });
    ide.natOp = ini.Texto(s, { "natOp", "NaturezaOperacao" });
    ide.indPag = ini.Codigo(StrToIndicadorPagamento, s, { "indPag", "FormaPag" }, QStringLiteral("0"));
    ide.modelo = ini.Int(s, { "mod", "Modelo" }, 65);
    ide.serie = ini.Int(s, "Serie", 1);
    ide.nNF = ini.Int(s, { "nNF", "Numero" });
    ide.dEmi = ini.Data(s, { "dhEmi", "dEmi", "Emissao" });
    ide.dSaiEnt = ini.Data(s, { "dhSaiEnt", "dSaiEnt", "Saida" });
    ide.hSaiEnt = ini.Data(s, "hSaiEnt");
    ide.tpNF = ini.Codigo(StrToTipoNFe, s, { "tpNF", "Tipo" }, QStringLiteral("1"));
    ide.idDest = ini.Codigo(StrToDestinoOperacao, s, "idDest", QStringLiteral("1"));
    ide.tpImp = ini.Codigo(StrToTipoImpressao, s, "tpImp", QStringLiteral("1"));
    ide.tpEmis = ini.Codigo(StrToTipoEmissao, s, "tpEmis", QString::number(Configuracoes.Geral().FormaEmissaoCodigo()));
    ide.tpAmb = ini.Codigo(StrToTipoAmbiente, s, "tpAmb", TipoAmbienteToStr(Configuracoes.WebServices().Ambiente));
    ide.finNFe = ini.Codigo(StrToFinalidadeNFe, s, { "finNFe", "Finalidade" }, QStringLiteral("0"));
    ide.indFinal = ini.Codigo(StrToConsumidorFinal, s, "indFinal", QStringLiteral("0"));
    ide.indPres = ini.Codigo(StrToPresencaComprador, s, "indPres", QStringLiteral("0"));
    ide.indIntermed = ini.Codigo(StrToindIntermed, s, "indIntermed");
    ide.procEmi = ini.Codigo(StrToProcessoEmissao, s, "procEmi", QStringLiteral("0"));
    ide.verProc = ini.Texto(s, "verProc", QStringLiteral("VEZuNFe"));
    ide.dhCont = ini.Data(s, "dhCont");
    ide.xJust = ini.Texto(s, "xJust");
    ide.cMunFG = ini.Int(s, "cMunFG");
}

void TNFeIni::LerNFref(const TLeituraIni& ini)
{
    for (int n = 1; n <= 999; ++n) {
        const QString s = QStringLiteral("NFref") + NumeroSecao(n);
        QString tipo = ini.Texto(s, "Tipo").toUpper();
        if (tipo.isEmpty()) {
            if (!PrimeiroPreenchido(ini, s, { "refNFe", "refNFeSig" }).isEmpty())
                tipo = QStringLiteral("NFE");
            else if (!ini.Texto(s, "refCTe").isEmpty())
                tipo = QStringLiteral("CTE");
            else if (!ini.Texto(s, "nECF").isEmpty())
                tipo = QStringLiteral("ECF");
            else if (!ini.Texto(s, "IE").isEmpty())
                tipo = QStringLiteral("NFP");
            else if (!ini.Texto(s, "CNPJ").isEmpty())
                tipo = QStringLiteral("NF");
            else
                break;
        }
        TNFrefCollectionItem& ref = NFe.Ide.NFref.Add();
        if (tipo == QLatin1String("NFE") || tipo == QLatin1String("SAT")) {
            ref.refNFe = ini.Texto(s, "refNFe");
            ref.refNFeSig = ini.Texto(s, "refNFeSig");
        } else if (tipo == QLatin1String("NF")) {
            TRefNF& nf = ref.RefNF;
            nf.cUF = ini.Int(s, "cUF");
            nf.AAMM = ini.Texto(s, "AAMM");
            nf.CNPJ = ini.Texto(s, "CNPJ");
            nf.modelo = ini.Int(s, { "mod", "Modelo" });
            nf.serie = ini.Int(s, "Serie");
            nf.nNF = ini.Int(s, "nNF");
        } else if (tipo == QLatin1String("NFP")) {
            TRefNFP& nfp = ref.RefNFP;
            nfp.cUF = ini.Int(s, "cUF");
            nfp.AAMM = ini.Texto(s, "AAMM");
            nfp.CNPJCPF = ini.Texto(s, { "CNPJ", "CPF", "CNPJCPF" });
            nfp.IE = ini.Texto(s, "IE");
            nfp.modelo = ini.Texto(s, { "mod", "Modelo" });
            nfp.serie = ini.Int(s, "Serie");
            nfp.nNF = ini.Int(s, "nNF");
        } else if (tipo == QLatin1String("CTE")) {
            ref.refCTe = ini.Texto(s, "refCTe");
        } else if (tipo == QLatin1String("ECF")) {
            // "modelo" is the key older texts of this writer used.
            ref.RefECF.modelo = ini.Codigo(StrToECFModRef, s, { "mod", "ModECF", "modelo" });
            ref.RefECF.nECF = ini.Texto(s, "nECF");
            ref.RefECF.nCOO = ini.Texto(s, "nCOO");
        }
    }
}

void TNFeIni::LerEmitente(const TLeituraIni& ini)
{
    const QString s = ini.Secao(QStringLiteral("Emitente"), QStringLiteral("emit"));
    TEmit& e = NFe.Emit;
    e.CNPJCPF = ini.Texto(s, { "CNPJ", "CNPJCPF", "CPF" });
    e.xNome = ini.Texto(s, { "xNome", "Razao" });
    e.xFant = ini.Texto(s, { "xFant", "Fantasia" });
    e.IE = ini.Texto(s, "IE");
    e.IEST = ini.Texto(s, "IEST");
    e.IM = ini.Texto(s, "IM");
    e.CNAE = ini.Texto(s, "CNAE");
    e.CRT = ini.Codigo(StrToCRT, s, "CRT", QStringLiteral("3"));
    LerEndereco(ini, s, e.EnderEmit);
    NFe.Ide.cUF = ini.Int(s, "cUF", std::max(UFToCodigoUF(e.EnderEmit.UF), 0));
    if (NFe.Ide.cMunFG == 0)
        NFe.Ide.cMunFG = ini.Int(s, { "cMunFG", "CidadeCod" }, e.EnderEmit.cMun);
}

void TNFeIni::LerAvulsa(const TLeituraIni& ini)
{
    const QString s = QStringLiteral("Avulsa");
    if (ini.Texto(s, "CNPJ").isEmpty())
        return;
    TAvulsa& a = NFe.Avulsa;
    a.CNPJ = ini.Texto(s, "CNPJ");
    a.xOrgao = ini.Texto(s, "xOrgao");
    a.matr = ini.Texto(s, "matr");
    a.xAgente = ini.Texto(s, "xAgente");
    a.fone = ini.Texto(s, "fone");
    a.UF = ini.Texto(s, "UF");
    a.nDAR = ini.Texto(s, "nDAR");
    a.dEmi = ini.Data(s, "dEmi");
    a.vDAR = ini.Valor(s, "vDAR");
    a.repEmi = ini.Texto(s, "repEmi");
    a.dPag = ini.Data(s, "dPag");
}

void TNFeIni::LerDestinatario(const TLeituraIni& ini)
{
    const QString s = ini.Secao(QStringLiteral("Destinatario"), QStringLiteral("dest"));
    TDest& d = NFe.Dest;
    d.idEstrangeiro = ini.Texto(s, "idEstrangeiro");
    d.CNPJCPF = ini.Texto(s, { "CNPJ", "CNPJCPF", "CPF" });
    d.xNome = ini.Texto(s, { "xNome", "NomeRazao" });
    d.indIEDest = ini.Codigo(StrToindIEDest, s, "indIEDest", QStringLiteral("1"));
    d.IE = ini.Texto(s, "IE");
    d.IM = ini.Texto(s, "IM");
    d.ISUF = ini.Texto(s, "ISUF");
    d.Email = ini.Texto(s, "Email");
    LerEndereco(ini, s, d.EnderDest);
}

void TNFeIni::LerLocais(const TLeituraIni& ini)
{
    LerLocal(ini, QStringLiteral("Retirada"), NFe.Retirada);
    LerLocal(ini, QStringLiteral("Entrega"), NFe.Entrega);
}

void TNFeIni::LerAutXML(const TLeituraIni& ini)
{
    for (int n = 1; n <= 999; ++n) {
        QString documento
            = PrimeiroPreenchido(ini, QStringLiteral("autXML") + NumeroSecao(n), { "CNPJ", "CPF", "CNPJCPF" });
        if (documento.isEmpty() && n <= 99)
            documento
                = PrimeiroPreenchido(ini, QStringLiteral("autXML") + NumeroSecao(n, 2), { "CNPJ", "CPF", "CNPJCPF" });
        documento = ApenasDigitos(documento);
        if (documento.isEmpty())
            break;
        NFe.autXML.Add().CNPJCPF = documento;
    }
}

void TNFeIni::GravarCabecalho(TEscritaIni& ini) const
{
    ini.Texto(QStringLiteral("infNFe"), "ID", NFe.infNFe.ID);
    ini.Numero(QStringLiteral("infNFe"), "Versao", NFe.infNFe.Versao);

    const QString s = QStringLiteral("Identificacao");
    const TIde& ide = NFe.Ide;
    ini.Int(s, "cUF", ide.cUF);
    ini.Int(s, "cNF", ide.cNF);
    ini.Texto(s, "natOp", ide.natOp);
    ini.Texto(s, "indPag", IndicadorPagamentoToStr(ide.indPag));
    ini.Int(s, "Modelo", ide.modelo);
    ini.Int(s, "Serie", ide.serie);
    ini.Int(s, "nNF", ide.nNF);
    ini.DataHora(s, "dhEmi", ide.dEmi);
    ini.DataHora(s, "dhSaiEnt", ide.dSaiEnt);
    if (ide.hSaiEnt.isValid())
        ini.DataHora(s, "hSaiEnt", ide.hSaiEnt);
    ini.Texto(s, "tpNF", TipoNFeToStr(ide.tpNF));
    ini.Texto(s, "idDest", DestinoOperacaoToStr(ide.idDest));
    ini.Int(s, "cMunFG", ide.cMunFG);
    ini.Texto(s, "tpAmb", TipoAmbienteToStr(ide.tpAmb));
    ini.Texto(s, "tpImp", TipoImpressaoToStr(ide.tpImp));
    ini.Texto(s, "tpemis", TipoEmissaoToStr(ide.tpEmis));
    ini.Texto(s, "finNFe", FinalidadeNFeToStr(ide.finNFe));
    ini.Texto(s, "indFinal", ConsumidorFinalToStr(ide.indFinal));
    ini.Texto(s, "indPres", PresencaCompradorToStr(ide.indPres));
    ini.Texto(s, "indIntermed", indIntermedToStr(ide.indIntermed));
    ini.Texto(s, "procEmi", ProcessoEmissaoToStr(ide.procEmi));
    ini.Texto(s, "verProc", ide.verProc);
    ini.Texto(s, "dhCont", DataHoraParaTextoBr(ide.dhCont));
    ini.Texto(s, "xJust", ide.xJust);
    GravarNFref(ini);
}

void TNFeIni::GravarNFref(TEscritaIni& ini) const
{
    const auto preenchido = [](const QString& t) { return !t.trimmed().isEmpty(); };
    for (int i = 0; i < NFe.Ide.NFref.Count() && i < 999; ++i) {
        const TNFrefCollectionItem& ref = NFe.Ide.NFref[i];
        const QString s = QStringLiteral("NFRef") + NumeroSecao(i + 1);
        if (preenchido(ref.refNFe) || preenchido(ref.refNFeSig)) {
            ini.Texto(s, "Tipo", QStringLiteral("NFe"));
            ini.Texto(s, preenchido(ref.refNFe) ? "refNFe" : "refNFeSig",
                preenchido(ref.refNFe) ? ref.refNFe : ref.refNFeSig);
        } else if (preenchido(ref.RefNF.CNPJ)) {
            const TRefNF& nf = ref.RefNF;
            ini.Texto(s, "Tipo", QStringLiteral("NF"));
            ini.Int(s, "cUF", nf.cUF);
            ini.Texto(s, "AAMM", nf.AAMM);
            ini.Texto(s, "CNPJ", nf.CNPJ);
            ini.Int(s, "Modelo", nf.modelo);
            ini.Int(s, "Serie", nf.serie);
            ini.Int(s, "nNF", nf.nNF);
        } else if (preenchido(ref.RefNFP.CNPJCPF)) {
            const TRefNFP& nfp = ref.RefNFP;
            ini.Texto(s, "Tipo", QStringLiteral("NFP"));
            ini.Int(s, "cUF", nfp.cUF);
            ini.Texto(s, "AAMM", nfp.AAMM);
            ini.Texto(s, "CNPJ", nfp.CNPJCPF);
            ini.Texto(s, "IE", nfp.IE);
            ini.Texto(s, "Modelo", nfp.modelo);
            ini.Int(s, "Serie", nfp.serie);
            ini.Int(s, "nNF", nfp.nNF);
        } else if (preenchido(ref.refCTe)) {
            ini.Texto(s, "Tipo", QStringLiteral("CTe"));
            ini.Texto(s, "refCTe", ref.refCTe);
        } else if (preenchido(ref.RefECF.nCOO)) {
            ini.Texto(s, "Tipo", QStringLiteral("ECF"));
            ini.Texto(s, "mod", ECFModRefToStr(ref.RefECF.modelo)); // the key the reader reads
            ini.Texto(s, "nECF", ref.RefECF.nECF);
            ini.Texto(s, "nCOO", ref.RefECF.nCOO);
        }
    }
}

void TNFeIni::GravarPartes(TEscritaIni& ini) const
{
    QString s = QStringLiteral("Emitente");
    const TEmit& e = NFe.Emit;
    ini.Texto(s, "CNPJCPF", e.CNPJCPF);
    ini.Texto(s, "xNome", e.xNome);
    ini.Texto(s, "xFant", e.xFant);
    ini.Texto(s, "IE", e.IE);
    ini.Texto(s, "IEST", e.IEST);
    ini.Texto(s, "IM", e.IM);
    ini.Texto(s, "CNAE", e.CNAE);
    ini.Texto(s, "CRT", CRTToStr(e.CRT));
    GravarEndereco(ini, s, e.EnderEmit);
    ini.Int(s, "cUF", NFe.Ide.cUF); // the reader takes the state code from this section

    const TAvulsa& a = NFe.Avulsa;
    if (!a.CNPJ.isEmpty()) {
        s = QStringLiteral("Avulsa");
        ini.Texto(s, "CNPJ", a.CNPJ);
        ini.Texto(s, "xOrgao", a.xOrgao);
        ini.Texto(s, "matr", a.matr);
        ini.Texto(s, "xAgente", a.xAgente);
        ini.Texto(s, "fone", a.fone);
        ini.Texto(s, "UF", a.UF);
        ini.Texto(s, "nDAR", a.nDAR);
        ini.Data(s, "dEmi", a.dEmi);
        ini.Valor(s, "vDAR", a.vDAR);
        ini.Texto(s, "repEmi", a.repEmi);
        ini.Data(s, "dPag", a.dPag);
    }

    s = QStringLiteral("Destinatario");
    const TDest& d = NFe.Dest;
    if (!d.idEstrangeiro.isEmpty())
        ini.Texto(s, "idEstrangeiro", d.idEstrangeiro);
    ini.Texto(s, "CNPJCPF", d.CNPJCPF);
    ini.Texto(s, "xNome", d.xNome);
    ini.Texto(s, "indIEDest", indIEDestToStr(d.indIEDest));
    ini.Texto(s, "IE", d.IE);
    ini.Texto(s, "ISUF", d.ISUF);
    ini.Texto(s, "IM", d.IM);
    ini.Texto(s, "Email", d.Email);
    GravarEndereco(ini, s, d.EnderDest);

    GravarLocal(ini, QStringLiteral("Retirada"), NFe.Retirada);
    GravarLocal(ini, QStringLiteral("Entrega"), NFe.Entrega);
}
