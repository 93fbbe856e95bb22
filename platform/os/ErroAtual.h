#pragma once
// The message of the error being handled, for the catch blocks that report it.

#include <QString>

// Inside a catch block: the text of the std::exception being handled, else "erro desconhecido"
// (also outside any catch block).
QString MensagemErroAtual();
