#pragma once
// Identifiers made of GUIDs and of the clock.

#include <QDateTime>
#include <QString>

// A new GUID as 32 upper-case hexadecimal characters (no braces, no hyphens); empty when none
// can be made.
QString GeraGuidTexto();
// A new GUID in its standard braced text of 38 characters, upper case; empty when none can be made.
QString GeraGuid();

// A document number that identifies a moment: the whole days since 01/01/2018 followed by the
// hour, minute and second, two digits each (18/11/2023 23:59:59 gives 2147235959). The days since
// 2018 outgrow 32 bits on 19/11/2023; from then on the days count from the start of the current
// cycle and the hour carries the cycle's offset (24, 48 or 72), so the number keeps its form, stays
// positive and never repeats one given in the 17 years before it. 0 for moments before 2018.
int CodigoHora2018(const QDateTime& momento);
// The days since the base date of the current five-year cycle (2022, 2027, 2032, 2037, 2042),
// then the hour plus the cycle's offset (0, 24, 48, 72, 0), the minute and the second, two digits
// each, for now; 0 when that does not fit 32 bits.
int CodigoHoraCiclo();
