#pragma once
// The public key with which the maker signs the updater and the update packages, built into the
// program (resource ":/ChaveAtualizacao", PEM): a download is run only when its signature verifies
// with it.

#include <QByteArray>

QByteArray ChaveAtualizacaoPrograma();
