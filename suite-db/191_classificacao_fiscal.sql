-- The fiscal classification's tax settings (IPI, PIS/COFINS for legal entities and final
-- consumers, CEST, IBGE, DIFAL), the tables they refer to, their six kinds of variations,
-- the local copy of the fiscal service's NCM table and the packages the NCM and CEST
-- corrections call.

-- States and operation natures (CFOP), shared with the ICMS groups.
CREATE TABLE IF NOT EXISTS zelta_mat.estado (
  uf   varchar(2) CONSTRAINT pk_estado PRIMARY KEY,
  nome varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS zelta_mat.natureza_operacao (
  codigo_natureza_operacao numeric CONSTRAINT pk_natureza_operacao PRIMARY KEY,
  nome                     varchar(200) NOT NULL,
  -- 'S' output, 'E' input.
  operacao                 varchar(1) NOT NULL
    CONSTRAINT ck_natureza_operacao_operacao CHECK (operacao IN ('S', 'E'))
);

CREATE TABLE zelta_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(3) CONSTRAINT pk_situacao_tributaria_ipi PRIMARY KEY,
  descricao               varchar(200) NOT NULL,
  -- 1 taxed, 2 exempt, 3 other; empty: the classification chooses.
  codigo_tipo_tributacao  numeric(1),
  tributado_aliquota_zero numeric(1) DEFAULT 0
);

CREATE TABLE zelta_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) CONSTRAINT pk_situacao_tributaria_pis_cofins PRIMARY KEY,
  descricao                  varchar(200) NOT NULL,
  codigo_tipo_tributacao     numeric(1),
  tributado_aliquota_zero    numeric(1) DEFAULT 0,
  operacao                   varchar(1) NOT NULL
    CONSTRAINT ck_situacao_pis_cofins_operacao CHECK (operacao IN ('S', 'E'))
);

CREATE SEQUENCE zelta_fis.sq_natureza_receita_pis_cofins;
CREATE TABLE zelta_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins numeric CONSTRAINT pk_natureza_receita_pis_cofins PRIMARY KEY,
  codigo_situacao_pis_cofins     varchar(3) NOT NULL
    CONSTRAINT fk_natureza_receita_situacao REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  codigo_natureza_receita        varchar(3) NOT NULL,
  descricao                      varchar(400) NOT NULL,
  observacao                     varchar(4000),
  CONSTRAINT uk_natureza_receita UNIQUE (codigo_situacao_pis_cofins, codigo_natureza_receita)
);

CREATE SEQUENCE zelta_fis.sq_observacao_pis_cofins;
CREATE TABLE zelta_fis.observacao_pis_cofins (
  id_observacao_pis_cofins numeric CONSTRAINT pk_observacao_pis_cofins PRIMARY KEY,
  observacao               varchar(4000) NOT NULL
);

CREATE SEQUENCE zelta_fis.sq_cest;
CREATE TABLE zelta_fis.cest (
  id_cest     numeric CONSTRAINT pk_cest PRIMARY KEY,
  codigo_cest varchar(20) NOT NULL,
  descricao   varchar(1000) NOT NULL
);

CREATE SEQUENCE zelta_fis.sq_cest_ncm_permitido;
CREATE TABLE zelta_fis.cest_ncm_permitido (
  id_cest_ncm_permitido numeric CONSTRAINT pk_cest_ncm_permitido PRIMARY KEY,
  id_cest               numeric NOT NULL CONSTRAINT fk_cest_ncm_cest REFERENCES zelta_fis.cest,
  ncm                   varchar(12) NOT NULL,
  -- 1: every NCM that begins with these digits.
  ncm_iniciado_por      numeric(1) DEFAULT 0
);
CREATE INDEX ix_cest_ncm_permitido_cest ON zelta_fis.cest_ncm_permitido (id_cest);

