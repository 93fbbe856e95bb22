// The export page of the fiscal tools: the month's documents to folders, to zip archives in parts
// and by e-mail, each part mailed and what was done reported as it was.

#include "core/ArquivosIni.h"
#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "fiscal/services/unNorvaEmail.h"
#include "nfce/ArquivoZipPartes.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfcTools.h"
#include "platform/maker/NorvaFls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The text becomes part of the archive name, so changing it changes the names of the files sent.
// INU leaves the switch and shares the final return, which also serves as the value for anything
// unlisted.
QString TextoTipo(TDMNfce::TTipoXml tipo)
{
    switch (tipo) {
    case TDMNfce::TTipoXml::NFC:
        return QStringLiteral("NFC");
    case TDMNfce::TTipoXml::CFE:
        return QStringLiteral("CFE");
    case TDMNfce::TTipoXml::CNC:
        return QStringLiteral("CNC");
    case TDMNfce::TTipoXml::INU:
        break;
    }
    return QStringLiteral("INU");
}

// The export carries the consumers' identifications: it needs the fiscal-routines right.
bool AutorizaExportacao()
{
    // Two conditions must hold: the permission is granted and there is an authoriser with a code
    // above 0.
    return AutorizaPermissao(QStringLiteral("CHK_ROT_FISCAIS")) && EstadoAutorizacao.CodigoAutorizador > 0;
}

// An existing file is replaced and the folder must already exist. An empty text counts as written,
// since write() then returns 0; failure is a file that can't be opened or a negative result.
bool GravaTexto(const QString& arquivo, const QString& texto)
{
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return saida.write(texto.toUtf8()) >= 0;
}

} // namespace

// The month 2024-02 gives 2024-02-01 to 2024-02-29: adding a month and taking a day finds the last
// day without a table of month lengths. Text that doesn't form a valid month leaves the previous
// period in place.
void TfmNfcTools::AtualizaPeriodo()
{
    const QStringList partes = cbMes->currentText().split(QLatin1Char('-'));
    if (partes.size() != 2)
        return;
    const QDate inicio(partes[0].toInt(), partes[1].toInt(), 1);
    if (!inicio.isValid())
        return;
    PeriodoIni = inicio;
    PeriodoFim = inicio.addMonths(1).addDays(-1);
}

// Lists the month's NFC documents, with or without protocol, as sale code and Id. A month without
// them leaves the export and e-mail buttons disabled.
void TfmNfcTools::btLocalizaClick()
{
    AtualizaPeriodo();
    btLocaliza->setEnabled(false);
    btExporta->setEnabled(false);
    btEmail->setEnabled(false);
    mmLista->clear();
    const auto lista = DMNfce->ListaXmlPeriodo(PeriodoIni, PeriodoFim, TDMNfce::TTipoXml::NFC, false);
    for (const TDMNfce::TXmlExportado& x : lista)
        mmLista->appendPlainText(QString::number(x.Cupom) + QStringLiteral("  ") + x.Id);
    btExporta->setEnabled(!lista.isEmpty());
    btEmail->setEnabled(!lista.isEmpty());
    if (!lista.isEmpty())
        btExporta->setFocus();
    btLocaliza->setEnabled(true);
}

// The path comes from the document's date: a cancellation of 5 March 2024 under NFCe goes to
// NFCe/2024/03/canc/. cleanPath drops a trailing slash, so it is added back, and callers append
// the file name directly.
QString TfmNfcTools::VerificaPastaMes(const QString& pasta, const QDateTime& data, bool canc)
{
    QString destino = QDir::cleanPath(pasta + QStringLiteral("/") + QString::number(data.date().year())) + '/'
        + QStringLiteral("%1/").arg(data.date().month(), 2, 10, QLatin1Char('0'));
    if (canc)
        destino += QStringLiteral("canc/");
    // Creates the missing parent folders too, and an existing folder is no error. If it fails, the
    // write that follows fails and the document isn't counted.
    QDir().mkpath(destino);
    return destino;
}

