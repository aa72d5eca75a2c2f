-- Demo: the warehouses' accounts, cost objects and third parties, cold rooms, slaughter
-- destinations, block reasons, a third party's warehouse and a blocked address with its history.
-- Rows of tables shared with the product lines keep a key range of their own.

-- The meat plant (2) is a branch of the dairy (1): the dairy's warehouses may use its accounts.
INSERT INTO zelta_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1);

INSERT INTO zelta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
                                      codigo_conta_contabil_pai, ativa) VALUES
  (1100, 1, 1104, '1.1.04', 'Estoques', NULL, 1),
  (1101, 1, 110401, '1.1.04.01', 'Estoque de Matérias-Primas', 1100, 1),
  (1102, 1, 110402, '1.1.04.02', 'Estoque de Embalagens', 1100, 1),
  (1103, 1, 110409, '1.1.04.09', 'Estoque de Almoxarifado (desativada)', 1100, 0),
  (1200, 2, 1105, '1.1.05', 'Estoques Frigorífico', NULL, 1),
  (1201, 2, 110501, '1.1.05.01', 'Estoque de Carnes', 1200, 1);

INSERT INTO zelta_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (901, 'Almoxarifado Laticínio'), (902, 'Expedição Frigorífico');

INSERT INTO zelta_ven.entidade (id_entidade, razao_social, nome_fantasia, cnpj, ativa, codigo_entidade) VALUES
  (4, 'Armazéns Frios do Centro-Oeste Ltda', 'Frios Centro-Oeste', '44555666000122', 1, 104),
  (5, 'Logística Pantanal Ltda', 'Log Pantanal', '55666777000133', 1, 105);
SELECT setval('zelta_ven.sq_entidade', 5);

-- Customers among the entities (the warehouses' third parties are chosen from them).
INSERT INTO zelta_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade) VALUES
  (9002, 'COOPERATIVA DE PRODUTORES DE LEITE DO SUL', '22333444000155', 2),
  (9003, 'DISTRIBUIDORA ANTIGA LTDA', '33444555000166', 3),
  (9004, 'ARMAZENS FRIOS DO CENTRO-OESTE LTDA', '44555666000122', 4),
  (9005, 'LOGISTICA PANTANAL LTDA', '55666777000133', 5);

UPDATE zelta_mat.camara SET numero_camara = id_camara;
INSERT INTO zelta_mat.camara (id_camara, codigo_camara, descricao, numero_camara, ativo) VALUES
  (3, 30, 'Câmara de Maturação (desativada)', 3, 0);
SELECT setval('zelta_mat.sq_camara', 3);

INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, tipo_destino, ativo) VALUES
  (1, 'Mercado Interno', 'D', 1),
  (2, 'União Europeia', 'D', 1),
  (3, 'China (suspenso)', 'D', 0),
  (4, 'Graxaria', 'G', 1);
SELECT setval('zelta_pec.sq_destino_abate', 4);

INSERT INTO zelta_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao, acao, ativo) VALUES
  (1, 'Avaria na estrutura', 'B', 1),
  (2, 'Inventário em andamento', 'B', 1),
  (3, 'Reparo concluído', 'D', 1),
  (4, 'Inventário concluído', 'D', 1),
  (5, 'Interdição sanitária (antigo)', 'B', 0);
SELECT setval('zelta_mat.sq_motivo_bloqueio_endereco', 5);

UPDATE zelta_mat.almoxarifado SET local = 'Prédio 1', central = 1, valoriza_estoque = 1,
       codigo_conta_contabil = 1101, codigo_objeto_custo = 901
 WHERE codigo_almoxarifado = 1;
UPDATE zelta_mat.almoxarifado SET local = 'Câmara 10' WHERE codigo_almoxarifado = 2;
UPDATE zelta_mat.almoxarifado SET local = 'Galpão 1', central = 1, valoriza_estoque = 1,
       codigo_conta_contabil = 1201, codigo_objeto_custo = 902
 WHERE codigo_almoxarifado = 3;
UPDATE zelta_mat.almoxarifado SET local = 'Câmara 20' WHERE codigo_almoxarifado = 4;
INSERT INTO zelta_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo, local,
                                    terceiros, id_entidade_relacionada) VALUES
  (6, 'Armazém Frio de Terceiro', 1, 1, 'Rodovia BR-163, km 20', 2, 4);
SELECT setval('zelta_mat.sq_almoxarifado', 6);

UPDATE zelta_mat.endereco_almoxarifado SET tipo_endereco = 'C', numero_posicoes = 40,
       modo_armazenagem = 'P', id_destino_abate = 1
 WHERE id_endereco_almoxarifado IN (4, 6);
INSERT INTO zelta_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara,
                                             descricao, busca, ativo, tipo_endereco, numero_posicoes) VALUES
  (7, 6, 1, 'TERCEIRO - POSIÇÃO 01', 1, 1, 'U', 1),
  (8, 6, 1, 'TERCEIRO - POSIÇÃO 02', 2, 1, 'U', 1);
SELECT setval('zelta_mat.sq_endereco_almoxarifado', 8);

-- The second position of the third party's warehouse was blocked for an inventory.
INSERT INTO zelta_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, id_motivo_bloqueio_endereco,
                                                   tipo, usuario, data, observacao) VALUES
  (8, 2, 'B', 'MARIA', '2026-11-30 08:15:00', 'Contagem anual');
