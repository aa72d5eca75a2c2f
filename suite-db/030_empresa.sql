-- Companies of the suite and which of them each user may work with.
CREATE TABLE zelta_fis.empresa (
  codigo_empresa numeric CONSTRAINT pk_empresa PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  nome_fantasia  varchar(60),
  ramo_atividade varchar(60),
  cnpj           varchar(14),
  inscricao_estadual varchar(20),
  endereco       varchar(100),
  cidade         varchar(60),
  uf             varchar(2),
  cep            varchar(8),
  logotipo       bytea
);

CREATE TABLE zelta.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric NOT NULL CONSTRAINT fk_usuario_empresa_empresa REFERENCES zelta_fis.empresa,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (usuario, codigo_empresa)
);

CREATE VIEW zelta.empresas_permitidas AS
  SELECT codigo_empresa FROM zelta.usuario_empresa WHERE usuario = zelta.db_user();

CREATE FUNCTION zelta.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zelta.empresas_permitidas
                            WHERE codigo_empresa = p_codigo_empresa) THEN 1 ELSE 0 END::numeric
$$;
