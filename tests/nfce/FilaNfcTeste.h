#pragma once
// The send queue of a terminal against the fake tax authority: the sales and XML databases of the
// test store in a home of their own, the fiscal module on those connections with its component
// pointed at the fake, and the rows of a sale written with the store's own writer from documents
// signed with the store's certificate (on line, or the off-line twin of the same sale).

#include "core/CatalogoEstrutura.h"
#include "core/TDMBancoXml.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"

#include "tests/fakes/sefaz/TFalhasSefaz.h"
#include "tests/fakes/sefaz/TServidorSefazTeste.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

#include <QMap>

#include <memory>

class TFilaNfcTeste : public TBancoFiscalTeste {
protected:
    void SetUp() override
    {
        TBancoFiscalTeste::SetUp();
        xml = DMConnect->dbXml;
        CriaTabelasXml(QString());
        fiscal = std::make_unique<TDMFiscal>();
        DMFiscal = fiscal.get();
        fiscal->IniciaConexao(xml, banco);
        AmbienteSefazTeste::ConfiguraComponente(fiscal->AcNFC(), sefaz.TabelaServicos());
        AmbienteSefazTeste::ConfiguraComponente(emissor, sefaz.TabelaServicos());
        ParametrosSistema.CFG_NFC_CARREGADA = true;
        ParametrosSistema.IsCancelaEnvioPendente = false;
        DefineUf("SP");
    }

    void TearDown() override
    {
        DMFiscal = nullptr;
        fiscal.reset();
        TBancoFiscalTeste::TearDown();
    }

    // The three tables of an XML database; empty name: the connection's current one.
    void CriaTabelasXml(const QString& base) { CriaTabelasBancoXml(xml, base); }

    // The sale's vnd_nota row (number = code).
    void Venda(int cupom, const QDateTime& data = QDateTime(QDate(2026, 12, 21), QTime(10, 0)))
    {
        banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO, DATA_EMISSAO) "
                       "VALUES (:c, 1, :n, '65', :d)",
            { "c", "n", "d" }, { cupom, cupom, data });
    }

    // The sale's document signed by the store: on line, or its off-line twin (contingency since
    // its issue time).
    QString Documento(int cupom, bool off)
    {
        TNotasFiscais& notas = emissor.NotasFiscais();
        notas.Clear();
        NotaFiscal& nota = notas.Add();
        nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
        nota.NFe().Ide.nNF = cupom;
        nota.NFe().Ide.cNF = 10000000 + cupom % 10000000;
        if (off) {
            nota.NFe().Ide.tpEmis = TnfTipoEmissao::teOffLine;
            nota.NFe().Ide.dhCont = nota.NFe().Ide.dEmi;
            nota.NFe().Ide.xJust = QStringLiteral("Problemas tecnicos de conexao");
        }
        nota.Assinar();
        return nota.XMLAssinado();
    }

    // Writes the row of the sale and mode with the store's writer.
    void Grava(int cupom, int modo, const QString& documento, const QString& letra, const QString& prot = QString())
    {
        ASSERT_TRUE(DMNfce->GravaDocNfc(cupom, QString(), documento, letra, prot, QString(), modo, 0));
    }

    // The document as the authority took it (sent by the issuing terminal); its nfeProc.
    QString AutorizaNaSefaz(const QString& documento)
    {
        emissor.NotasFiscais().Clear();
        emissor.NotasFiscais().LoadFromString(documento);
        EXPECT_NO_THROW(emissor.WebServices().Envia(QStringLiteral("1"), true));
        return emissor.NotasFiscais().Items(0).XMLOriginal();
    }

    static QString Chave(const QString& documento)
    {
        const qsizetype p = documento.indexOf(QStringLiteral("Id=\"NFe"));
        return p < 0 ? QString() : documento.mid(p + 7, 44);
    }

    // The letter of each row of the sale by mode; the table of the current database unless named.
    QMap<int, QString> Letras(int cupom, const QString& tabela = QStringLiteral("nfe_documento"))
    {
        QMap<int, QString> letras;
        for (const QVariantList& l :
            xml->Consulta(
                   "select modo_emissao, flg_enviada from " + tabela + " where cod_vnd_nota = :c", { "c" }, { cupom })
                .Linhas)
            letras.insert(l.value(0).toInt(), l.value(1).toString());
        return letras;
    }

    QVariant Coluna(int cupom, int modo, const QString& coluna)
    {
        const TResultadoSql r
            = xml->Consulta("select " + coluna + " from nfe_documento where cod_vnd_nota = :c and modo_emissao = :m",
                { "c", "m" }, { cupom, modo });
        return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
    }

    // The sale's authorised documents at the authority.
    int AutorizadasNaSefaz(const QStringList& chaves) const
    {
        int n = 0;
        for (const QString& c : chaves)
            n += sefaz.Autorizada(c) ? 1 : 0;
        return n;
    }

    TServidorSefazTeste sefaz;
    TVEZuNFe emissor; // the issuing terminal's component
    std::unique_ptr<TDMFiscal> fiscal;
    TConexaoBanco* xml = nullptr;
};
