#include "core/TDMConnect.h"

TDMConnect* DMConnect = nullptr;

TDMConnect::TDMConnect(QObject* parent) : QObject(parent) {}
