#include "core/AutorizacaoFoco.h"

#include "platform/ui/TAplicacaoTerminal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Focus changes that only come from another window taking or giving back the focus.
bool FocoDeJanela(const QEvent* evento)
{
    const auto razao = static_cast<const QFocusEvent*>(evento)->reason();
    return razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason;
}

} // namespace

void TFocoDialogo::Registra(QWidget* edicao, std::function<void()> aoEntrar, std::function<void()> aoSair,
    std::function<bool(QKeyEvent&)> aoTeclar)
{
    edicoes_.insert(edicao, { std::move(aoEntrar), std::move(aoSair), std::move(aoTeclar), false });
    edicao->installEventFilter(this);
}

bool TFocoDialogo::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        const auto encontrada = edicoes_.find(objeto);
        if (encontrada == edicoes_.end())
            return false;
        TEdicao& edicao = *encontrada;
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (!(FocoDeJanela(evento) && edicao.Dentro)) {
                edicao.Dentro = true;
                if (edicao.AoEntrar)
                    edicao.AoEntrar();
            }
            return false;
        case QEvent::FocusOut:
            // Only an edit that was entered is left (a focus taken back inside a handler was never given).
            if (!FocoDeJanela(evento) && edicao.Dentro) {
                edicao.Dentro = false;
                if (edicao.AoSair)
                    edicao.AoSair();
            }
            return false;
        case QEvent::KeyPress:
            return edicao.AoTeclar && edicao.AoTeclar(static_cast<QKeyEvent&>(*evento));
        default:
            return false;
        }
    });
}
