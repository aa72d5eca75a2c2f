-- Compositions of a product row: the component products (children) that make it up, with
-- the share of the weight each one brings.
CREATE SEQUENCE zelta_ven.sq_composicao;
CREATE TABLE zelta_ven.composicao (
  sequencial_composicao    numeric CONSTRAINT pk_composicao_produto PRIMARY KEY,
  sequencial_produto       numeric NOT NULL CONSTRAINT fk_composicao_produto_pai REFERENCES zelta_ven.produto ON DELETE CASCADE,
  sequencial_produto_filho numeric NOT NULL CONSTRAINT fk_composicao_produto_filho REFERENCES zelta_ven.produto,
  codigo_almoxarifado      numeric CONSTRAINT fk_composicao_produto_almoxarifado REFERENCES zelta_mat.almoxarifado,
  quantidade               numeric,
  baixa_estoque            numeric(1) DEFAULT 1,
  bonificado               numeric(1) DEFAULT 0,
  percentual_financeiro    numeric,
  percentual_peso          numeric DEFAULT 0
);
CREATE INDEX ix_composicao_produto ON zelta_ven.composicao (sequencial_produto);
CREATE INDEX ix_composicao_produto_filho ON zelta_ven.composicao (sequencial_produto_filho);
