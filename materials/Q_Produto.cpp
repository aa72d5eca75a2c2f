/*
 * Keeps the names of the product columns in two tables and hands them out as string lists from
 * which SQL text is built. The order of a table is the order of the list, and so the order of the
 * columns in a statement that joins it. The split follows how a null is written: the long table
 * goes in as it stands, the short one with null turned to 0. The copy of a material takes both
 * lists together, drops the columns it must not carry and adds some of its own, so a name added
 * here reaches that copy too.
 */
#include "materials/Q_Produto.h"

#include <iterator>

namespace materiais {

namespace {

// The columns the insert and update statements write as they stand (SITUACAO and
// USUARIO_APROVACAO are always 0; DESCRICAO only on insert, from DESCRICAO_PRODUTO; the
// three NULL-as-0 columns apart).
const char* const kColunas[] = {"SEQUENCIAL_PRODUTO",
                                "CODIGO_PRODUTO",
                                "CODIGO_MATERIAL",
                                "DESCRICAO_FATURAMENTO",
                                "DESCRICAO_EXPORTACAO",
                                "DESCRICAO_ETIQUETA",
                                "DESCRICAO_MINISTERIO",
                                "DESCRICAO_CERTIFICADO",
                                "OBSERVACAO",
                                "SEQUENCIAL_LINHA",
                                "TIPO_LINHA",
                                "ID_TAMANHO",
                                "ID_GRUPO",
                                "CAMINHO_DOCUMENTO",
                                "CODIGO_GRUPO",
                                "CODIGO_ALMOXARIFADO",
                                "ID_FICHA_TECNICA",
                                "PRINCIPAL",
                                "TIPO",
                                "NATUREZA",
                                "CODIGO_UNIDADE_MEDIDA",
                                "CODIGO_UNIDADE_PESO",
                                "METODO_CONVERSAO_UNIDADE",
                                "CONVERTE_CAIXA",
                                "QUANTIDADE_CAIXA",
                                "QUANTIDADE_CAIXA_PALLET",
                                "QUANTIDADE_EMBALAGEM",
                                "EMBALAGEM",
                                "ID_EMBALAGEM",
                                "CODIGO_TIPO_EMBALAGEM",
                                "EMBALAGEM_INDIVIDUAL",
                                "EMBALAGEM_COLETIVA",
                                "ESPECIE_VOLUME",
                                "VOLUME",
                                "PESO_BRUTO",
                                "PESO_LIQUIDO",
                                "TARA_PRODUCAO",
                                "TARA_CARRETILHA",
                                "TARA_GANCHEIRA",
                                "TARA_VARA",
                                "TARA_BALANCIM",
                                "CODIGO_BARRA",
                                "PADRAO_CODIGO_BARRA",
                                "EMITIR_ETIQUETA",
                                "IMPRIMIR_ETIQUETA_PRODUCAO",
                                "ID_LAYOUT_ETQ_INTERNA",
                                "EXIGE_ETIQUETA_INTERNA",
                                "UTILIZA_ETQ_PESO_PREFIXO2",
                                "UTILIZA_ATUALIZACAO_ETQ_RECP",
                                "CLASSIFICACAO_FISCAL",
                                "ID_CLASSIFICACAO_FISCAL",
                                "NBM",
                                "SEQUENCIAL_GRUPO_ICMS",
                                "CODIGO_SITUACAO_TRIBUTARIA",
                                "SUBSTITUICAO_PIS_COFINS",
                                "SUBSTITUICAO_RETENCAO",
                                "VALOR_UNITARIO_RETENCAO",
                                "ALIQUOTA_RETENCAO",
                                "DESCONTA_DIFERENCA_ICMS",
                                "CREDITO_PRESUMIDO",
                                "UTILIZA_PAGAMENTO_ICMS",
                                "DESTACA_IPI_BASE_CALCULO_ICMS",
                                "TEMPO_INCUBACAO",
                                "CALCULA_VALIDADE_SOBRE",
                                "SIF",
                                "ID_INSPECAO_FEDERAL",
                                "ID_CATEGORIA_SIF",
                                "REGISTRO_ROTULO",
                                "REGISTRO_MINISTERIO",
                                "COMESTIVEL",
                                "ID_TIPO_CONSERVACAO",
                                "INGREDIENTES",
                                "UNIDADE_MEDIDA_INDEA",
                                "CODIGO_EMBALAGEM_INDEA",
                                "CODIGO_INAC",
                                "HAM",
                                "CPE",
                                "SEXO",
                                "TIPO_FRETE",
                                "TIPO_CLASSIFICACAO",
                                "MARCA",
                                "ROMANEIO_COMPOSICAO",
                                "RENDIMENTO_PADRAO",
                                "RENDIMENTO_COMPOSTO",
                                "FATOR_RASTREABILIDADE_DESOSSA",
                                "PERTENCE_VARIAS_FAMILIAS",
                                "PERMITE_PESO_PADRAO",
                                "TIPO_PESO_PADRAO",
                                "VALIDA_PRODUCAO_PESO_PADRAO",
                                "VARIACAO_PESO_PADRAO_MINIMO",
                                "VARIACAO_PESO_PADRAO_MAXIMO",
                                "PERCENTUAL_LIMITE_PESO",
                                "LIMITE_PESO_MINIMO",
                                "LIMITE_PESO_MAXIMO",
                                "VALIDAR_LIMITE_PESO",
                                "TIPO_LIMITE_PESO",
                                "PESO_EXPED_MINIMO",
                                "PESO_EXPED_MAXIMO",
                                "QUANTIDADE_MINIMA_PECAS",
                                "QUANTIDADE_MAXIMA_PECAS",
                                "TIPO_PECA",
                                "UTILIZA_GANCHEIRA",
                                "UTILIZA_RECIPIENTE_INDUSTRIAL",
                                "UTILIZA_PRE_PESAGEM",
                                "PERMITE_CARREGAR_PRODUCAO_DIA",
                                "PERMITE_PEDIDO_SEM_LEITOR",
                                "MOVIMENTACAO_PRODUCAO",
                                "FORMA_MOVIMENTACAO",
                                "TIPO_UNIDADE_EXPEDICAO",
                                "APURACAO_QUANTIDADE_EXPEDIDA",
                                "FORMA_EXPEDICAO_PADRAO",
                                "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                                "MULTIPLAS_ETQ_EXPEDICAO",
                                "EPDV_QUANTIDADE_SECUNDARIA",
                                "INF_PESO_BRUTO_FECHA_ROMANEIO",
                                "ENDERECAR_AUTOMATICAMENTE",
                                "ID_CAMARA",
                                "ID_ENDERECO_ALMOXARIFADO"};
// Kept apart because the editor's statements need another expression for these columns than the
// bare name. The copy of a material appends this list to the long one and selects the columns
// plainly, so an origin row with DIAS_VALIDADE null gives a copy with null, while a save in the
// editor writes 0. A name belongs in one of the two tables only: in both, it would stand twice in
// the column list of the copy's INSERT, which the database refuses.
const char* const kZeroSeNulo[] = {"ALIQUOTA_ICMS", "DIAS_VALIDADE", "DIAS_INCUBACAO"};

// Turns a table of C strings into a list. The length comes as an argument because an array passed
// as a pointer no longer knows its size, and the two tables differ in length. A count above the
// real length would read past the end of the table, so callers take it from std::size on the array
// itself.
QStringList Lista(const char* const* nomes, std::size_t n) {
    QStringList l;
    // Room for the whole table is taken once, so the list does not grow step by step while the
    // names are appended. The cast is needed because Qt counts in a signed type and std::size
    // gives an unsigned one.
    l.reserve(qsizetype(n));
    // Each name becomes a QString with its own text, in table order. QLatin1String reads one byte
    // as one character, so the names must stay within Latin-1, which plain column names do.
    for (std::size_t i = 0; i < n; ++i) l << QLatin1String(nomes[i]);
    return l;
}

}  // namespace

// Builds a new list at each call, so a caller may remove or add names without touching the table
// or what another caller gets. The copy of a material relies on this. A new column in the table is
// copied from the origin row unless it is also named among the columns that copy leaves empty.
QStringList ColunasProduto() {
    return Lista(kColunas, std::size(kColunas));
}

// Gives the names only; turning null into 0 is left to the statement that uses them. With three
// names in the table, the list holds ALIQUOTA_ICMS, DIAS_VALIDADE and DIAS_INCUBACAO, in that
// order.
QStringList ColunasProdutoZeroSeNulo() {
    return Lista(kZeroSeNulo, std::size(kZeroSeNulo));
}

}  // namespace materiais
