#pragma once
// Every window fits a 1366x768 screen: what is left of it once the taskbar and the title
// bar are taken off is the most a window's client area opens at, and the least its layout
// may ask for. A window whose layout asks for more gets its tab pages scrolled inside
// their tabs; its opening size is capped.
#include <QSize>

class QWidget;

namespace tela {

inline constexpr QSize kLimite{1340, 690};

// Before the first show: scrolls the window's tab pages when its layout needs more than
// the limit, then caps the size it opens at.
void CabeNaTela(QWidget* janela);
// The page's layout and controls go into a scroll area inside the page (the page stays the
// tab's own widget). A page without a layout, or already scrolled, stays as it is.
void Rola(QWidget* pagina);

}  // namespace tela
