#include "printing/reports/TFiltroPdf.h"

#include "printing/reports/TRelatorioBandas.h"

#include <QApplication>
#include <QProgressDialog>

#include <memory>

namespace {

// The progress window of one export, when it is asked for and the program has windows. Qt shows
// it only once the export has run for a while (its minimum duration), so a receipt of one page
// never flashes one.
class TProgressoExportacao {
public:
    TProgressoExportacao(bool mostra, int paginas)
    {
        if (!mostra || paginas < 2 || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        janela_ = std::make_unique<QProgressDialog>(QStringLiteral("Gerando PDF..."), QString(), 0, paginas);
        janela_->setWindowTitle(QStringLiteral("PDF"));
        janela_->setWindowModality(Qt::ApplicationModal);
        janela_->setValue(0);
    }

    TRelatorioBandas::TPaginaDesenhada AoDesenhar() const
    {
        if (!janela_)
            return {};
        return [janela = janela_.get()](int pagina) { janela->setValue(pagina); };
    }

private:
    std::unique_ptr<QProgressDialog> janela_;
};

} // namespace

void TFiltroPdf::Exporta(const TRelatorioBandas& relatorio) const
{
    const TProgressoExportacao progresso(MostraProgresso, relatorio.Paginas());
    relatorio.GravaPdf(Arquivo, progresso.AoDesenhar());
}

void TFiltroPdf::Exporta(const TRelatorioBandas& relatorio, QByteArray& stream) const
{
    const TProgressoExportacao progresso(MostraProgresso, relatorio.Paginas());
    stream = relatorio.GravaPdf(progresso.AoDesenhar());
}
