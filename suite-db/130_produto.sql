-- The sales (product) rows of a material. CODIGO_PRODUTO is not unique: a product of kind
-- P keeps a code that another row already uses.
CREATE SEQUENCE zelta_ven.sq_produto;
CREATE TABLE zelta_ven.produto (
  sequencial_produto            numeric CONSTRAINT pk_produto PRIMARY KEY,
  codigo_produto                varchar(20) NOT NULL,
  codigo_material               numeric CONSTRAINT fk_produto_material REFERENCES zelta_mat.material,
  descricao                     varchar(100),
  descricao_faturamento         varchar(90),
  descricao_exportacao          varchar(90),
  descricao_etiqueta            varchar(100),
  descricao_ministerio          varchar(200),
  descricao_certificado         varchar(200),
  observacao                    varchar(4000),
  sequencial_linha              numeric CONSTRAINT fk_produto_linha REFERENCES zelta_ven.linha,
  tipo_linha                    numeric,
  id_tamanho                    numeric CONSTRAINT fk_produto_tamanho REFERENCES zelta_ven.tamanho,
  id_grupo                      numeric,
  codigo_familia                numeric,
  codigo_grupo                  numeric,
  codigo_almoxarifado           numeric CONSTRAINT fk_produto_almoxarifado REFERENCES zelta_mat.almoxarifado,
  id_ficha_tecnica              numeric CONSTRAINT fk_produto_ficha_tecnica REFERENCES zelta_pcp.ficha_tecnica,
  caminho_documento             varchar(500),
  principal                     numeric(1),
  tipo                          varchar(1),
  natureza                      varchar(1),
  situacao                      numeric(1) DEFAULT 0,
  usuario_aprovacao             numeric DEFAULT 0,
  codigo_unidade_medida         varchar(3) CONSTRAINT fk_produto_unidade_medida REFERENCES zelta_mat.unidade_medida,
  codigo_unidade_peso           varchar(3),
  metodo_conversao_unidade      varchar(1),
  converte_caixa                varchar(1),
  quantidade_caixa              numeric,
  quantidade_caixa_pallet       numeric,
  quantidade_embalagem          numeric,
  embalagem                     varchar(60),
  id_embalagem                  numeric CONSTRAINT fk_produto_embalagem REFERENCES zelta_ven.embalagem,
  codigo_tipo_embalagem         numeric,
  embalagem_individual          numeric,
  embalagem_coletiva            numeric,
  especie_volume                varchar(30),
  volume                        numeric,
  peso_bruto                    numeric,
  peso_liquido                  numeric,
  tara_producao                 numeric,
  tara_carretilha               numeric,
  tara_gancheira                numeric,
  tara_vara                     numeric,
  tara_balancim                 numeric,
  codigo_barra                  varchar(20),
  padrao_codigo_barra           varchar(2),
  emitir_etiqueta               numeric(1),
  imprimir_etiqueta_producao    numeric(1),
  id_layout_etq_interna         numeric CONSTRAINT fk_produto_layout_etq_interna REFERENCES zelta_ven.layout_etq_interna,
  exige_etiqueta_interna        numeric(1),
  utiliza_etq_peso_prefixo2     numeric(1),
  utiliza_atualizacao_etq_recp  numeric(1),
  classificacao_fiscal          varchar(10),
  id_classificacao_fiscal       numeric CONSTRAINT fk_produto_classificacao_fiscal REFERENCES zelta_fis.classificacao_fiscal,
  nbm                           varchar(10),
  aliquota_icms                 numeric DEFAULT 0,
  sequencial_grupo_icms         numeric CONSTRAINT fk_produto_grupo_icms REFERENCES zelta_ven.grupo_icms,
  codigo_situacao_tributaria    varchar(3) CONSTRAINT fk_produto_situacao_tributaria REFERENCES zelta_fis.situacao_tributaria,
  substituicao_pis_cofins       numeric(1),
  substituicao_retencao         numeric(1),
  valor_unitario_retencao       numeric,
  aliquota_retencao             numeric,
  desconta_diferenca_icms       numeric(1),
  credito_presumido             numeric(1),
  utiliza_pagamento_icms        numeric(1),
  destaca_ipi_base_calculo_icms numeric(1),
  aliquota_ipi                  numeric,
  tributa_ipi                   numeric(1),
  dias_validade                 numeric DEFAULT 0,
  dias_incubacao                numeric DEFAULT 0,
  tempo_incubacao               numeric,
  calcula_validade_sobre        varchar(1),
  sif                           varchar(10),
  id_inspecao_federal           numeric CONSTRAINT fk_produto_inspecao_federal REFERENCES zelta_ven.inspecao_federal,
  id_categoria_sif              numeric CONSTRAINT fk_produto_categoria_sif REFERENCES zelta_ven.categoria_sif,
  registro_rotulo               varchar(30),
  registro_ministerio           varchar(30),
  comestivel                    numeric(1),
  id_tipo_conservacao           numeric CONSTRAINT fk_produto_tipo_conservacao REFERENCES zelta_ven.tipo_conservacao,
  ingredientes                  varchar(4000),
  unidade_medida_indea          varchar(3),
  codigo_embalagem_indea        varchar(10),
  codigo_inac                   varchar(10),
  ham                           varchar(10),
  cpe                           varchar(10),
  sexo                          varchar(1),
  tipo_frete                    varchar(1),
  tipo_classificacao            varchar(3),
  marca                         varchar(60),
  romaneio_composicao           numeric(1),
  rendimento_padrao             numeric,
  rendimento_composto           numeric(1),
  fator_rastreabilidade_desossa numeric,
  pertence_varias_familias      numeric(1),
  permite_peso_padrao           numeric(1),
  tipo_peso_padrao              varchar(1),
  valida_producao_peso_padrao   numeric(1),
  variacao_peso_padrao_minimo   numeric,
  variacao_peso_padrao_maximo   numeric,
  percentual_limite_peso        numeric,
  limite_peso_minimo            numeric,
  limite_peso_maximo            numeric,
  validar_limite_peso           numeric(1),
  tipo_limite_peso              varchar(1),
  peso_exped_minimo             numeric,
  peso_exped_maximo             numeric,
  quantidade_minima_pecas       numeric,
  quantidade_maxima_pecas       numeric,
  tipo_peca                     varchar(1),
  utiliza_gancheira             numeric(1),
  utiliza_recipiente_industrial numeric(1),
  utiliza_pre_pesagem           numeric(1),
  permite_carregar_producao_dia numeric(1),
  permite_pedido_sem_leitor     numeric(1),
  movimentacao_producao         varchar(1),
  forma_movimentacao            varchar(1),
  tipo_unidade_expedicao        varchar(1),
  apuracao_quantidade_expedida  numeric(1),
  forma_expedicao_padrao        varchar(1),
  exige_expedir_todas_etiquetas numeric(1),
  multiplas_etq_expedicao       numeric(1),
  epdv_quantidade_secundaria    numeric(1),
  inf_peso_bruto_fecha_romaneio numeric(1),
  enderecar_automaticamente     numeric(1),
  id_camara                     numeric CONSTRAINT fk_produto_camara REFERENCES zelta_mat.camara,
  id_endereco_almoxarifado      numeric CONSTRAINT fk_produto_endereco REFERENCES zelta_mat.endereco_almoxarifado,
  preco_venda                   numeric,
  alterado                      numeric(1),
  alterado2                     numeric(1),
  forma_expedicao               varchar(1),
  custo_preco_venda             numeric,
  permite_quarteio              numeric(1),
  permite_corte_menor           numeric(1),
  permite_tendal                numeric(1),
  quarto_traseiro               numeric(1),
  codigo_identificacao          numeric,
  codigo_marca                  numeric,
  id_tipo_item_efd              numeric,
  data_criacao                  timestamp(0) without time zone,
  usuario_criacao               varchar(30),
  data_alteracao                timestamp(0) without time zone,
  usuario_alteracao             varchar(30)
);
CREATE INDEX ix_produto_material ON zelta_ven.produto (codigo_material);
CREATE INDEX ix_produto_codigo_produto ON zelta_ven.produto (codigo_produto);
CREATE INDEX ix_produto_codigo_barra ON zelta_ven.produto (codigo_barra);
CREATE INDEX ix_produto_descricao_trgm ON zelta_ven.produto USING gin (descricao gin_trgm_ops);
CREATE TRIGGER tg_produto_auditoria BEFORE INSERT OR UPDATE ON zelta_ven.produto
  FOR EACH ROW EXECUTE FUNCTION zelta.preenche_auditoria();

