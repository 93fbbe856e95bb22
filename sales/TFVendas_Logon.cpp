// The logon of the operator and the leaving of the till.

#include "sales/TFVendas.h"

#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TfmLogon.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>

// True only when at least one LED could be read and none is lit. Two keyboards reading 0 and 1
// give false, 0 and 0 give true; with no LED folder or no readable file the state is unknown and
// the result is false, so no warning appears.
bool TFVendas::TecladoNumericoDesligado(const QString& pastaLeds)
{
    const QStringList leds
        = QDir(pastaLeds).entryList({ QStringLiteral("*numlock*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    bool algum = false;
    for (const QString& led : leds) {
        QFile brilho(pastaLeds + QLatin1Char('/') + led + QStringLiteral("/brightness"));
        if (!brilho.open(QIODevice::ReadOnly))
            continue;
        algum = true;
        // The trim drops the line end of the file; text that is not a number converts to 0 and
        // counts as unlit.
        if (brilho.readAll().trimmed().toInt() > 0)
            return false;
    }
    return algum;
}

// Also called again by LocalizaProduto after a lost connection, so its steps must bear repetition
// within one run of the program.
bool TFVendas::Logon()
{
    LigaEventosOperador();
    if (SessaoVenda.iAbort == 0 && TecladoNumericoDesligado())
        MensagemEsc(QString::fromUtf8("O Teclado Numérico Está Desligado!"));
    int resultado = mrNone;
    {
        // The inner block destroys the logon form before the application is ended or the movement
        // is started.
        TfmLogon fm(this);
        resultado = fm.Mostra();
    }
    // Only mrNo leaves; any other result goes on as a logon, and FuncLogon must be set by then
    // because its name is read below.
    if (resultado == mrNo) {
        EncerraAplicacao();
        return false;
    }
    SessaoVenda.FormAtiva = this;
    lbFuncionario->setText(QStringLiteral("OPER: ") + SessaoVenda.FuncLogon->Nome);
    // Must follow the logon form, since the movement date and the cash totals are worked out for
    // the operator in FuncLogon.
    InicializaMovimento();
    // A failure with the logo is recorded and does not undo a logon already made.
    try {
        VerificaImagemLogo();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("VerificaImagemLogo: logo não verificado"));
    }
    return true;
}

void TFVendas::AbandonaCaixa()
{
    TConsultaBanco* total = DMDados->qrTotal;
    // A closed total query counts as 0, which does not block leaving.
    const double valor = total->Active() && total->FindField(QStringLiteral("Total"))
        ? total->FieldByName(QStringLiteral("Total")).AsFloat()
        : 0.0;
    // The till is not left with a sale open; the key says why rather than doing nothing.
    if (SessaoVenda.iItem != 0 && valor != 0.0) {
        MensagemEsc(QString::fromUtf8("Operação não pode ser realizada com cupom aberto!"));
        return;
    }
    if (MensagemSat(QStringLiteral("Sair?"), 0, 1, ParametrosSistema.SairNaoPadrao ? 1 : 0, 0, 0) != mrYes)
        return;
    // Items can remain here only with a total of 0; that receipt is marked as excluded before the
    // program ends. If the mark cannot be saved it is logged and the leaving continues.
    if (SessaoVenda.iItem != 0) {
        TConsultaBanco* nota = DMDados->tbNota;
        nota->Edit();
        nota->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).SetValue(QStringLiteral("T"));
        if (!DMDados->GravaRegistro(nota, QStringLiteral("Notas")))
            GravaLog(QStringLiteral("Sair: venda aberta não marcada como excluída"));
    }
    MensagemEnter(QString::fromUtf8("Faça backup dos documentos eletrônicos gerados por este caixa.\r"
                                    "A legislação tributária determina a guarda dos documentos por 5 anos.\r"
                                    "Basta copiar a pasta:\r\r")
        + PastaPrograma() + QStringLiteral("#NFC_XML"));
    close();
    EncerraAplicacao();
}

void TFVendas::LigaEventosOperador()
{
    // Logon can run several times, and each further connect would add another call per signal:
    // tmSangTimer run twice per tick would hide and show the image at once, and the blinking would
    // stop.
    if (eventosOperadorLigados_)
        return;
    eventosOperadorLigados_ = true;
    QObject::connect(tmSystem, &QTimer::timeout, this, [this] { tmSystemTimer(); });
    QObject::connect(tmSang, &QTimer::timeout, this, [this] { tmSangTimer(); });
    QObject::connect(btNfcPendentes, &QPushButton::clicked, this, [this] { btNfcPendentesClick(); });
    QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // These two are single callbacks that an assignment replaces, unlike the signal connections
    // above, which add up.
    DsNota.OnDataChange = [this] { DsNotaDataChange(); };
    dsIdent.OnStateChange = [this] { dsIdentStateChange(); };
}
