#pragma once
// The fiscal data module: the document store, the send queue and the contingency.

#include <QObject>

class TDMFiscal : public QObject {
    Q_OBJECT
public:
    explicit TDMFiscal(QObject* parent = nullptr);
};

extern TDMFiscal* DMFiscal;
