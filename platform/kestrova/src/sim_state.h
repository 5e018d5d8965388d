// The simulated servers and switches behind kestrova::sim, as the library itself reads them.
#pragma once

#include "kestrova/sim.h"

#include <list>
#include <memory>
#include <string>

namespace kestrova {
class AccountDevice;
class Address;
class AudioDevice;
class ConferenceInfo;
class Core;
class DialPlan;
class Friend;
} // namespace kestrova

namespace kestrova::sim::detail {

// The content the provisioning server answers for uri; false when nothing answers there.
bool provisioningAnswer(const std::string &uri, std::string &content);
// The version server under urlRoot; false when nothing answers there.
bool versionServer(const std::string &urlRoot, std::string &latestVersion, std::string &downloadUrl);
// The log server at url accepts uploads and answers with link; false when nothing answers.
bool logUploadServer(const std::string &url, std::string &link);
void recordLogUpload(const std::string &url, const std::string &content);
bool limeAvailable();
void recordAbortedAuthentication(const std::string &username);
void recordOperation(const std::string &name);
// The plans sim::setDialPlans gave; false when the library's table stands.
bool dialPlans(std::list<std::shared_ptr<DialPlan>> &plans);
void resetServers();

// The simulated clock, milliseconds.
long long nowMs();
// The registrar of the domain; false when it has none.
bool registrar(const std::string &domain, Registrar &registrar);
// What the peer at the address does with calls placed to it (Ring without a peer).
Peer::Answer peerAnswer(const std::shared_ptr<const Address> &address);
// The peer made for the address by sim::peer(); null when none was.
std::shared_ptr<Peer> existingPeer(const std::shared_ptr<const Address> &address);
std::shared_ptr<ConferenceInfo> meetingAt(const std::shared_ptr<const Address> &uri);
// The entries of the directory at serverUrl, one contact object per entry; counts a search.
std::list<std::shared_ptr<Friend>> searchDirectory(const std::string &serverUrl);
// Whether the test side gave entries to the directory at serverUrl.
bool hasDirectory(const std::string &serverUrl);
std::list<std::shared_ptr<AudioDevice>> audioDevices();
void resetNetwork();

// The account-manager server: the next answer scripted for that kind of request (false: none);
// the devices of an identity (the same objects each time); the removal of one of them.
bool accountManagerAnswer(int requestType, AccountManagerAnswer &answer);
std::list<std::shared_ptr<AccountDevice>> accountDevices(const std::string &identity);
bool removeAccountDevice(const std::string &identity, const std::string &uuid);
void recordAccountManagerRequest(int requestType, const std::vector<std::string> &arguments);
void resetAccountManager();

} // namespace kestrova::sim::detail
