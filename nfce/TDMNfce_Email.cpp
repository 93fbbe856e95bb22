#include "core/ArquivosIni.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuMailSmtp.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteEmail.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"
#include "printing/reports/TVEZuSATExtratoFortes.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <exception>
#include <stdexcept>

void TDMNfce::ConfiguraEmailFiscal()
{
    const std::shared_ptr<TVEZuMailSmtp> mail = GaranteComponenteEmail(*this);
    if (const TConfigNFE* config = ParametrosSistema.NF_Config) {
        const TConfigEmail& email = *config->ConfigEmail;
        mail->Host = email.SmtpHost;
        mail->Port = QString::number(email.SmtpPort);
        mail->Username = email.SmtpUser;
        mail->Password = email.SmtpPasswd;
        mail->From = email.SmtpEmail.isEmpty() ? email.SmtpUser : email.SmtpEmail;
        mail->FromName = email.NomeRemetente;
        mail->SetSSL = email.SSL;
        mail->SetTLS = email.TLS;
    }
    GaranteComponenteNfc(*DMDados, DMDados->AcNFC).MAIL = mail;
    AcSAT().MAIL = mail;
}

bool TDMNfce::EnviaEmail(const QString& Email)
{
    try {
        QStringList corpo { QStringLiteral("Em anexo a nota fiscal eletronica do consumidor"),
            QStringLiteral("Empresa.: ") + (SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString()) };
        ConfiguraEmailFiscal();
        if (SessaoVenda.NFCE.MODO == TTipoNFC::SAT) {
            TVEZuSAT& sat = AcSAT();
            corpo << QStringLiteral("Chave CF-e: ") + sat.CFe.infCFe.ID << QString() << QString();
            // The extract of this CF-e is written as PDF where the mail takes it from, so that a
            // file left by an earlier sale never goes in its place; a file that cannot be written
            // fails the mail.
            const QString pasta = PastaPrograma() + QStringLiteral("#NFC_XML/SAT/");
            const QString extrato = pasta + QStringLiteral("ExtratoCFe.pdf");
            QByteArray pdf;
            TVEZuSATExtratoFortes formulario;
            formulario.ImprimirExtrato(pdf, &sat.CFe);
            QDir().mkpath(pasta);
            QFile arquivo(extrato);
            if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(pdf) != pdf.size())
                throw std::runtime_error("extrato não gravado: " + extrato.toStdString());
            arquivo.close();
            sat.EnviarEmail(Email, QStringLiteral("Cupom fiscal eletronico"), corpo, {}, { extrato });
            GravaLog(QStringLiteral("Email do CF-e enviado"));
            return true;
        }
        TNotasFiscais& notas = DMDados->AcNFC->NotasFiscais();
        if (notas.Count() == 0)
            throw std::runtime_error("nenhuma nota carregada");
        NotaFiscal& nota = notas.Items(0);
        corpo << QStringLiteral("Chave NFC-e: ") + nota.NFe().procNFe().chNFe;
        // The receipt printer's DANFCe makes no PDF: for the mail the report form writes it, in the
        // terminal's PDF folder, and the printer's stays linked afterwards.
        TVEZuDFeDANFeReport* const ligado = DMDados->AcNFC->DANFE;
        TVEZuNFeDANFCeFortes formulario;
        const bool trocado = !ligado || ligado == DMImpressao->DanfeNFCEscPos;
        if (trocado) {
            QDir().mkpath(formulario.PathPDF());
            QFile::setPermissions(
                formulario.PathPDF(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            DMDados->AcNFC->SetDANFE(&formulario);
        }
        const auto religa = qScopeGuard([&] {
            if (trocado)
                DMDados->AcNFC->SetDANFE(ligado);
        });
        nota.EnviarEmail(Email, QStringLiteral("Nota fiscal eletronica do consumidor"), corpo);
        GravaLog(QStringLiteral("Email da NFC-e enviado"));
        return true;
    } catch (const std::exception& erro) {
        const QString texto = QString::fromUtf8(erro.what());
        GravaLog(QStringLiteral("Falha ao enviar email: ") + texto);
        MensagemEnter(QStringLiteral("Falha ao enviar email!\r") + texto);
        return false;
    }
}
