-- Demo: states, CFOPs, the tax situations and natures, CEST codes, the tax settings of some
-- classifications (one CEST that does not fit its NCM), and variations of the milk's
-- classification. JOAO may consult the classifications but not add or change them.
INSERT INTO zelta_mat.estado (uf, nome) VALUES
  ('AC', 'Acre'), ('AL', 'Alagoas'), ('AP', 'Amapá'), ('AM', 'Amazonas'), ('BA', 'Bahia'),
  ('CE', 'Ceará'), ('DF', 'Distrito Federal'), ('ES', 'Espírito Santo'), ('GO', 'Goiás'),
  ('MA', 'Maranhão'), ('MT', 'Mato Grosso'), ('MS', 'Mato Grosso do Sul'),
  ('MG', 'Minas Gerais'), ('PA', 'Pará'), ('PB', 'Paraíba'), ('PR', 'Paraná'),
  ('PE', 'Pernambuco'), ('PI', 'Piauí'), ('RJ', 'Rio de Janeiro'),
  ('RN', 'Rio Grande do Norte'), ('RS', 'Rio Grande do Sul'), ('RO', 'Rondônia'),
  ('RR', 'Roraima'), ('SC', 'Santa Catarina'), ('SP', 'São Paulo'), ('SE', 'Sergipe'),
  ('TO', 'Tocantins')
ON CONFLICT (uf) DO NOTHING;

INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES
  (1101, 'Compra para industrialização', 'E'),
  (1102, 'Compra para comercialização', 'E'),
  (5101, 'Venda de produção do estabelecimento', 'S'),
  (5102, 'Venda de mercadoria adquirida ou recebida de terceiros', 'S'),
  (5405, 'Venda de mercadoria com substituição tributária', 'S'),
  (6101, 'Venda de produção do estabelecimento (interestadual)', 'S')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO zelta_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero) VALUES
  ('00', 'Entrada com recuperação de crédito', NULL, 0),
  ('50', 'Saída tributada', 1, 0),
  ('51', 'Saída tributada com alíquota zero', 1, 1),
  ('52', 'Saída isenta', 2, 0),
  ('99', 'Outras saídas', 3, 0);

INSERT INTO zelta_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero,
                                                      operacao) VALUES
  ('01', 'Operação Tributável com Alíquota Básica', 1, 0, 'S'),
  ('06', 'Operação Tributável a Alíquota Zero', 1, 1, 'S'),
  ('07', 'Operação Isenta da Contribuição', 2, 0, 'S'),
  ('49', 'Outras Operações de Saída', 3, 0, 'S'),
  ('50', 'Operação com Direito a Crédito', 1, 0, 'E'),
  ('73', 'Operação de Aquisição a Alíquota Zero', 1, 1, 'E');

INSERT INTO zelta_fis.natureza_receita_pis_cofins (id_natureza_receita_pis_cofins,
                                                   codigo_situacao_pis_cofins,
                                                   codigo_natureza_receita, descricao, observacao) VALUES
  (1, '06', '105', 'Produtos hortícolas e frutas', 'Lei 10.925/2004, art. 1º, III'),
  (2, '06', '110', 'Leite fluido e leite em pó', 'Lei 10.925/2004, art. 1º, XI'),
  (3, '06', '112', 'Queijos tipo mussarela, minas, prato, queijo de coalho, ricota', 'Lei 10.925/2004, art. 1º, XII'),
  (4, '07', '201', 'Vendas à Zona Franca de Manaus', 'Lei 10.996/2004'),
  (5, '07', '202', 'Vendas de produtos destinados à exportação', NULL);
SELECT setval('zelta_fis.sq_natureza_receita_pis_cofins', 5);

INSERT INTO zelta_fis.observacao_pis_cofins (id_observacao_pis_cofins, observacao) VALUES
  (1, 'Alíquota zero de PIS/COFINS conforme Lei 10.925/2004, art. 1º'),
  (2, 'Isenção de PIS/COFINS conforme legislação vigente');
SELECT setval('zelta_fis.sq_observacao_pis_cofins', 2);

INSERT INTO zelta_fis.cest (id_cest, codigo_cest, descricao) VALUES
  (1, '17.012.00', 'Leite em pó, blocos ou grânulos, exceto creme de leite'),
  (2, '17.016.00', 'Queijos, exceto os dos CEST 17.017.00 e 17.018.00'),
  (3, '17.078.00', 'Manteiga, em embalagem de conteúdo inferior ou igual a 1 kg'),
  (4, '17.020.00', 'Iogurte e leite fermentado em recipiente de conteúdo inferior ou igual a 2 litros');
SELECT setval('zelta_fis.sq_cest', 4);

