#pragma once
// The write permission of each use of a window (platform/WritePermission.h), as the list
// windows and record editors set it: what a derived window asks of the use in progress, and
// how it runs an action of its own as one use.
#include "platform/WritePermission.h"

#include <functional>

class TF_DetailGridBase;
class TF_EntryGrid2;

// The editor's use in progress writes nothing (entered by "&Altera" without the alter right,
// a consultation, or inside such a use): its own implicit saves are skipped and closing
// drops what was typed. False outside any use.
bool UsoSomenteLeitura(const TF_DetailGridBase* editor);
// The editor's use in progress may delete the record it is about (true outside a use).
bool UsoPermiteExcluirRegistro(const TF_DetailGridBase* editor);

// Runs `acao` as one use of the list: it writes what `permitido` allows, whatever use opened
// the list (a list opened from an editor has uses of its own).
void UsaLista(const TF_EntryGrid2* lista, const plat::WriteGrant& permitido,
              const std::function<void()>& acao);
