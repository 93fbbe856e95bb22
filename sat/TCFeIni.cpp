/*
 * Fills a TCFe from INI content given either as text or as the path of a file. Carregar tells the
 * two apart and hands the parsed ini to Ler, which reads the head of the document, then the items,
 * then totals, payments and notes. The layout version read at the start decides at the end where
 * notes go and whether cAut is kept. Many fields accept two key names, and the second named wins
 * when both are there. Reading does not clear the document first; an exception while reading does,
 * and turns into false.
 */
#include "sat/TCFeIni.h"

#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/os/TIniFile.h"
#include "platform/security/EVEZuException.h"
#include "sat/CodigosCFe.h"
#include "sat/TCFe.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// The readers of one ini: a missing key gives the default; a number that does not read gives 0.
struct TValores {
    const TIniFile& ini;

    QString Str(const QString& s, const QString& k, const QString& padrao = QString()) const
    {
        return ini.ReadString(s, k, padrao);
    }
    // The first key, then the second with the first's value as default.
    QString Par(const QString& s, const QString& k1, const QString& k2, const QString& padrao = QString()) const
    {
        // With Codigo=5 and cProd=7 the result is 7; with Codigo alone it is 5; with neither it is
        // padrao.
        return Str(s, k2, Str(s, k1, padrao));
    }
    static double Numero(const QString& texto)
    {
        double valor = 0;
        return LeDecimal(AparaTexto(texto), valor) ? valor : 0;
    }
    static int Inteiro(const QString& texto)
    {
        qint64 valor = 0;
        return LeInteiro(AparaTexto(texto), false, valor) == TLeituraInteiro::Ok ? static_cast<int>(valor) : 0;
    }
    int Int(const QString& s, const QString& k, int padrao) const
    {
        // The default is for an absent key alone: a present key holding abc gives 0, even where
        // the default is 35.
        return ini.ValueExists(s, k) ? Inteiro(Str(s, k)) : padrao;
    }
    int ParInt(const QString& s, const QString& k1, const QString& k2, int padrao) const
    {
        // A second key that is present but unreadable still wins, so Codigo=12 with cNF=abc gives
        // 0.
        return Int(s, k2, Int(s, k1, padrao));
    }
    TCurrency Val(const QString& s, const QString& k, TCurrency padrao = TCurrency()) const
    {
        return ini.ValueExists(s, k) ? TCurrency(Numero(Str(s, k))) : padrao;
    }
    TCurrency ParVal(const QString& s, const QString& k1, const QString& k2, TCurrency padrao = TCurrency()) const
    {
        return Val(s, k2, Val(s, k1, padrao));
    }
};

// Wraps the StrTo converters, deducing the result type from the function passed. The success flag
// is dropped, so for an unknown code the caller gets whatever the converter returns.
template <class E> E Codigo(E (*Conversor)(bool&, const QString&), const QString& texto)
{
    bool ok = false;
    return Conversor(ok, AparaTexto(texto));
}

// Builds the counter in section names: 7 gives 007, while 1000 keeps its four digits.
QString Numero3(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QChar('0'));
}

// A date in the short date format (dd/mm/yyyy); a text that is no date raises EConvertError.
QDate LeData(const QString& texto)
{
    const QString t = AparaTexto(texto);
    // Four-digit years are tried first, 5/3/2024 being caught by the second format; the short form
    // is reached only when both fail.
    for (const QString& formato :
        { QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("dd/MM/yy") }) {
        const QDate data = QDate::fromString(t, formato);
        // Qt puts a two-digit year in the 1900s, so 05/03/24 is read as 1924 and moved to 2024.
        // Both endings are tested because yyyy also ends in yy.
        if (data.isValid())
            return formato.endsWith(QLatin1String("yy")) && !formato.endsWith(QLatin1String("yyyy"))
                ? data.addYears(100)
                : data;
    }
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t));
}

