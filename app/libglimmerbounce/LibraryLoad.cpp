// The library's exports live in the host layer (host/JniExports.cpp), linked in
// whole; this file only gives the shared-library target a source of its own.
