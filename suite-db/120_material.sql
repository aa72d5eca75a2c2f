-- Materials, products and services, and their satellite rows. The database gives a new
-- row its situation (D, unless the insert brings one, as a copy does), fills the audit
-- columns, and keeps the situation equal to the type of the latest blocking-history row.
CREATE SEQUENCE zelta_mat.sq_codigo_material;
CREATE TABLE zelta_mat.material (
  codigo_material               numeric CONSTRAINT pk_material PRIMARY KEY,
  nome                          varchar(100) NOT NULL,
  tipo_material                 varchar(1) DEFAULT 'M' NOT NULL
                                CONSTRAINT ck_material_tipo_material CHECK (tipo_material IN ('M', 'P', 'S')),
  situacao                      varchar(1) DEFAULT 'D' NOT NULL
                                CONSTRAINT ck_material_situacao CHECK (situacao IN ('D', 'B')),
  codigo_familia                numeric,
  codigo_grupo                  numeric,
  codigo_marca                  numeric CONSTRAINT fk_material_marca REFERENCES zelta_mat.marca,
  codigo_identificacao          numeric CONSTRAINT fk_material_identificacao REFERENCES zelta_mat.identificacao,
  codigo_unidade_medida         varchar(3) CONSTRAINT fk_material_unidade_medida REFERENCES zelta_mat.unidade_medida,
  codigo_almoxarifado           numeric CONSTRAINT fk_material_almoxarifado REFERENCES zelta_mat.almoxarifado,
  xyz                           varchar(1) DEFAULT 'X' CONSTRAINT ck_material_xyz CHECK (xyz IN ('X', 'Y', 'Z')),
  -- ABC curve: kept on the row by the stock routines of the suite.
  abc                           varchar(1),
  consumo_abc                   numeric,
  valor_relativo                numeric,
  valor_acumulado               numeric,
  quantidade_acumulada          numeric,
  perc_ind_quantidade           numeric,
  perc_ind_valor                numeric,
  per_acu_quantidade            numeric,
  per_acu_valor                 numeric,
  ultima_conferencia            timestamp(0) without time zone,
  enderecamento                 varchar(60),
  codigo_barra                  varchar(20),
  padrao_codigo_barra           varchar(2),
  estoque_minimo                numeric DEFAULT 0,
  estoque_maximo                numeric DEFAULT 0,
  periodo_utilizacao            varchar(1) DEFAULT 'C',
  lead_time                     numeric DEFAULT 0,
  lote_economico                numeric DEFAULT 1,
  agendamento_compra            numeric(1),
  forma_compra                  varchar(2) DEFAULT 'PC'
                                CONSTRAINT ck_material_forma_compra CHECK (forma_compra IN ('PC', 'DI', 'AM')),
  permitir_alteracao_compra     varchar(1) DEFAULT 'N',
  minimo_participante           numeric DEFAULT 3,
  aplicacao_direta              numeric(1) DEFAULT 0,
  observacao                    varchar(4000),
  preco_revenda                 numeric,
  preco_vista                   numeric DEFAULT 0,
  preco_prazo                   numeric DEFAULT 0,
  preco_atacado                 numeric DEFAULT 0,
  custo_mercado                 numeric DEFAULT 0,
  tipo_produto                  varchar(1),
  codigo_antigo                 varchar(20),
  sequencial_parametros         numeric,
  usuario_visto                 varchar(30),
  tempo_requisicao_material     numeric,
  controla_cota_consumo         numeric(1),
  codigo_situacao_tributaria    varchar(3),
  ncm                           varchar(10),
  antigo_preco_vista            numeric,
  antigo_preco_prazo            numeric,
  antigo_preco_atacado          numeric,
  antigo_custo_mercado          numeric,
  reducao_icms                  numeric DEFAULT 0,
  classificacao_fiscal          varchar(10),
  id_classificacao_fiscal       numeric CONSTRAINT fk_material_classificacao_fiscal REFERENCES zelta_fis.classificacao_fiscal,
  id_classif_pis_cofins         numeric CONSTRAINT fk_material_classif_pis_cofins REFERENCES zelta_fis.classificacao_pis_cofins,
  id_classificacao_cofins       numeric CONSTRAINT fk_material_classificacao_cofins REFERENCES zelta_fis.classificacao_cofins,
  sequencial_grupo_icms         numeric CONSTRAINT fk_material_grupo_icms REFERENCES zelta_ven.grupo_icms,
  id_layout_exp                 numeric CONSTRAINT fk_material_layout_exp REFERENCES zelta_ven.layout_exp,
  peso_liquido                  numeric,
  peso_bruto                    numeric,
  largura                       numeric,
  razao_social_fabricante       varchar(100),
  cgc_fabricante                varchar(14),
  pais_origem                   varchar(60),
  composicao1                   varchar(100),
  composicao2                   varchar(100),
  composicao3                   varchar(100),
  arquivo1                      varchar(255),
  arquivo2                      varchar(255),
  arquivo3                      varchar(255),
  arquivo4                      varchar(255),
  arquivo5                      varchar(255),
  utiliza_lote_validade         varchar(1) DEFAULT 'N',
  durabilidade_epi              numeric DEFAULT 0,
  tipo_validacao_durabilidade   varchar(1) DEFAULT 'M',
  tipo_devolucao_default        numeric CONSTRAINT fk_material_tipo_devolucao REFERENCES zelta_mat.tipo_devolucao,
  habilita_faturamento          numeric(1) DEFAULT 0,
  destaca_ipi_base_calculo_icms numeric(1) DEFAULT 0,
  id_tipo_item_efd              numeric CONSTRAINT fk_material_tipo_item_efd REFERENCES zelta_fis.tipo_item_efd,
  id_genero_item                numeric CONSTRAINT fk_material_genero_item REFERENCES zelta_fis.genero_item,
  id_classificacao_item_nfe     numeric CONSTRAINT fk_material_classificacao_item_nfe REFERENCES zelta_fis.classificacao_item_nfe,
  codigo_ex_ipi                 varchar(3),
  codigo_lst                    varchar(10),
  aliquota_icms_interno         numeric,
  codigo_produto_anp            varchar(9),
  anp_percentual_mixgn          numeric,
  descricao_produto_anp         varchar(95),
  papel_imune                   numeric(1) DEFAULT 0,
  numero_recopi                 varchar(20),
  tipo_servico                  varchar(1) CONSTRAINT ck_material_tipo_servico CHECK (tipo_servico IN ('M', 'V', 'H', 'K')),
  quantidade_servico            varchar(1) CONSTRAINT ck_material_quantidade_servico CHECK (quantidade_servico IN ('U', 'D', 'H')),
  id_codigo_atividade           numeric CONSTRAINT fk_material_codigo_atividade REFERENCES zelta_mat.codigo_atividade,
  id_grupo_picking              numeric CONSTRAINT fk_material_grupo_picking REFERENCES zelta_ven.grupo_picking,
  data_criacao                  timestamp(0) without time zone,
  usuario_criacao               varchar(30),
  data_alteracao                timestamp(0) without time zone,
  usuario_alteracao             varchar(30),
  CONSTRAINT fk_material_grupo FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES zelta_mat.grupo
);
-- The list: one kind and one situation, in code order, restricted to the user's groups;
-- its "contains" search on the name and its sort by name.
CREATE INDEX ix_material_grupo ON zelta_mat.material (codigo_familia, codigo_grupo);
CREATE INDEX ix_material_tipo_situacao ON zelta_mat.material (tipo_material, situacao, codigo_material);
CREATE INDEX ix_material_nome ON zelta_mat.material (nome);
CREATE INDEX ix_material_nome_trgm ON zelta_mat.material USING gin (nome gin_trgm_ops);

