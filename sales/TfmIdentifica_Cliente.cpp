// The customer page of the identification dialog: the search of the registered customers, the one
// chosen identifying the sale, and a new customer registered on the store server and then in the
// CLIENTE table.

#include "core/ConfigNuvem.h"
#include "core/Mensagens.h"
#include "core/MontagemRest.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasJson.h"
#include "core/RotinasTexto.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/net/TVEZuCEP.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TDMVendas.h"
#include "sales/TDataSource.h"
#include "sales/TGradeDados.h"
#include "sales/TfmIdentifica.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString DicaPesquisa = QStringLiteral("Pesquisar por código, nome, cpf ou cnpj");

// The store server's customer registration, on its own port ([SERVIDOR_LOJA] PortaClientes of the
// installation settings, 8061 when not set), over https: the server is verified against
// [SERVIDOR_LOJA] PacoteCa (the system's bundle when not set).
QString EnderecoCadastro()
{
    QString porta = ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("PortaClientes")).trimmed();
    if (porta.isEmpty())
        porta = QStringLiteral("8061");
    return QStringLiteral("https://") + ParametrosSistema.IPServerRest.trimmed() + QLatin1Char(':') + porta
        + QStringLiteral("/datasnap/rest/tnorva/func_gerarcliente");
}

bool EhEnter(const QKeyEvent& tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

template <class F> void Protegido(F&& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
    }
}

} // namespace

void TfmIdentifica::CriaCliente()
{
    PageCliente = new QWidget;
    PageCliente->setObjectName(QStringLiteral("PageCliente"));
    PageControl->addTab(PageCliente, QStringLiteral("[F7] - Cliente"));
    auto* pilha = new QVBoxLayout(PageCliente);
    PageConsulta = new QTabWidget(PageCliente);
    PageConsulta->setObjectName(QStringLiteral("PageConsulta"));
    PageConsulta->setTabPosition(QTabWidget::South);
    pilha->addWidget(PageConsulta);

    auto* novo = new QWidget;
    PageConsulta->addTab(novo, QStringLiteral("Novo"));
    auto* pilhaNovo = new QVBoxLayout(novo);
    pnCadCli = new QFrame(novo);
    pnCadCli->setObjectName(QStringLiteral("pnCadCli"));
    auto* cadastro = new QFormLayout(pnCadCli);
    cdsCli = new TTabelaMemoria(QStringLiteral("cdsCli"), this);
    struct TCaixa {
        QLineEdit** Caixa;
        const char* Nome;
        const char* Rotulo;
        const char* Coluna;
        int Tamanho;
    };
    const TCaixa caixas[] = {
        { &dbCodCli, "dbCodCli", "Código:", "COD_CLI", 10 },
        { &dbCodBarras, "dbCodBarras", "Cartão:", "CODIGO_BARRAS", 8 },
        { &dbCpf, "dbCpf", "CPF/CNPJ:", "CNPJ_CPF", 14 },
        { &dbNom, "dbNom", "Nome:", "NOME", 50 },
        { &dbIde, "dbIde", "Identidade / IE:", "RG_IE", 14 },
        { &dbRaz, "dbRaz", "Razão Social:", "RAZAO_SOCIAL", 50 },
        { &dbEma, "dbEma", "Email:", "EMAIL", 100 },
        { &dbCep, "dbCep", "CEP:", "CEP", 9 },
        { &dbNum, "dbNum", "Número:", "NUMERO", 10 },
        { &dbCpl, "dbCpl", "Complemento:", "COMPLEMENTO", 40 },
        { &dbCel, "dbCel", "Celular:", "CELULAR", 13 },
        { &dbTel, "dbTel", "Telefone:", "TELEFONE", 13 },
        { &dbEnd, "dbEnd", "Logradouro:", "ENDERECO", 50 },
        { &dbBai, "dbBai", "Bairro:", "BAIRRO", 50 },
        { &dbCid, "dbCid", "Cidade:", "CIDADE", 50 },
        { &dbUF, "dbUF", "UF:", "UF", 2 },
        { &dbCodMun, "dbCodMun", "Cod Município:", "COD_CIDADE", 10 },
        { &dbCodUF, "dbCodUF", "Cod UF:", "COD_UF", 2 },
        { &dbObs, "dbObs", "Observação:", "OBS", 200 },
    };
    QStringList colunas;
    for (const TCaixa& caixa : caixas) {
        auto* edit = new QLineEdit(pnCadCli);
        edit->setObjectName(QString::fromLatin1(caixa.Nome));
        edit->setMaxLength(caixa.Tamanho);
        cadastro->addRow(QString::fromUtf8(caixa.Rotulo), edit);
        *caixa.Caixa = edit;
        camposCliente_.append({ edit, QString::fromLatin1(caixa.Coluna) });
        colunas << QString::fromLatin1(caixa.Coluna);
    }
    dbCodCli->setReadOnly(true);
    dbCodBarras->setReadOnly(true);
    cdsCli->CreateDataSet(colunas);
    pilhaNovo->addWidget(pnCadCli);
    auto* botoes = new QGridLayout;
    btEnvia = new QPushButton(QStringLiteral("Salvar Cliente"), novo);
    btEnvia->setObjectName(QStringLiteral("btEnvia"));
    dbCanc = new QPushButton(QStringLiteral("Cancelar"), novo);
    dbCanc->setObjectName(QStringLiteral("dbCanc"));
    botoes->addWidget(btEnvia, 0, 0);
    botoes->addWidget(dbCanc, 0, 1);
    pilhaNovo->addLayout(botoes);
    pnAguarde = new QFrame(novo);
    pnAguarde->setObjectName(QStringLiteral("pnAguarde"));
    auto* aguarde = new QVBoxLayout(pnAguarde);
    aguarde->addWidget(new QLabel(QStringLiteral("Comunicando com o servidor..."), pnAguarde));
    pnAguarde->hide();
    pilhaNovo->addWidget(pnAguarde);

    auto* consulta = new QWidget;
    PageConsulta->addTab(consulta, QStringLiteral("Consulta"));
    auto* grade = new QGridLayout(consulta);
    edPesq = new QLineEdit(DicaPesquisa, consulta);
    edPesq->setObjectName(QStringLiteral("edPesq"));
    dbgCliente = new TGradeDados(consulta);
    dbgCliente->setObjectName(QStringLiteral("dbgCliente"));
    fontePesquisa_ = std::make_unique<TDataSource>(DMDados ? DMDados->qrPesqCli : nullptr);
    auto coluna = [](const char* campo, const char* titulo, int largura) {
        TColunaGrade c;
        c.Campo = QString::fromLatin1(campo);
        c.Titulo = QString::fromUtf8(titulo);
        c.Largura = largura;
        return c;
    };
    dbgCliente->DefineColunas(
        { coluna("COD_CLI", "Código", 70), coluna("CNPJ_CPF", "Documento", 130), coluna("NOME", "Nome", 260) });
    dbgCliente->DefineFonte(fontePesquisa_.get());
    btNovo = new QPushButton(QStringLiteral("Novo"), consulta);
    btNovo->setObjectName(QStringLiteral("btNovo"));
    grade->addWidget(edPesq, 0, 0);
    grade->addWidget(btNovo, 0, 1);
    grade->addWidget(dbgCliente, 1, 0, 1, 2);

    connect(edPesq, &QLineEdit::textChanged, this, [this] { Protegido([this] { edPesqChange(); }); });
    connect(dbgCliente, &QAbstractItemView::doubleClicked, this,
        [this] { Protegido([this] { ConfirmaIdentificacao(); }); });
    connect(btNovo, &QPushButton::clicked, this, [this] { Protegido([this] { btNovoClick(); }); });
    connect(btEnvia, &QPushButton::clicked, this, [this] { Protegido([this] { btEnviaClick(); }); });
    connect(dbCanc, &QPushButton::clicked, this, [this] { Protegido([this] { dbCancClick(); }); });
}

