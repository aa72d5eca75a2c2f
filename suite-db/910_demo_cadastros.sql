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

INSERT INTO zelta_ven.entidade (id_entidade, razao_social, nome_fantasia, cnpj, ativa, codigo_entidade) VALUES
  (1, 'Embalagens Pantanal Ltda', 'Pantanal Embalagens', '11222333000144', 1, 101),
  (2, 'Cooperativa de Produtores de Leite do Sul', 'Coopleite', '22333444000155', 1, 102),
  (3, 'Distribuidora Antiga Ltda', 'Antiga', '33444555000166', 0, 103);
SELECT setval('zelta_ven.sq_entidade', 3);

-- Brands and identifications.
INSERT INTO zelta_mat.marca (codigo_marca, descricao) VALUES
  (1, 'Serra Azul'), (2, 'Vale do Taquari'), (3, 'Tetra Pak'), (4, 'Klabin'), (5, 'Diversey'),
  (6, 'Sem Marca');

INSERT INTO zelta_mat.identificacao (codigo_identificacao, descricao) VALUES
  (1, 'Insumo de Produção'), (2, 'Material de Consumo'), (3, 'Produto para Venda'),
  (4, 'Serviço Contratado');

-- Fiscal classifications (one out of force), EFD item types, genres, NF-e classes,
-- PIS/COFINS and COFINS classifications.
INSERT INTO zelta_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao,
                                            inicio_vigencia, fim_vigencia) VALUES
  (1, '0401', '04012010', 'Leite, não concentrado nem adicionado de açúcar, com teor de gordura entre 1% e 6%', DATE '2017-01-01', NULL),
  (2, '0102', '01022990', 'Animais vivos da espécie bovina, outros', DATE '2017-01-01', NULL),
  (3, '2501', '25010020', 'Sal de mesa', DATE '2017-01-01', NULL),
  (4, '0103', '01039200', 'Animais vivos da espécie suína, de peso igual ou superior a 50 kg', DATE '2017-01-01', NULL),
  (5, '0904', '09042200', 'Pimentos dos gêneros Capsicum ou Pimenta, triturados ou em pó', DATE '2017-01-01', NULL),
  (6, '4811', '48115129', 'Papel e cartão revestidos de plástico, para embalagem de líquidos', DATE '2017-01-01', NULL),
  (7, '4819', '48191000', 'Caixas de papel ou cartão, canelados', DATE '2017-01-01', NULL),
  (8, '4821', '48211000', 'Etiquetas de papel ou cartão, impressas', DATE '2017-01-01', NULL),
  (9, '3923', '39232190', 'Sacos de polímeros de etileno, outros', DATE '2017-01-01', NULL),
  (10, '0406', '04061010', 'Queijo mozarela, fresco', DATE '2017-01-01', NULL),
  (11, '0201', '02013000', 'Carnes de bovino, frescas ou refrigeradas, desossadas', DATE '2017-01-01', NULL),
  (12, '1601', '16010000', 'Enchidos e produtos semelhantes, de carne', DATE '2017-01-01', NULL),
  (13, '0203', '02031900', 'Carnes de suíno, frescas ou refrigeradas, outras', DATE '2017-01-01', NULL),
  (14, '0405', '04051000', 'Manteiga', DATE '2017-01-01', NULL),
  (15, '0403', '04032000', 'Iogurte', DATE '2017-01-01', NULL),
  (16, '3402', '34022000', 'Preparações tensoativas para lavagem e limpeza, acondicionadas para venda a retalho', DATE '2017-01-01', NULL),
  (17, '9603', '96031000', 'Vassouras e escovas de ramos ou outras matérias vegetais', DATE '2017-01-01', NULL),
  (18, '3808', '38089419', 'Desinfetantes, outros', DATE '2017-01-01', NULL),
  (19, '0000', '00000000', 'Serviços (sem NCM)', DATE '2017-01-01', NULL),
  (20, '3403', '34031900', 'Preparações lubrificantes, outras', DATE '2017-01-01', NULL),
  (99, '402', '04021010', 'Leite em pó integral (código extinto)', DATE '2012-01-01', DATE '2016-12-31');
SELECT setval('zelta_fis.sq_classificacao_fiscal', 99);

INSERT INTO zelta_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES
  (1, '00', 'Mercadoria para Revenda'), (2, '01', 'Matéria-prima'), (3, '02', 'Embalagem'),
  (4, '03', 'Produto em Processo'), (5, '04', 'Produto Acabado'), (6, '05', 'Subproduto'),
  (7, '06', 'Produto Intermediário'), (8, '07', 'Material de Uso e Consumo'),
  (9, '08', 'Ativo Imobilizado'), (10, '09', 'Serviços'), (11, '10', 'Outros insumos'),
  (12, '99', 'Outras');
