#pragma once
// The terminal settings form (TfmConfigSistema, a window of the sales area) as the other windows
// open it: from the logon, from the sales screen on one of its pages ("Impressão") and for the
// system update (its "Atualização" page, which ends the program when the updater starts). The
// services in use by default are those of a terminal without the form: nothing is shown. The
// program puts the form in their place (app/ServicosPrograma.cpp), a test its own, with
// DefineServicosConfiguracao.

#include <QString>

class TServicosConfiguracao {
public:
    virtual ~TServicosConfiguracao() = default;

    // False: the services in use are those of a terminal without the form.
    virtual bool Ativo() const;

    // The settings form on that page (empty: its first page), shown modally.
    virtual void MostraConfiguracao(const QString& pagina);
};

// The services in use.
TServicosConfiguracao& ServicosConfiguracao();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosConfiguracao(TServicosConfiguracao* servicos);
