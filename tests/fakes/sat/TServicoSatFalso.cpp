#include "tests/fakes/sat/TServicoSatFalso.h"

#include "core/RotinasDocumento.h"
#include "core/RotinasEstrutura.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/os/Relogio.h"
#include "sat/TVEZuSAT.h"

#include <chrono>
#include <cmath>

namespace {

// The program's clock as it was, with a pass of the service after every wait.
class TRelogioServico final : public TRelogio {
public:
    TRelogioServico(TRelogio& anterior, TServicoSatFalso& servico)
        : anterior_(anterior)
        , servico_(servico)
    {
    }
    QDateTime Agora() override { return anterior_.Agora(); }
    void Espera(int milissegundos) override
    {
        anterior_.Espera(milissegundos);
        servico_.AtendePendentes();
    }
    void EsperaProcessando(int milissegundos) override
    {
        anterior_.EsperaProcessando(milissegundos);
        servico_.AtendePendentes();
    }

private:
    TRelogio& anterior_;
    TServicoSatFalso& servico_;
};

QString Base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// The QR signature the SAT makes (any text of its size will do for the fake).
QString AssinaturaQr(const QString& chave)
{
    return QString::fromLatin1(QByteArray::fromHex(chave.toLatin1()).repeated(15).toBase64()).left(344);
}

} // namespace

TServicoSatFalso::TServicoSatFalso(const QString& pasta, const QString& conexao)
    : pasta_(pasta)
    , conexao_(conexao)
{
}

TServicoSatFalso::~TServicoSatFalso()
{
    Para();
    Solta();
}

void TServicoSatFalso::AcompanhaRelogio()
{
    if (relogio_)
        return;
    anterior_ = &Relogio();
    relogio_ = std::make_unique<TRelogioServico>(*anterior_, *this);
    DefineRelogio(relogio_.get());
}

void TServicoSatFalso::Solta()
{
    if (!relogio_)
        return;
    DefineRelogio(anterior_);
    relogio_.reset();
}

void TServicoSatFalso::Inicia(int intervalo)
{
    Para();
    parar_ = false;
    linha_ = std::thread([this, intervalo] {
        while (!parar_) {
            try {
                AtendePendentes();
            } catch (const std::exception&) {
                // The database may be busy for a moment: the next pass tries again.
                ++passesFalhos_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalo));
        }
        banco_.reset();
    });
}

void TServicoSatFalso::Para()
{
    parar_ = true;
    if (linha_.joinable())
        linha_.join();
}

void TServicoSatFalso::AtendePendentes()
{
    if (atendendo_ || Modo == TModo::Silencio)
        return;
    atendendo_ = true;
    struct TFim {
        bool& b;
        ~TFim() { b = false; }
    } fim { atendendo_ };
    if (!banco_) {
        banco_ = std::make_unique<TConexaoBanco>(QStringLiteral("ServicoSatFalso"));
        banco_->DefineConnectionString(conexao_);
    }
    TConexaoBanco& banco = *banco_;
    // A card payment the terminal wrote gets its number at the fiscal module.
    for (const QVariantList& p :
        banco.Consulta(QStringLiteral("SELECT cod_vnd_nota FROM nfe_sat_pagamento WHERE COALESCE(id_pagamento, 0) = 0"))
            .Linhas)
        banco.Execute(QStringLiteral("UPDATE nfe_sat_pagamento SET id_pagamento = :i WHERE cod_vnd_nota = :c"),
            { "i", "c" }, { ProximoIdPagamento++, p.value(0) });
    const TResultadoSql pedidos
        = banco.Consulta(QStringLiteral("SELECT COD_VND_NOTA, FLG_TIPO, DOCUMENTO_XML, DATA_EMISSAO FROM "
                                        "nfe_sat_documento WHERE FLG_ENVIADA = 'F' ORDER BY AUTONUM"));
    for (const QVariantList& p : pedidos.Linhas) {
        const QDateTime pedido = p.value(3).toDateTime();
        if (pedido.isValid() && pedido.addSecs(Atraso) > Agora())
            continue;
        const int cupom = p.value(0).toInt();
        const QString tipo = p.value(1).toString();
        Atende(banco, cupom, tipo, banco.Dialeto().XmlDoBanco(p.value(2).toString()));
        Atendidos << tipo + QLatin1Char(':') + QString::number(cupom);
    }
}