// A date with or without its time ("dd/mm/yyyy hh:nn[:ss]"); raises EConvertError otherwise.
QDateTime LeDataHora(const QString& texto)
{
    const QString t = AparaTexto(texto);
    for (const QString& formato : { QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm") }) {
        const QDateTime momento = QDateTime::fromString(t, formato);
        if (momento.isValid())
            return momento;
    }
    // With no time that reads, the text must be a date alone and stands for midnight; text that is
    // neither raises in LeData.
    return QDateTime(LeData(t), QTime(0, 0));
}

// A time, alone or after a date; raises EConvertError otherwise.
QTime LeHora(const QString& texto)
{
    const QString t = AparaTexto(texto);
    for (const QString& formato : { QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm") }) {
        const QTime hora = QTime::fromString(t, formato);
        if (hora.isValid())
            return hora;
    }
    // Last resort, the time part of a date-time: a date alone gets this far too and gives 00:00.
    return LeDataHora(t).time();
}

} // namespace

// Replaces a backslash, x and two hex digits with the character of that code, so an ini can travel
// on one line: \x0A becomes a line break and \x41 an A. Other backslashes are copied unchanged.
QString DecodificaEscapesIni(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == '\\' && i + 1 < texto.size() && texto.at(i + 1) == 'x' && i + 3 < texto.size()) {
            bool ok = false;
            const int codigo = texto.mid(i + 2, 2).toInt(&ok, 16);
            // Two characters that are not hex, as in \xZZ, shrink to one space. The step of 3 plus
            // the loop's own takes all four characters.
            r += ok ? QChar(codigo) : QChar(' ');
            i += 3;
        } else {
            r += texto.at(i);
        }
    }
    return r;
}

TCFeIni::TCFeIni(TCFe* AOwner)
    : CFe(AOwner)
{
}

// Fails in two ways: a source that is neither ini text nor a readable file raises EVEZuException,
// while a std::exception during the reading of the content returns false with the document
// cleared. Fields already in the document act as defaults for many keys, and items, payments and
// notes are added to the lists, so what the caller left there matters.
bool TCFeIni::Carregar(const QString& IniArquivoOuString)
{
    const QString& fonte = IniArquivoOuString;
    QString texto;
    // Having all three characters makes it ini text; a path containing [, ] and = would be taken
    // as text too.
    if (fonte.contains('[') && fonte.contains(']') && fonte.contains('=')) {
        // Escapes are decoded only in text passed in directly; a file's content is taken without
        // this step.
        texto = DecodificaEscapesIni(fonte);
    } else {
        // What remains must be a path, so blank text, line breaks and 255 or more characters are
        // refused before the disk is touched.
        if (AparaTexto(fonte).isEmpty() || fonte.contains('\n') || fonte.contains('\r') || fonte.size() >= 255)
            throw EVEZuException(QStringLiteral("String INI informada não é válida."));
        QFile arquivo(fonte);
        // isFile turns away directories, and opening proves that the file can be read; the content
        // itself comes through TIniFile.
        if (!QFileInfo(fonte).isFile() || !arquivo.open(QIODevice::ReadOnly))
            throw EVEZuException(QStringLiteral("Arquivo: %1 não encontrado.").arg(fonte));
        texto = TIniFile(fonte).Texto();
    }
    // An exception halfway leaves some fields new and others old, so the whole document is
    // emptied, including what it held before the call.
    try {
        Ler(TIniFile::DeTexto(texto));
    } catch (const std::exception&) {
        CFe->Clear();
        return false;
    }
    return true;
}

