#pragma once
// Sales of the demo terminal home closed through the real closing and the real issuing window,
// against the fake tax authority on loopback HTTPS, set up as the run command sets it beside the
// terminal: its server certificate and the client certificate it requires come from the demo home,
// whose services table points the state's homologation services at it. A driver acts on the issuing
// window whenever it waits for the operator (a key, a change of the authority's scenario), in order.

#include "core/Mensagens.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TNotaComponente.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/security/ValidacaoSchema.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include "tests/fakes/sefaz/TServidorSefazTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

// The issuing window of the program, whose off-line document a test may make fail.
class TfmNfceDocumentoTeste final : public TfmNfce {
public:
    bool FalhaContingencia = false; // the off-line document cannot be built

    void GerarNFCe(int NumNFe) override
    {
        if (FalhaContingencia
            && GaranteComponenteNfc(*DMDados, DMDados->AcNFC).Configuracoes().Geral().FormaEmissao
                == TnfTipoEmissao::teOffLine)
            throw std::runtime_error("Falha ao gerar o documento off-line");
        TfmNfce::GerarNFCe(NumNFe);
    }
};

class EmissaoDemoTeste : public InicioCaixaTeste {
protected:
    // The program's reader of the fiscal component's first document.
    class TLeitorComponente final : public TNotaComponente {
    public:
        bool Ativo() const override { return true; }
        const TNFe* PrimeiraNota(TVEZuNFe* NF) override { return PrimeiraNotaNfc(NF); }
    };

    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        IniciaSefaz();
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { Confirmacao, {} };
            if (p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { RespostaPergunta, {} };
            return TRespostaOperador { mrOk, {} };
        });
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        janela = std::make_unique<TfmNfceDocumentoTeste>();
        fmNfce = janela.get();
        janela->tmClick->setInterval(0);
        DefineNotaComponente(&leitor_);
        QObject::connect(&condutor_, &QTimer::timeout, [this] { Conduz(); });
        condutor_.start(5);
    }
    void TearDown() override
    {
        condutor_.stop();
        condutor_.disconnect();
        DefineNotaComponente(nullptr);
        fmNfce = nullptr;
        janela.reset();
        InicioCaixaTeste::TearDown();
        sefaz.reset();
    }

    // The fake authority with the demo home's certificates, and the home's services table at it.
    void IniciaSefaz()
    {
        const QString pasta = home.Caminho() + QStringLiteral("Certificados/sefaz/");
        TOpcoesServidorSefaz opcoes;
        opcoes.Certificado = pasta + QStringLiteral("servidor.pem");
        opcoes.Chave = pasta + QStringLiteral("servidor.key");
        opcoes.CaClientes = pasta + QStringLiteral("clientes.pem");
        opcoes.Porta = porta_;
        sefaz = std::make_unique<TServidorSefazTeste>(opcoes);
        porta_ = sefaz->Porta();
        QFile tabela(home.Caminho() + QStringLiteral("VEZuNFeServicos.ini"));
        ASSERT_TRUE(tabela.open(QIODevice::WriteOnly | QIODevice::Truncate));
        tabela.write((sefaz->TabelaServicos(QStringLiteral("RS")) + sefaz->TabelaServicos(QStringLiteral("SP")))
                         .join(QStringLiteral("\r\n"))
                         .toLatin1());
        tabela.close();
        // The internet probe answers on loopback.
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("NFC"), QStringLiteral("HostInternet"),
            QStringLiteral("127.0.0.1"));
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("NFC"), QStringLiteral("PortaInternet"),
            QString::number(porta_));
    }
    // The answers of the authority arrive after the window's time-out (12002), though it takes
    // what it is sent; then the operator's `tecla`, with the authority answering at once again.
    void AtrasaRespostas(TCenarioSefaz cenario, Qt::Key tecla)
    {
        cenario.AtrasoMs = 600;
        sefaz->DefineCenario(cenario);
        DMDados->AcNFC->Configuracoes().WebServices().SetTimeOut(200);
        Acoes << [this, tecla](TfmNfce& w) {
            sefaz->DefineCenario(TCenarioSefaz());
            QTest::keyClick(&w, tecla);
        };
    }
    // The authority goes away: its port refuses connections.
    void ParaSefaz() { sefaz.reset(); }

    // The program ends and starts again on the same home: nothing it held in memory stays (the
    // window, the screen, the sale's records, the document the component held); the databases,
    // the files and the authority do. Then the till starts and the operator's movement with it.
    void ReiniciaTerminal()
    {
        fmNfce = nullptr;
        janela.reset();
        tela.reset();
        FVendas = nullptr;
        if (DMDados->AcNFC)
            DMDados->AcNFC->NotasFiscais().Clear();
        TEmpresa* empresa = SessaoVenda.Empresa;
        TUsuario* usuario = SessaoVenda.FuncLogon;
        SessaoVenda = TSessaoVenda();
        SessaoVenda.Empresa = empresa;
        SessaoVenda.FuncLogon = usuario;
        StatusTerminal = TStatusTerminal();
        tela = std::make_unique<TFVendas>(nullptr, false);
        tela->FormCreate();
        janela = std::make_unique<TfmNfceDocumentoTeste>();
        fmNfce = janela.get();
        janela->tmClick->setInterval(0);
    }
    // Pays the open sale in cash and closes it.
    void PagaEFecha(double dinheiro = 50.00)
    {
        DMVendas->AtualizaTotal();
        TConsultaBanco& nota = *DMDados->tbNota;
        if (nota.State() == dsBrowse)
            nota.Edit();
        const double total = DMDados->qrTotal->FieldByName("Total").AsFloat();
        nota.FieldByName("VLR_TOTAL").SetValue(total);
        nota.FieldByName("VLR_DINHEIRO").SetValue(dinheiro);
        nota.FieldByName("VLR_TROCO").SetValue(std::round((total - dinheiro) * 100) / 100);
        tela->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
    }

    void Registra(const QString& barras, double quantidade = 1)
    {
        ASSERT_TRUE(tela->LocalizaProduto(barras));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
    }
    // The sale of two items paid in cash (with change), closed; its code.
    int VendeEFecha(double dinheiro = 50.00)
    {
        Registra(QStringLiteral("7891000100103"), 2);
        Registra(QStringLiteral("7891000100110"));
        const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
        PagaEFecha(dinheiro);
        return cupom;
    }

    // One row of the sale's documents in the XML database, its XML labelled as it travels.
    struct TDocumento {
        int Modo = 0;
        QString Status, Chave, Protocolo, Xml;
    };
    QList<TDocumento> Documentos(int cupom) const
    {
        QList<TDocumento> lista;
        const TResultadoSql linhas = DMConnect->dbXml->Consulta(
            QStringLiteral("SELECT modo_emissao, flg_enviada, nf_chave, protocolo_aut, documento_xml "
                           "FROM nfe_documento WHERE cod_vnd_nota = :c ORDER BY modo_emissao"),
            { QStringLiteral("c") }, { cupom });
        for (const auto& l : linhas.Linhas)
            lista << TDocumento { l.value(0).toInt(), l.value(1).toString(), l.value(2).toString(),
                l.value(3).toString(),
                l.value(4).toString().replace(QStringLiteral("UTF-16"), QStringLiteral("UTF-8")) };
        return lista;
    }
    // FLG_CONFIRMADA and NF_CHAVE of the sale row.
    QStringList Venda(int cupom) const
    {
        const TResultadoSql l = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT FLG_CONFIRMADA, NF_CHAVE FROM VND_NOTA WHERE COD_VND_NOTA = :c"),
            { QStringLiteral("c") }, { cupom });
        return { l.Linhas.value(0).value(0).toString(), l.Linhas.value(0).value(1).toString() };
    }
    // The sale's item tax rows and payment rows.
    int LinhasFiscais(int cupom, const char* tabela) const
    {
        return DMConnect->DBVenda
            ->Consulta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE cod_vnd_nota = :c").arg(QLatin1String(tabela)),
                { QStringLiteral("c") }, { cupom })
            .Linhas.value(0)
            .value(0)
            .toInt();
    }
    // `./NorvaNFCPendente --uma-vez` in the home, through the link the run command makes (no
    // NORVA_HOME): its exit code and what it printed.
    struct TExecucao {
        int Codigo = -1;
        QString Saida;
    };
    TExecucao Enviador()
    {
        const QString link = home.Caminho() + QStringLiteral("NorvaNFCPendente");
        if (!QFile::exists(link)) {
            EXPECT_TRUE(QFile::link(QStringLiteral(NORVA_PROGRAMA_PENDENTE), link));
        }
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("NORVA_HOME"));
        programa.setProcessEnvironment(ambiente);
        programa.setWorkingDirectory(home.Caminho());
        programa.start(QStringLiteral("./NorvaNFCPendente"), { QStringLiteral("--uma-vez") });
        // The fake authority answers on this thread: the events run while the program waits on it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return programa.state() == QProcess::NotRunning; }, 120000));
        TExecucao e;
        e.Codigo = programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
        e.Saida = QString::fromUtf8(programa.readAllStandardOutput() + programa.readAllStandardError());
        return e;
    }
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TPedidoOperador& p : operador.Pedidos())
            if (p.Janela.startsWith(QLatin1String("Mensagem")))
                textos << p.Texto;
        return textos;
    }

    // The XML against the official schema file (of layout 4.00).
    static ::testing::AssertionResult ValidaSchema(const QString& xml, const QString& schema)
    {
        QString mensagem;
        if (ValidarSchemaXml(xml, PastaReferencia() + QStringLiteral("schemas/nfe-pl009/") + schema, mensagem))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << schema.toStdString() << ": " << mensagem.toStdString();
    }
    // xmlsec1 --verify of the document's signature, trusting the store's certificate.
    ::testing::AssertionResult AssinaturaConfere(const QString& xml) const
    {
        const QString arquivo = home.Caminho() + QStringLiteral("verifica.xml");
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << arquivo.toStdString();
        saida.write(xml.toUtf8());
        saida.close();
        const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                home.Caminho() + QStringLiteral("Certificados/sefaz/clientes.pem"), QStringLiteral("--id-attr:Id"),
                QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo });
        if (r.Codigo == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "xmlsec1: " << r.Erros.constData();
    }
    static void GuardaArtefato(const QString& nome, const QString& xml)
    {
        const QString pasta = PastaArtefatos() + QStringLiteral("nfce/");
        QDir().mkpath(pasta);
        QFile arquivo(pasta + nome);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(xml.toUtf8());
    }

    // What the driver does, in order, each time the issuing window waits for the operator; when
    // nothing is left it presses Esc, and a window that still stays is closed by force.
    QList<std::function<void(TfmNfce&)>> Acoes;
    static std::function<void(TfmNfce&)> Tecla(Qt::Key tecla)
    {
        return [tecla](TfmNfce& w) { QTest::keyClick(&w, tecla); };
    }
    int Confirmacao = mrYes; // the sale confirmed: the window issues at once
    int RespostaPergunta = IDNO;
    int Forcadas = 0; // windows the driver had to close by force
    bool Caiu = false; // the issue ended at a step: the window is closed as the program's end leaves it
    std::unique_ptr<TServidorSefazTeste> sefaz;
    std::unique_ptr<TfmNfceDocumentoTeste> janela;

private:
    void Conduz()
    {
        auto* w = qobject_cast<TfmNfce*>(QApplication::activeModalWidget());
        if (w && Caiu) {
            w->done(QDialog::Rejected);
            return;
        }
        if (!w || !w->isVisible() || w->Enviando() || w->InicioDoProcesso()) {
            ociosos_ = 0;
            return;
        }
        if (!Acoes.isEmpty()) {
            Acoes.takeFirst()(*w);
            return;
        }
        if (++ociosos_ == 2)
            QTest::keyClick(w, Qt::Key_Escape);
        if (ociosos_ > 4) {
            ++Forcadas;
            w->done(QDialog::Rejected);
        }
    }

    int porta_ = 0;
    int ociosos_ = 0;
    QTimer condutor_;
    TLeitorComponente leitor_;
};
