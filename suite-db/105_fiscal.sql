-- Fiscal registries that materials and products refer to: classifications by NCM (with
-- their validity), PIS/COFINS and COFINS classifications, and the EFD item type, item genre
-- and NF-e item classification tables.
CREATE SEQUENCE zelta_fis.sq_classificacao_fiscal;
CREATE TABLE zelta_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric CONSTRAINT pk_classificacao_fiscal PRIMARY KEY,
  -- A number: the NCM update proposes the next codes after the largest, and the FCP
  -- generation selects ranges of them.
  codigo_classificacao    numeric NOT NULL CONSTRAINT uk_classificacao_fiscal_codigo UNIQUE,
  codigo_ncm              varchar(10) NOT NULL,
  descricao               varchar(4000) NOT NULL,
  inicio_vigencia         timestamp(0) without time zone,
  fim_vigencia            timestamp(0) without time zone
);
CREATE INDEX ix_classificacao_fiscal_ncm ON zelta_fis.classificacao_fiscal (codigo_ncm);

CREATE SEQUENCE zelta_fis.sq_classificacao_pis_cofins;
CREATE TABLE zelta_fis.classificacao_pis_cofins (
  id_classificacao_pis_cofins numeric CONSTRAINT pk_classificacao_pis_cofins PRIMARY KEY,
  codigo_pis_cofins           varchar(10) NOT NULL CONSTRAINT uk_classificacao_pis_cofins UNIQUE,
  descricao                   varchar(200) NOT NULL
);

CREATE SEQUENCE zelta_fis.sq_classificacao_cofins;
CREATE TABLE zelta_fis.classificacao_cofins (
  id_classificacao_cofins numeric CONSTRAINT pk_classificacao_cofins PRIMARY KEY,
  codigo                  varchar(10) NOT NULL CONSTRAINT uk_classificacao_cofins UNIQUE,
  descricao               varchar(200) NOT NULL
);

CREATE SEQUENCE zelta_fis.sq_tipo_item_efd;
CREATE TABLE zelta_fis.tipo_item_efd (
  id_tipo_item_efd numeric CONSTRAINT pk_tipo_item_efd PRIMARY KEY,
  codigo           varchar(2) NOT NULL CONSTRAINT uk_tipo_item_efd UNIQUE,
  descricao        varchar(100) NOT NULL,
  -- The code under the name the family registry reads it by.
  codigo_tipo_efd  varchar(2) GENERATED ALWAYS AS (codigo) STORED
);

CREATE SEQUENCE zelta_fis.sq_genero_item;
CREATE TABLE zelta_fis.genero_item (
  id_genero_item numeric CONSTRAINT pk_genero_item PRIMARY KEY,
  codigo         varchar(2) NOT NULL CONSTRAINT uk_genero_item UNIQUE,
  descricao      varchar(400) NOT NULL
);

CREATE SEQUENCE zelta_fis.sq_classificacao_item_nfe;
CREATE TABLE zelta_fis.classificacao_item_nfe (
  id_classificacao_item_nfe numeric CONSTRAINT pk_classificacao_item_nfe PRIMARY KEY,
  codigo                    varchar(10) NOT NULL CONSTRAINT uk_classificacao_item_nfe UNIQUE,
  descricao                 varchar(400) NOT NULL
);
