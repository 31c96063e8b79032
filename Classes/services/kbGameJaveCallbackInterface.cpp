/*
 * Keeps one unowned receiver pointer; a receiver must reset it to null before it dies.
 */
#include "services/kbGameJaveCallbackInterface.h"

namespace {
kbGameJaveCallbackInterface* g_receiver = nullptr;
}

kbGameJaveCallbackInterface* kbGameJaveCallbackInterface::receiver() {
    return g_receiver;
}

void kbGameJaveCallbackInterface::setReceiver(kbGameJaveCallbackInterface* receiver) {
    g_receiver = receiver;
}
