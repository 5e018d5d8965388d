// The core's account-manager services for one user (the account manager, a device list): each
// operation builds one request and submits it; only the latest request is followed, and its
// answer is re-emitted. A failed request is forgotten before its error goes out. Core thread.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <kestrova/account_manager_services.h>
#include <list>
#include <memory>
#include <string>

class AccountManagerServicesRequestModel;

namespace kestrova {
class Address;
}

class AccountManagerServicesModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AccountManagerServicesModel(const std::shared_ptr<kestrova::AccountManagerServices> &services,
	                                     QObject *parent = nullptr);
	~AccountManagerServicesModel() override;

	// Answers: the captcha page's URL.
	void requestToken();
	// Answers: the creation token once the captcha is solved.
	void convertCreationRequestTokenIntoCreationToken(const std::string &requestToken);
	// Answers: the new account's SIP address.
	void createAccountUsingToken(const std::string &username, const std::string &password, const std::string &token,
	                             const std::string &algorithm);
	void linkPhoneNumberBySms(const std::shared_ptr<const kestrova::Address> &address, const std::string &phoneNumber);
	void linkPhoneNumberToAccountUsingCode(const std::shared_ptr<const kestrova::Address> &address,
	                                       const std::string &code);
	void linkEmailByEmail(const std::shared_ptr<const kestrova::Address> &address, const std::string &email);
	void linkEmailToAccountUsingCode(const std::shared_ptr<const kestrova::Address> &address, const std::string &code);
	void getDeviceList(const std::shared_ptr<const kestrova::Address> &address);
	void deleteDevice(const std::shared_ptr<const kestrova::Address> &address,
	                  const std::shared_ptr<kestrova::AccountDevice> &device);

	// Drops the request in flight (nothing it says is seen any more), follows this one, submits it.
	void setRequestAndSubmit(const std::shared_ptr<kestrova::AccountManagerServicesRequest> &request);

signals:
	void requestSuccessfull(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                        const std::string &data);
	void requestError(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request, int statusCode,
	                  const std::string &errorMessage, const std::shared_ptr<const kestrova::Dictionary> &parameterErrors);
	void devicesListFetched(const std::shared_ptr<const kestrova::AccountManagerServicesRequest> &request,
	                        const std::list<std::shared_ptr<kestrova::AccountDevice>> &devicesList);

private:
	void dropRequest();

	std::shared_ptr<kestrova::AccountManagerServices> mServices;
	std::shared_ptr<AccountManagerServicesRequestModel> mRequest;
	DECLARE_ABSTRACT_OBJECT
};
