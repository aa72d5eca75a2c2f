-- The DBA may attach triggers to the suite's tables (the tests log what a session wrote
-- through them); it still may not read or change their rows.
DO $$
DECLARE esquema text;
BEGIN
  FOR esquema IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'zelta%' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelta_dba', esquema);
    EXECUTE format('GRANT TRIGGER ON ALL TABLES IN SCHEMA %I TO zelta_dba', esquema);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT TRIGGER ON TABLES TO zelta_dba', esquema);
  END LOOP;
END $$;
