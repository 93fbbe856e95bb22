#pragma once
// A horizontal gauge with a position and a selection start, drawn as two bars: the selection
// start (the sales of the movement) behind the position (the cash in the drawer).

#include <QWidget>

class TTrackBar : public QWidget {
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void DefineFaixa(int minimo, int maximo);
    int Position() const { return posicao_; }
    void SetPosition(int valor);
    int SelStart() const { return inicioSelecao_; }
    void SetSelStart(int valor);

protected:
    void paintEvent(QPaintEvent* evento) override;
    QSize sizeHint() const override { return QSize(200, 22); }

private:
    int Limita(int valor) const;
    int min_ = 0;
    int max_ = 50;
    int posicao_ = 0;
    int inicioSelecao_ = 0;
};
