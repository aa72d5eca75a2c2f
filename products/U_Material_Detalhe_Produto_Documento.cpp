// The technical sheet's document and the product editor's enabling rules on clicks.
#include "database/Rotinas.h"
#include "framework/UsoDaJanela.h"
#include "materials/LinhasProduto.h"
#include "materials/U_Material_Detalhe.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"
#include "products/ArquivoPrivado.h"
#include "products/Consultas.h"
#include "products/U_Material_Detalhe_Produto.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QToolButton>
#include <QUrl>

namespace {

// Shows the message and then aborts. Callers rely on it not returning: the lines after an Erro
// call assume the check passed, so any field or label to be reset must be set before calling it.
void Erro(const QString& texto) {
    plat::MessageDlg(texto, plat::MsgDlgType::Error, plat::mbOK);
    plat::Abort();
}

}  // namespace

QString TF_Material_Detalhe_Produto::ArquivoLocal(const QString& caminhoOuUrl) {
    const QString texto = caminhoOuUrl.trimmed();
    if (texto.isEmpty()) return {};
    QString caminho = texto;
    const QUrl url(texto);
    // A scheme of one letter is a drive ("C:/..."), not a URL.
    if (url.isValid() && url.scheme().size() > 1) {
        if (!url.isLocalFile()) return {};
        caminho = url.toLocalFile();
    }
    // isFile() is false for folders and missing paths, so an existing directory also comes back
    // empty. A relative path is resolved against the current directory of the process.
    const QFileInfo info(caminho);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

// The path is kept in two places: the sheet's row, updated here by its own SQL, and the product
// row's CAMINHO_DOCUMENTO, set only once that update has succeeded.
void TF_Material_Detalhe_Produto::DocumentoMaisClick() {
    if (Campo(QStringLiteral("CODIGO_FICHA_TECNICA")).toString().trimmed().isEmpty()) {
        CODIGO_FICHA_TECNICA->setFocus();
        Erro(tr("É necessário existir uma ficha técnica relacionada ao produto!"));
    }
    QFileDialog d(this, tr("Documento"));
    d.setObjectName(QStringLiteral("OpenDialog_Documento"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setNameFilter(tr("SomentePDF (*.pdf)"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString arquivo = ArquivoLocal(d.selectedFiles().constFirst());
    if (arquivo.isEmpty()) Erro(tr("O arquivo não foi encontrado!"));
    // Reached only after a usable file was chosen, so cancelling the dialog leaves the row's state
    // untouched.
    if (!Editando()) Altera();
    L_Documento->setText(QFileInfo(arquivo).fileName());
    QString falha;
    try {
        auto q = std::make_unique<plat::Query>();
        q->setDatabaseName(DSQ_Produto->dataSet()->databaseName());
        q->setSql({QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_PCP.FICHA_TECNICA SET "
                                  "CAMINHO_DOCUMENTO = :CAMINHO_DOCUMENTO"),
                   QStringLiteral(" WHERE CODIGO_FICHA_TECNICA = :CODIGO_FICHA_TECNICA")});
        q->paramByName(QStringLiteral("CAMINHO_DOCUMENTO")).setValue(arquivo);
        q->paramByName(QStringLiteral("CODIGO_FICHA_TECNICA"))
            .setValue(Campo(QStringLiteral("CODIGO_FICHA_TECNICA")));
        q->execSql();
        // A sheet code that names no sheet updates nothing: that is no attachment either.
        if (q->rowsAffected() == 0) falha = tr("Ficha técnica inexistente !");
    } catch (const plat::EAbort&) {
        // An abort passes through unchanged; the handler below would otherwise turn it into an
        // attachment error with a second message.
        throw;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (falha.isEmpty()) {
        Define(QStringLiteral("CAMINHO_DOCUMENTO"), arquivo);
        return;
    }
    // Label and field are cleared together, before Erro leaves the method.
    L_Documento->setText(tr("Nenhum"));
    Define(QStringLiteral("CAMINHO_DOCUMENTO"), {});
    Erro(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + falha);
}

// The sheet is cleared first: if that statement throws, the label and the product row's field keep
// showing the document.
void TF_Material_Detalhe_Produto::DocumentoMenosClick() {
    if (Campo(QStringLiteral("CODIGO_FICHA_TECNICA")).toString().trimmed().isEmpty()) {
        CODIGO_FICHA_TECNICA->setFocus();
        Erro(tr("É necessário existir uma ficha técnica relacionada ao produto!"));
    }
    if (!Editando()) Altera();
    produtos::Executa(
        {QStringLiteral("UPDATE /*PRG# 1737*/ ZELTA_PCP.FICHA_TECNICA SET "
                        "CAMINHO_DOCUMENTO = '' WHERE CODIGO_FICHA_TECNICA = "
                        ":CODIGO_FICHA_TECNICA")},
        {{QStringLiteral("CODIGO_FICHA_TECNICA"), Campo(QStringLiteral("CODIGO_FICHA_TECNICA"))}});
    L_Documento->setText(tr("Nenhum"));
    Define(QStringLiteral("CAMINHO_DOCUMENTO"), {});
}

// The choice between attaching and opening goes by the CAMINHO_DOCUMENTO field, not by the label's
// text.
void TF_Material_Detalhe_Produto::DocumentoClick() {
    const QString caminho = Campo(QStringLiteral("CAMINHO_DOCUMENTO")).toString();
    if (caminho.trimmed().isEmpty()) {
        // click() does nothing on a disabled button but still works on a hidden one, hence the
        // visibility test.
        if (B_Documento_Mais->isEnabled() && B_Documento_Mais->isVisible())
            B_Documento_Mais->click();
        return;
    }
    const QString arquivo = ArquivoLocal(caminho);
    if (arquivo.isEmpty()) Erro(tr("O arquivo não foi encontrado!"));
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) Erro(tr("O arquivo não foi encontrado!"));
    // The last argument is a bit mask with only the Pdf bit set. An empty result is reported as an
    // invalid file type; otherwise the copy is opened, not the attached file.
    const QString copia = arquivos::Grava(L_Documento->text(), f.readAll(), 1u << arquivos::Pdf);
    if (copia.isEmpty()) Erro(tr(" Tipo de Arquivo inválido! "));
    arquivos::Abre(copia);
}

bool TF_Material_Detalhe_Produto::eventFilter(QObject* alvo, QEvent* e) {
    if (alvo == L_Documento && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // DocumentoClick may leave through Erro's abort, so it runs under plat::guard instead of
        // directly inside Qt's event dispatch.
        plat::guard([this] { DocumentoClick(); });
        return true;
    }
    return TF_DetailGrid2::eventFilter(alvo, e);
}

// The search covers every product of the same material: with products 10 and 11 and a composition
// only under 11, product 10 may still be ticked.
void TF_Material_Detalhe_Produto::RomaneioComposicaoClick() {
    if (!ROMANEIO_COMPOSICAO->isChecked()) return;
    auto c = produtos::Abre(
        {QStringLiteral("Select 1 from zelta_ven.composicao c, zelta_ven.produto p where "
                        "c.sequencial_produto = p.sequencial_produto and p.codigo_material = "
                        ":codigo_material")},
        {{QStringLiteral("codigo_material"), Campo(QStringLiteral("CODIGO_MATERIAL"))}});
    if (!c->isEmpty()) return;
    // Unticked before the message, since Erro does not return. Should the change fire this handler
    // again, the isChecked() test ends it.
    Define(QStringLiteral("ROMANEIO_COMPOSICAO"), 0);
    Erro(
        tr("ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas "
           "para o produto!"));
}

// Value 0 is refused when the product takes part in a composition, as parent or as child. A
// product that is only the child in one composition counts 1, so the field goes back to 1.
void TF_Material_Detalhe_Produto::ApuracaoClick() {
    if (Campo(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).toString() != u"0") return;
    auto c = produtos::Abre(
        {QStringLiteral(" SELECT /*PRG# 1737*/ count(1) qtd_composicao FROM zelta_ven.composicao"),
         QStringLiteral(" WHERE sequencial_produto = :sequencial_produto OR "
                        "sequencial_produto_filho = :sequencial_produto")},
        {{QStringLiteral("sequencial_produto"), Campo(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    // count(1) without grouping yields one row even when nothing matches, so the field can be read
    // without an isEmpty() test.
    if (c->fieldByName(QStringLiteral("QTD_COMPOSICAO")).asInteger() == 0) return;
    Define(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA"), 1);
    Erro(
        tr("Este Produto possui \"Composição Produto\" cadastrada. Para Apurar Expedição \"Por "
           "etiquetas\" lidas o produto não deve fazer parte de nenhuma composição."));
}

// Acts only while the row is being edited and the value is "M". A true result from
// validarEstoqueProduto() blocks the change: the field returns to "A" before the message.
void TF_Material_Detalhe_Produto::MovimentacaoClick() {
    if (!Editando() || Campo(QStringLiteral("MOVIMENTACAO_PRODUCAO")).toString() != u"M") return;
    LinhasProduto* l = Linhas();
    if (!l->validarEstoqueProduto()) return;
    Define(QStringLiteral("MOVIMENTACAO_PRODUCAO"), QStringLiteral("A"));
    Erro(tr("Não foi possível alterar o tipo de movimentação da produção para \"Manual\" pois "
            "existem etiquetas ativas no estoque(Almoxarifado ") +
         QString::number(qlonglong(l->cod_almoxarifado)) +
         tr("). Efetue um inventário para que as etiquetas sejam canceladas e então proceda com "
            "a alteração!"));
}
