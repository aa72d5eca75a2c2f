-- Small registries that the shared routines and the material tables refer to.
CREATE TABLE zelta_mat.unidade_medida (
  codigo_unidade_medida varchar(3) CONSTRAINT pk_unidade_medida PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_mat.sq_almoxarifado;
-- TERCEIROS: 0 own stock, 1 own stock held by a third party, 2 a third party's stock; the
-- third party is ID_ENTIDADE_RELACIONADA (its reference is added with the entities, later).
CREATE TABLE zelta_mat.almoxarifado (
  codigo_almoxarifado            numeric CONSTRAINT pk_almoxarifado PRIMARY KEY,
  nome                           varchar(60) NOT NULL,
  codigo_empresa                 numeric NOT NULL CONSTRAINT fk_almoxarifado_empresa REFERENCES zelta_fis.empresa,
  ativo                          numeric(1) DEFAULT 1 NOT NULL,
  local                          varchar(60),
  central                        numeric(1) DEFAULT 0 NOT NULL,
  valoriza_estoque               numeric(1) DEFAULT 0 NOT NULL,
  codigo_conta_contabil          numeric,
  utiliza_pallet                 numeric(1) DEFAULT 0 NOT NULL,
  codigo_objeto_custo            numeric,
  permite_alterar_conta_corrente numeric(1) DEFAULT 0 NOT NULL,
  terceiros                      numeric(1) DEFAULT 0 NOT NULL CONSTRAINT ck_almoxarifado_terceiros CHECK (terceiros IN (0, 1, 2)),
  id_entidade_relacionada        numeric,
  devolucao                      numeric(1) DEFAULT 0 NOT NULL
);

CREATE SEQUENCE zelta_ven.sq_categoria_pedido;
CREATE TABLE zelta_ven.categoria_pedido (
  sequencial_categoria_pedido numeric CONSTRAINT pk_categoria_pedido PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  ativa                       numeric(1) DEFAULT 1 NOT NULL
);

CREATE SEQUENCE zelta_ven.sq_layout_exp;
CREATE TABLE zelta_ven.layout_exp (
  id_layout_exp numeric CONSTRAINT pk_layout_exp PRIMARY KEY,
  descricao     varchar(60),
  ativo         numeric(1) DEFAULT 1 NOT NULL,
  codigo_empresa numeric
);

CREATE SEQUENCE zelta_ven.sq_entidade;
-- CODIGO_ENTIDADE is the code users know an entity by; ID_ENTIDADE the key others refer to.
CREATE TABLE zelta_ven.entidade (
  id_entidade  numeric CONSTRAINT pk_entidade PRIMARY KEY,
  razao_social varchar(100) NOT NULL,
  nome_fantasia varchar(60),
  cnpj         varchar(14),
  ativa        numeric(1) DEFAULT 1 NOT NULL,
  codigo_entidade numeric CONSTRAINT uk_entidade_codigo UNIQUE
);
ALTER TABLE zelta_mat.almoxarifado ADD CONSTRAINT fk_almoxarifado_entidade
  FOREIGN KEY (id_entidade_relacionada) REFERENCES zelta_ven.entidade;

CREATE TABLE zelta_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) CONSTRAINT pk_situacao_tributaria PRIMARY KEY,
  descricao                  varchar(100) NOT NULL,
  diferimento                numeric(1) DEFAULT 0 NOT NULL
);

-- Active warehouses, as the lookups offer them.
CREATE VIEW zelta_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa, ativo
    FROM zelta_mat.almoxarifado
   WHERE ativo = 1;

-- Cold rooms and the storage addresses of the warehouses.
CREATE SEQUENCE zelta_mat.sq_camara;
CREATE TABLE zelta_mat.camara (
  id_camara     numeric CONSTRAINT pk_camara PRIMARY KEY,
  codigo_camara numeric NOT NULL CONSTRAINT uk_camara_codigo UNIQUE,
  descricao     varchar(60) NOT NULL,
  numero_camara numeric,
  ativo         numeric(1) DEFAULT 1 NOT NULL
);