CREATE TRIGGER tg_material_auditoria BEFORE INSERT OR UPDATE ON zelta_mat.material
  FOR EACH ROW EXECUTE FUNCTION zelta.preenche_auditoria();

-- An insert that names the situation or the kind as null still gets the defaults.
CREATE FUNCTION zelta_mat.material_padroes() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.situacao := coalesce(NEW.situacao, 'D');
  NEW.tipo_material := coalesce(NEW.tipo_material, 'M');
  RETURN NEW;
END $$;
CREATE TRIGGER tg_material_padroes BEFORE INSERT ON zelta_mat.material
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.material_padroes();

-- DECODE of a bound text against NULL, as the material's statements write the kind
-- (DECODE(:TIPO_MATERIAL,NULL,'M',:TIPO_MATERIAL)): every argument arrives untyped, which
-- orafce's polymorphic DECODE cannot resolve. NULL matches NULL, as on the original server.
CREATE FUNCTION oracle.decode(text, text, text, text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN $1 IS NULL AND $2 IS NULL THEN $3 WHEN $1 = $2 THEN $3 ELSE $4 END
$$;

-- Stock and address row of a material in a warehouse.
CREATE TABLE zelta_mat.estoque (
  codigo_almoxarifado      numeric NOT NULL CONSTRAINT fk_estoque_almoxarifado REFERENCES zelta_mat.almoxarifado,
  codigo_material          numeric NOT NULL CONSTRAINT fk_estoque_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  id_endereco_almoxarifado numeric CONSTRAINT fk_estoque_endereco REFERENCES zelta_mat.endereco_almoxarifado,
  ativo                    numeric(1) DEFAULT 1,
  codigo_unidade_medida    varchar(3) CONSTRAINT fk_estoque_unidade_medida REFERENCES zelta_mat.unidade_medida,
  estoque_minimo           numeric DEFAULT 0,
  estoque_maximo           numeric DEFAULT 0,
  codigo_identificacao     numeric CONSTRAINT fk_estoque_identificacao REFERENCES zelta_mat.identificacao,
  xyz                      varchar(1),
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_almoxarifado, codigo_material)
);
CREATE INDEX ix_estoque_material ON zelta_mat.estoque (codigo_material);

