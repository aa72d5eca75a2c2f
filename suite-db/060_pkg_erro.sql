-- PKG_ERRO.MENSAGEM_ERRO: the user's message for a database error. The module passes the
-- server's text (English: every session runs with lc_messages C), possibly with DETAIL lines,
-- followed by " [SQLSTATE xxxxx]". The state decides when present, else the English text.
-- Errors without a message of their own come back unchanged.
CREATE FUNCTION "zelta$pkg_erro".mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  estado     text := substring(p_erro FROM '\[SQLSTATE ([0-9A-Z]{5})\]');
  restricao  text := upper(substring(p_erro FROM 'constraint "([^"]+)"'));
  tabela     text := upper(coalesce(substring(p_erro FROM 'of relation "([^"]+)"'),
                                    substring(p_erro FROM 'for relation "([^"]+)"'),
                                    substring(p_erro FROM 'on table "([^"]+)"')));
  coluna     text;
  dependente text;
  tamanho    text;
BEGIN
  IF p_erro IS NULL THEN
    RETURN NULL;
  END IF;
  IF estado IS NULL THEN
    estado := CASE
      WHEN p_erro ~ 'duplicate key value violates unique constraint' THEN '23505'
      WHEN p_erro ~ 'violates foreign key constraint' THEN '23503'
      WHEN p_erro ~ 'violates not-null constraint' THEN '23502'
      WHEN p_erro ~ 'violates check constraint' THEN '23514'
      WHEN p_erro ~ 'value too long for type' THEN '22001'
    END;
  END IF;

  IF estado = '23505' THEN
    RETURN 'Registro duplicado! Já existe um registro com esta chave (restrição ' || coalesce(restricao, '?') || ').';
  ELSIF estado = '23503' THEN
    IF p_erro ~ 'update or delete on table' THEN
      dependente := upper(substring(p_erro FROM 'constraint "[^"]+" on table "([^"]+)"'));
      RETURN 'Registro não pode ser excluído ou alterado! Existem registros dependentes'
             || coalesce(' na tabela ' || dependente, '') || ' (restrição ' || coalesce(restricao, '?') || ').';
    END IF;
    RETURN 'Registro relacionado não encontrado! O valor informado não existe'
           || coalesce(' na tabela ' || upper(substring(p_erro FROM 'is not present in table "([^"]+)"')), '')
           || ' (restrição ' || coalesce(restricao, '?') || ').';
  ELSIF estado = '23502' THEN
    coluna := upper(substring(p_erro FROM 'null value in column "([^"]+)"'));
    RETURN 'Campo obrigatório não informado: ' || coalesce(coluna, '?')
           || coalesce(' (tabela ' || tabela || ')', '') || '.';
  ELSIF estado = '23514' THEN
    RETURN 'Valor não permitido! O registro não atende à restrição ' || coalesce(restricao, '?')
           || coalesce(' da tabela ' || tabela, '') || '.';
  ELSIF estado = '22001' THEN
    tamanho := substring(p_erro FROM 'value too long for type [^(]*\((\d+)\)');
    RETURN 'Valor muito longo! O campo aceita no máximo ' || coalesce(tamanho, '?') || ' caracteres.';
  END IF;
  RETURN p_erro;
END $$;
