-- Integration services, their resources (kinds of document) and the exchange log.
CREATE SEQUENCE zelta_mat.sq_integracao_api;
CREATE TABLE zelta_mat.integracao_api (
  id_integracao_api numeric CONSTRAINT pk_integracao_api PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             varchar(100)
);

CREATE SEQUENCE zelta_mat.sq_integracao_recurso;
CREATE TABLE zelta_mat.integracao_recurso (
  id_integracao_recurso numeric CONSTRAINT pk_integracao_recurso PRIMARY KEY,
  id_integracao_api     numeric NOT NULL CONSTRAINT fk_integracao_recurso_api REFERENCES zelta_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(200),
  frequencia            numeric,
  id_job                numeric,
  resolve_automatico    numeric(1),
  ponteiro_integracao   text,
  ultima_mensagem       varchar(200)
);

CREATE SEQUENCE zelta_mat.sq_integracao_log;
CREATE TABLE zelta_mat.integracao_log (
  id_integracao_log     numeric CONSTRAINT pk_integracao_log PRIMARY KEY,
  id_integracao_recurso numeric CONSTRAINT fk_integracao_log_recurso REFERENCES zelta_mat.integracao_recurso,
  timestamp_log         varchar(30),
  identificador         varchar(20),
  chave                 varchar(100),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1),
  id_resolve_integracao numeric
);
CREATE INDEX ix_integracao_log_pendente
  ON zelta_mat.integracao_log (id_integracao_recurso, chave, identificador, resolve_integracao);
