#pragma once
// The material data set of the main window: the list statement (the materials of one kind
// and one situation that the session's user may maintain, with the display columns of the
// list and of the editor) and the statements that write a material row. The list window
// owns the data set; the material editor edits its rows in place and saves them through
// these statements.
#include "platform/Query.h"

#include <QStringList>

namespace materiais {

// The list statement. Parameters: tipo_material (M, P or S) and SITUACAO (D or B). A
// material with several product rows comes once per product row; a row's key is the
// material's code with SEQUENCIAL_PRODUTO (the last column, null without product rows).
QStringList SqlListaMateriais();

// Rows of Q_Material read again from the database in place of those held (plat::refreshRows):
// the current row by its key, before the editor opens on it; every row of material `codigo`,
// after it was saved through one of them.
void ReleLinhaAtual(plat::Query& q);
void ReleLinhasMaterial(plat::Query& q, const QVariant& codigo);

// Insert, modify and delete on ZELTA_MAT.MATERIAL. The insert writes LOTE_ECONOMICO and not
// ABC, the modify ABC and not LOTE_ECONOMICO; the situation, the audit columns and the
// columns kept for the suite's other modules are never written here. Modify and delete
// find the row by its old code.
QStringList SqlInsereMaterial();
// The columns the insert statement writes, in its order.
QStringList ColunasInsereMaterial();
QStringList SqlAlteraMaterial();
QStringList SqlExcluiMaterial();

// The display format of a field of the material data set ("##,###,##0.00" style for
// numbers), empty for a field shown as it stands. The same for the list and the editor.
QString FormatoExibicao(const QString& campo);

// Sets a field of the material row being edited (put into edit first); a null value or
// empty text clears it.
void DefineCampoMaterial(plat::Query& q, const QString& nome, const QVariant& valor);

// Sets up `q` as Q_Material: the list statement, cached updates through `upd` (filled with
// the three statements above; not owned by the query).
void ConfiguraQ_Material(plat::Query& q, plat::UpdateSql& upd);

}  // namespace materiais
