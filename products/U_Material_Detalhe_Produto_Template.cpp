/*
 * Edits a product's export template and keeps its label image in the database. Prepara sets up the
 * query, its cached updates and the defaults of a new row, and the constructor binds the controls
 * and hooks into the dataset's post and the form's commit. A label file travels in two parts: its
 * name goes through the dataset like any other column, while its bytes wait in arquivoPendente_
 * until GravaArquivo writes them with a statement of its own. Before each post, the image and the
 * technical sheet are checked and the sheet's code is turned into its id. Stored files are viewed
 * by writing them to a private folder and opening them from there.
 */
#include "products/U_Material_Detalhe_Produto_Template.h"

#include "database/Rotinas.h"
#include "framework/CampoCodigo.h"
#include "materials/Campos_Subeditor.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "products/ArquivoPrivado.h"
#include "products/Consultas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QToolButton>

using namespace subeditor;

namespace {

// Shows the message and aborts. Callers go on to use the value they have just tested, so they rely
// on this call not returning.
void Erro(const QString& texto, plat::MsgDlgType tipo = plat::MsgDlgType::Error) {
    plat::MessageDlg(texto, tipo, plat::mbOK);
    plat::Abort();
}

// Creates the button without a caption; retranslateUi supplies it, so that it can change with the
// language.
QToolButton* Botao(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The columns the update object writes: every column but the file's content.
const char* const kColunas[] = {"ID_PRODUTO_TEMPLATE_EXPORTACAO",
                                "SEQUENCIAL_PRODUTO",
                                "DESCRICAO_PRODUTO",
                                "EMBALAGEM_PRIMARIA",
                                "EMBALAGEM_SECUNDARIA",
                                "ETIQUETA_INTERNA",
                                "ETIQUETA_EXTERNA",
                                "TESTEIRA",
                                "SIF_DIPOA",
                                "QUANTIDADE_PECAS",
                                "TARA",
                                "VALIDADE",
                                "PADRAO_LIMPEZA",
                                "PREVISAO_INICIO_PRODUCAO",
                                "ID_FICHA_TECNICA",
                                "LAYOUT_TESTEIRA",
                                "LAYOUT_INTERNA",
                                "PESO_PADRAO",
                                "PREVISAO_EMBARQUE",
                                "ID_IMAGEM_ETIQUETA",
                                "NOME_ARQUIVO_ETIQUETA"};

}  // namespace

// Builds the form on the given data source. Its dataset must already be set, because the post
// handler is stored on it here.
TF_Material_Detalhe_Produto_Template::TF_Material_Detalhe_Produto_Template(plat::DataSource* ds,
                                                                           QWidget* parent)
    : TF_DetailGrid5(parent), ds_(ds) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Produto_Template"));
    QWidget* c = Conteudo();
    auto* f = new QFormLayout(c);
    DESCRICAO_PRODUTO = Liga(new plat::DBEdit(c), ds, QStringLiteral("DESCRICAO_PRODUTO"));
    f->addRow(tr("Descrição Produto"), DESCRICAO_PRODUTO);
    // These fields need no member: the binding alone carries their values to and from the row.
    for (const char* campo :
         {"EMBALAGEM_PRIMARIA", "EMBALAGEM_SECUNDARIA", "ETIQUETA_INTERNA", "ETIQUETA_EXTERNA",
          "TESTEIRA", "SIF_DIPOA", "VALIDADE", "PADRAO_LIMPEZA"})
        f->addRow(QString(), Liga(new plat::DBEdit(c), ds, QLatin1String(campo)));
    // The user types the sheet's code, but the template stores its id. The code and description
    // come from the joined table and are not among the written columns; BeforePost fills
    // ID_FICHA_TECNICA from the code.
    CODIGO_FICHA_TECNICA = Liga(new plat::DBEdit(c), ds, QStringLiteral("CODIGO_FICHA_TECNICA"));
    DESC_FICHA_TECNICA = CampoCodigo::Descricao(c, ds, QStringLiteral("DESC_FICHA_TECNICA"));
    f->addRow(tr("Ficha Técnica"), Linha({CODIGO_FICHA_TECNICA, DESC_FICHA_TECNICA}));
    (new CampoCodigo(CODIGO_FICHA_TECNICA, nullptr, DESC_FICHA_TECNICA))
        ->verifica(QStringLiteral("ZELTA_PCP.FICHA_TECNICA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_FICHA_TECNICA"),
                   tr("Ficha Técnica inválida ou não cadastrada."));
    ID_IMAGEM_ETIQUETA = Liga(new plat::DBEdit(c), ds, QStringLiteral("ID_IMAGEM_ETIQUETA"));
    DESC_IMAGEM_ETIQUETA = CampoCodigo::Descricao(c, ds, QStringLiteral("DESC_IMAGEM_ETIQUETA"));
    B_Visualizar_Imagem = Botao(c, "B_Visualizar_Imagem");
    f->addRow(tr("Arquivo Imagem (Impressão)"),
              Linha({ID_IMAGEM_ETIQUETA, DESC_IMAGEM_ETIQUETA, B_Visualizar_Imagem}));
    (new CampoCodigo(ID_IMAGEM_ETIQUETA, nullptr, DESC_IMAGEM_ETIQUETA))
        ->verifica(QStringLiteral("ZELTA_VEN.IMAGEM_ETIQUETA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_IMAGEM_ETIQUETA"),
                   tr("Arquivo de Imagem inválido ou não cadastrado."));
    ARQUIVO = Liga(new plat::DBEdit(c), ds, QStringLiteral("ARQUIVO"));
    // Read-only because the name must belong to a loaded file; it changes only through the load
    // and delete buttons.
    ARQUIVO->setReadOnly(true);
    B_Carregar_Arquivo = Botao(c, "B_Carregar_Arquivo");
    B_Visualizar_Arquivo = Botao(c, "B_Visualizar_Arquivo");
    B_Excluir_Arquivo = Botao(c, "B_Excluir_Arquivo");
    f->addRow(tr("Arquivo Etiqueta"),
              Linha({ARQUIVO, B_Carregar_Arquivo, B_Visualizar_Arquivo, B_Excluir_Arquivo}));
    plat::connectGuarded(B_Carregar_Arquivo, &QToolButton::clicked, this,
                         [this](bool) { CarregarArquivoClick(); });
    plat::connectGuarded(B_Visualizar_Arquivo, &QToolButton::clicked, this,
                         [this](bool) { VisualizarArquivoClick(); });
    plat::connectGuarded(B_Excluir_Arquivo, &QToolButton::clicked, this,
                         [this](bool) { ExcluirArquivoClick(); });
    plat::connectGuarded(B_Visualizar_Imagem, &QToolButton::clicked, this,
                         [this](bool) { VisualizarImagemClick(); });
    // The row goes through the update object and the file's bytes through this hook, which is told
    // whether the commit is for a deletion.
    OnCommit = [this](bool excluindo) { GravaArquivo(excluindo); };
    ds->dataSet()->beforePost = [this](plat::Query& q) { BeforePost(q); };
    // Comes last, since it sets the text of buttons that must exist by then.
    retranslateUi();
}

