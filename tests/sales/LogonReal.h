#pragma once
// The real logon window driven by keys: while it lives, `acao` runs once as soon as the logon window
// is the active modal one (the start-up runs before it), and a window that never takes the keys is
// closed after ten seconds, so that no test waits for ever.

#include "platform/ui/InterfaceOperador.h"
#include "sales/TfmLogon.h"

#include <QApplication>
#include <QTimer>

#include <functional>

class TLogonReal {
public:
    explicit TLogonReal(std::function<void(TfmLogon&)> acao)
        : acao_(std::move(acao))
    {
        vigia_.setInterval(10);
        QObject::connect(&vigia_, &QTimer::timeout, [this] {
            auto* fm = qobject_cast<TfmLogon*>(QApplication::activeModalWidget());
            if (!fm || !fm->isActiveWindow())
                return;
            vigia_.stop();
            acao_(*fm);
        });
        vigia_.start();
        limite_.setSingleShot(true);
        QObject::connect(&limite_, &QTimer::timeout, [] {
            if (auto* fm = qobject_cast<TfmLogon*>(QApplication::activeModalWidget()))
                fm->done(mrNo);
        });
        limite_.start(10000);
    }

private:
    std::function<void(TfmLogon&)> acao_;
    QTimer vigia_;
    QTimer limite_;
};
