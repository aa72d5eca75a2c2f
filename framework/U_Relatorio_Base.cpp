/*
 * Builds the common page header and footer of the reports and places listing columns between them.
 * The constructor creates the bands from the Quadro values and hooks the logo loading to
 * BeforePrint, so the picture is fetched when printing starts and not at construction. A listing
 * calls PreparaListagem() for its frame and then AdicionaColuna() once per column, from left to
 * right. Each column's position comes from the titles already in the header band, and a column
 * that is too wide may turn the whole page to landscape.
 */
#include "framework/U_Relatorio_Base.h"

#include "database/Rotinas.h"
#include "platform/ReportPreview.h"

#include <QWidget>

namespace {
// How far the footer's right-hand items move when the page turns to landscape: the
// difference of the two band widths.
constexpr double deslocamentoPaisagem = 328;
}  // namespace

TF_Relatorio_Base::TF_Relatorio_Base(const Quadro& q, QObject* parent) : plat::BandReport(parent) {
    // Band width at construction; the lines and right-hand items placed from it aren't
    // recalculated when the page turns later.
    const double largura = bandWidth();

    QRBand2 = new plat::ReportBand(plat::ReportBand::PageHeader, this);
    QRBand2->setObjectName(QStringLiteral("QRBand2"));
    // The logo ends at 47 and the line below it covers 49 to 55, so the content just fits in the
    // 56.
    QRBand2->Height = 56;
    QRImage1 = new plat::ReportImage(QRBand2);
    QRImage1->setObjectName(QStringLiteral("QRImage1"));
    QRImage1->setGeometry(0, 0, q.larguraLogo, 47);
    QRLabel1 = new plat::ReportLabel(QRBand2);
    QRLabel1->setObjectName(QStringLiteral("QRLabel1"));
    QRLabel1->setText(tr("Título do Relatório"));
    QRLabel1->setGeometry(largura - 400, 10, 400, 24);
    QRLabel1->AlignToBand = true;
    QRLabel1->Alignment = Qt::AlignRight;
    QRLabel1->AutoSize = true;
    QRLabel1->Font = QFont(q.fonteTitulo, 14);
    linhaCabecalho_ = new plat::ReportShape(QRBand2);
    linhaCabecalho_->setObjectName(q.linhaCabecalho);
    linhaCabecalho_->setGeometry(0, 49, largura, 6);

    QRBand4 = new plat::ReportBand(plat::ReportBand::PageFooter, this);
    QRBand4->setObjectName(QStringLiteral("QRBand4"));
    QRBand4->Height = 20;
    linhaRodape_ = new plat::ReportShape(QRBand4);
    linhaRodape_->setObjectName(q.linhaRodape);
    linhaRodape_->setGeometry(0, 0, largura, 3);
    // Footer labels share one top and height, so they stay level with the date and page number
    // items, which use the same 5 and 14.
    auto rotulo = [this](const char* nome, const QString& texto, double x, double w) {
        auto* l = new plat::ReportLabel(QRBand4);
        l->setObjectName(QLatin1String(nome));
        l->setText(texto);
        l->setGeometry(x, 5, w, 14);
        l->AutoSize = true;
        return l;
    };
    QRLabel4 = rotulo("QRLabel4", q.empresa, 0, 250);
    QRLabel4->AlignToBand = q.empresaNaBanda;
    QRLabel5 = rotulo("QRLabel5", tr("Emissão:"), 400, 46);
    QRSysData1 = new plat::ReportSysData(QRBand4, plat::ReportSysData::DateTime);
    QRSysData1->setObjectName(QStringLiteral("QRSysData1"));
    QRSysData1->setGeometry(448, 5, 120, 14);
    QRLabel6 = rotulo("QRLabel6", tr("Página:"), 628, 44);
    QRSysData2 = new plat::ReportSysData(QRBand4, plat::ReportSysData::PageNumber);
    QRSysData2->setObjectName(QStringLiteral("QRSysData2"));
    // Ends exactly at the band's right edge, whatever its width, while the items before it have
    // fixed positions.
    QRSysData2->setGeometry(largura - 40, 5, 40, 14);
    QRSysData2->Alignment = Qt::AlignRight;
    QRSysData2->AlignToBand = true;

    // Assigning another BeforePrint replaces this one; the new function must call CarregaLogo()
    // itself to keep the logo.
    BeforePrint = [this] { CarregaLogo(); };
}