void TCFeIni::Ler(const TIniFile& ini)
{
    const TValores v { ini };
    const QString id = QStringLiteral("Identificacao");
    const QString emitente = QStringLiteral("Emitente");
    // Read first because LerTotaisEPagamentos compares this version to choose fields and lists.
    CFe->infCFe.versaoDadosEnt = v.Val(QStringLiteral("infCFe"), QStringLiteral("versao"), CFe->infCFe.versaoDadosEnt);

    TCFe::Tide& ide = CFe->ide;
    // The state comes from three places, the strongest last: the code already in ide, the issuer's
    // UF and cUF. UF=SP gives 35 unless cUF names another code.
    const int ufEmitente = UFToCodigoUF(v.Str(emitente, QStringLiteral("UF"), CodigoUFToUF(ide.cUF)));
    ide.cUF = v.Int(id, QStringLiteral("cUF"), ufEmitente);
    ide.cNF = v.ParInt(id, QStringLiteral("Codigo"), QStringLiteral("cNF"), ide.cNF);
    ide.modelo = v.ParInt(id, QStringLiteral("Modelo"), QStringLiteral("mod"), ide.modelo);
    ide.nserieSAT = v.Int(id, QStringLiteral("nserieSAT"), ide.nserieSAT);
    ide.nCFe = v.ParInt(id, QStringLiteral("nNF"), QStringLiteral("nCFe"), ide.nCFe);
    // dhEmi takes precedence: when it is there, Emissao, dEmi and hEmi are not looked at.
    if (ini.ValueExists(id, QStringLiteral("dhEmi"))) {
        // A date-time in dhEmi gives both the day and the time of issue.
        const QDateTime momento = LeDataHora(v.Str(id, QStringLiteral("dhEmi")));
        ide.SetdEmi(momento);
        ide.SethEmi(momento);
    } else {
        const QString data = v.Par(id, QStringLiteral("Emissao"), QStringLiteral("dEmi"));
        // A blank or missing date keeps the one in the document, whereas text that does not read
        // as a date raises.
        if (!AparaTexto(data).isEmpty())
            ide.SetdEmi(LeData(data));
        const QString hora = v.Str(id, QStringLiteral("hEmi"));
        if (!AparaTexto(hora).isEmpty())
            ide.SethEmi(LeHora(hora));
    }
    ide.cDV = v.Int(id, QStringLiteral("cDV"), ide.cDV);
    ide.tpAmb = Codigo(StrToTipoAmbiente, v.Str(id, QStringLiteral("tpAmb"), TipoAmbienteToStr(ide.tpAmb)));
    ide.CNPJ = v.Str(id, QStringLiteral("CNPJ"), ide.CNPJ);
    ide.signAC = v.Str(id, QStringLiteral("signAC"), ide.signAC);
    ide.assinaturaQRCODE = v.Str(id, QStringLiteral("assinaturaQRCODE"), ide.assinaturaQRCODE);
    ide.numeroCaixa = v.Int(id, QStringLiteral("numeroCaixa"), ide.numeroCaixa);

    TCFe::TEmit& e = CFe->Emit;
    e.CNPJ = v.Par(emitente, QStringLiteral("CNPJCPF"), QStringLiteral("CNPJ"), e.CNPJ);
    e.xNome = v.Par(emitente, QStringLiteral("Razao"), QStringLiteral("xNome"), e.xNome);
    e.xFant = v.Par(emitente, QStringLiteral("Fantasia"), QStringLiteral("xFant"), e.xFant);
    e.IE = v.Str(emitente, QStringLiteral("IE"), e.IE);
    e.IM = v.Str(emitente, QStringLiteral("IM"), e.IM);
    e.cRegTrib = Codigo(StrToRegTrib, v.Str(emitente, QStringLiteral("cRegTrib"), RegTribToStr(e.cRegTrib)));
    e.cRegTribISSQN = Codigo(
        StrToRegTribISSQN, v.Str(emitente, QStringLiteral("cRegTribISSQN"), RegTribISSQNToStr(e.cRegTribISSQN)));
    e.indRatISSQN
        = Codigo(StrToindRatISSQN, v.Str(emitente, QStringLiteral("indRatISSQN"), indRatISSQNToStr(e.indRatISSQN)));
    TCFe::TenderEmit& a = e.EnderEmit;
    a.xLgr = v.Par(emitente, QStringLiteral("Logradouro"), QStringLiteral("xLgr"), a.xLgr);
    a.nro = v.Par(emitente, QStringLiteral("Numero"), QStringLiteral("nro"), a.nro);
    a.xCpl = v.Par(emitente, QStringLiteral("Complemento"), QStringLiteral("xCpl"), a.xCpl);
    a.xBairro = v.Par(emitente, QStringLiteral("Bairro"), QStringLiteral("xBairro"), a.xBairro);
    a.xMun = v.Par(emitente, QStringLiteral("Cidade"), QStringLiteral("xMun"), a.xMun);
    a.CEP = v.Int(emitente, QStringLiteral("CEP"), a.CEP);

    const QString dest = QStringLiteral("Destinatario");
    // CNPJ wins over CNPJCPF, and that over CPF. Unlike the texts of ide and Emit, these fields
    // have an empty default, so an ini without Destinatario blanks the recipient.
    CFe->Dest.CNPJCPF
        = v.Str(dest, QStringLiteral("CNPJ"), v.Par(dest, QStringLiteral("CPF"), QStringLiteral("CNPJCPF")));
    CFe->Dest.xNome = v.Par(dest, QStringLiteral("NomeRazao"), QStringLiteral("xNome"));

    const QString entrega = QStringLiteral("Entrega");
    // The street is the mark of a delivery address; without xLgr the other keys of the section are
    // ignored and Entrega stays as it was.
    if (!v.Str(entrega, QStringLiteral("xLgr")).isEmpty()) {
        TCFe::TEntrega& g = CFe->Entrega;
        g.xLgr = v.Str(entrega, QStringLiteral("xLgr"));
        g.nro = v.Str(entrega, QStringLiteral("nro"));
        g.xCpl = v.Str(entrega, QStringLiteral("xCpl"));
        g.xBairro = v.Str(entrega, QStringLiteral("xBairro"));
        g.xMun = v.Str(entrega, QStringLiteral("xMun"));
        g.UF = v.Str(entrega, QStringLiteral("UF"));
    }
    LerItens(ini);
    LerTotaisEPagamentos(ini);
}

