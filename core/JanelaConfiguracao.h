#pragma once
// The terminal settings form as other windows open it, on one of its pages ("Impressão",
// "Atualização"). Empty until the settings form sets it.

#include <QString>

#include <functional>

std::function<void(const QString& pagina)>& JanelaConfiguracao();
