-- The satellite rows of every material of the database, as a registry in use has them, for
-- the benchmark of the material editor (run by bench/gera_materiais.sh after
-- gera_materiais.sql; on the demo data alone it gives the demo materials the same rows).
-- The share of each kind of row follows the material's code, so that any material whose
-- code is a multiple of 24 has every kind: the benchmark opens a product of those.
--   conversions      the default (main unit) for all, a box of 12 for one in three
--   equivalent units two for one in four
--   stock rows       the default warehouse for what is not a service, warehouse 6 for one in
--                    two, a third for one in eight; an address for one in three
--   movements        three per stock row of one in eight (receipts and an issue)
--   suppliers        two for one in two (what is not a service)
--   observations     three for one in four
--   blocking history a block and its release for one in four
--   product rows     three more (by unit) for one in four products, a quota per main row
--   change history   PARAMETRO_LOG and LOG_AUDITORIA for one in two materials, and for the
--                    product rows of one in four
\set ON_ERROR_STOP 1
SET synchronous_commit = off;

BEGIN;
INSERT INTO zelta_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT m.codigo_material, m.codigo_unidade_medida, 1, 1
  FROM zelta_mat.material m
 WHERE m.codigo_unidade_medida IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO zelta_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT m.codigo_material, 'CX', 12, 0
  FROM zelta_mat.material m
 WHERE m.codigo_material % 3 = 0 AND m.tipo_material <> 'S'
ON CONFLICT DO NOTHING;

INSERT INTO zelta_mat.unidade_equivalente (id_unidade_equivalente, codigo_material, codigo_unidade_medida,
                                           fator_conversao, metodo_conversao_unidade)
SELECT nextval('zelta_mat.sq_unidade_equivalente'), m.codigo_material, u.unidade, u.fator, 'E'
  FROM zelta_mat.material m
 CROSS JOIN (VALUES ('KG', 0.5), ('PC', 4)) u(unidade, fator)
 WHERE m.codigo_material % 4 = 0;
COMMIT;

BEGIN;
INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material, codigo_unidade_medida, codigo_identificacao,
                               xyz, estoque_minimo, estoque_maximo, id_endereco_almoxarifado)
SELECT a.almoxarifado, m.codigo_material, m.codigo_unidade_medida, m.codigo_identificacao, m.xyz,
       10, 100, CASE WHEN a.almoxarifado = 1 AND m.codigo_material % 3 = 0 THEN 1 + m.codigo_material % 3 END
  FROM zelta_mat.material m
 CROSS JOIN LATERAL (VALUES (m.codigo_almoxarifado),
                            (CASE WHEN m.codigo_material % 2 = 0 THEN 6 END),
                            (CASE WHEN m.codigo_material % 8 = 0
                                  THEN CASE WHEN m.codigo_almoxarifado = 2 THEN 1 ELSE 2 END END)) a(almoxarifado)
 WHERE m.tipo_material <> 'S' AND a.almoxarifado IS NOT NULL
ON CONFLICT DO NOTHING;

-- The movements' trigger keeps the daily balances.
INSERT INTO zelta_mat.conta_corrente_estoque (codigo_almoxarifado, codigo_material, data_movimento,
                                              tipo_movimento, quantidade, valor_unitario)
SELECT e.codigo_almoxarifado, e.codigo_material,
       timestamp '2026-09-01 10:00:00' + (v.dias || ' days')::interval + (e.codigo_material % 50) * interval '1 day',
       v.tipo, v.quantidade, 2.5 + e.codigo_material % 10
  FROM zelta_mat.estoque e
 CROSS JOIN (VALUES (0, 'E', 40), (20, 'E', 25), (35, 'S', 30)) v(dias, tipo, quantidade)
 WHERE e.codigo_material % 8 = 0;
COMMIT;

BEGIN;
INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
                                           descricao, codigo_unidade_medida, codigo_material_fornecedor)
SELECT nextval('zelta_mat.sq_material_fornecedor'), f.fornecedor, m.codigo_material, substr(m.nome, 1, 200),
       m.codigo_unidade_medida, 'F' || f.fornecedor || '-' || m.codigo_material
  FROM zelta_mat.material m
 CROSS JOIN LATERAL (VALUES (1 + m.codigo_material % 6), (1 + (m.codigo_material + 3) % 6)) f(fornecedor)
 WHERE m.codigo_material % 2 = 0 AND m.tipo_material <> 'S'
ON CONFLICT DO NOTHING;

INSERT INTO zelta_mat.observacao_material (id_observacao_material, codigo_material, data, usuario, observacao)
SELECT nextval('zelta_mat.sq_observacao_material'), m.codigo_material,
       timestamp '2026-01-10 09:00:00' + (o.n * 70 + m.codigo_material % 60) * interval '1 day', 'MARIA',
       (ARRAY['Conferido com o fornecedor', 'Revisar a ficha técnica no próximo lote',
              'Embalagem alterada pelo fabricante'])[o.n]
  FROM zelta_mat.material m
 CROSS JOIN generate_series(1, 3) o(n)
 WHERE m.codigo_material % 4 = 0;

-- A block and its release: the material stays as it is (its latest row is the release).
INSERT INTO zelta_mat.historico_bloqueio_material (codigo_material, data, motivo, tipo, usuario,
                                                   id_motivo_bloqueio_material)
