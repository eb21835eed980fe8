#pragma once

class TPoEntryList;

/// A catalogue for a batch run: it lives until the process ends and is never freed. The system
/// takes back the memory of a large catalogue at once at the exit, much faster than freeing its
/// entries one by one would (a sizable part of a run on a catalogue of a million entries). Its
/// loads grow the heap at once for the entries, on huge pages where the system gives them.
TPoEntryList &CatalogueUntilExit();
