// The creation and destruction of the sales screen, its form events and the small checks of the
// start-up that other areas call.

#include "core/ArquivosIni.h"
#include "core/AutorizacaoDigital.h"
#include "core/ErroIgnorado.h"
#include "core/FerramentasTela.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"
#include "core/TServicosConfiguracao.h"
#include "core/TUsuario.h"
#include "core/TfmIni.h"
#include "payments/tef/TTef.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaBal.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Processos.h"
#include "platform/os/Relogio.h"
#include "platform/os/Servicos.h"
#include "platform/ui/CorWindows.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/reports/TImpressoraTextoQt.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"
#include "sales/TTrackBar.h"
#include "sales/TfmDisplay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

// Builds the sales screen, runs the start-up and takes everything down again at the end.
// FormCreate goes in a fixed order: modules and printing, size of the screen, dataset links,
// InicializaCaixa, pending card transactions, then the window and the logon. InicializaCaixa in
// turn calls back ConfiguraAmbiente, CarregaArquivoNCM and VerificaNFCContingencia from here.
// Closing runs through closeEvent, which cancels open edits in FormClose and then calls
// EncerraAplicacao; FormDestroy disconnects and frees what FormCreate made. The flag terminado_
// records that the end was requested, since the quit itself is carried out later.
void TFVendas::FormCreate()
{
    criado_ = true;
    repaint();
    // InicializaCaixa uses NF_Config without testing it, so the module is created first. Its
    // counterpart is LiberaModulo in FormDestroy.
    CriaModulo(configNfe_, ParametrosSistema.NF_Config);
    RegistraImpressoraTextoQt();
    // Deleting a null pointer does nothing, so this works both on the first creation and when an
    // earlier object is being replaced.
    delete Impressao;
    Impressao = new TImpressao();
    Impressao->LeConfiguracao = ConfiguracaoImpressaoTerminal;
    if (DMImpressao) {
        DMImpressao->CriaComponentesImpressao();
        Impressao->IniciaComponente(DMImpressao->VEZuPosPrinter1);
    }

    // The mouse pointer leaves the middle of the screen: to the left edge on its row, then to
    // the top edge on its column. There is no taskbar window to keep.
    const QPoint ponteiro = QCursor::pos();
    QCursor::setPos(0, ponteiro.y());
    QCursor::setPos(0, 0);

    AjustaFormas('N');
    move(0, 0);
    resize(1280, 960);
    // The screen is designed for 1280 x 960. If either side of the display is smaller, it is
    // scaled by 0.8, which gives exactly 1024 x 768; a 1280 x 800 display is therefore scaled too,
    // because of its height.
    if (const QScreen* tela = QApplication::primaryScreen()) {
        const QRect area = tela->geometry();
        if (area.width() < 1280 || area.height() < 960)
            EscalaTela(0.8);
    }
    PageMeio->setCurrentIndex(0);
    PageCabec->setCurrentIndex(0);
    ChangePageTroco(0);

    // The dataset links and the renamed settings files have to be in place before InicializaCaixa
    // loads the configuration and opens the tables.
    VerificaDataSet();
    VerificaCfgNorva();
    GravaLog(QStringLiteral("Inicializando caixa ") + VersaoSistema.NomeVersao);
    // The quit is only queued, so the return is needed to keep the logon and the rest of the
    // start-up from running. The window is then never shown by this method.
    if (!InicializaCaixa()) {
        EncerraAplicacao();
        return;
    }

    LinhaInicio(QStringLiteral("Verificando pendencias de TEF ..."));
    // The two parameters are reliable only after InicializaCaixa has loaded the configuration, so
    // the pending transactions are checked here and not earlier.
    if (ParametrosSistema.TefCartao || ParametrosSistema.TefCheque) {
        ChecarPendenciaTef();
    }

    ServicosDelivery().IniciaPedidos();
    LinhaInicio(QStringLiteral("Configurando comandas ..."));
    GravaLog(QStringLiteral("Configurando comandas ..."));
    // An error in the order cards is logged and does not prevent the logon.
    try {
        DMRestaurante->ChkSqlCart();
        GravaLog(QStringLiteral("Concluido!"));
    } catch (const std::exception& erro) {
        GravaLog(QString::fromUtf8(erro.what()));
    }

    if (ParametrosSistema.SoBioCli)
        edCliCod->setReadOnly(true);
    lbDate->setText(FormatDateTime(QStringLiteral("ddd dd/mm/yyyy"), Agora()).toUpper());

    LinhaInicio(QStringLiteral("Iniciando login ..."));
    LiberaSplash();
    // The layouts take the sizes of the scaled screen before it is shown: left in the event queue,
    // the sizes from before the scaling would make the screen wider than the display.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    show();
    // A refused logon closes the window, and the accepted close ends the application through
    // closeEvent.
    if (!Logon())
        close();
}

