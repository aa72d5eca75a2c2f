#pragma once
// A CSV file as spreadsheets of the users' region read it: UTF-8 with a byte order mark,
// CRLF line ends, fields separated by ";". Numbers carry no thousands separator and a
// decimal comma, dates are dd/mm/yyyy (with hh:mm:ss when the value has a time of day),
// texts are quoted only when they hold ";", a quote or a line break (quotes doubled), and a
// text starting with "=", "+", "-" or "@" gets an apostrophe first, so that a spreadsheet
// never runs a value as a formula.
//
// The file is written beside its final name and takes that name only at conclui(): until
// then, and after desiste() or a failure, the file that was there stays as it was.
#include "platform/Query.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace csv {

// One value of a field of that type, as a field of the file (quoted where needed).
QString Campo(const QVariant& valor, plat::FieldType tipo);
// A text as a field of the file.
QString Texto(const QString& texto);
// The fields as one line, line end included.
QString Linha(const QStringList& campos);

}  // namespace csv

class EscritorCsv {
public:
    explicit EscritorCsv(const QString& arquivo);
    ~EscritorCsv();  // a file not concluded is dropped

    // Starts the file (the byte order mark); false when it cannot be created.
    bool abre();
    // Writes one line; false when the write failed.
    bool linha(const QStringList& campos);
    // Gives the file its name, replacing what was there; false when that failed.
    bool conclui();
    // Drops what was written; the file that was there stays.
    void desiste();
    QString erro() const { return arquivo_.errorString(); }

private:
    QSaveFile arquivo_;
};
