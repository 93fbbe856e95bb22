#pragma once
// The document numbers of card payments outside a sale (the TEF request's 001-000): one more at
// every payment, kept beside the program (TefAvulso.seq), so that no two payments of the terminal
// share a number and an old pending answer is never taken for a new payment.

// The next number; the first one of a terminal comes from the clock (seconds since 2020), later
// ones count up, back to 1 after 999999999.
int ProximoDocumentoTefAvulso();
