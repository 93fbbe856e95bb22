/*
 * Teaches a tag processor the vocabulary of the printer language: the names of the tags, a help
 * text for each and whether a tag encloses content. Everything goes through AddTags on the
 * processor passed in, and the function keeps no state of its own. Tags of one kind are registered
 * as lists first; the rest, where both kinds mix, go one at a time through a small lambda. The
 * sequence of the calls is data too, because the printed tag list follows it, so a new tag belongs
 * where it should appear there.
 */
#include "printing/RegistroTags.h"

#include "printing/TVEZuTagProcessor.h"

// Nothing is turned into printer commands here. The ranges and defaults quoted in the help texts
// are wording for the reader, and this function checks none of them.
void RegistraTagsPosPrinter(TVEZuTagProcessor& p)
{
    // Names and help texts pair up by position, here 13 of each, so a tag and its text must be
    // added or removed together or the later texts shift to the wrong tag. The closing false marks
    // tags that stand alone: bold on and bold off are two separate switches, which is why both
    // spellings are listed.
    p.AddTags({ "<e>", "</e>", "<a>", "</a>", "<n>", "</n>", "<s>", "</s>", "<c>", "</c>", "<i>", "</i>", "</fn>" },
        { QStringLiteral("Liga Expandido"), QStringLiteral("Desliga Expandido"), QStringLiteral("Liga Altura Dupla"),
            QStringLiteral("Desliga Altura Dupla"), QStringLiteral("Liga Negrito"), QStringLiteral("Desliga Negrito"),
            QStringLiteral("Liga Sublinhado"), QStringLiteral("Desliga Sublinhado"), QStringLiteral("Liga Condensado"),
            QStringLiteral("Desliga Condensado"), QStringLiteral("Liga Italico"), QStringLiteral("Desliga Italico"),
            QStringLiteral("Fonte Normal") },
        false);
    // The slash forms of ae, ce and ad are switches, not closings: they set the alignment of what
    // follows. The item summary depends on that when it centres its heading and then starts its
    // item lines with the left switch.
    p.AddTags({ "</fa>", "</fb>", "<in>", "</in>", "</ae>", "</ce>", "</ad>" },
        { QStringLiteral("Liga Fonte Tipo A (normal)"), QStringLiteral("Liga Fonte Tipo B (condensada)"),
            QStringLiteral("Liga Fonte Invertida (Fundo Preto)"), QStringLiteral("Desliga Fonte Invertida"),
            QStringLiteral("Liga Alinhamento a Esquerda"), QStringLiteral("Liga Alinhamento ao Centro"),
            QStringLiteral("Liga Alinhamento a Direita") },
        false);
    p.AddTags({ "</linha_simples>", "</linha_dupla>", "</pular_linhas>" },
        { QStringLiteral("Imprime Linha Simples"), QStringLiteral("Imprime Linha Dupla"),
            QStringLiteral("Pula N Linhas de acordo com propriedade do componente") },
        false);
    // The plain cut follows the component's TipoCorte, which TComponentesImpressao sets to
    // ctParcial for the receipt printer, while the other two cut tags name their kind of cut
    // themselves.
    p.AddTags({ "</logo>", "</corte>", "</corte_parcial>", "</corte_total>", "</abre_gaveta>", "</beep>", "</zera>",
                  "</lf>", "</cr>", "</reset>" },
        { QStringLiteral("Imprime Logotipo já gravado na Impressora (use utilitário do fabricante)"),
            QStringLiteral("Efetua Corte, conforme configuração de \"TipoCorte\""),
            QStringLiteral("Efetua Corte Parcial no Papel (não disponivel em alguns modelos)"),
            QStringLiteral("Efetua Corte Total no papel"), QStringLiteral("Aciona a abertura da Gaveta de Dinheiro"),
            QStringLiteral("Emite um Beep na Impressora (não disponivel em alguns modelos)"),
            QStringLiteral(
                "Reseta as configurações de Fonte Alinhamento.<LF>Ajusta Página de Código e Espaço entre Linhas"),
            QStringLiteral("Pula para a própxima linha"), QStringLiteral("Retorna para o Inicio da Linha"),
            QStringLiteral("Reseta as configurações de Fonte Alinhamento") },
        false);
    // The same three alignments as blocks: without the slash the tag applies to the text it
    // encloses, hence true here and false for the switches above.
    p.AddTags({ "<ad>", "<ae>", "<ce>" },
        { QStringLiteral("Texto Alinhado a Direita"), QStringLiteral("Texto Alinhado a Esquerda"),
            QStringLiteral("Texto Centralizado") },
        true);
    // Block tags whose content is the data to encode, so just the opening name is registered. Some
    // codes restrict that data: EAN8 takes 7 digits plus a check digit, 8 in all, EAN13 takes 12
    // plus 1, and Interleaved 2 of 5 needs an even count because it encodes digits in pairs.
    p.AddTags({ "<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>", "<upca>",
                  "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>" },
        { QStringLiteral("Cod.Barras EAN8 - 7 numeros e 1 dig.verificador"),
            QStringLiteral("Cod.Barras EAN13 - 12 numeros e 1 dig.verificador"),
            QStringLiteral("Cod.Barras \"Standard 2 of 5\" - apenas números, tamanho livre"),
            QStringLiteral("Cod.Barras \"Interleaved 2 of 5\" - apenas números, tamanho PAR"),
            QStringLiteral("Cod.Barras Code11 - apenas números, tamanho livre"),
            QStringLiteral("Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre"),
            QStringLiteral("Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre"),
            QStringLiteral("Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre"),
            QStringLiteral("Cod.Barras UPCA - 11 numeros e 1 dig.verificador"),
            QStringLiteral("Cod.Barras UPCE - 11 numeros e 1 dig.verificador"),
            QStringLiteral("Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre"),
            QStringLiteral("Cod.Barra MSI - Apenas números, 1 dígito verificador"),
            QStringLiteral("Cod.Barras Code128 - Subtipo A"),
            QStringLiteral("Cod.Barras Code128 - Subtipo B (padrão) = <code128>"),
            QStringLiteral("Cod.Barras Code128 - Subtipo C (informar valores em BCD)"),
            QStringLiteral("Cod.Barras QrCode") },
        true);

    // Registers one tag as two lists of one element, so that name, help and kind stand on one line
    // and cannot slip out of step as in the long lists. It holds the processor by reference and is
    // used within this call.
    const auto uma
        = [&p](const char* nome, const QString& ajuda, bool bloco) { p.AddTags({ nome }, { ajuda }, bloco); };
    uma("<abre_gaveta>", QStringLiteral("Abertura de Gaveta Específica (1 ou 2)"), true);
    uma("<barra_mostrar>", QStringLiteral("Configura se deve exibir conteudo abaixo do Cod.Barras: 0-NAO; 1-SIM"),
        true);
    // A width or height of 0 leaves the choice to the printer's default, and 0 is what
    // TComponentesImpressao sets for both on the receipt printer.
    uma("<barra_largura>", QStringLiteral("Configura a Largura das Barras do Cod.Barras: 0 a 5. (0=default)"), true);
    uma("<barra_altura>", QStringLiteral("Configura a Altura do Cod.Barras: 0 a 255. (0=default)"), true);
    uma("<qrcode>", QStringLiteral("Imprime QRCode de acordo com \"ConfigQRCode\""), true);
    uma("<qrcode_tipo>", QStringLiteral("Configura o Tipo de QRCode: 1,2"), true);
    uma("<qrcode_largura>", QStringLiteral("Configura a Largura do QRCode: 1 a 16"), true);
    uma("<qrcode_error>", QStringLiteral("Configura o Error Level do QRCode: 0 a 3"), true);
    uma("<bmp>",
        QStringLiteral("Imprime Imagem BMP monocromática. Conteúdo pode ser: Path da Imagem, Stream em Base64 ou AscII "
                       "Art (0 e 1)"),
        true);
    // Switching page mode on, off and printing the page stand alone; the page settings below carry
    // a value and are therefore blocks.
    uma("<mp>", QStringLiteral("Liga Modo de Impressão em Página (em memória)"), false);
    uma("</mp>", QStringLiteral("Desliga Modo de Impressão Página (em memória)"), false);
    uma("</mp_imprimir>", QStringLiteral("Comanda a Impressão da Página na memória"), false);
    uma("<mp_direcao>",
        QStringLiteral(
            "Direção Texto no Modo Página: 0-Esquerda/Direta, 1-Topo/Baixo, 2-Direita/Esquerda, 3-Baixo/Topo"),
        true);
    uma("<mp_esquerda>", QStringLiteral("Posição Inicial Horizontal Modo Página (Esquerda)"), true);
    uma("<mp_topo>", QStringLiteral("Posição Inicial Vertical Modo Página (Topo)"), true);
    uma("<mp_largura>", QStringLiteral("Largura da Região no Modo Página"), true);
    uma("<mp_altura>", QStringLiteral("Altura da Região no Modo Página"), true);
    uma("<mp_espaco>", QStringLiteral("Espaço entre Linhas na Região no Modo Página"), true);
    // Stands alone because it carries no value: it sends the region and direction given by the
    // tags before it, so those come first in a text.
    uma("</mp_configurar>", QStringLiteral("Envia a configuração de Coordenadas da Região e direção do Modo Página"),
        false);
    uma("<mp_pos>", QStringLiteral("Define Posição X,Y no Modo Página"), true);
    uma("<logo_imprimir>", QStringLiteral("Configura a Impressão ou não do Logo Tipo: 0-NÃO, 1-SIM (default = 1)"),
        true);
    // The logo keys are given as character codes, not digits: key 0 is written 48 and key 1 is
    // written 49. TComponentesImpressao uses 48 for both keys.
    uma("<logo_kc1>", QStringLiteral("Configura a posição KC1 do Logo a ser impresso. Ex: 0=48"), true);
    uma("<logo_kc2>", QStringLiteral("Configura a posição KC2 do Logo a ser impresso. Ex: 1=49"), true);
    uma("<logo_fatorx>", QStringLiteral("Configura o aumento Horizonal do Logo, de 1 a 4"), true);
    uma("<logo_fatory>", QStringLiteral("Configura o aumento Vertical do Logo, de 1 a 4"), true);
    uma("<ignorar_tags>", QStringLiteral("Ignora todas as Tags contidas no Bloco"), true);
}
