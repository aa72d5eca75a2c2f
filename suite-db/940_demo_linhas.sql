-- Demo: what the product lines refer to, and the lines' own rules, agents, cities and
-- customers. Commitments and accounts cover every case the line's checks tell apart: an
-- active commitment that is a detail account (with one, two or no cost objects, with or
-- without cost centre), an inactive one, one that is a summary account, one without account.
UPDATE zelta_ven.linha SET sigla = codigo_linha, ordem_expedicao = codigo_linha, origem = 'I';
UPDATE zelta_ven.linha SET origem = 'P', forma_apuracao_cota = 'P', codigo_unidade_peso = 'KG'
 WHERE codigo_linha IN ('BOV', 'SUI');
UPDATE zelta_ven.linha SET origem = 'E', habilita_peps = 2, dias_alerta_peps = 10, dias_bloqueio_peps = 3
 WHERE codigo_linha = 'EMB';

INSERT INTO zelta_fin.indice (codigo_indice, descricao, sigla) VALUES
  (1, 'Real', 'R$'), (2, 'Dólar Comercial', 'US$'), (3, 'Euro', 'EUR');

INSERT INTO zelta_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (1, 'Vendas Laticínios', 1), (2, 'Vendas Carnes', 1), (3, 'Vendas Embutidos', 1),
  (9, 'Objeto Desativado', 0);

INSERT INTO zelta_ger.empenho (codigo_empenho, descricao, ativo) VALUES
  (3101, 'RECEITA DE VENDAS', 1),
  (3111, 'VENDAS A VISTA', 1),
  (3112, 'VENDAS A PRAZO', 1),
  (3113, 'VENDAS EXPORTACAO', 1),
  (3114, 'VENDAS ANTIGAS', 0),
  (4201, 'DESPESAS COMERCIAIS', 1),
  (5001, 'VERBA PROMOCIONAL', 1);

-- 3101 sums 3111..3114; 5001 is a commitment without an account.
INSERT INTO zelta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
                                      codigo_conta_contabil_pai, ativa, possui_centro_custo, possui_objeto_custo) VALUES
  (1, 1, 3101, '3.1.01', 'Receita de Vendas', NULL, 1, 0, 0),
  (2, 1, 3111, '3.1.01.01', 'Vendas a Vista', 1, 1, 1, 1),
  (3, 1, 3112, '3.1.01.02', 'Vendas a Prazo', 1, 1, 0, 0),
  (4, 1, 3113, '3.1.01.03', 'Vendas Exportação', 1, 1, 1, 0),
  (5, 1, 3114, '3.1.01.04', 'Vendas Antigas', 1, 0, 0, 0),
  (6, 1, 4201, '4.2.01', 'Despesas Comerciais', NULL, 1, 1, 1);
SELECT setval('zelta_fis.sq_conta_contabil', 6);

INSERT INTO zelta_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (2, 1), (6, 2), (6, 3);

INSERT INTO zelta_fin.representante (codigo_representante, razao_social, tipo_representante) VALUES
  (10, 'ALVES REPRESENTACOES LTDA', 'R'),
  (20, 'BRUNO SUPERVISAO COMERCIAL', 'S'),
  (30, 'CARLA VENDAS ME', 'V'),
  (40, 'DISTRIBUIDORA DELTA LTDA', 'D'),
  (50, 'ESTRELA REPRESENTACOES (BLOQUEADA)', 'R');

-- Alves was blocked and unblocked, Bruno and Delta only unblocked, Estrela unblocked then
-- blocked; Carla was never blocked.
INSERT INTO zelta_fin.hist_bloqueio_representante (id_hist_bloqueio_representante, codigo_representante, tipo, data, observacao) VALUES
  (1, 10, 'B', timestamp '2026-02-10 09:00:00', 'Documentação vencida'),
  (2, 10, 'D', timestamp '2026-03-01 10:00:00', 'Documentação renovada'),
  (3, 20, 'D', timestamp '2026-01-05 08:00:00', 'Cadastro liberado'),
  (4, 40, 'D', timestamp '2026-04-20 14:30:00', 'Cadastro liberado'),
  (5, 50, 'D', timestamp '2026-01-15 11:00:00', 'Cadastro liberado'),
  (6, 50, 'B', timestamp '2026-06-30 17:00:00', 'Inadimplência');
SELECT setval('zelta_fin.sq_hist_bloqueio_representante', 6);

INSERT INTO zelta_fin.cidade (id_cidade, codigo, descricao, uf) VALUES
  (1, 5002704, 'CAMPO GRANDE', 'MS'),
  (2, 5003702, 'DOURADOS', 'MS'),
  (3, 5008305, 'TRES LAGOAS', 'MS'),
  (4, 4314902, 'PORTO ALEGRE', 'RS'),
  (5, 4311403, 'LAJEADO', 'RS'),
  (6, 3550308, 'SAO PAULO', 'SP');
SELECT setval('zelta_fin.sq_cidade', 6);

INSERT INTO zelta_fin.cliente (codigo_cliente, razao_social, cgc) VALUES
  (1001, 'SUPERMERCADO BOM PRECO LTDA', '11222333000181'),
  (1002, 'ATACADO CENTRO-OESTE S.A.', '22333444000172'),
  (1003, 'PADARIA PAO DOURADO ME', '33444555000163'),
  (1004, 'RESTAURANTE SABOR DO SUL LTDA', '44555666000154');

-- Bovinos: two agents (Alves the main one), sold only in Campo Grande and Dourados, to one
-- customer. Laticínios: one agent, every city and customer.
INSERT INTO zelta_ven.linha_representante (sequencial_linha_representante, sequencial_linha, codigo_representante,
                                           desconto, acrescimo, principal) VALUES
  (1, 2, 10, 5, 0, 1), (2, 2, 30, 2.5, 1, NULL), (3, 1, 20, 0, 0, 1);
SELECT setval('zelta_ven.sq_linha_representante', 3);

INSERT INTO zelta_ven.linha_cidade (id_linha_cidade, sequencial_linha, id_cidade) VALUES (1, 2, 1), (2, 2, 2);
SELECT setval('zelta_ven.sq_linha_cidade', 2);

INSERT INTO zelta_ven.linha_cliente (id_linha_cliente, sequencial_linha, codigo_cliente) VALUES (1, 2, 1002);
SELECT setval('zelta_ven.sq_linha_cliente', 1);

UPDATE zelta_ven.linha SET codigo_empenho = 4201, codigo_objeto_custo = 2,
                           codigo_empenho_vista = 3111, codigo_empenho_prazo = 3112
 WHERE codigo_linha = 'BOV';