SELECT setval('zelta_fis.sq_tipo_item_efd', 12);

INSERT INTO zelta_fis.genero_item (id_genero_item, codigo, descricao) VALUES
  (1, '00', 'Serviço'), (2, '01', 'Animais vivos'), (3, '02', 'Carnes e miudezas, comestíveis'),
  (4, '04', 'Leite e laticínios; ovos de aves; mel natural; produtos comestíveis de origem animal, não especificados nem compreendidos em outros Capítulos'),
  (5, '09', 'Café, chá, mate e especiarias'), (6, '16', 'Preparações de carne, de peixes ou de crustáceos, de moluscos ou de outros invertebrados aquáticos'),
  (7, '25', 'Sal; enxofre; terras e pedras; gesso, cal e cimento'),
  (8, '34', 'Sabões, agentes orgânicos de superfície, preparações para lavagem, preparações lubrificantes'),
  (9, '38', 'Produtos diversos das indústrias químicas'), (10, '39', 'Plásticos e suas obras'),
  (11, '48', 'Papel e cartão; obras de pasta de celulose, de papel ou de cartão'),
  (12, '96', 'Obras diversas');
SELECT setval('zelta_fis.sq_genero_item', 12);

INSERT INTO zelta_fis.classificacao_item_nfe (id_classificacao_item_nfe, codigo, descricao) VALUES
  (1, '1', 'Produto industrializado pelo estabelecimento'), (2, '2', 'Mercadoria adquirida de terceiros'),
  (3, '3', 'Material de uso e consumo');
SELECT setval('zelta_fis.sq_classificacao_item_nfe', 3);

INSERT INTO zelta_fis.classificacao_pis_cofins (id_classificacao_pis_cofins, codigo_pis_cofins, descricao) VALUES
  (1, '01', 'Operação tributável com alíquota básica'), (2, '06', 'Operação tributável a alíquota zero'),
  (3, '50', 'Operação com direito a crédito');
SELECT setval('zelta_fis.sq_classificacao_pis_cofins', 3);

INSERT INTO zelta_fis.classificacao_cofins (id_classificacao_cofins, codigo, descricao) VALUES
  (1, '01', 'COFINS alíquota básica'), (2, '06', 'COFINS alíquota zero');
SELECT setval('zelta_fis.sq_classificacao_cofins', 2);

-- Sales side: lines, sizes, ICMS groups, picking groups, inspection, label layouts.
INSERT INTO zelta_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES
  (1, 'LAT', 'Laticínios'), (2, 'BOV', 'Bovinos'), (3, 'SUI', 'Suínos'), (4, 'EMB', 'Embutidos'),
  (5, 'SRV', 'Serviços'), (6, 'GER', 'Geral');
SELECT setval('zelta_ven.sq_linha', 6);

INSERT INTO zelta_ven.tamanho (id_tamanho, codigo_tamanho, sigla, descricao) VALUES
  (1, 'P', 'P', 'Pequeno'), (2, 'M', 'M', 'Médio'), (3, 'G', 'G', 'Grande');
SELECT setval('zelta_ven.sq_tamanho', 3);

INSERT INTO zelta_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES
  (1, 1, 'Tributação Normal'), (2, 2, 'Isento nas Operações Internas'), (3, 3, 'Substituição Tributária');
SELECT setval('zelta_ven.sq_grupo_icms', 3);

INSERT INTO zelta_ven.grupo_picking (id_grupo_picking, descricao) VALUES
  (1, 'Separação de Resfriados'), (2, 'Separação de Congelados'), (3, 'Separação de Secos');
SELECT setval('zelta_ven.sq_grupo_picking', 3);

INSERT INTO zelta_ven.inspecao_federal (id_inspecao_federal, codigo_inspecao, descricao_certificado) VALUES
  (1, '1234', 'SIF 1234 - Laticínios Serra Azul'), (2, '4321', 'SIF 4321 - Frigorífico Vale do Taquari');
SELECT setval('zelta_ven.sq_inspecao_federal', 2);

INSERT INTO zelta_ven.categoria_sif (id_categoria_sif, descricao) VALUES
  (1, 'Leite e derivados'), (2, 'Carnes e derivados');
SELECT setval('zelta_ven.sq_categoria_sif', 2);

INSERT INTO zelta_ven.layout_etq_interna (id_layout_etq_interna, descricao) VALUES
  (1, 'Etiqueta Interna Padrão'), (2, 'Etiqueta Interna Peso Variável');
SELECT setval('zelta_ven.sq_layout_etq_interna', 2);

INSERT INTO zelta_pcp.ficha_tecnica (id_ficha_tecnica, codigo_ficha_tecnica, descricao, tipo) VALUES
  (1, 100, 'Queijo Mussarela', 'P'), (2, 200, 'Massa de Linguiça', 'I');
