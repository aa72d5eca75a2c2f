// The material editor's conversions list ("Compra" tab): its row defaults and checks, and
// the buttons that open the conversion sub-editor.
#include "materials/U_Material_Detalhe.h"
#include "materials/U_Material_Detalhe_Conversao_Unidade.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Guard.h"

#include <QToolButton>

// Installs the row handlers on the query itself, so the defaults and the factor check belong to
// the dataset, not to the sub-editor's controls.
void TF_Material_Detalhe::MontaConversoes() {
    Q_Conversao_Unidade->onNewRecord = [this](plat::Query& q) {
        q.fieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .setValue(Campo(QStringLiteral("CODIGO_MATERIAL")));
        // A new row starts unmarked, so it passes the sub-editor's default check until the user
        // ticks the box.
        q.fieldByName(QStringLiteral("UNIDADE_DEFAULT")).setValue(0);
    };
    Q_Conversao_Unidade->beforePost = [](plat::Query& q) {
        plat::Field& padrao = q.fieldByName(QStringLiteral("UNIDADE_DEFAULT"));
        // Keeps the readable text in step with the flag at each post: 1 gives Sim, any other value
        // gives Não.
        q.fieldByName(QStringLiteral("DESCRICAO_DEFAULT"))
            .setValue(padrao.asInteger() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
        // Zero is refused along with negatives; with the four decimals of the sub-editor's field,
        // 0.0001 is the smallest factor that passes.
        if (q.fieldByName(QStringLiteral("FATOR_CONVERSAO")).asFloat() <= 0) {
            plat::MessageBox(
                TF_Material_Detalhe::tr("Atenção! O Fator de Conversão tem que ser maior que zero"),
                QStringLiteral("Atenção"), plat::MB_ICONWARNING);
            plat::Abort();
        }
    };
    plat::connectGuarded(B_Adiciona_Conversao, &QToolButton::clicked, this,
                         [this](bool) { B_Adiciona_ConversaoClick(); });
    plat::connectGuarded(B_Modifica_Conversao, &QToolButton::clicked, this,
                         [this](bool) { B_Modifica_ConversaoClick(); });
    plat::connectGuarded(B_Exclui_Conversao, &QToolButton::clicked, this,
                         [this](bool) { B_Exclui_ConversaoClick(); });
}

void TF_Material_Detalhe::B_Adiciona_ConversaoClick() {
    // A new material is saved first, before it has its default conversion.
    GravaPrincipal(1);
    // The material code is read only after the save above, and the query is reopened with it, so
    // the new row is added to the list of the material just saved.
    Q_Conversao_Unidade->close();
    Q_Conversao_Unidade->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Campo(QStringLiteral("CODIGO_MATERIAL")));
    Q_Conversao_Unidade->open();
    F_Material_Detalhe_Conversao_Unidade->NovoRegistro(Q_Conversao_Unidade);
}

// The list may not have been opened yet or may hold no rows; in both cases there is no current row
// to edit, and the click does nothing.
void TF_Material_Detalhe::B_Modifica_ConversaoClick() {
    if (!Q_Conversao_Unidade->active() || Q_Conversao_Unidade->isEmpty()) return;
    F_Material_Detalhe_Conversao_Unidade->AlteraRegistro(Q_Conversao_Unidade);
}

// Needs a current row just as editing does; the removal itself is left to the sub-editor, which
// receives the same query.
void TF_Material_Detalhe::B_Exclui_ConversaoClick() {
    if (!Q_Conversao_Unidade->active() || Q_Conversao_Unidade->isEmpty()) return;
    F_Material_Detalhe_Conversao_Unidade->ExcluiRegistro(Q_Conversao_Unidade);
}
