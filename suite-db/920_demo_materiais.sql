-- Demo: families, groups, who may maintain them, and the materials, products and services
-- of the two plants: a few hand-written rows that the tests name, and a few hundred more
-- generated per group. Every material is complete enough for its editor to save it as it
-- stands: weights, EFD item type, a classification in force, its default warehouse with the
-- stock row, its default purchase unit, and its product rows (the main one of a product in
-- its main unit).
INSERT INTO zelta_mat.familia (codigo_familia, nome, codigo_unidade_medida, codigo_almoxarifado,
                               classificacao_xyz, codigo_identificacao, codigo_marca, aplicacao_direta,
                               forma_compra, lead_time, sequencial_linha, permite_estoque_negativo,
                               obrigatorio_controle_cota, tipo_produto, id_tipo_item_efd,
                               sequencial_grupo_icms, especie_volume, imprime_inventario,
                               lote_validade_compra) VALUES
  (1, 'Matéria-prima', 'KG', 1, 'X', 1, NULL, 0, 'PC', 7, 6, 0, 0, NULL, 2, 1, NULL, 1, 1),
  (2, 'Embalagens', 'UN', 1, 'Y', 1, NULL, 0, 'PC', 15, 6, 0, 0, NULL, 3, NULL, NULL, 1, 0),
  (3, 'Produtos Acabados', 'KG', 2, 'X', 3, 1, 0, 'PC', 0, 1, 0, 0, 'U', 5, 1, 'CAIXA', 1, 1),
  (4, 'Material de Limpeza', 'LT', 1, 'Z', 2, 5, 1, 'A', 5, 6, 1, 0, NULL, 8, 3, 'FRASCO', 1, 0),
  (5, 'Serviços', 'HR', 1, 'Z', 4, NULL, 1, 'DI', 0, 5, 0, 0, NULL, 10, NULL, NULL, 0, 0);
SELECT setval('zelta_mat.sq_familia', 5);

INSERT INTO zelta_mat.familia_unidade_medida (id_familia_unidade_medida, codigo_familia,
                                              codigo_unidade_medida, prefixo, sufixo) VALUES
  (1, 3, 'KG', NULL, NULL), (2, 3, 'CX', NULL, '-CX');
SELECT setval('zelta_mat.sq_familia_unidade_medida', 2);