ALTER TABLE zelta_fis.classificacao_fiscal
  ADD COLUMN descricao_sif                 varchar(4000),
  ADD COLUMN codigo_tipo_tributacao        numeric(1)
    CONSTRAINT ck_classificacao_fiscal_tipo CHECK (codigo_tipo_tributacao IN (1, 2, 3)),
  ADD COLUMN aliquota_ipi                  numeric(7,2),
  ADD COLUMN codigo_situacao_ipi           varchar(3)
    CONSTRAINT fk_classificacao_fiscal_sit_ipi REFERENCES zelta_fis.situacao_tributaria_ipi,
  ADD COLUMN isencao_pis_cofins            numeric(1) DEFAULT 0,
  ADD COLUMN credito_presumido_pis_cofins  numeric(1) DEFAULT 0,
  ADD COLUMN isencao_pis_cofins_fisica     numeric(1) DEFAULT 0,
  ADD COLUMN credito_presumido_pc_fisica   numeric(1) DEFAULT 0,
  ADD COLUMN codigo_situacao_pis_cofins    varchar(3)
    CONSTRAINT fk_classificacao_fiscal_sit_pc REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  ADD COLUMN aliquota_pis                  numeric(7,2),
  ADD COLUMN aliquota_cofins               numeric(7,2),
  ADD COLUMN id_natureza_receita_pis_cofins numeric
    CONSTRAINT fk_classificacao_fiscal_nat_pc REFERENCES zelta_fis.natureza_receita_pis_cofins,
  ADD COLUMN codigo_situacao_pc_fisica     varchar(3)
    CONSTRAINT fk_classificacao_fiscal_sit_pcf REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  ADD COLUMN aliquota_pis_fisica           numeric(7,2),
  ADD COLUMN aliquota_cofins_fisica        numeric(7,2),
  ADD COLUMN id_natureza_receita_pc_fisica numeric
    CONSTRAINT fk_classificacao_fiscal_nat_pcf REFERENCES zelta_fis.natureza_receita_pis_cofins,
  ADD COLUMN id_observacao_pis_cofins      numeric
    CONSTRAINT fk_classificacao_fiscal_obs_pc REFERENCES zelta_fis.observacao_pis_cofins,
  ADD COLUMN id_observacao_pc_fisica       numeric
    CONSTRAINT fk_classificacao_fiscal_obs_pcf REFERENCES zelta_fis.observacao_pis_cofins,
  ADD COLUMN metodo_ajuste_pis_cofins_a    numeric(1) DEFAULT 0,
  ADD COLUMN metodo_ajuste_pis_cofins_b    numeric(1) DEFAULT 0,
  ADD COLUMN metodo_ajuste_pis_cofins_c    numeric(1) DEFAULT 0,
  ADD COLUMN codigo_cest                   varchar(20),
  ADD COLUMN unidade_tributavel            varchar(10),
  ADD COLUMN codigo_ibge                   varchar(20),
  ADD COLUMN descricao_ibge                varchar(200),
  ADD COLUMN unidade_medida_ibge           varchar(10),
  ADD COLUMN possui_excecao_regra_difal    numeric(1) DEFAULT 0,
  ADD COLUMN forma_calculo_difal           varchar(1) DEFAULT 'U'
    CONSTRAINT ck_classificacao_fiscal_difal CHECK (forma_calculo_difal IN ('U', 'D'));

-- The variations go with their classification. Duplicates that two sessions could both
-- pass the editors' checks with are stopped here at commit.
CREATE SEQUENCE zelta_fis.sq_classificacao_fiscal_cfop;
CREATE TABLE zelta_fis.classificacao_fiscal_cfop (
  id_classificacao_fiscal_cfop numeric CONSTRAINT pk_classificacao_fiscal_cfop PRIMARY KEY,
  id_classificacao_fiscal      numeric NOT NULL CONSTRAINT fk_cf_cfop_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_natureza_operacao     numeric NOT NULL CONSTRAINT fk_cf_cfop_natureza
    REFERENCES zelta_mat.natureza_operacao,
  tipo_tributacao_ipi          numeric(1),
  aliquota_ipi                 numeric(7,2),
  observacao                   varchar(4000),
  codigo_situacao_ipi          varchar(3) CONSTRAINT fk_cf_cfop_situacao
    REFERENCES zelta_fis.situacao_tributaria_ipi,
  CONSTRAINT uk_classificacao_fiscal_cfop UNIQUE (id_classificacao_fiscal, codigo_natureza_operacao)
);

