// SPDX-License-Identifier: MIT
#include "TTestSessionManager.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// The ICE library's own switch, exported though not in its headers (desktop session managers
// that listen on the local socket only use it): no network listener is opened.
extern "C" int _IceTransNoListen(const char* protocol); // NOLINT(bugprone-reserved-identifier)

namespace velmora {

namespace {

// Only the local socket is offered to the client and accepted on.
bool IsLocal(IceListenObj listener) {
    // The string is ours to free. A listener without one counts as not local.
    char* text = IceGetListenConnectionString(listener);
    const bool local = text != nullptr && (std::string(text).starts_with("local/") ||
                                           std::string(text).starts_with("unix/"));
    std::free(text);
    return local;
}

// The ICE library's host-based check: it accepts a client whatever its host name, so a test needs
// no authentication data set up.
Bool AllowLocalClient(char* /*hostName*/) {
    return True;
}

TTestSessionManager& Self(SmPointer data) {
    // The library hands back the pointer stored as manager_data; its callbacks are plain C
    // functions and cannot capture the manager.
    return *static_cast<TTestSessionManager*>(data);
}

} // namespace

TTestSessionManager::TTestSessionManager(std::function<void(const std::string&)> report)
    : m_report(std::move(report)) {
    char error[256] = {};
    // Registers the session protocol with the ICE library before any client can connect. The
    // `this` given here arrives in onNewClient() as `self`, so the manager must not move while
    // clients are served.
    if (SmsInitialize("Velmora tests", "1.0", &TTestSessionManager::onNewClient, this,
                      AllowLocalClient, sizeof error, error) == 0) {
        throw std::runtime_error(std::string("SmsInitialize: ") + error);
    }
    // Must come before IceListenForConnections, which opens the listeners for the transports still
    // allowed.
    for (const char* protocol : {"tcp", "inet", "inet6"}) {
        _IceTransNoListen(protocol);
    }
    if (IceListenForConnections(&m_listenerCount, &m_listeners, sizeof error, error) == 0) {
        throw std::runtime_error(std::string("IceListenForConnections: ") + error);
    }
    for (int i = 0; i < m_listenerCount; ++i) {
        if (IsLocal(m_listeners[i])) {
            IceSetHostBasedAuthProc(m_listeners[i], AllowLocalClient);
            // These are borrowed from m_listeners, which owns every listener and is freed as a
            // whole in the destructor.
            m_localListeners.push_back(m_listeners[i]);
        }
    }
    if (m_localListeners.empty()) {
        throw std::runtime_error("no local ICE listener");
    }
    char* address =
        IceComposeNetworkIdList(static_cast<int>(m_localListeners.size()), m_localListeners.data());
    // The composed list is copied, as the library's string has to be freed by us.
    m_address = address != nullptr ? address : "";
    std::free(address);
}

TTestSessionManager::~TTestSessionManager() {
    for (IceConn connection : m_connections) {
        // Without negotiation the connection closes at once; otherwise the library would first ask
        // the client, and no one would process its answer any more.
        IceSetShutdownNegotiation(connection, False);
        IceCloseConnection(connection);
    }
    IceFreeListenObjs(m_listenerCount, m_listeners);
}

std::vector<int> TTestSessionManager::descriptors() const {
    std::vector<int> result;
    // The set changes whenever a client is accepted or closed, so callers should fetch it again
    // before each wait.
    result.reserve(m_localListeners.size() + m_connections.size());
    for (IceListenObj listener : m_localListeners) {
        result.push_back(IceGetListenConnectionNumber(listener));
    }
    for (IceConn connection : m_connections) {
        result.push_back(IceConnectionNumber(connection));
    }
    return result;
}

void TTestSessionManager::process(int descriptor) {
    for (IceListenObj listener : m_localListeners) {
        if (IceGetListenConnectionNumber(listener) == descriptor) {
            acceptOn(listener);
            return;
        }
    }
    const auto found = std::find_if(m_connections.begin(), m_connections.end(), [&](IceConn c) {
        return IceConnectionNumber(c) == descriptor;
    });
    // A descriptor from an older list may have been closed in the meantime; it is ignored.
    if (found == m_connections.end()) {
        return;
    }
    IceConn connection = *found;
    // Runs the callbacks set in onNewClient(). The close_connection callback erases and closes the
    // connection itself, so `found` may be invalid and `connection` freed afterwards. That is why
    // only the pointer's value is looked up in the list before anything else touches it.
    const IceProcessMessagesStatus status = IceProcessMessages(connection, nullptr, nullptr);
    const bool closedByProtocol =
        std::find(m_connections.begin(), m_connections.end(), connection) == m_connections.end();
    if (closedByProtocol) {
        return;
    }
    if (status == IceProcessMessagesIOError ||
        IceConnectionStatus(connection) == IceConnectRejected) {
        m_connections.erase(std::find(m_connections.begin(), m_connections.end(), connection));
        // The client's session object refers to the ICE connection, so it is cleaned up before the
        // connection is closed.
        if (m_client != nullptr && SmsGetIceConnection(m_client) == connection) {
            SmsCleanUp(m_client);
            forgetClient();
        }
        IceSetShutdownNegotiation(connection, False);
        IceCloseConnection(connection);
    }
}

void TTestSessionManager::acceptOn(IceListenObj listener) {
    IceAcceptStatus status = IceAcceptFailure;
    IceConn connection = IceAcceptConnection(listener, &status);
    // Success here means only that the socket was accepted. The ICE handshake goes on in later
    // calls of process(), where a rejected connection is dropped.
    if (connection != nullptr && status == IceAcceptSuccess) {
        m_connections.push_back(connection);
    }
}

void TTestSessionManager::forgetClient() {
    // Cleared before the report, so hasClient() is already false inside the callback. Callers must
    // have called SmsCleanUp first.
    m_client = nullptr;
    m_report("closed");
}

void TTestSessionManager::checkpoint() {
    // Makes the save_yourself_done callback answer with SmsSaveComplete. Like the three requests
    // below, this needs a registered client, so check hasClient() first.
    m_shutdown = false;
    SmsSaveYourself(m_client, SmSaveBoth, False, SmInteractStyleNone, False);
}

void TTestSessionManager::beginShutdown() {
    // Keeps save_yourself_done from sending SmsSaveComplete: after saving, the client waits for
    // die() or cancelShutdown().
    m_shutdown = true;
    SmsSaveYourself(m_client, SmSaveBoth, True, SmInteractStyleAny, False);
}

void TTestSessionManager::cancelShutdown() {
    // A save that finishes after this point is answered as a checkpoint's would be.
    m_shutdown = false;
    SmsShutdownCancelled(m_client);
}

void TTestSessionManager::die() {
    SmsDie(m_client);
}

Status TTestSessionManager::onNewClient(SmsConn /*connection*/, SmPointer self, unsigned long* mask,
                                        SmsCallbacks* callbacks, char** /*failureReason*/) {
    *callbacks = SmsCallbacks{};
    callbacks->register_client.manager_data = self;
    callbacks->register_client.callback = [](SmsConn connection, SmPointer data, char*) -> Status {
        TTestSessionManager& manager = Self(data);
        // A new id is generated for each registration; the previous id a client offers is not
        // looked at.
        char* id = SmsGenerateClientID(connection);
        static char fallbackId[] = "1velmora-test-client";
        SmsRegisterClientReply(connection, id != nullptr ? id : fallbackId);
        std::free(id);
        manager.m_client = connection;
        manager.m_report("registered");
        return 1;
    };
    callbacks->interact_request.manager_data = self;
    callbacks->interact_request.callback = [](SmsConn connection, SmPointer data, int) {
        Self(data).m_report("interact-request");
        // Permission is granted at once, as there is no other client whose dialog would have to
        // finish first.
        SmsInteract(connection);
    };
    callbacks->interact_done.manager_data = self;
    callbacks->interact_done.callback = [](SmsConn, SmPointer data, Bool cancel) {
        // A cancel is only reported here; the shutdown goes on until cancelShutdown() is called.
        Self(data).m_report(cancel != False ? "interact-done=cancel" : "interact-done");
    };
    callbacks->save_yourself_request.manager_data = self;
    callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {
    };
    callbacks->save_yourself_phase2_request.manager_data = self;
    callbacks->save_yourself_phase2_request.callback = [](SmsConn connection, SmPointer) {
        // The second phase normally waits until the other clients have saved. With a single client
        // it can start right away.
        SmsSaveYourselfPhase2(connection);
    };
    callbacks->save_yourself_done.manager_data = self;
    callbacks->save_yourself_done.callback = [](SmsConn connection, SmPointer data, Bool success) {
        TTestSessionManager& manager = Self(data);
        manager.m_report(success != False ? "save-done=1" : "save-done=0");
        if (!manager.m_shutdown) {
            SmsSaveComplete(connection);
        }
    };
    callbacks->close_connection.manager_data = self;
    callbacks->close_connection.callback = [](SmsConn connection, SmPointer data, int count,
                                              char** reasons) {
        TTestSessionManager& manager = Self(data);
        SmFreeReasons(count, reasons);
        // Fetched before SmsCleanUp, which frees `connection`. Erasing the ICE connection from the
        // list is what tells process() not to touch it again.
        IceConn ice = SmsGetIceConnection(connection);
        SmsCleanUp(connection);
        std::erase(manager.m_connections, ice);
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice);
        manager.forgetClient();
    };
    callbacks->set_properties.manager_data = self;
    callbacks->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp** properties) {
        // The callback owns the properties and their array. Nothing is stored, which is why
        // get_properties below returns none.
        for (int i = 0; i < count; ++i) {
            SmFreeProperty(properties[i]);
        }
        std::free(static_cast<void*>(properties));
    };
    callbacks->delete_properties.manager_data = self;
    callbacks->delete_properties.callback = [](SmsConn, SmPointer, int count, char** names) {
        for (int i = 0; i < count; ++i) {
            std::free(names[i]);
        }
        std::free(static_cast<void*>(names));
    };
    callbacks->get_properties.manager_data = self;
    callbacks->get_properties.callback = [](SmsConn connection, SmPointer) {
        SmsReturnProperties(connection, 0, nullptr);
    };
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    // Nonzero accepts the client. Each callback set above also needs its bit in the mask, or the
    // library does not take it over.
    return 1;
}

} // namespace velmora
