-- Families and groups of materials: a group is identified by the pair (family, group).
-- A family carries the defaults of its new materials (unit, warehouse, XYZ class,
-- identification, brand, direct application, purchase form, lead time) and of their
-- products (line, ICMS group, volume species, EFD item type), and how its products are
-- generated (tipo_produto T: one product per size, U: one per unit). Its purchase form is
-- PC (purchase process), DI (direct purchase) or A (both; a material says AM).
CREATE SEQUENCE zelta_mat.sq_familia;
CREATE TABLE zelta_mat.familia (
  codigo_familia            numeric CONSTRAINT pk_familia PRIMARY KEY,
  nome                      varchar(60) NOT NULL,
  permite_estoque_negativo  numeric(1) DEFAULT 0,
  obrigatorio_controle_cota numeric(1) DEFAULT 0,
  tipo_produto              varchar(1) CONSTRAINT ck_familia_tipo_produto CHECK (tipo_produto IN ('T', 'U')),
  codigo_unidade_medida     varchar(3) CONSTRAINT fk_familia_unidade_medida REFERENCES zelta_mat.unidade_medida,
  codigo_almoxarifado       numeric CONSTRAINT fk_familia_almoxarifado REFERENCES zelta_mat.almoxarifado,
  classificacao_xyz         varchar(1) CONSTRAINT ck_familia_classificacao_xyz CHECK (classificacao_xyz IN ('X', 'Y', 'Z')),
  codigo_identificacao      numeric CONSTRAINT fk_familia_identificacao REFERENCES zelta_mat.identificacao,
  codigo_marca              numeric CONSTRAINT fk_familia_marca REFERENCES zelta_mat.marca,
  aplicacao_direta          numeric(1) DEFAULT 0,
  forma_compra              varchar(2) DEFAULT 'PC' CONSTRAINT ck_familia_forma_compra CHECK (forma_compra IN ('PC', 'DI', 'A')),
  lead_time                 numeric DEFAULT 0,
  sequencial_linha          numeric CONSTRAINT fk_familia_linha REFERENCES zelta_ven.linha,
  margem_venda              numeric(15,2),
  utiliza_produto           numeric(1) DEFAULT 0,
  metodo_conversao_unidade  varchar(1) DEFAULT 'E',
  imprime_inventario        numeric(1) DEFAULT 1,
  lote_validade_compra      numeric(1) DEFAULT 0,
  sequencial_grupo_icms     numeric CONSTRAINT fk_familia_grupo_icms REFERENCES zelta_ven.grupo_icms,
  especie_volume            varchar(30),
  id_tipo_item_efd          numeric CONSTRAINT fk_familia_tipo_item_efd REFERENCES zelta_fis.tipo_item_efd
);

CREATE SEQUENCE zelta_mat.sq_grupo;
CREATE TABLE zelta_mat.grupo (
  codigo_familia      numeric NOT NULL CONSTRAINT fk_grupo_familia REFERENCES zelta_mat.familia,
  codigo_grupo        numeric NOT NULL,
  nome                varchar(60) NOT NULL,
  ativo               numeric(1) DEFAULT 1 NOT NULL,
  exportar_modulo_pdv numeric(1) DEFAULT 0,
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- Which users may maintain the materials of a family and group (manutencao = 1). The
-- materials list joins it for the connected user on every row, hence the index led by
-- the user.
CREATE TABLE zelta_mat.grupo_usuario (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  manutencao     numeric(1) DEFAULT 1 NOT NULL,
  CONSTRAINT pk_grupo_usuario PRIMARY KEY (codigo_familia, codigo_grupo, usuario),
  CONSTRAINT fk_grupo_usuario_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE
);
CREATE INDEX ix_grupo_usuario_usuario ON zelta_mat.grupo_usuario (usuario, codigo_familia, codigo_grupo)
  WHERE manutencao = 1;

-- The usual suppliers of a family and group: they seed a new material's supplier rows.
CREATE TABLE zelta_mat.grupo_fornecedor (
  codigo_familia    numeric NOT NULL,
  codigo_grupo      numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL CONSTRAINT fk_grupo_fornecedor_fornecedor REFERENCES zelta_mat.fornecedor,
  CONSTRAINT pk_grupo_fornecedor PRIMARY KEY (codigo_familia, codigo_grupo, codigo_fornecedor),
  CONSTRAINT fk_grupo_fornecedor_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE
);

-- Sizes and units from which a family's product rows are generated, with the prefix or
-- suffix that each adds to the material code.
CREATE SEQUENCE zelta_mat.sq_familia_tamanho;
CREATE TABLE zelta_mat.familia_tamanho (
  id_familia_tamanho numeric CONSTRAINT pk_familia_tamanho PRIMARY KEY,
  codigo_familia     numeric NOT NULL CONSTRAINT fk_familia_tamanho_familia REFERENCES zelta_mat.familia ON DELETE CASCADE,
  codigo_tamanho     varchar(10) NOT NULL CONSTRAINT fk_familia_tamanho_tamanho REFERENCES zelta_ven.tamanho (codigo_tamanho),
  prefixo            varchar(5),
  sufixo             varchar(5),
  CONSTRAINT uk_familia_tamanho UNIQUE (codigo_familia, codigo_tamanho)
);

CREATE SEQUENCE zelta_mat.sq_familia_unidade_medida;
CREATE TABLE zelta_mat.familia_unidade_medida (
  id_familia_unidade_medida numeric CONSTRAINT pk_familia_unidade_medida PRIMARY KEY,
  codigo_familia            numeric NOT NULL CONSTRAINT fk_familia_unidade_familia REFERENCES zelta_mat.familia ON DELETE CASCADE,
  codigo_unidade_medida     varchar(3) NOT NULL CONSTRAINT fk_familia_unidade_unidade REFERENCES zelta_mat.unidade_medida,
  prefixo                   varchar(5),
  sufixo                    varchar(5),
  CONSTRAINT uk_familia_unidade_medida UNIQUE (codigo_familia, codigo_unidade_medida)
);
