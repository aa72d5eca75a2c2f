-- Demo: the webhook service with its three resources, not configured (no URL), so that
-- saving works without the service; an installation sets url, usuario and senha.
INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (1, 'DalvessaWebhooks', NULL, NULL, NULL);
SELECT setval('zelta_mat.sq_integracao_api', 1);

INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
                                          stored_procedure, frequencia, id_job, resolve_automatico) VALUES
  (1, 1, 'Familia', 'familia', 0, NULL, 0),
  (2, 1, 'Grupos', 'grupos', 0, NULL, 0),
  (3, 1, 'Produtos', 'produtos', 0, NULL, 0);
SELECT setval('zelta_mat.sq_integracao_recurso', 3);