-- The product rows with the codes and descriptions the editors show beside their keys.
CREATE VIEW zelta_ven.v_produto AS
  SELECT p.*,
         p.descricao descricao_produto,
         l.codigo_linha,
         l.descricao descricao_linha,
         t.sigla sigla_tamanho,
         t.codigo_tamanho,
         gi.codigo_grupo_icms,
         gi.descricao descricao_grupo_icms,
         cf.codigo_classificacao codigo_classificacao_fiscal,
         substr(cf.descricao, 1, 255) descricao_classificacao_fiscal,
         ft.codigo_ficha_tecnica,
         inf.codigo_inspecao,
         inf.descricao_certificado descricao_certificado_inspecao,
         lei.descricao descricao_layout_etq_interna,
         c.codigo_camara,
         c.descricao descricao_camara,
         ea.descricao descricao_endereco,
         ea.busca codigo_endereco,
         cs.descricao desc_categoria_sif
    FROM zelta_ven.produto p
    LEFT JOIN zelta_ven.linha l ON l.sequencial_linha = p.sequencial_linha
    LEFT JOIN zelta_ven.tamanho t ON t.id_tamanho = p.id_tamanho
    LEFT JOIN zelta_ven.grupo_icms gi ON gi.sequencial_grupo_icms = p.sequencial_grupo_icms
    LEFT JOIN zelta_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal
    LEFT JOIN zelta_pcp.ficha_tecnica ft ON ft.id_ficha_tecnica = p.id_ficha_tecnica
    LEFT JOIN zelta_ven.inspecao_federal inf ON inf.id_inspecao_federal = p.id_inspecao_federal
    LEFT JOIN zelta_ven.layout_etq_interna lei ON lei.id_layout_etq_interna = p.id_layout_etq_interna
    LEFT JOIN zelta_mat.camara c ON c.id_camara = p.id_camara
    LEFT JOIN zelta_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = p.id_endereco_almoxarifado
    LEFT JOIN zelta_ven.categoria_sif cs ON cs.id_categoria_sif = p.id_categoria_sif;

