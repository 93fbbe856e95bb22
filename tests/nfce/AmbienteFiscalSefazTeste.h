#pragma once
// The terminal's data modules with the XML database of the half-year and the shared fiscal
// component pointed at the fake tax authority: what the fiscal windows of a terminal need. A sale
// is authorised at the fake and stored as the issuing window stores it.

#include "core/CatalogoEstrutura.h"
#include "core/TDMBancoXml.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "fiscal/services/TWebServices.h"
#include "nfce/ComponenteNfc.h"

#include "tests/fiscal/services/AmbienteSefazTeste.h"
#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

class TAmbienteFiscalSefaz : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        TBancoTerminalTeste::SetUp();
        xml = DMConnect->dbXml;
        for (const TPassoEstrutura& passo : TabelasBancoXml())
            if (!passo.Coluna)
                xml->Execute(QStringLiteral("CREATE TABLE ") + QString::fromLatin1(passo.Tabela) + QLatin1Char(' ')
                    + QString::fromLatin1(passo.Definicao));
        // The demo supervisor (every right) and the master user of the maker, who authorises nothing.
        banco->Execute("INSERT INTO SENHA VALUES (2, '4321', 'F', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T')");
        banco->Execute("INSERT INTO SENHA VALUES (1000, '9999', 'F', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T')");
        banco->Execute("INSERT INTO SENHA VALUES (3, '5555', 'F', 'T', 'T', 'F', 'T', 'T', 'F', 'T', 'T', 'T')");
        for (int codigo : { 1, 2, 3, 1000 })
            banco->Execute(
                QStringLiteral("INSERT INTO FUNCIONARIO (COD_FUNC, NOME) VALUES (%1, 'FUNC %1')").arg(codigo));
        CriaTabelaCatalogo(banco, "log_autoriza");
        operador.Codigo = 1;
        SessaoVenda.FuncLogon = &operador;
        config->Serie_NF = 1;
        componente = &GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
        AmbienteSefazTeste::ConfiguraComponente(*componente, sefaz.TabelaServicos());
        componente->Configuracoes().Arquivos().Salvar = false;
    }

    // The till's NFC-e number `numero` of series 1 as the list's only document.
    NotaFiscal& NovaNota(int numero, TnfTipoEmissao tpEmis)
    {
        componente->NotasFiscais().Clear();
        NotaFiscal& nota = componente->NotasFiscais().Add();
        nota.NFe() = ConstrutorNFeTeste::NFCeTeste();
        nota.NFe().Ide.nNF = numero;
        nota.NFe().Ide.cNF = 10000000 + numero;
        nota.NFe().Ide.tpEmis = tpEmis;
        if (tpEmis != TnfTipoEmissao::teNormal) {
            nota.NFe().Ide.dhCont = ConstrutorNFeTeste::Emissao();
            nota.NFe().Ide.xJust = QStringLiteral("Sem conexao com a internet no momento");
        }
        return nota;
    }

    // That NFC-e authorised by the fake; its key.
    QString AutorizaNaSefaz(int numero, TnfTipoEmissao tpEmis = TnfTipoEmissao::teNormal)
    {
        NotaFiscal& nota = NovaNota(numero, tpEmis);
        nota.Assinar();
        EXPECT_TRUE(componente->WebServices().Envia(QStringLiteral("1"), true));
        return nota.NumID();
    }

    // The document as it left the till (signed, without protocol): for an off-line document.
    QString AssinadaSemEnvio(int numero, TnfTipoEmissao tpEmis)
    {
        NotaFiscal& nota = NovaNota(numero, tpEmis);
        nota.Assinar();
        const QString texto = nota.XMLAssinado();
        componente->NotasFiscais().Clear();
        return texto;
    }

    // The sale of that NFC-e in vnd_nota (code series × 1,000,000 + number).
    int InsereVenda(int numero, const QString& chave, double total = 10.0, const char* formaPag = "D", int cliente = 0)
    {
        const int cupom = 1000000 + numero;
        banco->Execute(
            "INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, COD_CLI, COD_FUNC, NF_SERIE, NF_NUMERO, NF_MODELO, "
            "NF_CHAVE, DATA_EMISSAO, VLR_TOTAL, CHK_CUPOM_EXCLUIDO, FLG_FORMA_PAG, CHK_EXPORTADO, "
            "CHK_CANCELADO_ECF) VALUES (1, :c, :cli, 1, 1, :n, '65', :k, :d, :t, 'F', :fp, 'T', 'F')",
            { "c", "cli", "n", "k", "d", "t", "fp" },
            { cupom, cliente, numero, chave, ConstrutorNFeTeste::Emissao(), total, QString::fromLatin1(formaPag) });
        return cupom;
    }

    TUsuario operador; // the logged operator
    TServidorSefazTeste sefaz;
    TVEZuNFe* componente = nullptr;
    TConexaoBanco* xml = nullptr;
};
