/*
 * Builds the four VFP-e request messages as UTF-8 XML and reads a payment request back from text.
 * Each AsXMLString hands its header values and a function that writes its parameters to Envelope,
 * which owns the tag writer and fixes the order of the blocks. The parameters come out in the
 * order of the calls inside that function. Nothing is sent from here: the caller sets
 * Identificador, takes the bytes and passes them on.
 */
#include "sat/TPagamentoVFPe.h"

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TLeitor.h"
#include "sat/TMetodo.h"

#include <functional>

namespace {

QString Logico(bool valor)
{
    return valor ? QStringLiteral("true") : QStringLiteral("false");
}

QString Valor2(const TCurrency& valor)
{
    return valor.Texto(2);
}

// General number format with a comma: no trailing zeros, no thousands separator.
QString ValorGeral(const TCurrency& valor)
{
    // Starts from four decimals and chops from the right until the comma itself is gone: 10.50
    // goes "10,5000" to "10,5", and 100 goes "100,0000" to "100," to "100". The test for a comma
    // ends the loop there, so the zeros of a whole number are kept.
    QString t = valor.Texto(4, u',');
    while (t.contains(u',') && (t.endsWith(u'0') || t.endsWith(u',')))
        t.chop(1);
    return t;
}

using TParametros = std::function<void(TParametro&)>;

// Writes one whole message with a generator of its own, so nothing carries over from one request
// to the next. The function passed in runs before this returns, which is why the callers may
// capture their own fields by reference.
QByteArray Envelope(int identificador, const QString& chave, const QString& metodo, const TParametros& parametros)
{
    TGerador gerador;
    TMetodo envelope(gerador);
    TConstrutor construtor(gerador);
    TParametro parametro(gerador);
    // Off while the method is opened, because the constructor block has to come before Parametros;
    // left on, GerarMetodo would open Parametros first and the access key would land inside it.
    envelope.AdicionarParametros = false;
    envelope.GerarMetodo(identificador, "VFP-e", metodo);
    construtor.GerarConstructor("chaveAcessoValidador", chave);
    gerador.wGrupo("Parametros");
    parametros(parametro);
    // Back on, so that FinalizarMetodo closes the Parametros opened here.
    envelope.AdicionarParametros = true;
    envelope.FinalizarMetodo();
    return gerador.ArquivoFormatoXML.toUtf8();
}

} // namespace

// Resets the header, the identifying texts and the two amounts. The switches, CodigoMoeda,
// OrigemPagamento and ChaveValidadorPadrao keep what the caller set, so they also survive a
// SetAsXMLString.
void TEnviarPagamento::Clear()
{
    Identificador = 0;
    ChaveAcessoValidador.clear();
    ChaveRequisicao.clear();
    Estabelecimento.clear();
    SerialPOS.clear();
    CNPJ.clear();
    IcmsBase = TCurrency();
    ValorTotalVenda = TCurrency();
}

QByteArray TEnviarPagamento::AsXMLString() const
{
    const bool chavePadrao = !ChaveValidadorPadrao.isEmpty() && ChaveAcessoValidador == ChaveValidadorPadrao;
    return Envelope(Identificador, ChaveAcessoValidador, "EnviarPagamento", [&](TParametro& p) {
        p.GerarParametro("ChaveRequisicao", ChaveRequisicao);
        p.GerarParametro("Estabelecimento", Estabelecimento);
        p.GerarParametro("SerialPos", SerialPOS);
        p.GerarParametro("Cnpj", CNPJ);
        p.GerarParametro("IcmsBase", Valor2(IcmsBase));
        // The total is the one amount whose format depends on the key; IcmsBase keeps two decimals
        // in both cases.
        p.GerarParametro("ValorTotalVenda", chavePadrao ? ValorGeral(ValorTotalVenda) : Valor2(ValorTotalVenda));
        p.GerarParametro("HabilitarMultiplosPagamentos", Logico(HabilitarMultiplosPagamentos));
        p.GerarParametro("HabilitarControleAntiFraude", Logico(HabilitarControleAntiFraude));
        p.GerarParametro("CodigoMoeda", CodigoMoeda);
        p.GerarParametro("EmitirCupomNFCE", Logico(EmitirCupomNFCE));
        p.GerarParametro("OrigemPagamento", OrigemPagamento);
    });
}