bool TfmIdentifica::TeclaCliente(QObject* controle, QKeyEvent& Key)
{
    const bool enter = EhEnter(Key);
    const bool esc = Key.key() == Qt::Key_Escape;
    if (controle == edPesq) {
        if (Key.key() == Qt::Key_Down) {
            dbgCliente->setFocus();
            return true;
        }
        if (esc) {
            CancelaIdentificaClienteNota();
            reject();
            return true;
        }
        if (enter) {
            const TConsultaBanco& pesquisa = *DMDados->qrPesqCli;
            const bool comLinhas = edPesq->text() != DicaPesquisa && !edPesq->text().isEmpty() && pesquisa.Active()
                && !pesquisa.IsEmpty();
            if (!comLinhas)
                btNovo->setFocus();
            return true;
        }
        return false;
    }
    if (controle == dbgCliente) {
        if (enter) {
            if (DMDados->qrPesqCli->Active() && !DMDados->qrPesqCli->IsEmpty())
                ConfirmaIdentificacao();
            return true;
        }
        if (esc) {
            DMDados->qrPesqCli->Close();
            MostraPesquisa();
            edPesq->setFocus();
            return true;
        }
        return false;
    }
    if (controle == dbCpf && esc) {
        if (MensagemBox(
                QStringLiteral("Cancelar a identificação?"), QStringLiteral("Norva"), MB_YESNO | MB_ICONQUESTION)
            == IDYES)
            reject();
        return true;
    }
    if (!enter)
        return false;
    struct TPasso {
        QLineEdit* Controle;
        QWidget* Proximo;
    };
    const TPasso passos[] = {
        { dbCpf, dbNom },
        { dbNom, dbIde },
        { dbIde, dbRaz },
        { dbRaz, dbEma },
        { dbEma, dbCep },
        { dbCep, dbNum },
        { dbNum, dbCpl },
        { dbCpl, dbCel },
        { dbCel, dbTel },
        { dbTel, dbEnd->text().isEmpty() ? static_cast<QWidget*>(dbEnd) : dbObs },
        { dbEnd, dbBai },
        { dbBai, dbCid },
        { dbCid, dbUF },
        { dbUF, dbCodMun },
        { dbCodMun, dbCodUF },
        { dbCodUF, dbObs },
        { dbObs, btEnvia },
    };
    for (const TPasso& passo : passos)
        if (controle == passo.Controle) {
            passo.Proximo->setFocus();
            return true;
        }
    return false;
}

