// Printing the receipts of the CF-e held through the linked extrato, and mailing the CF-e.
#include "fiscal/services/TVEZuMail.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoClass.h"
#include "tests/sat/CFeTeste.h"
#include "tests/sat/SatTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

class TExtratoGravador : public TVEZuSATExtratoClass {
public:
    void ImprimirExtrato() override { feito << "venda:" + VEZuSAT()->CFe.infCFe.ID; }
    void ImprimirExtratoResumido() override { feito << "resumido"; }
    void ImprimirExtratoCancelamento() override { feito << "cancelamento:" + VEZuSAT()->CFeCanc.infCFe.chCanc; }
    QStringList feito;
};

class TCorreioGravador : public TVEZuMail {
public:
    void Clear() override { feito << "Clear"; }
    void AddAddress(const QString& e) override { feito << "Para:" + e; }
    void SetSubject(const QString& a) override { feito << "Assunto:" + a; }
    void SetBody(const QString& c) override { feito << "Corpo:" + c; }
    void SetAltBody(const QString& c) override { feito << "Alternativo:" + c; }
    void ClearAttachments() override { }
    void AddAttachment(const QByteArray& d, const QString& n) override
    {
        feito << "Anexo:" + n + (d.contains("<CFe>") ? "=CFe" : "=?");
    }
    void AddAttachmentFile(const QString& a) override { feito << "Arquivo:" + a; }
    void AddCC(const QString& e) override { feito << "CC:" + e; }
    void AddBCC(const QString&) override { }
    void AddReplyTo(const QString&) override { }
    void Send() override { feito << "Envia"; }
    QStringList feito;
};

TEST(SatExtrato, PrintsThroughTheLinkedExtratoOnlyWithADocument)
{
    TVEZuSAT sat;
    EXPECT_EQ(ErroSat([&] { sat.ImprimirExtrato(); }), "Nenhum componente \"VEZuSATExtrato\" associado");
    {
        TExtratoGravador extrato;
        sat.SetExtrato(&extrato);
        EXPECT_EQ(extrato.VEZuSAT(), &sat);
        EXPECT_EQ(ErroSat([&] { sat.ImprimirExtrato(); }), "Nenhum CFe carregado na memória");
        EXPECT_EQ(ErroSat([&] { sat.ImprimirExtratoCancelamento(); }), "Nenhum CFeCanc ou CFe carregado na memória");
        sat.CFe.SetXMLString(AmostraCFe(kVendaAutorizada));
        sat.CFe2CFeCanc();
        sat.ImprimirExtrato();
        sat.ImprimirExtratoCancelamento(); // passes through the sale: the cancellation has no key yet
        EXPECT_EQ(extrato.feito,
            QStringList({ "venda:35210814200166000166599000238700000482452078",
                "cancelamento:CFe35210814200166000166599000238700000482452078" }));
    }
    EXPECT_EQ(sat.Extrato(), nullptr); // the extrato unlinked itself
}

TEST(SatExtrato, MailsTheCFeAsADPlusItsKey)
{
    TVEZuSAT sat;
    EXPECT_EQ(ErroSat([&] { sat.EnviarEmail("a@b.c", "x"); }), "Componente VEZuMail não associado");
    auto correio = std::make_shared<TCorreioGravador>();
    sat.MAIL = correio;
    sat.ConfigArquivos.PrefixoArqCFe = "CFe-";
    sat.CFe.infCFe.ID = "35210814200166000166599000238700000482452078"; // filled, never generated
    sat.EnviarEmail("cliente@exemplo.com.br", "Cupom fiscal eletronico", { "<b>Obrigado</b>" }, {}, { "/tmp/e.pdf" });
    EXPECT_EQ(correio->feito,
        QStringList({ "Clear", "Para:cliente@exemplo.com.br", "Assunto:Cupom fiscal eletronico",
            "Corpo:<b>Obrigado</b>", "Alternativo:Obrigado",
            "Anexo:AD35210814200166000166599000238700000482452078.xml=CFe", "Arquivo:/tmp/e.pdf", "Envia" }));
}

} // namespace
