#include "PoCatalogueUntilExit.h"

#include "PoEntryList.h"

TPoEntryList &CatalogueUntilExit()
{
    // Held by a static pointer, the catalogue stays reachable: no leak checker reports it.
    static TPoEntryList *const catalogue = [] {
        auto *list = new TPoEntryList;
        list->SetReserveHeap(true);
        return list;
    }();
    return *catalogue;
}