-- Each group's kind of material, unit, warehouse, fiscal and sales profile, and the names
-- its generated materials are made of (every base name with every variant).
CREATE TEMPORARY TABLE demo_grupo (
  codigo_familia numeric, codigo_grupo numeric, nome varchar(60), ativo numeric,
  tipo varchar(1), und varchar(3), almox numeric, id_classificacao numeric, efd varchar(2),
  identificacao numeric, marca numeric, linha numeric, picking numeric, nfe numeric,
  bases text[], variantes text[]
);
INSERT INTO demo_grupo VALUES
  (1, 1, 'Leite in natura', 1, 'M', 'LT', 2, 1, '01', 1, NULL, 6, NULL, 2,
   ARRAY['LEITE CRU RESFRIADO', 'LEITE CRU TIPO A', 'SORO DE LEITE LÍQUIDO', 'CREME DE LEITE CRU', 'LEITE DESNATADO A GRANEL'],
   ARRAY['COOPERADO', 'PRODUTOR INDIVIDUAL', 'TERCEIROS']),
  (1, 2, 'Bovinos para abate', 1, 'M', 'KG', 3, 2, '01', 1, NULL, 6, NULL, 2,
   ARRAY['BOI GORDO', 'VACA GORDA', 'NOVILHO PRECOCE', 'NOVILHA', 'TOURO DE DESCARTE'],
   ARRAY['PARA ABATE', 'RASTREADO SISBOV', 'CONFINADO']),
  (1, 3, 'Ingredientes e aditivos', 1, 'M', 'KG', 1, 3, '01', 1, NULL, 6, NULL, 2,
   ARRAY['SAL REFINADO IODADO', 'CLORETO DE CÁLCIO', 'FERMENTO LÁCTEO MESOFÍLICO', 'CORANTE NATURAL DE URUCUM', 'CITRATO DE SÓDIO'],
   ARRAY['SACO 25KG', 'BALDE 5KG', 'PACOTE 1KG']),
  (1, 4, 'Suínos para abate', 1, 'M', 'KG', 3, 4, '01', 1, NULL, 6, NULL, 2,
   ARRAY['SUÍNO TERMINADO', 'MATRIZ SUÍNA DE DESCARTE', 'LEITÃO DESMAMADO', 'CACHAÇO DE DESCARTE', 'SUÍNO TIPO CARNE'],
   ARRAY['PARA ABATE', 'INTEGRADO', 'TERCEIROS']),
  (1, 5, 'Condimentos e especiarias', 1, 'M', 'KG', 3, 5, '01', 1, NULL, 6, NULL, 2,
   ARRAY['PIMENTA DO REINO MOÍDA', 'ALHO DESIDRATADO EM PÓ', 'NOZ MOSCADA EM PÓ', 'PÁPRICA DEFUMADA', 'COMINHO EM PÓ'],
   ARRAY['SACO 25KG', 'BALDE 5KG', 'PACOTE 1KG']),
  (2, 1, 'Embalagens primárias', 1, 'M', 'UN', 1, 6, '02', 1, 3, 6, NULL, 2,
   ARRAY['EMBALAGEM CARTONADA ASSÉPTICA', 'GARRAFA PEAD BRANCA', 'POTE PLÁSTICO COM TAMPA', 'TAMPA ROSCA COM LACRE', 'BANDEJA DE ISOPOR'],
   ARRAY['200ML', '500ML', '1L']),
  (2, 2, 'Caixas de papelão', 1, 'M', 'UN', 1, 7, '02', 1, 4, 6, NULL, 2,
   ARRAY['CAIXA DE PAPELÃO ONDULADO', 'CAIXA MASTER REFORÇADA', 'CAIXA PARA QUEIJO', 'CAIXA PARA CORTES CONGELADOS', 'DIVISÓRIA DE PAPELÃO'],
   ARRAY['12 UNIDADES', '20KG', '30KG']),
  (2, 3, 'Etiquetas e rótulos', 1, 'M', 'UN', 1, 8, '02', 1, NULL, 6, NULL, 2,
   ARRAY['ETIQUETA ADESIVA BRANCA', 'RÓTULO IMPRESSO EM BOPP', 'ETIQUETA TÉRMICA DIRETA', 'LACRE DE SEGURANÇA NUMERADO', 'RIBBON DE CERA'],
   ARRAY['100X50MM', '60X40MM', '100X150MM']),
  (2, 4, 'Filmes e sacos', 1, 'M', 'KG', 3, 9, '02', 1, NULL, 6, NULL, 2,
   ARRAY['FILME PLÁSTICO ENCOLHÍVEL', 'SACO PARA EMBALAGEM A VÁCUO', 'FILME STRETCH MANUAL', 'SACO PLÁSTICO TRANSPARENTE', 'BOBINA TÉCNICA DE POLIETILENO'],
   ARRAY['LARGURA 30CM', 'LARGURA 50CM', 'LARGURA 70CM']),
  (3, 1, 'Queijos', 1, 'P', 'KG', 2, 10, '04', 3, 1, 1, 1, 1,
   ARRAY['QUEIJO MUSSARELA', 'QUEIJO PRATO', 'QUEIJO MINAS FRESCAL', 'QUEIJO PARMESÃO', 'QUEIJO COALHO'],
   ARRAY['TRADICIONAL', 'LIGHT', 'ZERO LACTOSE']),
  (3, 2, 'Leites e bebidas lácteas', 1, 'P', 'LT', 1, 1, '04', 3, 1, 1, 1, 1,
   ARRAY['LEITE UHT', 'LEITE PASTEURIZADO', 'BEBIDA LÁCTEA', 'LEITE FERMENTADO', 'LEITE ACHOCOLATADO'],
   ARRAY['INTEGRAL', 'SEMIDESNATADO', 'DESNATADO']),
  (3, 3, 'Cortes bovinos', 1, 'P', 'KG', 4, 11, '04', 3, 2, 2, 2, 1,
   ARRAY['PICANHA BOVINA', 'ALCATRA BOVINA', 'CONTRAFILÉ BOVINO', 'FRALDINHA BOVINA', 'COSTELA BOVINA'],
   ARRAY['RESFRIADA', 'CONGELADA', 'MATURADA']),
  (3, 4, 'Embutidos', 1, 'P', 'KG', 4, 12, '04', 3, 2, 4, 2, 1,
   ARRAY['LINGUIÇA TOSCANA', 'LINGUIÇA CALABRESA', 'SALSICHA HOT DOG', 'MORTADELA BOLOGNA', 'SALAME ITALIANO'],
   ARRAY['TRADICIONAL', 'DEFUMADA', 'APIMENTADA']),
  (3, 5, 'Cortes suínos', 1, 'P', 'KG', 4, 13, '04', 3, 2, 3, 2, 1,
   ARRAY['PERNIL SUÍNO', 'LOMBO SUÍNO', 'COSTELA SUÍNA', 'PANCETA SUÍNA', 'BISTECA SUÍNA'],
   ARRAY['RESFRIADO', 'CONGELADO', 'TEMPERADO']),
  (3, 6, 'Manteigas e cremes', 1, 'P', 'KG', 2, 14, '04', 3, 1, 1, 1, 1,
   ARRAY['MANTEIGA', 'CREME DE LEITE', 'NATA FRESCA', 'MANTEIGA CLARIFICADA', 'DOCE DE LEITE'],
   ARRAY['COM SAL', 'SEM SAL', 'CULINÁRIA']),
  (3, 7, 'Iogurtes e sobremesas', 1, 'P', 'UN', 2, 15, '04', 3, 1, 1, 1, 1,
   ARRAY['IOGURTE INTEGRAL', 'IOGURTE GREGO', 'PUDIM DE LEITE', 'COALHADA', 'SOBREMESA LÁCTEA'],
   ARRAY['MORANGO 170G', 'NATURAL 170G', 'COCO 170G']),
  (4, 1, 'Detergentes e sanitizantes', 1, 'M', 'LT', 1, 16, '07', 2, 5, 6, NULL, 3,
   ARRAY['DETERGENTE ALCALINO CLORADO', 'DETERGENTE ÁCIDO', 'SANITIZANTE À BASE DE CLORO', 'SABONETE LÍQUIDO BACTERICIDA', 'DESENGORDURANTE INDUSTRIAL'],
   ARRAY['GALÃO 5L', 'BOMBONA 20L', 'BOMBONA 50L']),
  (4, 2, 'Utensílios de limpeza', 1, 'M', 'UN', 1, 17, '07', 2, NULL, 6, NULL, 3,
   ARRAY['VASSOURA', 'RODO DE ESPUMA', 'ESCOVA MANUAL', 'BALDE PLÁSTICO', 'PANO DE LIMPEZA'],
   ARRAY['INDUSTRIAL', 'SANITÁRIO', 'DE NYLON']),
  (4, 3, 'Desinfetantes de uso restrito', 1, 'M', 'LT', 1, 18, '07', 2, 5, 6, NULL, 3,
   ARRAY['DESINFETANTE HOSPITALAR', 'PERÓXIDO DE HIDROGÊNIO', 'ÁCIDO PERACÉTICO', 'HIPOCLORITO DE SÓDIO', 'QUATERNÁRIO DE AMÔNIO'],
   ARRAY['5%', '15%', 'CONCENTRADO']),
  (5, 1, 'Manutenção', 1, 'S', 'HR', 1, 19, '09', 4, NULL, 5, NULL, NULL,
   ARRAY['MANUTENÇÃO DE COMPRESSOR DE AMÔNIA', 'MANUTENÇÃO DE CALDEIRA', 'MANUTENÇÃO ELÉTRICA', 'CALIBRAÇÃO DE BALANÇAS', 'MANUTENÇÃO DE EMPILHADEIRA'],
   ARRAY['PREVENTIVA', 'CORRETIVA']),
  (5, 2, 'Grupo inativo', 0, 'S', 'HR', 1, 19, '09', 4, NULL, 5, NULL, NULL, NULL, NULL),
  (5, 3, 'Transporte e logística', 1, 'S', 'UN', 1, 19, '09', 4, NULL, 5, NULL, NULL,
   ARRAY['FRETE REFRIGERADO', 'FRETE DE CARGA SECA', 'TRANSBORDO DE CARGA', 'ARMAZENAGEM EM CÂMARA FRIA', 'ESCOLTA DE CARGA'],
   ARRAY['MUNICIPAL', 'INTERMUNICIPAL']),
  (5, 4, 'Análises laboratoriais', 1, 'S', 'UN', 1, 19, '09', 4, NULL, 5, NULL, NULL,
   ARRAY['ANÁLISE MICROBIOLÓGICA', 'ANÁLISE FÍSICO-QUÍMICA', 'ANÁLISE DE ÁGUA', 'PESQUISA DE RESÍDUOS', 'LAUDO DE POTABILIDADE'],
   ARRAY['ROTINA', 'URGENTE']);