CREATE SEQUENCE zelta_fis.sq_classificacao_fis_sem_ipi;
CREATE TABLE zelta_fis.classificacao_fis_sem_ipi (
  id_classificacao_fis_sem_ipi numeric CONSTRAINT pk_classificacao_fis_sem_ipi PRIMARY KEY,
  codigo_cliente               numeric NOT NULL CONSTRAINT fk_cf_sem_ipi_cliente
    REFERENCES zelta_fin.cliente,
  id_classificacao_fiscal      numeric NOT NULL CONSTRAINT fk_cf_sem_ipi_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  CONSTRAINT uk_classificacao_fis_sem_ipi UNIQUE (id_classificacao_fiscal, codigo_cliente)
);

CREATE SEQUENCE zelta_fis.sq_classificacao_fiscal_pc;
CREATE TABLE zelta_fis.classificacao_fiscal_pc (
  id_classificacao_pc            numeric CONSTRAINT pk_classificacao_fiscal_pc PRIMARY KEY,
  id_classificacao_fiscal        numeric NOT NULL CONSTRAINT fk_cf_pc_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_natureza_operacao       numeric NOT NULL CONSTRAINT fk_cf_pc_natureza
    REFERENCES zelta_mat.natureza_operacao,
  codigo_situacao_pis_cofins     varchar(3) CONSTRAINT fk_cf_pc_situacao
    REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  aliquota_pis                   numeric(7,2),
  aliquota_cofins                numeric(7,2),
  id_natureza_receita_pis_cofins numeric CONSTRAINT fk_cf_pc_natureza_receita
    REFERENCES zelta_fis.natureza_receita_pis_cofins,
  id_observacao_pis_cofins       numeric CONSTRAINT fk_cf_pc_observacao
    REFERENCES zelta_fis.observacao_pis_cofins,
  CONSTRAINT uk_classificacao_fiscal_pc UNIQUE (id_classificacao_fiscal, codigo_natureza_operacao)
);

CREATE SEQUENCE zelta_fis.sq_classificacao_fiscal_pc_fis;
CREATE TABLE zelta_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_pc_fisica     numeric CONSTRAINT pk_classificacao_fiscal_pc_fisica PRIMARY KEY,
  id_classificacao_fiscal        numeric NOT NULL CONSTRAINT fk_cf_pcf_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_natureza_operacao       numeric NOT NULL CONSTRAINT fk_cf_pcf_natureza
    REFERENCES zelta_mat.natureza_operacao,
  codigo_situacao_pis_cofins     varchar(3) CONSTRAINT fk_cf_pcf_situacao
    REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  aliquota_pis                   numeric(7,2),
  aliquota_cofins                numeric(7,2),
  id_natureza_receita_pis_cofins numeric CONSTRAINT fk_cf_pcf_natureza_receita
    REFERENCES zelta_fis.natureza_receita_pis_cofins,
  id_observacao_pis_cofins       numeric CONSTRAINT fk_cf_pcf_observacao
    REFERENCES zelta_fis.observacao_pis_cofins,
  CONSTRAINT uk_classificacao_fiscal_pc_fisica
    UNIQUE (id_classificacao_fiscal, codigo_natureza_operacao)
);

CREATE SEQUENCE zelta_fis.sq_cf_cliente;
CREATE TABLE zelta_fis.classificacao_fiscal_cliente (
  id_cf_cliente                  numeric CONSTRAINT pk_classificacao_fiscal_cliente PRIMARY KEY,
  id_classificacao_fiscal        numeric NOT NULL CONSTRAINT fk_cf_cliente_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_cliente                 numeric NOT NULL CONSTRAINT fk_cf_cliente_cliente
    REFERENCES zelta_fin.cliente,
  codigo_situacao_pis_cofins     varchar(3) NOT NULL CONSTRAINT fk_cf_cliente_situacao
    REFERENCES zelta_fis.situacao_tributaria_pis_cofins,
  aliquota_pis                   numeric(7,2),
  aliquota_cofins                numeric(7,2),
  id_natureza_receita_pis_cofins numeric CONSTRAINT fk_cf_cliente_natureza_receita
    REFERENCES zelta_fis.natureza_receita_pis_cofins,
  id_observacao_pis_cofins       numeric CONSTRAINT fk_cf_cliente_observacao
    REFERENCES zelta_fis.observacao_pis_cofins,
  CONSTRAINT uk_classificacao_fiscal_cliente UNIQUE (id_classificacao_fiscal, codigo_cliente)
);