-- A new stock row takes what it does not bring (unit, identification, class) from its
-- material.
CREATE FUNCTION zelta_mat.estoque_padroes() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  SELECT coalesce(NEW.codigo_unidade_medida, m.codigo_unidade_medida),
         coalesce(NEW.codigo_identificacao, m.codigo_identificacao),
         coalesce(NEW.xyz, m.xyz)
    INTO NEW.codigo_unidade_medida, NEW.codigo_identificacao, NEW.xyz
    FROM zelta_mat.material m
   WHERE m.codigo_material = NEW.codigo_material;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_estoque_padroes BEFORE INSERT ON zelta_mat.estoque
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.estoque_padroes();

-- Stock movements (receipts E, issues S) and the balances they leave per day. A stock row
-- with movements cannot go: the movements refer to it.
CREATE SEQUENCE zelta_mat.sq_conta_corrente_estoque;
CREATE TABLE zelta_mat.conta_corrente_estoque (
  id_conta_corrente_estoque numeric DEFAULT nextval('zelta_mat.sq_conta_corrente_estoque')
                            CONSTRAINT pk_conta_corrente_estoque PRIMARY KEY,
  codigo_almoxarifado       numeric NOT NULL,
  codigo_material           numeric NOT NULL,
  data_movimento            timestamp(0) without time zone DEFAULT zelta.sysdate() NOT NULL,
  tipo_movimento            varchar(1) NOT NULL CONSTRAINT ck_conta_corrente_tipo CHECK (tipo_movimento IN ('E', 'S')),
  quantidade                numeric NOT NULL,
  valor_unitario            numeric DEFAULT 0 NOT NULL,
  CONSTRAINT fk_conta_corrente_estoque FOREIGN KEY (codigo_almoxarifado, codigo_material)
    REFERENCES zelta_mat.estoque
);
CREATE INDEX ix_conta_corrente_material ON zelta_mat.conta_corrente_estoque (codigo_material, codigo_almoxarifado, data_movimento);

CREATE TABLE zelta_mat.saldo_estoque (
  codigo_almoxarifado numeric NOT NULL,
  codigo_material     numeric NOT NULL,
  data_saldo          timestamp(0) without time zone NOT NULL,
  quantidade          numeric DEFAULT 0 NOT NULL,
  CONSTRAINT pk_saldo_estoque PRIMARY KEY (codigo_material, codigo_almoxarifado, data_saldo)
);