void TfmIdentifica::MostraPesquisa()
{
    dbgCliente->Recarrega();
}

void TfmIdentifica::edPesqChange()
{
    const QString texto = edPesq->text();
    if (texto == DicaPesquisa || texto.size() <= 2)
        return;
    DMVendas->PesquisaClientes(QLatin1Char('%') + texto + QLatin1Char('%'));
    MostraPesquisa();
}

void TfmIdentifica::IdentificaClienteNota(int iCodigo)
{
    TDMDados& dados = *DMDados;
    DMVendas->PreparaConsultasCliente();
    TConsultaBanco& cliente = *dados.qrCli;
    dados.AtribuiParametros(
        &cliente, { QStringLiteral("piCli"), QStringLiteral("psCli") }, { iCodigo, QStringLiteral("xyxyxyxyx") });
    cliente.Open();
    const int codigo = cliente.IsEmpty() ? 0 : cliente.FieldByName(QStringLiteral("COD_CLI")).AsInteger();
    DefineNota(QStringLiteral("COD_CLI"), codigo);
    SessaoVenda.Cliente_Identificado_Ini = codigo;
}

void TfmIdentifica::CancelaIdentificaClienteNota()
{
    DefineNota(QStringLiteral("COD_CLI"), 0);
    SessaoVenda.Cliente_Identificado_Ini = 0;
    DMVendas->AtualizaIdCupom(QString(), QString(), QString(), TREnderecoCep {});
    DMDados->qrIdCupom->Close();
    DMDados->qrCli->Close();
}

void TfmIdentifica::ConfirmaIdentificacao()
{
    TConsultaBanco& pesquisa = *DMDados->qrPesqCli;
    if (!pesquisa.Active() || pesquisa.IsEmpty())
        return;
    const int linha = qMax(0, dbgCliente->currentIndex().row());
    pesquisa.First();
    for (int i = 0; i < linha && !pesquisa.Eof(); ++i)
        pesquisa.Next();
    const QString digitos = SoNumeros(pesquisa.FieldByName(QStringLiteral("CNPJ_CPF")).AsString());
    if (!ValidaCpfCnpj(digitos))
        MensagemEsc(QStringLiteral("Documento inválido!"));
    else {
        const int codigo = pesquisa.FieldByName(QStringLiteral("cod_cli")).AsInteger();
        DMVendas->AtualizaIdCupom(
            digitos, QString(), pesquisa.FieldByName(QStringLiteral("nome")).AsString(), TREnderecoCep {});
        IdentificaClienteNota(codigo);
    }
    accept();
}

void TfmIdentifica::MostraCliente()
{
    for (const auto& [caixa, coluna] : std::as_const(camposCliente_))
        caixa->setText(
            cdsCli->IsEmpty() && cdsCli->State() != dsInsert ? QString() : cdsCli->FieldByName(coluna).AsString());
}

void TfmIdentifica::GravaCliente()
{
    if (cdsCli->State() == dsBrowse) {
        if (cdsCli->IsEmpty())
            cdsCli->Append();
        else
            cdsCli->Edit();
    }
    for (const auto& [caixa, coluna] : std::as_const(camposCliente_))
        if (!caixa->isReadOnly())
            cdsCli->FieldByName(coluna).SetValue(caixa->text().trimmed());
}

void TfmIdentifica::btNovoClick()
{
    PageConsulta->setCurrentIndex(0);
    if (cdsCli->State() == dsInsert || cdsCli->State() == dsEdit)
        cdsCli->Cancel();
    cdsCli->EmptyDataSet();
    cdsCli->Append();
    if (ValidaCpfCnpj(edPesq->text()))
        cdsCli->FieldByName(QStringLiteral("CNPJ_CPF")).SetValue(edPesq->text());
    MostraCliente();
    DimensionaTela(QStringLiteral("CLIE"), false);
    dbCpf->setFocus();
}