// Expects each value in an element of its own name, not as the name and value parameters that
// AsXMLString writes, so the output of one is not the input of the other. Clear runs first, so
// values from an earlier request do not remain.
void TEnviarPagamento::SetAsXMLString(const QString& texto)
{
    Clear();
    TLeitor leitor;
    leitor.Arquivo = texto;
    leitor.Grupo = texto;
    Identificador = leitor.rCampo(TnfTipoCampo::tcInt, "identificador").toInt();
    ChaveAcessoValidador = leitor.rCampo(TnfTipoCampo::tcStr, "chaveAcessoValidador").toString();
    ChaveRequisicao = leitor.rCampo(TnfTipoCampo::tcStr, "chaveRequisicao").toString();
    Estabelecimento = leitor.rCampo(TnfTipoCampo::tcStr, "Estabelecimento").toString();
    CNPJ = leitor.rCampo(TnfTipoCampo::tcStr, "CNPJ").toString();
    SerialPOS = leitor.rCampo(TnfTipoCampo::tcStr, "SerialPOS").toString();
    IcmsBase = leitor.rCampo(TnfTipoCampo::tcDe2, "IcmsBase").toDouble();
    ValorTotalVenda = leitor.rCampo(TnfTipoCampo::tcDe2, "ValorTotalVenda").toDouble();
}

QByteArray TStatusPagamento::AsXMLString() const
{
    return Envelope(Identificador, ChaveAcessoValidador, "EnviarStatusPagamento", [&](TParametro& p) {
        p.GerarParametro("CodigoAutorizacao", CodigoAutorizacao);
        p.GerarParametro("Bin", Bin);
        p.GerarParametro("DonoCartao", DonoCartao);
        p.GerarParametro("DataExpiracao", DataExpiracao);
        p.GerarParametro("InstituicaoFinanceira", InstituicaoFinanceira);
        p.GerarParametro("Parcelas", QString::number(Parcelas));
        p.GerarParametro("CodigoPagamento", CodigoPagamento);
        p.GerarParametro("ValorPagamento", Valor2(ValorPagamento));
        p.GerarParametro("idFila", QString::number(IDFila));
        p.GerarParametro("Tipo", Tipo);
        p.GerarParametro("UltimosQuatroDigitos", QString::number(UltimosQuatroDigitos));
    });
}

QByteArray TVerificarStatusValidador::AsXMLString() const
{
    return Envelope(Identificador, ChaveAcessoValidador, "VerificarStatusValidador", [&](TParametro& p) {
        p.GerarParametro("idFila", QString::number(IDFila));
        p.GerarParametro("cnpj", CNPJ);
    });
}

QByteArray TRespostaFiscal::AsXMLString() const
{
    return Envelope(Identificador, ChaveAcessoValidador, "RespostaFiscal", [&](TParametro& p) {
        p.GerarParametro("idFila", QString::number(IDFila));
        p.GerarParametro("ChaveAcesso", ChaveAcesso);
        p.GerarParametro("Nsu", Nsu);
        p.GerarParametro("NumerodeAprovacao", NumerodeAprovacao);
        p.GerarParametro("Bandeira", Bandeira);
        p.GerarParametro("Adquirente", Adquirente);
        p.GerarParametro("CNPJ", CNPJ);
        p.GerarParametro("ImpressaoFiscal", ImpressaoFiscal);
        p.GerarParametro("NumeroDocumento", NumeroDocumento);
    });
}