void TFVendas::LinhaInicio(const QString& texto)
{
    AtualizaLabel(fmIni ? fmIni->lbInfo : nullptr, texto);
}

// Scales from the current sizes, not from the design sizes, so it must run once: two calls with
// 0.8 would leave the screen at 0.64. The factor is also kept as a percentage, 80 for 0.8.
void TFVendas::EscalaTela(double fator)
{
    escalaPercentual_ = static_cast<int>(std::lround(fator * 100));
    auto escala = [fator](int medida) { return static_cast<int>(std::lround(medida * fator)); };
    // Fonts set on a component are scaled, the others follow the form's; so are the sizes that
    // the layout of the screen fixes.
    QList<QWidget*> componentes = findChildren<QWidget*>();
    // findChildren does not return the form itself, so it is added for its font to be scaled too.
    // Its size is left to the end of the method.
    componentes.prepend(this);
    for (QWidget* componente : componentes) {
        if (componente == this || componente->testAttribute(Qt::WA_SetFont)) {
            QFont fonte = componente->font();
            // Qt gives -1 as the point size of a font defined in pixels; such a font is left as it
            // is.
            if (fonte.pointSizeF() > 0) {
                fonte.setPointSizeF(fonte.pointSizeF() * fator);
                componente->setFont(fonte);
            }
        }
        if (componente == this)
            continue;
        // QWIDGETSIZE_MAX is Qt's value for no limit. Multiplying it would turn a free widget into
        // one with a real maximum, so only limits actually set are scaled.
        if (componente->maximumWidth() < QWIDGETSIZE_MAX)
            componente->setMaximumWidth(escala(componente->maximumWidth()));
        if (componente->maximumHeight() < QWIDGETSIZE_MAX)
            componente->setMaximumHeight(escala(componente->maximumHeight()));
        componente->setMinimumSize(escala(componente->minimumWidth()), escala(componente->minimumHeight()));
    }
    resize(escala(width()), escala(height()));
}

void TFVendas::ConfiguraAmbiente()
{
    // The number of decimals is held between 0 and 10: 2 gives "#0.00", and 12 is cut to ten
    // zeros.
    const QString formato
        = QStringLiteral("#0.") + QString(qBound(0, ParametrosSistema.Decimais, 10), QLatin1Char('0'));
    // The prices on the screen show `formato`; the datasets keep the values as they are.
    auto moeda = [formato](const QVariant& valor) {
        // A null price shows as an empty cell and not as zero.
        return valor.isNull() ? QString() : FormatFloat(formato, valor.toDouble());
    };
    // This is a copy of the grid's columns. The new format reaches the grid only through
    // DefineColunas, which is why the whole list is handed back.
    QVector<TColunaGrade> colunas = dbgItem->Modelo()->Colunas;
    for (TColunaGrade& coluna : colunas)
        if (coluna.Campo == QLatin1String("VLR_PRECO_UNIT") || coluna.Campo == QLatin1String("VLR_PRECO_TOTAL"))
            coluna.Formato = moeda;
    dbgItem->DefineColunas(colunas);

    // The card tab exists for the operator only when card or cheque goes through TEF; both lines
    // use the same condition, so that the tab is not left visible but disabled.
    TabTef->setEnabled(ParametrosSistema.TefCartao || ParametrosSistema.TefCheque);
    PageTroco->setTabVisible(PageTroco->indexOf(TabTef), ParametrosSistema.TefCartao || ParametrosSistema.TefCheque);

    const QColor tema = CorWindows(VersaoSistema.Color);
    const QString moldura = QStringLiteral("QFrame { border: 2px solid %1; }").arg(tema.name());
    for (QFrame* forma : { ShapeFormasPag, ShapeConvenio, ShapeTef })
        forma->setStyleSheet(moldura);
    // The two widgets have different types, and the braced list needs a single one, hence the
    // casts to QWidget.
    for (QWidget* rotulo : { static_cast<QWidget*>(rxPco), static_cast<QWidget*>(DBPro2) })
        rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(tema.name()));
    GridCart->setStyleSheet(QStringLiteral("QHeaderView::section { color: %1; }").arg(tema.name()));
    sbStatus->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(tema.name()));

    rxPco->setVisible(!ParametrosSistema.NaoMostrarPrecoTotal);
    // The names come from the session. When Pix is active, CarregaTabelasIniciais runs later and
    // replaces the cheque name set here.
    Dnh->setText(SessaoVenda.sNmDn);
    Chq->setText(SessaoVenda.sNmCh);
    Tkt->setText(SessaoVenda.sNmTk);
    Crt->setText(SessaoVenda.sNmCt);
    Vtk->setText(SessaoVenda.sNmVl);
    DbVtk->setReadOnly(!ParametrosSistema.ValeValor);
    pnAguarde->move(100, 200);
}

