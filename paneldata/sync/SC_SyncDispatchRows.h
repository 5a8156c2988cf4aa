#pragma once

// The receive dispatch's rows for the synchronisation packets, which fill
// the panel data: the start-up adds them with the page handlers, before
// the link runs.
namespace SC_SyncDispatchRows {

void addToDispatchTable();

} // namespace SC_SyncDispatchRows
