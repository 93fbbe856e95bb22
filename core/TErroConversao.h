#pragma once
// A text that does not convert to the number or code that a routine expects.

#include <stdexcept>
#include <string>

class TErroConversao : public std::runtime_error {
public:
    explicit TErroConversao(const std::string& mensagem)
        : std::runtime_error(mensagem)
    {
    }
};