-- Sales quotas of a product line and their assignment to product rows.
CREATE SEQUENCE zelta_ven.sq_cota_venda;
CREATE TABLE zelta_ven.cota_venda (
  id_cota_venda    numeric CONSTRAINT pk_cota_venda PRIMARY KEY,
  codigo_cota      varchar(10) NOT NULL,
  descricao        varchar(60) NOT NULL,
  sequencial_linha numeric CONSTRAINT fk_cota_venda_linha REFERENCES zelta_ven.linha
);

CREATE SEQUENCE zelta_ven.sq_cota_venda_produto;
CREATE TABLE zelta_ven.cota_venda_produto (
  id_cota_venda_produto numeric CONSTRAINT pk_cota_venda_produto PRIMARY KEY,
  id_cota_venda         numeric NOT NULL CONSTRAINT fk_cota_venda_produto_cota REFERENCES zelta_ven.cota_venda,
  sequencial_produto    numeric NOT NULL CONSTRAINT fk_cota_venda_produto_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  CONSTRAINT uk_cota_venda_produto UNIQUE (sequencial_produto, id_cota_venda)
);

-- Languages of the product descriptions; maintained by the production planning module.
CREATE TABLE zelta_pcp.idioma (
  id_idioma numeric CONSTRAINT pk_idioma PRIMARY KEY,
  descricao varchar(60) NOT NULL,
  unicode   numeric(1) DEFAULT 0 NOT NULL
);

-- Satellite rows of a product row, removed with it.
-- Traceability compositions: the products whose lots trace into this one.
CREATE SEQUENCE zelta_ven.sq_composicao_rastreabilidade;
CREATE TABLE zelta_ven.composicao_rastreabilidade (
  id_composicao_rastreabilidade numeric CONSTRAINT pk_composicao_rastreabilidade PRIMARY KEY,
  sequencial_produto            numeric NOT NULL CONSTRAINT fk_comp_rastreabilidade_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  sequencial_produto_filho      numeric NOT NULL CONSTRAINT fk_comp_rastreabilidade_filho REFERENCES zelta_ven.produto
);
CREATE INDEX ix_composicao_rastreabilidade ON zelta_ven.composicao_rastreabilidade (sequencial_produto);

