-- What the product editor reads and writes beside the product row: yield families, INDEA
-- packaging, EAN contracts, GTIN codes, export templates with their label files and images,
-- stock movements and shipped orders of a product.

-- Yield families of production planning, and the products that make up a compound yield.
CREATE SEQUENCE zelta_pcp.sq_grupo;
CREATE TABLE zelta_pcp.grupo (
  id_grupo     numeric CONSTRAINT pk_pcp_grupo PRIMARY KEY,
  codigo_grupo numeric NOT NULL CONSTRAINT uk_pcp_grupo_codigo UNIQUE,
  descricao    varchar(60) NOT NULL,
  ativo        numeric(1) DEFAULT 1 NOT NULL
);
CREATE SEQUENCE zelta_pcp.sq_familia_composicao_produto;
CREATE TABLE zelta_pcp.familia_composicao_produto (
  id_familia_composicao_produto numeric CONSTRAINT pk_familia_composicao_produto PRIMARY KEY,
  id_grupo                      numeric NOT NULL CONSTRAINT fk_familia_comp_grupo REFERENCES zelta_pcp.grupo,
  sequencial_produto            numeric NOT NULL CONSTRAINT fk_familia_comp_produto REFERENCES zelta_ven.produto ON DELETE CASCADE
);
CREATE INDEX ix_familia_composicao_produto ON zelta_pcp.familia_composicao_produto (sequencial_produto);

-- The technical sheet's document (a path or URL), copied into the product row.
ALTER TABLE zelta_pcp.ficha_tecnica ADD COLUMN caminho_documento varchar(500);

