// The simulated chat network behind kestrova::sim: the running cores messages travel between,
// the chat servers of conference factories and the file server.
#pragma once

#include <memory>
#include <string>

namespace kestrova {
class Address;
class Core;
} // namespace kestrova

namespace kestrova::sim::detail {

// Cores join the network when they start and leave it when they stop.
void joinNetwork(const std::shared_ptr<Core> &core);
void leaveNetwork(const Core *core);
// The running core with an account at that address; null when none has one.
std::shared_ptr<Core> coreAt(const std::shared_ptr<const Address> &address);
// Whether a simulated peer is at that address.
bool peerAt(const std::shared_ptr<const Address> &address);
bool chatServerAccepts(const std::shared_ptr<const Address> &factory);
// An identifier unique in the process and across restarts (messages, hosted rooms).
std::string uniqueId(const std::string &prefix);

// The file server: a stored file's key, and what it keeps under a key (false when nothing).
std::string storeFile(const std::string &bytes);
bool fetchFile(const std::string &key, std::string &bytes);
int fileTransferSteps();
bool fileServerFails();

void resetChat();

} // namespace kestrova::sim::detail
