#pragma once
// The shared database routines of the module. Each runs one short query of its own on the
// alias "Data_Base" and frees it before returning, so none keeps state between calls.
// Reading routines let database errors pass to the caller; "not found" is never an error
// for them.
#include "platform/Query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// One column of a row read by BuscaRegistro: its name, its type and its value as text
// (empty text for null).
struct ParametroRegistro {
    QString nome;
    plat::FieldType tipo = plat::FieldType::Unknown;
    QString valor;
};

// The row read by BuscaRegistro, one entry per column in the order of the column list.
class ListaParametros {
public:
    int count() const { return int(itens.size()); }
    const ParametroRegistro& operator[](int i) const { return itens.at(size_t(i)); }
    const ParametroRegistro* findParam(const QString& nome) const;  // any case
    QString valor(const QString& nome) const;                       // "" when missing

    std::vector<ParametroRegistro> itens;
};

// Statement lines of BuscaValor/BuscaRegistro: "SELECT <colunas> FROM <tabela> WHERE
// <chave> = :1", then "AND (<condicao>)" on a line of its own when there is a condition.
QStringList SqlBuscaValor(const QString& tabela, const QString& colunas, const QString& colunaChave,
                          const QString& condicao);

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = {});
// nullptr when no row.
std::unique_ptr<ListaParametros> BuscaRegistro(const QString& tabela, const QString& colunas,
                                               const QString& colunaChave,
                                               const QVariant& valorChave,
                                               const QString& condicao = {});
QVariant LeConfiguracao(const QString& coluna);
QVariant EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
QImage LogotipoEmpresa();  // null image when there is none or it cannot be read
QString RamoAtividadeEmpresa(double codigoEmpresa);
QString UsuarioBanco();
bool UsuarioTemPapel(const QString& papel);
double ProximoSequencial(const QString& sequencia);
QDateTime DataHoraServidor();
bool RegistroAlterado(plat::Query* dataSet);
void LimpaClausulaIn(int chave);
void GravaClausulaIn(int chave, const QVariant& valor);
// The new open query is stored in `consulta` and returned; the caller owns it.
plat::Query* AbreConsulta(std::unique_ptr<plat::Query>& consulta, const QString& sql);
bool CategoriaPedidoAtiva(double categoria);
double LayoutExpAtivo(double idLayout);
int EntidadeAtiva(double idEntidade);
// Reads and consumes the host's "*BDE*" session rows: one "NAME=value" line per row.
void LeParametrosSessao(QStringList& parametros);
bool IntegracaoConfigurada(const QString& nomeApi, const QString& nomeRecurso);
QString SoNumeros(const QString& texto);
QString StringParaHex(const QString& texto);
QString HexParaString(const QString& hex);