-- Packaging and packaging types of the agricultural inspection (INDEA).
CREATE TABLE zelta_mat.embalagem (
  codigo_embalagem varchar(10) CONSTRAINT pk_mat_embalagem PRIMARY KEY,
  descricao        varchar(60) NOT NULL
);
CREATE TABLE zelta_mat.tipo_embalagem (
  codigo_tipo_embalagem numeric CONSTRAINT pk_tipo_embalagem PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

-- EAN contracts: a company prefix (CONTRATO) for a range of product codes.
CREATE SEQUENCE zelta_mat.sq_ean_homologado;
CREATE TABLE zelta_mat.ean_homologado (
  id_ean_homologado     numeric CONSTRAINT pk_ean_homologado PRIMARY KEY,
  contrato              numeric NOT NULL,
  faixa_produto_inicial numeric NOT NULL,
  faixa_produto_final   numeric NOT NULL,
  descricao             varchar(60)
);

-- GTIN codes of a product, per company and standard ('8', '12', '13', '14', 'UI').
CREATE SEQUENCE zelta_ven.sq_produto_ean;
CREATE TABLE zelta_ven.produto_ean (
  id_produto_ean     numeric CONSTRAINT pk_produto_ean PRIMARY KEY,
  sequencial_produto numeric NOT NULL CONSTRAINT fk_produto_ean_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  codigo_empresa     numeric,
  empresa            varchar(100),
  codigo_ean         varchar(30),
  padrao             varchar(2)
);
CREATE INDEX ix_produto_ean_produto ON zelta_ven.produto_ean (sequencial_produto);
CREATE INDEX ix_produto_ean_codigo ON zelta_ven.produto_ean (codigo_ean, codigo_empresa);

-- Images printed on labels; TIPO 'PR' marks the products' images.
CREATE SEQUENCE zelta_ven.sq_imagem_etiqueta;
CREATE TABLE zelta_ven.imagem_etiqueta (
  id_imagem_etiqueta           numeric CONSTRAINT pk_imagem_etiqueta PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  tipo                         varchar(2),
  arquivo_imagem_jpg           bytea,
  descricao_arquivo_imagem_jpg varchar(255)
);

-- The export template of a product, with its label file.
CREATE SEQUENCE zelta_ven.sq_produto_template_exportacao;
CREATE TABLE zelta_ven.produto_template_exportacao (
  id_produto_template_exportacao numeric CONSTRAINT pk_produto_template_exportacao PRIMARY KEY,
  sequencial_produto             numeric NOT NULL CONSTRAINT fk_template_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  descricao_produto              varchar(200),
  embalagem_primaria             varchar(100),
  embalagem_secundaria           varchar(100),
  etiqueta_interna               varchar(100),
  etiqueta_externa               varchar(100),
  testeira                       varchar(100),
  sif_dipoa                      varchar(60),
  quantidade_pecas               numeric,
  tara                           numeric(15,3),
  validade                       varchar(30),
  padrao_limpeza                 varchar(100),
  previsao_inicio_producao       date,
  id_ficha_tecnica               numeric CONSTRAINT fk_template_ficha REFERENCES zelta_pcp.ficha_tecnica,
  layout_testeira                numeric CONSTRAINT fk_template_layout_testeira REFERENCES zelta_ven.layout_exp,
  layout_interna                 numeric CONSTRAINT fk_template_layout_interna REFERENCES zelta_ven.layout_exp,
  peso_padrao                    numeric(15,3),
  previsao_embarque              date,
  id_imagem_etiqueta             numeric CONSTRAINT fk_template_imagem REFERENCES zelta_ven.imagem_etiqueta,
  nome_arquivo_etiqueta          varchar(255),
  arquivo_etiqueta               bytea
);
CREATE INDEX ix_template_produto ON zelta_ven.produto_template_exportacao (sequencial_produto);

CREATE VIEW zelta_ven.v_categoria_sif AS
  SELECT id_categoria_sif, descricao FROM zelta_ven.categoria_sif;

-- Stock movements of a product: once there is one, how its stock is counted is fixed.
CREATE SEQUENCE zelta_ven.sq_conta_corrente_produto;
CREATE TABLE zelta_ven.conta_corrente_produto (
  id_conta_corrente_produto numeric CONSTRAINT pk_conta_corrente_produto PRIMARY KEY,
  sequencial_produto        numeric NOT NULL CONSTRAINT fk_cc_produto_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  data                      date DEFAULT current_date NOT NULL,
  quantidade                numeric NOT NULL
);
CREATE INDEX ix_conta_corrente_produto ON zelta_ven.conta_corrente_produto (sequencial_produto);

-- Sales orders and their items, as far as the product editor reads them (shipped items).
CREATE SEQUENCE zelta_ven.sq_pedido;
CREATE TABLE zelta_ven.pedido (
  sequencial_pedido numeric CONSTRAINT pk_pedido PRIMARY KEY,
  codigo_empresa    numeric NOT NULL CONSTRAINT fk_pedido_empresa REFERENCES zelta_fis.empresa,
  data              date DEFAULT current_date NOT NULL
);
CREATE SEQUENCE zelta_ven.sq_item_pedido;
CREATE TABLE zelta_ven.item_pedido (
  sequencial_item_pedido numeric CONSTRAINT pk_item_pedido PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL CONSTRAINT fk_item_pedido_pedido REFERENCES zelta_ven.pedido ON DELETE CASCADE,
  sequencial_produto     numeric NOT NULL CONSTRAINT fk_item_pedido_produto REFERENCES zelta_ven.produto,
  quantidade             numeric,
  expedido               numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX ix_item_pedido_produto ON zelta_ven.item_pedido (sequencial_produto);

-- The product rows with the descriptions the product editor shows beside their codes.
CREATE OR REPLACE VIEW zelta_ven.v_produto AS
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
         cs.descricao desc_categoria_sif,
         gr.codigo_grupo codigo_grupo_rendimento,
         gr.descricao descricao_grupo_rendimento,
         ei.descricao descricao_indea,
         te.descricao descricao_tipo_embalagem,
         to_char(emb.peso, 'FM0.000') || ' (' || emb.descricao || ')' descricao_peso_embalagem,
         ft.descricao descricao_ficha_tecnica,
         cf.codigo_ncm,
         upper(substr(cf.descricao, 1, 255)) descricao_classificacao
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
    LEFT JOIN zelta_ven.categoria_sif cs ON cs.id_categoria_sif = p.id_categoria_sif
    LEFT JOIN zelta_pcp.grupo gr ON gr.id_grupo = p.id_grupo
    LEFT JOIN zelta_mat.embalagem ei ON ei.codigo_embalagem = p.codigo_embalagem_indea
    LEFT JOIN zelta_mat.tipo_embalagem te ON te.codigo_tipo_embalagem = p.codigo_tipo_embalagem
    LEFT JOIN zelta_ven.embalagem emb ON emb.id_embalagem = p.id_embalagem;
