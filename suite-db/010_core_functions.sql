-- Shared functions that stand in for the Oracle built-ins the statement adapter maps, and
-- the small text helpers of the suite.

-- SYSDATE: the server's local date and time to the second. orafce's own sysdate() answers
-- in GMT. The session setting zelta.clock_offset (seconds) shifts it, so that a test can
-- put the server's clock ahead of or behind the workstation's.
CREATE FUNCTION zelta.sysdate() RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT (date_trunc('second', statement_timestamp() AT TIME ZONE current_setting('log_timezone'))
          + make_interval(secs => coalesce(nullif(trim(current_setting('zelta.clock_offset', true)), ''), '0')::numeric))
         ::timestamp(0) without time zone
$$;

-- USER: the login as the suite stores user names, whatever role SET ROLE made current.
CREATE FUNCTION zelta.db_user() RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text)::varchar $$;

-- A real one-row table rather than orafce's view: "UPDATE DUAL SET DUMMY = DUMMY" must
-- touch one row.
CREATE TABLE zelta.dual (dummy varchar(1));
INSERT INTO zelta.dual VALUES ('X');
REVOKE INSERT, DELETE ON zelta.dual FROM zelta_user;

-- A text without digits gives null, as Oracle's empty text is: TO_NUMBER of it is null, not
-- an error.
CREATE FUNCTION zelta.so_numero(p_texto text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')::varchar $$;

-- CNPJ as 00.000.000/0000-00 and CPF as 000.000.000-00; anything else unchanged.
CREATE FUNCTION zelta.formata_cnpj(p_cnpj text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := zelta.so_numero(p_cnpj);
BEGIN
  IF length(d) = 14 THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-' || substr(d, 13, 2);
  ELSIF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_cnpj;
END $$;

-- Check digit of a GTIN base (GTIN-8, -12, -13, -14): weights 3 and 1 alternating from the
-- rightmost digit. Returns one character, or null for a base that is not all digits.
-- One signature only: the product editor binds (:P_TIPO, :P_BARCODE) as parameters of
-- unknown type, which a second overload would make ambiguous.
CREATE FUNCTION zelta.gera_digito_barcode(p_tipo numeric, p_barcode text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  base text := trim(p_barcode);
  soma integer := 0;
  peso integer := 3;
BEGIN
  IF base IS NULL OR base = '' OR base !~ '^[0-9]+$' THEN
    RETURN NULL;
  END IF;
  IF p_tipo IN (8, 12, 13, 14) AND length(base) <> p_tipo - 1 THEN
    RETURN NULL;
  END IF;
  FOR i IN REVERSE length(base)..1 LOOP
    soma := soma + substr(base, i, 1)::integer * peso;
    peso := 4 - peso;
  END LOOP;
  RETURN ((10 - soma % 10) % 10)::varchar;
END $$;

-- Fills the audit columns of the tables that carry them.
CREATE FUNCTION zelta.preenche_auditoria() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.data_criacao := zelta.sysdate();
    NEW.usuario_criacao := zelta.db_user();
  ELSE
    NEW.data_criacao := OLD.data_criacao;
    NEW.usuario_criacao := OLD.usuario_criacao;
    NEW.data_alteracao := zelta.sysdate();
    NEW.usuario_alteracao := zelta.db_user();
  END IF;
  RETURN NEW;
END $$;
