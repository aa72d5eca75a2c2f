#pragma once
// The product rows of one material (ZELTA_VEN.PRODUTO) and the rules that apply whoever posts
// a row: the material editor's billing row and automatic generation, and the product editor
// over the same rows. The material is the current record of the material data source; the
// material editor owns the one instance and lends it to the windows that edit its rows.
//
// Implemented over two files, one concern each:
//   LinhasProduto.cpp          the data set and its statements, a new row's defaults, the
//                              checks before a row is posted and what follows a posted row
//   LinhasProduto_Geracao.cpp  the rows the material editor creates and updates itself
#include "platform/DataSource.h"
#include "platform/Query.h"

#include <QObject>
#include <functional>
#include <memory>

class LinhasProduto : public QObject {
    Q_OBJECT
public:
    // `dsMaterial`: the material's data source (the list window's DS_Material).
    explicit LinhasProduto(plat::DataSource* dsMaterial, QObject* parent = nullptr);

    plat::Query* Q_Produto;
    plat::UpdateSql Upd_Produto;
    plat::DataSource* DSQ_Produto;
    // The main product's figures for the material's other units' rows.
    plat::Query* Q_AlteraProdutos;

    // The child lists of a new row are asked for once: a refusal of a new row clears it.
    bool ValidarTabelasFilhasProduto = true;
    // The warehouse of the first active label validarEstoqueProduto found.
    double cod_almoxarifado = 0;

    // Set by the owner. Whether the material's editor is showing: only then does the
    // material's name follow a changed product description.
    std::function<bool()> EditorVisivel;
    // Saves the material record and leaves it in edit, so that the generated rows refer to
    // a written material.
    std::function<void()> GravaMaterial;

    // Set by the product editor, which sits in a layer above. The first of its required child
    // pages that is among its tabs and whose list, reopened for the current row, is empty:
    // PaginaIdiomas, PaginaGtin, or 0 when none (unset: nothing is required).
    enum { PaginaIdiomas = 1, PaginaGtin = 2 };
    std::function<int()> PaginaFilhaVazia;
    // Turns the product editor, when showing, to that page.
    std::function<void(int pagina)> MostraPaginaFilha;
    // Whether the product editor is showing its shelf-life fields (unset: no).
    std::function<bool()> MostraValidade;

    // Reopens the rows of the current material; a row still being filled in stays.
    void AbreProdutos();
    // Drops the row and the cached changes the last opening left unwritten.
    void DescartaPendentes();

    // True when the current row's product has active labels in stock (the first one's
    // warehouse goes to cod_almoxarifado).
    bool validarEstoqueProduto();
    void validaTabelasFilhasProduto();

    void Q_ProdutoNewRecord(plat::Query& q);
    void Q_ProdutoBeforePost(plat::Query& q);
    void Q_ProdutoAfterPost(plat::Query& q);

    // ---- Rows the material editor creates and updates (LinhasProduto_Geracao.cpp)
    // The rows by the family's sizes or units, for a material that has none yet.
    void GeraProdutosAutomaticos();
    // The billing row of a billable material or service starts, in insert, from its
    // family's line and the lowest fiscal values.
    void IniciaLinhaFaturamento();
    // Writes the billing row being filled in; a refused row is dropped from the cache and
    // the error goes on.
    void GravaLinhaFaturamento();
    // Deletes the billing row inside the caller's transaction.
    void ExcluiLinhaFaturamento();
    // The product package's initial parameters of the material's rows.
    void IniciaParametros();
    // Inside the material's save: its rows take its bar code and classification, and the
    // billing description the statement of the new name wrote (`descricaoFaturamento`, null
    // when the name is unchanged).
    void SegueMaterial(plat::Query& material, const QVariant& descricaoFaturamento);

private:
    static std::unique_ptr<plat::Query> Abre(const QStringList& sql, const QVariantMap& valores);
    QVariant Campo(const QString& nome) const;
    QString Tipo() const;
    void MontaProdutoSql();
    void AposProdutoPrincipal(plat::Query& q);

    plat::DataSource* DS_Material;
};