void TCFeIni::LerItens(const TIniFile& ini)
{
    const TValores v { ini };
    const QString fim = QStringLiteral("FIM");
    // Items are numbered without gaps: after Produto001, a missing Produto002 ends the loop even
    // if Produto003 exists.
    for (int n = 1;; ++n) {
        const QString s = QStringLiteral("Produto") + Numero3(n);
        // FIM stands in for a product without a code and can also be written as the code to end
        // the list early.
        if (v.Str(s, QStringLiteral("Codigo"), v.Str(s, QStringLiteral("cProd"), fim)) == fim)
            break;
        TCFe::TDetCollectionItem& item = CFe->Det.New();
        item.nItem = n;
        item.infAdProd = v.Str(s, QStringLiteral("infAdProd"));
        TCFe::TProd& p = item.Prod;
        p.cProd = v.Par(s, QStringLiteral("Codigo"), QStringLiteral("cProd"));
        p.cEAN = v.Par(s, QStringLiteral("EAN"), QStringLiteral("cEAN"));
        p.xProd = v.Par(s, QStringLiteral("Descricao"), QStringLiteral("xProd"));
        p.NCM = v.Str(s, QStringLiteral("NCM"));
        p.CEST = v.Str(s, QStringLiteral("CEST"));
        p.CFOP = v.Str(s, QStringLiteral("CFOP"));
        p.uCom = v.Par(s, QStringLiteral("Unidade"), QStringLiteral("uCom"));
        p.EhCombustivel = v.Int(s, QStringLiteral("Combustivel"), 0) == 1;
        p.qCom = v.ParVal(s, QStringLiteral("Quantidade"), QStringLiteral("qCom"));
        p.vUnCom = TValores::Numero(v.Par(s, QStringLiteral("ValorUnitario"), QStringLiteral("vUnCom")));
        p.vProd = v.ParVal(s, QStringLiteral("ValorTotal"), QStringLiteral("vProd"));
        p.indRegra = Codigo(StrToindRegra, v.Str(s, QStringLiteral("indRegra"), QStringLiteral("A")));
        p.vDesc = v.ParVal(s, QStringLiteral("ValorDesconto"), QStringLiteral("vDesc"));
        p.vOutro = v.Val(s, QStringLiteral("vOutro"));
        p.vItem = v.Val(s, QStringLiteral("vItem"));
        p.vRatDesc = v.Val(s, QStringLiteral("vRatDesc"));
        p.vRatAcr = v.Val(s, QStringLiteral("vRatAcr"));
        item.Imposto.vItem12741 = v.ParVal(s, QStringLiteral("vTotTrib"), QStringLiteral("vItem12741"));

        for (int m = 1;; ++m) {
            // The name joins item and note numbers, so the third note of item 2 is
            // OBSFISCODET002003; the first without xCampoDet ends the list.
            const QString so = QStringLiteral("OBSFISCODET") + Numero3(n) + Numero3(m);
            const QString xCampoDet = v.Str(so, QStringLiteral("xCampoDet"));
            if (xCampoDet.isEmpty())
                break;
            TCFe::TobsFiscoDetCollectionItem& obs = p.obsFiscoDet.New();
            obs.xCampoDet = xCampoDet;
            obs.xTextoDet = v.Str(so, QStringLiteral("xTextoDet"));
        }

        TCFe::TImposto& imp = item.Imposto;
        const QString icms = QStringLiteral("ICMS") + Numero3(n);
        // Either code is enough to make the ICMS section count; with neither, the rates and
        // amounts in it are not read.
        if (v.Str(icms, QStringLiteral("CST"), v.Str(icms, QStringLiteral("CSOSN"), fim)) != fim) {
            imp.ICMS.orig = Codigo(StrToOrigemMercadoria,
                v.Par(icms, QStringLiteral("Origem"), QStringLiteral("orig"), QStringLiteral("0")));
            // With CSOSN alone the CST still becomes that of 00, and with CST alone the CSOSN
            // converter gets an empty text.
            imp.ICMS.CST = StrToCSTIcmsCFe(AparaTexto(v.Str(icms, QStringLiteral("CST"), QStringLiteral("00"))));
            imp.ICMS.CSOSN = Codigo(StrToCSOSNIcms, v.Str(icms, QStringLiteral("CSOSN")));
            imp.ICMS.pICMS = v.ParVal(icms, QStringLiteral("Aliquota"), QStringLiteral("pICMS"));
            imp.ICMS.vICMS = v.ParVal(icms, QStringLiteral("Valor"), QStringLiteral("vICMS"));
        }
        const QString pis = QStringLiteral("PIS") + Numero3(n);
        // CST decides whether the section is read, so a PIS with amounts but no CST is skipped;
        // COFINS follows the same rule.
        if (v.Str(pis, QStringLiteral("CST"), fim) != fim) {
            imp.PIS.CST = Codigo(StrToCstPis, v.Str(pis, QStringLiteral("CST"), QStringLiteral("01")));
            imp.PIS.vBC = v.ParVal(pis, QStringLiteral("ValorBase"), QStringLiteral("vBC"));
            imp.PIS.pPIS = v.ParVal(pis, QStringLiteral("Aliquota"), QStringLiteral("pPIS"));
            imp.PIS.qBCProd = v.ParVal(pis, QStringLiteral("Quantidade"), QStringLiteral("qBCProd"));
            imp.PIS.vAliqProd = v.ParVal(pis, QStringLiteral("ValorAliquota"), QStringLiteral("vAliqProd"));
            imp.PIS.vPIS = v.ParVal(pis, QStringLiteral("Valor"), QStringLiteral("vPIS"));
        }
        // The ST sections are read without a CST, so a base or quantity under either of its names
        // marks them as present. Being there is enough, even with 0; a rate alone is not.
        const auto temST = [&](const QString& s2) {
            return ini.ValueExists(s2, QStringLiteral("ValorBase")) || ini.ValueExists(s2, QStringLiteral("Quantidade"))
                || ini.ValueExists(s2, QStringLiteral("vBC")) || ini.ValueExists(s2, QStringLiteral("qBCProd"));
        };
        const QString pisst = QStringLiteral("PISST") + Numero3(n);
        if (temST(pisst)) {
            imp.PISST.vBc = v.ParVal(pisst, QStringLiteral("ValorBase"), QStringLiteral("vBC"));
            imp.PISST.pPis = v.ParVal(pisst, QStringLiteral("AliquotaPerc"), QStringLiteral("pPis"));
            imp.PISST.qBCProd = v.ParVal(pisst, QStringLiteral("Quantidade"), QStringLiteral("qBCProd"));
            imp.PISST.vAliqProd = v.ParVal(pisst, QStringLiteral("AliquotaValor"), QStringLiteral("vAliqProd"));
            imp.PISST.vPIS = v.ParVal(pisst, QStringLiteral("ValorPISST"), QStringLiteral("vPIS"));
        }
        const QString cofins = QStringLiteral("COFINS") + Numero3(n);
        if (v.Str(cofins, QStringLiteral("CST"), fim) != fim) {
            imp.COFINS.CST = Codigo(StrToCstCofins, v.Str(cofins, QStringLiteral("CST"), QStringLiteral("01")));
            imp.COFINS.vBC = v.ParVal(cofins, QStringLiteral("ValorBase"), QStringLiteral("vBC"));
            imp.COFINS.pCOFINS = v.ParVal(cofins, QStringLiteral("Aliquota"), QStringLiteral("pCOFINS"));
            imp.COFINS.qBCProd = v.ParVal(cofins, QStringLiteral("Quantidade"), QStringLiteral("qBCProd"));
            imp.COFINS.vAliqProd = v.ParVal(cofins, QStringLiteral("ValorAliquota"), QStringLiteral("vAliqProd"));
            imp.COFINS.vCOFINS = v.ParVal(cofins, QStringLiteral("Valor"), QStringLiteral("vCOFINS"));
        }
        const QString cofinsst = QStringLiteral("COFINSST") + Numero3(n);
        if (temST(cofinsst)) {
            imp.COFINSST.vBC = v.ParVal(cofinsst, QStringLiteral("ValorBase"), QStringLiteral("vBC"));
            imp.COFINSST.pCOFINS = v.ParVal(cofinsst, QStringLiteral("AliquotaPerc"), QStringLiteral("pCOFINS"));
            imp.COFINSST.qBCProd = v.ParVal(cofinsst, QStringLiteral("Quantidade"), QStringLiteral("qBCProd"));
            imp.COFINSST.vAliqProd = v.ParVal(cofinsst, QStringLiteral("AliquotaValor"), QStringLiteral("vAliqProd"));
            imp.COFINSST.vCOFINS = v.ParVal(cofinsst, QStringLiteral("ValorCOFINSST"), QStringLiteral("vCOFINS"));
        }
        const QString issqn = QStringLiteral("ISSQN") + Numero3(n);
        // Here the section's existence is the test, so an ISSQN001 without keys still sets the
        // fields, with indIncFisc taken from 0.
        if (ini.SectionExists(issqn)) {
            TCFe::TISSQN& s2 = imp.ISSQN;
            s2.vDeducISSQN = v.Val(issqn, QStringLiteral("vDeducISSQN"));
            s2.vBC = v.ParVal(issqn, QStringLiteral("ValorBase"), QStringLiteral("vBC"));
            s2.vAliq = v.ParVal(issqn, QStringLiteral("Aliquota"), QStringLiteral("vAliq"));
            s2.vISSQN = v.ParVal(issqn, QStringLiteral("ValorISSQN"), QStringLiteral("vISSQN"));
            s2.cMunFG = v.ParInt(issqn, QStringLiteral("MunicipioFatoGerador"), QStringLiteral("cMunFG"), 0);
            s2.cListServ = v.Par(issqn, QStringLiteral("CodigoServico"), QStringLiteral("cListServ"));
            s2.cServTribMun = v.Str(issqn, QStringLiteral("cServTribMun"));
            s2.cNatOp = v.Int(issqn, QStringLiteral("cNatOp"), 0);
            s2.indIncFisc = Codigo(StrToindIncentivo, v.Str(issqn, QStringLiteral("indIncFisc"), QStringLiteral("0")));
        }
    }
}

