-- Demo: what the groups' accounts, transfers and commitments refer to, and some of it on
-- the demo groups. The meat plant (2) has the dairy (1) as a branch, an affiliated one with
-- a chart of its own, so the dairy's group accounts may use the meat plant's chart too.
UPDATE zelta_fis.filial SET coligada = 1 WHERE codigo_empresa = 2 AND codigo_empresa_filial = 1;

-- A chart of three levels for the meat plant, with expense accounts of type D.
INSERT INTO zelta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
                                      codigo_conta_contabil_pai, ativa, tipo_classificacao) VALUES
  (2100, 2, 1106, '1.1.06', 'Estoques Industriais', NULL, 1, 'A'),
  (2110, 2, 110601, '1.1.06.01', 'Estoques de Insumos', 2100, 1, 'A'),
  (2111, 2, 11060101, '1.1.06.01.01', 'Insumos de Produção', 2110, 1, 'A'),
  (2112, 2, 11060102, '1.1.06.01.02', 'Insumos de Embalagem', 2110, 1, 'A'),
  (2113, 2, 11060103, '1.1.06.01.03', 'Insumos Desativados', 2110, 0, 'A'),
  (2200, 2, 4301, '4.3.01', 'Despesas Operacionais', NULL, 1, 'D'),
  (2201, 2, 430101, '4.3.01.01', 'Despesas com Fretes', 2200, 1, 'D'),
  (2202, 2, 430102, '4.3.01.02', 'Ajustes de Recepção', 2200, 1, 'D'),
  (2300, 2, 3201, '3.2.01', 'Receitas Industriais', NULL, 1, 'R'),
  (2301, 2, 320101, '3.2.01.01', 'Vendas Industriais', 2300, 1, 'R');
-- The dairy's own leaf accounts of the warehouses' chart are assets; its commercial
-- expenses are expenses.
UPDATE zelta_fis.conta_contabil SET tipo_classificacao = 'A' WHERE codigo_conta_contabil IN (1100, 1101, 1102, 1103);
UPDATE zelta_fis.conta_contabil SET tipo_classificacao = 'D' WHERE codigo_conta_contabil = 6;
UPDATE zelta_fis.conta_contabil SET tipo_classificacao = 'R' WHERE codigo_conta_contabil BETWEEN 1 AND 5;
SELECT setval('zelta_fis.sq_conta_contabil', 2301);

INSERT INTO zelta_fis.historico (id_historico, codigo_historico, descricao, tipo) VALUES
  (1, 101, 'Entrada em estoque', 'C'),
  (2, 102, 'Saída de estoque', 'D'),
  (3, 201, 'Despesa fora da competência', 'D'),
  (4, 301, 'Venda de mercadorias', 'C'),
  (5, 401, 'Ajuste de recepção física', 'D');
SELECT setval('zelta_fis.sq_historico', 5);

-- Commitments that are accounts of the unified chart, and one that is not.
UPDATE zelta_ger.empenho SET tipo_empenho_financeiro = 1 WHERE codigo_empenho IN (3111, 3112, 3113, 4201);

INSERT INTO zelta_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa) VALUES
  (1, 'Compra para Industrialização', 1),
  (2, 'Compra para Uso e Consumo', 1),
  (3, 'Compra para Revenda (descontinuada)', 0);
SELECT setval('zelta_mat.sq_categoria_nota_entrada', 3);

-- The suppliers' entities: the third one's entity is inactive.
UPDATE zelta_mat.fornecedor f
   SET id_entidade = v.id_entidade, cidade = v.cidade, fone = v.fone, fax = v.fax
  FROM (VALUES (1, 1, 'Campo Grande', '6733210001', '6733210002'),
               (2, 2, 'Dourados', '6734220001', NULL),
               (3, 3, 'Três Lagoas', '6735230001', NULL),
               (4, 4, 'Campo Grande', '6733240001', '6733240002'),
               (5, 5, 'Corumbá', '6732250001', NULL),
               (6, 1, 'Ponta Porã', '6734260001', NULL)) v(codigo, id_entidade, cidade, fone, fax)
 WHERE f.codigo_fornecedor = v.codigo;

-- Carriers: the second one's entity is inactive.
INSERT INTO zelta_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
  (1, 'Logística Pantanal Ltda', 5),
  (2, 'Distribuidora Antiga Ltda', 3);
SELECT setval('zelta_ven.sq_transportadora', 2);

-- Margins, tolerance and a stock account on the demo groups; the dairy's raw milk keeps
-- its accounts per company, a transfer to the meat plant and two commitment pairs.
UPDATE zelta_mat.grupo SET indice_tolerancia = 5, margem = 0, gera_solicitacao_automatica = 0,
                           permite_todas_contas_consumo = 1, utiliza_custo_venda_produto = 0,
                           semana_compra = 'Segunda';
UPDATE zelta_mat.grupo SET conta_contabil = 1101, id_historico = 1, permite_todas_contas_consumo = 0
 WHERE codigo_familia = 1 AND codigo_grupo = 1;
UPDATE zelta_mat.grupo SET codigo_empenho = 4201, permite_todas_contas_consumo = 0
 WHERE codigo_familia = 2 AND codigo_grupo = 2;

INSERT INTO zelta_mat.grupo_conta_contabil (id_grupo_conta_contabil, codigo_familia, codigo_grupo, codigo_empresa,
                                            conta_estoque, id_historico_estoque, conta_despesa_estoque) VALUES
  (1, 1, 1, 1, 1101, 1, 2201);
SELECT setval('zelta_mat.sq_grupo_conta_contabil', 1);

INSERT INTO zelta_mat.grupo_parametro_transferencia (id_grupo_parametro_tran, codigo_familia, codigo_grupo,
                                                     codigo_empresa, categoria_saida, sequencial_transportadora) VALUES
  (1, 1, 1, 2, 1, 1);
SELECT setval('zelta_mat.sq_grupo_parametro_trans', 1);

INSERT INTO zelta_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_objeto_custo, codigo_empenho, padrao) VALUES
  (1, 1, 1, 3111, 0), (1, 1, 2, 3112, 0);

-- The demo users' other flags on the groups they maintain.
UPDATE zelta_mat.grupo_usuario SET requisitar = 1, solicita_compra = 1, permite_compra_direta = 1;
