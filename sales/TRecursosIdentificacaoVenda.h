#pragma once
// The identification's resources as the sales area carries them: the product family's biometric
// program on its consumers' index (TVorelFinger, every answer signalled, those of nobody too), the
// consumers stored for the fingerprint readers (TDMVendas), and the card pinpad of the TEF area's
// component for a CPF or telephone typed by the consumer (TDMTef).

#include "sales/TRecursosIdentificacao.h"

#include <memory>

class TVorelFinger;

class TRecursosIdentificacaoVenda final : public TRecursosIdentificacao {
public:
    TRecursosIdentificacaoVenda();
    ~TRecursosIdentificacaoVenda() override;

    bool Ativo() const override { return true; }
    void AbreLeitor() override;
    void DefineRespostasLeitor(std::function<void(int id, int qualidade)> identificacao,
        std::function<void(const QString&)> mensagem) override;
    void FechaLeitor() override;
    void GravaDigital() override;
    bool AchaConsumidor(int id, QString& documento, QString& nome, QString& email) override;
    bool GravaTmpConsumidor(const QString& documento, const QString& nome, const QString& email) override;
    void AtualizaConsumidor(int id, const QString& documento, const QString& email, const QString& nome) override;
    QString CapturaCpfPinpad(const QString& tipo) override;
    void DesiniciaTefInterativo() override;

private:
    TVorelFinger& Leitor();

    // Made at the first use, on the GUI thread; released when the answers have nowhere to go.
    std::unique_ptr<TVorelFinger> leitor_;
    std::function<void(int, int)> identificacao_;
    std::function<void(const QString&)> mensagem_;
};
