#pragma once
// The correction letters a caller prepares for the NF-e component: one event batch of its own,
// copied into the component's batch when it is sent.

#include <memory>

class TEventoNFe;

class TCartaCorrecao {
public:
    TCartaCorrecao();
    ~TCartaCorrecao();
    TCartaCorrecao(const TCartaCorrecao&) = delete;
    TCartaCorrecao& operator=(const TCartaCorrecao&) = delete;

    TEventoNFe& CCe() const { return *cce_; }

private:
    std::unique_ptr<TEventoNFe> cce_;
};
