#pragma once
// The page frame shared by the two generations of report bases: A4, margins of 10 mm,
// a page header with the company's logo, the title and a line, a page footer with the
// company line, the date and time of printing and the page number. The listings built on
// it place their columns here too, the same way for both generations.
#include "platform/BandReport.h"

class QWidget;

class TF_Relatorio_Base : public plat::BandReport {
    Q_OBJECT
public:
    // What differs between the generations.
    struct Quadro {
        int larguraLogo;
        QString fonteTitulo;
        QString linhaCabecalho;  // names of the header's and the footer's lines
        QString linhaRodape;
        QString empresa;      // the company line of the footer
        bool empresaNaBanda;  // that line placed against the band's edge
    };
    TF_Relatorio_Base(const Quadro& quadro, QObject* parent);

    plat::ReportBand* QRBand2;  // page header
    plat::ReportImage* QRImage1;
    plat::ReportLabel* QRLabel1;  // title
    plat::ReportBand* QRBand4;    // page footer
    plat::ReportLabel* QRLabel4;
    plat::ReportLabel* QRLabel5;
    plat::ReportSysData* QRSysData1;
    plat::ReportLabel* QRLabel6;
    plat::ReportSysData* QRSysData2;

    // The company's logo into QRImage1, once per report; a company without a logo leaves
    // the area empty, and no failure stops the printing.
    void CarregaLogo();

    // The report library's preview, modal; the report is made when it opens.
    virtual void Preview();

protected:
    plat::ReportShape* linhaCabecalho_;
    plat::ReportShape* linhaRodape_;

    // The listing's frame: no lines of header and footer, a frame line along the footer's
    // top instead.
    void PreparaListagem();
    // Places one column: its title in `cabecalho`, its field in `detalhe`. Turns the page
    // to landscape once when the column does not fit the portrait width; false (nothing
    // added) when it does not fit even then.
    bool AdicionaColuna(plat::ReportBand* cabecalho, plat::ReportBand* detalhe,
                        const QString& titulo, const QString& campo, double largura,
                        Qt::Alignment alinhamentoTitulo, Qt::Alignment alinhamentoTexto,
                        const QString& formato);
    QWidget* janelaDona() const;
};
