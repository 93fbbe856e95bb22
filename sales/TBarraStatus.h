#pragma once
// A status bar of numbered panels, each a label of a fixed width (the last one stretches).

#include <QStatusBar>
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

private:
    QVector<QLabel*> paineis_;
};
