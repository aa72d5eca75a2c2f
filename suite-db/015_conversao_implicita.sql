-- Oracle's implicit conversions between text, numbers and dates, which the module's SQL relies
-- on and PostgreSQL does not make by itself. They live here, in the database, and nowhere
-- else: the module binds every value with its own type (platform/SqlAdapter), and whatever
-- compares or matches a number or a date with text, bound value or column alike, reaches
-- these operators and functions.
--
-- - text against a number (=, <>, <, <=, >, >=, either side; IN and BETWEEN use them): the
--   text is converted to a number, as Oracle's TO_NUMBER does, so '007' = 7; text that is not
--   a number is an error, as on Oracle. Empty text counts as null.
-- - LIKE / NOT LIKE, UPPER and LOWER on a number or a date: the value as Oracle writes it as
--   text. A number without trailing zeros and without the zero before the decimal point
--   (12.50 -> 12.5, 0.5 -> .5); a date in the session's date format (orafce.nls_date_format,
--   set by zelta.set_nls_parameters), DD/MM/YYYY when the session has none.
--
-- A text bound against a number or a date column needs nothing here: the module binds text
-- as a literal of unknown type, which PostgreSQL reads as the column's type.
--
-- Integer columns reach the numeric versions through the implicit integer -> numeric cast,
-- date columns the timestamp versions through date -> timestamp.

CREATE FUNCTION zelta.texto_oracle(p numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT pg_catalog.regexp_replace(pg_catalog.trim_scale(p)::text, '^(-?)0\.', '\1.') $$;

CREATE FUNCTION zelta.texto_oracle(p timestamp) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$
  SELECT pg_catalog.to_char(p, coalesce(nullif(current_setting('orafce.nls_date_format', true), ''),
                                        'DD/MM/YYYY'))
$$;

CREATE FUNCTION zelta.numero_oracle(p text) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT nullif(pg_catalog.btrim(p), '')::numeric $$;

-- Text against a number: one function and one operator per comparison and side.
DO $$
DECLARE
  op record;
BEGIN
  FOR op IN
    SELECT * FROM (VALUES ('=',  'eq', '=',  '<>', 'eqsel',     'eqjoinsel'),
                          ('<>', 'ne', '<>', '=',  'neqsel',    'neqjoinsel'),
                          ('<',  'lt', '>',  '>=', 'scalarltsel', 'scalarltjoinsel'),
                          ('<=', 'le', '>=', '>',  'scalarlesel', 'scalarlejoinsel'),
                          ('>',  'gt', '<',  '<=', 'scalargtsel', 'scalargtjoinsel'),
                          ('>=', 'ge', '<=', '<',  'scalargesel', 'scalargejoinsel'))
           AS t(nome, sufixo, comutador, negador, restricao, juncao)
  LOOP
    EXECUTE format($f$CREATE FUNCTION zelta.texto_numero_%1$s(text, numeric) RETURNS boolean
                      LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
                      AS 'SELECT zelta.numero_oracle($1) %2$s $2'$f$, op.sufixo, op.nome);
    EXECUTE format($f$CREATE FUNCTION zelta.numero_texto_%1$s(numeric, text) RETURNS boolean
                      LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
                      AS 'SELECT $1 %2$s zelta.numero_oracle($2)'$f$, op.sufixo, op.nome);
    EXECUTE format($f$CREATE OPERATOR public.%1$s (LEFTARG = text, RIGHTARG = numeric,
                      FUNCTION = zelta.texto_numero_%2$s, COMMUTATOR = OPERATOR(public.%3$s),
                      NEGATOR = OPERATOR(public.%4$s), RESTRICT = %5$s, JOIN = %6$s)$f$,
                   op.nome, op.sufixo, op.comutador, op.negador, op.restricao, op.juncao);
    EXECUTE format($f$CREATE OPERATOR public.%1$s (LEFTARG = numeric, RIGHTARG = text,
                      FUNCTION = zelta.numero_texto_%2$s, COMMUTATOR = OPERATOR(public.%3$s),
                      NEGATOR = OPERATOR(public.%4$s), RESTRICT = %5$s, JOIN = %6$s)$f$,
                   op.nome, op.sufixo, op.comutador, op.negador, op.restricao, op.juncao);
  END LOOP;
END $$;

-- LIKE and NOT LIKE on a number or a date (LIKE ... ESCAPE reaches them too).
CREATE FUNCTION zelta.like_oracle(numeric, text) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) LIKE $2 $$;
CREATE FUNCTION zelta.not_like_oracle(numeric, text) RETURNS boolean
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) NOT LIKE $2 $$;
CREATE FUNCTION zelta.like_oracle(timestamp, text) RETURNS boolean
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) LIKE $2 $$;
CREATE FUNCTION zelta.not_like_oracle(timestamp, text) RETURNS boolean
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) NOT LIKE $2 $$;

CREATE OPERATOR public.~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = zelta.like_oracle,
                           NEGATOR = OPERATOR(public.!~~));
CREATE OPERATOR public.!~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = zelta.not_like_oracle,
                            NEGATOR = OPERATOR(public.~~));
CREATE OPERATOR public.~~ (LEFTARG = timestamp, RIGHTARG = text, FUNCTION = zelta.like_oracle,
                           NEGATOR = OPERATOR(public.!~~));
CREATE OPERATOR public.!~~ (LEFTARG = timestamp, RIGHTARG = text, FUNCTION = zelta.not_like_oracle,
                            NEGATOR = OPERATOR(public.~~));

-- UPPER and LOWER of a number or a date: its text (case does not change digits, but the
-- result is text, as LIKE and comparisons with text expect).
CREATE FUNCTION public.upper(numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) $$;
CREATE FUNCTION public.lower(numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT zelta.texto_oracle($1) $$;
CREATE FUNCTION public.upper(timestamp) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT pg_catalog.upper(zelta.texto_oracle($1)) $$;
CREATE FUNCTION public.lower(timestamp) RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE AS $$ SELECT pg_catalog.lower(zelta.texto_oracle($1)) $$;
