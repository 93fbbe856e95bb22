#pragma once
// The focus of a dialog's edits as the logon and the authorization dialogs expect it: an edit is
// entered when it gets the focus inside the dialog (the first focus of the dialog included) and
// left when the focus moves to another control of the dialog; another window taking the focus and
// giving it back is neither. Keys pressed in an edit go to its handler first; a handler answering
// true swallows the key.

#include <QHash>
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class TFocoDialogo : public QObject {
public:
    explicit TFocoDialogo(QObject* parent)
        : QObject(parent)
    {
    }

    void Registra(QWidget* edicao, std::function<void()> aoEntrar, std::function<void()> aoSair,
        std::function<bool(QKeyEvent&)> aoTeclar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct TEdicao {
        std::function<void()> AoEntrar;
        std::function<void()> AoSair;
        std::function<bool(QKeyEvent&)> AoTeclar;
        bool Dentro = false;
    };
    QHash<QObject*, TEdicao> edicoes_;
};
