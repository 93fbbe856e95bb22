#include "core/TConexaoRest.h"

TConexaoRest* ConexaoRest = nullptr;

TConexaoRest::TConexaoRest(QObject* parent) : QObject(parent) {}