-- The module supplies no key for these rows: the sequence does.
CREATE SEQUENCE zelta_fis.sq_classificacao_fiscal_fcp;
CREATE TABLE zelta_fis.classificacao_fiscal_fcp (
  id_classificacao_fiscal_fcp numeric DEFAULT nextval('zelta_fis.sq_classificacao_fiscal_fcp')
    CONSTRAINT pk_classificacao_fiscal_fcp PRIMARY KEY,
  id_classificacao_fiscal     numeric NOT NULL CONSTRAINT fk_cf_fcp_classificacao
    REFERENCES zelta_fis.classificacao_fiscal ON DELETE CASCADE,
  uf                          varchar(2) NOT NULL CONSTRAINT fk_cf_fcp_estado
    REFERENCES zelta_mat.estado,
  aliquota_fcp                numeric(7,2) NOT NULL,
  aliquota_icms               numeric(7,2),
  CONSTRAINT uk_classificacao_fiscal_fcp UNIQUE (id_classificacao_fiscal, uf)
);

-- The fiscal service's NCM table as last read.
CREATE TABLE zelta_fis.ncm_ws (
  ncm                       varchar(10) CONSTRAINT pk_ncm_ws PRIMARY KEY,
  ncm_formatado             varchar(12),
  descricao                 varchar(1000),
  inicio_vigencia           timestamp(0) without time zone,
  fim_vigencia              timestamp(0) without time zone,
  codigo_situacao_pc_fisica varchar(3),
  aliquota_pis_fisica       numeric(9,4),
  aliquota_cofins_fisica    numeric(9,4),
  data_ultima_atualizacao   timestamp(0) without time zone
);

ALTER TABLE zelta.config_zelta ADD COLUMN url_base_webservice_fiscal varchar(400);

CREATE SCHEMA "zelta_fis$pkg_classificacao_fiscal";
CREATE SCHEMA "zelta_fis$pkg_cest_ncm_permitido";

-- The zero date of the desktop's date type (30/12/1899) reaches these as an empty date.
CREATE FUNCTION "zelta_fis$pkg_classificacao_fiscal".data_ou_nula(p_data timestamp)
RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN p_data IS NULL OR p_data <= TIMESTAMP '1899-12-30 23:59:59' THEN NULL
               ELSE p_data END $$;

