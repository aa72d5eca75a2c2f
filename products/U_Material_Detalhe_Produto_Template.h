#pragma once
// The export template editor "Template de Exportação": the product's export template
// (ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO), a row of the product editor's qryTemplate, with its
// label file stored in the database. A loaded file's content and name are written together
// by the template's save; closing without saving keeps the stored ones.
#include "framework/C_DetailGrid5.h"
#include "platform/DataControls.h"

#include <QByteArray>

class QToolButton;

class TF_Material_Detalhe_Produto_Template : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Material_Detalhe_Produto_Template(plat::DataSource* ds, QWidget* parent = nullptr);

    // The list's statement, its update object and a new template's defaults.
    static void Prepara(plat::Query* q, plat::UpdateSql* upd, plat::DataSource* dsProduto);

    plat::DBEdit* DESCRICAO_PRODUTO;
    plat::DBEdit* CODIGO_FICHA_TECNICA;
    plat::DBEdit* DESC_FICHA_TECNICA;
    plat::DBEdit* ID_IMAGEM_ETIQUETA;
    plat::DBEdit* DESC_IMAGEM_ETIQUETA;
    plat::DBEdit* ARQUIVO;
    QToolButton* B_Visualizar_Imagem;
    QToolButton* B_Carregar_Arquivo;
    QToolButton* B_Visualizar_Arquivo;
    QToolButton* B_Excluir_Arquivo;

    void FormShow() override;
    // The file chosen becomes the template's label file at its next save.
    void CarregarArquivoClick();
    void VisualizarArquivoClick();
    void VisualizarImagemClick();
    void ExcluirArquivoClick();
    // The content loaded since the last save (empty: none).
    QByteArray ArquivoPendente() const { return arquivoPendente_; }

protected:
    void retranslateUi() override;

private:
    void AjustaBotoesArquivo();
    void GravaArquivo(bool excluindo);
    void BeforePost(plat::Query& q);
    plat::DataSource* ds_;
    QByteArray arquivoPendente_;
};
