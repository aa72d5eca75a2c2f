-- What a product line refers to: currency indexes, cost objects, commitments and the
-- accounting accounts of the unified chart, the sales agents with their blocking history,
-- cities and customers; and the line's own agents, cities and customers.

-- Indexes (currencies and others) of the finance side.
CREATE TABLE zelta_fin.indice (
  codigo_indice numeric CONSTRAINT pk_indice PRIMARY KEY,
  descricao     varchar(60) NOT NULL,
  sigla         varchar(10)
);

CREATE TABLE zelta_ger.objeto_custo (
  codigo_objeto_custo numeric CONSTRAINT pk_objeto_custo PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  ativo               numeric(1) DEFAULT 1 NOT NULL
);

-- Budget commitments. Under the unified chart of accounts a commitment stands for the
-- accounting account whose number (CONTA) equals its code.
CREATE TABLE zelta_ger.empenho (
  codigo_empenho numeric CONSTRAINT pk_empenho PRIMARY KEY,
  descricao      varchar(100) NOT NULL,
  ativo          numeric(1) DEFAULT 1 NOT NULL
);
CREATE INDEX ix_empenho_descricao ON zelta_ger.empenho USING gin (upper(descricao) gin_trgm_ops);

-- Accounting accounts per company; an account with children is a summary account.
CREATE SEQUENCE zelta_fis.sq_conta_contabil;
CREATE TABLE zelta_fis.conta_contabil (
  codigo_conta_contabil     numeric CONSTRAINT pk_conta_contabil PRIMARY KEY,
  codigo_empresa            numeric NOT NULL CONSTRAINT fk_conta_contabil_empresa REFERENCES zelta_fis.empresa,
  conta                     numeric NOT NULL,
  classificacao             varchar(30),
  descricao                 varchar(100) NOT NULL,
  codigo_conta_contabil_pai numeric CONSTRAINT fk_conta_contabil_pai REFERENCES zelta_fis.conta_contabil,
  ativa                     numeric(1) DEFAULT 1 NOT NULL,
  possui_centro_custo       numeric(1) DEFAULT 0 NOT NULL,
  possui_objeto_custo       numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX ix_conta_contabil_conta ON zelta_fis.conta_contabil (conta);
CREATE INDEX ix_conta_contabil_pai ON zelta_fis.conta_contabil (codigo_conta_contabil_pai);

-- The cost objects an account may be apportioned to.
CREATE TABLE zelta_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric NOT NULL
                        CONSTRAINT fk_conta_objeto_conta REFERENCES zelta_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo   numeric NOT NULL CONSTRAINT fk_conta_objeto_objeto REFERENCES zelta_ger.objeto_custo,
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE SCHEMA "zelta_fis$pkg_conta_contabil";

-- Number of child accounts of an account (0 for a detail account).
CREATE FUNCTION "zelta_fis$pkg_conta_contabil".possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM zelta_fis.conta_contabil
   WHERE codigo_conta_contabil_pai = p_codigo_conta_contabil
$$;

-- Sales agents: R agent, S supervisor, V salesman, anything else a reseller.
CREATE TABLE zelta_fin.representante (
  codigo_representante numeric CONSTRAINT pk_representante PRIMARY KEY,
  razao_social         varchar(100) NOT NULL,
  tipo_representante   varchar(1)
);
CREATE INDEX ix_representante_razao ON zelta_fin.representante USING gin (upper(razao_social) gin_trgm_ops);

-- Blocking (B) and unblocking (D) events of an agent.
CREATE SEQUENCE zelta_fin.sq_hist_bloqueio_representante;
CREATE TABLE zelta_fin.hist_bloqueio_representante (
  id_hist_bloqueio_representante numeric CONSTRAINT pk_hist_bloqueio_representante PRIMARY KEY,
  codigo_representante           numeric NOT NULL
                                 CONSTRAINT fk_hist_bloqueio_repr_repr REFERENCES zelta_fin.representante,
  tipo                           varchar(1) NOT NULL CONSTRAINT ck_hist_bloqueio_repr_tipo CHECK (tipo IN ('B', 'D')),
  data                           timestamp(0) without time zone DEFAULT zelta.sysdate() NOT NULL,
  usuario                        varchar(30) DEFAULT zelta.db_user(),
  observacao                     varchar(200)
);
CREATE INDEX ix_hist_bloqueio_repr ON zelta_fin.hist_bloqueio_representante (codigo_representante, data);

-- Cities: CODIGO is the public (official) code, ID_CIDADE the key the other tables hold.
CREATE SEQUENCE zelta_fin.sq_cidade;
CREATE TABLE zelta_fin.cidade (
  id_cidade numeric CONSTRAINT pk_cidade PRIMARY KEY,
  codigo    numeric NOT NULL CONSTRAINT uk_cidade_codigo UNIQUE,
  descricao varchar(60) NOT NULL,
  uf        varchar(2) NOT NULL
);

-- Customers; a customer may be one of the suite's entities.
CREATE TABLE zelta_fin.cliente (
  codigo_cliente numeric CONSTRAINT pk_cliente PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  cgc            varchar(14),
  id_entidade    numeric CONSTRAINT fk_cliente_entidade REFERENCES zelta_ven.entidade
);
CREATE INDEX ix_cliente_entidade ON zelta_fin.cliente (id_entidade);

-- The line's references into those tables.
ALTER TABLE zelta_ven.linha
  ADD CONSTRAINT fk_linha_moeda FOREIGN KEY (codigo_moeda_financeiro) REFERENCES zelta_fin.indice,
  ADD CONSTRAINT fk_linha_objeto_custo FOREIGN KEY (codigo_objeto_custo) REFERENCES zelta_ger.objeto_custo,
  ADD CONSTRAINT fk_linha_empenho FOREIGN KEY (codigo_empenho) REFERENCES zelta_ger.empenho,
  ADD CONSTRAINT fk_linha_empenho_vista FOREIGN KEY (codigo_empenho_vista) REFERENCES zelta_ger.empenho,
  ADD CONSTRAINT fk_linha_empenho_prazo FOREIGN KEY (codigo_empenho_prazo) REFERENCES zelta_ger.empenho;

-- The agents that sell a line, with their discount and surcharge; PRINCIPAL 1 or null.
-- The agents, cities and customers of a line go with it.
CREATE SEQUENCE zelta_ven.sq_linha_representante;
CREATE TABLE zelta_ven.linha_representante (
  sequencial_linha_representante numeric CONSTRAINT pk_linha_representante PRIMARY KEY,
  sequencial_linha               numeric NOT NULL
                                 CONSTRAINT fk_linha_repr_linha REFERENCES zelta_ven.linha ON DELETE CASCADE,
  codigo_representante           numeric NOT NULL
                                 CONSTRAINT fk_linha_repr_repr REFERENCES zelta_fin.representante,
  desconto                       numeric(5,2),
  acrescimo                      numeric(5,2),
  principal                      numeric(1)
);
CREATE INDEX ix_linha_representante_linha ON zelta_ven.linha_representante (sequencial_linha);

-- A line without cities (customers) is sold in every city (to every customer).
CREATE SEQUENCE zelta_ven.sq_linha_cidade;
CREATE TABLE zelta_ven.linha_cidade (
  id_linha_cidade  numeric CONSTRAINT pk_linha_cidade PRIMARY KEY,
  sequencial_linha numeric NOT NULL CONSTRAINT fk_linha_cidade_linha REFERENCES zelta_ven.linha ON DELETE CASCADE,
  id_cidade        numeric NOT NULL CONSTRAINT fk_linha_cidade_cidade REFERENCES zelta_fin.cidade
);
CREATE INDEX ix_linha_cidade_linha ON zelta_ven.linha_cidade (sequencial_linha);

CREATE SEQUENCE zelta_ven.sq_linha_cliente;
CREATE TABLE zelta_ven.linha_cliente (
  id_linha_cliente numeric CONSTRAINT pk_linha_cliente PRIMARY KEY,
  sequencial_linha numeric NOT NULL CONSTRAINT fk_linha_cliente_linha REFERENCES zelta_ven.linha ON DELETE CASCADE,
  codigo_cliente   numeric NOT NULL CONSTRAINT fk_linha_cliente_cliente REFERENCES zelta_fin.cliente
);
CREATE INDEX ix_linha_cliente_linha ON zelta_ven.linha_cliente (sequencial_linha);

-- The lines as the sales side reads them.
CREATE VIEW zelta_ven.v_linha AS
  SELECT l.sequencial_linha, l.codigo_linha, l.sigla, l.descricao, l.permite_desconto,
         l.ordem_expedicao, l.forma_apuracao_cota, l.codigo_unidade_quantidade,
         l.codigo_unidade_peso, l.codigo_moeda_financeiro, l.desconto_troca,
         l.codigo_objeto_custo, l.codigo_empenho, l.codigo_empenho_vista,
         l.codigo_empenho_prazo, l.local_embarque, l.valida_producao_expedicao,
         l.produto_terceiro, l.valida_palletizacao_expedicao, l.habilita_peps, l.origem,
         l.dias_alerta_peps, l.dias_bloqueio_peps, l.produto_exportacao
    FROM zelta_ven.linha l;
