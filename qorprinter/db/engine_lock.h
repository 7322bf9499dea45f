#pragma once

#include <chrono>

namespace qor::db {

// The embedded engine serialises its start-up in every process on the machine through one lock
// file in its lock folder ($FIREBIRD_LOCK, /tmp/firebird by default), and waits for it without a
// limit. Each process holds it only for a moment; a process that keeps it (one stuck while ending)
// would make every later start wait forever without a word.
//
// Returns as soon as that lock is free, waiting at most `patience`; throws DatabaseError of kind
// EngineBusy, naming the lock file, when it stays taken. Nothing to check when the lock file does
// not exist yet (no process has started the engine) or cannot be opened (the engine will say why).
void waitForEngineStartLock(std::chrono::milliseconds patience = std::chrono::seconds(3));

}  // namespace qor::db
