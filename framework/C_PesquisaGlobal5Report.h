#pragma once
// The field search with an active/inactive filter and, when asked, the choice of several
// rows through a selection column SEL (0 or 1) that the caller's statement carries first.
#include "framework/C_PesquisaGlobal5.h"

#include <QCheckBox>
#include <memory>

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;  // not read
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    // Filled by the caller before Open; back to its defaults after every use.
    TParametrosPesquisa parametrosPesquisa;

    QToolButton* B_SelecionarTodos;
    QToolButton* B_DesmarcarTodos;
    QToolButton* B_InverterSelecao;
    QFrame* Panel_Ativo;
    QCheckBox* CheckBox_Ativos;
    QCheckBox* CheckBox_Inativos;

    // One text per chosen row, or none when cancelled (or when the lookup failed).
    std::unique_ptr<QStringList> Open();

    void Pesquisar() override;
    void FormShow() override;
    void B_OKClick() override;

protected:
    QStringList CamposPesquisaveis() const override;
    void RemoveCondicao() override;
    void CompletaSql() override;

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void MarcaLinhas(Marca marca);
    void MarcaLinhaAtual(int valor);
    bool LinhaAtiva(int linha) const;
    void AjustaColunas();
    QStringList linhasBase_;
    bool multipla_ = false;
    QString campoAtivo_;
    std::unique_ptr<QStringList> escolhidos_;
};
