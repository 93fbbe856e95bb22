#pragma once
// How the process holds on to the memory it frees. Every sale builds, signs and checks documents of
// some hundred kilobytes; left to its defaults, the C library hands the top of the heap back to the
// system after each document and the next one takes it again page by page (dozens of page faults
// per document, each one a trip through the kernel that clears a page). The program keeps a few
// megabytes of freed memory at hand instead.

// Sets the allocator of the process once, at start-up, before its threads are made: blocks under
// 4 MB come from the heap, up to 8 MB freed at its top stay with the process and the heap grows by
// 1 MB more than it needs. False when the allocator refused a setting (a sanitizer's allocator
// takes none): the program then runs on the defaults.
bool AjustaAlocacaoMemoria();
