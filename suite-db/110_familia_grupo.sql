-- Families and groups of materials: a group is identified by the pair (family, group).
CREATE SEQUENCE zelta_mat.sq_familia;
CREATE TABLE zelta_mat.familia (
  codigo_familia numeric CONSTRAINT pk_familia PRIMARY KEY,
  nome           varchar(60) NOT NULL
);

CREATE SEQUENCE zelta_mat.sq_grupo;
CREATE TABLE zelta_mat.grupo (
  codigo_familia numeric NOT NULL CONSTRAINT fk_grupo_familia REFERENCES zelta_mat.familia,
  codigo_grupo   numeric NOT NULL,
  nome           varchar(60) NOT NULL,
  ativo          numeric(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo)
);
