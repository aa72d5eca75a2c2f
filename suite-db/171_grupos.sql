-- What a material group carries beyond its name: purchasing and accounting defaults, its
-- accounts per company (with sales accounts per order category and stock accounts per
-- entry-note category), transfer parameters, commitment objects, and the users' flags.
-- The group's own rows follow a renumbered group and go with a deleted one; a group that
-- has materials can be neither renumbered nor deleted (the materials' key has no cascade).

-- Accounting histories.
CREATE SEQUENCE zelta_fis.sq_historico;
CREATE TABLE zelta_fis.historico (
  id_historico     numeric CONSTRAINT pk_historico PRIMARY KEY,
  codigo_historico numeric NOT NULL CONSTRAINT uk_historico_codigo UNIQUE,
  descricao        varchar(100) NOT NULL,
  tipo             varchar(1)
);

-- D: expense accounts (the expense and adjustment accounts of a group must be of this type).
ALTER TABLE zelta_fis.conta_contabil ADD COLUMN tipo_classificacao varchar(1);
-- An affiliated branch (1) keeps a chart of its own; a plain branch (0) uses its head's.
ALTER TABLE zelta_fis.filial ADD COLUMN coligada numeric(1) DEFAULT 0 NOT NULL;
-- 1: the commitment is an account of the unified chart, visible to the finance module.
ALTER TABLE zelta_ger.empenho ADD COLUMN tipo_empenho_financeiro numeric(1) DEFAULT 0 NOT NULL;

ALTER TABLE zelta_mat.fornecedor
  ADD COLUMN id_entidade numeric CONSTRAINT fk_fornecedor_entidade REFERENCES zelta_ven.entidade,
  ADD COLUMN cidade      varchar(60),
  ADD COLUMN fax         varchar(20),
  ADD COLUMN fone        varchar(20);

-- Categories of entry notes (stock accounts per category).
CREATE SEQUENCE zelta_mat.sq_categoria_nota_entrada;
CREATE TABLE zelta_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  ativa                        numeric(1) DEFAULT 1 NOT NULL
);

-- Carriers, each an entity.
CREATE SEQUENCE zelta_ven.sq_transportadora;
CREATE TABLE zelta_ven.transportadora (
  sequencial_transportadora numeric CONSTRAINT pk_transportadora PRIMARY KEY,
  razao_social              varchar(100) NOT NULL,
  id_entidade               numeric CONSTRAINT fk_transportadora_entidade REFERENCES zelta_ven.entidade
);

-- The point-of-sale module's parameters: any row means the module is configured.
CREATE TABLE zelta_pdv.parametro_empresa (
  codigo_empresa numeric CONSTRAINT pk_parametro_empresa PRIMARY KEY
                 CONSTRAINT fk_parametro_empresa_empresa REFERENCES zelta_fis.empresa
);

-- The database's users as the dictionary view of the original server lists them.
CREATE VIEW public.all_users AS
  SELECT upper(r.rolname)::varchar(128) username, r.oid::bigint::numeric user_id
    FROM pg_catalog.pg_roles r
   WHERE r.rolcanlogin;
GRANT SELECT ON public.all_users TO zelta_user;

ALTER TABLE zelta_mat.grupo
  ADD COLUMN codigo_empenho               numeric CONSTRAINT fk_grupo_empenho REFERENCES zelta_ger.empenho,
  ADD COLUMN semana_compra                varchar(10) CONSTRAINT ck_grupo_semana_compra
               CHECK (semana_compra IN ('Domingo', 'Segunda', 'Terca', 'Quarta', 'Quinta', 'Sexta', 'Sabado')),
  ADD COLUMN conta_contabil               numeric CONSTRAINT fk_grupo_conta_contabil REFERENCES zelta_fis.conta_contabil,
  ADD COLUMN indice_tolerancia            numeric(15,2) DEFAULT 0
               CONSTRAINT ck_grupo_indice_tolerancia CHECK (indice_tolerancia <= 100),
  ADD COLUMN indice_tolerancia_valor      numeric(15,2),
  ADD COLUMN id_historico                 numeric CONSTRAINT fk_grupo_historico REFERENCES zelta_fis.historico,
  ADD COLUMN margem                       numeric(15,2) DEFAULT 0,
  ADD COLUMN gera_solicitacao_automatica  numeric(1) DEFAULT 0,
  ADD COLUMN permite_todas_contas_consumo numeric(1) DEFAULT 0,
  ADD COLUMN utiliza_custo_venda_produto  numeric(1) DEFAULT 0,
  ADD COLUMN margem_lucro                 numeric(15,2);

