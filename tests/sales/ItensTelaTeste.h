#pragma once
// The sales screen over the test sales database: the XML database of the half-year for the pending
// documents, the NCM list of the products, and products of every kind the lookup meets.

#include "tests/sales/CupomBancoTeste.h"

#include "sales/TFVendas.h"

#include <QListWidget>

#include <memory>

class TItensTelaTeste : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        TBancoVendasTeste::SetUp();
        DMConnect->dbXml->Execute(
            "CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL, data_emissao datetime, flg_enviada varchar(1), "
            "nf_modelo varchar(2), modo_emissao int NOT NULL DEFAULT 0, cod_status int, cod_rejeicao int, "
            "protocolo_canc varchar(15), PRIMARY KEY (cod_vnd_nota, "
            "modo_emissao))");
        tela = std::make_unique<TFVendas>(nullptr, false);
        tela->ListNcm->addItems({ "22030000", "19012010", "04061010" });
        SessaoVenda.iNota = 2000001;
    }
    void TearDown() override
    {
        tela.reset();
        TBancoVendasTeste::TearDown();
    }

    // The lookup, the item row and the recording of a quantity field.
    bool Registra(const QString& codigo, double quantidade = 1)
    {
        if (!tela->LocalizaProduto(codigo))
            return false;
        tela->InsereNovoItem();
        return tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0);
    }
    QVariant DoItem(int item, const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM VND_ITEM WHERE ITEM = :i").arg(QString::fromLatin1(coluna)),
            { "i" }, { item });
    }
    QVariant DaNota(const char* coluna)
    {
        return Valor(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :c").arg(QString::fromLatin1(coluna)),
            { "c" }, { SessaoVenda.iNota });
    }

    std::unique_ptr<TFVendas> tela;
};

// Texts as the failures of the tests show them.
inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}