void TFVendas::VerificaDataSet()
{
    if (!DMDados)
        return;
    // The screen's sources of the data module's datasets (qrClas, qrDif and tbVale are not among
    // them: the data module has none).
    try {
        // The queries are prepared before they are linked. A failure is logged, and the sources
        // below are still connected.
        DMVendas->PreparaConsultasVenda();
        DMVendas->PreparaConsultasProduto();
    } catch (const std::exception& erro) {
        GravaLog(QString::fromUtf8(erro.what()));
    }
    DsNota.DataSet = DMDados->tbNota;
    DsProd.DataSet = DMDados->cdsProd;
    // DsItem and dsGrItem share the same dataset, so moving to another row through one moves the
    // other too.
    DsItem.DataSet = DMDados->qrItem;
    DsPgto.DataSet = DMDados->tbPgto;
    DSFuncSenha.DataSet = DMDados->qrSenha;
    DsCodigo.DataSet = DMDados->qrProduto;
    dsGrItem.DataSet = DMDados->qrItem;
    DsTot.DataSet = DMDados->qrTotal;
    DsCli.DataSet = DMDados->qrCli;
    dsFunPag.DataSet = DMDados->qrFunPag;
    dsComanda.DataSet = DMDados->qrGridCmd;
    dsProdImage.DataSet = DMDados->cdsProdImage;
    dsGroupItens.DataSet = DMDados->cdsGroupItens;
    dsDepart.DataSet = DMVendas->qrDepImage;
    dsIcms.DataSet = DMVendas->qrIcms;
    dsIdent.DataSet = DMVendas->qrIdentCli;
}

void TFVendas::VerificaCfgNorva()
{
    const QString pasta = PastaPrograma();
    // The former file is renamed only when the new one does not exist, so current settings are not
    // overwritten. When neither exists, rename just returns false and nothing changes. The TEF
    // settings follow the same rule.
    if (!QFile::exists(pasta + QStringLiteral("Norva.ini")))
        QFile::rename(pasta + QStringLiteral("DravoEcf.ini"), pasta + QStringLiteral("Norva.ini"));
    if (!QFile::exists(pasta + QStringLiteral("NorvaTef.ini")))
        QFile::rename(pasta + QStringLiteral("DravoTef.ini"), pasta + QStringLiteral("NorvaTef.ini"));
    // Removing a file that is not there only returns false, so this can run at every start.
    for (const char* antigo : { "DravoApi.dll", "DravoBal.dll", "DravoFls.dll", "DravoLes.dll", "DravoPar.dll",
             "DravoPzo.dll", "DravoSYS.dll", "DravoTEF.dll", "DravoUtl.dll", "DravoVal.dll" })
        QFile::remove(pasta + QString::fromLatin1(antigo));
}

