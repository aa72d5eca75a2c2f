#pragma once
// The columns of a product row (ZELTA_VEN.PRODUTO) that the module writes: the editor's
// insert and update statements, and the copy of a material, which starts from them.
#include <QStringList>

namespace materiais {

// Written as they stand, in the statements' order (SEQUENCIAL_PRODUTO first). SITUACAO and
// USUARIO_APROVACAO (always 0) and DESCRICAO (from the view's DESCRICAO_PRODUTO) apart.
QStringList ColunasProduto();
// Written with NULL as 0.
QStringList ColunasProdutoZeroSeNulo();

}  // namespace materiais
