-- Demo: a dairy and a meat plant of one food group, and their users.
-- maria works in both companies with every right; joao only in the dairy, and may not add
-- or delete materials (program 1731, the materials list) nor delete anywhere.
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, cnpj,
                               inscricao_estadual, endereco, cidade, uf, cep, logotipo)
VALUES
  (1, 'Laticínios Serra Azul Ltda', 'Serra Azul', 'Laticínios', '12345678000190', '133456789',
   'Rodovia BR-163, km 12', 'Campo Grande', 'MS', '79000000',
   decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAKklEQVR42mOQyztBU8QwasGoBaMWjFowasGoBaMWjFowasGoBaMWDBULAEcsUEx6EumtAAAAAElFTkSuQmCC', 'base64')),
  (2, 'Frigorífico Vale do Taquari S.A.', 'Vale do Taquari', 'FRIG', '98765432000110', '283765432',
   'Avenida Industrial, 500', 'Dourados', 'MS', '79800000',
   decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAKUlEQVR42u3NMQ0AAAgDsMmZdlSigoOkSf9m2lMRCAQCgUAgEAgEX4IF93/oLiYWfp8AAAAASUVORK5CYII=', 'base64'));

INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES
  ('MARIA', 1), ('MARIA', 2), ('JOAO', 1);

INSERT INTO zelta.permissao_programa (usuario, programa, no_insert, no_update, no_delete) VALUES
  ('JOAO', NULL, NULL, NULL, 1),
  ('JOAO', 1731, 1, NULL, 1);

INSERT INTO zelta.config_zelta (utiliza_grupo_contas, plano_contas_unificado, obrigatorio_ncm,
                                validar_ean_produto, utiliza_icms_st_antecipado,
                                ativa_cad_produto_suprimento, produto_principal_tab_preco,
                                utiliza_fundersul, utiliza_credito_presumido)
VALUES (1, 1, 'O', 1, 0, 0, 1, 1, 0);
