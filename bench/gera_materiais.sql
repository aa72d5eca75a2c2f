-- Fills a clone of the suite's demo database with :n generated materials (default
-- 1,000,000) for the benchmarks of the materials list: 40 more families of 25 groups each,
-- the three kinds mixed by family (6 materials, 3 products, 1 service in 10), names drawn
-- independently of family and kind, about one product row
-- per product plus the billing rows, one blocked material in 23 with its history, the
-- optional texts filled as a registry has them (an observation on one material in eight, a
-- storage address, the manufacturer of bought materials, a technical sheet now and then),
-- and maria allowed on nine group pairs in ten. Run by bench/gera_materiais.sh.
\if :{?n}
\else
  \set n 1000000
\endif
\set ON_ERROR_STOP 1
SET synchronous_commit = off;

BEGIN;
INSERT INTO zelta_mat.familia (codigo_familia, nome, codigo_unidade_medida, codigo_almoxarifado,
                               classificacao_xyz, aplicacao_direta, forma_compra, lead_time, sequencial_linha)
SELECT 100 + f, 'FAMÍLIA ' || (ARRAY['INSUMOS', 'EMBALAGENS', 'ACABADOS', 'MANUTENÇÃO', 'LIMPEZA',
                                     'ESCRITÓRIO', 'SEGURANÇA', 'SERVIÇOS'])[1 + f % 8] || ' ' || f,
       'KG', 1, 'X', 0, 'PC', 7, 6
  FROM generate_series(1, 40) f;

INSERT INTO zelta_mat.grupo (codigo_familia, codigo_grupo, nome, ativo)
SELECT 100 + f, g, (ARRAY['Linha Principal', 'Linha Secundária', 'Importados', 'Nacionais', 'Especiais',
                          'Uso Geral', 'Reposição', 'Promocionais'])[1 + g % 8] || ' ' || g, 1
  FROM generate_series(1, 40) f, generate_series(1, 25) g;

INSERT INTO zelta_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, manutencao)
SELECT 100 + f, g, u, 1
  FROM generate_series(1, 40) f, generate_series(1, 25) g, unnest(ARRAY['MARIA', 'JOAO']) u
 WHERE (u = 'MARIA' AND (f + g) % 10 <> 0) OR (u = 'JOAO' AND (f + g) % 2 = 0);
COMMIT;

BEGIN;
CREATE TEMPORARY TABLE bench_material ON COMMIT DROP AS
SELECT nextval('zelta_mat.sq_codigo_material') codigo, g
  FROM generate_series(1, :n) g;

INSERT INTO zelta_mat.material (
  codigo_material, nome, tipo_material, situacao, codigo_familia, codigo_grupo, codigo_unidade_medida,
  codigo_almoxarifado, codigo_identificacao, codigo_marca, xyz, peso_liquido, peso_bruto,
  id_tipo_item_efd, id_classificacao_fiscal, classificacao_fiscal, habilita_faturamento,
  aplicacao_direta, padrao_codigo_barra, id_layout_exp,
  observacao, enderecamento, razao_social_fabricante, pais_origem, composicao1, arquivo1)