void TF_Material_Detalhe_Produto_Template::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Template de Exportação"));
    B_Visualizar_Imagem->setText(tr("Visualizar Arquivo"));
    B_Carregar_Arquivo->setText(tr("Carregar Arquivo"));
    B_Visualizar_Arquivo->setText(tr("Visualizar Arquivo"));
    B_Excluir_Arquivo->setText(tr("Excluir Arquivo"));
}

// Prepares the template list's query and update object; the query must be given its SQL here
// before it is opened. The product is an inner join, as each template has one, while sheet,
// layouts and image are outer joins, so a template lacking them is still listed.
void TF_Material_Detalhe_Produto_Template::Prepara(plat::Query* q, plat::UpdateSql* upd,
                                                   plat::DataSource* dsProduto) {
    q->setSql(
        {QStringLiteral("SELECT /*PRG# 1737*/ PL.ID_PRODUTO_TEMPLATE_EXPORTACAO, "
                        "PL.SEQUENCIAL_PRODUTO, PL.DESCRICAO_PRODUTO, PL.EMBALAGEM_PRIMARIA,"),
         QStringLiteral("       PL.EMBALAGEM_SECUNDARIA, PL.ETIQUETA_INTERNA, PL.ETIQUETA_EXTERNA, "
                        "PL.TESTEIRA, PL.SIF_DIPOA, PL.QUANTIDADE_PECAS,"),
         QStringLiteral("       PL.TARA, PL.VALIDADE, PL.PADRAO_LIMPEZA, "
                        "PL.PREVISAO_INICIO_PRODUCAO, PL.ID_FICHA_TECNICA, PL.LAYOUT_TESTEIRA,"),
         QStringLiteral("       PL.LAYOUT_INTERNA, PL.PESO_PADRAO, PL.PREVISAO_EMBARQUE, "
                        "PL.ID_IMAGEM_ETIQUETA, PL.NOME_ARQUIVO_ETIQUETA,"),
         QStringLiteral("       PR.CODIGO_PRODUTO, PR.DESCRICAO DESC_PRODUTO, "
                        "FT.CODIGO_FICHA_TECNICA, FT.DESCRICAO DESC_FICHA_TECNICA,"),
         QStringLiteral("       NVL(PL.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO, IE.DESCRICAO "
                        "DESC_IMAGEM_ETIQUETA,"),
         QStringLiteral("       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA, LI.DESCRICAO "
                        "DESCRICAO_LAYOUT_INTERNA"),
         QStringLiteral("  FROM ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO PL"),
         QStringLiteral("  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = "
                        "PL.SEQUENCIAL_PRODUTO"),
         QStringLiteral("  LEFT JOIN ZELTA_PCP.FICHA_TECNICA FT ON FT.ID_FICHA_TECNICA = "
                        "PL.ID_FICHA_TECNICA"),
         QStringLiteral("  LEFT JOIN ZELTA_VEN.LAYOUT_EXP LT ON LT.ID_LAYOUT_EXP = "
                        "PL.LAYOUT_TESTEIRA"),
         QStringLiteral("  LEFT JOIN ZELTA_VEN.LAYOUT_EXP LI ON LI.ID_LAYOUT_EXP = "
                        "PL.LAYOUT_INTERNA"),
         QStringLiteral("  LEFT JOIN ZELTA_VEN.IMAGEM_ETIQUETA IE ON IE.ID_IMAGEM_ETIQUETA = "
                        "PL.ID_IMAGEM_ETIQUETA"),
         QStringLiteral(" WHERE PL.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")});
    // Posted changes stay in memory until they are applied, and are then written by the three
    // statements below. The query itself reads a join, so these statements name the one table to
    // write.
    q->setCachedUpdates(true);
    q->setUpdateObject(upd);
    QStringList colunas, valores, atribuicoes;
    // Builds the three lists from one array, so columns and parameters keep the same order. TARA,
    // for example, gives TARA, :TARA and TARA = :TARA. A column added to kColunas must also be in
    // the SELECT above, which supplies its value.
    for (const char* c : kColunas) {
        const QString n = QLatin1String(c);
        colunas << n;
        valores << u':' + n;
        atribuicoes << n + QStringLiteral(" = :") + n;
    }
    upd->insertSql = {
        QStringLiteral("INSERT /*PRG# 1737*/ INTO ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO (") +
            colunas.join(QStringLiteral(", ")) + u')',
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')'};
    // The row is found by the key's OLD_ value, the one it was read with, because the SET list
    // also writes the key column.
    upd->modifySql = {
        QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO SET ") +
            atribuicoes.join(QStringLiteral(", ")),
        QStringLiteral(" WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = "
                       ":OLD_ID_PRODUTO_TEMPLATE_EXPORTACAO")};
    upd->deleteSql = {
        QStringLiteral("DELETE /*PRG# 1737*/ FROM ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO WHERE "
                       "ID_PRODUTO_TEMPLATE_EXPORTACAO = :OLD_ID_PRODUTO_TEMPLATE_EXPORTACAO")};
    // The key is drawn from the sequence as soon as the row is created, so GravaArquivo can
    // address the row by it at commit. The product's key is read at that same moment, from the
    // product then current.
    q->onNewRecord = [dsProduto](plat::Query& r) {
        r.fieldByName(QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"))
            .setValue(
                ProximoSequencial(QStringLiteral("ZELTA_VEN.SQ_PRODUTO_TEMPLATE_EXPORTACAO")));
        r.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(
                dsProduto->dataSet()->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    };
}

// Checks the row before it is posted. The image is optional, but if given it must exist with type
// PR. The sheet is handled last, because a blank one ends the method early; a new check placed
// after that return would be skipped for templates with no sheet.
void TF_Material_Detalhe_Produto_Template::BeforePost(plat::Query& q) {
    const QVariant imagem = q.fieldByName(QStringLiteral("ID_IMAGEM_ETIQUETA")).value();
    if (!imagem.toString().trimmed().isEmpty() &&
        produtos::Abre({QStringLiteral("SELECT /*PRG# 1737*/ 1 FROM ZELTA_VEN.IMAGEM_ETIQUETA "
                                       "WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA AND TIPO = "
                                       "'PR'")},
                       {{QStringLiteral("ID_IMAGEM_ETIQUETA"), imagem}})
            ->isEmpty())
        Erro(tr("Imagem não cadastrada ou não é do tipo produtos!"), plat::MsgDlgType::Information);
    const QVariant ficha = q.fieldByName(QStringLiteral("CODIGO_FICHA_TECNICA")).value();
    plat::Field& id = q.fieldByName(QStringLiteral("ID_FICHA_TECNICA"));
    if (ficha.toString().trimmed().isEmpty()) {
        // Removing the code must also remove the id, or the template would stay tied to the former
        // sheet.
        id.clear();
        return;
    }
    auto f = produtos::Abre({QStringLiteral("select /*PRG# 1737*/ tipo, id_ficha_tecnica from "
                                            "zelta_pcp.ficha_tecnica where codigo_ficha_tecnica "
                                            "= :codigo_ficha_tecnica")},
                            {{QStringLiteral("codigo_ficha_tecnica"), ficha}});
    // The missing sheet is refused before its fields are read below.
    if (f->isEmpty()) Erro(tr("Ficha técnica inexistente !"));
    if (f->fieldByName(QStringLiteral("TIPO")).asString() != u"P")
        Erro(tr("A ficha técnica deve ser do tipo 'Produto Acabado' !"));
    // Only the id is stored. If code 120 belongs to a type P sheet whose id is 57, the template
    // receives 57.
    id.setValue(f->fieldByName(QStringLiteral("ID_FICHA_TECNICA")).value());
}

// Prepares the form for the current row each time it is shown.
void TF_Material_Detalhe_Produto_Template::FormShow() {
    TF_DetailGrid5::FormShow();
    // Drops bytes loaded in an earlier showing and never saved; otherwise the next save would
    // write them to the row shown now.
    arquivoPendente_.clear();
    arquivos::PastaPrivada();
    B_Visualizar_Imagem->setEnabled(
        !ds_->dataSet()->fieldByName(QStringLiteral("ID_IMAGEM_ETIQUETA")).isNull());
    AjustaBotoesArquivo();
}

// Tests the stored name and not ARQUIVO, which the SELECT fills with a placeholder when there is
// no file and so is not null on a row just read.
void TF_Material_Detalhe_Produto_Template::AjustaBotoesArquivo() {
    const bool temArquivo =
        !ds_->dataSet()->fieldByName(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).isNull();
    B_Visualizar_Arquivo->setEnabled(temArquivo);
    B_Excluir_Arquivo->setEnabled(temArquivo);
}

// Reads the chosen file whole and checks it before touching the row, so a cancelled dialog or a
// refused file leaves the row and any earlier pending bytes as they were.
void TF_Material_Detalhe_Produto_Template::CarregarArquivoClick() {
    QFileDialog d(this, tr("Carregar Arquivo"));
    d.setObjectName(QStringLiteral("OpenDialog_Arquivo"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilters({QStringLiteral("*.bmp"), QStringLiteral("*.jpg")});
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    QFile f(d.selectedFiles().constFirst());
    if (!f.open(QIODevice::ReadOnly)) Erro(tr(" Tipo de Arquivo inválido! "));
    const QByteArray conteudo = f.readAll();
    // The type is the content's, whatever the name says; an empty file is none.
    const arquivos::Tipo tipo = arquivos::TipoPeloConteudo(conteudo);
    // The dialog's filters look only at names, so the content decides here: a PNG renamed to
    // foto.jpg is refused.
    if (tipo != arquivos::Bmp && tipo != arquivos::Jpeg) Erro(tr(" Tipo de Arquivo inválido! "));
    plat::Query* q = ds_->dataSet();
    // Only a browsed row needs edit(); one being inserted or edited already accepts values.
    if (q->state() == plat::DataSetState::Browse) q->edit();
    // Only the last part of the path is passed on, together with the detected type: from
    // /tmp/rotulo.bmp, it is rotulo.bmp.
    const QString nome = arquivos::NomeSeguro(QFileInfo(f.fileName()).fileName(), tipo);
    q->fieldByName(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).setValue(nome);
    // Display only: ARQUIVO is computed by the SELECT and is not in kColunas. The line above sets
    // the name that is saved.
    q->fieldByName(QStringLiteral("ARQUIVO")).setValue(nome);
    arquivoPendente_ = conteudo;
    AjustaBotoesArquivo();
}

// Writes the pending bytes to the template's row. It updates by key, so the row must already be in
// the table when the commit hook runs.
void TF_Material_Detalhe_Produto_Template::GravaArquivo(bool excluindo) {
    // A deleted template has no row to fill, and with nothing pending the stored content must be
    // left alone: a save that changes only the tare does not touch the file.
    if (excluindo || arquivoPendente_.isEmpty()) return;
    produtos::Executa(
        {QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO SET "
                        "ARQUIVO_ETIQUETA = :ARQUIVO"),
         QStringLiteral(" WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = :ID_PRODUTO_TEMPLATE_EXPORTACAO")},
        {{QStringLiteral("ARQUIVO"), arquivoPendente_},
         {QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"),
          ds_->dataSet()->fieldByName(QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO")).value()}});
    // Reached only if the update did not throw, so after a failure the bytes are still there for
    // another save. Clearing them keeps later saves from writing the same file again.
    arquivoPendente_.clear();
}

namespace {

// A stored file (name and content columns of the one row `sql` reads) written to the private
// folder and opened; nothing when there is no row.
void AbreArquivoGravado(const QStringList& sql, const QString& chave, const QVariant& valor,
                        const QString& colunaNome, const QString& colunaConteudo) {
    auto r = produtos::Abre(sql, {{chave, valor}});
    if (r->isEmpty()) return;
    // The last argument is a set of accepted types, one bit for each. If the two enum values were
    // 1 and 2, it would be 2 + 4 = 6. An empty path in return means that the file was not written.
    const QString caminho = arquivos::Grava(r->fieldByName(colunaNome).asString(),
                                            r->fieldByName(colunaConteudo).value().toByteArray(),
                                            (1u << arquivos::Bmp) | (1u << arquivos::Jpeg));
    // A free function has no tr of its own, so the class name is given as context and the message
    // shares the translation used by CarregarArquivoClick.
    if (caminho.isEmpty())
        Erro(QCoreApplication::translate("TF_Material_Detalhe_Produto_Template",
                                         " Tipo de Arquivo inválido! "));
    arquivos::Abre(caminho);
}

}  // namespace

// Reads the file from the database by the template's key. Bytes still waiting in arquivoPendente_
// are not consulted, so a newly loaded file can be viewed here only after it is saved.
void TF_Material_Detalhe_Produto_Template::VisualizarArquivoClick() {
    AbreArquivoGravado(
        {QStringLiteral("SELECT NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA FROM "
                        "ZELTA_VEN.PRODUTO_TEMPLATE_EXPORTACAO WHERE "
                        "ID_PRODUTO_TEMPLATE_EXPORTACAO = :ID_PRODUTO_TEMPLATE_EXPORTACAO")},
        QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"),
        ds_->dataSet()->fieldByName(QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO")).value(),
        QStringLiteral("NOME_ARQUIVO_ETIQUETA"), QStringLiteral("ARQUIVO_ETIQUETA"));
}

// Opens the shared label image the template points to, which lives in its own table and not in the
// template's row. The id comes from the current row, so it may be one chosen but not yet saved.
void TF_Material_Detalhe_Produto_Template::VisualizarImagemClick() {
    AbreArquivoGravado(
        {QStringLiteral("SELECT I.ARQUIVO_IMAGEM_JPG, I.DESCRICAO_ARQUIVO_IMAGEM_JPG FROM "
                        "ZELTA_VEN.IMAGEM_ETIQUETA I WHERE I.ID_IMAGEM_ETIQUETA = "
                        ":ID_IMAGEM_ETIQUETA")},
        QStringLiteral("ID_IMAGEM_ETIQUETA"),
        ds_->dataSet()->fieldByName(QStringLiteral("ID_IMAGEM_ETIQUETA")).value(),
        QStringLiteral("DESCRICAO_ARQUIVO_IMAGEM_JPG"), QStringLiteral("ARQUIVO_IMAGEM_JPG"));
}

void TF_Material_Detalhe_Produto_Template::ExcluirArquivoClick() {
    // The method is public and can be called without a click, so it checks for itself that there
    // is a file to remove.
    if (!B_Excluir_Arquivo->isEnabled()) return;
    plat::Query* q = ds_->dataSet();
    if (q->state() == plat::DataSetState::Browse) q->edit();
    // The name is cleared in the dataset, so the change takes effect with the template's save and
    // can still be abandoned before it.
    q->fieldByName(QStringLiteral("NOME_ARQUIVO_ETIQUETA")).clear();
    q->fieldByName(QStringLiteral("ARQUIVO")).clear();
    // Without this, GravaArquivo would still write the bytes loaded earlier to a row that no
    // longer has a file name.
    arquivoPendente_.clear();
    AjustaBotoesArquivo();
}
