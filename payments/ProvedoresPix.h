#pragma once
// What the Pix providers' calls share: the clean-up of their answers, the cloud's answer trimmed to
// its list, and the partner token and base address of the wallet provider.

#include <QString>

// Every "[", "]" and backslash removed, and a JSON object sent as a quoted text made an object
// ("\"{" -> "{", "}\"" -> "}").
QString LimpaRespostaPix(const QString& resposta);
// A cloud answer without backslashes, its quoted objects unquoted, cut to the text from its first
// "[" to the next "]" (at most 5000 characters); empty when it holds no list.
QString ListaRespostaNuvem(const QString& resposta);
// Makes sure ConfigMinaCash.Token holds the store's partner token of the wallet provider, asking
// the maker's cloud once per run ("MCH"); false when there is none.
bool ObtemTokenMinaCash();
// The wallet provider's workflow base address ([PIX] ServidorMinaCash of Instalacao.ini), ending
// in "/".
QString EnderecoMinaCash();
