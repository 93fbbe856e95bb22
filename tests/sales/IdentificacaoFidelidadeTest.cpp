// The consumer page of the identification filled by the loyalty key (fake loyalty partner on
// loopback HTTPS), by a finger and by the pinpad, and the confirmation's opt-in, loyalty
// registration or update and fingerprint enrolment or update.

#include "core/ArquivosIni.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TIdentificacaoFidelidade.h"
#include "sales/TRecursosIdentificacao.h"
#include "tests/fakes/parceiros/TAmbienteParceiros.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

// The fingerprint program, the stored consumers and the pinpad of a test: what they were asked.
class TRecursosTeste final : public TRecursosIdentificacao {
public:
    // Registering in the constructor and clearing in the destructor ties the global pointer to
    // this object's scope, so a test declares it before using the dialog and no later test finds a
    // dangling one.
    TRecursosTeste() { DefineRecursosIdentificacao(this); }
    ~TRecursosTeste() override { DefineRecursosIdentificacao(nullptr); }
    bool Ativo() const override { return true; }
    void AbreLeitor() override { Pedidos << "Open"; }
    void FechaLeitor() override { Pedidos << "Close"; }
    void GravaDigital() override { Pedidos << "Grava"; }
    // Accepts whatever id it is given and fills in the same consumer, so a matched finger can be
    // told from an unmatched one by the name JOAO on the page.
    bool AchaConsumidor(int id, QString& documento, QString& nome, QString& email) override
    {
        Pedidos << QStringLiteral("AchaConsumidor %1").arg(id);
        documento = "52998224725";
        nome = "JOAO";
        email = "joao@mail.test";
        return true;
    }
    // The e-mail is ignored and the name is appended even when empty, so a record without a name
    // ends in a space: "GravaTmpConsumidor 52998224725 ".
    bool GravaTmpConsumidor(const QString& documento, const QString& nome, const QString&) override
    {
        Pedidos << "GravaTmpConsumidor " + documento + " " + nome;
        return true;
    }
    // The ignored argument sits between the document and the name, an order unlike that of
    // GravaTmpConsumidor; swapping the two strings here would still compile.
    void AtualizaConsumidor(int id, const QString& documento, const QString&, const QString& nome) override
    {
        Pedidos << QStringLiteral("AtualizaConsumidor %1 ").arg(id) + documento + " " + nome;
    }
    QString CapturaCpfPinpad(const QString& tipo) override
    {
        Pedidos << "CapturaCpfPinpad " + tipo;
        return Capturado;
    }
    void DesiniciaTefInterativo() override { Pedidos << "DesiniciaTefInterativo"; }

    // What the pinpad hands back on the next capture; left empty, it plays a customer who typed
    // nothing.
    QString Capturado;
    // Calls in the order they came. The tests compare whole lists, so an extra or reordered call
    // fails them as surely as a missing one.
    QStringList Pedidos;
};