void TFVendas::CarregaArquivoNCM()
{
    try {
        QFile arquivo(PastaPrograma() + QStringLiteral("norvancm.nvq"));
        // Without the file the list keeps what it had, and nothing is logged.
        if (!arquivo.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = arquivo.readAll();
        QString texto;
        // The encoding is recognised by the mark at the start of the file. The three bytes of the
        // UTF-8 mark are dropped before decoding, and a file with no mark is read as Latin-1, so a
        // UTF-8 list needs its mark for the accents to come out right.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            texto = QString::fromUtf8(bytes.mid(3));
        else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            texto
                = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        else
            texto = QString::fromLatin1(bytes);
        QStringList linhas = texto.split(QLatin1Char('\n'));
        // The text is split at line feeds only, so files with Windows line endings still carry a
        // carriage return at the end of each line.
        for (QString& linha : linhas)
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
        // A line break at the end of the file produces one empty last entry, which is not an item.
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        // Ten lines or fewer are not accepted as a list, and the present one stays; from eleven on
        // the content is replaced.
        if (linhas.size() > 10) {
            ListNcm->clear();
            ListNcm->addItems(linhas);
        }
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CarregaArquivoNCM: lista NCM não carregada"));
    }
}

void TFVendas::VerificaNFCContingencia()
{
    const QString sender = QStringLiteral("NorvaNFCPendente.exe");
    // Checked first so that a second copy of the sender is not started.
    if (ProcessoAtivo(sender)) {
        GravaLog(QStringLiteral("NorvaNFCPendente já está ativo!"));
        return;
    }
    // The companion sender lies beside the program, with or without the Windows extension.
    QString programa = PastaPrograma() + sender;
    // The name without extension is tried without checking that it exists; if it is missing too,
    // the failed start is what gets logged. The till works on in either case.
    if (!QFile::exists(programa))
        programa = PastaPrograma() + QStringLiteral("NorvaNFCPendente");
    if (IniciaPrograma(programa))
        GravaLog(QStringLiteral("NorvaNFCPendente Carregado!"));
    else
        GravaLog(QStringLiteral("NorvaNFCPendente não encontrado!"));
}

// A missing or unreadable image leaves the present logo in place. LocalImage is joined directly to
// the file name, so it has to end with a separator.
void TFVendas::VerificaImagemLogo()
{
    const QString arquivo = ParametrosSistema.LocalImage + QStringLiteral("piclog.bmp");
    if (!QFile::exists(arquivo))
        return;
    QPixmap logo;
    if (logo.load(arquivo))
        ImageLogo->setPixmap(logo);
}

void TFVendas::VerificaInstanciaBanco(const QString& Instancia)
{
    // SQL Server names the service of a named instance this way: the instance LOJA has the service
    // MSSQL$LOJA.
    const QString servico = QStringLiteral("MSSQL$") + Instancia;
    // In the Windows service states, 4 means running, and then there is nothing to start or wait
    // for.
    if (ServicoAtivo(servico) == 4)
        return;
    if (!IniciaServico(servico))
        GravaLog(QStringLiteral("Não foi possível iniciar o serviço ") + servico);
    // The wait gives the service time to come up before a connection is tried, and it happens even
    // when the start was refused. Processing the events afterwards lets the screen repaint.
    Espera(3000);
    QApplication::processEvents();
}

void TFVendas::ChkSan()
{
    const double valor = ParametrosSistema.ValorSangria;
    // A limit of zero turns the warning off. Otherwise the timer runs while the total is above the
    // limit; a total equal to it stops the timer.
    if (valor > 0 && SessaoVenda.nTotalSangria > valor)
        tmSang->start();
    else
        tmSang->stop();
    // Each full hundred moves the mark one step down from 50, and the remainder is dropped: a
    // total of 1,250 gives 50 - 12 = 38. The sales total on the next line follows the same scale,
    // so 3,000 gives 20.
    tbVal->SetPosition(50 - static_cast<int>(std::trunc(SessaoVenda.nTotalSangria / 100)));
    tbVal->SetSelStart(50 - static_cast<int>(std::trunc(SessaoVenda.nTotalVenda / 100)));
}

bool TFVendas::ValidaCfopCst(const QString& cfop, const QString& cst)
{
    static const QStringList validos = { QStringLiteral("000"), QStringLiteral("020"), QStringLiteral("040"),
        QStringLiteral("041"), QStringLiteral("060"), QStringLiteral("102"), QStringLiteral("103"),
        QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("900") };
    static const QStringList simples = { QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("300"),
        QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("900") };
    if (cfop.size() != 4 || cst.size() != 3 || !validos.contains(cst))
        return false;
    // Without a configuration the regime is 0. Neither of the two filters below applies then, and
    // the same holds for regime 2.
    const int regime = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Regime_Trib : 0;
    // Regime 1 accepts only the codes of the second list and regime 3 only those outside it: 102
    // passes in regime 1 and is refused in regime 3, and 000 the other way round.
    if (regime == 1 && !simples.contains(cst))
        return false;
    if (regime == 3 && simples.contains(cst))
        return false;
    static const QStringList tributados = { QStringLiteral("000"), QStringLiteral("020"), QStringLiteral("040"),
        QStringLiteral("041"), QStringLiteral("102"), QStringLiteral("300"), QStringLiteral("400") };
    if (tributados.contains(cst))
        return QStringList({ QStringLiteral("5101"), QStringLiteral("5102"), QStringLiteral("5103"),
                               QStringLiteral("5104"), QStringLiteral("5115") })
            .contains(cfop);
    // Codes 060 and 500 have their own operations: 060 with 5405 is accepted in regime 3, while
    // 060 with 5102 is refused.
    if (cst == QLatin1String("060") || cst == QLatin1String("500"))
        return QStringList({ QStringLiteral("5405"), QStringLiteral("5656"), QStringLiteral("5667") }).contains(cfop);
    // Only 103 and 900 get this far, and they are accepted with any four-character CFOP.
    return true;
}

// True means too many decimals. With a comma as separator and a limit of 2, "12,345" gives true,
// and "12,34" or "12" gives false. At most ten characters after the separator are counted, so a
// limit of ten or more never gives true.
bool TFVendas::VerificaCasas(const QString& Text, int NumCasas)
{
    const int posicao = Text.indexOf(SeparadorDecimal());
    if (posicao < 0)
        return false;
    return Text.mid(posicao + 1, 10).size() > NumCasas;
}

void TFVendas::ForcaAtualizacaoVersao()
{
    MensagemEnter(
        QStringLiteral("O Sistema será atualizado agora!\rNão se preocupe! Normalmente, leva menos de 3 minutos!"));
    // The flag is set before the update page opens, so that it is already on when the page is
    // shown. The method returns even if the program is ending, and VerificaVersoes tests for that.
    SessaoVenda.ForcaAtualizacao = true;
    btVersaoClick();
}

// When the settings service is not active, the request is only logged and the caller carries on,
// so a start-up with a pending update does not stop here.
void TFVendas::btVersaoClick()
{
    // The settings form on its update page: when the updater starts, that page ends the program.
    if (ServicosConfiguracao().Ativo())
        ServicosConfiguracao().MostraConfiguracao(QString::fromUtf8("Atualização"));
    else
        GravaLog(QStringLiteral("Atualização do sistema indisponível neste terminal"));
}

void TFVendas::FormDestroy()
{
    // An exception skips the remaining steps of this block but not the releases after it, which
    // free the operator, the store and the printing object.
    try {
        if (DMConnect)
            DMConnect->DesconectaBanco(DMConnect->DBVenda);
        if (ParametrosSistema.Balanca)
            FinalizaBalanca();
        LiberaTefVenda();
        LiberaModulo(configNfe_, ParametrosSistema.NF_Config);
        if (ParametrosSistema.Biometria)
            LeitorDigital().Finaliza();
        ServicosDelivery().LiberaPedidos();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("FormDestroy: finalização interrompida"));
    }
    LiberaOperadorLogon();
    LiberaEmpresaVenda();
    delete Impressao;
    // Cleared so that nothing uses the freed object and a later delete does no harm.
    Impressao = nullptr;
    if (ParametrosSistema.ZapInteracao && fmDisplay)
        fmDisplay->close();
}

