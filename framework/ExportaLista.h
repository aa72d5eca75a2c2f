#pragma once
// "E&xportar" of the list windows: the list as shown (its statement with the filter and the
// order in force, the grid's visible columns in their order, under their titles) written to
// a CSV file the user names (framework/EscritorCsv.h).
//
// What is exported is what the database holds for the list's statement, read again on a
// data set of its own, a block at a time: changes not yet saved are not in it, the list's
// own rows and current row are left alone, and memory stays flat however long the list.
#include "platform/Query.h"

#include <QList>
#include <QString>
#include <functional>

class TF_EntryGrid2;
namespace plat {
class Grid;
}

struct ColunaExportada {
    QString campo;
    QString titulo;
};

// The columns the grid shows, in the order shown.
QList<ColunaExportada> ColunasVisiveis(const plat::Grid* grade);

// Writes the saved rows of `lista`'s statement (its text and parameters as they are now)
// to `arquivo`. `progresso` hears the rows written and the total now and then; when it
// answers false the export stops. True when the file was completed; false when stopped,
// the file that was there left as it was. A failure throws, leaving it as well.
bool ExportaCsv(plat::Query& lista, const QList<ColunaExportada>& colunas, const QString& arquivo,
                const std::function<bool(int, int)>& progresso = {});

// The menu item: asks for the file (and before replacing one), then exports with a
// progress dialog that can cancel.
void ExportaLista(TF_EntryGrid2* janela);