CREATE SEQUENCE zelta_mat.sq_endereco_almoxarifado;
-- BUSCA is the address's numeric code inside its warehouse. TIPO_ENDERECO: U single,
-- C collective (NUMERO_POSICOES positions), L free. MODO_ARMAZENAGEM: C boxes / pieces,
-- P pallets. SITUACAO: D unblocked, B blocked; it follows the address's blocking history
-- (160_almoxarifados.sql) and is never written by the windows.
CREATE TABLE zelta_mat.endereco_almoxarifado (
  id_endereco_almoxarifado  numeric CONSTRAINT pk_endereco_almoxarifado PRIMARY KEY,
  codigo_almoxarifado       numeric NOT NULL
                            CONSTRAINT fk_endereco_almoxarifado_almox REFERENCES zelta_mat.almoxarifado,
  id_camara                 numeric CONSTRAINT fk_endereco_almoxarifado_camara REFERENCES zelta_mat.camara,
  descricao                 varchar(60) NOT NULL,
  busca                     numeric(10),
  ativo                     numeric(1) DEFAULT 1 NOT NULL,
  unico                     numeric(1) DEFAULT 0 NOT NULL,
  id_destino_abate          numeric,
  tipo_endereco             varchar(1) DEFAULT 'L' NOT NULL
                            CONSTRAINT ck_endereco_almoxarifado_tipo CHECK (tipo_endereco IN ('U', 'C', 'L')),
  numero_posicoes           numeric DEFAULT 0 NOT NULL,
  modo_armazenagem          varchar(1) DEFAULT 'C' NOT NULL
                            CONSTRAINT ck_endereco_almoxarifado_modo CHECK (modo_armazenagem IN ('C', 'P')),
  permite_misturar_produtos numeric(1) DEFAULT 1 NOT NULL,
  situacao                  varchar(1) DEFAULT 'D' NOT NULL
                            CONSTRAINT ck_endereco_almoxarifado_situacao CHECK (situacao IN ('D', 'B'))
);
CREATE INDEX ix_endereco_almoxarifado_almox ON zelta_mat.endereco_almoxarifado (codigo_almoxarifado, descricao);
-- Two sessions adding the same code to one warehouse at once: the second commit fails here,
-- whatever each of them checked before. Inactive addresses may repeat a code.
CREATE UNIQUE INDEX uk_endereco_almoxarifado_busca ON zelta_mat.endereco_almoxarifado (codigo_almoxarifado, busca)
  WHERE ativo = 1;

-- Suppliers.
CREATE SEQUENCE zelta_mat.sq_fornecedor;
CREATE TABLE zelta_mat.fornecedor (
  codigo_fornecedor numeric CONSTRAINT pk_fornecedor PRIMARY KEY,
  razao_social      varchar(100) NOT NULL,
  cgc               varchar(14),
  nome_fantasia     varchar(60)
);

-- Return types of the materials, per company.
CREATE SEQUENCE zelta_mat.sq_tipo_devolucao;
CREATE TABLE zelta_mat.tipo_devolucao (
  id_tipo_devolucao numeric CONSTRAINT pk_tipo_devolucao PRIMARY KEY,
  codigo            numeric NOT NULL,
  descricao         varchar(60) NOT NULL,
  codigo_empresa    numeric NOT NULL CONSTRAINT fk_tipo_devolucao_empresa REFERENCES zelta_fis.empresa,
  CONSTRAINT uk_tipo_devolucao UNIQUE (codigo_empresa, codigo)
);

-- Activity codes of services.
CREATE SEQUENCE zelta_mat.sq_codigo_atividade;
CREATE TABLE zelta_mat.codigo_atividade (
  id_codigo_atividade numeric CONSTRAINT pk_codigo_atividade PRIMARY KEY,
  codigo_atividade    varchar(20) NOT NULL CONSTRAINT uk_codigo_atividade UNIQUE,
  descricao           varchar(200) NOT NULL
);

