#include "core/JanelaConfiguracao.h"

std::function<void(const QString& pagina)>& JanelaConfiguracao()
{
    static std::function<void(const QString& pagina)> janela;
    return janela;
}
