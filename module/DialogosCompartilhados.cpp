// The shared dialogs' classes live in the framework; this unit only gathers them.
#include "module/DialogosCompartilhados.h"