INSERT INTO zelta_fis.cest_ncm_permitido (id_cest_ncm_permitido, id_cest, ncm, ncm_iniciado_por) VALUES
  (1, 1, '0402.10.10', 0),
  (2, 2, '0406', 1),
  (3, 3, '0405.10.00', 0),
  (4, 4, '0403.20.00', 0);
SELECT setval('zelta_fis.sq_cest_ncm_permitido', 4);

-- Milk: taxed IPI at zero rate, PIS/COFINS at zero rate with its nature for both buyer kinds.
UPDATE zelta_fis.classificacao_fiscal
   SET codigo_situacao_ipi = '51', codigo_tipo_tributacao = 1, aliquota_ipi = 0,
       codigo_situacao_pis_cofins = '06', aliquota_pis = 0, aliquota_cofins = 0,
       id_natureza_receita_pis_cofins = 2, id_observacao_pis_cofins = 1,
       codigo_situacao_pc_fisica = '06', aliquota_pis_fisica = 0, aliquota_cofins_fisica = 0,
       id_natureza_receita_pc_fisica = 2,
       unidade_tributavel = 'KG', codigo_ibge = '10520', descricao_ibge = 'LEITE PASTEURIZADO',
       unidade_medida_ibge = 'L'
 WHERE id_classificacao_fiscal = 1;
-- Cheese: a milk-powder CEST that does not fit 0406 (the CEST correction proposes 17.016.00).
UPDATE zelta_fis.classificacao_fiscal
   SET codigo_situacao_ipi = '50', codigo_tipo_tributacao = 1, aliquota_ipi = 5,
       codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, aliquota_cofins = 7.6,
       codigo_cest = '17.012.00'
 WHERE id_classificacao_fiscal = 10;
-- Butter: its own CEST; exempt IPI.
UPDATE zelta_fis.classificacao_fiscal
   SET codigo_situacao_ipi = '52', codigo_tipo_tributacao = 2, aliquota_ipi = 0,
       codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, aliquota_cofins = 7.6,
       codigo_cest = '17.078.00', possui_excecao_regra_difal = 1, forma_calculo_difal = 'D'
 WHERE id_classificacao_fiscal = 14;
UPDATE zelta_fis.classificacao_fiscal
   SET codigo_tipo_tributacao = 1, isencao_pis_cofins = 0, credito_presumido_pis_cofins = 0,
       isencao_pis_cofins_fisica = 0, credito_presumido_pc_fisica = 0,
       metodo_ajuste_pis_cofins_a = 0, metodo_ajuste_pis_cofins_b = 0,
       metodo_ajuste_pis_cofins_c = 0, possui_excecao_regra_difal = 0, forma_calculo_difal = 'U'
 WHERE codigo_tipo_tributacao IS NULL;

INSERT INTO zelta_fis.classificacao_fiscal_cfop (id_classificacao_fiscal_cfop, id_classificacao_fiscal,
                                                 codigo_natureza_operacao, tipo_tributacao_ipi,
                                                 aliquota_ipi, observacao, codigo_situacao_ipi) VALUES
  (1, 1, 6101, 2, 0, 'Venda interestadual isenta', '52');
SELECT setval('zelta_fis.sq_classificacao_fiscal_cfop', 1);

INSERT INTO zelta_fis.classificacao_fiscal_pc (id_classificacao_pc, id_classificacao_fiscal,
                                               codigo_natureza_operacao, codigo_situacao_pis_cofins,
                                               aliquota_pis, aliquota_cofins,
                                               id_natureza_receita_pis_cofins, id_observacao_pis_cofins) VALUES
  (1, 1, 5101, '06', 0, 0, 2, 1);
SELECT setval('zelta_fis.sq_classificacao_fiscal_pc', 1);

INSERT INTO zelta_fis.classificacao_fiscal_cliente (id_cf_cliente, id_classificacao_fiscal, codigo_cliente,
                                                    codigo_situacao_pis_cofins, aliquota_pis,
                                                    aliquota_cofins) VALUES
  (1, 10, 1002, '01', 0.65, 3);
SELECT setval('zelta_fis.sq_cf_cliente', 1);

INSERT INTO zelta_fis.classificacao_fis_sem_ipi (id_classificacao_fis_sem_ipi, codigo_cliente,
                                                 id_classificacao_fiscal) VALUES
  (1, 1001, 10);
SELECT setval('zelta_fis.sq_classificacao_fis_sem_ipi', 1);

INSERT INTO zelta_fis.classificacao_fiscal_fcp (id_classificacao_fiscal, uf, aliquota_fcp, aliquota_icms) VALUES
  (1, 'RJ', 2, NULL), (10, 'RJ', 2, 20);

INSERT INTO zelta.permissao_programa (usuario, programa, no_insert, no_update, no_delete) VALUES
  ('JOAO', 1500, 1, 1, 1), ('JOAO', 1501, 1, 1, 1);