-- Similar products: the products this one may replace.
CREATE SEQUENCE zelta_ven.sq_grupo_produto;
CREATE TABLE zelta_ven.grupo_produto (
  id_grupo_produto    numeric CONSTRAINT pk_grupo_produto PRIMARY KEY,
  sequencial_produto  numeric NOT NULL CONSTRAINT fk_grupo_produto_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  produto_substituido numeric NOT NULL CONSTRAINT fk_grupo_produto_substituido REFERENCES zelta_ven.produto
);
CREATE INDEX ix_grupo_produto ON zelta_ven.grupo_produto (sequencial_produto);

-- Descriptions of a product per language (hexadecimal for a Unicode language).
CREATE SEQUENCE zelta_ven.sq_produto_pcp;
CREATE TABLE zelta_ven.produto_pcp (
  id_produto_pcp       numeric CONSTRAINT pk_produto_pcp PRIMARY KEY,
  id_idioma            numeric NOT NULL CONSTRAINT fk_produto_pcp_idioma REFERENCES zelta_pcp.idioma,
  sequencial_produto   numeric NOT NULL CONSTRAINT fk_produto_pcp_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  descricao            varchar(4000),
  descricao_ministerio varchar(4000)
);
CREATE INDEX ix_produto_pcp ON zelta_ven.produto_pcp (sequencial_produto);

-- Composition printed on the certificate and the transit guide.
CREATE SEQUENCE zelta_ven.sq_composicao_certificado;
CREATE TABLE zelta_ven.composicao_certificado (
  id_composicao_certificado numeric CONSTRAINT pk_composicao_certificado PRIMARY KEY,
  sequencial_produto        numeric NOT NULL CONSTRAINT fk_composicao_certificado_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  descricao                 varchar(100),
  quantidade                numeric,
  percentual                numeric
);
CREATE INDEX ix_composicao_certificado ON zelta_ven.composicao_certificado (sequencial_produto);

-- Nutrition facts; CODIGO numbers the lines within the product.
CREATE SEQUENCE zelta_ven.sq_tabela_nutricional;
CREATE TABLE zelta_ven.tabela_nutricional (
  id_tabela_nutricional numeric CONSTRAINT pk_tabela_nutricional PRIMARY KEY,
  sequencial_produto    numeric NOT NULL CONSTRAINT fk_tabela_nutricional_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  codigo                numeric,
  descricao             varchar(100),
  quantidade            varchar(30),
  percentual_diario     varchar(30)
);
CREATE INDEX ix_tabela_nutricional ON zelta_ven.tabela_nutricional (sequencial_produto);

-- Products that may share a pallet with this one.
CREATE SEQUENCE zelta_ven.sq_produto_similar_pallet;
CREATE TABLE zelta_ven.produto_similar_pallet (
  id_produto_similar_pallet numeric CONSTRAINT pk_produto_similar_pallet PRIMARY KEY,
  sequencial_produto        numeric NOT NULL CONSTRAINT fk_similar_pallet_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  sequencial_produto_filho  numeric NOT NULL CONSTRAINT fk_similar_pallet_filho REFERENCES zelta_ven.produto
);
CREATE INDEX ix_produto_similar_pallet ON zelta_ven.produto_similar_pallet (sequencial_produto);

-- Price tables and the products they list.
CREATE SEQUENCE zelta_ven.sq_tabela_preco;
CREATE TABLE zelta_ven.tabela_preco (
  sequencial_tabela_preco numeric CONSTRAINT pk_tabela_preco PRIMARY KEY,
  numero_tabela           varchar(10) NOT NULL,
  codigo_empresa          numeric NOT NULL CONSTRAINT fk_tabela_preco_empresa REFERENCES zelta_fis.empresa,
  descricao               varchar(30),
  cancelado               numeric(1) DEFAULT 0
);