// Returns the files written, while the bar advances for each document tried: with 10 documents and
// 1 failed write, the bar reaches 10 and the result is 9.
int TfmNfcTools::GeraXml(const QString& pasta, const QList<TDMNfce::TXmlExportado>& lista)
{
    pbExporta->setMaximum(static_cast<int>(lista.size()));
    pbExporta->setValue(0);
    int gerados = 0;
    for (const TDMNfce::TXmlExportado& x : lista) {
        if (GravaTexto(VerificaPastaMes(pasta, x.Data, x.Cancelamento) + x.Id + QStringLiteral(".xml"), x.Xml))
            ++gerados;
        pbExporta->setValue(pbExporta->value() + 1);
    }
    return gerados;
}

void TfmNfcTools::btExportaClick()
{
    AtualizaPeriodo();
    // The authorisation comes before any folder or file is created, so a refusal leaves the disk
    // as it was.
    if (!AutorizaExportacao())
        return;
    const QString raiz = edPasta->text();
    QDir().mkpath(raiz + QStringLiteral("NFCe"));
    QDir().mkpath(raiz + QStringLiteral("CFe"));
    int total = 0;
    if (chkCfe->isChecked())
        total += GeraXml(raiz + QStringLiteral("CFe"),
            DMNfce->ListaXmlPeriodo(PeriodoIni, PeriodoFim, TDMNfce::TTipoXml::CFE, false));
    // The cancellations go along with the NFC documents, into the same tree. The protocol check
    // box filters the NFC documents alone; cancellations are listed without that filter.
    if (chkNfc->isChecked()) {
        total += GeraXml(raiz + QStringLiteral("NFCe"),
            DMNfce->ListaXmlPeriodo(PeriodoIni, PeriodoFim, TDMNfce::TTipoXml::NFC, chkProtocolo->isChecked()));
        total += GeraXml(raiz + QStringLiteral("NFCe"),
            DMNfce->ListaXmlPeriodo(PeriodoIni, PeriodoFim, TDMNfce::TTipoXml::CNC, false));
    }
    MensagemEnter(QString::number(total) + QStringLiteral(" arquivos gerados!"));
}

