#pragma once
// The choice box of the TEF exchange: borderless, on top, a dark bar captioned "Atenção", the text
// on white, and a one-character edit box confirmed with Enter.

#include <QDialog>

class QLabel;
class QLineEdit;

class TfmEscolhaOpcaoTef : public QDialog {
    Q_OBJECT
public:
    explicit TfmEscolhaOpcaoTef(const QString& texto, QWidget* parent = nullptr);
    // What was typed when the box was confirmed.
    QString Opcao() const;

    QLabel* lbTexto = nullptr;
    QLineEdit* edOpcao = nullptr;
};