INSERT INTO zelta_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, exportar_modulo_pdv)
SELECT codigo_familia, codigo_grupo, nome, ativo, CASE WHEN codigo_familia = 3 AND codigo_grupo = 7 THEN 1 ELSE 0 END
  FROM demo_grupo ORDER BY 1, 2;
SELECT setval('zelta_mat.sq_grupo', 7);

-- maria maintains every group but the restricted disinfectants and the inactive group;
-- joao the dairy's groups.
INSERT INTO zelta_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, manutencao)
SELECT codigo_familia, codigo_grupo, 'MARIA', 1 FROM demo_grupo
 WHERE (codigo_familia, codigo_grupo) NOT IN ((4, 3), (5, 2));
INSERT INTO zelta_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, manutencao) VALUES
  (1, 1, 'JOAO', 1), (1, 3, 'JOAO', 1), (2, 1, 'JOAO', 1), (2, 2, 'JOAO', 1), (3, 1, 'JOAO', 1),
  (3, 2, 'JOAO', 1), (3, 6, 'JOAO', 1), (3, 7, 'JOAO', 1), (4, 1, 'JOAO', 1), (4, 2, 'JOAO', 0);

-- Usual suppliers: three for the cardboard boxes.
INSERT INTO zelta_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor) VALUES
  (1, 1, 2), (2, 1, 1), (2, 2, 1), (2, 2, 3), (2, 2, 6), (4, 1, 4), (1, 2, 5);

