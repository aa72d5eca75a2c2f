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

-- Inconsistencies waiting for the next failed online posting. The posting itself is not
-- part of this database; whoever stands in for it (a test, a demonstration) stages here
-- what the posting would have found, and grava_inconsistencia records it, as the suite's
-- package does after a failed posting.
CREATE TABLE zelta_fis.inconsistencia_pendente (
  codigo_empresa numeric,
  data           timestamp(0) without time zone DEFAULT zelta.sysdate(),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);

CREATE FUNCTION "zelta_fis$pkg_inconsistencia_contabil".grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zelta_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM zelta_fis.inconsistencia_pendente;
  DELETE FROM zelta_fis.inconsistencia_pendente;
$$;

CREATE FUNCTION "zelta_fis$pkg_inconsistencia_contabil".zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM zelta_fis.inconsistencia_contabilizacao $$;
