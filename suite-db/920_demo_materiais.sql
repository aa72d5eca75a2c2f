-- Demo: families, groups, materials and the products of the two plants.
INSERT INTO zelta_mat.familia (codigo_familia, nome) VALUES
  (1, 'Matéria-prima'), (2, 'Embalagens'), (3, 'Produtos Acabados'),
  (4, 'Material de Limpeza'), (5, 'Serviços');
SELECT setval('zelta_mat.sq_familia', 5);

INSERT INTO zelta_mat.grupo (codigo_familia, codigo_grupo, nome, ativo) VALUES
  (1, 1, 'Leite in natura', 1),
  (1, 2, 'Bovinos para abate', 1),
  (1, 3, 'Ingredientes e aditivos', 1),
  (2, 1, 'Embalagens primárias', 1),
  (2, 2, 'Caixas de papelão', 1),
  (3, 1, 'Queijos', 1),
  (3, 2, 'Leites e bebidas lácteas', 1),
  (3, 3, 'Cortes bovinos', 1),
  (3, 4, 'Embutidos', 1),
  (4, 1, 'Detergentes e sanitizantes', 1),
  (5, 1, 'Manutenção', 1),
  (5, 2, 'Grupo inativo', 0);
SELECT setval('zelta_mat.sq_grupo', 4);

-- Created and changed by maria, as the audit columns and change logs tell.
SET SESSION AUTHORIZATION maria;
INSERT INTO zelta_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida,
                                codigo_almoxarifado, codigo_familia, codigo_grupo, situacao) VALUES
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

INSERT INTO zelta_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao,
                               codigo_unidade_medida, codigo_almoxarifado, codigo_familia, codigo_grupo) VALUES
  (1, 2001, '2001', 'QUEIJO MUSSARELA PECA', 'KG', 2, 3, 1),
  (2, 2001, '2001-F', 'QUEIJO MUSSARELA FATIADO 150G', 'UN', 2, 3, 1),
  (3, 2002, '2002', 'LEITE UHT INTEGRAL 1L', 'LT', 1, 3, 2),
  (4, 2002, '2002-CX', 'LEITE UHT INTEGRAL CX 12X1L', 'CX', 1, 3, 2),
  (5, 2003, '2003', 'PICANHA BOVINA RESFRIADA KG', 'KG', 4, 3, 3),
  (6, 2004, '2004', 'LINGUICA TOSCANA 5KG', 'KG', 4, 3, 4);

-- A little history for the change log of the materials.
UPDATE zelta_mat.material SET nome = 'QUEIJO MUSSARELA PECA' WHERE codigo_material = 2001;
UPDATE zelta_mat.material SET nome = 'QUEIJO MUSSARELA', codigo_unidade_medida = 'KG' WHERE codigo_material = 2001;
UPDATE zelta_ven.produto SET descricao = 'LINGUICA TOSCANA CX 5KG' WHERE sequencial_produto = 6;
RESET SESSION AUTHORIZATION;
SELECT setval('zelta_mat.sq_codigo_material', 3001);
SELECT setval('zelta_ven.sq_produto', 6);
