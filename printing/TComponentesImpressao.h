#pragma once
// The receipt-printer components of the shared data module, made with their design settings and
// freed with the module (this object is the module's child).

#include <QObject>

#include <memory>

class TVEZuNFeDANFeESCPOS;
class TVEZuPosPrinter;

class TComponentesImpressao : public QObject {
public:
    explicit TComponentesImpressao(QObject* parent);
    ~TComponentesImpressao() override;

    TVEZuPosPrinter* Impressora() const { return impressora_.get(); }
    TVEZuPosPrinter* Gaveta() const { return gaveta_.get(); }
    // The DANFCe on the receipt printer.
    TVEZuNFeDANFeESCPOS* DanfeNFCEscPos() const { return danfe_.get(); }

private:
    std::unique_ptr<TVEZuPosPrinter> impressora_;
    std::unique_ptr<TVEZuPosPrinter> gaveta_;
    std::unique_ptr<TVEZuNFeDANFeESCPOS> danfe_;
};
