-- Change logs written by the database: one PARAMETRO_LOG row per changed column and one
-- LOG_AUDITORIA row per changed record ("COLUNA:antigo»novo" entries joined by "#").
-- TG_ARGV[0] names the key column of PARAMETRO_LOG, TG_ARGV[1] (when given) the one of
-- LOG_AUDITORIA: a product's audit rows are found by its material. The audit columns
-- themselves are not logged.
-- A value as the logs show it: numbers without trailing zeros of their scale, dates and
-- times day first, everything else as stored.
CREATE FUNCTION zelta.valor_log(p_valor jsonb, p_tipo regtype) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN p_valor IS NULL OR jsonb_typeof(p_valor) = 'null' THEN NULL
    WHEN jsonb_typeof(p_valor) = 'number' THEN trim_scale((p_valor #>> '{}')::numeric)::text
    WHEN p_tipo IN ('pg_catalog.timestamp'::regtype, 'pg_catalog.timestamptz'::regtype,
                    'pg_catalog.date'::regtype, 'oracle.date'::regtype)
      THEN to_char((p_valor #>> '{}')::timestamp, 'DD/MM/YYYY HH24:MI:SS')
    ELSE p_valor #>> '{}'
  END
$$;

CREATE FUNCTION zelta.registra_alteracoes() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  antigo  jsonb := to_jsonb(OLD);
  novo    jsonb := to_jsonb(NEW);
  chave   text := novo ->> TG_ARGV[0];
  chave_auditoria text := novo ->> coalesce(TG_ARGV[1], TG_ARGV[0]);
  coluna  record;
  anterior text;
  atual   text;
  entradas text[] := '{}';
BEGIN
  FOR coluna IN
    SELECT a.attname::text nome, a.atttypid::regtype tipo
      FROM pg_attribute a
     WHERE a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped
     ORDER BY a.attname
  LOOP
    CONTINUE WHEN coluna.nome IN ('data_criacao', 'usuario_criacao', 'data_alteracao', 'usuario_alteracao');
    CONTINUE WHEN (antigo -> coluna.nome) IS NOT DISTINCT FROM (novo -> coluna.nome);
    anterior := zelta.valor_log(antigo -> coluna.nome, coluna.tipo);
    atual := zelta.valor_log(novo -> coluna.nome, coluna.tipo);
    -- 1.5 and 1.50 are the same number: no change.
    CONTINUE WHEN anterior IS NOT DISTINCT FROM atual;
    INSERT INTO zelta.parametro_log (nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    VALUES (upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME), chave, upper(coluna.nome), anterior, atual);
    entradas := entradas || (upper(coluna.nome) || ':' || coalesce(anterior, '') || '»' || coalesce(atual, ''));
  END LOOP;
  IF cardinality(entradas) > 0 THEN
    INSERT INTO "dalvessa$aud".log_auditoria (dono, tabela, chave, valores1)
    VALUES (upper(TG_TABLE_SCHEMA), upper(TG_TABLE_NAME), chave_auditoria, array_to_string(entradas, '#'));
  END IF;
  RETURN NULL;
END $$;

-- A part of a logged change as the history shows it: each line break (CR LF, LF or CR) one
-- blank, blanks around it trimmed, nothing left read as NULL.
CREATE FUNCTION zelta.texto_log(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(trim(regexp_replace(p_texto, '\r\n|\r|\n', ' ', 'g')), '')
$$;

-- The entries of a VALORES1 text, one row per changed column. The text does not escape its
-- separators, so it is read by its shape: an entry starts at the text's start or after a "#"
-- that is followed by a column name (blanks around it allowed) and ":"; its name ends at the
-- first ":", its old value at the first "»" after it. A "#" inside a value is kept unless a
-- column name and ":" follow it; a "»" inside the new value is kept; one inside the old value
-- cannot be told apart. Each part is read through zelta.texto_log, so a name written with
-- blanks around it is the column's name and empty values read as NULL, as they were written.
CREATE FUNCTION zelta.entradas_auditoria(p_valores text)
RETURNS TABLE (nome_campo varchar, valor_anterior varchar, valor_atual varchar)
LANGUAGE sql IMMUTABLE AS $$
  SELECT zelta.texto_log(split_part(e, ':', 1))::varchar,
         zelta.texto_log(split_part(substr(e, strpos(e, ':') + 1), '»', 1))::varchar,
         zelta.texto_log(CASE WHEN strpos(substr(e, strpos(e, ':') + 1), '»') > 0
                              THEN substr(substr(e, strpos(e, ':') + 1),
                                          strpos(substr(e, strpos(e, ':') + 1), '»') + 1)
                         END)::varchar
    FROM regexp_split_to_table(p_valores, '#(?=[ ]*[A-Z0-9_$]+[ ]*:)') e
   WHERE strpos(e, ':') > 0
$$;

CREATE TRIGGER tg_material_log AFTER UPDATE ON zelta_mat.material
  FOR EACH ROW EXECUTE FUNCTION zelta.registra_alteracoes('codigo_material');
CREATE TRIGGER tg_produto_log AFTER UPDATE ON zelta_ven.produto
  FOR EACH ROW EXECUTE FUNCTION zelta.registra_alteracoes('sequencial_produto', 'codigo_material');
