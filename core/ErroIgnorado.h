#pragma once
// The log line of an error after which the program goes on: a catch block that lets an error pass
// says in the log what was left undone, with the error's message.

#include <QString>

// Inside a catch block: logs "<oQue>: <the message of the error being handled>" (the text of the
// std::exception, the engine's message for a database error, else "erro desconhecido").
void GravaErroIgnorado(const QString& oQue);
