#pragma once
// The demo terminal home set for São Paulo, where the sale's document is a CF-e: the till started,
// the SAT settings of the store, the fake SAT service answering on the program's clock and the
// issuing window as the operator uses it there.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/Servicos.h"
#include "printing/TVEZuPosPrinter.h"
#include "sat/ComponenteSat.h"
#include "sat/TDMSat.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoESCPOS.h"

#include "tests/fakes/sat/TServicoSatFalso.h"
#include "tests/sales/FechamentoDemoTeste.h"
#include "tests/support/TPortaGravadora.h"

#include <QTest>

#include <memory>

// The issuing window as the operator uses it in a SAT state: F11 hands the CF-e over; issued, the
// window closes.
class TfmNfceSat final : public TfmNfce {
public:
    int exec() override
    {
        ++Vezes;
        setResult(QDialog::Rejected);
        QTest::keyClick(this, Qt::Key_F11);
        return result();
    }
    int Vezes = 0;
};

// The SAT service of the machine, running.
class TServicosLigados final : public TGerenciadorServicos {
public:
    int Estado(const QString&) override { return 4; }
    bool Inicia(const QString&) override { return true; }
    bool Para(const QString&) override { return false; }
};

// The SAT holder's extract on an ESC/POS receipt printer of the test, whose bytes the ports record,
// linked while this lives. The extract is the process's own and keeps the app message of the first
// CF-e it printed: it starts here without one, as on a terminal just started, so that the message
// is the one of this sale's state whatever the tests before printed.
struct TExtratoGravado {
    TExtratoGravado()
    {
        extrato.MsgAppQRCode.clear();
        impressora.SetModelo(ppEscPosEpson);
        impressora.SetPorta(QStringLiteral("COM1"));
        extrato.PosPrinter = &impressora;
        AcSAT().SetExtrato(&extrato);
    }
    ~TExtratoGravado()
    {
        AcSAT().SetExtrato(nullptr);
        extrato.PosPrinter = nullptr;
    }
    QByteArray Escrito() const { return portas.Escrito(QStringLiteral("COM1")); }

    TFabricaPortaTeste portas;
    TVEZuPosPrinter impressora;
    TVEZuSATExtratoESCPOS& extrato = ExtratoSatEscPos();
};

class FechamentoSatDemo : public FechamentoDemoTeste {
protected:
    void PreparaHome() override
    {
        ExecutaSql("UPDATE LOJA SET UF = 'SP', COD_UF = '35', CIDADE = 'São Paulo'");
        ExecutaSql("UPDATE nfe_cfg SET uf = 'SP'");
        GravaIni("Norva.ini", "NFC", "SatDefault", "Sim");
        DefineGerenciadorServicos(&servicos_);
        sat_ = std::make_unique<TfmNfceSat>();
        fmNfce = sat_.get();
    }
    void SetUp() override
    {
        FechamentoDemoTeste::SetUp();
        ASSERT_TRUE(SessaoVenda.UF_CFe);
        banco = DMConnect->DBVenda;
        banco->Execute("INSERT INTO nfe_sat_cfg (cnpj, assinatura_ac, codigo_ativacao, numero_caixa, ip_sat, layout) "
                       "VALUES ('11222333000181', :a, '12345678', 1, '127.0.0.1', 0.08)",
            { "a" }, { QString(344, QLatin1Char('S')) });
        DMSat->CarregaConfigSAT();
        servico = std::make_unique<TServicoSatFalso>(home.Caminho(), ParametrosSistema.StringSatFiscal);
        servico->AcompanhaRelogio();
        // The demo operator, a supervisor too; "yes" to the questions but to reopening comandas; the
        // POS of `Pos` (empty: the one proposed).
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { mrYes, {} };
            if (p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { p.Texto.contains(QLatin1String("comandas")) ? mrNo : mrYes, {} };
            if (p.Janela == QLatin1String("EscolhaPos"))
                return TRespostaOperador { mrOk, Pos.isEmpty() ? p.Valor : Pos };
            return TRespostaOperador { mrOk, {} };
        });
        operador.Limpa();
    }
    void TearDown() override
    {
        servico.reset();
        FechamentoDemoTeste::TearDown();
        sat_.reset();
        DefineGerenciadorServicos(nullptr);
        AcSAT().CFe.Clear();
        AcSAT().CFeCanc.Clear();
        RespostaPos = TRespostaPos();
    }
    QVariant DaNota(const char* coluna)
    {
        return banco
            ->Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :c").arg(QLatin1String(coluna)),
                { "c" }, { Cupom })
            .Linhas.value(0)
            .value(0);
    }
    int Conta(const QString& sql) { return banco->Consulta(sql, { "c" }, { Cupom }).Linhas.value(0).value(0).toInt(); }
    QStringList Mensagens() const { return operador.Textos(); }
    void Vende()
    {
        Registra("7891000100103");
        Registra("7891000100110", 2);
    }

    QString Pos;
    static constexpr int Cupom = 1000001;
    TConexaoBanco* banco = nullptr;
    std::unique_ptr<TServicoSatFalso> servico;
    std::unique_ptr<TfmNfceSat> sat_;

private:
    TServicosLigados servicos_;
};