void TCFeIni::LerTotaisEPagamentos(const TIniFile& ini)
{
    const TValores v { ini };
    const QString total = QStringLiteral("Total");
    TCFe::TTotal& t = CFe->Total;
    TCFe::TICMSTot& i = t.ICMSTot;
    // Totals have no fallback to the document: a missing key overwrites the field with a default
    // TCurrency.
    i.vICMS = v.ParVal(total, QStringLiteral("ValorICMS"), QStringLiteral("vICMS"));
    i.vProd = v.ParVal(total, QStringLiteral("ValorProduto"), QStringLiteral("vProd"));
    i.vDesc = v.ParVal(total, QStringLiteral("ValorDesconto"), QStringLiteral("vDesc"));
    i.vPIS = v.ParVal(total, QStringLiteral("ValorPIS"), QStringLiteral("vPIS"));
    i.vCOFINS = v.ParVal(total, QStringLiteral("ValorCOFINS"), QStringLiteral("vCOFINS"));
    i.vPISST = v.ParVal(total, QStringLiteral("ValorPISST"), QStringLiteral("vPISST"));
    i.vCOFINSST = v.ParVal(total, QStringLiteral("ValorCOFINSST"), QStringLiteral("vCOFINSST"));
    i.vOutro = v.ParVal(total, QStringLiteral("ValorOutrasDespesas"), QStringLiteral("vOutro"));
    t.vCFe = v.ParVal(total, QStringLiteral("ValorNota"), QStringLiteral("vCFe"));
    t.vCFeLei12741 = v.ParVal(total, QStringLiteral("vTotTrib"), QStringLiteral("vCFeLei12741"));

    const QString iss = QStringLiteral("ISSQNtot");
    // Looks in two sections, Total being the stronger: vBC in Total beats ValorBaseISS in
    // ISSQNtot, which serves when vBC is absent.
    const auto doisLugares = [&](const QString& chaveIss, const QString& chaveTotal) {
        return v.Val(total, chaveTotal, v.Val(iss, chaveIss));
    };
    TCFe::TISSQNtot& s = t.ISSQNtot;
    s.vBC = doisLugares(QStringLiteral("ValorBaseISS"), QStringLiteral("vBC"));
    s.vISS = doisLugares(QStringLiteral("ValorISSQN"), QStringLiteral("vISS"));
    s.vPIS = doisLugares(QStringLiteral("ValorPISISS"), QStringLiteral("vPIS"));
    s.vCOFINS = doisLugares(QStringLiteral("ValorCONFINSISS"), QStringLiteral("vCOFINS"));
    s.vPISST = doisLugares(QStringLiteral("ValorPISISSST"), QStringLiteral("vPISST"));
    s.vCOFINSST = doisLugares(QStringLiteral("ValorCONFINSISSST"), QStringLiteral("vCOFINSST"));
    const QString descAcr = QStringLiteral("DescAcrEntr");
    t.DescAcrEntr.vAcresSubtot
        = v.Val(total, QStringLiteral("vAcresSubtot"), v.Val(descAcr, QStringLiteral("vAcresSubtot")));
    t.DescAcrEntr.vDescSubtot
        = v.Val(total, QStringLiteral("vDescSubtot"), v.Val(descAcr, QStringLiteral("vDescSubtot")));
    CFe->Pagto.vTroco = v.Val(total, QStringLiteral("vTroco"));

    // From 0.09 on, cAut is taken over; with 0.08 it is ignored even when given.
    const bool desde009 = CFe->infCFe.versaoDadosEnt >= TCurrency(0.09);
    for (int n = 1;; ++n) {
        // Each number is tried as pag and then as Pagto, so pag001 may be followed by Pagto002. A
        // filled cMP is what makes an entry count; the first number without one in either section
        // ends the list.
        QString s2 = QStringLiteral("pag") + Numero3(n);
        if (v.Str(s2, QStringLiteral("cMP")).isEmpty()) {
            s2 = QStringLiteral("Pagto") + Numero3(n);
            if (v.Str(s2, QStringLiteral("cMP")).isEmpty())
                break;
        }
        TCFe::TMPCollectionItem& mp = CFe->Pagto.New();
        mp.cMP = Codigo(StrToCodigoMP, v.Par(s2, QStringLiteral("tpag"), QStringLiteral("cMP"), QStringLiteral("01")));
        mp.vMP = v.ParVal(s2, QStringLiteral("vPag"), QStringLiteral("vMP"));
        mp.cAdmC = v.Int(s2, QStringLiteral("cAdmC"), 0);
        if (desde009)
            mp.cAut = v.Str(s2, QStringLiteral("cAut"));
    }

    const QString adic = QStringLiteral("DadosAdicionais");
    CFe->InfAdic.infCpl = v.Par(adic, QStringLiteral("Complemento"), QStringLiteral("infCpl"));
    // Decides which list takes the notes: up to 0.07 they go to InfAdic.obsFisco, above it, as
    // with 0.08, to the document's own obsFisco.
    const bool noInfCFe = CFe->infCFe.versaoDadosEnt > TCurrency(0.07);
    for (int n = 1;; ++n) {
        const QString s2 = QStringLiteral("ObsFisco") + Numero3(n);
        const QString xCampo = v.Par(s2, QStringLiteral("Campo"), QStringLiteral("xCampo"), QStringLiteral("FIM"));
        // A missing name, the word FIM and an empty name each end the list, so an unnamed note
        // also hides those after it.
        if (xCampo == QLatin1String("FIM") || xCampo.isEmpty())
            break;
        TCFe::TobsFiscoCollectionItem& obs = noInfCFe ? CFe->obsFisco.New() : CFe->InfAdic.obsFisco.New();
        obs.xCampo = xCampo;
        obs.xTexto = v.Par(s2, QStringLiteral("Texto"), QStringLiteral("xTexto"));
    }
}
