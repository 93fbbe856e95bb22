// The business rules of the document: a clean NFC-e and a clean NF-e pass every rule, and for each
// general, NFC-e, NF-e and authorised-download rule a document that breaks it (and, where the rules
// are tied, the rule beside it) gives exactly its code.

#include "tests/fiscal/services/RegrasNegocioTeste.h"

using namespace RegrasNegocioTeste;

namespace {

// Both tables rest on this test: a row's code can be put down to its edit only because the
// unedited document gives none. When this test and many rows fail together, look here first.
TEST(TRegrasNegocioNFeTest, CleanDocumentsPassEveryRule)
{
    for (int modelo : { 65, 55 }) {
        // Both models run through the same lines; the trace adds the model to a failure message.
        SCOPED_TRACE(modelo);
        TNFe nfe = DocumentoTeste(modelo);
        const TResultado r = Valida(nfe);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.erro, QString());
    }
}

TEST(TRegrasNegocioNFeTest, TheTextNamesTheDocumentAndEndsEveryLine)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) { n.Ide.tpNF = TnfTipoNFe::tnEntrada; });
    EXPECT_FALSE(r.ok);
    // The whole text is compared, heading with document number 123 included, so a change of
    // wording, accent or line end fails here.
    EXPECT_EQ(r.erro,
        QStringLiteral(
            "Erro(s) nas Regras de negócios da nota: 123\r\n706-Rejeição: NFC-e para operação de entrada\r\n"));
}

