-- Demo: freight-document units, the units' links to them, the identifications' purchase
-- behaviour, packaging and conservation types (brands and identifications come with the
-- demo registries).
INSERT INTO zelta_fis.cte_unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('00', 'M3'), ('01', 'KG'), ('02', 'TON'), ('03', 'UNIDADE'), ('04', 'LITROS'), ('05', 'MMBTU');

UPDATE zelta_mat.unidade_medida SET unidade_medida_cte = '01' WHERE codigo_unidade_medida = 'KG';
UPDATE zelta_mat.unidade_medida SET unidade_medida_cte = '03' WHERE codigo_unidade_medida = 'UN';
UPDATE zelta_mat.unidade_medida SET unidade_medida_cte = '04' WHERE codigo_unidade_medida = 'LT';
UPDATE zelta_mat.unidade_medida SET fator = 'I' WHERE codigo_unidade_medida IN ('UN', 'CX', 'PC', 'FD', 'SC');

-- The demo's identifications (demo registries) with their purchase behaviour.
UPDATE zelta_mat.identificacao SET compra = 1 WHERE codigo_identificacao = 1;
UPDATE zelta_mat.identificacao SET compra = 1, confirma = 1, gera_solicitacao_automatica = 1
 WHERE codigo_identificacao = 2;
UPDATE zelta_mat.identificacao SET compra = 1, confirma = 1 WHERE codigo_identificacao = 4;

INSERT INTO zelta_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, peso_embalagem_plastica, tipo) VALUES
  (1, 'Caixa de papelão 12 un', 0.450, 0, 0, 'PEQUENO'),
  (2, 'Fardo plástico 6 un', 0.120, 1, 0.035, 'GRANDE'),
  (3, 'Caixa térmica', 1.250, 1, 0.080, 'CAIXA');
SELECT setval('zelta_ven.sq_embalagem', 3);

INSERT INTO zelta_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES
  (1, 'RESFRIADO'), (2, 'CONGELADO'), (3, 'TEMPERATURA AMBIENTE');
SELECT setval('zelta_ven.sq_id_tipo_conservacao', 3);
