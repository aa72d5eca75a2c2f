-- The suite's one-row configuration, the column change log and the audit log.
CREATE TABLE zelta.config_zelta (
  utiliza_grupo_contas         numeric(1) DEFAULT 0,
  plano_contas_unificado       numeric(1) DEFAULT 0,
  -- T: NCM always required; O: required unless the EFD item type exempts it; else not.
  obrigatorio_ncm              varchar(1) DEFAULT 'N',
  validar_ean_produto          numeric(1) DEFAULT 0,
  utiliza_icms_st_antecipado   numeric(1) DEFAULT 0,
  ativa_cad_produto_suprimento numeric(1) DEFAULT 0,
  produto_principal_tab_preco  numeric(1) DEFAULT 0,
  utiliza_fundersul            numeric(1) DEFAULT 0,
  utiliza_credito_presumido    numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX ux_config_zelta_uma_linha ON zelta.config_zelta ((true));

CREATE TABLE zelta.parametro_log (
  nome_tabela     varchar(61),
  chave_tabela    varchar(100),
  nome_campo      varchar(30),
  valor_anterior  varchar(4000),
  valor_atual     varchar(4000),
  data_alteracao  timestamp(0) without time zone DEFAULT zelta.sysdate(),
  usuario         varchar(30) DEFAULT zelta.db_user()
);
CREATE INDEX ix_parametro_log_chave ON zelta.parametro_log (nome_tabela, chave_tabela);

CREATE TABLE "dalvessa$aud".log_auditoria (
  dono     varchar(30),
  tabela   varchar(30),
  chave    varchar(100),
  data     timestamp(0) without time zone DEFAULT zelta.sysdate(),
  usuario  varchar(30) DEFAULT zelta.db_user(),
  valores1 text
);
CREATE INDEX ix_log_auditoria_chave ON "dalvessa$aud".log_auditoria (dono, tabela, chave);
