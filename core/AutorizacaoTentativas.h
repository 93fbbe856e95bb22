#pragma once
// Failed logons and authorizations, counted by kind (the logon, the supervisor, the customer).
// Each failure is logged with its count, never with what was typed. From the third failure in a
// row on, the dialog stops taking input for a pause that grows by 5 seconds with each further
// failure, up to 30 seconds. A success clears the count.

#include <QString>

class QWidget;

class TTentativasAcesso {
public:
    explicit TTentativasAcesso(const QString& nome)
        : nome_(nome)
    {
    }

    void RegistraFalha(const QString& motivo, QWidget* janela = nullptr);
    void RegistraSucesso() { falhas_ = 0; }
    int Falhas() const { return falhas_; }
    // The pause after the failures counted now, in milliseconds.
    int PausaMs() const;

private:
    QString nome_;
    int falhas_ = 0;
};

TTentativasAcesso& TentativasLogon();
TTentativasAcesso& TentativasSupervisor();
TTentativasAcesso& TentativasCliente();
