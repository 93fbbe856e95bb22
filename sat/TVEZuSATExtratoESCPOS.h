#pragma once
// The CF-e extract on the receipt printer: the sale (complete or summary) and the cancellation,
// written as printer tag text into the linked printer component's buffer and printed from it, and
// the complete extract as plain text for the MF-e. The document printed is the one passed, else the
// linked SAT holder's. A print that stops with an error empties the buffer.

#include "sat/TVEZuSATExtratoClass.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TCFe;
class TCFeCanc;
class TVEZuPosPrinter;

enum class TAutoSimNao { rAuto, rSim, rNao };

class TVEZuSATExtratoESCPOS : public TVEZuSATExtratoClass {
public:
    TVEZuPosPrinter* PosPrinter = nullptr; // not owned
    TAutoSimNao ImprimeChaveEmUmaLinha = TAutoSimNao::rAuto;
    bool AjusteDeAlturaLogoLateral = false;

    QString MaskqCom = QStringLiteral(",0.000");
    QString MaskvUnCom = QStringLiteral(",0.00");

    void ImprimirExtrato() override { ImprimirExtrato(nullptr); }
    void ImprimirExtratoResumido() override { ImprimirExtratoResumido(nullptr); }
    void ImprimirExtratoCancelamento() override { ImprimirExtratoCancelamento(nullptr, nullptr); }
    void ImprimirExtrato(const TCFe* CFe);
    void ImprimirExtratoResumido(const TCFe* CFe);
    void ImprimirExtratoCancelamento(const TCFe* CFe, const TCFeCanc* CFeCanc);
    // The complete extract without tags and without the QR code.
    QString GerarImpressaoFiscalMFe(const TCFe* CFe = nullptr);

    TVEZuSATExtratoLayOut LayOut() const { return layout_; }

private:
    const TCFe& Seleciona(const TCFe* CFe);
    const TCFeCanc& SelecionaCanc(const TCFeCanc* CFeCanc);
    void Imprime(const std::function<void()>& secoes);
    // The printer's widths in its three fonts, for the lines that follow.
    void TomaLarguras();
    // The sections of the full extract of a sale.
    void SecoesCompletas();
    void Add(const QString& linha);
    void Cabecalho(bool cancelamento);
    void Itens();
    void Totais(bool cancelamento);
    void Pagamentos();
    void ObsFisco();
    void Entrega();
    void ObsContribuinte(bool resumido);
    void ChaveQRVenda(bool cancelamento);
    void Cancelamento();
    void Rodape();
    void Codigos(const QString& chave, bool semTestarLargura);
    QString TagsQR(const QString& qr) const;
    void BlocoLateral(const QString& qr, const QString& texto);
    bool QrLateral() const;
    bool LogoLateral() const;
    bool Suporta(const QString& tag) const;

    const TCFe* cfe_ = nullptr;
    const TCFeCanc* canc_ = nullptr;
    TVEZuSATExtratoLayOut layout_ = TVEZuSATExtratoLayOut::lCompleto;
    int wc_ = 48, wn_ = 48, we_ = 24;
};
