-- Oracle compatibility (to_date, trunc, nvl, decode, dual...), the suite's schemas, and the
-- rights of zelta_user on everything that later files create.
CREATE EXTENSION IF NOT EXISTS orafce;
-- Trigram indexes: the lists' "contains" searches (LIKE '%...%') on names.
CREATE EXTENSION IF NOT EXISTS pg_trgm;

-- Every schema of the suite, present and future (a later file that adds a package adds its
-- schema): usable by zelta_user, with default rights on what the owner (the superuser who
-- builds the template) creates in it.
CREATE SCHEMA zelta;

CREATE FUNCTION zelta.concede_esquema(p_esquema text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelta_user', p_esquema);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO zelta_user', p_esquema);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO zelta_user', p_esquema);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO zelta_user', p_esquema);
END $$;
REVOKE EXECUTE ON FUNCTION zelta.concede_esquema(text) FROM PUBLIC;

CREATE FUNCTION zelta.ao_criar_esquema() RETURNS event_trigger
LANGUAGE plpgsql AS $$
DECLARE esquema text;
BEGIN
  FOR esquema IN
    SELECT n.nspname FROM pg_event_trigger_ddl_commands() c JOIN pg_namespace n ON n.oid = c.objid
     WHERE c.command_tag = 'CREATE SCHEMA'
  LOOP
    PERFORM zelta.concede_esquema(esquema);
  END LOOP;
END $$;
CREATE EVENT TRIGGER tg_concede_esquema ON ddl_command_end WHEN TAG IN ('CREATE SCHEMA')
  EXECUTE FUNCTION zelta.ao_criar_esquema();
SELECT zelta.concede_esquema('zelta');

CREATE SCHEMA zelta_mat;
CREATE SCHEMA zelta_fis;
CREATE SCHEMA zelta_ven;
CREATE SCHEMA zelta_ger;
CREATE SCHEMA zelta_fin;
CREATE SCHEMA zelta_pec;
CREATE SCHEMA zelta_pcp;
CREATE SCHEMA zelta_agr;
CREATE SCHEMA zelta_pdv;
CREATE SCHEMA zelta_rh;
CREATE SCHEMA "dalvessa$aud";
-- Stored packages: one schema per package, named after its owner and itself.
CREATE SCHEMA "zelta$pkg_zelta";
CREATE SCHEMA "zelta$pkg_erro";
CREATE SCHEMA "zelta$pkg_rpl";
CREATE SCHEMA "zelta_fis$pkg_inconsistencia_contabil";
CREATE SCHEMA "zelta_ven$pkg_produto";
CREATE SCHEMA "zelta_ven$pkg_item_preco";
