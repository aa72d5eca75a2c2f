-- Demo: maria and joao are employees; only maria may change a product's tares.
INSERT INTO zelta_ven.entidade (id_entidade, razao_social, nome_fantasia, cnpj, ativa, codigo_entidade) VALUES
  (6, 'Maria Aparecida Souza', 'Maria', NULL, 1, 106),
  (7, 'João Carlos Pereira', 'João', NULL, 1, 107);
SELECT setval('zelta_ven.sq_entidade', 7);

INSERT INTO zelta_rh.funcionario (id_funcionario, nome, username, id_entidade, permite_alterar_tara_produto) VALUES
  (1, 'Maria Aparecida Souza', 'MARIA', 6, 1),
  (2, 'João Carlos Pereira', 'JOAO', 7, 0);
