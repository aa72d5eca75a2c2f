-- Oracle compatibility (to_date, trunc, nvl, decode, dual...), the suite's schemas, and the
-- rights of zelta_user on everything that later files create.
CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA zelta;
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

-- Every schema of the suite, present and future: usable by zelta_user, with default rights
-- on what the owner (the superuser building the template) creates in them later.
CREATE FUNCTION pg_temp.grant_schema(s text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelta_user', s);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO zelta_user', s);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO zelta_user', s);
  EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO zelta_user', s);
END $$;
SELECT pg_temp.grant_schema(nspname)
  FROM pg_namespace
 WHERE nspname LIKE 'zelta%' OR nspname = 'dalvessa$aud';
