#include "fiscal/model/Conversao.h"

#include <QAnyStringView>
#include <QUtf8StringView>

bool CodigoIgualTexto(const QString& s, const char* codigo)
{
    // Unicode case folding: two texts are equal only when they differ in nothing but letter case.
    return QAnyStringView::compare(QStringView(s), QUtf8StringView(codigo), Qt::CaseInsensitive) == 0;
}
