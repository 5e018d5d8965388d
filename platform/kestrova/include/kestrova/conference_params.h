// Parameters of a conference or chat room to create or look up. Value objects: any thread may
// read them.
#pragma once

#include "kestrova/conference.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrova {

class Account;

// The chat part of conference parameters.
class ChatParams {
public:
	enum class Backend {
		Basic = 1, // plain messages between two addresses
		Hosted = 2 // hosted through the account's conference factory (end-to-end capable)
	};

	std::shared_ptr<ChatParams> clone() const;

	Backend getBackend() const;
	void setBackend(Backend backend);
	// Ephemeral messages are on until switched off (a core may make ephemeral rooms by default).
	bool ephemeralEnabled() const;
	void activateEphemeral();
	void deactivateEphemeral();

private:
	mutable std::mutex mMutex;
	Backend mBackend = Backend::Basic;
	bool mEphemeral = true;
};

class ConferenceParams {
public:
	std::shared_ptr<ConferenceParams> clone() const;

	bool chatEnabled() const;
	void enableChat(bool enabled);
	bool isGroupEnabled() const;
	void enableGroup(bool enabled);
	bool audioEnabled() const;
	void enableAudio(bool enabled);
	bool videoEnabled() const;
	void enableVideo(bool enabled);
	std::string getSubject() const;
	void setSubject(const std::string &subject);
	std::shared_ptr<Account> getAccount() const;
	void setAccount(const std::shared_ptr<Account> &account);
	Conference::SecurityLevel getSecurityLevel() const;
	void setSecurityLevel(Conference::SecurityLevel level);
	// Null while the chat is not enabled.
	std::shared_ptr<ChatParams> getChatParams() const;

private:
	// Everything a clone copies (the chat parameters are cloned in turn).
	struct Fields {
		bool chat = false;
		bool group = false;
		bool audio = true;
		bool video = false;
		std::string subject;
		std::shared_ptr<Account> account;
		Conference::SecurityLevel securityLevel = Conference::SecurityLevel::None;
		std::shared_ptr<ChatParams> chatParams = std::make_shared<ChatParams>();
	};

	mutable std::mutex mMutex;
	Fields mFields;
};

} // namespace kestrova
