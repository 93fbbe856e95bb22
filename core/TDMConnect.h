#pragma once
// The owner of the five database connections.

#include <QObject>

class TDMConnect : public QObject {
    Q_OBJECT
public:
    explicit TDMConnect(QObject* parent = nullptr);
};

extern TDMConnect* DMConnect;
