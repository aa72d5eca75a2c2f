#pragma once
// The shared lookup dialogs and the error dialog as the library creates them at load
// (names, classes, order of creation and release are kept by Biblioteca).
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Erro.h"
