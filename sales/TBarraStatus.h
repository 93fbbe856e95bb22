#pragma once
// A status bar of numbered panels, each a label of a fixed width (the last one stretches). A text
// wider than its fixed panel is shown whole in a smaller font, down to a floor, so that the key help
// is never cut on a small screen; the panel's own font comes back for a text that fits.

#include <QFont>
#include <QStatusBar>
#include <QString>
#include <QVector>

class QLabel;

class TBarraStatus : public QStatusBar {
public:
    // One panel per width given, left to right.
    TBarraStatus(const QVector<int>& larguras, QWidget* parent = nullptr);

    int PanelCount() const { return paineis_.size(); }
    // The panel of that index; nullptr when there is none.
    QLabel* Panel(int indice) const;
    // Sets the text of a panel; an index without a panel is ignored.
    void DefineTexto(int indice, const QString& texto);
    QString Texto(int indice) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The last fitting of a panel: its text, the width and given font it was fitted to, the result.
    struct TAjuste {
        QString Texto;
        int Largura = -1;
        QFont De;
        QFont Fonte;
    };
    struct TPainel {
        QLabel* Rotulo;
        QFont Fonte; // the font given to the panel, before any fitting
        TAjuste Ajuste {};
    };
    // The panel's font, made smaller when its text does not fit its fixed width.
    void AjustaFonte(TPainel& painel);
    QVector<TPainel> paineis_;
    bool ajustando_ = false;
};
