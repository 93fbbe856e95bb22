#pragma once
// The plain-text report preview ("Norva "): one A4 page of Courier New text that grows with its
// lines, a "Fechar" button, and the export of the report as a PDF document. Each caller creates it,
// puts its lines in, and shows it or writes the PDF.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TfmReport : public QDialog {
public:
    explicit TfmReport(QWidget* parent = nullptr);

    QPlainTextEdit* MemoText = nullptr;
    QPushButton* btFechar = nullptr;

    void DefineLinhas(const QStringList& linhas);
    QStringList Linhas() const;
    // Writes the lines on A4 pages (794 x 1123 points of text area, Courier New of height 13) as the
    // PDF file; false when the file could not be written.
    bool GravaPdf(const QString& arquivo) const;
};
