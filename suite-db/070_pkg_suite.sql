-- Packages of the suite that this module calls around its own work.

-- PKG_RPL: replication mode of the session around direct corrections.
CREATE FUNCTION "zelta$pkg_rpl".enable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zelta.replicacao', '1', false) $$;

CREATE FUNCTION "zelta$pkg_rpl".disable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zelta.replicacao', '', false) $$;

-- Inconsistencies of the online accounting posting.
CREATE TABLE zelta_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric,
  data           timestamp(0) without time zone DEFAULT zelta.sysdate(),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);

-- The posting itself is not part of this database, so there is nothing to record.
CREATE FUNCTION "zelta_fis$pkg_inconsistencia_contabil".grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$ SELECT $$;

CREATE FUNCTION "zelta_fis$pkg_inconsistencia_contabil".zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM zelta_fis.inconsistencia_contabilizacao $$;
