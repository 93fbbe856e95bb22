#pragma once
// The long-lived modules of the program, made in the start-up order, one stage after the other,
// each with its log line: "Criando RST" (the REST client and the XML database module), "Criando
// ADO" (the connections), "Criando DMD" (the data module), "Criando FIS" (the fiscal module) and
// "Criando VND" (the sales screen and its windows); freed in the reverse order. The program, the
// benchmarks and the tests all make their modules here, up to the stage they need. The modules
// belong to this object; the global pointers (DMDados, ...) only point to them.

#include <memory>

class TConexaoRest;
class TDMBancoXml;
class TDMConnect;
class TDMDados;

enum class TEtapaModulos { Rest, Conexao, Dados, Fiscal, Vendas };

// The stages of the layers above core (the fiscal module, the sales screen): what they make and
// free. Without them the modules end at the data module.
class TModulosSuperiores {
public:
    virtual ~TModulosSuperiores() = default;
    virtual void Cria(TEtapaModulos etapa) = 0;
    virtual void Libera(TEtapaModulos etapa) = 0;
};

class TModulosSistema {
public:
    explicit TModulosSistema(TModulosSuperiores* superiores = nullptr);
    ~TModulosSistema();
    TModulosSistema(const TModulosSistema&) = delete;
    TModulosSistema& operator=(const TModulosSistema&) = delete;

    // Makes, in order, the stages not made yet up to `ultima`.
    void CriaAte(TEtapaModulos ultima);
    // Frees the stages made, the last one first.
    void Libera();
    // The layers above core, for the stages made from now on.
    void DefineSuperiores(TModulosSuperiores* superiores) { superiores_ = superiores; }

private:
    void Cria(TEtapaModulos etapa);
    void Libera(TEtapaModulos etapa);

    TModulosSuperiores* superiores_ = nullptr;
    int criadas_ = 0; // the stages made, from the first
    std::unique_ptr<TConexaoRest> rest_;
    std::unique_ptr<TDMBancoXml> bancoXml_;
    std::unique_ptr<TDMConnect> connect_;
    std::unique_ptr<TDMDados> dados_;
};

// A module held by `dono` that the global pointer `global` points to.
template <class T> void CriaModulo(std::unique_ptr<T>& dono, T*& global)
{
    dono = std::make_unique<T>();
    global = dono.get();
}

// Frees the module of `dono`; the global pointer is cleared when it still points to it.
template <class T> void LiberaModulo(std::unique_ptr<T>& dono, T*& global)
{
    if (global == dono.get())
        global = nullptr;
    dono.reset();
}