// Writes the documents of one kind to a working folder, compresses them in parts and removes the
// working folder. Partes receives the archives made; an empty result means that there was nothing
// to archive or that the compression failed.
QString TfmNfcTools::ExportaXmlMes(int Ano, int Mes, TDMNfce::TTipoXml Tipo, QStringList* Partes)
{
    const QDate inicio(Ano, Mes, 1);
    AtualizaLabelEmail(lbResultado1, QStringLiteral("Gerando XML..."));
    const auto lista = DMNfce->ListaXmlPeriodo(
        inicio, inicio.addMonths(1).addDays(-1), Tipo, Tipo == TDMNfce::TTipoXml::NFC && chkProtocolo->isChecked());
    AtualizaLabelEmail(lbResultado1, QStringLiteral("Compactando Arquivo..."));
    pbExporta->setMaximum(static_cast<int>(lista.size()));
    pbExporta->setValue(0);
    // March 2024 gives the folder _temp20243/. The archives go to Zip/ instead and so survive the
    // cleanup at the end.
    const QString trabalho = PastaPrograma() + QStringLiteral("_temp%1%2/").arg(Ano).arg(Mes);
    const QString zip = PastaPrograma() + QStringLiteral("Zip/");
    QDir().mkpath(trabalho);
    QDir().mkpath(zip);
    QStringList arquivos;
    for (const TDMNfce::TXmlExportado& x : lista) {
        const QString arquivo = trabalho + x.Id + QStringLiteral(".xml");
        // Two documents with the same Id share one file, the later text replacing the earlier. The
        // test keeps that file from entering the archive twice.
        if (GravaTexto(arquivo, x.Xml) && !arquivos.contains(arquivo))
            arquivos.append(arquivo);
    }
    QString padrao;
    if (!arquivos.isEmpty()) {
        // For series 3 in March 2024 the NFC name ends in NFC-SR3_2024_03%s.zip. arg() fills the
        // numbered marks and leaves %s alone, which stays for the part.
        padrao = zip + QStringLiteral("NORVA_") + TextoTipo(Tipo) + QStringLiteral("-SR")
            + QString::number(ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0)
            + QStringLiteral("_%1_%2%s.zip").arg(Ano).arg(Mes, 2, 10, QLatin1Char('0'));
        try {
            // The parts are handed to the caller after the whole compression has succeeded, so a
            // failure halfway reports none of them.
            const QList<TParteZip> partes
                = CompactaEmPartes(arquivos, padrao, ParametrosSistema.TamanhoMaximoArquivoZip, [this] {
                      pbExporta->setValue(pbExporta->value() + 1);
                      // Keeps the window painted during a long compression. Other handlers may run
                      // at this point, so this loop must not depend on state that they change.
                      QApplication::processEvents();
                  });
            for (const TParteZip& p : partes)
                if (Partes)
                    Partes->append(p.Arquivo);
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("ExportaXmlMes: ") + MensagemErro(erro));
            MensagemEsc(QStringLiteral("Falha ao compactar arquivo!\r") + MensagemErro(erro));
            // An empty pattern tells the caller that no archive came out; the operator has already
            // seen the reason.
            padrao.clear();
        }
    }
    // Runs after success and failure alike. rmdir removes just an empty folder, so the files have
    // to go first; entryList gives bare names, hence the path in front.
    for (const QString& arquivo : QDir(trabalho).entryList(QDir::Files))
        QFile::remove(trabalho + arquivo);
    QDir().rmdir(trabalho);
    return padrao;
}

void TfmNfcTools::AtualizaLabelEmail(QLabel* linha, const QString& texto, const QString& cor)
{
    linha->setText(texto);
    // An empty style sheet brings the normal colour back after a navy or red result.
    linha->setStyleSheet(cor.isEmpty() ? QString() : QStringLiteral("color: ") + cor);
    linha->repaint();
}

void TfmNfcTools::btEmailClick()
{
    AtualizaPeriodo();
    // The suggested address is the one btSendMailClick saved after its last complete send; it is
    // empty if there was none.
    edEmail->setText(LeIni(
        PastaPrograma() + QStringLiteral("Norva.ini"), QStringLiteral("NFC"), QStringLiteral("MailXml"), QString()));
    pnEmail->show();
    // Opening the panel makes a new send possible, as btSendMailClick disables the button when it
    // starts.
    btSendMail->setEnabled(true);
    edEmail->setFocus();
}

// Mails one archive and returns whether it went. Both the counter and ListFiles include the failed
// ones, and btSendMailClick takes its totals from that list.
bool TfmNfcTools::EnviaEmailXml(const QString& arquivo)
{
    ++iNumFiles;
    // The pointer is borrowed from the configuration. Without e-mail settings the mail service
    // isn't configured here and the send is still tried.
    const TConfigEmail* cfg = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->ConfigEmail.get() : nullptr;
    if (cfg)
        ConfiguraEmail(cfg->SmtpHost, cfg->SmtpUser, QStringLiteral("Norva NFC"), cfg->SmtpPasswd,
            QString::number(cfg->SmtpPort), cfg->TLS, cfg->SSL, true);
    AtualizaLabelEmail(lbResultado1, QStringLiteral("Enviando e-mail: ") + arquivo + QStringLiteral("..."));
    const QString mes = cbMes->currentText();
    const QString serie = QString::number(ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0);
    bool enviado = false;
    // An exception becomes a logged failure, so that the caller's loop goes on with the next
    // archive.
    try {
        enviado = EnviaEmailAnexo(edEmail->text().trimmed(),
            QStringLiteral("XML ") + DadosEmitente.CNPJ + QStringLiteral(" Serie: ") + serie + QStringLiteral(" - ")
                + mes,
            QStringLiteral("Segue XML do mês ") + mes + QStringLiteral(" da empresa ") + DadosEmitente.CNPJ
                + QStringLiteral("-") + DadosEmitente.RAZAO,
            arquivo);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("EnviaEmailXml: ") + MensagemErro(erro));
        enviado = false;
    }
    // The number shows which attempt this was, with two digits: the third archive appears as 03.
    const QString numero = QStringLiteral("%1").arg(iNumFiles, 2, 10, QLatin1Char('0'));
    AtualizaLabelEmail(lbResultado2, (enviado ? QStringLiteral("Sucesso! ") : QStringLiteral("Falhou! ")) + numero,
        enviado ? QStringLiteral("navy") : QStringLiteral("red"));
    ListFiles.append(arquivo);
    return enviado;
}