-- The users' and suppliers' rows follow a renumbered group.
ALTER TABLE zelta_mat.grupo_usuario
  DROP CONSTRAINT fk_grupo_usuario_grupo,
  ADD CONSTRAINT fk_grupo_usuario_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE ON UPDATE CASCADE,
  ADD COLUMN autoriza_requisicao   numeric(1) DEFAULT 0 NOT NULL,
  ADD COLUMN requisitar            numeric(1) DEFAULT 0 NOT NULL,
  ADD COLUMN confirma_compra       numeric(1) DEFAULT 0 NOT NULL,
  ADD COLUMN permite_compra_direta numeric(1) DEFAULT 0 NOT NULL,
  ADD COLUMN solicita_compra       numeric(1) DEFAULT 0 NOT NULL;
ALTER TABLE zelta_mat.grupo_fornecedor
  DROP CONSTRAINT fk_grupo_fornecedor_grupo,
  ADD CONSTRAINT fk_grupo_fornecedor_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE ON UPDATE CASCADE;

-- Cost object and commitment pairs of a group; under the unified chart, its accounts with
-- at most one default.
CREATE SEQUENCE zelta_mat.sq_grupo_objeto_empenho;
CREATE TABLE zelta_mat.grupo_objeto_empenho (
  id_grupo_objeto_empenho numeric DEFAULT nextval('zelta_mat.sq_grupo_objeto_empenho')
                          CONSTRAINT pk_grupo_objeto_empenho PRIMARY KEY,
  codigo_familia          numeric NOT NULL,
  codigo_grupo            numeric NOT NULL,
  codigo_objeto_custo     numeric CONSTRAINT fk_grupo_objeto_empenho_objeto REFERENCES zelta_ger.objeto_custo,
  codigo_empenho          numeric CONSTRAINT fk_grupo_objeto_empenho_empenho REFERENCES zelta_ger.empenho,
  padrao                  numeric(1) DEFAULT 0 NOT NULL,
  CONSTRAINT fk_grupo_objeto_empenho_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE ON UPDATE CASCADE
);
CREATE INDEX ix_grupo_objeto_empenho_grupo ON zelta_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo);