// Plays the consumer page without its dialog: bare widgets go into `campos`, and the object under
// test works on them through those pointers.
class IdentificacaoFidelidade : public TAmbienteParceiros {
protected:
    IdentificacaoFidelidade()
    {
        ParametrosSistema.AtivaFideliMax = true;
        // The page owns the widgets once they are parented to it; `campos` keeps only plain
        // pointers.
        auto linha = [this](QWidget* w) { w->setParent(&pagina); };
        for (QWidget* w :
            std::initializer_list<QWidget*> { campos.pnMax = new QWidget, campos.btMax = new QPushButton,
                                              campos.pnFidelidade = new QWidget, campos.btConfirmar = new QPushButton })
            linha(w);
        linha(campos.LabelChaveMax = new QLabel);
        linha(campos.edFidelimax = new QLineEdit);
        linha(campos.edTelefone = new QLineEdit);
        linha(campos.edCnpj = new QLineEdit);
        linha(campos.edRazao = new QLineEdit);
        linha(campos.edEnd = new QLineEdit);
        linha(campos.lbMsg = new QLabel);
        linha(campos.edNasc = new QDateEdit);
        campos.edNasc->setMinimumDate(QDate(1899, 12, 30));
        // The minimum date doubles as "no birth date", and a date left there is not sent to the
        // partner. The minimum has to be set first, because this line reads it back.
        campos.edNasc->setDate(campos.edNasc->minimumDate());
        campos.edNasc->setDisplayFormat("dd/MM/yyyy");
        linha(campos.cbGenero = new QComboBox);
        campos.cbGenero->addItems({ "Feminino", "Masculino", "Não Informar" });
        // Keeps only the latest text of each status panel, by panel number.
        campos.Painel = [this](int painel, const QString& texto) { paineis[painel] = texto; };
        // Shown after the widgets are parented, since a child added to a visible page stays hidden
        // until shown itself, and a hidden field can't take the focus the pinpad test gives it.
        pagina.show();
    }
    // The object under test goes first, while the widgets it points to still exist.
    ~IdentificacaoFidelidade() override { identificacao.reset(); }
    // Created on the first call, not in the constructor, so that a test can set parameters, ini
    // keys or the key type before Prepara runs. Later calls return the same object with its state.
    TIdentificacaoFidelidade& Dialogo()
    {
        if (!identificacao) {
            identificacao = std::make_unique<TIdentificacaoFidelidade>(campos);
            identificacao->Prepara();
        }
        return *identificacao;
    }
    // Looks only at the first request received on the path. The base's Corpo is qualified because
    // this method hides it.
    nlohmann::ordered_json Corpo(const char* caminho)
    {
        return TAmbienteParceiros::Corpo(parceiros.Recebidas(caminho).value(0));
    }

    QWidget pagina;
    TCamposIdentificacao campos;
    QMap<int, QString> paineis;
    std::unique_ptr<TIdentificacaoFidelidade> identificacao;
};

TEST_F(IdentificacaoFidelidade, AChaveConhecidaPreencheOConsumidorEMarcaParaPontuar)
{
    parceiros.ConsumidorFidelimax(R"({"cpf":"52998224725","nome":"MARIA","email":"maria@mail.test",)"
                                  R"("telefone":"51999998888","data_nascimento":"1990-02-01T00:00:00",)"
                                  R"("sexo":"F","CodigoResposta":100})");
    // Must be written before the first Dialogo(), whose set-up chooses the label of the key.
    GravaIni(PastaPrograma() + "Norva.ini", "FIDELIMAX", "Tipochave", "C");
    Dialogo();
    EXPECT_EQ(campos.LabelChaveMax->text(), "CPF:");
    campos.edFidelimax->setText("52998224725");
    Dialogo().btMaxClick();
    EXPECT_EQ(campos.edCnpj->text(), "52998224725");
    EXPECT_EQ(campos.edRazao->text(), "MARIA");
    EXPECT_EQ(campos.edTelefone->text(), "51999998888");
    EXPECT_EQ(campos.edNasc->date(), QDate(1990, 2, 1));
    EXPECT_EQ(campos.cbGenero->currentText(), "Feminino");
    EXPECT_TRUE(ConsumidorFidelidade.Pontuar);
    // The mark alone sends nothing: the confirmation below still finds the data unchanged and
    // makes no request.
    EXPECT_TRUE(ConsumidorFidelidade.Atualizar);
    EXPECT_FALSE(ConsumidorFidelidade.Cadastrar);
    EXPECT_EQ(ConsumidorFidelidade.Cupom, 1000001);
    EXPECT_TRUE(campos.pnMax->isHidden());
    // Confirming unchanged data updates nothing.
    Dialogo().ConfirmaFidelimax();
    EXPECT_TRUE(parceiros.Recebidas("/max/api/Integracao/AtualizarConsumidor").isEmpty());
    // A changed name is updated; an answer of code 101 shows the partner's text.
    parceiros.Servidor.Responde("POST", "/max/api/Integracao/AtualizarConsumidor",
        RespostaParceiro(R"({"CodigoResposta":101,"MensagemErro":"E-mail em uso"})"));
    campos.edRazao->setText("MARIA DA SILVA");
    Dialogo().ConfirmaFidelimax();
    // The list was empty just before, so the first request on this path is the one with the
    // changed name.
    EXPECT_EQ(Corpo("/max/api/Integracao/AtualizarConsumidor")["nome"], "MARIA DA SILVA");
    EXPECT_TRUE(operador.Textos().contains("E-mail em uso"));
}