SELECT b.codigo,
       (ARRAY['QUEIJO', 'LEITE', 'IOGURTE', 'MANTEIGA', 'CREME', 'PICANHA', 'ALCATRA', 'COSTELA',
              'LINGUIÇA', 'SALSICHA', 'MORTADELA', 'PRESUNTO', 'BACON', 'LOMBO', 'PERNIL', 'CAIXA',
              'BANDEJA', 'FILME', 'SACO', 'ETIQUETA', 'RÓTULO', 'DETERGENTE', 'SANITIZANTE',
              'DESINFETANTE', 'LUVA', 'BOTA', 'AVENTAL', 'ROLAMENTO', 'CORREIA', 'MOTOR',
              'PARAFUSO', 'VÁLVULA', 'SENSOR', 'PAPEL', 'CANETA', 'TONER', 'SAL', 'CONDIMENTO',
              'FERMENTO', 'CORANTE'])[1 + (b.g / 41) % 40] || ' ' ||
       (ARRAY['MUSSARELA', 'PRATO', 'INTEGRAL', 'DESNATADO', 'RESFRIADO', 'CONGELADO', 'DEFUMADO',
              'TEMPERADO', 'INDUSTRIAL', 'DE PAPELÃO ONDULADO', 'PLÁSTICO TRANSPARENTE', 'TÉRMICA',
              'ALCALINO', 'CLORADO', 'NITRÍLICA', 'DE PVC', 'IMPERMEÁVEL', 'BLINDADO', 'DENTADA',
              'TRIFÁSICO', 'INOX', 'PNEUMÁTICA', 'INDUTIVO', 'SULFITE A4', 'ESFEROGRÁFICA AZUL',
              'PRETO', 'REFINADO', 'COMPLETO', 'LÁCTEO', 'NATURAL'])[1 + (b.g / 3) % 30] || ' ' ||
       (ARRAY['100G', '150G', '500G', '1KG', '5KG', '25KG', '200ML', '1L', '5L', '20L', 'TAM P',
              'TAM M', 'TAM G', 'TAM GG', '6205 2RS', 'A-42', '10CV', 'M8X30', '1/2 POL',
              'CX 12 UN'])[1 + (b.g / 13) % 20] || ' ' ||
       (ARRAY['SERRA AZUL', 'VALE DO TAQUARI', 'LINHA PREMIUM', 'EXPORTAÇÃO', 'MERCADO INTERNO',
              'FORNECEDOR HOMOLOGADO', 'USO INTERNO', 'ALTA PERFORMANCE', 'ECONÔMICO', 'PADRÃO ABNT',
              'IMPORTADO', 'NACIONAL', 'LINHA FOOD SERVICE', 'INSTITUCIONAL', 'VAREJO'])[1 + (b.g / 7) % 15],
       k.tipo, CASE WHEN b.g % 23 = 0 THEN 'B' ELSE 'D' END,
       101 + b.g % 40, 1 + (b.g / 40) % 25,
       CASE k.tipo WHEN 'S' THEN 'HR' ELSE (ARRAY['KG', 'UN', 'LT', 'CX'])[1 + b.g % 4] END,
       1 + b.g % 4, (ARRAY[1, 2, 3, 4])[CASE k.tipo WHEN 'M' THEN 1 + b.g % 2 WHEN 'P' THEN 3 ELSE 4 END],
       1 + b.g % 6, (ARRAY['X', 'Y', 'Z'])[1 + b.g % 3],
       CASE WHEN k.tipo <> 'S' THEN 1 END, CASE WHEN k.tipo <> 'S' THEN 1.05 END,
       CASE k.tipo WHEN 'M' THEN 2 WHEN 'P' THEN 5 ELSE 10 END,
       c.id_classificacao_fiscal, c.codigo_ncm,
       CASE WHEN (k.tipo = 'M' AND b.g % 50 = 0) OR (k.tipo = 'S' AND b.g % 5 = 0) THEN 1 ELSE 0 END,
       CASE k.tipo WHEN 'S' THEN 1 ELSE 0 END, CASE k.tipo WHEN 'M' THEN 'UI' END,
       CASE k.tipo WHEN 'P' THEN 1 END,
       CASE WHEN b.g % 8 = 0 THEN (ARRAY['Conferir lote e validade no recebimento',
                                         'Armazenar em local seco e arejado',
                                         'Compra sob consulta ao setor de qualidade',
                                         'Substitui o código antigo do cadastro'])[1 + b.g / 8 % 4] END,
       CASE WHEN k.tipo <> 'S' AND b.g % 3 = 0 THEN 'R' || (b.g % 20) || '-P' || (b.g % 7) || '-N' || (b.g % 5) END,
       CASE WHEN k.tipo = 'M' AND b.g % 5 = 0 THEN 'FORNECEDOR ' || (b.g % 97) || ' IND. E COM. LTDA' END,
       CASE WHEN k.tipo = 'M' AND b.g % 5 = 0 THEN CASE WHEN b.g % 4 = 0 THEN 'CHINA' ELSE 'BRASIL' END END,
       CASE WHEN k.tipo = 'M' AND b.g % 10 = 0 THEN (ARRAY['INOX 304', 'POLIPROPILENO', 'ALGODÃO', 'PAPELÃO'])[1 + b.g / 10 % 4] END,
       CASE WHEN b.g % 20 = 0 THEN 'ficha_tecnica_' || b.codigo || '.pdf' END
  FROM bench_material b
 CROSS JOIN LATERAL (SELECT CASE WHEN b.g % 40 < 24 THEN 'M' WHEN b.g % 40 < 36 THEN 'P' ELSE 'S' END tipo) k
  JOIN zelta_fis.classificacao_fiscal c
    ON c.id_classificacao_fiscal = CASE k.tipo WHEN 'S' THEN 19 ELSE 1 + b.g % 18 END;

INSERT INTO zelta_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao,
                               descricao_faturamento, codigo_unidade_medida, codigo_almoxarifado,
                               codigo_familia, codigo_grupo, quantidade_caixa, principal, tipo, natureza,
                               situacao, usuario_aprovacao, sequencial_linha, sequencial_grupo_icms,
                               especie_volume, peso_bruto, peso_liquido, codigo_barra,
                               id_classificacao_fiscal, classificacao_fiscal)
SELECT nextval('zelta_ven.sq_produto'), m.codigo_material::text, m.codigo_material, m.nome,
       substr(m.nome, 1, 60), m.codigo_unidade_medida, m.codigo_almoxarifado, m.codigo_familia,
       m.codigo_grupo, 1, 1, 'U', CASE m.tipo_material WHEN 'P' THEN 'P' ELSE m.tipo_material END,
       0, 0, 6, 1, 'CAIXA', m.peso_bruto, m.peso_liquido,
       CASE WHEN m.tipo_material = 'P' THEN '2' || lpad(m.codigo_material::text, 11, '0') END,
       m.id_classificacao_fiscal, m.classificacao_fiscal
  FROM zelta_mat.material m
 WHERE m.codigo_material IN (SELECT codigo FROM bench_material)
   AND (m.tipo_material = 'P' OR m.habilita_faturamento = 1);

INSERT INTO zelta_mat.historico_bloqueio_material (codigo_material, data, motivo, tipo, id_motivo_bloqueio_material)
SELECT m.codigo_material, timestamp '2026-06-01 08:00:00', r.descricao, r.tipo, r.id_motivo_bloqueio_material
  FROM zelta_mat.material m
  JOIN zelta_mat.motivo_bloqueio_material r ON r.id_motivo_bloqueio_material = 1
 WHERE m.situacao = 'B' AND m.codigo_material IN (SELECT codigo FROM bench_material);
COMMIT;
