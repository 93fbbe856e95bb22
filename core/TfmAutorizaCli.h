#pragma once
// The customer's own authorization ("Autorização do Cliente"): the customer's password in SENHA
// and CLIENTE, without rights and without a record.

#include "core/TfmAutorizacao.h"

class TfmAutorizaCli : public TfmAutorizacao {
    Q_OBJECT
public:
    explicit TfmAutorizaCli(QWidget* parent = nullptr);

    QLineEdit* EdCliCod = nullptr;
    QLineEdit* EdCliSen = nullptr;

protected:
    TConsultaBanco* Consulta() const override;
    bool AbreConsulta(const QString& texto) override;
    bool AceitaUsuario() override;
    int ContextoDigital() const override { return 2; }
    TTentativasAcesso& Tentativas() const override;
    bool FechaComAltF4() const override { return true; }
};
