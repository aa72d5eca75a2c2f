-- The simple registries of materials and products: units of measure (their link to the
-- units of the electronic freight document), brands, identifications, packaging and
-- conservation types.

-- Units of the electronic freight document (CTe), as the fiscal module publishes them.
CREATE TABLE zelta_fis.cte_unidade_medida (
  codigo_unidade_medida varchar(2) CONSTRAINT pk_cte_unidade_medida PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);
CREATE VIEW zelta_fis.v_cte_unidade_medida AS
  SELECT codigo_unidade_medida, descricao FROM zelta_fis.cte_unidade_medida;

-- Whole or decimal quantities, and the freight-document unit the unit stands for (one
-- unit of measure per freight-document unit).
ALTER TABLE zelta_mat.unidade_medida
  ADD COLUMN fator varchar(1) DEFAULT 'D' NOT NULL
      CONSTRAINT ck_unidade_medida_fator CHECK (fator IN ('I', 'D')),
  ADD COLUMN unidade_medida_cte varchar(2)
      CONSTRAINT fk_unidade_medida_cte REFERENCES zelta_fis.cte_unidade_medida;
CREATE UNIQUE INDEX ux_unidade_medida_cte ON zelta_mat.unidade_medida (unidade_medida_cte);

CREATE TABLE zelta_mat.marca (
  codigo_marca numeric(6) CONSTRAINT pk_marca PRIMARY KEY,
  descricao    varchar(60) NOT NULL
);
CREATE VIEW zelta_mat.v_marca AS
  SELECT codigo_marca, descricao FROM zelta_mat.marca;

-- Purchase behaviour classes of materials.
CREATE TABLE zelta_mat.identificacao (
  codigo_identificacao        numeric(4) CONSTRAINT pk_identificacao PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  compra                      numeric(1) DEFAULT 0 NOT NULL,
  confirma                    numeric(1) DEFAULT 0 NOT NULL,
  gera_solicitacao_automatica numeric(1) DEFAULT 0 NOT NULL
);
-- The code of the next identification.
CREATE FUNCTION zelta_mat.ultima_identificacao() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(max(codigo_identificacao), 0) + 1 FROM zelta_mat.identificacao $$;

CREATE SEQUENCE zelta_ven.sq_embalagem;
CREATE TABLE zelta_ven.embalagem (
  id_embalagem               numeric CONSTRAINT pk_embalagem PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  peso                       numeric(15,3) DEFAULT 0,
  utiliza_embalagem_plastica numeric(1) DEFAULT 0 NOT NULL,
  peso_embalagem_plastica    numeric(15,3) DEFAULT 0,
  tipo                       varchar(20)
);

CREATE SEQUENCE zelta_ven.sq_id_tipo_conservacao;
CREATE TABLE zelta_ven.tipo_conservacao (
  id_tipo_conservacao numeric CONSTRAINT pk_tipo_conservacao PRIMARY KEY,
  descricao           varchar(25) NOT NULL
);

-- DECODE of a numeric column against a whole-number literal, as the suite writes it
-- (DECODE(I.COMPRA,1,'SIM','NÃO')): orafce's polymorphic DECODE wants both of the same type.
CREATE FUNCTION oracle.decode(numeric, integer, text, text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT oracle.decode($1, $2::numeric, $3, $4) $$;
