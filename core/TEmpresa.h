#pragma once
// The store: registry numbers, names, tax regime, address and phones. It owns its address and its
// phones.

#include <QString>

#include <memory>
#include <vector>

class TEndereco;
class TTelefone;

class TEmpresa {
public:
    TEmpresa();
    ~TEmpresa();
    TEmpresa(const TEmpresa&) = delete;
    TEmpresa& operator=(const TEmpresa&) = delete;

    // One more phone, made in a new slot; the slot's index.
    int AddTelefone();
    // The digits of the phone's area code followed by the digits of its number; empty when there is
    // no phone at that index.
    QString GetFone(int indice) const;

    QString CNPJ;
    QString IE;
    QString IM;
    QString Razao;
    QString Fantasia;
    QString Email;
    QString HomePage;
    int RegimeTrib = 0;
    const std::unique_ptr<TEndereco> Endereco; // made with the company
    QString Telefone; // the main phone
    std::vector<std::unique_ptr<TTelefone>> Telefones;
    int TelefoneCount = 0;
};

// The store of the sale, SessaoVenda.Empresa, made when the till's start loads it. The object made
// here belongs to this module; the record only points to it (a test may point it to an object of
// its own).
TEmpresa& GaranteEmpresaVenda();
// Frees the object made by GaranteEmpresaVenda and clears the record (the end of the sales screen).
void LiberaEmpresaVenda();
