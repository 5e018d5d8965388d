// Test-control side of the telephony core stand-in.
#pragma once

#include "kestrova/enums.h"

#include <string>
#include <vector>

namespace kestrova::sim {

// Brings the process-wide simulation back to its initial state between tests: also the
// logging service's domain and level, the log collection settings (not its listeners) and the
// simulated servers.
void reset();

// A message of the library itself (any domain), written from the calling thread.
void writeLibraryLog(const std::string &domain, LogLevel level, const std::string &message);

struct ListenerCall {
	bool added;			  // addListener when true, removeListener otherwise
	const void *object;	  // the library object (its Listenable part)
	const void *listener; // the listener object
};

// Every addListener/removeListener made since the last reset, in order.
std::vector<ListenerCall> listenerCalls();
void clearListenerCalls();

// Contents: which files the core keeps encrypted, and whether plain-file exports fail.
void setFileEncrypted(const std::string &filePath, bool encrypted);
void setPlainFileExportFails(bool fails);

// Remote provisioning server: content answered at an http(s) URI, XML ("<config>…") or INI.
// A URI without an answer fails; file: URIs are read from disk.
void setProvisioningAnswer(const std::string &uri, const std::string &content);

// Version server answering under urlRoot (the core's "misc" "version_check_url_root").
void setVersionServer(const std::string &urlRoot, const std::string &latestVersion, const std::string &downloadUrl);

// Log server accepting uploads at url and answering with link.
void setLogUploadServer(const std::string &url, const std::string &link);
// Everything uploaded to url, one entry per upload (the collected files, oldest first).
std::vector<std::string> uploadedLogs(const std::string &url);

// Whether the end-to-end encryption engine is available (default true).
void setLimeAvailable(bool available);

// Media devices. By default the sound devices "sim:mic" (records), "sim:speaker" (plays) and
// "sim:headset" (both), and the camera "sim:camera". A core reads them when it first lists its
// devices and again at reloadSoundDevices() / reloadVideoDevices().
struct AudioDeviceSpec {
	std::string id;
	std::string name;
	int capabilities = 0; // AudioDevice::Capabilities bits
};
void setAudioDevices(const std::vector<AudioDeviceSpec> &devices);
void setVideoDevices(const std::vector<std::string> &ids);

// User names of the authentications aborted through Core::abortAuthentication, in order.
std::vector<std::string> abortedAuthentications();

} // namespace kestrova::sim
