-- What the warehouses, their storage addresses and the blocking of addresses read and write
-- besides the tables of 100_cadastros_basicos.sql and the accounts, cost objects and
-- customers of 150_linhas.sql: slaughter destinations, branches, the entities as lookups
-- show them, the block reasons and the blocking history.

-- Slaughter destinations (markets); TIPO_DESTINO 'D' are the ones an address is reserved for.
CREATE SEQUENCE zelta_pec.sq_destino_abate;
CREATE TABLE zelta_pec.destino_abate (
  id_destino_abate numeric CONSTRAINT pk_destino_abate PRIMARY KEY,
  descricao        varchar(60) NOT NULL,
  tipo_destino     varchar(1) DEFAULT 'D' NOT NULL,
  ativo            numeric(1) DEFAULT 1
);
ALTER TABLE zelta_mat.endereco_almoxarifado ADD CONSTRAINT fk_endereco_almoxarifado_destino
  FOREIGN KEY (id_destino_abate) REFERENCES zelta_pec.destino_abate;

-- A warehouse's account and cost object.
ALTER TABLE zelta_mat.almoxarifado
  ADD CONSTRAINT fk_almoxarifado_conta FOREIGN KEY (codigo_conta_contabil) REFERENCES zelta_fis.conta_contabil,
  ADD CONSTRAINT fk_almoxarifado_objeto_custo FOREIGN KEY (codigo_objeto_custo) REFERENCES zelta_ger.objeto_custo;

-- Branches: the company CODIGO_EMPRESA is a branch of CODIGO_EMPRESA_FILIAL, whose
-- warehouses may use the branch's accounts.
CREATE TABLE zelta_fis.filial (
  codigo_empresa        numeric NOT NULL CONSTRAINT fk_filial_empresa REFERENCES zelta_fis.empresa,
  codigo_empresa_filial numeric NOT NULL CONSTRAINT fk_filial_empresa_filial REFERENCES zelta_fis.empresa,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- Entities as the lookups show them: public code, name and formatted CNPJ.
CREATE VIEW zelta_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, e.razao_social, e.nome_fantasia,
         zelta.formata_cnpj(e.cnpj) cnpj, e.ativa
    FROM zelta_ven.entidade e;

-- Why an address is blocked (ACAO 'B') or unblocked (ACAO 'D').
CREATE SEQUENCE zelta_mat.sq_motivo_bloqueio_endereco;
CREATE TABLE zelta_mat.motivo_bloqueio_endereco (
  id_motivo_bloqueio_endereco numeric CONSTRAINT pk_motivo_bloqueio_endereco PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  acao                        varchar(1) NOT NULL CONSTRAINT ck_motivo_bloqueio_endereco_acao CHECK (acao IN ('B', 'D')),
  ativo                       numeric(1) DEFAULT 1 NOT NULL
);

-- One row per block or unblock of an address. The key comes from the sequence when the
-- insert leaves it out, and each row sets the address's SITUACAO to its TIPO.
CREATE SEQUENCE zelta_mat.sq_historico_bloqueio_endereco;
CREATE TABLE zelta_mat.historico_bloqueio_endereco (
  id_historico_bloqueio_endereco numeric DEFAULT nextval('zelta_mat.sq_historico_bloqueio_endereco')
                                 CONSTRAINT pk_historico_bloqueio_endereco PRIMARY KEY,
  id_endereco_almoxarifado       numeric NOT NULL CONSTRAINT fk_historico_bloqueio_endereco
                                 REFERENCES zelta_mat.endereco_almoxarifado,
  id_motivo_bloqueio_endereco    numeric NOT NULL CONSTRAINT fk_historico_bloqueio_motivo
                                 REFERENCES zelta_mat.motivo_bloqueio_endereco,
  tipo                           varchar(1) NOT NULL CONSTRAINT ck_historico_bloqueio_tipo CHECK (tipo IN ('B', 'D')),
  usuario                        varchar(30) DEFAULT zelta.db_user() NOT NULL,
  data                           timestamp(0) DEFAULT zelta.sysdate() NOT NULL,
  observacao                     varchar(100)
);
CREATE INDEX ix_historico_bloqueio_endereco ON zelta_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, data);

CREATE FUNCTION zelta_mat.historico_bloqueio_endereco_situacao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zelta_mat.endereco_almoxarifado
     SET situacao = NEW.tipo
   WHERE id_endereco_almoxarifado = NEW.id_endereco_almoxarifado;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_historico_bloqueio_endereco AFTER INSERT ON zelta_mat.historico_bloqueio_endereco
  FOR EACH ROW EXECUTE FUNCTION zelta_mat.historico_bloqueio_endereco_situacao();
