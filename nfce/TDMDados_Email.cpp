/*
 * Sets up the mail component from the fiscal configuration and sends the loaded NFC-e to the
 * consumer. EnviaEmail configures the mail on each call, so changed settings take effect at the
 * next sending, and the document must already be in the fiscal component.
 */
#include "core/TDMDados.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuMailSmtp.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteEmail.h"
#include "nfce/ComponenteNfc.h"
#include "platform/maker/NorvaFls.h"

#include <exception>

void TDMDados::ConfiguraEmailFiscal()
{
    const std::shared_ptr<TVEZuMailSmtp> mail = GaranteComponenteEmail(*this);
    // Without a configuration the component keeps the settings it has, but is still attached
    // below.
    if (const TConfigNFE* config = ParametrosSistema.NF_Config) {
        const TConfigEmail& email = *config->ConfigEmail;
        mail->Host = email.SmtpHost;
        mail->Port = QString::number(email.SmtpPort);
        mail->Username = email.SmtpUser;
        mail->Password = email.SmtpPasswd;
        // The login serves as sender when no address of its own is set.
        mail->From = email.SmtpEmail.isEmpty() ? email.SmtpUser : email.SmtpEmail;
        mail->FromName = email.NomeRemetente;
        mail->SetSSL = email.SSL;
        mail->SetTLS = email.TLS;
    }
    GaranteComponenteNfc(*this, AcNFC).MAIL = mail;
}

bool TDMDados::EnviaEmail(const QString& Email)
{
    // Every refusal is thrown, so that one handler logs it, tells the operator and returns false.
    try {
        QStringList corpo { QStringLiteral("Em anexo a nota fiscal eletronica do consumidor"),
            QStringLiteral("Empresa.: ") + (SessaoVenda.Empresa ? SessaoVenda.Empresa->Fantasia : QString()) };
        if (SessaoVenda.NFCE.MODO == TTipoNFC::SAT)
            throw std::runtime_error("o envio do CF-e por email não está disponível neste terminal");
        ConfiguraEmailFiscal();
        // Read only after ConfiguraEmailFiscal, which has passed AcNFC through
        // GaranteComponenteNfc.
        TNotasFiscais& notas = AcNFC->NotasFiscais();
        if (notas.Count() == 0)
            throw std::runtime_error("nenhuma nota carregada");
        // Only the first document is sent; its key is added to the body as the last line.
        NotaFiscal& nota = notas.Items(0);
        corpo << QStringLiteral("Chave NFC-e: ") + nota.NFe().procNFe().chNFe;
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
