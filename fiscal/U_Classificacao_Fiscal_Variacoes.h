#pragma once
// The dialogs of a fiscal classification's variations.
#include "fiscal/U_ClassificacaoFiscalDetalheCliente.h"
#include "fiscal/U_ClassificacaoFiscalDetalheFCP.h"
#include "fiscal/U_ClassificacaoFiscalDetalhePISCOFINSCFOP.h"
#include "fiscal/U_Classificacao_Fiscal_Detalhe_IPI_CFOP.h"