-- The materials: hand-written ones first, then five bases times the variants of each group.
CREATE TEMPORARY TABLE demo_material (
  codigo numeric, nome varchar(100), tipo varchar(1), und varchar(3), almox numeric,
  fam numeric, grp numeric, situacao varchar(1)
);
INSERT INTO demo_material VALUES
  (1001, 'LEITE CRU REFRIGERADO', 'M', 'LT', 2, 1, 1, 'D'),
  (1002, 'BOI GORDO PARA ABATE', 'M', 'KG', 3, 1, 2, 'D'),
  (1003, 'SAL REFINADO', 'M', 'KG', 1, 1, 3, 'D'),
  (1004, 'COALHO LÍQUIDO', 'M', 'LT', 2, 1, 3, 'D'),
  (1005, 'CONDIMENTO PARA LINGUIÇA', 'M', 'KG', 3, 1, 3, 'D'),
  (1006, 'EMBALAGEM CARTONADA 1L', 'M', 'UN', 1, 2, 1, 'D'),
  (1007, 'FILME PLÁSTICO PARA QUEIJO', 'M', 'KG', 1, 2, 1, 'D'),
  (1008, 'CAIXA DE PAPELÃO 12 UNIDADES', 'M', 'CX', 1, 2, 2, 'D'),
  (1009, 'DETERGENTE ALCALINO CIP', 'M', 'LT', 1, 4, 1, 'D'),
  (1010, 'SACO PLÁSTICO 50KG (DESCONTINUADO)', 'M', 'UN', 3, 2, 1, 'B'),
  (2001, 'QUEIJO MUSSARELA', 'P', 'KG', 2, 3, 1, 'D'),
  (2002, 'LEITE UHT INTEGRAL', 'P', 'LT', 1, 3, 2, 'D'),
  (2003, 'PICANHA BOVINA RESFRIADA', 'P', 'KG', 4, 3, 3, 'D'),
  (2004, 'LINGUIÇA TOSCANA', 'P', 'KG', 4, 3, 4, 'D'),
  (3001, 'MANUTENÇÃO DE CÂMARA FRIA', 'S', 'HR', 1, 5, 1, 'D');

INSERT INTO demo_material
SELECT 10000 + row_number() OVER (ORDER BY g.codigo_familia, g.codigo_grupo, b.i, v.j),
       g.bases[b.i] || ' ' || g.variantes[v.j], g.tipo, g.und, g.almox, g.codigo_familia, g.codigo_grupo, 'D'
  FROM demo_grupo g
 CROSS JOIN LATERAL generate_series(1, cardinality(g.bases)) b(i)
 CROSS JOIN LATERAL generate_series(1, cardinality(g.variantes)) v(j)
 WHERE g.bases IS NOT NULL;
-- Some of them blocked (their history follows below).
UPDATE demo_material SET situacao = 'B' WHERE codigo > 10000 AND codigo % 11 = 0;

-- The hand-written product rows take the first keys.
SELECT setval('zelta_ven.sq_produto', 6);

-- Created and changed by maria, as the audit columns and change logs tell.
GRANT SELECT, UPDATE ON demo_grupo, demo_material TO maria;
SET SESSION AUTHORIZATION maria;
INSERT INTO zelta_mat.material (
  codigo_material, nome, tipo_material, situacao, codigo_familia, codigo_grupo, codigo_marca,
  codigo_identificacao, codigo_unidade_medida, codigo_almoxarifado, xyz, estoque_minimo, estoque_maximo,
  periodo_utilizacao, lead_time, lote_economico, forma_compra, permitir_alteracao_compra,
  minimo_participante, aplicacao_direta, observacao, preco_vista, preco_prazo, preco_atacado,
  custo_mercado, reducao_icms, classificacao_fiscal, id_classificacao_fiscal, sequencial_grupo_icms,
  id_layout_exp, peso_liquido, peso_bruto, utiliza_lote_validade, durabilidade_epi,
  tipo_validacao_durabilidade, habilita_faturamento, destaca_ipi_base_calculo_icms, id_tipo_item_efd,
  id_genero_item, id_classificacao_item_nfe, papel_imune, padrao_codigo_barra, tipo_servico,
  quantidade_servico, id_codigo_atividade, id_grupo_picking)