// The rows are built like those of the item table, but some edits change the configuration and so
// name the second parameter c. The key in infNFe.ID carries the issuer's CNPJ, the number, the
// month of emission, tpEmis and cNF. Changing one of them alone gives 502, which the chave row
// does on purpose; rows that aim at another rule bring the key up to date after the change. Where
// several codes are listed, one edit breaks rules that depend on each other.
const TCaso kCasos[] = {
    // General rules.
    { "versao", 65, { "701" },
        [](TNFe& n, auto&...) {
            n.infNFe.Versao = 3.0;
            // Clearing the change alone would leave the payments above the total, so vPag comes
            // down with it and 701 stands alone.
            n.pag[0].vPag = 10;
            n.pag.vTroco = 0;
        } },
    { "chave", 65, { "502" }, [](TNFe& n, auto&...) { n.Ide.nNF = 124; } },
    { "digito_chave", 65, { "502", "253" },
        [](TNFe& n, auto&...) {
            // left(46) keeps "NFe" and 43 digits; the check digit goes up by one and wraps at ten,
            // so 4 becomes 5 and 9 becomes 0, which is always wrong. The ID no longer matches the
            // fields either, hence 502 beside 253.
            n.infNFe.ID = n.infNFe.ID.left(46) + QString::number((n.infNFe.ID.right(1).toInt() + 1) % 10);
        } },
    { "codigo_numerico", 65, { "897" },
        [](TNFe& n, auto&...) {
            n.Ide.cNF = 12345678;
            RefazChave(n);
        } },
    { "uf_autorizadora", 65, { "226" }, [](TNFe&, TConfiguracoesNFe& c) { c.WebServices().SetUF(kRio); } },
    { "emissao_futura", 65, { "703" },
        [](TNFe& n, auto&...) {
            // Dates are offsets from kAgora, so no row depends on a calendar day written into it.
            n.Ide.dEmi = kAgora.addSecs(600);
            RefazChave(n);
        } },
    { "emissao_atrasada", 55, { "228" },
        [](TNFe& n, auto&...) {
            n.Ide.dEmi = kAgora.addDays(-31);
            // 31 days back always lands in an earlier month, so the old key could not match.
            RefazChave(n);
        } },
    { "municipio_fg_digito", 65, { "270" }, [](TNFe& n, auto&...) { n.Ide.cMunFG = 3550307; } },
    { "municipio_fg_uf", 65, { "271" }, [](TNFe& n, auto&...) { n.Ide.cMunFG = 3304557; } },
    { "svc_sem_contingencia", 55, { "570" },
        [](TNFe& n, auto&...) {
            // Only the document asks for SVC here. svc_configurado does the reverse, configuration
            // only, and gets 713.
            n.Ide.tpEmis = TnfTipoEmissao::teSVCAN;
            RefazChave(n);
        } },
    { "scan_configurado", 55, { "571" },
        [](TNFe&, TConfiguracoesNFe& c) { c.Geral().FormaEmissao = TnfTipoEmissao::teSCAN; } },
    { "svc_configurado", 55, { "713" },
        [](TNFe&, TConfiguracoesNFe& c) { c.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN; } },
    { "ambiente", 65, { "252" },
        [](TNFe&, TConfiguracoesNFe& c) { c.WebServices().Ambiente = TnfTipoAmbiente::taProducao; } },
    { "avulsa_contingencia", 55, { "370" },
        [](TNFe& n, auto&...) {
            n.Ide.procEmi = TnfProcessoEmissao::peAvulsaFisco;
            Contingencia(n, TnfTipoEmissao::teContingencia);
        } },
    { "justificativa_normal", 65, { "556" }, [](TNFe& n, auto&...) { n.Ide.xJust = QStringLiteral("X"); } },
    { "contingencia_sem_justificativa", 55, { "557" },
        [](TNFe& n, auto&...) {
            // Set by hand, because Contingencia also supplies the justification and 557 would not
            // appear.
            n.Ide.tpEmis = TnfTipoEmissao::teContingencia;
            RefazChave(n);
        } },
    { "contingencia_futura", 55, { "558" },
        [](TNFe& n, auto&...) {
            Contingencia(n, TnfTipoEmissao::teContingencia);
            // Assigned after Contingencia, so that this date is the one that stays.
            n.Ide.dhCont = kAgora.addSecs(3600);
        } },
    { "contingencia_atrasada", 55, { "569" },
        [](TNFe& n, auto&...) {
            Contingencia(n, TnfTipoEmissao::teContingencia);
            n.Ide.dhCont = kAgora.addDays(-40);
        } },
    { "cnpj_emitente", 65, { "207", "253" },
        [](TNFe& n, auto&...) {
            n.Emit.CNPJCPF = kCNPJInvalido;
            // Rebuilt around the invalid CNPJ so that 502 stays out; 253 is still listed beside
            // 207.
            RefazChave(n);
        } },
    { "municipio_emitente_digito", 65, { "272" }, [](TNFe& n, auto&...) { n.Emit.EnderEmit.cMun = 3550307; } },
    { "municipio_emitente_uf", 65, { "273", "226" }, [](TNFe& n, auto&...) { n.Emit.EnderEmit.cMun = 3304557; } },
    { "ie_emitente_vazia", 65, { "229", "209" }, [](TNFe& n, auto&...) { n.Emit.IE.clear(); } },
    { "ie_emitente", 65, { "209" }, [](TNFe& n, auto&...) { n.Emit.IE = QStringLiteral("110042490115"); } },
    { "cnpj_destinatario", 65, { "208" },
        [](TNFe& n, auto&...) { n.Dest.CNPJCPF = QStringLiteral("33657677000157"); } },
    { "retirada_exterior", 55, { "513", "277" },
        [](TNFe& n, auto&...) {
            n.Retirada.UF = QStringLiteral("EX");
            // A right code, but one of São Paulo: its prefix 35 does not belong to EX, which
            // brings 277 beside 513.
            n.Retirada.cMun = 3550308;
        } },
    { "retirada_digito", 55, { "276" },
        [](TNFe& n, auto&...) {
            n.Retirada.UF = QStringLiteral("SP");
            n.Retirada.xMun = QStringLiteral("SAO PAULO");
            // São Paulo is 3550308. Doubling every second digit of 355030 and adding the digits
            // gives 3 + 1 + 5 + 0 + 3 + 0 = 12, so the check digit is 8. A final 7 keeps the state
            // prefix and breaks only the digit.
            n.Retirada.cMun = 3550307;
        } },
    { "retirada_uf", 55, { "277" },
        [](TNFe& n, auto&...) {
            n.Retirada.UF = QStringLiteral("SP");
            // The check digit is right, so 276 stays out; the prefix 33 is Rio de Janeiro and not
            // SP.
            n.Retirada.cMun = 3304557;
        } },
    { "entrega_exterior", 55, { "515", "279" },
        [](TNFe& n, auto&...) {
            // Entrega repeats the three Retirada rows with 515, 278 and 279 in place of 513, 276
            // and 277, so a rule that reads the wrong address shows up.
            n.Entrega.UF = QStringLiteral("EX");
            n.Entrega.cMun = 3550308;
        } },
    { "entrega_digito", 55, { "278" },
        [](TNFe& n, auto&...) {
            n.Entrega.UF = QStringLiteral("SP");
            n.Entrega.xMun = QStringLiteral("SAO PAULO");
            n.Entrega.cMun = 3550307;
        } },
    { "entrega_uf", 55, { "279" },
        [](TNFe& n, auto&...) {
            n.Entrega.UF = QStringLiteral("SP");
            n.Entrega.cMun = 3304557;
        } },
    { "cnpj_transportador", 55, { "542" }, [](TNFe& n, auto&...) { n.Transp.Transporta.CNPJCPF = kCNPJInvalido; } },
    { "cpf_transportador", 55, { "543" }, [](TNFe& n, auto&...) { n.Transp.Transporta.CNPJCPF = kCPFInvalido; } },
    { "uf_transportador", 55, { "559", "544" },
        [](TNFe& n, auto&...) { n.Transp.Transporta.IE = QStringLiteral("110042490114"); } },
    { "ie_transportador", 55, { "544" },
        [](TNFe& n, auto&...) {
            n.Transp.Transporta.IE = QStringLiteral("123");
            // The UF keeps out 559, which uf_transportador gets for an IE without a state.
            n.Transp.Transporta.UF = QStringLiteral("SP");
        } },

    // Rules of the NFC-e.
    { "nfce_atrasada", 65, { "704" },
        [](TNFe& n, auto&...) {
            n.Ide.dEmi = kAgora.addSecs(-600);
            RefazChave(n);
        } },
    { "nfce_saida", 65, { "705" }, [](TNFe& n, auto&...) { n.Ide.dSaiEnt = n.Ide.dEmi; } },
    { "nfce_entrada", 65, { "706" }, [](TNFe& n, auto&...) { n.Ide.tpNF = TnfTipoNFe::tnEntrada; } },
    { "nfce_interestadual", 65, { "707" },
        [](TNFe& n, auto&...) { n.Ide.idDest = TnfDestinoOperacao::doInterestadual; } },
    { "nfce_danfe", 65, { "709" }, [](TNFe& n, auto&...) { n.Ide.tpImp = TnfTipoImpressao::tiRetrato; } },
    { "nfce_offline_sp", 65, { "712" }, [](TNFe& n, auto&...) { Contingencia(n, TnfTipoEmissao::teOffLine); } },
    { "nfce_scan", 65, { "782" },
        [](TNFe& n, TConfiguracoesNFe& c) {
            // Configuration and document have to agree on the type. Set on one side only, SCAN in
            // the configuration gives 571 and SVC gives 713 there or 570 in the document, as the
            // NF-e rows show.
            c.Geral().FormaEmissao = TnfTipoEmissao::teSCAN;
            n.Ide.tpEmis = TnfTipoEmissao::teSCAN;
            RefazChave(n);
        } },
    { "nfce_svc", 65, { "783" },
        [](TNFe& n, TConfiguracoesNFe& c) {
            c.Geral().FormaEmissao = TnfTipoEmissao::teSVCAN;
            n.Ide.tpEmis = TnfTipoEmissao::teSVCAN;
            RefazChave(n);
        } },
    { "nfce_finalidade", 65, { "715" }, [](TNFe& n, auto&...) { Complementar(n); } },
    { "nfce_nao_consumidor", 65, { "716" }, [](TNFe& n, auto&...) { n.Ide.indFinal = TnfConsumidorFinal::cfNao; } },
    { "nfce_nao_presencial", 65, { "717" },
        [](TNFe& n, auto&...) { n.Ide.indPres = TnfPresencaComprador::pcInternet; } },
    // The list of states that refuse home delivery holds only the placeholder "XX".
    { "nfce_domicilio_uf", 65, { "785", "271", "273", "209" },
        [](TNFe& n, auto&...) {
            n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
            n.Entrega.xLgr = QStringLiteral("RUA DO CLIENTE");
            n.Transp.Transporta.CNPJCPF = kOutroCNPJ;
            n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
            // XX matches the placeholder, but the municipality codes and the IE still belong to
            // SP, hence 271, 273 and 209. The delivery address and the carrier above keep 787 and
            // 786 out.
            n.Emit.EnderEmit.UF = QStringLiteral("XX");
        } },
    { "nfce_referencia", 65, { "708" }, [](TNFe& n, auto&...) { n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3); } },
    { "nfce_iest", 65, { "718" }, [](TNFe& n, auto&...) { n.Emit.IEST = QStringLiteral("110042490114"); } },
    { "nfce_domicilio_sem_endereco", 65, { "787" },
        [](TNFe& n, auto&...) {
            n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
            // With the carrier filled 786 stays out, and the delivery address is the only gap.
            // nfce_domicilio_sem_transportador does the opposite.
            n.Transp.Transporta.CNPJCPF = kOutroCNPJ;
            n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES");
        } },
    { "nfce_contribuinte", 65, { "789" }, [](TNFe& n, auto&...) { n.Dest.indIEDest = TnfindIEDest::inContribuinte; } },
    { "nfce_ie_destinatario", 65, { "729" }, [](TNFe& n, auto&...) { n.Dest.IE = QStringLiteral("110042490114"); } },
    { "nfce_suframa", 65, { "730" }, [](TNFe& n, auto&...) { n.Dest.ISUF = QStringLiteral("100000001"); } },
    { "nfce_frete", 65, { "753" }, [](TNFe& n, auto&...) { n.Transp.modFrete = TnfModalidadeFrete::mfContaEmitente; } },
    { "nfce_transportador", 65, { "754" },
        [](TNFe& n, auto&...) { n.Transp.Transporta.xNome = QStringLiteral("TRANSPORTES"); } },
    { "nfce_domicilio_sem_transportador", 65, { "786" },
        [](TNFe& n, auto&...) {
            n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio;
            n.Entrega.xLgr = QStringLiteral("RUA DO CLIENTE");
        } },
    { "nfce_retencao", 65, { "755" }, [](TNFe& n, auto&...) { n.Transp.retTransp.vServ = 1; } },
    { "nfce_veiculo", 65, { "756" }, [](TNFe& n, auto&...) { n.Transp.veicTransp.placa = QStringLiteral("ABC1234"); } },
    { "nfce_reboque", 65, { "757" },
        [](TNFe& n, auto&...) { n.Transp.Reboque.Add().placa = QStringLiteral("ABC1234"); } },
    { "nfce_vagao", 65, { "758" }, [](TNFe& n, auto&...) { n.Transp.vagao = QStringLiteral("V1"); } },
    { "nfce_balsa", 65, { "759" }, [](TNFe& n, auto&...) { n.Transp.balsa = QStringLiteral("B1"); } },
    { "nfce_cobranca", 65, { "760" }, [](TNFe& n, auto&...) { n.Cobr.Fat.nFat = QStringLiteral("1"); } },
    { "nfce_sem_pagamento", 65, { "769", "865" },
        [](TNFe& n, auto&...) {
            n.pag.Clear();
            // The change is reset as a step of its own. Nothing paid is also less than the total,
            // so 865 comes with 769 here, while nfe_sem_pagamento expects 769 alone.
            n.pag.vTroco = 0;
        } },
    { "nfce_compra_so_pedido", 65, { "762" }, [](TNFe& n, auto&...) { n.compra.xPed = QStringLiteral("PED-1"); } },
    { "nfce_cana", 65, { "763" }, [](TNFe& n, auto&...) { n.cana.safra = QStringLiteral("2026"); } },

    // Rules of the NF-e.
    { "saida_futura", 55, { "504" }, [](TNFe& n, auto&...) { n.Ide.dSaiEnt = kAgora.addDays(40); } },
    { "saida_antiga", 55, { "505", "506" }, [](TNFe& n, auto&...) { n.Ide.dSaiEnt = kAgora.addDays(-40); } },
    { "saida_antes_da_emissao", 55, { "506" }, [](TNFe& n, auto&...) { n.Ide.dSaiEnt = n.Ide.dEmi.addSecs(-3600); } },
    { "nfe_danfe", 55, { "710" }, [](TNFe& n, auto&...) { n.Ide.tpImp = TnfTipoImpressao::tiNFCe; } },
    { "nfe_offline", 55, { "711" }, [](TNFe& n, auto&...) { Contingencia(n, TnfTipoEmissao::teOffLine); } },
    { "complementar_sem_referencia", 55, { "254" }, [](TNFe& n, auto&...) { Complementar(n); } },
    { "complementar_duas_referencias", 55, { "255" },
        [](TNFe& n, auto&...) {
            Complementar(n);
            n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
            // The same key twice is enough for 255: the rule counts entries, not different keys.
            n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
        } },
    { "complementar_outro_emitente", 55, { "269" },
        [](TNFe& n, auto&...) {
            Complementar(n);
            n.Ide.NFref.Add().RefNF.CNPJ = kOutroCNPJ;
        } },
    { "complementar_outra_uf", 55, { "678" },
        [](TNFe& n, auto&...) {
            Complementar(n);
            TRefNF& ref = n.Ide.NFref.Add().RefNF;
            // The issuer's own CNPJ keeps 269 out, so the refusal comes from state 33 against the
            // issuer's 35.
            ref.CNPJ = n.Emit.CNPJCPF;
            ref.nNF = 5;
            ref.cUF = 33;
        } },
    { "devolucao_sem_referencia", 55, { "321" },
        [](TNFe& n, auto&...) {
            n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
            // A return gives 871 for each real payment, so all of them become fpSemPagamento, by
            // reference so that the document itself changes. Only the missing reference is left to
            // refuse.
            for (TpagCollectionItem& p : n.pag)
                p.tPag = TnfFormaPagamento::fpSemPagamento;
        } },
    { "nfe_domicilio", 55, { "794" },
        [](TNFe& n, auto&...) { n.Ide.indPres = TnfPresencaComprador::pcEntregaDomicilio; } },
    { "cpf_destinatario", 55, { "237" }, [](TNFe& n, auto&...) { n.Dest.CNPJCPF = kCPFInvalido; } },
    { "interestadual_sem_documento", 55, { "721" },
        [](TNFe& n, auto&...) {
            n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
            n.Dest.CNPJCPF.clear();
        } },
    { "estrangeiro_nao_consumidor", 55, { "723" },
        [](TNFe& n, auto&...) {
            n.Dest.idEstrangeiro = QStringLiteral("123");
            n.Ide.indFinal = TnfConsumidorFinal::cfNao;
        } },
    { "sem_nome_destinatario", 55, { "724" }, [](TNFe& n, auto&...) { n.Dest.xNome.clear(); } },
    { "sem_endereco_destinatario", 55, { "726" }, [](TNFe& n, auto&...) { n.Dest.EnderDest.xLgr.clear(); } },
    { "exterior_municipio", 55, { "509" }, [](TNFe& n, auto&...) { n.Dest.EnderDest.UF = QStringLiteral("EX"); } },
    { "exterior_uf", 55, { "727" }, [](TNFe& n, auto&...) { n.Ide.idDest = TnfDestinoOperacao::doExterior; } },
    { "interestadual_exterior", 55, { "771" },
        [](TNFe& n, auto&...) {
            n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
            n.Dest.EnderDest.UF = QStringLiteral("EX");
            // With the state EX, the former municipality code would add 509, as exterior_municipio
            // shows.
            n.Dest.EnderDest.cMun = 9999999;
        } },
    { "interna_outra_uf", 55, { "773" },
        [](TNFe& n, auto&...) {
            n.Dest.EnderDest.UF = kRio;
            // State and municipality move together, 33 being the prefix of Rio de Janeiro, so the
            // address agrees with itself and only the internal idDest contradicts it.
            n.Dest.EnderDest.cMun = 3304557;
            n.Ide.indPres = TnfPresencaComprador::pcInternet;
        } },
    { "exterior_contribuinte", 55, { "790" },
        [](TNFe& n, auto&...) {
            // idDest and address both say abroad, which keeps 727 and 771 out and leaves the
            // contributor flag as the contradiction.
            n.Ide.idDest = TnfDestinoOperacao::doExterior;
            n.Dest.EnderDest.UF = QStringLiteral("EX");
            n.Dest.EnderDest.cMun = 9999999;
            n.Dest.indIEDest = TnfindIEDest::inContribuinte;
        } },
    { "pagamento_antes_de_4", 55, { "768" }, [](TNFe& n, auto&...) { n.infNFe.Versao = 3.10; } },
    { "nfe_sem_pagamento", 55, { "769" },
        [](TNFe& n, auto&...) {
            n.pag.Clear();
            n.pag.vTroco = 0;
        } },
    { "fora_do_estabelecimento", 55, { "864" },
        [](TNFe& n, auto&...) { n.Ide.indPres = TnfPresencaComprador::pcPresencialForaEstabelecimento; } },
    { "interestadual_veiculo", 55, { "868" },
        [](TNFe& n, auto&...) {
            n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
            n.Transp.veicTransp.placa = QStringLiteral("ABC1234");
        } },
    { "fatura_desconto", 55, { "895" },
        [](TNFe& n, auto&...) {
            n.Cobr.Fat.vOrig = 1;
            n.Cobr.Fat.vDesc = 2;
            // 1 - 2 = -1 is the right net value, so 896 stays out and 895 refuses the discount for
            // being larger than the original value.
            n.Cobr.Fat.vLiq = -1;
        } },
    { "fatura_liquido", 55, { "896" }, [](TNFe& n, auto&...) { n.Cobr.Fat.vOrig = 10; } },
    { "parcela_sem_numero", 55, { "857" }, [](TNFe& n, auto&...) { n.Cobr.Dup.Add().dVenc = n.Ide.dEmi; } },
    { "parcela_antes_da_emissao", 55, { "894", "867" },
        [](TNFe& n, auto&...) {
            TDupCollectionItem& d = n.Cobr.Dup.Add();
            d.nDup = QStringLiteral("001");
            // There is no earlier instalment to compare with, yet 867 is listed beside 894: the
            // order rule takes the emission as its lower bound too.
            d.dVenc = n.Ide.dEmi.addDays(-1);
        } },
    { "parcelas_fora_de_ordem", 55, { "867" },
        [](TNFe& n, auto&...) {
            // Due 10 and then 5 days after the emission: neither is early enough for 894, but the
            // second falls before the first. The filled numbers, 0010 and 005, keep 857 out.
            for (int dias : { 10, 5 }) {
                TDupCollectionItem& d = n.Cobr.Dup.Add();
                d.nDup = QStringLiteral("00%1").arg(dias);
                d.dVenc = n.Ide.dEmi.addDays(dias);
            }
        } },
    { "parcelas_soma", 55, { "872" },
        [](TNFe& n, auto&...) {
            // The invoice agrees with itself, 10 less no discount being 10, so 896 stays out and
            // the single instalment of 5 is what fails to add up.
            n.Cobr.Fat.vOrig = 10;
            n.Cobr.Fat.vLiq = 10;
            TDupCollectionItem& d = n.Cobr.Dup.Add();
            d.nDup = QStringLiteral("001");
            // Due on the day of emission is still accepted; one day earlier gives 894.
            d.dVenc = n.Ide.dEmi;
            d.vDup = 5;
        } },
    { "autxml_cpf", 55, { "325" }, [](TNFe& n, auto&...) { n.autXML.Add().CNPJCPF = kCPFInvalido; } },
    { "autxml_cnpj", 55, { "323" }, [](TNFe& n, auto&...) { n.autXML.Add().CNPJCPF = kCNPJInvalido; } },
};

// Separate from TRegrasNegocioNFeTest, since a googletest suite cannot mix plain TESTs with a
// parameterised fixture.
class TRegrasNegocioNFeCasoTest : public ::testing::TestWithParam<TCaso> { };

TEST_P(TRegrasNegocioNFeCasoTest, BreakingTheRuleGivesItsCode)
{
    ConfereCaso(GetParam());
}

// A new row in kCasos becomes a test without further code, provided its nome is unique and a valid
// googletest name.
INSTANTIATE_TEST_SUITE_P(
    CadaRegra, TRegrasNegocioNFeCasoTest, ::testing::ValuesIn(kCasos), [](const auto& c) { return c.param.nome; });

} // namespace
