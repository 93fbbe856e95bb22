#pragma once
// The supervisor's authorization ("Senha de Autorização"): a user with the right asked by the
// caller, checked in SENHA and FUNCIONARIO; every attempt is recorded in log_autoriza.

#include "core/TfmAutorizacao.h"

class TfmAutoriza : public TfmAutorizacao {
    Q_OBJECT
public:
    explicit TfmAutoriza(QWidget* parent = nullptr);

    QLineEdit* EdFunCod = nullptr;
    QLineEdit* EdFunSen = nullptr;

protected:
    TConsultaBanco* Consulta() const override;
    bool AbreConsulta(const QString& texto) override;
    bool AceitaUsuario() override;
    void Registra() override;
    int ContextoDigital() const override { return 1; }
    TTentativasAcesso& Tentativas() const override;
    bool FechaComAltF4() const override { return false; }
};
