#pragma once
// The tax rows that the terminal writes itself: the ICMS and FCP rates of the 27 states (icms_uf) and
// the FCP rates by NCM prefix (fcp_ncm, one column per state).

#include <QString>
#include <QStringList>

// The 27 state columns of fcp_ncm, in the table's order.
const QStringList& EstadosFcp();
// One INSERT of the 27 rows of icms_uf (uf, icms, fcp), in their order.
QString ComandoIcmsUfPadrao();
// One INSERT of the 20 rows of fcp_ncm; the states without a rate get 0.
QString ComandoFcpNcmPadrao();