-- The group's accounts in each company: ids of accounts and histories.
CREATE SEQUENCE zelta_mat.sq_grupo_conta_contabil;
CREATE TABLE zelta_mat.grupo_conta_contabil (
  id_grupo_conta_contabil        numeric CONSTRAINT pk_grupo_conta_contabil PRIMARY KEY,
  codigo_familia                 numeric NOT NULL,
  codigo_grupo                   numeric NOT NULL,
  codigo_empresa                 numeric NOT NULL CONSTRAINT fk_grupo_conta_empresa REFERENCES zelta_fis.empresa,
  conta_estoque                  numeric REFERENCES zelta_fis.conta_contabil,
  conta_despesa_estoque          numeric REFERENCES zelta_fis.conta_contabil,
  conta_transferencia_expedida   numeric REFERENCES zelta_fis.conta_contabil,
  conta_transferencia_recebida   numeric REFERENCES zelta_fis.conta_contabil,
  conta_devolucao_compra         numeric REFERENCES zelta_fis.conta_contabil,
  conta_devolucao_venda          numeric REFERENCES zelta_fis.conta_contabil,
  conta_venda                    numeric REFERENCES zelta_fis.conta_contabil,
  conta_custo                    numeric REFERENCES zelta_fis.conta_contabil,
  conta_acerto_estoque_entrada   numeric REFERENCES zelta_fis.conta_contabil,
  conta_acerto_estoque_saida     numeric REFERENCES zelta_fis.conta_contabil,
  conta_ordem_producao           numeric REFERENCES zelta_fis.conta_contabil,
  conta_ajuste_saida             numeric REFERENCES zelta_fis.conta_contabil,
  id_historico_estoque           numeric REFERENCES zelta_fis.historico,
  id_historico_despesa_estoque   numeric REFERENCES zelta_fis.historico,
  id_historico_transf_expedida   numeric REFERENCES zelta_fis.historico,
  id_historico_transf_recebida   numeric REFERENCES zelta_fis.historico,
  id_historico_devolucao_compra  numeric REFERENCES zelta_fis.historico,
  id_historico_devolucao_venda   numeric REFERENCES zelta_fis.historico,
  id_historico_venda             numeric REFERENCES zelta_fis.historico,
  id_historico_custo             numeric REFERENCES zelta_fis.historico,
  id_hist_acerto_estoque_entrada numeric REFERENCES zelta_fis.historico,
  id_hist_acerto_estoque_saida   numeric REFERENCES zelta_fis.historico,
  id_historico_ordem_producao    numeric REFERENCES zelta_fis.historico,
  id_historico_ajuste_saida      numeric REFERENCES zelta_fis.historico,
  codigo_obj_custo_ajuste_saida  numeric REFERENCES zelta_ger.objeto_custo,
  CONSTRAINT uk_grupo_conta_contabil UNIQUE (codigo_familia, codigo_grupo, codigo_empresa),
  CONSTRAINT fk_grupo_conta_contabil_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE SEQUENCE zelta_mat.sq_grupo_conta_venda_categoria;
CREATE TABLE zelta_mat.grupo_conta_venda_categoria (
  id_grupo_conta_venda_categoria numeric CONSTRAINT pk_grupo_conta_venda_categoria PRIMARY KEY,
  id_grupo_conta_contabil        numeric NOT NULL CONSTRAINT fk_grupo_conta_venda_conta
                                 REFERENCES zelta_mat.grupo_conta_contabil ON DELETE CASCADE,
  sequencial_categoria_pedido    numeric NOT NULL CONSTRAINT fk_grupo_conta_venda_categoria
                                 REFERENCES zelta_ven.categoria_pedido,
  codigo_conta_contabil          numeric NOT NULL REFERENCES zelta_fis.conta_contabil
);

CREATE SEQUENCE zelta_mat.sq_grupo_conta_est_categoria;
CREATE TABLE zelta_mat.grupo_conta_estoque_categoria (
  id_grupo_conta_est_categoria numeric CONSTRAINT pk_grupo_conta_estoque_categoria PRIMARY KEY,
  id_grupo_conta_contabil      numeric NOT NULL CONSTRAINT fk_grupo_conta_estoque_conta
                               REFERENCES zelta_mat.grupo_conta_contabil ON DELETE CASCADE,
  sequencial_categoria_entrada numeric NOT NULL CONSTRAINT fk_grupo_conta_estoque_categoria
                               REFERENCES zelta_mat.categoria_nota_entrada,
  codigo_conta_contabil        numeric NOT NULL REFERENCES zelta_fis.conta_contabil
);

-- What a transfer of the group's materials to another company uses.
CREATE SEQUENCE zelta_mat.sq_grupo_parametro_trans;
CREATE TABLE zelta_mat.grupo_parametro_transferencia (
  id_grupo_parametro_tran   numeric CONSTRAINT pk_grupo_parametro_transferencia PRIMARY KEY,
  codigo_familia            numeric NOT NULL,
  codigo_grupo              numeric NOT NULL,
  codigo_empresa            numeric NOT NULL CONSTRAINT fk_grupo_transf_empresa REFERENCES zelta_fis.empresa,
  categoria_saida           numeric CONSTRAINT fk_grupo_transf_categoria REFERENCES zelta_ven.categoria_pedido,
  sequencial_transportadora numeric CONSTRAINT fk_grupo_transf_transportadora REFERENCES zelta_ven.transportadora,
  CONSTRAINT fk_grupo_parametro_transferencia_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES zelta_mat.grupo ON DELETE CASCADE ON UPDATE CASCADE
);

CREATE SCHEMA "zelta_mat$pkg_grupo";
CREATE SCHEMA "zelta_mat$pkg_grupo_usuario";

-- Every cost object of the scratch list 0 with every commitment of list 1, for the group;
-- pairs the group has already are left as they are.
CREATE FUNCTION "zelta_mat$pkg_grupo".gera_grupo_empenho(p_grupo numeric, p_familia numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO zelta_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_objeto_custo, codigo_empenho)
  SELECT DISTINCT p_familia, p_grupo, o.numero, e.numero
    FROM zelta.clausula_in o, zelta.clausula_in e
   WHERE o.chave = 0 AND e.chave = 1
     AND NOT EXISTS (SELECT 1 FROM zelta_mat.grupo_objeto_empenho g
                      WHERE g.codigo_familia = p_familia AND g.codigo_grupo = p_grupo
                        AND g.codigo_objeto_custo = o.numero
                        AND g.codigo_empenho = e.numero)
$$;

-- Leaves the user with a permission row on the group carrying the six flags.
CREATE FUNCTION "zelta_mat$pkg_grupo_usuario".adiciona_permissao(
  p_codigo_familia numeric, p_codigo_grupo numeric, p_usuario varchar,
  p_autoriza_requisicao numeric, p_confirma_compra numeric, p_requisitar numeric,
  p_manutencao numeric, p_permite_compra_direta numeric, p_solicita_compra numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO zelta_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, autoriza_requisicao,
                                       confirma_compra, requisitar, manutencao,
                                       permite_compra_direta, solicita_compra)
  VALUES (p_codigo_familia, p_codigo_grupo, upper(p_usuario), p_autoriza_requisicao,
          p_confirma_compra, p_requisitar, p_manutencao, p_permite_compra_direta, p_solicita_compra)
  ON CONFLICT (codigo_familia, codigo_grupo, usuario) DO UPDATE
     SET autoriza_requisicao = excluded.autoriza_requisicao,
         confirma_compra = excluded.confirma_compra,
         requisitar = excluded.requisitar,
         manutencao = excluded.manutencao,
         permite_compra_direta = excluded.permite_compra_direta,
         solicita_compra = excluded.solicita_compra
$$;
