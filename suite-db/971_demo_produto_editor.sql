-- Demo: an agricultural input company (no user works in it yet: tests switch to it); yield families; INDEA packaging; EAN contracts (one
-- whose prefix is not of nine digits); label images of the products' type and another;
-- technical sheets' documents; a product's stock movement and a shipped order.
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, cnpj,
                               inscricao_estadual, endereco, cidade, uf, cep)
VALUES (3, 'Agro Insumos Pantanal Ltda', 'Agro Pantanal', 'AGRI', '45678912000133', '284567891',
        'Rua dos Insumos, 45', 'Maracaju', 'MS', '79150000');

INSERT INTO zelta_pcp.grupo (id_grupo, codigo_grupo, descricao, ativo) VALUES
  (1, 10, 'Rendimento Desossa', 1), (2, 20, 'Rendimento Miúdos (inativo)', 0);
SELECT setval('zelta_pcp.sq_grupo', 2);

INSERT INTO zelta_mat.embalagem (codigo_embalagem, descricao) VALUES
  ('GL5', 'Galão 5 litros'), ('SC20', 'Saco 20 kg');
INSERT INTO zelta_mat.tipo_embalagem (codigo_tipo_embalagem, descricao) VALUES
  (1, 'Rígida'), (2, 'Flexível');

INSERT INTO zelta_mat.ean_homologado (id_ean_homologado, contrato, faixa_produto_inicial,
                                      faixa_produto_final, descricao) VALUES
  (1, 789100001, 1, 999, 'Contrato GS1 principal'),
  (2, 78910, 5000, 5999, 'Contrato antigo (prefixo curto)');
SELECT setval('zelta_mat.sq_ean_homologado', 2);

INSERT INTO zelta_ven.imagem_etiqueta (id_imagem_etiqueta, descricao, tipo, arquivo_imagem_jpg,
                                       descricao_arquivo_imagem_jpg) VALUES
  (1, 'Logotipo para produtos', 'PR',
   decode('ffd8ffe000104a46494600010100000100010000ffd9', 'hex'), 'logo_produto.jpg'),
  (2, 'Selo de transporte', 'TR',
   decode('424d1e000000000000001a0000000c000000010001000100180000ff00', 'hex'), 'selo.bmp');
SELECT setval('zelta_ven.sq_imagem_etiqueta', 2);

UPDATE zelta_pcp.ficha_tecnica SET caminho_documento = '/srv/fichas/queijo_mussarela.pdf'
 WHERE codigo_ficha_tecnica = 100;

-- The dairy's first product row has moved stock and was shipped in an order.
INSERT INTO zelta_ven.conta_corrente_produto (id_conta_corrente_produto, sequencial_produto, quantidade)
SELECT 1, min(sequencial_produto), 10 FROM zelta_ven.produto;
SELECT setval('zelta_ven.sq_conta_corrente_produto', 1);
INSERT INTO zelta_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (1, 1);
SELECT setval('zelta_ven.sq_pedido', 1);
INSERT INTO zelta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   quantidade, expedido)
SELECT 1, 1, min(sequencial_produto), 10, 1 FROM zelta_ven.produto;
SELECT setval('zelta_ven.sq_item_pedido', 1);
