#pragma once
// The receipt-printer components of the shared data module, made with their design settings and
// freed with the module (this object is the module's child).

#include <QObject>

#include <memory>

class TVEZuPosPrinter;

class TComponentesImpressao : public QObject {
public:
    explicit TComponentesImpressao(QObject* parent);
    ~TComponentesImpressao() override;

    TVEZuPosPrinter* Impressora() const { return impressora_.get(); }
    TVEZuPosPrinter* Gaveta() const { return gaveta_.get(); }

private:
    std::unique_ptr<TVEZuPosPrinter> impressora_;
    std::unique_ptr<TVEZuPosPrinter> gaveta_;
};