-- The balance at the end of the movement's day (the day as Oracle's TRUNC gives it).
CREATE FUNCTION zelta_mat.atualiza_saldo_estoque() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE dia timestamp(0) without time zone := date_trunc('day', NEW.data_movimento);
BEGIN
  INSERT INTO zelta_mat.saldo_estoque (codigo_almoxarifado, codigo_material, data_saldo, quantidade)
  VALUES (NEW.codigo_almoxarifado, NEW.codigo_material, dia,
          zelta_mat.estoque_atual_almoxarifado(NEW.codigo_material, NEW.codigo_almoxarifado,
                                               dia + interval '1 day' - interval '1 second'))
  ON CONFLICT (codigo_material, codigo_almoxarifado, data_saldo)
  DO UPDATE SET quantidade = excluded.quantidade;
  RETURN NULL;
END $$;

-- Quantity on hand of a material in a warehouse at a moment.
CREATE FUNCTION zelta_mat.estoque_atual_almoxarifado(p_codigo_material numeric, p_codigo_almoxarifado numeric,
                                                     p_data timestamp without time zone) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE tipo_movimento WHEN 'E' THEN quantidade ELSE -quantidade END), 0)
    FROM zelta_mat.conta_corrente_estoque
   WHERE codigo_material = p_codigo_material
     AND codigo_almoxarifado = p_codigo_almoxarifado
     AND data_movimento <= p_data
$$;

CREATE TRIGGER tg_conta_corrente_saldo AFTER INSERT ON zelta_mat.conta_corrente_estoque
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.atualiza_saldo_estoque();

-- Average unit cost of the receipts of a material in the warehouses of a company up to a
-- moment (0 without receipts).
CREATE FUNCTION zelta_mat.custo_medio(p_codigo_material numeric, p_data timestamp without time zone,
                                      p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(sum(c.quantidade * c.valor_unitario) / nullif(sum(c.quantidade), 0), 6), 0)
    FROM zelta_mat.conta_corrente_estoque c
    JOIN zelta_mat.almoxarifado a ON a.codigo_almoxarifado = c.codigo_almoxarifado
   WHERE c.codigo_material = p_codigo_material
     AND a.codigo_empresa = p_codigo_empresa
     AND c.tipo_movimento = 'E'
     AND c.data_movimento <= p_data
$$;

CREATE FUNCTION zelta_mat.data_ultima_entrada(p_codigo_material numeric, p_data timestamp without time zone)
RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT max(data_movimento) FROM zelta_mat.conta_corrente_estoque
   WHERE codigo_material = p_codigo_material AND tipo_movimento = 'E' AND data_movimento <= p_data
$$;

CREATE FUNCTION zelta_mat.data_ultima_saida(p_codigo_material numeric)
RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT max(data_movimento) FROM zelta_mat.conta_corrente_estoque
   WHERE codigo_material = p_codigo_material AND tipo_movimento = 'S'
$$;

-- Reasons for blocking (B) and unblocking (D), and the blocking history of the materials.
CREATE SEQUENCE zelta_mat.sq_motivo_bloqueio_material;
CREATE TABLE zelta_mat.motivo_bloqueio_material (
  id_motivo_bloqueio_material numeric CONSTRAINT pk_motivo_bloqueio_material PRIMARY KEY,
  descricao                   varchar(100) NOT NULL,
  tipo                        varchar(1) NOT NULL CONSTRAINT ck_motivo_bloqueio_tipo CHECK (tipo IN ('B', 'D')),
  ativo                       numeric(1) DEFAULT 1 NOT NULL
);

CREATE SEQUENCE zelta_mat.sq_historico_bloqueio_material;
CREATE TABLE zelta_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric DEFAULT nextval('zelta_mat.sq_historico_bloqueio_material')
                                 CONSTRAINT pk_historico_bloqueio_material PRIMARY KEY,
  codigo_material                numeric NOT NULL
                                 CONSTRAINT fk_historico_bloqueio_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  data                           timestamp(0) without time zone DEFAULT zelta.sysdate() NOT NULL,
  motivo                         varchar(100),
  tipo                           varchar(1) NOT NULL CONSTRAINT ck_historico_bloqueio_tipo CHECK (tipo IN ('B', 'D')),
  usuario                        varchar(30) DEFAULT zelta.db_user(),
  id_motivo_bloqueio_material    numeric CONSTRAINT fk_historico_bloqueio_motivo REFERENCES zelta_mat.motivo_bloqueio_material
);
CREATE INDEX ix_historico_bloqueio_material ON zelta_mat.historico_bloqueio_material (codigo_material, data);