void TfmIdentifica::dbCepExit()
{
    if (dbCep->text().trimmed().isEmpty())
        return;
    pnAguarde->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    TVEZuCEP consulta;
    int achados = 0;
    try {
        achados = consulta.BuscarPorCEP(dbCep->text());
    } catch (const std::exception& erro) {
        pnAguarde->hide();
        MensagemEsc(QString::fromUtf8(erro.what()));
        return;
    }
    pnAguarde->hide();
    if (achados == 0)
        return;
    const TEnderecoEncontrado& endereco = consulta.Enderecos.first();
    dbEnd->setText(endereco.Logradouro);
    dbCid->setText(endereco.Municipio);
    dbBai->setText(endereco.Bairro);
    dbUF->setText(endereco.UF);
    dbCodMun->setText(endereco.CodigoIBGE);
    dbCodUF->setText(endereco.CodigoUF);
}

bool TfmIdentifica::EnviaServidor(const QByteArray& corpo, QString& resposta, QString& erro)
{
    TRequisicaoHttp requisicao;
    requisicao.Metodo = "POST";
    requisicao.Url = EnderecoCadastro();
    requisicao.SomenteHttps = true;
    requisicao.Cabecalhos.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=UTF-8")));
    requisicao.Corpo = corpo;
    requisicao.Autenticacao = TAutenticacaoHttp::Basica;
    requisicao.Usuario = UsuarioServerRest();
    requisicao.Senha = SenhaServerRest();
    requisicao.Tls.PacoteCa = ValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("PacoteCa")).trimmed();
    requisicao.TempoLimiteConexao = 15000;
    requisicao.TempoLimiteLeitura = 30000;
    const TRespostaHttp r = ExecutaHttp(requisicao);
    if (r.Falhou()) {
        erro = r.TextoErro;
        return false;
    }
    if (r.Status < 200 || r.Status >= 300) {
        erro = QStringLiteral("HTTP %1 %2").arg(r.Status).arg(r.TextoStatus);
        return false;
    }
    resposta = r.CorpoTexto();
    return true;
}

void TfmIdentifica::btEnviaClick()
{
    GravaCliente();
    cdsCli->Post();
    // The registration travels as the store server reads it: an array of the record's pairs. A copy
    // goes, so that the record stays on screen when the server cannot be reached.
    TTabelaMemoria copia;
    copia.CreateDataSet(cdsCli->FieldNames());
    copia.Append();
    for (const QString& coluna : cdsCli->FieldNames())
        copia.FieldByName(coluna).SetValue(cdsCli->FieldByName(coluna).Value());
    copia.Post();
    const QByteArray corpo = QByteArray::fromStdString(DataSetParaJson(&copia).dump());
    pnAguarde->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString resposta;
    QString erro;
    const bool enviado = EnviaServidor(corpo, resposta, erro);
    pnAguarde->hide();
    if (!enviado) {
        MensagemEsc(QStringLiteral("Erro ao comunicar com o servidor: \n") + erro);
        cdsCli->Edit();
        dbCpf->setFocus();
        return;
    }
    const QString codigo = SoNumeros(resposta);
    if (codigo.isEmpty())
        return;
    auto valor = [this](const char* coluna) { return cdsCli->FieldByName(QLatin1String(coluna)).AsString(); };
    DMVendas->AtualizaIdCupom(SoNumeros(valor("CNPJ_CPF")), valor("EMAIL"), valor("NOME"), TREnderecoCep {});
    const int numero = codigo.toInt();
    const QString cartao = DigitoGtin(QLatin1Char('6') + QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')));
    if (!DMVendas->GravaClienteNovo(numero, cartao, valor("ENDERECO"), valor("BAIRRO"), valor("CIDADE"), valor("CEP"),
            valor("TELEFONE"), valor("UF"), valor("CNPJ_CPF"), valor("RG_IE"), valor("CELULAR"), valor("EMAIL"),
            valor("OBS"), valor("COD_UF"), valor("COMPLEMENTO"), valor("NUMERO"), valor("COD_CIDADE"), valor("NOME"),
            valor("RAZAO_SOCIAL")))
        return;
    cdsCli->Edit();
    cdsCli->FieldByName(QStringLiteral("COD_CLI")).SetValue(codigo);
    cdsCli->FieldByName(QStringLiteral("CODIGO_BARRAS")).SetValue(cartao);
    cdsCli->Post();
    MostraCliente();
    MensagemEnter(QStringLiteral("Cliente gravado com sucesso!\rCodigo: ") + codigo);
    accept();
}

void TfmIdentifica::dbCancClick()
{
    CancelaIdentificaClienteNota();
    reject();
}
