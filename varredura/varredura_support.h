#pragma once
// What the sweep's programs share: the module's session on the program's clone with the
// write log installed, the walker set up for the module's windows (lookups answered with
// their first row, the input boxes of the blocking reason and the copy, the use each
// window belongs to), and the check of one profile's writes.
#include "framework/C_EntryGrid2.h"
#include "tests/support/SessaoTeste.h"

#include "tests/support/EscritasSessao.h"
#include "tests/support/Varredura.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

namespace supr::test::varredura {

using supr::test::Perfil;

// One list window walked from one record: `abre` builds and shows it, `posiciona` makes the
// record current (false when it is not listed, a failure of the test's data).
struct Partida {
    QString nome;
    std::function<TF_EntryGrid2*()> abre;
    std::function<bool(TF_EntryGrid2*)> posiciona;
};

class Ambiente : public supr::test::SessaoTeste {
public:
    std::unique_ptr<supr::test::EscritasSessao> escritas;
    // The values typed into the edits of this object name instead of the walk's own (a
    // valid reason code, an origin code, a new code), from the edit.
    QHash<QString, std::function<QString(QWidget*)>> valores;

    void inicia();
    void termina();

    // The profiles, as QTest data rows.
    static void perfis();

    // Sets the profile, walks each start (its list from the record: "&Altera"/"&Visualiza",
    // a double click on the row, then the whole list window once per list class) and
    // returns the writes the profile forbids, each named by the action that ran when it
    // happened. `tabelasListas`: the tables of the walked lists' rows (schema.table, lower
    // case), for the insert and delete profiles.
    QStringList varre(Perfil perfil, const QList<Partida>& partidas,
                      const QStringList& tabelasListas, QStringList* avisos = nullptr);

    // The walker's settings for the module's windows.
    static supr::test::Varredura::Opcoes opcoes();
};

// The writes of `escritas` that `perfil` forbids, named through the walk's actions.
QStringList proibidas(const QList<supr::test::Escrita>& escritas, const supr::test::Varredura& v,
                      Perfil perfil, const QStringList& tabelasListas);

}  // namespace supr::test::varredura