void TfmNfcTools::btSendMailClick()
{
    btSendMail->setEnabled(false);
    // The list must start empty because its size at the end is the number of archives tried in
    // this send.
    ListFiles.clear();
    const QString endereco = edEmail->text().trimmed();
    if (!EmailValido(endereco)) {
        MensagemEsc(QStringLiteral("Digite um e-mail válido!"));
        return;
    }
    // The address is checked first, so the supervisor isn't called for a send that couldn't start.
    if (!AutorizaExportacao())
        return;
    AtualizaPeriodo();
    const int ano = PeriodoIni.year();
    const int mes = PeriodoIni.month();
    iNumFiles = 0;
    int falhas = 0;
    QList<TDMNfce::TTipoXml> tipos;
    if (chkNfc->isChecked())
        tipos.append(TDMNfce::TTipoXml::NFC);
    if (chkCfe->isChecked())
        tipos.append(TDMNfce::TTipoXml::CFE);
    // Cancellations follow either kind of document; with both boxes unchecked the list stays empty
    // and nothing is generated.
    if (!tipos.isEmpty())
        tipos.append(TDMNfce::TTipoXml::CNC);
    // Every part of every archive is mailed; a failed one does not stop the others.
    for (TDMNfce::TTipoXml tipo : tipos) {
        // A fresh list for each kind, so that the archives of the previous kind aren't mailed
        // again.
        QStringList partes;
        ExportaXmlMes(ano, mes, tipo, &partes);
        for (const QString& parte : partes)
            falhas += EnviaEmailXml(parte) ? 0 : 1;
    }
    // An empty list means that no archive reached the sending step, either for lack of documents
    // or because the compression failed with its own message.
    if (ListFiles.isEmpty()) {
        MensagemEsc(QStringLiteral("Nenhum documento do mês para enviar!"));
    } else if (falhas == 0) {
        MensagemEnter(QStringLiteral("Arquivo enviado com sucesso!\r") + QString::number(ListFiles.size())
            + QStringLiteral(" arquivo(s) enviado(s)"));
        // The address is remembered after a send without failures, so one that didn't work never
        // replaces the saved one.
        GravaIni(
            PastaPrograma() + QStringLiteral("Norva.ini"), QStringLiteral("NFC"), QStringLiteral("MailXml"), endereco);
    } else {
        // With 3 archives and 1 failure the message reads 1 de 3.
        MensagemEsc(QStringLiteral("Falha ao enviar e-mail!\r") + QString::number(falhas) + QStringLiteral(" de ")
            + QString::number(ListFiles.size()) + QStringLiteral(" arquivo(s) não enviado(s)"));
    }
    // Both lines are emptied and lose their colour before the panel is hidden, so the next opening
    // doesn't show the result of this send.
    AtualizaLabelEmail(lbResultado1, QString());
    AtualizaLabelEmail(lbResultado2, QString());
    pnEmail->hide();
}
