/*
 * Pulls the fields of the Integrador's answers out of their XML by searching for element names,
 * without building a document tree. Each SetXML resets its object, keeps the raw text for XML()
 * and then looks up its fields one by one; the header shared by the answers is read by
 * LerResposta. A missing element is no error and leaves an empty text or a zero.
 */
#include "sat/TRespostaVFPe.h"

#include "platform/security/VEZuValidador.h"

#include <QRegularExpression>

QString TextoElementoIntegrador(const QString& texto, const QString& nome)
{
    // After the name the pattern takes a blank with attributes or the closing bracket, so "Valor"
    // does not match "ValorPagamento". The content is matched lazily and ends at the first closing
    // tag of that name; it may span lines.
    const QRegularExpression elemento(
        "<" + QRegularExpression::escape(nome) + "(?:\\s[^>]*)?>(.*?)</" + QRegularExpression::escape(nome) + "\\s*>",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = elemento.match(texto);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

namespace {

int Inteiro(const QString& texto)
{
    const QString digitos = VEZuValidador::Digitos(texto);
    // No digits give 0, and so does a number too large for an int, since toInt returns 0 when it
    // fails.
    return digitos.isEmpty() ? 0 : digitos.toInt();
}

// A bare text (neither "retorno" nor "Integrador" in it) is the result whole; else its "retorno"
// element, with the header read.
QString RetornoOuTexto(const QString& texto, TIntegradorResposta& cabecalho)
{
    // Upper-cased for the test alone; a bare text is returned as it came, and the header then
    // keeps its reset values.
    const QString maiusculo = texto.toUpper();
    if (!maiusculo.contains("RETORNO") && !maiusculo.contains("INTEGRADOR"))
        return texto;
    cabecalho.LerResposta(texto);
    return TextoElementoIntegrador(texto, "retorno");
}

} // namespace

void TIntegradorResposta::LerResposta(const QString& texto)
{
    Clear();
    // Searches step by step inside the enclosing element. Names match in either case, so a search
    // for "Valor" over the whole text could return the "valor" of Identificador instead of the
    // answer's.
    const QString integrador = TextoElementoIntegrador(texto, "Integrador");
    Identificador = Inteiro(TextoElementoIntegrador(TextoElementoIntegrador(integrador, "Identificador"), "valor"));
    const QString resposta = TextoElementoIntegrador(integrador, "IntegradorResposta");
    Codigo = TextoElementoIntegrador(resposta, "Codigo");
    Valor = TextoElementoIntegrador(resposta, "Valor");
}

void TRespostaPagamento::SetXML(const QString& texto)
{
    *this = TRespostaPagamento();
    xml_ = texto;
    IDPagamento = Inteiro(TextoElementoIntegrador(texto, "IDPagamento"));
    Mensagem = TextoElementoIntegrador(texto, "Mensagem");
    StatusPagamento = TextoElementoIntegrador(texto, "StatusPagamento");
    Retorno = TextoElementoIntegrador(texto, "retorno");
    IntegradorResposta.LerResposta(texto);
}

void TRespostaStatusPagamento::SetXML(const QString& texto)
{
    *this = TRespostaStatusPagamento();
    xml_ = texto;
    Retorno = RetornoOuTexto(texto, IntegradorResposta);
}

void TRespostaVerificarStatusValidador::SetXML(const QString& texto)
{
    *this = TRespostaVerificarStatusValidador();
    xml_ = texto;
    CodigoAutorizacao = TextoElementoIntegrador(texto, "CodigoAutorizacao");
    Bin = TextoElementoIntegrador(texto, "Bin");
    DonoCartao = TextoElementoIntegrador(texto, "DonoCartao");
    DataExpiracao = TextoElementoIntegrador(texto, "DataExpiracao");
    InstituicaoFinanceira = TextoElementoIntegrador(texto, "InstituicaoFinanceira");
    Parcelas = Inteiro(TextoElementoIntegrador(texto, "Parcelas"));
    UltimosQuatroDigitos = Inteiro(TextoElementoIntegrador(texto, "UltimosQuatroDigitos"));
    CodigoPagamento = TextoElementoIntegrador(texto, "CodigoPagamento");
    ValorPagamento = TextoElementoIntegrador(texto, "ValorPagamento").replace(u',', u'.').toDouble();
    IDFila = Inteiro(TextoElementoIntegrador(texto, "idFila"));
    Tipo = TextoElementoIntegrador(texto, "Tipo");
    Retorno = TextoElementoIntegrador(texto, "retorno");
    IntegradorResposta.LerResposta(texto);
}

void TRetornoRespostaFiscal::SetXML(const QString& texto)
{
    *this = TRetornoRespostaFiscal();
    xml_ = texto;
    IdRespostaFiscal = RetornoOuTexto(texto, IntegradorResposta);
}
