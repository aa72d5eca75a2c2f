-- PKG_ZELTA: the session's company and running program, and the user's rights per program.
-- Session state lives in custom settings (zelta.empresa, zelta.programa).

-- One row per user and program (programa null = every program without a row of its own);
-- a flag of 1 forbids the action, null or 0 allows it.
CREATE TABLE zelta.permissao_programa (
  usuario   varchar(30) NOT NULL,
  programa  numeric,
  no_insert numeric(1),
  no_update numeric(1),
  no_delete numeric(1)
);
CREATE UNIQUE INDEX ux_permissao_programa ON zelta.permissao_programa (usuario, coalesce(programa, -1));

CREATE FUNCTION "zelta$pkg_zelta".set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zelta.empresa', coalesce(p_codigo_empresa::text, ''), false) $$;

CREATE FUNCTION "zelta$pkg_zelta".get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zelta.empresa', true), '')::numeric $$;

CREATE FUNCTION "zelta$pkg_zelta".set_programa(p_programa numeric) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zelta.programa', coalesce(p_programa::text, ''), false) $$;

CREATE FUNCTION "zelta$pkg_zelta".get_programa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zelta.programa', true), '')::numeric $$;

-- The row of the current user for the running program, or the user's row for every program.
CREATE FUNCTION "zelta$pkg_zelta".permissao_atual() RETURNS zelta.permissao_programa
LANGUAGE sql STABLE AS $$
  SELECT p.* FROM zelta.permissao_programa p
   WHERE p.usuario = zelta.db_user()
     AND (p.programa = "zelta$pkg_zelta".get_programa() OR p.programa IS NULL)
   ORDER BY p.programa NULLS LAST
   LIMIT 1
$$;

CREATE FUNCTION "zelta$pkg_zelta".get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CASE WHEN (("zelta$pkg_zelta".permissao_atual()).no_insert) = 1 THEN 1 END::numeric $$;

CREATE FUNCTION "zelta$pkg_zelta".get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CASE WHEN (("zelta$pkg_zelta".permissao_atual()).no_update) = 1 THEN 1 END::numeric $$;

CREATE FUNCTION "zelta$pkg_zelta".get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CASE WHEN (("zelta$pkg_zelta".permissao_atual()).no_delete) = 1 THEN 1 END::numeric $$;

-- National settings of the session (dates day-first, written as text DD/MM/YYYY where a
-- date becomes text without a format, messages in English for the error translator), and
-- the clean-up of session-private rows left by ended sessions.
CREATE FUNCTION zelta.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('orafce.nls_date_format', 'DD/MM/YYYY', false);
  PERFORM set_config('intervalstyle', 'postgres', false);
  PERFORM zelta.limpa_sessoes_encerradas();
END $$;