-- The latest row (by date, then by key within the same second) gives the material's
-- situation; an unchanged situation is left alone, so that it logs nothing.
CREATE FUNCTION zelta_mat.situacao_pelo_historico() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE v_tipo varchar(1);
BEGIN
  SELECT h.tipo INTO v_tipo
    FROM zelta_mat.historico_bloqueio_material h
   WHERE h.codigo_material = NEW.codigo_material
   ORDER BY h.data DESC, h.id_historico_bloqueio_material DESC
   LIMIT 1;
  UPDATE zelta_mat.material
     SET situacao = v_tipo
   WHERE codigo_material = NEW.codigo_material
     AND situacao IS DISTINCT FROM v_tipo;
  RETURN NULL;
END $$;
CREATE TRIGGER tg_historico_bloqueio_situacao AFTER INSERT ON zelta_mat.historico_bloqueio_material
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.situacao_pelo_historico();

-- Material parameters per company.
CREATE TABLE zelta_mat.parametro_materiais (
  codigo_empresa            numeric CONSTRAINT pk_parametro_materiais PRIMARY KEY
                            CONSTRAINT fk_parametro_materiais_empresa REFERENCES zelta_fis.empresa,
  utiliza_workflow_produtos numeric(1) DEFAULT 0
);

-- Purchase-unit conversions: at most one default per material.
CREATE TABLE zelta_mat.conversao_unidade (
  codigo_material          numeric NOT NULL CONSTRAINT fk_conversao_unidade_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  unidade_medida_conversao varchar(3) NOT NULL CONSTRAINT fk_conversao_unidade_unidade REFERENCES zelta_mat.unidade_medida,
  fator_conversao          numeric DEFAULT 0,
  unidade_default          numeric(1) DEFAULT 0,
  CONSTRAINT pk_conversao_unidade PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
CREATE UNIQUE INDEX ux_conversao_unidade_default ON zelta_mat.conversao_unidade (codigo_material)
  WHERE unidade_default = 1;

CREATE VIEW zelta_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator_conversao, c.unidade_default,
         u.descricao unidade_medida
    FROM zelta_mat.conversao_unidade c
    LEFT JOIN zelta_mat.unidade_medida u ON u.codigo_unidade_medida = c.unidade_medida_conversao;

-- Equivalent units.
CREATE SEQUENCE zelta_mat.sq_unidade_equivalente;
CREATE TABLE zelta_mat.unidade_equivalente (
  id_unidade_equivalente   numeric CONSTRAINT pk_unidade_equivalente PRIMARY KEY,
  codigo_material          numeric NOT NULL CONSTRAINT fk_unidade_equivalente_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  codigo_unidade_medida    varchar(3) CONSTRAINT fk_unidade_equivalente_unidade REFERENCES zelta_mat.unidade_medida,
  fator_conversao          numeric DEFAULT 0,
  metodo_conversao_unidade varchar(1) DEFAULT 'E' CONSTRAINT ck_unidade_equivalente_metodo CHECK (metodo_conversao_unidade IN ('E', 'A'))
);
CREATE INDEX ix_unidade_equivalente_material ON zelta_mat.unidade_equivalente (codigo_material);

-- Suppliers of a material.
CREATE SEQUENCE zelta_mat.sq_material_fornecedor;
CREATE TABLE zelta_mat.material_fornecedor (
  sequencial_material_fornecedor numeric CONSTRAINT pk_material_fornecedor PRIMARY KEY,
  codigo_fornecedor              numeric NOT NULL CONSTRAINT fk_material_fornecedor_fornecedor REFERENCES zelta_mat.fornecedor,
  codigo_material                numeric NOT NULL CONSTRAINT fk_material_fornecedor_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  descricao                      varchar(200),
  codigo_unidade_medida          varchar(3) CONSTRAINT fk_material_fornecedor_unidade REFERENCES zelta_mat.unidade_medida,
  codigo_material_fornecedor     varchar(30),
  categoria                      varchar(60),
  subcategoria                   varchar(60),
  grupo                          varchar(60),
  subgrupo                       varchar(60),
  CONSTRAINT uk_material_fornecedor UNIQUE (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);

CREATE VIEW zelta_mat.v_material_fornecedor AS
  SELECT mf.*, f.razao_social razao_social_fornecedor
    FROM zelta_mat.material_fornecedor mf
    LEFT JOIN zelta_mat.fornecedor f ON f.codigo_fornecedor = mf.codigo_fornecedor;

-- Dated observations: the database dates and signs each one.
CREATE SEQUENCE zelta_mat.sq_observacao_material;
CREATE TABLE zelta_mat.observacao_material (
  id_observacao_material numeric CONSTRAINT pk_observacao_material PRIMARY KEY,
  codigo_material        numeric NOT NULL CONSTRAINT fk_observacao_material_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  data                   timestamp(0) without time zone,
  usuario                varchar(30),
  observacao             varchar(200)
);
CREATE INDEX ix_observacao_material ON zelta_mat.observacao_material (codigo_material);

-- A row copied from another material keeps the date and user it brings.
CREATE FUNCTION zelta_mat.observacao_padroes() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.data := coalesce(NEW.data, zelta.sysdate());
  NEW.usuario := coalesce(NEW.usuario, zelta.db_user());
  RETURN NEW;
END $$;
CREATE TRIGGER tg_observacao_material_padroes BEFORE INSERT ON zelta_mat.observacao_material
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.observacao_padroes();

-- Component materials.
CREATE SEQUENCE zelta_mat.sq_composicao;
CREATE TABLE zelta_mat.composicao (
  id_composicao          numeric CONSTRAINT pk_composicao PRIMARY KEY,
  codigo_almoxarifado    numeric CONSTRAINT fk_composicao_almoxarifado REFERENCES zelta_mat.almoxarifado,
  codigo_material        numeric NOT NULL CONSTRAINT fk_composicao_material REFERENCES zelta_mat.material ON DELETE CASCADE,
  codigo_material_filho  numeric NOT NULL CONSTRAINT fk_composicao_material_filho REFERENCES zelta_mat.material,
  quantidade             numeric,
  baixa_estoque          numeric(1) DEFAULT 1,
  bonificado             numeric(1) DEFAULT 0,
  percentual_financeiro  numeric
);
CREATE INDEX ix_composicao_material ON zelta_mat.composicao (codigo_material);

-- The materials with the names and codes the windows show beside their keys.
CREATE VIEW zelta_mat.v_material AS
  SELECT m.*,
         f.nome familia,
         g.nome grupo,
         i.descricao descricao_identificacao,
         u.descricao unidade_medida,
         ma.descricao descricao_marca,
         a.nome nome_almoxarifado,
         cf.codigo_ncm,
         cf.codigo_classificacao codigo_classificacao_fiscal,
         substr(cf.descricao, 1, 255) descricao_classificacao_fiscal,
         pc.codigo_pis_cofins,
         co.codigo codigo_cofins,
         CASE m.tipo_servico WHEN 'M' THEN 'Mensalidade' WHEN 'V' THEN 'Valor Total'
                             WHEN 'H' THEN 'Horas' WHEN 'K' THEN 'Km' END::varchar(20) descricao_tipo_servico,
         CASE m.quantidade_servico WHEN 'U' THEN 'Usuarios' WHEN 'D' THEN 'Sob demanda'
                                   WHEN 'H' THEN 'Horas' END::varchar(20) descricao_quantidade_servico,
         ca.codigo_atividade,
         ca.descricao descricao_atividade
    FROM zelta_mat.material m
    LEFT JOIN zelta_mat.familia f ON f.codigo_familia = m.codigo_familia
    LEFT JOIN zelta_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
    LEFT JOIN zelta_mat.identificacao i ON i.codigo_identificacao = m.codigo_identificacao
    LEFT JOIN zelta_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
    LEFT JOIN zelta_mat.marca ma ON ma.codigo_marca = m.codigo_marca
    LEFT JOIN zelta_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
    LEFT JOIN zelta_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = m.id_classificacao_fiscal
    LEFT JOIN zelta_fis.classificacao_pis_cofins pc ON pc.id_classificacao_pis_cofins = m.id_classif_pis_cofins
    LEFT JOIN zelta_fis.classificacao_cofins co ON co.id_classificacao_cofins = m.id_classificacao_cofins
    LEFT JOIN zelta_mat.codigo_atividade ca ON ca.id_codigo_atividade = m.id_codigo_atividade;