TEST_F(IdentificacaoFidelidade, UmTelefoneDesconhecidoVaiParaOCadastroAoConfirmar)
{
    parceiros.Servidor.Responde(
        "GET", "/api/norva/getapitoken", RespostaParceiro(R"([{"token":"max-segredo","flg_tipo":"T"}])"));
    ConsumidorFidelidade.TipoDocumento = "T";
    Dialogo();
    EXPECT_EQ(campos.LabelChaveMax->text(), "Telefone:");
    campos.edFidelimax->setText("51999998888");
    Dialogo().btMaxClick();
    EXPECT_TRUE(ConsumidorFidelidade.Cadastrar);
    EXPECT_EQ(campos.edTelefone->text(), "51999998888");
    // No consumer was loaded into the fake partner here, so the lookup ends in code 103. That is
    // no dead end: the key box closes and the registration waits for the confirmation.
    EXPECT_TRUE(operador.Textos().contains("103-Consumidor não cadastrado"));
    EXPECT_TRUE(campos.pnMax->isHidden());

    campos.edCnpj->setText("529.982.247-25");
    campos.edRazao->setText("JOSE");
    Dialogo().ConfirmaFidelimax();
    // No gender chosen and no birth date: neither goes.
    const auto corpo = Corpo("/max/api/Integracao/CadastrarConsumidor");
    // Compares the whole body, so a stray gender or birth date would fail it, and ordered_json
    // makes the key order count too. The punctuated 529.982.247-25 goes out as digits only.
    EXPECT_EQ(corpo, nlohmann::ordered_json::parse(R"({"cpf":"52998224725","nome":"JOSE","telefone":"51999998888"})"));
    EXPECT_TRUE(operador.Textos().contains("Cliente incluído no Fidelimax!"));
    EXPECT_TRUE(ConsumidorFidelidade.Pontuar);
    EXPECT_FALSE(ConsumidorFidelidade.Cadastrar);
}

TEST_F(IdentificacaoFidelidade, OOptinSoEPerguntadoParaUmCpfEAbreAJanelaQuandoFalta)
{
    ParametrosSistema.AtivaDotz = true;
    ConfigDotz.ClientId = "cliente";
    ConfigDotz.ClientSecret = "segredo";
    parceiros.OptinDotz(false);
    // Only the opt-in window gets a phone number; other windows are answered OK with no text.
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmOptin" ? QStringLiteral("(51) 99999-8888") : QString() };
    });
    // A 14-digit company document: not a single request may leave, whatever the path.
    campos.edCnpj->setText("11.222.333/0001-81");
    Dialogo().ConfirmaOptin();
    EXPECT_TRUE(parceiros.Servidor.Recebidas().isEmpty());
    campos.edCnpj->setText("529.982.247-25");
    Dialogo().ConfirmaOptin();
    // The typed (51) 99999-8888 loses its punctuation and gains the country code 55.
    EXPECT_EQ(Corpo("/dotz/agreements/api/default/v1/optin/PutOptInRequest")["telephone"], "5551999998888");
    EXPECT_TRUE(operador.Textos().contains("Dados Enviados com Sucesso!"));
}