SELECT setval('zelta_pcp.sq_ficha_tecnica', 2);

-- Material side: cold rooms, storage addresses, suppliers, return types, activity codes.
INSERT INTO zelta_mat.camara (id_camara, codigo_camara, descricao) VALUES
  (1, 10, 'Câmara de Resfriados'), (2, 20, 'Câmara de Congelados');
SELECT setval('zelta_mat.sq_camara', 2);

INSERT INTO zelta_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara,
                                             descricao, busca, ativo) VALUES
  (1, 1, NULL, 'RUA A - PRATELEIRA 01', 1, 1),
  (2, 1, NULL, 'RUA A - PRATELEIRA 02', 2, 1),
  (3, 1, NULL, 'RUA B - PRATELEIRA 01 (DESATIVADA)', 3, 0),
  (4, 2, 1, 'CÂMARA FRIA - POSIÇÃO 01', 1, 1),
  (5, 3, NULL, 'GALPÃO 1 - BOX 01', 1, 1),
  (6, 4, 2, 'CONGELADOS - POSIÇÃO 01', 1, 1);
SELECT setval('zelta_mat.sq_endereco_almoxarifado', 6);

INSERT INTO zelta_mat.fornecedor (codigo_fornecedor, razao_social, cgc, nome_fantasia) VALUES
  (1, 'Embalagens Pantanal Ltda', '11222333000144', 'Pantanal Embalagens'),
  (2, 'Cooperativa de Produtores de Leite do Sul', '22333444000155', 'Coopleite'),
  (3, 'Papelão Ondulado Centro-Oeste S.A.', '44555666000177', 'Ondupel'),
  (4, 'Química Industrial Campo Grande Ltda', '55666777000188', 'Quimicampo'),
  (5, 'Agropecuária Boa Vista Ltda', '66777888000199', 'Boa Vista'),
  (6, 'Caixas e Cartuchos do Brasil Ltda', '77888999000100', 'Cartubras');
SELECT setval('zelta_mat.sq_fornecedor', 6);

INSERT INTO zelta_mat.tipo_devolucao (id_tipo_devolucao, codigo, descricao, codigo_empresa) VALUES
  (1, 1, 'Devolução ao Fornecedor', 1), (2, 2, 'Devolução ao Almoxarifado', 1),
  (3, 1, 'Devolução ao Fornecedor', 2);
SELECT setval('zelta_mat.sq_tipo_devolucao', 3);

INSERT INTO zelta_mat.codigo_atividade (id_codigo_atividade, codigo_atividade, descricao) VALUES
  (1, '14.01', 'Lubrificação, limpeza, revisão, manutenção e conserto de máquinas e equipamentos'),
  (2, '16.02', 'Outros serviços de transporte de natureza municipal'),
  (3, '04.02', 'Análises clínicas, patologia e congêneres');
SELECT setval('zelta_mat.sq_codigo_atividade', 3);

-- Blocking and unblocking reasons (one of each kind no longer offered).
INSERT INTO zelta_mat.motivo_bloqueio_material (id_motivo_bloqueio_material, descricao, tipo, ativo) VALUES
  (1, 'Material descontinuado pelo fornecedor', 'B', 1),
  (2, 'Produto fora de linha', 'B', 1),
  (3, 'Aguardando homologação da qualidade', 'B', 1),
  (4, 'Bloqueio por inventário (não usar)', 'B', 0),
  (5, 'Fornecedor regularizado', 'D', 1),
  (6, 'Produto reintroduzido na linha', 'D', 1),
  (7, 'Homologação da qualidade aprovada', 'D', 1),
  (8, 'Desbloqueio manual antigo (não usar)', 'D', 0);
SELECT setval('zelta_mat.sq_motivo_bloqueio_material', 8);

-- The meat plant approves product unblocking in its workflow.
INSERT INTO zelta_mat.parametro_materiais (codigo_empresa, utiliza_workflow_produtos) VALUES (1, 0), (2, 1);

-- Price tables and sales quotas.
INSERT INTO zelta_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao, cancelado) VALUES
  (1, '001', 1, 'Tabela Varejo MS', 0), (2, '002', 1, 'Tabela Atacado MS', 0),
  (3, '010', 2, 'Tabela Frigorífico', 0), (4, '099', 1, 'Tabela Antiga', 1);
SELECT setval('zelta_ven.sq_tabela_preco', 4);

INSERT INTO zelta_ven.cota_venda (id_cota_venda, codigo_cota, descricao, sequencial_linha) VALUES
  (1, 'MI', 'Cota Mercado Interno', 1), (2, 'EX', 'Cota Exportação', 1), (3, 'MI', 'Cota Mercado Interno', 2);
SELECT setval('zelta_ven.sq_cota_venda', 3);
