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
