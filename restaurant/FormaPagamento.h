#pragma once
// The payment kinds of the till, in the order of their codes (0 to 11): cash, debit, credit,
// cheque, stand-alone card terminal, meal voucher, food voucher, agreement, voucher, bank slip,
// digital wallet and Pix.

enum TFormaPagamento { fpDin, fpDeb, fpCre, fpChe, fpPos, fpRef, fpAli, fpCvn, fpVou, fpBco, fpDig, fpPix };