void TF_Relatorio_Base::CarregaLogo() {
    // Tag serves as the "already tried" mark. A disabled image returns without setting it, so
    // enabling the image later still allows the load.
    if (!QRImage1->Enabled || QRImage1->Tag != 0) return;
    // Set before the attempt, so a failed load isn't repeated on the next printing.
    QRImage1->Tag = 1;
    try {
        QRImage1->Picture = LogotipoEmpresa();
    } catch (...) {
        // Printing goes on without the logo.
        QRImage1->Picture = QImage();
    }
}

// Climbs the parent chain to the nearest widget, since the direct parent may be a plain QObject.
// Without one the result is null and the preview has no parent window.
QWidget* TF_Relatorio_Base::janelaDona() const {
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o)) return w;
    return nullptr;
}

void TF_Relatorio_Base::Preview() {
    plat::ReportPreview previa(this, janelaDona());
    previa.exec();
}

void TF_Relatorio_Base::PreparaListagem() {
    // The two shapes keep the width given in the constructor, and AdicionaColuna() doesn't stretch
    // them when it turns the page.
    linhaCabecalho_->Enabled = false;
    linhaRodape_->Enabled = false;
    QRBand4->FrameTop = true;
}

bool TF_Relatorio_Base::AdicionaColuna(plat::ReportBand* cabecalho, plat::ReportBand* detalhe,
                                       const QString& titulo, const QString& campo, double largura,
                                       Qt::Alignment alinhamentoTitulo,
                                       Qt::Alignment alinhamentoTexto, const QString& formato) {
    // Ten pixels after the rightmost title already there; the first at 1.
    double maisADireita = -1;
    for (const plat::ReportItem* i : cabecalho->items())
        maisADireita = std::max(maisADireita, i->Left + i->Width);
    // A first column of width 100 covers 1 to 101, so the second starts at 111.
    const double esquerda = maisADireita < 0 ? 1 : maisADireita + 10;

    auto* rotulo = new plat::ReportLabel(cabecalho);
    rotulo->setText(titulo);
    rotulo->setGeometry(esquerda, 1, largura, cabecalho->Height - 2);
    rotulo->Font.setBold(true);
    rotulo->Font.setPixelSize(12);
    rotulo->Alignment = alinhamentoTitulo;

    auto* texto = new plat::ReportDBText(detalhe);
    texto->DataField = campo;
    texto->DisplayFormat = formato;
    texto->setGeometry(esquerda, 1, largura, detalhe->Height - 2);
    texto->Font.setPixelSize(12);
    texto->Alignment = alinhamentoTexto;

    // Title and field have the same left edge and width, so testing the field covers both.
    const double direita = texto->Left + texto->Width;
    // The orientation test makes the turn happen once; a second shift would push the footer items
    // off the page.
    if (direita > detalhe->width() && Orientation == QPageLayout::Portrait) {
        Orientation = QPageLayout::Landscape;
        // Only the items right of the company line move: the "Emissão:" label goes from 400 to 728
        // and its date from 448 to 776, keeping their distance.
        for (plat::ReportItem* i :
             {static_cast<plat::ReportItem*>(QRLabel5), static_cast<plat::ReportItem*>(QRSysData1),
              static_cast<plat::ReportItem*>(QRLabel6), static_cast<plat::ReportItem*>(QRSysData2)})
            i->Left += deslocamentoPaisagem;
    }
    // The width is read again because the turn may have widened the band. A column ending 100 past
    // the portrait edge now fits, while one ending 400 past it exceeds the 328 gained and is
    // refused. The page stays landscape in that case too.
    if (direita > detalhe->width()) {
        // Both items must go: a title left in `cabecalho` would push the next column to its right.
        delete rotulo;
        delete texto;
        return false;
    }
    return true;
}
