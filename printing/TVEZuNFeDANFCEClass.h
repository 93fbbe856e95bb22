#pragma once
// The base of the consumer's fiscal document prints (DANFCe): the settings the layouts read, the
// number formats, the item, payment and additional-information texts, and the text routines the
// receipt layouts build their lines with (tags inside a text count as characters). The fiscal
// component sees it as its DANFE report; the PDF entry points belong to the report-form variant.

#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposImpostos.h"
#include "printing/PosPrinterTipos.h"

#include <QDateTime>
#include <QString>

class TNFe;
class TVEZuNFe;
struct TpagCollectionItem;

enum class TExibeInforAdicProduto { infDescricao, infSeparadamente, infNenhum };
enum class TImprimeTributos { trbNenhum, trbNormal, trbSeparadamente };
// What the description of a payment holds.
enum TDescricaoPagamento { icaTipo, icaBandeira, icaAutorizacao };
using TDescricaoPagamentos = TConjunto<TDescricaoPagamento>;
// What the net value of an item takes off or adds to its value.
enum TValorLiquido { TVLFrete, TVLDesconto, TVLOutros, TVLSeguros };
using TValoresLiquido = TConjunto<TValorLiquido>;

// The number formats of the layouts (Formato tdetInteger: the masks are built from the numbers of
// decimals; tdetMascara: the masks given); each count is kept within its range (qCom and Aliquota 0..4,
// vUnCom 0..10).
class TCasasDecimais {
public:
    TDetFormato Formato = TDetFormato::tdetInteger;
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");
    QString MaskAliquota = QStringLiteral(",0.00");
    int qCom() const { return qCom_; }
    int vUnCom() const { return vUnCom_; }
    int Aliquota() const { return aliquota_; }
    void SetqCom(int valor) { qCom_ = qBound(0, valor, 4); }
    void SetvUnCom(int valor) { vUnCom_ = qBound(0, valor, 10); }
    void SetAliquota(int valor) { aliquota_ = qBound(0, valor, 4); }

private:
    int qCom_ = 2;
    int vUnCom_ = 2;
    int aliquota_ = 2;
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
        VEZuNFe = AVEZuNFe;
        ligadoPor_ = AVEZuNFe;
    }

    TVEZuNFe* VEZuNFe = nullptr; // the fiscal component (not owned)
    TnfTipoImpressao tipoDANFE = TnfTipoImpressao::tiNFCe;
    int LarguraBobina = 302; // paper width in pixels at 96 dpi
    bool ImprimeLogoLateral = false;
    bool ImprimeQRCodeLateral = false;
    bool ImprimeNomeFantasia = false;
    bool ImprimeItens = true;
    // Each item on one line, or its code and description on one and the values on another; setting
    // one on sets the other off.
    bool ImprimeEmUmaLinha() const { return imprimeEmUmaLinha_; }
    bool ImprimeEmDuasLinhas() const { return imprimeEmDuasLinhas_; }
    void SetImprimeEmUmaLinha(bool valor);
    void SetImprimeEmDuasLinhas(bool valor);
    bool ImprimeDescAcrescItem = true;
    bool ImprimeCodigoEan = false;
    TExibeInforAdicProduto ExibeInforAdicProduto = TExibeInforAdicProduto::infDescricao;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TDescricaoPagamentos DescricaoPagamentos { icaTipo, icaBandeira };
    bool ImprimeInfContr = true;
    bool ImprimeXPedNItemPed = false;
    // A line break between the details of an item's text, else " - ".
    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = false; // the item value net of its discount
    TImprimeTributos ImprimeTributos = TImprimeTributos::trbNormal;
    TCurrency vTribFed;
    TCurrency vTribEst;
    TCurrency vTribMun;
    QString FonteTributos; // the source of the approximate taxes ("IBPT")
    QString ChaveTributos; // the version of that source's table
    bool FormatarNumeroDocumento = true;
    bool ViaConsumidor = false;
    TCurrency vTroco;
    bool Cancelada = false;
    QString Protocolo;
    int IndexImpressaoIndividual = 0; // the document of the component's list that a print is about
    QString Logo;
    QString Sistema;
    QString Site;
    int NumCopias = 1;
    TCasasDecimais CasasDecimais;

    // Number formats: a whole quantity as its plain digits unless decimals are forced; otherwise
    // quantities, unit prices and rates by CasasDecimais.
    QString FormatarQuantidade(TCurrency quantidade, bool forcaDecimais = false) const;
    QString FormatarValorUnitario(double valor) const;
    QString FormatarAliquota(double valor) const;

    // The texts of items, parties and additional information. An item index outside the
    // document's items gives an empty text or 0.
    QString SeparadorDetalhamentos() const;
    QString ManterCodigo(const QString& EAN, const QString& Codigo) const;
    QString ManterNomeImpresso(const QString& Nome, const QString& Fantasia) const;
    QString ManterUnidades(const QString& uCom, const QString& uTrib) const;
    QString ManterQuantidades(TCurrency qCom, TCurrency qTrib) const;
    QString ManterValoresUnitarios(double vUnCom, double vUnTrib) const;
    QString ManterInfAdFisco(const TNFe& nfe) const;
    static QString TrataDocumento(const QString& documento);
    QString ManterinfAdProd(const TNFe& nfe, int item) const;
    QString ManterXPedNItemPed(const TNFe& nfe, int item) const;
    QString ManterXProd(const TNFe& nfe, int item) const;
    QString ManterInfCompl(const TNFe& nfe) const;
    QString ManterInfContr(const TNFe& nfe) const;
    QString ManterObsFisco(const TNFe& nfe) const;
    QString ManterProcreferenciado(const TNFe& nfe) const;
    QString ManterVprod(TCurrency vProd, TCurrency vDesc) const;
    QString ManterCst(TnfCRT CRT, TnfCSOSNIcms CSOSN, TnfCSTIcms CST) const;
    QString ManterdvTotTrib(TCurrency vTotTrib) const;
    // Never fails: a description that cannot be built is the kind of payment's alone.
    QString ManterDescricaoPagamentos(const TpagCollectionItem& pagamento) const;
    TCurrency CalcularValorDescontoTotal(const TNFe& nfe) const;
    TCurrency CalcularValorDescontoItem(const TNFe& nfe, int item) const;
    // Freight and insurance come together (either member brings both).
    TCurrency CalcularValorLiquidoItem(const TNFe& nfe, int item, TValoresLiquido valores) const;
    TCurrency CalcularValorLiquidoItem(const TNFe& nfe, int item) const;
    // Every occurrence of `trecho` in the text between the tag and its closing tag ("<n>", "</n>").
    static QString EnvolverComTag(const QString& texto, const QString& trecho, const QString& tag);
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

protected:
    // A text of the document as the layout prints it, before the layout puts its own separators
    // between the texts; as it is here, as text that stays text on the receipt printer.
    virtual QString TextoDado(const QString& texto) const { return texto; }

private:
    // The mask of the format: the one given under tdetMascara, else "0" or ",0." and the decimals.
    QString MascaraDecimais(int casas, const QString& mascara) const;
    bool ItemValido(const TNFe& nfe, int item) const;

    bool imprimeEmUmaLinha_ = false;
    bool imprimeEmDuasLinhas_ = false;
    TVEZuNFe* ligadoPor_ = nullptr; // the component that linked the report
};