SELECT d.codigo, d.nome, d.tipo, d.situacao, d.fam, d.grp, g.marca,
       g.identificacao, d.und, d.almox, (ARRAY['X', 'Y', 'Z'])[1 + d.codigo::integer % 3],
       CASE WHEN d.tipo = 'S' THEN 0 ELSE 10 * (1 + d.codigo::integer % 5) END,
       CASE WHEN d.tipo = 'S' THEN 0 ELSE 100 * (1 + d.codigo::integer % 5) END,
       'C', CASE d.tipo WHEN 'M' THEN 7 ELSE 0 END, 1, CASE d.tipo WHEN 'S' THEN 'DI' ELSE 'PC' END, 'N',
       3, CASE d.tipo WHEN 'S' THEN 1 ELSE 0 END,
       CASE WHEN d.codigo % 17 = 0 THEN 'Conferir o laudo de qualidade no recebimento.' END,
       0, 0, 0,
       CASE d.tipo WHEN 'S' THEN 0 ELSE round(2 + (d.codigo % 37) * 1.37, 2) END, 0,
       cf.codigo_ncm, cf.id_classificacao_fiscal, CASE d.tipo WHEN 'M' THEN 1 END,
       CASE d.tipo WHEN 'P' THEN 1 END,
       CASE WHEN d.tipo = 'S' THEN NULL WHEN d.und IN ('KG', 'CX') THEN 1 WHEN d.und = 'LT' THEN 1.03 ELSE 0.25 END,
       CASE WHEN d.tipo = 'S' THEN NULL WHEN d.und IN ('KG', 'CX') THEN 1.05 WHEN d.und = 'LT' THEN 1.08 ELSE 0.27 END,
       CASE d.tipo WHEN 'P' THEN 'S' ELSE 'N' END, 0, 'M',
       CASE WHEN d.codigo > 10000 AND ((d.tipo = 'M' AND d.codigo % 4 = 0) OR (d.tipo = 'S' AND d.codigo % 2 = 0))
            THEN 1 ELSE 0 END,
       0, efd.id_tipo_item_efd, gen.id_genero_item, g.nfe, 0,
       CASE d.tipo WHEN 'M' THEN 'UI' END,
       CASE WHEN d.tipo = 'S' THEN CASE d.grp WHEN 1 THEN 'H' ELSE 'V' END END,
       CASE WHEN d.tipo = 'S' THEN CASE d.grp WHEN 1 THEN 'H' ELSE 'D' END END,
       CASE WHEN d.tipo = 'S' THEN CASE d.grp WHEN 1 THEN 1 WHEN 3 THEN 2 ELSE 3 END END,
       g.picking
  FROM demo_material d
  JOIN demo_grupo g ON g.codigo_familia = d.fam AND g.codigo_grupo = d.grp
  JOIN zelta_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = g.id_classificacao
  JOIN zelta_fis.tipo_item_efd efd ON efd.codigo = g.efd
  LEFT JOIN zelta_fis.genero_item gen
         ON gen.codigo = CASE WHEN d.tipo = 'S' THEN '00' ELSE substr(cf.codigo_ncm, 1, 2) END
 ORDER BY d.codigo;

-- The stock row of the default warehouse, with an address for some, and the main unit as
-- the default purchase unit (boxes of twelve as a second one for the unit materials).
INSERT INTO zelta_mat.estoque (codigo_almoxarifado, codigo_material, id_endereco_almoxarifado, ativo,
                               codigo_unidade_medida, estoque_minimo, estoque_maximo,
                               codigo_identificacao, xyz)
SELECT m.codigo_almoxarifado, m.codigo_material,
       CASE WHEN m.codigo_material % 5 = 0 THEN
         CASE m.codigo_almoxarifado WHEN 1 THEN 1 WHEN 2 THEN 4 WHEN 3 THEN 5 WHEN 4 THEN 6 END END,
       1, m.codigo_unidade_medida, m.estoque_minimo, m.estoque_maximo, m.codigo_identificacao, m.xyz
  FROM zelta_mat.material m;

INSERT INTO zelta_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT codigo_material, codigo_unidade_medida, 1, 1 FROM zelta_mat.material
UNION ALL
SELECT codigo_material, 'CX', 12, 0 FROM zelta_mat.material WHERE codigo_unidade_medida = 'UN' AND tipo_material = 'M';

INSERT INTO zelta_mat.unidade_equivalente (id_unidade_equivalente, codigo_material, codigo_unidade_medida,
                                           fator_conversao, metodo_conversao_unidade)
SELECT nextval('zelta_mat.sq_unidade_equivalente'), codigo_material, 'CX', 12, 'A'
  FROM zelta_mat.material WHERE codigo_unidade_medida = 'UN' ORDER BY codigo_material;

-- Suppliers of the materials of the groups that have usual ones.
INSERT INTO zelta_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
                                           descricao, codigo_unidade_medida, codigo_material_fornecedor)
SELECT nextval('zelta_mat.sq_material_fornecedor'), s.codigo_fornecedor, s.codigo_material, s.nome,
       s.codigo_unidade_medida, s.codigo_material::text
  FROM (SELECT gf.codigo_fornecedor, m.codigo_material, m.nome, m.codigo_unidade_medida
          FROM zelta_mat.material m
          JOIN zelta_mat.grupo_fornecedor gf ON gf.codigo_familia = m.codigo_familia AND gf.codigo_grupo = m.codigo_grupo
         ORDER BY m.codigo_material, gf.codigo_fornecedor) s;

