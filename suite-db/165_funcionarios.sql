-- Employees: the database users who are people of the company. The product editor reads
-- whether one may change a product's tares; the group users' lookup lists only employees.
CREATE TABLE zelta_rh.funcionario (
  id_funcionario               numeric CONSTRAINT pk_funcionario PRIMARY KEY,
  nome                         varchar(100) NOT NULL,
  username                     varchar(30) CONSTRAINT uk_funcionario_username UNIQUE,
  id_entidade                  numeric CONSTRAINT fk_funcionario_entidade REFERENCES zelta_ven.entidade,
  permite_alterar_tara_produto numeric(1) DEFAULT 0 NOT NULL
);