-- Product lines, sizes, ICMS groups and separation (picking) groups of the sales side.
CREATE SEQUENCE zelta_ven.sq_linha;
-- A line's accounting references (cost object, commitments, currency index) point at tables
-- of the finance side; their constraints are added where those tables are (150_linhas.sql).
CREATE TABLE zelta_ven.linha (
  sequencial_linha              numeric CONSTRAINT pk_linha PRIMARY KEY,
  codigo_linha                  varchar(10) NOT NULL CONSTRAINT uk_linha_codigo UNIQUE,
  sigla                         varchar(10),
  descricao                     varchar(60) NOT NULL,
  permite_desconto              numeric(1) DEFAULT 0,
  ordem_expedicao               varchar(10),
  -- Q: quantity, P: weight, F: financial.
  forma_apuracao_cota           varchar(1) DEFAULT 'Q'
                                CONSTRAINT ck_linha_forma_apuracao_cota CHECK (forma_apuracao_cota IN ('Q', 'P', 'F')),
  codigo_unidade_quantidade     varchar(3) CONSTRAINT fk_linha_unidade_quantidade REFERENCES zelta_mat.unidade_medida,
  codigo_unidade_peso           varchar(3) CONSTRAINT fk_linha_unidade_peso REFERENCES zelta_mat.unidade_medida,
  codigo_moeda_financeiro       numeric,
  desconto_troca                numeric(5,2) DEFAULT 0,
  codigo_objeto_custo           numeric,
  codigo_empenho                numeric,
  codigo_empenho_vista          numeric,
  codigo_empenho_prazo          numeric,
  -- 1: boxes, 2: hanging rail.
  local_embarque                numeric(1) DEFAULT 1,
  valida_producao_expedicao     numeric(1) DEFAULT 0,
  produto_terceiro              numeric(1) DEFAULT 0,
  valida_palletizacao_expedicao numeric(1) DEFAULT 0,
  -- 0: none, 1: FIFO, 2: FEFO.
  habilita_peps                 numeric(1) DEFAULT 0,
  -- P deboning, M offal, T hanging, E sausages, I processed.
  origem                        varchar(1) CONSTRAINT ck_linha_origem CHECK (origem IN ('P', 'M', 'T', 'E', 'I')),
  dias_alerta_peps              numeric(4),
  dias_bloqueio_peps            numeric(4),
  produto_exportacao            numeric(1) DEFAULT 0
);

CREATE SEQUENCE zelta_ven.sq_tamanho;
CREATE TABLE zelta_ven.tamanho (
  id_tamanho     numeric CONSTRAINT pk_tamanho PRIMARY KEY,
  codigo_tamanho varchar(10) NOT NULL CONSTRAINT uk_tamanho_codigo UNIQUE,
  sigla          varchar(5),
  descricao      varchar(60)
);

CREATE SEQUENCE zelta_ven.sq_grupo_icms;
CREATE TABLE zelta_ven.grupo_icms (
  sequencial_grupo_icms numeric CONSTRAINT pk_grupo_icms PRIMARY KEY,
  codigo_grupo_icms     numeric NOT NULL CONSTRAINT uk_grupo_icms_codigo UNIQUE,
  descricao             varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_ven.sq_grupo_picking;
CREATE TABLE zelta_ven.grupo_picking (
  id_grupo_picking numeric CONSTRAINT pk_grupo_picking PRIMARY KEY,
  descricao        varchar(60) NOT NULL
);

-- Federal inspection, its categories, internal label layouts, technical sheets.
CREATE SEQUENCE zelta_ven.sq_inspecao_federal;
CREATE TABLE zelta_ven.inspecao_federal (
  id_inspecao_federal    numeric CONSTRAINT pk_inspecao_federal PRIMARY KEY,
  codigo_inspecao        varchar(10) NOT NULL,
  descricao_certificado  varchar(100)
);

CREATE SEQUENCE zelta_ven.sq_categoria_sif;
CREATE TABLE zelta_ven.categoria_sif (
  id_categoria_sif numeric CONSTRAINT pk_categoria_sif PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);

CREATE SEQUENCE zelta_ven.sq_layout_etq_interna;
CREATE TABLE zelta_ven.layout_etq_interna (
  id_layout_etq_interna numeric CONSTRAINT pk_layout_etq_interna PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_pcp.sq_ficha_tecnica;
CREATE TABLE zelta_pcp.ficha_tecnica (
  id_ficha_tecnica     numeric CONSTRAINT pk_ficha_tecnica PRIMARY KEY,
  codigo_ficha_tecnica numeric NOT NULL CONSTRAINT uk_ficha_tecnica_codigo UNIQUE,
  descricao            varchar(100),
  -- P: finished good; other kinds belong to production.
  tipo                 varchar(1) DEFAULT 'P' NOT NULL
);