-- Product rows: the main one of each product in its main unit, a box of twelve for some,
-- and the one billing row of each billable material or service.
CREATE TEMPORARY TABLE demo_produto (
  seq numeric, codigo_material numeric, codigo_produto varchar(20), descricao varchar(100),
  und varchar(3), quantidade_caixa numeric
);
INSERT INTO demo_produto VALUES
  (1, 2001, '2001', 'QUEIJO MUSSARELA PECA', 'KG', 1),
  (2, 2001, '2001-F', 'QUEIJO MUSSARELA FATIADO 150G', 'UN', 0.15),
  (3, 2002, '2002', 'LEITE UHT INTEGRAL 1L', 'LT', 1),
  (4, 2002, '2002-CX', 'LEITE UHT INTEGRAL CX 12X1L', 'CX', 12),
  (5, 2003, '2003', 'PICANHA BOVINA RESFRIADA KG', 'KG', 1),
  (6, 2004, '2004', 'LINGUICA TOSCANA 5KG', 'KG', 1);
INSERT INTO demo_produto
SELECT nextval('zelta_ven.sq_produto'), s.*
  FROM (SELECT m.codigo_material, m.codigo_material::text, m.nome, m.codigo_unidade_medida, 1
          FROM zelta_mat.material m
         WHERE m.codigo_material > 10000 AND (m.tipo_material = 'P' OR m.habilita_faturamento = 1)
        UNION ALL
        SELECT m.codigo_material, m.codigo_material || '-CX', m.nome || ' CX 12', 'CX', 12
          FROM zelta_mat.material m
         WHERE m.codigo_material > 10000 AND m.tipo_material = 'P' AND m.codigo_material % 2 = 1
         ORDER BY 1, 2) s;

INSERT INTO zelta_ven.produto (
  sequencial_produto, codigo_produto, codigo_material, descricao, descricao_faturamento, sequencial_linha,
  tipo_linha, codigo_familia, codigo_grupo, codigo_almoxarifado, principal, tipo, natureza, situacao,
  usuario_aprovacao, codigo_unidade_medida, codigo_unidade_peso, metodo_conversao_unidade, converte_caixa,
  quantidade_caixa, especie_volume, volume, peso_bruto, peso_liquido, embalagem_individual,
  embalagem_coletiva, tara_producao, tara_carretilha, tara_gancheira, tara_vara, codigo_barra,
  padrao_codigo_barra, emitir_etiqueta, imprimir_etiqueta_producao, exige_etiqueta_interna,
  utiliza_etq_peso_prefixo2, utiliza_atualizacao_etq_recp, classificacao_fiscal, id_classificacao_fiscal,
  aliquota_icms, sequencial_grupo_icms, codigo_situacao_tributaria, substituicao_pis_cofins,
  substituicao_retencao, valor_unitario_retencao, aliquota_retencao, desconta_diferenca_icms,
  credito_presumido, utiliza_pagamento_icms, destaca_ipi_base_calculo_icms, aliquota_ipi, tributa_ipi,
  dias_validade, dias_incubacao, calcula_validade_sobre, id_inspecao_federal, id_categoria_sif, comestivel,
  sexo, tipo_frete, tipo_classificacao, marca, romaneio_composicao, rendimento_padrao, rendimento_composto,
  fator_rastreabilidade_desossa, pertence_varias_familias, permite_peso_padrao, tipo_peso_padrao,
  valida_producao_peso_padrao, variacao_peso_padrao_minimo, variacao_peso_padrao_maximo,
  percentual_limite_peso, validar_limite_peso, tipo_limite_peso, quantidade_minima_pecas,
  quantidade_maxima_pecas, utiliza_gancheira, utiliza_recipiente_industrial, utiliza_pre_pesagem,
  permite_carregar_producao_dia, permite_pedido_sem_leitor, movimentacao_producao, forma_movimentacao,
  tipo_unidade_expedicao, apuracao_quantidade_expedida, forma_expedicao_padrao,
  exige_expedir_todas_etiquetas, multiplas_etq_expedicao, epdv_quantidade_secundaria,
  enderecar_automaticamente, codigo_identificacao, codigo_marca, id_tipo_item_efd)