void TServicoSatFalso::Atende(TConexaoBanco& banco, int cupom, const QString& tipo, const QString& xml)
{
    if (!sat_) {
        biblioteca_ = std::make_unique<TSatFalso>(pasta_);
        sat_ = std::make_unique<TVEZuSAT>();
        sat_->SetModelo(TVEZuSATModelo::satDinamico_cdecl);
        sat_->SetNomeDLL(TSatFalso::Nome());
        sat_->OnGetcodigoDeAtivacao = [](QByteArray& codigo) { codigo = "12345678"; };
        sat_->Inicializar();
    }
    if (Modo == TModo::Erro && (tipo == QLatin1String("V") || tipo == QLatin1String("X"))) {
        biblioteca_->Roteiro(tipo == QLatin1String("V") ? "EnviarDadosVenda" : "CancelarUltimaVenda",
            QStringLiteral("{sessao}|0%1|%2|%3|||")
                .arg(tipo == QLatin1String("V") ? 6001 : 7001)
                .arg(CodigoErro)
                .arg(TextoErro));
        if (tipo == QLatin1String("V"))
            sat_->EnviarDadosVenda(xml);
        else
            sat_->CancelarUltimaVenda(QStringLiteral("CFe") + QString(44, QLatin1Char('0')), xml);
        banco.Execute(QStringLiteral("UPDATE nfe_sat_documento SET FLG_ENVIADA = 'E', COD_RESPOSTA = :c, RESPOSTA = "
                                     ":r, DATA_RESPOSTA = :d, SAT_SERIE = :s WHERE COD_VND_NOTA = :piCup"),
            { "c", "r", "d", "s", "piCup" },
            { sat_->Resposta.RetornoLst().value(2).toInt(), sat_->Resposta.mensagemRetorno(), Agora(), Serie, cupom });
        return;
    }
    if (tipo == QLatin1String("V"))
        AtendeVenda(banco, cupom, xml);
    else if (tipo == QLatin1String("X"))
        AtendeCancelamento(banco, cupom, xml);
    else if (tipo == QLatin1String("S"))
        AtendeStatus(banco, cupom);
    else
        AtendeCartao(banco, cupom, tipo);
}

