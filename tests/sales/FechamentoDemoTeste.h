#pragma once
// Whole sales on the demo terminal home: the till starts, the demo operator logs on (and, as a
// supervisor, authorises), items are rung up by barcode, the payment is typed as the panel leaves it
// and the sale is closed with the issuing window of the tests.

#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

class FechamentoDemoTeste : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { mrYes, {} };
            if (p.Janela == QLatin1String("TfmFicha") && !Ficha.isEmpty())
                return TRespostaOperador { mrOk, Ficha };
            return TRespostaOperador { mrOk, {} };
        });
        PreparaHome();
        if (!fmNfce) {
            janela = std::make_unique<TfmNfceDuplo>();
            fmNfce = janela.get();
        }
        CriaModulos();
        AntesDoInicio();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
    }
    void TearDown() override
    {
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
    }

    // The home changed before the till starts, and another issuing window (in fmNfce).
    virtual void PreparaHome() { }
    // The modules made, before the till starts.
    virtual void AntesDoInicio() { }

    void Registra(const QString& barras, double quantidade = 1)
    {
        ASSERT_TRUE(tela->LocalizaProduto(barras));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
    }
    // The payment as the panel leaves it: the total of the items, the payments typed and what is
    // still due (negative: the change).
    void Paga(std::initializer_list<std::pair<const char*, double>> pagamentos)
    {
        DMVendas->AtualizaTotal();
        TConsultaBanco& nota = *DMDados->tbNota;
        if (nota.State() == dsBrowse)
            nota.Edit();
        double devido = DMDados->qrTotal->FieldByName("Total").AsFloat();
        nota.FieldByName("VLR_TOTAL").SetValue(devido);
        for (const auto& [coluna, valor] : pagamentos) {
            nota.FieldByName(coluna).SetValue(valor);
            devido -= valor;
        }
        nota.FieldByName("VLR_TROCO").SetValue(std::round(devido * 100) / 100);
    }
    void Fecha()
    {
        tela->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfmNfceDuplo> janela;
    QString Ficha; // the order ticket number typed when the closing asks for one
};