SELECT p.seq, p.codigo_produto, m.codigo_material, p.descricao, substr(p.descricao, 1, 60), g.linha,
       1, m.codigo_familia, m.codigo_grupo, m.codigo_almoxarifado,
       CASE WHEN p.quantidade_caixa = 1 THEN 1 ELSE 0 END, 'U',
       CASE m.tipo_material WHEN 'S' THEN 'S' WHEN 'M' THEN 'M' ELSE 'P' END, 0,
       0, p.und, 'KG', 'E', 'A',
       p.quantidade_caixa, CASE WHEN m.tipo_material = 'P' THEN 'CAIXA' ELSE 'VOLUME' END, 0,
       CASE WHEN m.tipo_material = 'S' THEN NULL ELSE trim_scale(round(m.peso_bruto * greatest(p.quantidade_caixa, 1), 3)) END,
       CASE WHEN m.tipo_material = 'S' THEN NULL ELSE trim_scale(round(m.peso_liquido * greatest(p.quantidade_caixa, 1), 3)) END,
       0, 0, 0, 0, 0, 0,
       CASE WHEN m.tipo_material = 'P'
            THEN '7891234' || lpad(p.seq::text, 5, '0') || zelta.gera_digito_barcode(13, '7891234' || lpad(p.seq::text, 5, '0'))
            ELSE m.codigo_barra END,
       CASE WHEN m.tipo_material = 'P' THEN '13' ELSE m.padrao_codigo_barra END,
       0, 1, 0, 0, 0, m.classificacao_fiscal, m.id_classificacao_fiscal,
       0, 1, '000', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       CASE WHEN m.tipo_material = 'P' THEN CASE WHEN m.codigo_familia = 3 AND m.codigo_grupo IN (3, 5) THEN 60 ELSE 90 END ELSE 0 END,
       0, 'E',
       CASE WHEN m.tipo_material = 'P' THEN CASE WHEN m.codigo_grupo IN (3, 4, 5) THEN 2 ELSE 1 END END,
       CASE WHEN m.tipo_material = 'P' THEN CASE WHEN m.codigo_grupo IN (3, 4, 5) THEN 2 ELSE 1 END END,
       CASE WHEN m.tipo_material = 'P' THEN 1 ELSE 0 END,
       'S', 'C', 'CSO', ma.descricao, 0, 0, 0, 0, 0, 0, 'A', 0, 0, 0, 0, 0, 'L', 1, 99, 0, 0, 0, 0, 1,
       'A', 'C', 'U', 0, 'L', 0, 0, 1, 0, m.codigo_identificacao, m.codigo_marca, m.id_tipo_item_efd
  FROM demo_produto p
  JOIN zelta_mat.material m ON m.codigo_material = p.codigo_material
  JOIN demo_grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN zelta_mat.marca ma ON ma.codigo_marca = m.codigo_marca
 ORDER BY p.seq;

-- The main dairy products are listed in the two price tables of the dairy and hold the
-- domestic-market quota.
INSERT INTO zelta_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, permite_desconto,
                                  venda_liberada, permite_alterar_preco, sob_consulta)
SELECT t.sequencial_tabela_preco, p.sequencial_produto, round(5 + (p.sequencial_produto % 23) * 1.9, 2), 0, 1, 0, 0
  FROM zelta_ven.produto p
  JOIN zelta_ven.tabela_preco t ON t.sequencial_tabela_preco IN (1, 2)
 WHERE p.sequencial_linha = 1 AND p.quantidade_caixa = 1
 ORDER BY 1, 2;

INSERT INTO zelta_ven.cota_venda_produto (id_cota_venda_produto, id_cota_venda, sequencial_produto)
SELECT nextval('zelta_ven.sq_cota_venda_produto'), 1, s.sequencial_produto
  FROM (SELECT sequencial_produto FROM zelta_ven.produto
         WHERE sequencial_linha = 1 AND quantidade_caixa = 1 ORDER BY 1) s;

-- Labels of the picanha in the frozen store, one of them shipped.
INSERT INTO zelta_ven.etiqueta (sequencial_produto, codigo_almoxarifado, tipo, cancelado, expedido,
                                liberado_entrada, liberado_saida, peso) VALUES
  (5, 4, 'E', 0, 0, 0, 0, 18.4), (5, 4, 'E', 0, 1, 0, 0, 17.9);

-- Blocking history: the blocked materials were blocked last; others were blocked once and
-- unblocked again.
INSERT INTO zelta_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, motivo,
                                                   tipo, usuario, id_motivo_bloqueio_material)
SELECT nextval('zelta_mat.sq_historico_bloqueio_material'), s.codigo_material, s.data, r.descricao, r.tipo,
       'MARIA', r.id_motivo_bloqueio_material
  FROM (SELECT m.codigo_material, timestamp '2026-03-02 09:15:00' + (m.codigo_material % 50) * interval '1 day' data,
               1 + m.codigo_material::integer % 3 motivo
          FROM zelta_mat.material m WHERE m.situacao = 'B'
        UNION ALL
        SELECT m.codigo_material, timestamp '2026-01-10 14:00:00' + (m.codigo_material % 20) * interval '1 day',
               1 + m.codigo_material::integer % 3
          FROM zelta_mat.material m WHERE m.situacao = 'D' AND m.codigo_material % 13 = 0
        UNION ALL
        SELECT m.codigo_material, timestamp '2026-02-10 10:30:00' + (m.codigo_material % 20) * interval '1 day',
               5 + m.codigo_material::integer % 3
          FROM zelta_mat.material m WHERE m.situacao = 'D' AND m.codigo_material % 13 = 0
         ORDER BY 2, 1) s
  JOIN zelta_mat.motivo_bloqueio_material r ON r.id_motivo_bloqueio_material = s.motivo;

-- Dated observations.
INSERT INTO zelta_mat.observacao_material (id_observacao_material, codigo_material, data, observacao)
SELECT nextval('zelta_mat.sq_observacao_material'), s.codigo_material, s.data, s.observacao
  FROM (VALUES (1001, timestamp '2026-05-04 08:30:00', 'Coleta diária nas linhas 1 a 4; temperatura máxima de 4 °C.'),
               (1001, timestamp '2026-06-12 16:10:00', 'Incluídos os produtores da linha 5.'),
               (2001, timestamp '2026-04-20 11:00:00', 'Peça de 4 kg em média; fatiado em embalagem de 150 g.'),
               (2003, timestamp '2026-07-01 09:45:00', 'Somente para o mercado interno.')) s(codigo_material, data, observacao)
