-- Materials, products and services. New rows are active (situacao D); the audit columns
-- are the database's.
CREATE SEQUENCE zelta_mat.sq_codigo_material;
CREATE TABLE zelta_mat.material (
  codigo_material       numeric CONSTRAINT pk_material PRIMARY KEY,
  nome                  varchar(100) NOT NULL,
  tipo_material         varchar(1) DEFAULT 'M' NOT NULL
                        CONSTRAINT ck_material_tipo_material CHECK (tipo_material IN ('M', 'P', 'S')),
  codigo_unidade_medida varchar(3) CONSTRAINT fk_material_unidade_medida REFERENCES zelta_mat.unidade_medida,
  codigo_almoxarifado   numeric CONSTRAINT fk_material_almoxarifado REFERENCES zelta_mat.almoxarifado,
  codigo_familia        numeric,
  codigo_grupo          numeric,
  situacao              varchar(1) DEFAULT 'D' NOT NULL
                        CONSTRAINT ck_material_situacao CHECK (situacao IN ('D', 'B')),
  data_criacao          timestamp(0) without time zone,
  usuario_criacao       varchar(30),
  data_alteracao        timestamp(0) without time zone,
  usuario_alteracao     varchar(30),
  CONSTRAINT fk_material_grupo FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES zelta_mat.grupo
);
CREATE INDEX ix_material_grupo ON zelta_mat.material (codigo_familia, codigo_grupo);
CREATE TRIGGER tg_material_auditoria BEFORE INSERT OR UPDATE ON zelta_mat.material
  FOR EACH ROW EXECUTE FUNCTION zelta.preenche_auditoria();
