#pragma once
// The base of the consumer's fiscal document prints (DANFCe): the settings the layouts read, the
// item and payment texts, and the text routines the receipt layouts build their lines with (tags
// inside a text count as characters). The PDF entry points belong to the report-form variant.

#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/model/TCurrency.h"

#include <QDateTime>
#include <QString>

class TNFe;
class TVEZuNFe;
struct TDetCollectionItem;
struct TpagCollectionItem;

enum class TExibeInforAdicProduto { infDescricao, infSeparadamente, infNenhum };
enum class TImprimeTributos { trbNenhum, trbNormal, trbSeparadamente };

struct TCasasDecimais {
    int qCom = 3;
    int vUnCom = 2;
};

class TVEZuNFeDANFCEClass : public TVEZuDFeDANFeReport {
public:
    TVEZuNFeDANFCEClass() = default;
    // Unlinks itself from the component that links it.
    ~TVEZuNFeDANFCEClass() override;
    TVEZuNFeDANFCEClass(const TVEZuNFeDANFCEClass&) = delete;
    TVEZuNFeDANFCEClass& operator=(const TVEZuNFeDANFCEClass&) = delete;

    TnfTipoImpressao TipoDANFE() const override { return tipoDANFE; }
    // The report-form variant draws PDFs; this one raises "Não implementado".
    void ImprimirDANFEPDF(const TNFe& NFe) override;
    void ImprimirDANFEPDF(QByteArray& Stream, const TNFe& NFe) override;

    // The back-link set by the component's SetDANFE (which clears it when the component goes).
    void SetVEZuNFe(TVEZuNFe* AVEZuNFe) override
    {
        ACBrNFe = AVEZuNFe;
        ligadoPor_ = AVEZuNFe;
    }

    TVEZuNFe* ACBrNFe = nullptr; // the fiscal component (not owned)
    TnfTipoImpressao tipoDANFE = TnfTipoImpressao::tiNFCe;
    int LarguraBobina = 290;
    bool ImprimeLogoLateral = true;
    bool ImprimeQRCodeLateral = true;
    bool ImprimeNomeFantasia = false;
    bool ImprimeItens = true;
    bool ImprimeEmUmaLinha = true;
    bool ImprimeDescAcrescItem = true;
    bool ImprimeCodigoEan = false;
    TExibeInforAdicProduto ExibeInforAdicProduto = TExibeInforAdicProduto::infDescricao;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool DescricaoPagamentos = true; // the card brand after a card payment
    bool ImprimeInfContr = true;
    TImprimeTributos ImprimeTributos = TImprimeTributos::trbNormal;
    TCurrency vTribFed;
    TCurrency vTribEst;
    TCurrency vTribMun;
    bool FormatarNumeroDocumento = true;
    bool ViaConsumidor = false;
    TCurrency vTroco;
    bool Cancelada = false;
    QString Logo;
    QString Sistema;
    QString Site;
    int NumCopias = 1;
    TCasasDecimais CasasDecimais;

    // Item and payment texts.
    QString ManterCodigo(const TDetCollectionItem& item) const;
    QString ManterXProd(const TDetCollectionItem& item) const;
    QString FormatarQuantidade(TCurrency quantidade, bool forcaDecimais = false) const;
    QString FormatarValorUnitario(double valor) const;
    QString ManterDescricaoPagamentos(const TpagCollectionItem& pagamento) const;
    TCurrency CalcularValorDescontoItem(const TDetCollectionItem& item) const;
    TCurrency CalcularValorLiquidoItem(const TDetCollectionItem& item) const;
    TCurrency CalcularValorDescontoTotal(const TNFe& nfe) const;
    // The QR code text: the document's own, else the fiscal component's for the document.
    QString TextoQRCode(const TNFe& nfe) const;
    // The key query address: the document's own, else the fiscal component's for its state.
    QString UrlConsulta(const TNFe& nfe) const;

    // Text routines.
    static QString Justifica(const QString& texto, int largura);
    static QString QuebraLinhas(const QString& texto, int largura);
    static QString Centraliza(const QString& texto, int largura, QChar preenche = u' ');
    static QString PadDireita(const QString& texto, int largura);
    static QString PadEsquerda(const QString& texto, int largura);
    static QString ZeroEsquerda(qint64 numero, int digitos);
    // 1.234,56; the mask "-,0.00" or "+,0.00" puts the sign first.
    static QString FormatarValor(TCurrency valor, const QString& mascara = QStringLiteral(",0.00"));
    static QString DataHora(const QDateTime& momento);
    static QString Digitos(const QString& texto);
    static QString FormatarCNPJ(const QString& cnpj);
    static QString FormatarCPF(const QString& cpf);
    static QString FormatarIE(const QString& ie, const QString& uf);
    static QString FormatarFone(const QString& fone);
    static QString FormatarCEP(int cep);

private:
    TVEZuNFe* ligadoPor_ = nullptr; // the component that linked the report
};