UNION ALL
SELECT nextval('zelta_mat.sq_observacao_material'), m.codigo_material, timestamp '2026-08-03 10:00:00',
       'Revisar o estoque mínimo no próximo inventário.'
  FROM zelta_mat.material m WHERE m.codigo_material > 10000 AND m.codigo_material % 19 = 0;

-- Stock movements: receipts and issues of the hand-written materials and of some others.
INSERT INTO zelta_mat.conta_corrente_estoque (codigo_almoxarifado, codigo_material, data_movimento,
                                              tipo_movimento, quantidade, valor_unitario)
SELECT m.codigo_almoxarifado, m.codigo_material, t.data, t.tipo, t.quantidade * (1 + m.codigo_material % 4),
       CASE t.tipo WHEN 'E' THEN round(m.custo_mercado * t.fator, 4) ELSE 0 END
  FROM zelta_mat.material m
 CROSS JOIN (VALUES (timestamp '2026-09-01 08:00:00', 'E', 100, 1.00),
                    (timestamp '2026-10-01 08:00:00', 'E', 50, 1.10),
                    (timestamp '2026-10-15 14:00:00', 'S', 60, 0)) t(data, tipo, quantidade, fator)
 WHERE m.tipo_material <> 'S' AND (m.codigo_material < 10000 OR m.codigo_material % 10 = 0)
 ORDER BY m.codigo_material, t.data;

-- The whole milk carries the product data of a manufactured good: its compositions, the
-- products it traces into and may replace or share a pallet with, its descriptions per
-- language, its certificate composition and its nutrition facts.
INSERT INTO zelta_pcp.idioma (id_idioma, descricao, unicode) VALUES
  (1, 'PORTUGUÊS', 0), (2, 'ESPANHOL', 0), (3, 'INGLÊS', 0), (4, 'CHINÊS', 1);
INSERT INTO zelta_ven.composicao (sequencial_composicao, sequencial_produto, sequencial_produto_filho,
                                  codigo_almoxarifado, quantidade, baixa_estoque, bonificado,
                                  percentual_financeiro, percentual_peso)
SELECT nextval('zelta_ven.sq_composicao'), 4, 3, NULL, 12, 1, 0, 100, 100;
INSERT INTO zelta_ven.composicao_rastreabilidade (id_composicao_rastreabilidade, sequencial_produto,
                                                  sequencial_produto_filho)
SELECT nextval('zelta_ven.sq_composicao_rastreabilidade'), 4, 3;
INSERT INTO zelta_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido)
SELECT nextval('zelta_ven.sq_grupo_produto'), 3, 4;
INSERT INTO zelta_ven.produto_pcp (id_produto_pcp, id_idioma, sequencial_produto, descricao, descricao_ministerio)
SELECT nextval('zelta_ven.sq_produto_pcp'), s.*
  FROM (VALUES (2, 3, 'LECHE UHT ENTERA 1L', 'LECHE UHT ENTERA'),
               (3, 3, 'WHOLE UHT MILK 1L', 'WHOLE UHT MILK')) s;
INSERT INTO zelta_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao,
                                              quantidade, percentual)
SELECT nextval('zelta_ven.sq_composicao_certificado'), 3, s.*
  FROM (VALUES ('LEITE INTEGRAL', 0.998, 99.8), ('ESTABILIZANTE CITRATO DE SÓDIO', 0.002, 0.2)) s;
INSERT INTO zelta_ven.tabela_nutricional (id_tabela_nutricional, sequencial_produto, codigo, descricao,
                                          quantidade, percentual_diario)
SELECT nextval('zelta_ven.sq_tabela_nutricional'), 3, s.*
  FROM (VALUES (1, 'VALOR ENERGÉTICO', '118 kcal', '6%'), (2, 'CARBOIDRATOS', '9,2 g', '3%'),
               (3, 'PROTEÍNAS', '6,2 g', '8%')) s;
INSERT INTO zelta_ven.produto_similar_pallet (id_produto_similar_pallet, sequencial_produto,
                                              sequencial_produto_filho)
SELECT nextval('zelta_ven.sq_produto_similar_pallet'), 3, 4;

-- A little history for the change log of the materials.
UPDATE zelta_mat.material SET nome = 'QUEIJO MUSSARELA PECA' WHERE codigo_material = 2001;
UPDATE zelta_mat.material SET nome = 'QUEIJO MUSSARELA', codigo_unidade_medida = 'KG' WHERE codigo_material = 2001;
UPDATE zelta_ven.produto SET descricao = 'LINGUICA TOSCANA CX 5KG' WHERE sequencial_produto = 6;
RESET SESSION AUTHORIZATION;
SELECT setval('zelta_mat.sq_codigo_material', (SELECT max(codigo_material) FROM zelta_mat.material)::bigint);
