#pragma once
// The link between a dataset of the data module and the controls of a form that show it: the
// controls read the dataset through it, and whoever changes the dataset tells it so, which runs
// the form's handlers of the data change and the state change.

#include <functional>

class TConjuntoDados;

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TConjuntoDados* dataSet)
        : DataSet(dataSet)
    {
    }

    TConjuntoDados* DataSet = nullptr;
    bool Enabled = true;

    // Called after the rows or the current row changed, and after the state changed.
    std::function<void()> OnDataChange;
    std::function<void()> OnStateChange;

    void DataChange() const;
    void StateChange() const;
};
