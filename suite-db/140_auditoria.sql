-- Change logs written by the database: one PARAMETRO_LOG row per changed column and one
-- LOG_AUDITORIA row per changed record ("COLUNA:antigo»novo" entries joined by "#").
-- TG_ARGV[0] names the key column of PARAMETRO_LOG, TG_ARGV[1] (when given) the one of
-- LOG_AUDITORIA: a product's audit rows are found by its material. The audit columns
-- themselves are not logged.
CREATE FUNCTION zelta.registra_alteracoes() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  antigo  jsonb := to_jsonb(OLD);
  novo    jsonb := to_jsonb(NEW);
  chave   text := novo ->> TG_ARGV[0];
  chave_auditoria text := novo ->> coalesce(TG_ARGV[1], TG_ARGV[0]);
  coluna  text;
  entradas text[] := '{}';
BEGIN
  FOR coluna IN SELECT jsonb_object_keys(novo) ORDER BY 1 LOOP
    CONTINUE WHEN coluna IN ('data_criacao', 'usuario_criacao', 'data_alteracao', 'usuario_alteracao');
    CONTINUE WHEN (antigo -> coluna) IS NOT DISTINCT FROM (novo -> coluna);
    INSERT INTO zelta.parametro_log (nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual)
    VALUES (upper(TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME), chave, upper(coluna),
            antigo ->> coluna, novo ->> coluna);
    entradas := entradas || (upper(coluna) || ':' || coalesce(antigo ->> coluna, '') || '»' || coalesce(novo ->> coluna, ''));
  END LOOP;
  IF cardinality(entradas) > 0 THEN
    INSERT INTO "dalvessa$aud".log_auditoria (dono, tabela, chave, valores1)
    VALUES (upper(TG_TABLE_SCHEMA), upper(TG_TABLE_NAME), chave_auditoria, array_to_string(entradas, '#'));
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_material_log AFTER UPDATE ON zelta_mat.material
  FOR EACH ROW EXECUTE FUNCTION zelta.registra_alteracoes('codigo_material');
CREATE TRIGGER tg_produto_log AFTER UPDATE ON zelta_ven.produto
  FOR EACH ROW EXECUTE FUNCTION zelta.registra_alteracoes('sequencial_produto', 'codigo_material');
