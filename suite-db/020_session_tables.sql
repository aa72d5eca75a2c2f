-- Tables private to each database session, as Oracle's global temporary tables are: the
-- rows live in a base table keyed by the session, and the suite's name is a view that shows
-- and takes only the current session's rows. zelta_user has no right on the base tables, so
-- no session can reach another's rows.

-- Unique to the backend over the cluster's life: a pid is reused, its start time is not.
CREATE FUNCTION zelta.chave_sessao(p_pid integer, p_inicio timestamptz) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT p_pid::text || '@' || extract(epoch FROM p_inicio)::text $$;

-- Runs as the owner: after SET ROLE the backend's own start time is hidden from the role.
CREATE FUNCTION zelta.chave_sessao() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT zelta.chave_sessao(pid, backend_start) FROM pg_stat_get_activity(pg_backend_pid())
$$;

CREATE TABLE zelta.zelta_session_dados (
  sessao  text NOT NULL DEFAULT zelta.chave_sessao(),
  name    varchar(100),
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX ix_zelta_session_dados ON zelta.zelta_session_dados (sessao, name);
REVOKE ALL ON zelta.zelta_session_dados FROM zelta_user;

CREATE VIEW zelta.zelta_session AS
  SELECT name, c_value, n_value
    FROM zelta.zelta_session_dados
   WHERE sessao = zelta.chave_sessao()
  WITH CHECK OPTION;

CREATE TABLE zelta.clausula_in_dados (
  sessao   text NOT NULL DEFAULT zelta.chave_sessao(),
  chave    integer,
  numero   numeric,
  data     timestamp(0) without time zone,
  caracter varchar(4000)
);
CREATE INDEX ix_clausula_in_dados ON zelta.clausula_in_dados (sessao, chave);
REVOKE ALL ON zelta.clausula_in_dados FROM zelta_user;

CREATE VIEW zelta.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM zelta.clausula_in_dados
   WHERE sessao = zelta.chave_sessao()
  WITH CHECK OPTION;

GRANT SELECT, INSERT, UPDATE, DELETE ON zelta.zelta_session, zelta.clausula_in TO zelta_user;

-- Rows of sessions that ended. Runs as the owner: the start time of other users' backends
-- is hidden from ordinary roles.
CREATE FUNCTION zelta.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE vivas text[];
BEGIN
  SELECT array_agg(zelta.chave_sessao(pid, backend_start)) INTO vivas
    FROM pg_stat_get_activity(NULL) WHERE backend_start IS NOT NULL;
  DELETE FROM zelta.zelta_session_dados WHERE sessao <> ALL (vivas);
  DELETE FROM zelta.clausula_in_dados WHERE sessao <> ALL (vivas);
END $$;
REVOKE EXECUTE ON FUNCTION zelta.limpa_sessoes_encerradas() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zelta.limpa_sessoes_encerradas() TO zelta_user;
