-- Agronomic prescriptions of a product row: the crops, pests and application forms they
-- name, and the prescription rows themselves.
CREATE SEQUENCE zelta_agr.sq_cultura;
CREATE TABLE zelta_agr.cultura (
  id_cultura     numeric DEFAULT nextval('zelta_agr.sq_cultura') CONSTRAINT pk_cultura PRIMARY KEY,
  codigo_cultura numeric NOT NULL CONSTRAINT uk_cultura_codigo UNIQUE,
  descricao      varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_agr.sq_praga;
CREATE TABLE zelta_agr.praga (
  id_praga          numeric DEFAULT nextval('zelta_agr.sq_praga') CONSTRAINT pk_praga PRIMARY KEY,
  codigo_praga      numeric NOT NULL CONSTRAINT uk_praga_codigo UNIQUE,
  nome_vulgar       varchar(60) NOT NULL,
  nome_cientifico   varchar(100)
);

CREATE SEQUENCE zelta_agr.sq_forma_aplicacao;
CREATE TABLE zelta_agr.forma_aplicacao (
  id_forma_aplicacao     numeric DEFAULT nextval('zelta_agr.sq_forma_aplicacao') CONSTRAINT pk_forma_aplicacao PRIMARY KEY,
  codigo_forma_aplicacao numeric NOT NULL CONSTRAINT uk_forma_aplicacao_codigo UNIQUE,
  descricao              varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_agr.sq_receituario;
CREATE TABLE zelta_agr.receituario (
  id_receituario        numeric CONSTRAINT pk_receituario PRIMARY KEY,
  id_cultura            numeric CONSTRAINT fk_receituario_cultura REFERENCES zelta_agr.cultura,
  sequencial_produto    numeric NOT NULL CONSTRAINT fk_receituario_produto REFERENCES zelta_ven.produto ON DELETE CASCADE,
  dosagem_aplicacao     varchar(60),
  diagnostico           varchar(200),
  area                  numeric DEFAULT 0,
  dose                  numeric,
  codigo_unidade_medida varchar(3) CONSTRAINT fk_receituario_unidade REFERENCES zelta_mat.unidade_medida,
  formulacao            varchar(60),
  concentracao          varchar(60),
  modalidade_aplicacao  varchar(60),
  intervalo_seguranca   varchar(60),
  manejo                varchar(200),
  recomendacao          varchar(2000),
  epoca_aplicacao       varchar(200),
  unidade_medida_area   varchar(3) CONSTRAINT fk_receituario_unidade_area REFERENCES zelta_mat.unidade_medida,
  numero_aplicacao      numeric,
  id_praga              numeric CONSTRAINT fk_receituario_praga REFERENCES zelta_agr.praga,
  id_forma_aplicacao    numeric CONSTRAINT fk_receituario_forma REFERENCES zelta_agr.forma_aplicacao
);
CREATE INDEX ix_receituario_produto ON zelta_agr.receituario (sequencial_produto);
