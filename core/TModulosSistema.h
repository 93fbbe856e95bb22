#pragma once
// The long-lived modules of the program, made in the start-up order, one stage after the other,
// each with its log line: "Criando RST" (the REST client and the XML database module), "Criando
// ADO" (the connections), "Criando DMD" (the data module), "Criando FIS" (the fiscal module) and
// "Criando VND" (the sales screen and its windows); freed in the reverse order. The program, the
// benchmarks and the tests all make their modules here, up to the stage they need. The modules
// belong to this object; the global pointers (DMDados, ...) only point to them.
//
// The data stage also makes the data objects of the areas above core (DMImpressao, DMSat, DMNfce,
// DMPagamentos, DMTef, DMRestaurante, DMVendas: each area's routines on the shared data module),
// right after the data module, in layer order, and frees them before it, the last made first. Each
// area's class says what it needs: TDMTef::CriaAreas makes the areas of NFC-e and of payments (and
// theirs) and then its own; an area already made is not made again.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class TConexaoRest;
class TDMBancoXml;
class TDMConnect;
class TDMDados;
class TModulosSistema;

enum class TEtapaModulos { Rest, Conexao, Dados, Fiscal, Vendas };

// Makes the data objects of an area and of the areas below it (TDMVendas::CriaAreas, ...).
using TCriaAreas = void (*)(TModulosSistema& modulos);

// The stages of the layers above core (the fiscal module, the sales screen): what they make and
// free, and the areas whose data objects the data stage makes for them. Without them the modules
// end at the data module.
class TModulosSuperiores {
public:
    virtual ~TModulosSuperiores() = default;
    virtual void CriaAreas(TModulosSistema& modulos) = 0;
    virtual void Cria(TEtapaModulos etapa) = 0;
    virtual void Libera(TEtapaModulos etapa) = 0;
};

class TModulosSistema {
public:
    explicit TModulosSistema(TModulosSuperiores* superiores = nullptr);
    // Up to the data stage with the data objects of the areas that `areas` makes, for a program or
    // a test that needs no stage above it.
    explicit TModulosSistema(TCriaAreas areas);
    ~TModulosSistema();
    TModulosSistema(const TModulosSistema&) = delete;
    TModulosSistema& operator=(const TModulosSistema&) = delete;

    // Makes, in order, the stages not made yet up to `ultima`.
    void CriaAte(TEtapaModulos ultima);
    // Frees the stages made, the last one first.
    void Libera();
    // The layers above core, for the stages made from now on; their areas are made at once when the
    // data stage already is.
    void DefineSuperiores(TModulosSuperiores* superiores);
    // The same for areas without an upper stage.
    void DefineAreas(TCriaAreas areas);

    // Makes the data object of an area, held here until the data stage is freed, and points the
    // global pointer to it; nothing when this object already made it.
    template <class T> void CriaArea(T*& global)
    {
        for (const TArea& area : areas_)
            if (area.objeto.get() == global)
                return;
        auto objeto = std::make_unique<T>();
        T* feito = objeto.get();
        global = feito;
        areas_.push_back({ std::move(objeto), [&global, feito] {
                              if (global == feito)
                                  global = nullptr;
                          } });
    }

private:
    struct TArea {
        std::unique_ptr<QObject> objeto;
        std::function<void()> esquece; // clears the global pointer when it still points to the object
    };

    void Cria(TEtapaModulos etapa);
    void Libera(TEtapaModulos etapa);
    void CriaAreas();
    void LiberaAreas();
    bool DadosCriados() const { return criadas_ > static_cast<int>(TEtapaModulos::Dados); }

    TModulosSuperiores* superiores_ = nullptr;
    TCriaAreas criaAreas_ = nullptr;
    int criadas_ = 0; // the stages made, from the first
    std::unique_ptr<TConexaoRest> rest_;
    std::unique_ptr<TDMBancoXml> bancoXml_;
    std::unique_ptr<TDMConnect> connect_;
    std::unique_ptr<TDMDados> dados_;
    std::vector<TArea> areas_; // in the order made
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

// The object that a pointer field of a global record points to (SessaoVenda.TEF, ...): made and
// held by `dono` when the field is empty; a test may point the field to an object of its own.
template <class T> T& GaranteObjetoRegistro(std::unique_ptr<T>& dono, T*& campo)
{
    if (!campo)
        CriaModulo(dono, campo);
    return *campo;
}

// Clears the field, whatever it points to, and frees what GaranteObjetoRegistro made.
template <class T> void LiberaObjetoRegistro(std::unique_ptr<T>& dono, T*& campo)
{
    campo = nullptr;
    dono.reset();
}
