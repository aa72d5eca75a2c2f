-- Crops, pests, application forms and one prescription of the cleaning product's row.
INSERT INTO zelta_agr.cultura (id_cultura, codigo_cultura, descricao) VALUES
  (1, 10, 'Soja'), (2, 20, 'Milho'), (3, 30, 'Pastagem');
SELECT setval('zelta_agr.sq_cultura', 3);

INSERT INTO zelta_agr.praga (id_praga, codigo_praga, nome_vulgar, nome_cientifico) VALUES
  (1, 100, 'Ferrugem asiática', 'Phakopsora pachyrhizi'),
  (2, 200, 'Lagarta-do-cartucho', 'Spodoptera frugiperda'),
  (3, 300, 'Capim-amargoso', 'Digitaria insularis');
SELECT setval('zelta_agr.sq_praga', 3);

INSERT INTO zelta_agr.forma_aplicacao (id_forma_aplicacao, codigo_forma_aplicacao, descricao) VALUES
  (1, 1, 'Pulverização terrestre'), (2, 2, 'Pulverização aérea'), (3, 3, 'Tratamento de sementes');
SELECT setval('zelta_agr.sq_forma_aplicacao', 3);

INSERT INTO zelta_agr.receituario (id_receituario, id_cultura, sequencial_produto, diagnostico, area, dose,
                                   codigo_unidade_medida, formulacao, concentracao, intervalo_seguranca,
                                   manejo, recomendacao, epoca_aplicacao, unidade_medida_area,
                                   numero_aplicacao, id_praga, id_forma_aplicacao) VALUES
  (1, 1, 1, 'Ferrugem em início de infestação', 1, 0.5, 'LT', 'Suspensão concentrada', '200 g/L',
   '30 dias', 'Monitorar semanalmente', 'Aplicar com bico leque', 'Pré-florescimento', 'UN', 2, 1, 1);
SELECT setval('zelta_agr.sq_receituario', 1);