QString TServicoSatFalso::Chave(const QString& cnpj, int cUF, int nCFe, int cNF, const QDateTime& quando) const
{
    const QString base = QStringLiteral("%1").arg(cUF, 2, 10, QLatin1Char('0'))
        + quando.toString(QStringLiteral("yyMM")) + cnpj.rightJustified(14, QLatin1Char('0')).left(14)
        + QStringLiteral("59") + Serie.rightJustified(9, QLatin1Char('0')).left(9)
        + QStringLiteral("%1").arg(nCFe, 6, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(cNF, 6, 10, QLatin1Char('0'));
    return base + QString::number(Modulo11(base));
}

void TServicoSatFalso::AtendeVenda(TConexaoBanco& banco, int cupom, const QString& xml)
{
    // The complete document the SAT makes of the request.
    TCFe cfe;
    cfe.SetXMLString(xml.toUtf8());
    const QDateTime agora = Agora();
    const int numero = ProximoCFe++;
    cfe.ide.cUF = 35;
    cfe.ide.modelo = 59;
    cfe.ide.nserieSAT = Serie.toInt();
    cfe.ide.nCFe = numero;
    cfe.ide.cNF = (cupom * 7 + numero) % 1000000;
    cfe.ide.SetdEmi(agora);
    cfe.ide.SethEmi(agora);
    cfe.ide.tpAmb = Homologacao ? TnfTipoAmbiente::taHomologacao : TnfTipoAmbiente::taProducao;
    cfe.infCFe.versao = cfe.infCFe.versaoDadosEnt;
    const QString chave = Chave(cfe.Emit.CNPJ, cfe.ide.cUF, numero, cfe.ide.cNF, agora);
    cfe.infCFe.ID = chave;
    cfe.ide.cDV = chave.right(1).toInt();
    cfe.ide.assinaturaQRCODE = AssinaturaQr(chave);
    cfe.Emit.xNome = RazaoEmitente;
    cfe.Emit.xFant = FantasiaEmitente;
    cfe.Emit.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    cfe.Emit.EnderEmit.nro = QStringLiteral("100");
    cfe.Emit.EnderEmit.xBairro = QStringLiteral("CENTRO");
    cfe.Emit.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    cfe.Emit.EnderEmit.CEP = 1001000;
    double produtos = 0, descontos = 0, outros = 0, icms = 0;
    for (int i = 0; i < cfe.Det.Count(); ++i) {
        TCFe::TDetCollectionItem& d = cfe.Det[i];
        // The SAT works the item's amount out (rounded, as indRegra A asks).
        d.Prod.vProd = TCurrency(std::round(d.Prod.qCom.ParaDouble() * d.Prod.vUnCom * 100.0) / 100.0);
        const double item = d.Prod.vProd.ParaDouble() - d.Prod.vDesc.ParaDouble() + d.Prod.vOutro.ParaDouble();
        d.Prod.vItem = TCurrency(item);
        produtos += d.Prod.vProd.ParaDouble();
        descontos += d.Prod.vDesc.ParaDouble();
        outros += d.Prod.vOutro.ParaDouble();
        icms += d.Imposto.ICMS.vICMS.ParaDouble();
    }
    cfe.Total.ICMSTot.vProd = TCurrency(produtos);
    cfe.Total.ICMSTot.vDesc = TCurrency(descontos);
    cfe.Total.ICMSTot.vOutro = TCurrency(outros);
    cfe.Total.ICMSTot.vICMS = TCurrency(icms);
    const double total = produtos - descontos + outros;
    cfe.Total.vCFe = TCurrency(total);
    double pago = 0;
    for (int i = 0; i < cfe.Pagto.Count(); ++i)
        pago += cfe.Pagto[i].vMP.ParaDouble();
    cfe.Pagto.vTroco = TCurrency(std::max(0.0, pago - total));
    const QByteArray completo = cfe.GerarXML(false);

    biblioteca_->Roteiro("EnviarDadosVenda",
        QStringLiteral("{sessao}|06000|0000|Emitido com sucesso + conteúdo notas.|||%1|%2|CFe%3|%4||%5")
            .arg(Base64(completo), agora.toString(QStringLiteral("yyyyMMddHHmmss")), chave,
                QString::number(total, 'f', 2), cfe.ide.assinaturaQRCODE));
    sat_->EnviarDadosVenda(xml);
    const QByteArray emitido = sat_->CFe.XMLOriginal();
    if (Emitidos.contains(cupom))
        ++duplicadas_;
    Emitidos[cupom] = emitido;
    Conclui(banco, cupom, sat_->Resposta.codigoDeRetorno(), sat_->Resposta.mensagemRetorno(),
        banco.Dialeto().XmlParaBanco(QString::fromUtf8(emitido)), sat_->CFe.infCFe.ID, sat_->CFe.ide.nCFe);
}

void TServicoSatFalso::AtendeCancelamento(TConexaoBanco& banco, int cupom, const QString& xml)
{
    TCFeCanc pedido;
    pedido.SetXMLString(xml.toUtf8());
    TCFe venda;
    if (Emitidos.contains(cupom))
        venda.SetXMLString(Emitidos.value(cupom));
    const QDateTime agora = Agora();
    TCFeCanc canc;
    canc.infCFe.chCanc = pedido.infCFe.chCanc;
    canc.infCFe.versao = venda.infCFe.versao;
    canc.infCFe.SetdEmi(venda.ide.dEmi());
    canc.infCFe.SethEmi(venda.ide.hEmi());
    const int numero = ProximoCFe++;
    canc.ide = pedido.ide;
    canc.ide.cUF = 35;
    canc.ide.modelo = 59;
    canc.ide.nserieSAT = Serie.toInt();
    canc.ide.nCFe = numero;
    canc.ide.cNF = (cupom * 11 + numero) % 1000000;
    canc.ide.SetdEmi(agora);
    canc.ide.SethEmi(agora);
    const QString chave = Chave(venda.Emit.CNPJ, 35, numero, canc.ide.cNF, agora);
    canc.infCFe.ID = chave;
    canc.ide.cDV = chave.right(1).toInt();
    canc.ide.assinaturaQRCODE = AssinaturaQr(chave);
    canc.Emit.CNPJ = venda.Emit.CNPJ;
    canc.Emit.xNome = RazaoEmitente;
    canc.Emit.xFant = FantasiaEmitente;
    canc.Emit.IE = venda.Emit.IE;
    canc.Emit.EnderEmit = venda.Emit.EnderEmit;
    canc.Dest.CNPJCPF = venda.Dest.CNPJCPF;
    canc.Total.vCFe = venda.Total.vCFe;
    const QByteArray completo = canc.GerarXML(false);
    biblioteca_->Roteiro("CancelarUltimaVenda",
        QStringLiteral(
            "{sessao}|07000|0000|Cupom cancelado com sucesso + conteúdo CF-e-SAT cancelado.|||%1|%2|CFe%3|%4||%5")
            .arg(Base64(completo), agora.toString(QStringLiteral("yyyyMMddHHmmss")), chave,
                QString::number(venda.Total.vCFe.ParaDouble(), 'f', 2), canc.ide.assinaturaQRCODE));
    sat_->CancelarUltimaVenda(pedido.infCFe.chCanc, xml);
    Conclui(banco, cupom, sat_->Resposta.codigoDeRetorno(), sat_->Resposta.mensagemRetorno(),
        banco.Dialeto().XmlParaBanco(QString::fromUtf8(sat_->CFeCanc.XMLOriginal())), sat_->CFeCanc.infCFe.ID,
        sat_->CFeCanc.ide.nCFe);
}

void TServicoSatFalso::AtendeStatus(TConexaoBanco& banco, int cupom)
{
    const QDateTime agora = Agora();
    // Every CF-e it issued reached the tax authority.
    const QVariant ultimo = Emitidos.isEmpty() ? QVariant() : QVariant(ProximoCFe - 1);
    banco.Execute(QStringLiteral("UPDATE nfe_sat_cfg SET sat_serie = :s, sat_status = 'DESBLOQUEADO', lan_status = "
                                 "'CONECTADO', data_ultimo_status = :d, data_ultima_comunicacao = :d, "
                                 "ultimo_cupom_sat = :u, ultimo_cupom_sefaz = :u, data_ultimo_cupom = :d"),
        { "s", "d", "u" }, { Serie, agora, ultimo });
    banco.Execute(QStringLiteral("UPDATE nfe_sat_documento SET FLG_ENVIADA = 'C', COD_RESPOSTA = 10000, RESPOSTA = "
                                 "'Resposta com Sucesso', DATA_RESPOSTA = :d, SAT_SERIE = :s WHERE COD_VND_NOTA = :c"),
        { "d", "s", "c" }, { agora, Serie, cupom });
}

void TServicoSatFalso::AtendeCartao(TConexaoBanco& banco, int cupom, const QString& tipo)
{
    if (tipo == QLatin1String("3"))
        banco.Execute(QStringLiteral("UPDATE nfe_sat_pagamento SET resposta_fiscal = :r WHERE cod_vnd_nota = :c"),
            { "r", "c" }, { RespostaFiscal.isEmpty() ? QVariant() : QVariant(RespostaFiscal), cupom });
    else
        banco.Execute(QStringLiteral("UPDATE nfe_sat_pagamento SET id_pagamento = :i WHERE cod_vnd_nota = :c AND "
                                     "COALESCE(id_pagamento, 0) = 0"),
            { "i", "c" }, { ProximoIdPagamento++, cupom });
    // The answer of a card step: the CF-e's own columns (XML, key, number) stay as they were.
    banco.Execute(QStringLiteral("UPDATE nfe_sat_documento SET FLG_ENVIADA = 'C', COD_RESPOSTA = 0, RESPOSTA = "
                                 "'Resposta com Sucesso', DATA_RESPOSTA = :d WHERE COD_VND_NOTA = :c"),
        { "d", "c" }, { Agora(), cupom });
}

void TServicoSatFalso::Conclui(TConexaoBanco& banco, int cupom, int codigo, const QString& texto, const QVariant& xml,
    const QString& chave, int numero)
{
    banco.Execute(QStringLiteral("UPDATE nfe_sat_documento SET FLG_ENVIADA = 'C', COD_RESPOSTA = :cod, RESPOSTA = :r, "
                                 "DATA_RESPOSTA = :d, SAT_SERIE = :s, SAT_CFE = :n, NF_CHAVE = :k, DOCUMENTO_XML = :x, "
                                 "COD_VERSAO_SAT = :v WHERE COD_VND_NOTA = :c"),
        { "cod", "r", "d", "s", "n", "k", "x", "v", "c" },
        { codigo, texto, Agora(), Serie, numero, chave, xml, Versao, cupom });
}
