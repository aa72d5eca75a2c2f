-- The sales (product) rows of a material.
CREATE SEQUENCE zelta_ven.sq_produto;
CREATE TABLE zelta_ven.produto (
  sequencial_produto    numeric CONSTRAINT pk_produto PRIMARY KEY,
  codigo_material       numeric CONSTRAINT fk_produto_material REFERENCES zelta_mat.material,
  codigo_produto        varchar(20) NOT NULL CONSTRAINT uk_produto_codigo_produto UNIQUE,
  descricao             varchar(100),
  codigo_unidade_medida varchar(3) CONSTRAINT fk_produto_unidade_medida REFERENCES zelta_mat.unidade_medida,
  codigo_almoxarifado   numeric CONSTRAINT fk_produto_almoxarifado REFERENCES zelta_mat.almoxarifado,
  codigo_familia        numeric,
  codigo_grupo          numeric,
  data_criacao          timestamp(0) without time zone,
  usuario_criacao       varchar(30),
  data_alteracao        timestamp(0) without time zone,
  usuario_alteracao     varchar(30)
);
CREATE INDEX ix_produto_material ON zelta_ven.produto (codigo_material);
CREATE TRIGGER tg_produto_auditoria BEFORE INSERT OR UPDATE ON zelta_ven.produto
  FOR EACH ROW EXECUTE FUNCTION zelta.preenche_auditoria();