void TFVendas::FormClose()
{
    if (!DMDados)
        return;
    // A table left in insert or edit would keep an unfinished record; closing discards it and does
    // not save it. An inactive table is skipped, as it has no edit to cancel.
    if (DMDados->tbItem->State() != dsBrowse && DMDados->tbItem->State() != dsInactive)
        DMDados->tbItem->Cancel();
    if (DMDados->tbNota->State() == dsInsert || DMDados->tbNota->State() == dsEdit)
        DMDados->tbNota->Cancel();
}

void TFVendas::FormShow()
{
    EscalaFormulario(this);
}

bool TFVendas::FormKeyDown(QKeyEvent& tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Alt:
        return true;
    case Qt::Key_Escape:
        // Escape only turns a waiting state of 1 into 2; at other values it changes nothing. The
        // key is not consumed in either case.
        if (SessaoVenda.iCancelAguardaZ == 1)
            SessaoVenda.iCancelAguardaZ = 2;
        return false;
    case Qt::Key_F10:
        // F10 gives true except when the focus is in EdBarras, so that field still receives the
        // key.
        return focusWidget() != EdBarras;
    default:
        return false;
    }
}

void TFVendas::FormDeactivate()
{
    // There is no taskbar window to restore on this system.
}

void TFVendas::EncerraAplicacao()
{
    // The flag changes at once, while the quit is queued: Qt ignores a quit asked for before the
    // event loop runs, and this method can be called during the start-up.
    terminado_ = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TFVendas::closeEvent(QCloseEvent* evento)
{
    // Open edits are cancelled before the base class handles the event, while the window and the
    // tables are still in use.
    FormClose();
    QMainWindow::closeEvent(evento);
    // The application ends only if the close was accepted; an ignored close leaves it running.
    if (evento->isAccepted())
        EncerraAplicacao();
}

void TFVendas::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    // Qt sends this event both when the window gains and when it loses activation, so the second
    // test keeps only the loss.
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TFVendas::showEvent(QShowEvent* evento)
{
    // Qt sends this event each time the window is shown, so FormShow and the focus steps run again
    // whenever a hidden window comes back.
    QMainWindow::showEvent(evento);
    FormShow();
    // The component that has the focus is entered now, without waiting for the window to be
    // activated (a terminal may run the program alone on its display).
    AcompanhaFocoJanela();
    SincronizaFoco();
}
