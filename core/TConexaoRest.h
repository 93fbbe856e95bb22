#pragma once
// The single REST client of the program, for the maker's cloud and the partner services.

#include <QObject>

class TConexaoRest : public QObject {
    Q_OBJECT
public:
    explicit TConexaoRest(QObject* parent = nullptr);
};

extern TConexaoRest* ConexaoRest;
