#include "core/TDMDados.h"

TDMDados* DMDados = nullptr;

TDMDados::TDMDados(QObject* parent) : QObject(parent) {}

TDMDados::~TDMDados() = default;
