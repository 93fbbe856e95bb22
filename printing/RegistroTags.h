#pragma once
// The tags of the receipt printer's tag language, with their help texts, registered once in
// their fixed order (which is also the order of the printed tag list).

class TVEZuTagProcessor;

void RegistraTagsPosPrinter(TVEZuTagProcessor& processador);
