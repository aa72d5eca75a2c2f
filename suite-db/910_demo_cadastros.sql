-- Demo: units, warehouses, tax situations, order categories, label layouts, entities.
INSERT INTO zelta_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa'), ('LT', 'Litro'),
  ('PC', 'Peça'), ('FD', 'Fardo'), ('SC', 'Saco'), ('HR', 'Hora');

INSERT INTO zelta_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
  (1, 'Almoxarifado Central - Laticínio', 1, 1),
  (2, 'Câmara Fria - Laticínio', 1, 1),
  (3, 'Almoxarifado Central - Frigorífico', 2, 1),
  (4, 'Câmara de Congelados - Frigorífico', 2, 1),
  (5, 'Almoxarifado Desativado', 1, 0);
SELECT setval('zelta_mat.sq_almoxarifado', 5);

INSERT INTO zelta_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento) VALUES
  ('000', 'Tributada integralmente', 0),
  ('020', 'Com redução de base de cálculo', 0),
  ('040', 'Isenta', 0),
  ('051', 'Diferimento', 1),
  ('060', 'ICMS cobrado anteriormente por substituição tributária', 0);

INSERT INTO zelta_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) VALUES
  (1, 'Venda', 1), (2, 'Bonificação', 1), (3, 'Exportação (descontinuada)', 0);
SELECT setval('zelta_ven.sq_categoria_pedido', 3);

INSERT INTO zelta_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES
  (1, 'Etiqueta Padrão 100x50', 1), (2, 'Etiqueta Caixa Master', 1), (3, 'Etiqueta Antiga', 0);
SELECT setval('zelta_ven.sq_layout_exp', 3);

INSERT INTO zelta_ven.entidade (id_entidade, razao_social, nome_fantasia, cnpj, ativa) VALUES
  (1, 'Embalagens Pantanal Ltda', 'Pantanal Embalagens', '11222333000144', 1),
  (2, 'Cooperativa de Produtores de Leite do Sul', 'Coopleite', '22333444000155', 1),
  (3, 'Distribuidora Antiga Ltda', 'Antiga', '33444555000166', 0);
SELECT setval('zelta_ven.sq_entidade', 3);