-- Price items belong to the sales module: a product a price table lists is not deleted, its
-- delete is refused (no cascade) so that no price table loses an item unseen.
CREATE SEQUENCE zelta_ven.sq_item_preco;
CREATE TABLE zelta_ven.item_preco (
  sequencial_item_preco   numeric DEFAULT nextval('zelta_ven.sq_item_preco') CONSTRAINT pk_item_preco PRIMARY KEY,
  sequencial_tabela_preco numeric NOT NULL CONSTRAINT fk_item_preco_tabela REFERENCES zelta_ven.tabela_preco,
  sequencial_produto      numeric NOT NULL CONSTRAINT fk_item_preco_produto REFERENCES zelta_ven.produto,
  preco                   numeric DEFAULT 0,
  permite_desconto        numeric(1) DEFAULT 0,
  venda_liberada          numeric(1) DEFAULT 1,
  permite_alterar_preco   numeric(1) DEFAULT 0,
  sob_consulta            numeric(1) DEFAULT 0,
  data_inclusao           timestamp(0) without time zone DEFAULT zelta.sysdate(),
  usuario_inclusao        varchar(30) DEFAULT zelta.db_user(),
  CONSTRAINT uk_item_preco UNIQUE (sequencial_tabela_preco, sequencial_produto)
);
CREATE INDEX ix_item_preco_produto ON zelta_ven.item_preco (sequencial_produto);

-- PKG_ITEM_PRECO.INCLUI_PRODUTO_ITEM_PRECO: puts a product into price tables.
-- p_escolha_user 1: every active table of the companies of the warehouses that stock the
-- product's material and that does not list it yet; 2: the one table given, whose price
-- and flags are replaced when it already lists the product.
CREATE FUNCTION "zelta_ven$pkg_item_preco".inclui_produto_item_preco(
  p_preco numeric, p_sequencial_produto numeric, p_sequencial_tabela_preco numeric,
  p_escolha_user numeric, permite_desconto numeric, venda_liberada numeric,
  permite_alterar_preco numeric, sob_consulta numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_sequencial_produto IS NULL
     OR NOT EXISTS (SELECT 1 FROM zelta_ven.produto WHERE sequencial_produto = p_sequencial_produto) THEN
    RAISE EXCEPTION 'Produto % não cadastrado!', coalesce(p_sequencial_produto::text, '(vazio)');
  END IF;
  IF p_escolha_user = 1 THEN
    INSERT INTO zelta_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, permite_desconto,
                                      venda_liberada, permite_alterar_preco, sob_consulta)
    SELECT t.sequencial_tabela_preco, p_sequencial_produto, coalesce(p_preco, 0), coalesce($5, 0),
           coalesce($6, 0), coalesce($7, 0), coalesce($8, 0)
      FROM zelta_ven.tabela_preco t
     WHERE coalesce(t.cancelado, 0) <> 1
       AND t.codigo_empresa IN (SELECT a.codigo_empresa
                                  FROM zelta_ven.produto p
                                  JOIN zelta_mat.estoque e ON e.codigo_material = p.codigo_material
                                  JOIN zelta_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
                                 WHERE p.sequencial_produto = p_sequencial_produto)
       AND NOT EXISTS (SELECT 1 FROM zelta_ven.item_preco i
                        WHERE i.sequencial_tabela_preco = t.sequencial_tabela_preco
                          AND i.sequencial_produto = p_sequencial_produto);
  ELSIF p_escolha_user = 2 THEN
    IF NOT EXISTS (SELECT 1 FROM zelta_ven.tabela_preco WHERE sequencial_tabela_preco = p_sequencial_tabela_preco) THEN
      RAISE EXCEPTION 'Tabela de preço % não cadastrada!', coalesce(p_sequencial_tabela_preco::text, '(vazia)');
    END IF;
    INSERT INTO zelta_ven.item_preco AS i (sequencial_tabela_preco, sequencial_produto, preco, permite_desconto,
                                           venda_liberada, permite_alterar_preco, sob_consulta)
    VALUES (p_sequencial_tabela_preco, p_sequencial_produto, coalesce(p_preco, 0), coalesce($5, 0),
            coalesce($6, 0), coalesce($7, 0), coalesce($8, 0))
    ON CONFLICT (sequencial_tabela_preco, sequencial_produto) DO UPDATE
       SET preco = excluded.preco, permite_desconto = excluded.permite_desconto,
           venda_liberada = excluded.venda_liberada, permite_alterar_preco = excluded.permite_alterar_preco,
           sob_consulta = excluded.sob_consulta;
  ELSE
    RAISE EXCEPTION 'Opção de inclusão na tabela de preço inválida: %', coalesce(p_escolha_user::text, '(vazia)');
  END IF;
