#pragma once
// While the object lives, the commits of a connection do not wait for the disk (they are
// TDurabilidade::ComAProxima): for writes that may be lost by a power cut until the next write that
// waits, never by the program ending. The durability the connection had comes back when it goes.

class TConexaoBanco;
enum class TDurabilidade;

class TDurabilidadeAdiada {
public:
    explicit TDurabilidadeAdiada(TConexaoBanco& conexao);
    ~TDurabilidadeAdiada();
    TDurabilidadeAdiada(const TDurabilidadeAdiada&) = delete;
    TDurabilidadeAdiada& operator=(const TDurabilidadeAdiada&) = delete;

private:
    TConexaoBanco& conexao_;
    TDurabilidade anterior_;
};
