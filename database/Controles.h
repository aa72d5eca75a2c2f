#pragma once
// Shared routines that switch an editing control between writable and read-only, as the
// editors use them for fields that depend on another field's value.
#include <QString>

class QWidget;

// Acts only on controls of these exact kinds (a kind derived from one of them is left
// alone): QLineEdit, DBEdit, QPlainTextEdit, DBMemo, DateEdit, DBDateEdit,
// DBLookupComboBox, DBComboBox, NumericEdit, DBNumericEdit.
// Enable: enabled, writable, a tab stop, white. Disable: read-only, out of the tab order
// (memos stay tab stops), the style's window colour; the enabled state is kept.
void HabilitaControle(QWidget* controle, bool habilita);

// A deferral edit is usable only when the tax situation allows deferral. Flag -1 with a
// code looks the flag up in "Zelta_fis.Situacao_Tributaria" (no row: 0). Flag 1 enables
// the edit (white); anything else disables it (the style's window colour) and sets its
// bound field to 0 while the data set is editing; a browsing row is left as it is.
void HabilitaCampoDiferimento(const QString& codigoSituacao, QWidget* edit, int diferimento);