END $$;

-- PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS: the parameters a product row of the material still
-- lacks take the suite's initial values, and every row takes the material's family, group,
-- identification, brand and EFD item type. Values already set are kept.
CREATE FUNCTION "zelta_ven$pkg_produto".setar_parametros_inciais(p_codigo_material varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zelta_ven.produto p
     SET converte_caixa = coalesce(p.converte_caixa, 'A'),
         metodo_conversao_unidade = coalesce(p.metodo_conversao_unidade, 'E'),
         quantidade_caixa = coalesce(p.quantidade_caixa, 1),
         principal = coalesce(p.principal, 1),
         natureza = coalesce(p.natureza, 'P'),
         tipo_frete = coalesce(p.tipo_frete, 'C'),
         tipo_classificacao = coalesce(p.tipo_classificacao, 'CSO'),
         sexo = coalesce(p.sexo, 'S'),
         tipo_unidade_expedicao = coalesce(p.tipo_unidade_expedicao, 'U'),
         tipo_peso_padrao = coalesce(p.tipo_peso_padrao, 'A'),
         forma_expedicao_padrao = coalesce(p.forma_expedicao_padrao, 'L'),
         tipo_limite_peso = coalesce(p.tipo_limite_peso, 'L'),
         movimentacao_producao = coalesce(p.movimentacao_producao, 'A'),
         forma_movimentacao = coalesce(p.forma_movimentacao, 'C'),
         calcula_validade_sobre = coalesce(p.calcula_validade_sobre, 'E'),
         quantidade_minima_pecas = coalesce(p.quantidade_minima_pecas, 1),
         quantidade_maxima_pecas = coalesce(p.quantidade_maxima_pecas, 99),
         dias_validade = coalesce(p.dias_validade, 0),
         dias_incubacao = coalesce(p.dias_incubacao, 0),
         aliquota_icms = coalesce(p.aliquota_icms, 0),
         situacao = coalesce(p.situacao, 0),
         usuario_aprovacao = coalesce(p.usuario_aprovacao, 0),
         codigo_familia = m.codigo_familia,
         codigo_grupo = m.codigo_grupo,
         codigo_identificacao = m.codigo_identificacao,
         codigo_marca = m.codigo_marca,
         id_tipo_item_efd = m.id_tipo_item_efd
    FROM zelta_mat.material m
   WHERE m.codigo_material = p.codigo_material
     AND p.codigo_material = nullif(zelta.so_numero(p_codigo_material), '')::numeric;
END $$;

-- Labels of the products in stock (E) or in the receiving area (G); the active positions
-- are the ones neither cancelled nor shipped.
CREATE SEQUENCE zelta_ven.sq_etiqueta;
CREATE TABLE zelta_ven.etiqueta (
  id_etiqueta         numeric DEFAULT nextval('zelta_ven.sq_etiqueta') CONSTRAINT pk_etiqueta PRIMARY KEY,
  sequencial_produto  numeric NOT NULL CONSTRAINT fk_etiqueta_produto REFERENCES zelta_ven.produto,
  codigo_almoxarifado numeric NOT NULL CONSTRAINT fk_etiqueta_almoxarifado REFERENCES zelta_mat.almoxarifado,
  tipo                varchar(1) NOT NULL CONSTRAINT ck_etiqueta_tipo CHECK (tipo IN ('E', 'G')),
  cancelado           numeric(1) DEFAULT 0 NOT NULL,
  expedido            numeric(1) DEFAULT 0 NOT NULL,
  liberado_entrada    numeric(1) DEFAULT 0 NOT NULL,
  liberado_saida      numeric(1) DEFAULT 0 NOT NULL,
  peso                numeric
);
CREATE INDEX ix_etiqueta_produto ON zelta_ven.etiqueta (sequencial_produto);

CREATE VIEW zelta.v_posicao_etiqueta AS
  SELECT id_etiqueta, sequencial_produto, codigo_almoxarifado, tipo, cancelado, expedido,
         liberado_entrada, liberado_saida, peso
    FROM zelta_ven.etiqueta;
