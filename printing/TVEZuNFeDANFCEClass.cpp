#include "printing/TVEZuNFeDANFCEClass.h"

#include "fiscal/services/TVEZuNFe.h"

#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/EVEZuNFeException.h"

#include <QStringList>

#include <cmath>

TVEZuNFeDANFCEClass::~TVEZuNFeDANFCEClass()
{
    if (ligadoPor_ && ligadoPor_->DANFE == this)
        ligadoPor_->DANFE = nullptr;
}

void TVEZuNFeDANFCEClass::ImprimirDANFEPDF(const TNFe&)
{
    throw EVEZuNFeException(QStringLiteral("Não implementado"));
}

void TVEZuNFeDANFCEClass::ImprimirDANFEPDF(QByteArray&, const TNFe&)
{
    throw EVEZuNFeException(QStringLiteral("Não implementado"));
}

QString TVEZuNFeDANFCEClass::ManterCodigo(const TDetCollectionItem& item) const
{
    const QString ean = item.Prod.cEAN.trimmed();
    const bool eanValido = !ean.isEmpty() && ean.toUpper() != QStringLiteral("SEM GTIN");
    return ImprimeCodigoEan && eanValido ? ean : item.Prod.cProd.trimmed();
}

QString TVEZuNFeDANFCEClass::ManterXProd(const TDetCollectionItem& item) const
{
    QString texto = item.Prod.xProd.trimmed();
    if (ExibeInforAdicProduto == TExibeInforAdicProduto::infDescricao && !item.infAdProd.trimmed().isEmpty())
        texto += QStringLiteral(" - ") + item.infAdProd.trimmed();
    return texto;
}

QString TVEZuNFeDANFCEClass::FormatarQuantidade(TCurrency quantidade, bool forcaDecimais) const
{
    const double q = quantidade.ParaDouble();
    if (!forcaDecimais && q == std::floor(q))
        return FormatarValor(quantidade, QStringLiteral(",0"));
    return FormatarValor(quantidade, QStringLiteral(",0.") + QString(CasasDecimais.qCom, u'0'));
}

QString TVEZuNFeDANFCEClass::FormatarValorUnitario(double valor) const
{
    return FormatarValor(TCurrency(valor), QStringLiteral(",0.") + QString(CasasDecimais.vUnCom, u'0'));
}

QString TVEZuNFeDANFCEClass::ManterDescricaoPagamentos(const TpagCollectionItem& pagamento) const
{
    QString texto = FormaPagamentoToDescricao(pagamento.tPag, pagamento.xPag);
    if (DescricaoPagamentos && pagamento.tBand != TnfBandeiraCartao::bcNaoInformado)
        texto += QStringLiteral(" ") + BandeiraCartaoToDescricao(pagamento.tBand);
    return texto;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorDescontoItem(const TDetCollectionItem& item) const
{
    TCurrency desconto = item.Prod.vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        desconto += item.Imposto.ICMS.vICMSDeson;
    return desconto;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorLiquidoItem(const TDetCollectionItem& item) const
{
    return item.Prod.vProd - CalcularValorDescontoItem(item) + item.Prod.vOutro + item.Prod.vSeg + item.Prod.vFrete;
}

TCurrency TVEZuNFeDANFCEClass::CalcularValorDescontoTotal(const TNFe& nfe) const
{
    TCurrency desconto = nfe.Total.ICMSTot.vDesc;
    if (ExibeICMSDesoneradoComoDesconto)
        desconto += nfe.Total.ICMSTot.vICMSDeson;
    return desconto;
}

QString TVEZuNFeDANFCEClass::TextoQRCode(const TNFe& nfe) const
{
    const QString qr = nfe.infNFeSupl.qrCode.trimmed();
    if (!qr.isEmpty() || !ACBrNFe)
        return qr;
    const QString destinatario = nfe.Dest.idEstrangeiro.isEmpty() ? nfe.Dest.CNPJCPF : nfe.Dest.idEstrangeiro;
    return ACBrNFe->GetURLQRCode(nfe.Ide.cUF, nfe.Ide.tpAmb, Digitos(nfe.infNFe.ID), destinatario, nfe.Ide.dEmi,
        nfe.Total.ICMSTot.vNF, nfe.Total.ICMSTot.vICMS, nfe.signature().DigestValue, nfe.infNFe.Versao);
}

QString TVEZuNFeDANFCEClass::UrlConsulta(const TNFe& nfe) const
{
    QString url = nfe.infNFeSupl.urlChave;
    if (url.trimmed().isEmpty() && ACBrNFe)
        url = ACBrNFe->GetURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.Versao);
    return url;
}

QString TVEZuNFeDANFCEClass::Justifica(const QString& texto, int largura)
{
    QString t = texto.left(largura);
    const int n = static_cast<int>(t.count(u'|'));
    if (n == 0)
        return t.leftJustified(largura, u' ');
    t = t.trimmed();
    const int sobra = largura + n - static_cast<int>(t.size());
    const int cada = sobra > 0 ? sobra / n : 0;
    const int resto = sobra > 0 ? sobra % n : 0;
    QString saida;
    int corrida = 0;
    for (const QChar c : std::as_const(t)) {
        if (c != u'|') {
            saida += c;
            continue;
        }
        // The rightmost runs take the extra blank.
        const int extra = corrida >= n - resto ? 1 : 0;
        saida += QString(cada + extra, u' ');
        ++corrida;
    }
    return saida;
}

QString TVEZuNFeDANFCEClass::QuebraLinhas(const QString& texto, int largura)
{
    if (largura <= 0)
        return texto;
    QStringList saida;
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragrafo : normalizado.split(u'\n')) {
        QString linha;
        for (QString palavra : paragrafo.split(u' ')) {
            while (palavra.size() > largura) {
                if (!linha.isEmpty()) {
                    saida << linha;
                    linha.clear();
                }
                saida << palavra.left(largura);
                palavra = palavra.mid(largura);
            }
            if (linha.isEmpty())
                linha = palavra;
            else if (linha.size() + 1 + palavra.size() <= largura)
                linha += u' ' + palavra;
            else {
                saida << linha;
                linha = palavra;
            }
        }
        saida << linha;
    }
    return saida.join(QStringLiteral("\r\n"));
}

