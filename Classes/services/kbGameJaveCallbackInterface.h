#pragma once
// Notifications from the host activity that reach the controller. The host side
// finds the receiver through receiver(), so it needs nothing of the scenes.

class kbGameJaveCallbackInterface {
  public:
    virtual ~kbGameJaveCallbackInterface() = default;
    virtual int onJavaCall(int kind, int value, int extra) = 0;
    virtual int onJavaCallLeaderBoard(const char* name, const char* picture, const char* score,
                                      const char* extra, int isMe) = 0;

    // The controller registers itself while it exists; null otherwise.
    static kbGameJaveCallbackInterface* receiver();
    static void setReceiver(kbGameJaveCallbackInterface* receiver);
};
