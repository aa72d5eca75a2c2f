#pragma once
// The code field of every editor: the edit of the code, the lookup button beside it
// ("Pesquisa_" + the field), the read-only description, and the check run on leaving the
// edit. F3 in the edit presses the lookup button, and so acts only while the button is
// enabled (unless the field asks otherwise).
//
//     auto* c = new CampoCodigo(pai, ds, "CODIGO_MARCA", "DESCRICAO_MARCA");
//     c->escolhe([] { return F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch); });
//     c->verifica("ZELTA_MAT.MARCA", "DESCRICAO", "CODIGO_MARCA", tr("Marca não cadastrada!"));
//     form.linha(c->linha(), tr("Marca"));
//
// The default check reads the description with BuscaValor (the code is bound, never
// written into the statement); a field whose rule is its own replaces it with saida().
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

class QToolButton;
class QWidget;

namespace plat {
class DataSource;
class DBEdit;
}  // namespace plat

class CampoCodigo : public QObject {
    Q_OBJECT
public:
    // Builds the edit `campo`, the button "Pesquisa_" + `campo` and, when `descricao` is
    // given, the read-only description bound to that field, on a line of their own.
    CampoCodigo(QWidget* pai, plat::DataSource* ds, const QString& campo, const QString& descricao,
                int largura = 80);
    // Over controls the window lays out itself: any edit (data-aware or not), its button
    // (or none) and its description (or none).
    CampoCodigo(QWidget* edit, QToolButton* botao, QWidget* descricao = nullptr);
    // The three controls on `pai`, for a window that lays them out itself (no line).
    static CampoCodigo* Controles(QWidget* pai, plat::DataSource* ds, const QString& campo,
                                  const QString& descricao);
    // The lookup button "Pesquisa_" + `campo`, and a read-only description bound to `campo`.
    static QToolButton* Botao(QWidget* pai, const QString& campo);
    static plat::DBEdit* Descricao(QWidget* pai, plat::DataSource* ds, const QString& campo);
    // The code field of `edit`, nullptr when it is none.
    static CampoCodigo* De(QWidget* edit);
    // The code field of `edit` (made over it and `botao` when it has none), its lookup
    // `abre` (see escolhe()) and its exit rule `saida`.
    static CampoCodigo* Liga(plat::DBEdit* edit, QToolButton* botao, std::function<QVariant()> abre,
                             std::function<void()> saida);

    // The line holding the controls built by the first constructor; nullptr otherwise.
    QWidget* linha() const { return linha_; }
    // The edit when it is a data-aware edit, else nullptr.
    plat::DBEdit* codigo() const { return codigo_; }
    QWidget* edit() const { return edit_; }
    QToolButton* botao() const { return botao_; }
    plat::DBEdit* descricao() const { return descricao_; }

    // The lookup, run by a click of the button and by F3 in the edit. F3 acts while the
    // button is enabled, or always when `f3Sempre` (fields whose key outlives the button).
    CampoCodigo* pesquisa(std::function<void()> abre, bool f3Sempre = false);
    // A lookup that returns the chosen value (null: cancelled, nothing changes): the value
    // goes into the field, in edit mode, and the field's exit check runs. Only while the
    // field can be changed. Data-aware edits only.
    CampoCodigo* escolhe(std::function<QVariant()> abre, bool f3Sempre = false);
    // F3 in `outro` does what it does in the edit.
    CampoCodigo* f3Tambem(QWidget* outro);

    // The exit check replaced by the field's own rule (data-aware edits only; an empty
    // rule leaves the check as it is).
    CampoCodigo* saida(std::function<void()> regra);
    // The default exit check: an empty code clears the description; otherwise the
    // description is `coluna` of the row of `tabela` whose `chave` is the code (and which
    // meets `condicao`); no such row: the description is cleared, the warning `mensagem`
    // is shown and the exit is refused, the code kept as typed and the focus in the edit.
    CampoCodigo* verifica(const QString& tabela, const QString& coluna, const QString& chave,
                          const QString& mensagem, const QString& condicao = {});
    // Runs the exit check, as leaving the edit does.
    void sai() const;

    // F3 in `edit` runs `acao` (through the guard) and goes no further; for edits that are
    // no code field of their own.
    static void teclaF3(QWidget* edit, std::function<void()> acao);

private:
    void ligaBotao();
    void f3();

    QWidget* linha_ = nullptr;
    QWidget* edit_ = nullptr;
    plat::DBEdit* codigo_ = nullptr;
    QToolButton* botao_ = nullptr;
    plat::DBEdit* descricao_ = nullptr;
    std::function<void()> abre_;
    bool f3Sempre_ = false;
};
