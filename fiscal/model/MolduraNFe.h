#pragma once
// The frame of a stored NF-e/NFC-e as the program accepts it from outside: the text parses as XML,
// declares no document type, and holds one NFe element with one infNFe inside it, either as the
// document element or inside an nfeProc document element. A signature covers infNFe; whatever
// else the text holds (comments, processing instructions, character sections, another NFe or
// infNFe) must never be what the program reads in its place.

#include <QString>

#include <optional>

// The text the NF-e reader searches: the document as the parser read it, canonical and without
// comments, processing instructions or character sections, so that every "<" it holds starts an
// element of the tree. Raises EVEZuException when the text is no such frame. An infNFe that is
// missing (an empty text included) is left for the reader to report.
QString TextoLeituraNFe(const QString& xml);

// The NFe element of the text, serialised from the parsed tree without comments or processing
// instructions (a signed document written by libxml2 comes back byte for byte); empty, with the
// reason in `erro`, when the text is no such frame.
QString ElementoNFe(const QString& xml, QString& erro);

// The NFe element cut from the text itself, when the text is one the parser reads and its writer
// gives back byte for byte (as this program writes a signed document): the element alone, or after
// the usual declaration, of well-formed tags with one infNFe in it, and nothing that the writer of
// the tree would write otherwise. Empty when the text is not so; ElementoNFe then reads it.
std::optional<QString> ElementoNFeComoEscrito(const QString& xml);
