#pragma once
// Controls of a form bound to the columns of the current row of a dataset, as data-aware controls
// are: an edit shows its column's value and gives the column what was typed in it when asked to
// (when the focus leaves it); a label shows its column. Numbers are shown in the terminal's format
// with two decimals.

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class TConjuntoDados;

class TCamposDados {
public:
    void DefineDataSet(TConjuntoDados* dataSet) { dataSet_ = dataSet; }
    TConjuntoDados* DataSet() const { return dataSet_; }
    void Liga(QLineEdit* campo, const QString& coluna);
    void Liga(QLabel* rotulo, const QString& coluna);
    bool Ligado(const QLineEdit* campo);

    // Every control whose column changed since it was shown shows it again (what was typed in an
    // edit whose column did not change stays). Nothing is shown while the dataset is closed.
    void Mostra();
    // Every control shows its column; what was typed and not yet given to a column is dropped.
    void MostraTudo();
    // The edit shows its column's value again.
    void Mostra(QLineEdit* campo);
    // Gives the column of the edit the number typed in it, when the text was changed since it was
    // shown and the dataset is being edited, and shows it formatted. An empty text is 0. False when
    // the text is no number: the column keeps its value.
    bool Grava(QLineEdit* campo);

private:
    struct TCampo {
        QLineEdit* Edit;
        QString Coluna;
        int Limite; // the most characters that can be typed
        QString Mostrado; // the value shown last
    };
    struct TRotulo {
        QLabel* Label;
        QString Coluna;
    };
    TCampo* Procura(const QLineEdit* campo);
    void Exibe(TCampo& campo, const QString& texto);
    QString Texto(const TCampo& campo) const;
    void Mostra(bool tudo);
    TConjuntoDados* dataSet_ = nullptr;
    QList<TCampo> campos_;
    QList<TRotulo> rotulos_;
};
