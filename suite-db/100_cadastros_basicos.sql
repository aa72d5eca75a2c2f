-- Small registries that the shared routines and the material tables refer to.
CREATE TABLE zelta_mat.unidade_medida (
  codigo_unidade_medida varchar(3) CONSTRAINT pk_unidade_medida PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_mat.sq_almoxarifado;
CREATE TABLE zelta_mat.almoxarifado (
  codigo_almoxarifado numeric CONSTRAINT pk_almoxarifado PRIMARY KEY,
  nome                varchar(60) NOT NULL,
  codigo_empresa      numeric NOT NULL CONSTRAINT fk_almoxarifado_empresa REFERENCES zelta_fis.empresa,
  ativo               numeric(1) DEFAULT 1 NOT NULL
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
  ativo         numeric(1) DEFAULT 1 NOT NULL
);

CREATE SEQUENCE zelta_ven.sq_entidade;
CREATE TABLE zelta_ven.entidade (
  id_entidade  numeric CONSTRAINT pk_entidade PRIMARY KEY,
  razao_social varchar(100) NOT NULL,
  nome_fantasia varchar(60),
  cnpj         varchar(14),
  ativa        numeric(1) DEFAULT 1 NOT NULL
);

CREATE TABLE zelta_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) CONSTRAINT pk_situacao_tributaria PRIMARY KEY,
  descricao                  varchar(100) NOT NULL,
  diferimento                numeric(1) DEFAULT 0 NOT NULL
);
