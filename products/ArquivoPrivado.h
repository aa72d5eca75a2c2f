#pragma once
// Files the product windows take out of the database or a document's path and open: only in
// the module's private per-user folder, under a reduced base name whose extension is that of
// the type read from the file's first bytes, and only of the types the caller allows.
#include <QByteArray>
#include <QString>

namespace arquivos {

enum Tipo { Desconhecido, Pdf, Bmp, Jpeg };

// The folder, created (owner only) when missing.
QString PastaPrivada();
Tipo TipoPeloConteudo(const QByteArray& conteudo);
// The file name part of `nome`, without its extension, reduced to letters, digits, '-', '_'
// and blanks, followed by the extension of `tipo`; "arquivo" when nothing is left.
QString NomeSeguro(const QString& nome, Tipo tipo);
// Writes `conteudo` into the private folder under NomeSeguro and returns the path; empty when
// the content is not of a type `aceita` names (bits of Tipo: 1 << Pdf ...) or the file could
// not be written.
QString Grava(const QString& nome, const QByteArray& conteudo, unsigned aceita);
// Opens a file written by Grava with the program associated with its type.
bool Abre(const QString& caminho);

}  // namespace arquivos