SELECT m.codigo_material, h.data + (m.codigo_material % 90) * interval '1 day', r.descricao, r.tipo, 'MARIA',
       r.id_motivo_bloqueio_material
  FROM zelta_mat.material m
 CROSS JOIN (VALUES (timestamp '2025-11-03 08:00:00', 'B'), (timestamp '2025-11-20 17:30:00', 'D')) h(data, tipo)
  JOIN LATERAL (SELECT * FROM zelta_mat.motivo_bloqueio_material r
                 WHERE r.tipo = h.tipo ORDER BY r.id_motivo_bloqueio_material LIMIT 1) r ON true
 WHERE m.codigo_material % 4 = 0 AND m.situacao = 'D';
COMMIT;

BEGIN;
-- Product rows by unit beside the main row, from the main row.
INSERT INTO zelta_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao,
                               descricao_faturamento, codigo_unidade_medida, codigo_almoxarifado,
                               codigo_familia, codigo_grupo, quantidade_caixa, principal, tipo, natureza,
                               situacao, usuario_aprovacao, sequencial_linha, sequencial_grupo_icms,
                               especie_volume, peso_bruto, peso_liquido, codigo_barra,
                               id_classificacao_fiscal, classificacao_fiscal)
SELECT nextval('zelta_ven.sq_produto'), p.codigo_produto || '-' || u.unidade, p.codigo_material,
       p.descricao || ' ' || u.unidade || ' C/' || u.quantidade, p.descricao_faturamento, u.unidade,
       p.codigo_almoxarifado, p.codigo_familia, p.codigo_grupo, u.quantidade, 0, 'U', p.natureza,
       p.situacao, p.usuario_aprovacao, p.sequencial_linha, p.sequencial_grupo_icms, p.especie_volume,
       p.peso_bruto * u.quantidade, p.peso_liquido * u.quantidade,
       CASE WHEN p.codigo_barra IS NOT NULL THEN '1' || u.n || substr(p.codigo_barra, 3) END,
       p.id_classificacao_fiscal, p.classificacao_fiscal
  FROM zelta_ven.produto p
  JOIN zelta_mat.material m ON m.codigo_material = p.codigo_material
 CROSS JOIN (VALUES (1, 'FD', 6), (2, 'SC', 12), (3, 'PC', 24)) u(n, unidade, quantidade)
 WHERE m.tipo_material = 'P' AND m.codigo_material % 4 = 0
   AND p.quantidade_caixa = 1 AND p.codigo_unidade_medida = m.codigo_unidade_medida
   AND u.unidade <> m.codigo_unidade_medida;

INSERT INTO zelta_ven.cota_venda_produto (id_cota_venda_produto, id_cota_venda, sequencial_produto)
SELECT nextval('zelta_ven.sq_cota_venda_produto'), c.id_cota_venda, p.sequencial_produto
  FROM zelta_ven.produto p
  JOIN zelta_mat.material m ON m.codigo_material = p.codigo_material
  JOIN LATERAL (SELECT id_cota_venda FROM zelta_ven.cota_venda ORDER BY id_cota_venda LIMIT 1) c ON true
 WHERE m.tipo_material = 'P' AND p.quantidade_caixa = 1
ON CONFLICT DO NOTHING;

-- The change history as the logs' triggers write it: some changes within the last month
-- (the editor's default period), the rest older.
INSERT INTO zelta.parametro_log (nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual,
                                 data_alteracao, usuario)
SELECT 'ZELTA_MAT.MATERIAL', m.codigo_material::text, c.campo, c.anterior, c.atual,
       zelta.sysdate() - ((m.codigo_material % 120) + e.n * 45) * interval '1 day', 'MARIA'
  FROM zelta_mat.material m
 CROSS JOIN generate_series(0, 1) e(n)
 CROSS JOIN LATERAL (VALUES ('NOME', m.nome || ' ANTIGO', m.nome),
                            ('PRECO_VISTA', (10 + e.n)::text, (11 + e.n)::text),
                            ('LEAD_TIME', '5', '7')) c(campo, anterior, atual)
 WHERE m.codigo_material % 2 = 0;
INSERT INTO "dalvessa$aud".log_auditoria (dono, tabela, chave, data, usuario, valores1)
SELECT 'ZELTA_MAT', 'MATERIAL', m.codigo_material::text,
       zelta.sysdate() - ((m.codigo_material % 120) + e.n * 45) * interval '1 day', 'MARIA',
       'LEAD_TIME:5»7#NOME:' || m.nome || ' ANTIGO»' || m.nome || '#PRECO_VISTA:' || (10 + e.n) || '»' || (11 + e.n)
  FROM zelta_mat.material m
 CROSS JOIN generate_series(0, 1) e(n)
 WHERE m.codigo_material % 2 = 0;
INSERT INTO zelta.parametro_log (nome_tabela, chave_tabela, nome_campo, valor_anterior, valor_atual,
                                 data_alteracao, usuario)
SELECT 'ZELTA_VEN.PRODUTO', p.sequencial_produto::text, c.campo, c.anterior, c.atual,
       zelta.sysdate() - (p.codigo_material % 100) * interval '1 day', 'MARIA'
  FROM zelta_ven.produto p
 CROSS JOIN (VALUES ('PESO_BRUTO', '1', '1.05'), ('ESPECIE_VOLUME', 'CX', 'CAIXA')) c(campo, anterior, atual)
 WHERE p.codigo_material % 4 = 0;
INSERT INTO "dalvessa$aud".log_auditoria (dono, tabela, chave, data, usuario, valores1)
SELECT 'ZELTA_VEN', 'PRODUTO', p.codigo_material::text,
       zelta.sysdate() - (p.codigo_material % 100) * interval '1 day', 'MARIA',
       'ESPECIE_VOLUME:CX»CAIXA#PESO_BRUTO:1»1.05'
  FROM zelta_ven.produto p
 WHERE p.codigo_material % 4 = 0;
COMMIT;
