// The client of the account-manager web service: requests that create an account, link an
// e-mail address or a phone number to it, and list or delete its devices. A request is built by
// AccountManagerServices, submitted once, and answers its listeners in the core's next iterate()
// with what the simulated server says (sim::setAccountManagerAnswers).
#pragma once

#include "kestrova/base.h"

#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {

class Address;
class Core;

// Named texts in the order they were set: the faulty fields of a refused request. Safe to read
// from any thread.
class Dictionary {
public:
	std::string getString(const std::string &key) const;
	bool hasKey(const std::string &key) const;
	std::list<std::string> getKeys() const;
	void setString(const std::string &key, const std::string &value);

private:
	mutable std::mutex mMutex;
	std::vector<std::pair<std::string, std::string>> mEntries;
};

// A device of an account as the service lists it. Immutable.
class AccountDevice {
public:
	AccountDevice(std::string uuid, std::string name, std::string userAgent, time_t lastUpdateTimestamp);
	std::string getUuid() const;
	std::string getName() const;
	std::string getUserAgent() const;
	// Seconds since 1970-01-01 UTC.
	time_t getLastUpdateTimestamp() const;

private:
	const std::string mUuid;
	const std::string mName;
	const std::string mUserAgent;
	const time_t mLastUpdateTimestamp;
};

class AccountManagerServicesRequest;

class AccountManagerServicesRequestListener : public Listener {
public:
	// data: the request's result (a URL, a token, an address; empty when there is none).
	virtual void onRequestSuccessful(const std::shared_ptr<const AccountManagerServicesRequest> &request,
	                                 const std::string &data) {
		(void)request, (void)data;
	}
	// parameterErrors: null when the service named no faulty field.
	virtual void onRequestError(const std::shared_ptr<const AccountManagerServicesRequest> &request, int statusCode,
	                            const std::string &errorMessage,
	                            const std::shared_ptr<const Dictionary> &parameterErrors) {
		(void)request, (void)statusCode, (void)errorMessage, (void)parameterErrors;
	}
	virtual void onDevicesListFetched(const std::shared_ptr<const AccountManagerServicesRequest> &request,
	                                  const std::list<std::shared_ptr<AccountDevice>> &devicesList) {
		(void)request, (void)devicesList;
	}
};

class AccountManagerServicesRequest : public Listenable<AccountManagerServicesRequestListener>,
                                      public std::enable_shared_from_this<AccountManagerServicesRequest> {
public:
	enum class Type {
		SendAccountCreationTokenByPush = 0,
		AccountCreationRequestToken = 1,
		AccountCreationTokenFromAccountCreationRequestToken = 2,
		CreateAccountUsingToken = 3,
		SendPhoneNumberLinkingCodeBySms = 4,
		LinkPhoneNumberUsingCode = 5,
		SendEmailLinkingCodeByEmail = 6,
		LinkEmailUsingCode = 7,
		GetDevicesList = 8,
		DeleteDevice = 9,
		GetCreationTokenAsAdmin = 100,
		GetAccountInfoAsAdmin = 101,
		DeleteAccountAsAdmin = 102
	};

	// arguments: what the request carries, addresses as their URI.
	AccountManagerServicesRequest(std::weak_ptr<Core> core, Type type, std::vector<std::string> arguments,
	                              std::shared_ptr<AccountDevice> device = nullptr);

	Type getType() const;
	std::vector<std::string> getArguments() const;
	// Sends the request; a second submit does nothing. Without a core it never answers.
	void submit();

private:
	const std::weak_ptr<Core> mCore;
	const Type mType;
	const std::vector<std::string> mArguments;
	const std::shared_ptr<AccountDevice> mDevice;
	std::mutex mMutex;
	bool mSubmitted = false;
};

// Made by Core::createAccountManagerServices. Core thread.
class AccountManagerServices {
public:
	explicit AccountManagerServices(std::weak_ptr<Core> core);

	std::shared_ptr<AccountManagerServicesRequest> createGetAccountCreationRequestTokenRequest() const;
	std::shared_ptr<AccountManagerServicesRequest>
	createGetAccountCreationTokenFromRequestTokenRequest(const std::string &requestToken) const;
	std::shared_ptr<AccountManagerServicesRequest> createNewAccountUsingTokenRequest(const std::string &username,
	                                                                                 const std::string &password,
	                                                                                 const std::string &algorithm,
	                                                                                 const std::string &token) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createSendPhoneNumberLinkingCodeBySmsRequest(const std::shared_ptr<const Address> &sipIdentity,
	                                             const std::string &phoneNumber) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createLinkPhoneNumberToAccountUsingCodeRequest(const std::shared_ptr<const Address> &sipIdentity,
	                                               const std::string &code) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createSendEmailLinkingCodeByEmailRequest(const std::shared_ptr<const Address> &sipIdentity,
	                                         const std::string &emailAddress) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createLinkEmailToAccountUsingCodeRequest(const std::shared_ptr<const Address> &sipIdentity,
	                                         const std::string &code) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createGetDevicesListRequest(const std::shared_ptr<const Address> &sipIdentity) const;
	std::shared_ptr<AccountManagerServicesRequest>
	createDeleteDeviceRequest(const std::shared_ptr<const Address> &sipIdentity,
	                          const std::shared_ptr<AccountDevice> &device) const;

private:
	std::shared_ptr<AccountManagerServicesRequest> make(AccountManagerServicesRequest::Type type,
	                                                    std::vector<std::string> arguments,
	                                                    std::shared_ptr<AccountDevice> device = nullptr) const;

	const std::weak_ptr<Core> mCore;
};

} // namespace kestrova