TEST_F(IdentificacaoFidelidade, DigitaisLidasGravadasOuAtualizadasAoConfirmar)
{
    TRecursosTeste recursos;
    ParametrosSistema.Biometria = true;
    Dialogo().EntraPaginaConsumidor();
    EXPECT_EQ(paineis[2], "Posicione o dedo no leitor");
    // The arguments are the matched id, 0 for nobody, and the quality. Quality 0 is refused, so
    // the confirmation below adds nothing after "Open".
    Dialogo().IdentificacaoDigital(0, 0);
    EXPECT_EQ(paineis[2], "Qualidade BAIXA | Não será gravada!");
    campos.edCnpj->setText("52998224725");
    Dialogo().ConfirmaBiometria();
    EXPECT_EQ(recursos.Pedidos, QStringList({ "Open" }));

    Dialogo().IdentificacaoDigital(0, 1);
    // Stands in for the operator's typing, which the test reports by hand after changing fields
    // from code.
    Dialogo().DigitouConsumidor();
    Dialogo().ConfirmaBiometria();
    // mid(1) skips the "Open" of the page's entry. The consumer is stored before the fingerprint
    // is saved.
    EXPECT_EQ(recursos.Pedidos.mid(1), QStringList({ "GravaTmpConsumidor 52998224725 ", "Grava" }));

    recursos.Pedidos.clear();
    Dialogo().IdentificacaoDigital(7, 2);
    EXPECT_EQ(campos.edRazao->text(), "JOAO");
    // Filling the page from the stored consumer doesn't count as an edit; only the typing reported
    // below leads to an update.
    EXPECT_FALSE(ServidorBiometria.Atualizar);
    campos.edRazao->setText("JOAO PEREIRA");
    Dialogo().DigitouConsumidor();
    Dialogo().ConfirmaBiometria();
    // A finger already matched to id 7 updates its consumer and is not enrolled again, hence no
    // "Grava".
    EXPECT_EQ(recursos.Pedidos, QStringList({ "AchaConsumidor 7", "AtualizaConsumidor 7 52998224725 JOAO PEREIRA" }));
}

TEST_F(IdentificacaoFidelidade, OPinpadEntregaOCpfNaThreadDaJanela)
{
    TRecursosTeste recursos;
    ParametrosSistema.AtivaCpfPinpad = true;
    ParametrosSistema.AtivaFideliMax = false;
    Dialogo();
    // Nothing typed on the pinpad: the box stays and the timer keeps showing its messages.
    Dialogo().CapturaCpfPinpad("F");
    // The capture doesn't finish within the call, so the test runs the event loop until the
    // request shows up, for 2 s at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recursos.Pedidos.size() == 1; }, 2000));
    EXPECT_TRUE(Dialogo().tmPinpad.isActive());
    EXPECT_TRUE(campos.edCnpj->text().isEmpty());
    MensagemInterativa.Mensagem = "Digite o CPF";
    MensagemInterativa.Tempo = 30;
    // Called directly instead of waiting for a tick; the label joins the message and its remaining
    // time.
    Dialogo().tmPinpadTimer();
    EXPECT_EQ(campos.lbMsg->text(), "Digite o CPF (30 )");

    recursos.Capturado = "52998224725";
    campos.edCnpj->setFocus();
    Dialogo().CapturaCpfPinpad("T");
    // The last call of a successful capture, so waiting for it covers the whole sequence. The
    // empty capture before it made no such call, which is why the list holds just one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recursos.Pedidos.contains("DesiniciaTefInterativo"); }, 2000));
    EXPECT_EQ(recursos.Pedidos, QStringList({ "CapturaCpfPinpad F", "CapturaCpfPinpad T", "DesiniciaTefInterativo" }));
    EXPECT_EQ(campos.edCnpj->text(), "52998224725");
    EXPECT_FALSE(Dialogo().tmPinpad.isActive());
    EXPECT_TRUE(campos.lbMsg->text().isEmpty());
    EXPECT_FALSE(SessaoVenda.InCapturaPinpad);
}

} // namespace
