// SPDX-License-Identifier: MIT
#pragma once

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// A minimal X session manager (XSMP over ICE) for one client: it listens on a local socket
/// only, registers whoever connects, and sends the requests a desktop session sends at a
/// checkpoint, at a logout (then cancelled or carried out). What the client answers is
/// passed to `report` as one word or "word=value".
class TTestSessionManager {
public:
    explicit TTestSessionManager(std::function<void(const std::string&)> report);
    ~TTestSessionManager();
    TTestSessionManager(const TTestSessionManager&) = delete;
    TTestSessionManager& operator=(const TTestSessionManager&) = delete;

    /// The value a client needs in SESSION_MANAGER to reach this manager.
    const std::string& address() const { return m_address; }

    /// The descriptors to wait on for reading; call process() when one is readable.
    std::vector<int> descriptors() const;
    void process(int descriptor);

    bool hasClient() const { return m_client != nullptr; }

    /// "Save yourself" without a shutdown, as a checkpoint ("save session") sends it.
    void checkpoint();
    /// "Save yourself" with a shutdown, as a logout sends it; the client may ask to interact.
    void beginShutdown();
    void cancelShutdown();
    void die();

private:
    static Status onNewClient(SmsConn connection, SmPointer self, unsigned long* mask,
                              SmsCallbacks* callbacks, char** failureReason);
    void acceptOn(IceListenObj listener);
    void forgetClient();

    std::function<void(const std::string&)> m_report;
    int m_listenerCount = 0;
    IceListenObj* m_listeners = nullptr;
    std::vector<IceListenObj> m_localListeners;
    std::string m_address;
    std::vector<IceConn> m_connections;
    SmsConn m_client = nullptr;
    bool m_shutdown = false;
};

} // namespace velmora