QString TVEZuNFeDANFCEClass::Centraliza(const QString& texto, int largura, QChar preenche)
{
    if (texto.size() >= largura)
        return texto.left(largura);
    const int antes = (largura - static_cast<int>(texto.size())) / 2;
    return (QString(antes, preenche) + texto).leftJustified(largura, preenche);
}

QString TVEZuNFeDANFCEClass::PadDireita(const QString& texto, int largura)
{
    return texto.leftJustified(largura, u' ', true);
}

QString TVEZuNFeDANFCEClass::PadEsquerda(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto.left(largura) : texto.rightJustified(largura, u' ');
}

QString TVEZuNFeDANFCEClass::ZeroEsquerda(qint64 numero, int digitos)
{
    const QString t = QString::number(numero);
    return t.size() >= digitos ? t.left(digitos) : t.rightJustified(digitos, u'0');
}

QString TVEZuNFeDANFCEClass::FormatarValor(TCurrency valor, const QString& mascara)
{
    QString m = mascara;
    QString sinal;
    if (m.startsWith(u'-') || m.startsWith(u'+')) {
        sinal = m.left(1);
        m = m.mid(1);
    }
    const int ponto = static_cast<int>(m.indexOf(u'.'));
    const int casas = ponto < 0 ? 0 : static_cast<int>(m.size()) - ponto - 1;
    const bool negativo = valor < TCurrency(0);
    QString t = (negativo ? -valor : valor).Texto(casas);
    QString inteiro = t.section(u'.', 0, 0);
    const QString decimais = casas > 0 ? t.section(u'.', 1, 1) : QString();
    if (m.startsWith(u','))
        for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3)
            inteiro.insert(i, u'.');
    QString saida = inteiro + (casas > 0 ? QStringLiteral(",") + decimais : QString());
    if (negativo)
        saida.prepend(u'-');
    return sinal + saida;
}

QString TVEZuNFeDANFCEClass::DataHora(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString TVEZuNFeDANFCEClass::Digitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

namespace {

// Puts the digits into the mask's '9' places; the digits that do not fit are left as they are.
QString Mascara(const QString& digitos, const QString& mascara)
{
    if (digitos.size() != mascara.count(u'9'))
        return digitos;
    QString saida;
    int i = 0;
    for (const QChar c : mascara)
        saida += c == u'9' ? digitos[i++] : c;
    return saida;
}

} // namespace

QString TVEZuNFeDANFCEClass::FormatarCNPJ(const QString& cnpj)
{
    return Mascara(Digitos(cnpj), QStringLiteral("99.999.999/9999-99"));
}

QString TVEZuNFeDANFCEClass::FormatarCPF(const QString& cpf)
{
    return Mascara(Digitos(cpf), QStringLiteral("999.999.999-99"));
}

QString TVEZuNFeDANFCEClass::FormatarIE(const QString& ie, const QString& uf)
{
    const QString d = Digitos(ie);
    if (d.isEmpty())
        return ie.trimmed(); // ISENTO
    if (uf.toUpper() == QStringLiteral("SP") && d.size() == 12)
        return Mascara(d, QStringLiteral("999.999.999.999"));
    return d;
}

QString TVEZuNFeDANFCEClass::FormatarFone(const QString& fone)
{
    const QString d = Digitos(fone);
    if (d.size() == 10)
        return Mascara(d, QStringLiteral("(99)9999-9999"));
    if (d.size() == 11)
        return Mascara(d, QStringLiteral("(99)99999-9999"));
    return d;
}

QString TVEZuNFeDANFCEClass::FormatarCEP(int cep)
{
    const QString d = ZeroEsquerda(cep, 8);
    return d.left(5) + u'-' + d.mid(5);
}