-- A new classification for an NCM of the service. p_igual_codigo 1: the company keeps the
-- id equal to the code. p_formatar 1: the company stores NCM codes with their points.
CREATE FUNCTION "zelta_fis$pkg_classificacao_fiscal".incluir_ncm(
  p_desc_ncm text, p_igual_codigo numeric, p_codigo_classificacao numeric, p_ncm text,
  p_ncm_formatado text, p_formatar numeric, p_inicio_vigencia timestamp,
  p_fim_vigencia timestamp, p_cst_pis text, p_aliquota_pis numeric, p_aliquota_cofins numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric;
BEGIN
  IF p_igual_codigo = 1 THEN
    v_id := p_codigo_classificacao;
  ELSE
    v_id := nextval('zelta_fis.sq_classificacao_fiscal');
  END IF;
  INSERT INTO zelta_fis.classificacao_fiscal (
    id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, inicio_vigencia,
    fim_vigencia, codigo_tipo_tributacao, codigo_situacao_pc_fisica, aliquota_pis_fisica,
    aliquota_cofins_fisica)
  VALUES (
    v_id, p_codigo_classificacao,
    CASE WHEN p_formatar = 1 THEN p_ncm_formatado ELSE p_ncm END,
    p_desc_ncm,
    "zelta_fis$pkg_classificacao_fiscal".data_ou_nula(p_inicio_vigencia),
    "zelta_fis$pkg_classificacao_fiscal".data_ou_nula(p_fim_vigencia),
    1, nullif(p_cst_pis, ''), p_aliquota_pis, p_aliquota_cofins);
END $$;

CREATE FUNCTION "zelta_fis$pkg_classificacao_fiscal".atualiza_ncm(
  p_id_classificacao_fiscal numeric, p_inicio_vigencia timestamp, p_fim_vigencia timestamp)
RETURNS void LANGUAGE sql AS $$
  UPDATE zelta_fis.classificacao_fiscal
     SET inicio_vigencia = "zelta_fis$pkg_classificacao_fiscal".data_ou_nula(p_inicio_vigencia),
         fim_vigencia = "zelta_fis$pkg_classificacao_fiscal".data_ou_nula(p_fim_vigencia)
   WHERE id_classificacao_fiscal = p_id_classificacao_fiscal
$$;

-- The CEST codes allowed for an NCM: exact matches by digits, and prefixes (those cut to
-- the CEST's first 9 characters).
CREATE FUNCTION "zelta_fis$pkg_cest_ncm_permitido".cest_permitido(p_codigo_ncm text)
RETURNS TABLE (codigo_cest varchar, descricao varchar, ncm varchar)
LANGUAGE sql STABLE AS $$
  SELECT c.codigo_cest, substr(c.descricao, 1, 60)::varchar, p.ncm
    FROM zelta_fis.cest c JOIN zelta_fis.cest_ncm_permitido p ON p.id_cest = c.id_cest
   WHERE coalesce(p.ncm_iniciado_por, 0) = 0
     AND zelta.so_numero(p.ncm) = zelta.so_numero(p_codigo_ncm)
  UNION
  SELECT substr(c.codigo_cest, 1, 9)::varchar, substr(c.descricao, 1, 60)::varchar, p.ncm
    FROM zelta_fis.cest c JOIN zelta_fis.cest_ncm_permitido p ON p.id_cest = c.id_cest
   WHERE p.ncm_iniciado_por = 1
     AND zelta.so_numero(p_codigo_ncm) LIKE zelta.so_numero(p.ncm) || '%'
$$;

-- Classifications in force whose CEST is not one allowed for their NCM, with the first
-- allowed one as suggestion. p_codigo_ncm '0': every NCM; p_listar_todos 1: the fitting
-- ones too.
CREATE FUNCTION "zelta_fis$pkg_cest_ncm_permitido".ppl_cest_divergente(
  p_codigo_ncm text, p_listar_todos numeric)
RETURNS TABLE (id_classificacao_fiscal numeric, codigo_classificacao numeric,
               codigo_ncm varchar, descricao varchar, codigo_cest_atual varchar,
               codigo_cest_sugerido varchar, atualiza numeric)
LANGUAGE sql STABLE AS $$
  SELECT cf.id_classificacao_fiscal, cf.codigo_classificacao, cf.codigo_ncm, cf.descricao,
         cf.codigo_cest,
         (SELECT min(p.codigo_cest)
            FROM "zelta_fis$pkg_cest_ncm_permitido".cest_permitido(cf.codigo_ncm) p)::varchar,
         0::numeric
    FROM zelta_fis.classificacao_fiscal cf
   WHERE (p_codigo_ncm = '0' OR zelta.so_numero(cf.codigo_ncm) = zelta.so_numero(p_codigo_ncm))
     AND (cf.fim_vigencia IS NULL OR cf.fim_vigencia > zelta.sysdate())
     AND (p_listar_todos = 1 OR (
          nullif(cf.codigo_cest, '') IS NOT NULL
          AND NOT EXISTS (
            SELECT 1 FROM "zelta_fis$pkg_cest_ncm_permitido".cest_permitido(cf.codigo_ncm) p
             WHERE zelta.so_numero(p.codigo_cest) = zelta.so_numero(cf.codigo_cest))))
   ORDER BY cf.id_classificacao_fiscal
$$;
